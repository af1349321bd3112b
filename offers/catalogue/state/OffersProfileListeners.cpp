/*
 * Connects two profile notices to the offer code through function-local static subscriptions, so
 * they are made on the first Install and held until the program ends.
 */
#include "offers/catalogue/state/OffersProfileListeners.h"

#include "offers/catalogue/tables/GrowthFundDB.h"
#include "offers/catalogue/grids/Quillmoor_StoreGridWidget.h"
#include "profile/ProfileNotices.h"

namespace qm {

void OffersProfileListeners::Install() {
    static Subscription totalPay =
        ProfileNotices::TotalPayChanged().Subscribe([] { Quillmoor_StoreGridWidget::checkStoreData(); });
    static Subscription growthFund = ProfileNotices::GrowthFundLevelReached().Subscribe([] {
        if (!GrowthFundDB::GetIsGetAll()) GrowthFundDB::CheckData();
    });
}

}  // namespace qm
