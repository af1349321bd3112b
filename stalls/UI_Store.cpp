#include "stalls/UI_Store.h"

#include <algorithm>

#include "data/Tuning.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "profile/StoreData.h"
#include "profile/UserProfile.h"
#include "reporting/PendingReports.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "shell/state/StateManager.h"
#include "stalls/StallDialogs.h"
#include "stalls/StoreManager.h"
#include "tutorial/TutorialManager.h"

namespace qm {

StoreData* UI_Store::Data() const { return UserProfile::GetStoreData(StallType); }

UI_Store::StoreStage UI_Store::DeriveStage(const StoreData& data) {
    if (data.IsUnlocked()) {
        if (data.IsOpen()) return data.IsDone() ? StoreStage::ToCollect : StoreStage::Open;
        return StoreStage::Closed;
    }
    return data.IsReadyToUnlock() ? StoreStage::ToUnlock : StoreStage::Locked;
}

int UI_Store::SpeedUpPrice(const StoreData& data) {
    // A finished sale has nothing left to speed up.
    if (data.IsReadyToCollect()) return 0;
    const int duration = data.GetDuration(0);
    const std::int64_t remaining = duration - data.ElapsedSeconds();
    const int missing = Mathf::TruncToInt(static_cast<float>(remaining) / static_cast<float>(duration) *
                                          static_cast<float>(data.GetPayout(0)));
    return std::max(1, Tuning::GetSpeedUpCost(missing));
}

int UI_Store::GetRemainingTime() const {
    const StoreData* data = Data();
    if (!data) return 0;
    return static_cast<int>(data->GetDuration(0) - data->ElapsedSeconds());
}

void UI_Store::UpdateStatus() {
    StoreData* data = Data();
    if (!data) return;
    if (State != StoreStage::EvoDropped) State = DeriveStage(*data);
    if (State == StoreStage::ToUnlock) alreadyunlocked = true;
    if (State == StoreStage::Open && gameObject().ActiveInHierarchy()) {
        if (saleTimer_.IsRunning()) StopCoroutine(saleTimer_);
        shownRemaining_ = -1;
        saleTimer_ = StartCoroutine(SaleTimer());
    }
}

Routine UI_Store::SaleTimer() {
    for (;;) {
        co_await Wait::Seconds(0.2f);
        const int remaining = GetRemainingTime();
        shownRemaining_ = remaining;
        if (remaining > 0) continue;
        if (!IsUpgrading) {
            UpdateStatus();
            if (!(StoreManager::Instance() && StoreManager::Instance()->SelectedStoreView().Get() == this))
                StoreManager::AddNotification(StallType);
            // The sale finished while its speed-up was offered: nothing is left to buy.
            if (StallDialogs::IsOnSpeedUp()) StallDialogs::CallItQuits();
        }
        co_return;
    }
}

void UI_Store::OnDisable() {
    if (saleTimer_.IsRunning()) StopCoroutine(saleTimer_);
}

void UI_Store::StoreClicked() {
    if (forceClick) {
        forceClick = false;
    } else if (IsUpgrading || StateManager::ScreenState() != Enums::ScreenState::MainLobby) {
        return;
    }
    StoreData* data = Data();
    if (!data) return;
    switch (State) {
        case StoreStage::ToUnlock:
        case StoreStage::None:
            return;
        case StoreStage::ToCollect:
            quickRecovery = false;
            if (!UserProfile::IsFirstCollectStoreOver()) UserProfile::SetIsFirstCollectStoreOver(true);
            CollectSales(false);
            return;
        case StoreStage::Open: {
            Handle<UI_Store> self = GetHandle<UI_Store>();
            StallDialogs::LaunchSpeedUpStore([self] { if (auto* s = self.Get()) s->SpeedUpStoreSales(); }, *data);
            return;
        }
        case StoreStage::Closed:
            if (data->IsReadyToOpen())
                OpenStore(true);
            else
                StallDialogs::LaunchNotEnoughBubbles(*data);
            return;
        case StoreStage::Locked:
            Log::Info("STALL LOCKED: " + data->Name());
            return;
        case StoreStage::EvoDropped:
            if (!AnimatingEvos) CollectEvos();
            return;
    }
}

void UI_Store::CollectSales(bool instantly) {
    StoreData* data = Data();
    if (!data) return;
    const int stars = data->Stars();
    const int payout = data->GetPayout(0);
    const int xp = data->GetXpReward(0);
    const int dark = data->GetDarkPayout(stars);
    bool completed = false;
    {
        UserProfile::SaveScope once;
        const int gold = UserProfile::Gold();
        Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForGold(
            payout, DataUpEnums::CostPotID::None, DataUpEnums::AddPotID::StoreCollect, gold, gold + payout);
        UserProfile::SetGold(gold + payout);
        PendingReports::xpAmount = xp;
        PendingReports::XpAddPotID = DataUpEnums::AddPotID::StoreCollect;
        PendingReports::xpLevelBefore = UserProfile::XPLevel();
        UserProfile::SetXP(UserProfile::XP() + xp);
        if (dark > 0) UserProfile::SetDarkGold(UserProfile::DarkGold() + dark);
        completed = UserProfile::AddToEvoCounter(data->EvoDrop(), stars);
        data->CloseStore();
    }
    if (completed && !instantly) {
        State = StoreStage::EvoDropped;
        AnimatingEvos = true;
        if (TutorialManager::IsTutorialAvailable() &&
            !TutorialManager::IsTutorialized(Enums::TutorialMoment::EvoCollect)) {
            TutorialManager::SetTutorialMoment(Enums::TutorialMoment::EvoCollect);
            TutorialManager::LoadTutorial();
        }
    }
    UpdateStatus();
    StoreManager::RemoveNotification(StallType);
}

void UI_Store::OpenStore(bool /*animate*/) {
    StoreData* data = Data();
    if (!data) return;
    data->OpenStore(false);
    UpdateStatus();
    StoreManager::RemoveNotification(StallType);
    StoreManager::ToggleRain(false);
}

void UI_Store::SpeedUpStoreSales() {
    StoreData* data = Data();
    if (data && data->IsOpen()) {
        quickRecovery = true;
        const int price = SpeedUpPrice(*data);
        const int gems = UserProfile::Gems();
        if (gems < price) {
            Log::Info("SPEED-UP REFUSED: NOT ENOUGH GEMS");
        } else {
            Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForGem(
                -price, DataUpEnums::CostPotID::SpeedUpStoreSales, DataUpEnums::AddPotID::None, gems, gems - price);
            UserProfile::SetGems(gems - price);
            State = StoreStage::ToCollect;
            forceClick = true;
            StoreClicked();
        }
    }
    StallDialogs::CallItQuits();
}

void UI_Store::CollectEvos() {
    State = StoreStage::None;
    AnimatingEvos = false;
    UpdateStatus();
}

void UI_Store::AnimateStarLevelUp() {
    StoreData* data = Data();
    if (!data) return;
    // The popup settled the old sale; a new sale at the new star level starts for free.
    data->OpenStore(true);
    State = StoreStage::None;
    UpdateStatus();
    StoreManager::RemoveNotification(StallType);
}

void UI_Store::Inaugurate() {
    StoreData* data = Data();
    if (!data || !data->IsReadyToUnlock()) return;
    {
        UserProfile::SaveScope once;
        UserProfile::UpgradeStore(*data);
        data->OpenStore(true);
    }
    UpdateStatus();
    StoreManager::SetupNextBossPacer(data->LevelIndex() + 1);
}

}  // namespace qm
