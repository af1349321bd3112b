#include "stalls/UI_StorePopup.h"

#include "framework/core/StandInCalls.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "profile/StoreData.h"
#include "profile/UserProfile.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "stalls/StallDialogs.h"
#include "stalls/StoreManager.h"
#include "stalls/UI_Store.h"

namespace qm {

namespace {
Handle<UI_StorePopup>& Current() {
    static Handle<UI_StorePopup> h;
    return h;
}
StoreData* SelectedRecord() { return UserProfile::GetStoreData(StoreManager::SelectedStore().Type); }
}  // namespace

Handle<UI_StorePopup> UI_StorePopup::Instance() { return Current(); }
void UI_StorePopup::OnAndroidBack() {
    StandInCalls::Record("UI_StorePopup.OnAndroidBack");
    OnCloseClicked();
}
void UI_StorePopup::Awake() { Current() = GetHandle<UI_StorePopup>(); }
void UI_StorePopup::OnDestroy() {
    if (Current().Get() == this) Current() = Handle<UI_StorePopup>();
}

std::string UI_StorePopup::EarningsStepText(const StoreData& data) {
    const int now = data.GetPayout(0);
    const int next = data.GetPayout(data.Stars() + 1);
    return "+" + std::to_string(next - now);
}

std::string UI_StorePopup::EarningsPercentageText(const StoreData& data) {
    const int now = data.GetPayout(0);
    // A payout that floors to 0 has no percentage to show.
    if (now <= 0) return "";
    const int step = data.GetPayout(data.Stars() + 1) - now;
    return std::to_string(Mathf::TruncToInt(static_cast<double>(step) / now * 100.0)) + "%";
}

int UI_StorePopup::SaleSettlement(const StoreData& data) {
    if (!data.IsOpen()) return 0;
    const int payout = data.GetPayout(0);
    if (data.IsDone()) return payout;
    // A running sale pays the share of its time that has passed, so opening a sale and
    // upgrading at once earns nothing beyond the time it really sold.
    const double share = static_cast<double>(data.ElapsedSeconds()) / data.GetDuration(0);
    return Mathf::TruncToInt(share * payout);
}

bool UI_StorePopup::OnUpgradeClicked() {
    StoreData* data = SelectedRecord();
    if (!data) {
        Log::Warning("STALL POPUP: NO STALL SELECTED");
        return false;
    }
    if (!data->IsReadyToUpgrade()) {
        BoughtOut = false;
        // Only missing spices can be bought; a short XP level or a missing boss offers nothing.
        if (!StallDialogs::LaunchOutOfSpices(&UI_StorePopup::OnUpgradeConfirmed, *data))
            Log::Info("STALL NOT READY TO UPGRADE: " + data->Name());
        return false;
    }
    BoughtOut = false;
    {
        UserProfile::SaveScope once;
        const int paid = SaleSettlement(*data);
        if (paid > 0) {
            const int gold = UserProfile::Gold();
            Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForGold(
                paid, DataUpEnums::CostPotID::None, DataUpEnums::AddPotID::StoreUpGrade, gold, gold + paid);
            UserProfile::SetGold(gold + paid);
        }
        // The sale is settled: the star sequence never pays it again.
        if (data->IsOpen()) data->CloseStore();
        if (!UserProfile::UpgradeStore(*data)) return false;
    }
    UI_Store* stall = nullptr;
    if (auto m = StoreManager::Instance()) {
        auto h = m->SelectedStoreView();
        stall = h.Get();
    }
    if (stall && stall->StallType == data->Type)
        stall->AnimateStarLevelUp();
    else
        data->OpenStore(true);
    StoreManager::RefreshAllStatus();
    return true;
}

void UI_StorePopup::OnUpgradeConfirmed() {
    BoughtOut = true;
    OnUpgradeClicked();
}

}  // namespace qm
