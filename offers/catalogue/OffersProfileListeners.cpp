/*
 * Install joins two profile notices to the offers; its static subscriptions are made once, however
 * often it is called, and last until the program ends.
 */
#include "offers/catalogue/OffersProfileListeners.h"

#include "offers/catalogue/GrowthFundDB.h"
#include "offers/catalogue/Quillmoor_StoreGridWidget.h"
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
