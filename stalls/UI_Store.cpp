/*
 * Runs one stall of the lobby: its sale, its taps, its unlocking and its star upgrades. Progress
 * lives in the profile's StoreData; State is a view of it that UpdateStatus derives afresh after
 * each change, except for EvoDropped, which has no counterpart there and holds until it is cleared
 * by hand. ShowStage then switches the nodes to match, and StoreClicked chooses its action from
 * the same State. InitStore has to run after SetData and before the rest, because most of the
 * display work is skipped until initialised_ is set. The longer sequences (sale clock,
 * inauguration, star upgrade) are coroutines that change the data first and then call
 * UpdateStatus.
 */
#include "stalls/UI_Store.h"

#include <algorithm>

#include "data/Tuning.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "profile/ProfileText.h"
#include "profile/StoreData.h"
#include "profile/UserProfile.h"
#include "reporting/PendingReports.h"
#include "reporting/analytics/AnalyticsManager.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "reporting/events/Quillmoor_PointConifg.h"
#include "sdk/OrsinaSDKManager.h"
#include "shell/state/Events.h"
#include "shell/state/StateManager.h"
#include "shop/UI_ConfirmationPopup.h"
#include "stalls/StoreManager.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/hud/UI_HUD_widget.h"
#include "shell/popups/PopupHelper.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/Core.h"
#include "stalls/visuals/StallSprites.h"
#include "stalls/visuals/UI_EvoTopFeedback.h"
#include "stalls/visuals/UI_StoreWidgets.h"
#include "lobby/UI_DarkModeButton.h"
#include "lobby/UI_MainScreen.h"
#include "data/ColorList.h"
#include "data/EnemyDB.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialManager.h"
#include "data/Quillmoor_ActionLimitDB.h"
#include "data/Quillmoor_ControllerDB.h"
#include "shell/boot/GeneralManager.h"
#include "stalls/UI_StallUnlockPopup.h"

namespace qm {

namespace {
// A custom checkpoint of the stall's taps (collect, speed-up collect, open).
void Checkpoint(Quillmoor_PointConifg::PointConifgEnum point) {
    // Existing() may give null, and then the checkpoint is dropped without disturbing the tap that
    // raised it.
    if (auto* sdk = OrsinaSDKManager::Existing()) sdk->CustomEventDot(Quillmoor_PointConifg::GetPointString(point));
}
}  // namespace

// Looked up by StallType on each call instead of being kept, so callers test for null, and the
// coroutines ask again after a wait.
StoreData* UI_Store::Data() const { return UserProfile::GetStoreData(StallType); }

// Depends on the data alone, so it can be repeated at will. The unlocked test comes first: a stall
// that still lacks its first star ends as ToUnlock or Locked, whatever its sale fields say.
UI_Store::StoreStage UI_Store::DeriveStage(const StoreData& data) {
    if (data.IsUnlocked()) {
        if (data.IsOpen()) return data.IsDone() ? StoreStage::ToCollect : StoreStage::Open;
        return StoreStage::Closed;
    }
    return data.IsReadyToUnlock() ? StoreStage::ToUnlock : StoreStage::Locked;
}

// The price follows the part of the payout that is not yet earned. With a duration of 600 s, 450 s
// elapsed and a payout of 1000, 150 / 600 * 1000 gives 250 missing gold, and that amount goes to
// the tuning table.
int UI_Store::SpeedUpPrice(const StoreData& data) {
    // A finished sale has nothing left to speed up.
    if (data.IsReadyToCollect()) return 0;
    const int duration = data.GetDuration(0);
    const std::int64_t remaining = duration - data.ElapsedSeconds();
    // The division is done in float, since an integer division of remaining by duration would give
    // 0 for a running sale.
    const int missing = Mathf::TruncToInt(static_cast<float>(remaining) / static_cast<float>(duration) *
                                          static_cast<float>(data.GetPayout(0)));
    // An unfinished sale costs at least one gem, even in its last seconds, when the missing gold
    // may truncate to 0.
    return std::max(1, Tuning::GetSpeedUpCost(missing));
}

// Goes below zero once the sale has run past its end, so the places that print it clamp it to 0. A
// stall without data reports 0.
int UI_Store::GetRemainingTime() const {
    const StoreData* data = Data();
    if (!data) return 0;
    return static_cast<int>(data->GetDuration(0) - data->ElapsedSeconds());
}

void UI_Store::UpdateStatus() {
    StoreData* data = Data();
    if (!data) return;
    // EvoDropped means that evo materials lie at the stall waiting for a tap. The profile does not
    // record this, so deriving the stage here would lose it. Code that wants to leave EvoDropped
    // must set State to something else before calling this method.
    if (State != StoreStage::EvoDropped) State = DeriveStage(*data);
    ShowStage();
    // The unlock moment runs once per stall object: a stall left at 0 stars (the program
    // closed during its inauguration) runs it again on its next set-up.
    if (State == StoreStage::ToUnlock && !alreadyunlocked) {
        // Raised before the moment starts, because UpdateStatus is called from many places and a
        // second pass would start a second Inauguration beside the first.
        alreadyunlocked = true;
        if (initialised_ && gameObject().ActiveInHierarchy()) UnlockMoment();
    }
    // The queue exactly while the stall sells, the walkers exactly while it does not.
    if (initialised_ && gameObject().ActiveInHierarchy()) {
        ShowLineUp(data->IsDay());
        ShowAnimals(!data->IsDay());
    }
    if (State == StoreStage::Open && gameObject().ActiveInHierarchy()) {
        // UpdateStatus may come again in mid-sale, so the old clock is stopped first and one clock
        // runs per stall.
        if (saleTimer_.IsRunning()) StopCoroutine(saleTimer_);
        // A running sale does not have -1 seconds left, so the first tick of the new clock is sure
        // to write the labels.
        shownRemaining_ = -1;
        saleTimer_ = StartCoroutine(SaleTimer());
    }
}

// The clock of one sale. It looks at the data five times a second instead of counting down itself,
// so a change of the sale's start or duration shows at the next tick. It ends with the sale, and
// UpdateStatus starts a new one for the next.
Routine UI_Store::SaleTimer() {
    if (Sprite* bar = ProgressBar.Get()) bar->SetWidth(kBarMinWidth);
    if (UI_StoreWidgets* w = Widgets.Get()) w->UpdateCollectedGold(true);
    for (;;) {
        co_await Wait::Seconds(0.2f);
        const int remaining = GetRemainingTime();
        // The labels are rewritten when the whole second changes, which spares about four of five
        // ticks.
        if (remaining != shownRemaining_) Core::RenameLabelArray(TimeLabels, Core::TimerFromSeconds(std::max(0, remaining)));
        shownRemaining_ = remaining;
        if (UI_StoreWidgets* w = Widgets.Get()) w->UpdateCollectedGold(false);
        if (remaining > 0) continue;
        // During a star upgrade the clock ends silently, because StarLevelUp settles the old sale
        // and opens the next one itself.
        if (!IsUpgrading) {
            UpdateStatus();
            if (UI_StoreWidgets* w = Widgets.Get()) w->UpdateStatus(false);
            // The end is played on the stall if the player has it selected in the lobby; otherwise
            // a notification has to call attention to it.
            const bool selected = StoreManager::Instance() && StoreManager::Instance()->SelectedStoreView().Get() == this;
            if (!(selected && StateManager::ScreenState() == Enums::ScreenState::MainLobby))
                StoreManager::AddNotification(StallType);
            else if (UI_StoreWidgets* w = Widgets.Get())
                w->AnimateTimerUpMoment();
            // The sale finished while its speed-up was offered: nothing is left to buy.
            if (UI_ConfirmationPopup::IsOnSpeedUp()) UI_ConfirmationPopup::Instance()->CallItQuits();
        }
        co_return;
    }
}

void UI_Store::CancelTimer() {
    if (saleTimer_.IsRunning()) StopCoroutine(saleTimer_);
}

// Pulses the stall's picture, and its locked sign if there is one, between white and a grey of the
// given intensity. Switching off ignores the intensity.
void UI_Store::GlowStore(bool on, float intensity) {
    UI_StoreWidgets* w = Widgets.Get();
    Sprite* picture = w ? w->StoreSprite.Get() : nullptr;
    Sprite* sign = w ? w->LockedSign.Get() : nullptr;
    if (!on) {
        if (picture) Tweens::Kill(&picture->gameObject(), true);
        if (sign) Tweens::Kill(&sign->gameObject(), true);
        return;
    }
    // The picture's tween serves as the mark that the glow is already running, so repeated calls
    // do not restart the pulse. Without a picture the sign does not glow either.
    if (!picture || Tweens::IsTweening(&picture->gameObject())) return;
    const Color c{intensity, intensity, intensity, 1};
    for (Sprite* s : {picture, sign}) {
        if (!s) continue;
        Tweens::Complete(&s->gameObject());
        WidgetTweens::ColorTo(*s, Color::White(), c, 0.3f)->SetLoops(-1, LoopType::Yoyo)->SetEase(Ease::InSine);
    }
}

void UI_Store::SetData(Enums::EnemyType type) {
    StallType = type;
    // The panel's resting height, which OnStallPopup uses as its base. It has to be taken while
    // the panel is at rest; read in the middle of a slide, it would shift the panel for good.
    if (GameObject* p = UINode.Get()) storeUIY = static_cast<int>(p->transform().LocalPosition().y);
}

void UI_Store::SubscribeEvents(bool on) {
    Events* hub = Events::Instance().Get();
    // The flag keeps adds and removes paired: OnEnable and InitStore may both ask for a
    // subscription, OnDisable and OnDestroy may both end it, and the repeat does nothing. Without
    // a hub the flag stays as it was, so a later call can still subscribe.
    if (!hub || on == eventsSubscribed) return;
    eventsSubscribed = on;
    if (on) {
        hub->UI_On_QuickLoot.Add(this, &UI_Store::OnQuickLoot);
        hub->UI_On_Stall.Add(this, &UI_Store::OnStallPopup);
    } else {
        hub->UI_On_QuickLoot.Remove(this, &UI_Store::OnQuickLoot);
        hub->UI_On_Stall.Remove(this, &UI_Store::OnStallPopup);
    }
}

void UI_Store::OnEnable() {
    // A stall that is not set up yet waits for InitStore, which makes the first subscription.
    if (initialised_) SubscribeEvents(true);
}

void UI_Store::OnDestroy() { SubscribeEvents(false); }

// Moves the stall's panel out of the way while the stall popup is open: 160 units down and faded
// out, then back. With a resting height of 40 it goes to -120 and returns to 40. Both targets come
// from storeUIY and not from the current position, so an interrupted slide leaves no drift.
void UI_Store::OnStallPopup(bool on) {
    GameObject* panel = UINode.Get();
    if (!panel) return;
    Widget* fader = panel->GetComponent<Widget>();
    // Ends a slide still under way, which would otherwise pull the panel against the new one.
    Tweens::Kill(panel);
    if (on) {
        Tweens::MoveLocalY(*panel, static_cast<float>(storeUIY - 160), 0.15f);
        if (fader) WidgetTweens::Alpha(*fader, 0, 0.1f);
    } else {
        if (fader) WidgetTweens::Alpha(*fader, 1, 0.3f);
        Tweens::MoveLocalY(*panel, static_cast<float>(storeUIY), 0.2f);
    }
}

// Leaves nothing running on a hidden stall: no event handlers, no clock, no street sequences. The
// sale itself is unaffected, since its time is computed from the data, and the next UpdateStatus
// on the active stall starts the clock again.
void UI_Store::OnDisable() {
    SubscribeEvents(false);
    if (saleTimer_.IsRunning()) StopCoroutine(saleTimer_);
    // A disabled stall's sequences end with it: its street starts again at the next refresh.
    ShowLineUp(false);
    ShowAnimals(false);
}

// The single entry for taps on the stall. A player's tap counts in the lobby and outside an
// upgrade; SpeedUpStoreSales sets forceClick to pass that gate.
void UI_Store::StoreClicked() {
    if (forceClick) {
        // Used up by this one call, so the next tap is checked as usual.
        forceClick = false;
    } else if (IsUpgrading || StateManager::ScreenState() != Enums::ScreenState::MainLobby) {
        return;
    }
    StoreData* data = Data();
    if (!data) return;
    switch (State) {
        // Taps do nothing while the stall waits for its inauguration, because Inauguration watches
        // for the press itself.
        case StoreStage::ToUnlock:
        case StoreStage::None:
            return;
        case StoreStage::ToCollect:
            Checkpoint(quickRecovery ? Quillmoor_PointConifg::PointConifgEnum::Quillmoor_Liquidate
                                     : Quillmoor_PointConifg::PointConifgEnum::Quillmoor_Recovery);
            quickRecovery = false;
            // The onboarding's collect hand points here until the first collection.
            if (!UserProfile::IsFirstCollectStoreOver()) {
                UserProfile::SetIsFirstCollectStoreOver(true);
                if (UI_MainScreen* lobby = UI_MainScreen::Instance().Get()) lobby->ShowTutorial_03_CollectGold(false);
            }
            if (UI_StoreWidgets* w = Widgets.Get())
                if (data->EnemyBubbles() >= data->GetEnemyBubbleReq(0))
                    if (GameObject* o = w->ReadySign.Get()) o->SetActive(true);
            GlowStore(false, 1);
            CollectSales(false);
            if (UI_StoreWidgets* w = Widgets.Get()) {
                w->AnimateClick();
                w->UpdateCollectFont();
            }
            // Has to follow CollectSales, which removes the stall's notification. If the bubbles
            // already suffice for the next sale, the stall asks for attention again at once.
            if (data->IsReadyToOpen()) StoreManager::AddNotification(StallType);
            if (UI_StoreWidgets* w = Widgets.Get()) w->BounceStall(1);
            return;
        case StoreStage::Open: {
            if (UI_StoreWidgets* w = Widgets.Get()) w->BounceStall(0.4f);
            // The dialog keeps the callback for later, when the stall may be gone. The handle then
            // gives null and the confirmation does nothing, where a captured this would dangle.
            Handle<UI_Store> self = GetHandle<UI_Store>();
            UI_ConfirmationPopup::LaunchSpeedUpStore([self] { if (auto* s = self.Get()) s->SpeedUpStoreSales(); }, *data);
            return;
        }
        case StoreStage::Closed:
            if (data->IsReadyToOpen()) {
                Checkpoint(Quillmoor_PointConifg::PointConifgEnum::Quillmoor_Prepare);
                GlowStore(false, 1);
                if (UI_StoreWidgets* w = Widgets.Get())
                    if (GameObject* o = w->OpenClock.Get()) o->SetActive(true);
                OpenStore(true);
                if (UI_StoreWidgets* w = Widgets.Get()) {
                    w->AnimateClick();
                    w->BounceStall(1);
                }
            } else {
                // The strength of the bounce tells the taps apart: 1 for a tap that achieved
                // something, 0.4 for the speed-up offer, 0.2 for a stall short of bubbles.
                if (UI_StoreWidgets* w = Widgets.Get()) w->BounceStall(0.2f);
                const Sprite* bubble = BubbleIcon.Get();
                UI_ConfirmationPopup::LaunchNotEnoughBubbles(*data, bubble ? bubble->SpriteName() : std::string());
            }
            return;
        case StoreStage::Locked:
            Log::Info("STALL LOCKED: " + data->Name());
            if (!LockedDetailLabels.empty())
                if (Label* l = LockedDetailLabels[0].Get()) {
                    // The label's current colour becomes the end of the new fade from red. On a
                    // quick second tap the old fade must be finished first, or a half-red tone
                    // would be taken for the resting colour and remain.
                    Tweens::Complete(&l->gameObject());
                    Tweens::PunchScale(l->gameObject(), 0.3f, 0.3f);
                    WidgetTweens::ColorTo(*l, Color{1, 0, 0, 1}, l->GetColor(), 2);
                }
            if (auto sm = SoundManager::Instance()) sm->PlaySfx(AudioConfig::Error);
            return;
        case StoreStage::EvoDropped:
            // The drop animation has to end before the materials can be picked up; until then the
            // stage stays and the tap is ignored.
            if (AnimatingEvos) return;
            CollectEvos();
            if (UI_StoreWidgets* w = Widgets.Get()) w->BounceStall(1);
            return;
    }
}

// Pays out the sale and closes the stall. It does not check that the sale has run its time; the
// callers decide that, and SpeedUpStoreSales relies on it to collect early. With instantly set,
// the payout is booked without the coin animation and without the EvoDropped stage, as StarLevelUp
// needs when it opens the next sale directly.
void UI_Store::CollectSales(bool instantly) {
    StoreData* data = Data();
    if (!data) return;
    // The amounts are read before CloseStore changes the sale, because the animation and the
    // report further down still need them.
    const int stars = data->Stars();
    const int payout = data->GetPayout(0);
    const int xp = data->GetXpReward(0);
    const int dark = data->GetDarkPayout(stars);
    bool completed = false;
    {
        // Gold, XP, dark gold, evo counter and the closing belong together, so they share one save
        // scope that ends before the animations begin.
        UserProfile::SaveScope once;
        const int gold = UserProfile::Gold();
        // Reports the change with the balance before and after: 100 gold and a payout of 40 are
        // sent as 40, 100, 140.
        Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForGold(
            payout, DataUpEnums::CostPotID::None, DataUpEnums::AddPotID::StoreCollect, gold, gold + payout);
        UserProfile::SetGold(gold + payout);
        PendingReports::xpAmount = xp;
        PendingReports::XpAddPotID = DataUpEnums::AddPotID::StoreCollect;
        // Read before SetXP, since the added XP may raise the level and the old one could not be
        // told afterwards.
        PendingReports::xpLevelBefore = UserProfile::XPLevel();
        UserProfile::SetXP(UserProfile::XP() + xp);
        if (dark > 0) UserProfile::SetDarkGold(UserProfile::DarkGold() + dark);
        completed = UserProfile::AddToEvoCounter(data->EvoDrop(), stars);
        data->CloseStore();
    }
    if (!instantly)
        if (UI_StoreWidgets* w = Widgets.Get()) w->AnimateCollecting(payout, xp, dark);
    Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForStoreCollect(
        Enums::ToInt(StallType), payout, dark, Enums::ToInt(data->EvoDrop()), stars);
    if (completed && !instantly) {
        // Set before UpdateStatus, which then keeps EvoDropped although the data already describe
        // a closed stall.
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
    UpdateUpgradeUI();
}

// Starts a regular sale, at the cost of its bubbles: the false passed to the data marks it as not
// free, unlike the sale that follows a star upgrade. The caller has to check IsReadyToOpen first,
// as StoreClicked does.
void UI_Store::OpenStore(bool animate) {
    StoreData* data = Data();
    if (!data) return;
    data->OpenStore(false);
    if (UI_StoreWidgets* w = Widgets.Get()) w->UpdateStatus(true);
    UpdateStatus();
    if (UI_StoreWidgets* w = Widgets.Get()) w->AnimateOpening(true);
    StoreManager::RemoveNotification(StallType);
    UpdateUpgradeUI();
    StoreManager::ToggleRain(false);
    if (animate && StoreManager::Instance() && StoreManager::Instance()->SelectedStoreView().Get() == this)
        if (auto sm = SoundManager::Instance()) sm->PlaySfx(AudioConfig::StallOpen);
    // The mode-store button belongs to dark mode, so it stays out of play until that introduction
    // has been shown.
    if (TutorialManager::IsTutorialized(Enums::TutorialMoment::DarkModeIntro))
        if (auto b = UI_DarkModeButton::Instance()) b->ShowStoreButton(true, 0);
}

// Runs when the speed-up is confirmed. The price is computed afresh, because the sale went on
// while the dialog was open and may be cheaper by now, or free if it has finished. If the stall is
// no longer open, nothing is charged and the dialog just closes.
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
            // By the data the sale still runs, so UpdateStatus would derive Open. The stage is set
            // by hand and StoreClicked called straight after, which makes the tap collect instead
            // of offering the speed-up again.
            State = StoreStage::ToCollect;
            forceClick = true;
            StoreClicked();
            if (UI_StoreWidgets* w = Widgets.Get()) w->UpdateStatus(false);
            AnalyticsManager::ReportShopSpeedup(StallType, price);
        }
    }
    if (UI_ConfirmationPopup* dialog = UI_ConfirmationPopup::Instance().Get()) dialog->CallItQuits();
}

void UI_Store::CollectEvos() {
    if (UI_StoreWidgets* w = Widgets.Get()) w->CollectAllEvos();
    // Releases the hold that UpdateStatus puts on EvoDropped, so that the call below derives the
    // real stage from the data.
    State = StoreStage::None;
    AnimatingEvos = false;
    UpdateStatus();
}

void UI_Store::ShowEvoProgression(int count, bool completed) {
    if (UI_EvoTopFeedback* f = EvoFeedback.Get()) f->ShowEvoFeedback(count, completed);
}

void UI_Store::AnimateStarLevelUp() {
    if (!Data()) return;
    if (gameObject().ActiveInHierarchy()) {
        StartCoroutine(StarLevelUp());
        return;
    }
    // No stall on screen to play it: the new free sale starts at once.
    Data()->OpenStore(true);
    // Clears an EvoDropped stage too, so UpdateStatus can move on to the sale just opened.
    State = StoreStage::None;
    UpdateStatus();
}

// Plays a star upgrade on the visible stall and switches it to the new level's sale. The waits add
// up to about 2.35 s before the lobby returns and 4.85 s in all; IsUpgrading blocks taps and the
// popup button for that whole time. Each way out must lower IsUpgrading and free the strip again,
// or the stall would stay dead and the strip stuck.
Routine UI_Store::StarLevelUp() {
    IsUpgrading = true;
    StoreData* data = Data();
    // The notification stays if the stall can be upgraded once more.
    if (data && !data->IsReadyToUpgrade()) StoreManager::RemoveNotification(StallType, true);
    if (saleTimer_.IsRunning()) StopCoroutine(saleTimer_);
    // The strip holds still while the star is shown.
    StoreManager::EnableStripScroll(false);
    co_await Wait::Seconds(0.2f);
    data = Data();
    if (!data) {
        StoreManager::EnableStripScroll(true);
        IsUpgrading = false;
        co_return;
    }
    // Hides the button through its alpha at the last star; whether it is active is ShowStage's
    // business, which decides it by the lock.
    if (GameObject* up = StorePopupButton.Get())
        if (Widget* w = up->GetComponent<Widget>()) w->SetAlpha(data->IsUpgradeable() ? 1.0f : 0.0f);
    UpdateUpgradeUI();
    StoreManager::ToggleRain(false);
    // The popup settled the old sale; a sale already long enough for the new level is
    // collected, then a new sale at the new star level starts for free.
    if (data->IsReadyToCollect()) CollectSales(true);
    data->OpenStore(true);
    // Set before UpdateStatus so that evo materials left over from before do not hold the stage
    // and keep the new clock from starting.
    State = StoreStage::Open;
    UpdateStatus();
    if (UI_StoreWidgets* w = Widgets.Get()) w->UpdateVisuals(true);
    co_await Wait::Seconds(0.35f);
    // The star grows for 0.3 s; the upgrade animation starts 0.15 s into it.
    co_await Wait::Seconds(0.15f);
    if (UI_StoreWidgets* w = Widgets.Get()) {
        w->AnimateUpgrade();
        // The new star's evo materials (granted with the upgrade) drop and fly to the counter.
        w->ShowEvoDrops(true);
    }
    co_await Wait::Seconds(0.15f);
    co_await Wait::Seconds(0.7f);
    // The star's flight takes 1.2 s; the lobby comes back 0.8 s into it.
    co_await Wait::Seconds(0.8f);
    StateManager::GoTo(Enums::ScreenState::MainLobby);
    co_await Wait::Seconds(0.4f);
    co_await Wait::Seconds(0.6f + 1.5f);
    StoreManager::EnableStripScroll(true);
    IsUpgrading = false;
}

// Gives the stall its first star and its first sale. It does nothing unless the stall is ready to
// unlock, and since the star ends that condition, a second call has no effect.
void UI_Store::Inaugurate() {
    StoreData* data = Data();
    if (!data || !data->IsReadyToUnlock()) return;
    {
        UserProfile::SaveScope once;
        // The first sale opens first (at 0 stars it spends nothing), then the first star.
        data->OpenStore(false);
        if (auto sm = SoundManager::Instance()) sm->PlaySfx(AudioConfig::MagicChest);
        UserProfile::UpgradeStore(*data);
    }
    UpdateStatus();
    if (UI_StoreWidgets* w = Widgets.Get()) {
        w->UnlockStoreVisuals();
        w->UpdateStatus(true);
        w->FlashFX();
    }
    // The name still wears the locked colours from InitStore and has to be recoloured now that the
    // star is there.
    UpdateStallNameLabels();
    StoreManager::RemoveNotification(StallType);
    UpdateUpgradeUI();
    StoreManager::SetupNextBossPacer(data->LevelIndex() + 1);
}

// Entry 0 of each list is the main label and entry 1 its shadow. A locked stall's name borrows the
// colours of the locked label and drops its gradient; an unlocked one turns white under a gradient
// of its tile's colours.
void UI_Store::UpdateStallNameLabels() {
    const StoreData* data = Data();
    Label* name = NameLabels.empty() ? nullptr : NameLabels[0].Get();
    if (!data || !name) return;
    if (data->IsLocked()) {
        name->SetApplyGradient(false);
        if (Label* locked = LockedLabels.empty() ? nullptr : LockedLabels[0].Get()) {
            name->SetColor(locked->GetColor());
            name->SetEffectColor(locked->EffectColor());
        }
        if (NameLabels.size() > 1 && LockedLabels.size() > 1)
            if (Label* shadow = NameLabels[1].Get())
                if (Label* lockedShadow = LockedLabels[1].Get()) shadow->SetColor(lockedShadow->GetColor());
        return;
    }
    const Enums::TileType tile = data->TileType();
    name->SetColor(Color::White());
    name->SetApplyGradient(true);
    name->SetGradientTop(ColorList::GetFontColor(tile, 1));
    name->SetGradientBottom(ColorList::GetIdleColor(tile, 1));
    name->SetEffectColor(outlineColor);
}

void UI_Store::UpdateUpgradeUI() {
    if (!initialised_) return;
    const StoreData* data = Data();
    if (GameObject* arrow = MiniSpriteArrow.Get()) arrow->SetActive(data && data->IsReadyToUpgrade());
}

// Chooses what introduces the unlocking, with the first match winning: the Mushroom stall's
// tutorial, the Bee stall's, the Spriter one if both limits allow it, and otherwise the fairy's
// speech. Each tutorial is marked as the current moment before it is loaded. Whatever was chosen,
// the inauguration starts and waits for it.
void UI_Store::UnlockMoment() {
    using M = Enums::TutorialMoment;
    if (StallType == Enums::EnemyType::Mushroom && !TutorialManager::IsTutorialized(M::UnlockPrimm)) {
        TutorialManager::SetTutorialMoment(M::UnlockPrimm);
        TutorialManager::LoadTutorial();
    } else if (StallType == Enums::EnemyType::Bee && !TutorialManager::IsTutorialized(M::MagicChest)) {
        TutorialManager::SetTutorialMoment(M::MagicChest);
        TutorialManager::LoadTutorial();
    } else if (!TutorialManager::IsTutorialized(M::UnLockSpriter) && Quillmoor_ControllerDB::Instance().JudgeLimit("Spriter") &&
               Quillmoor_ActionLimitDB::GetInstance().JudgeLimit(Enums::ToString(Enums::ScreenState::Spirite))) {
        if (auto g = GeneralManager::Instance()) g->isUnLockStore = true;
        TutorialManager::SetTutorialMoment(M::UnLockSpriter);
        TutorialManager::LoadTutorial();
    } else if (!PopupHelper::LoadPopup<UI_StallUnlockPopup>(Enums::Popups::StallUnlockPopup, nullptr)) {
        // Without the speech nothing would release the inauguration.
        Log::Warning("stall unlock speech not opened");
        UI_StallUnlockPopup::Animating = false;
    }
    StartCoroutine(Inauguration());
}

// Carries the stall from ready to open in three steps: wait for the introduction, play the spell,
// wait for the player's press.
Routine UI_Store::Inauguration() {
    if (UI_StoreWidgets* w = Widgets.Get())
        if (Sprite* sign = w->LockedSign.Get()) sign->gameObject().SetActive(true);
    // Animating is first tested a frame later, so an introduction that raises it shortly after
    // being loaded is still waited for.
    co_await Wait::NextFrame();
    // The speech (or an unlock moment) holds the stall until the fairy's spell.
    while (UI_StallUnlockPopup::Animating) co_await Wait::NextFrame();
    // The fairy's spell: the stall's enemies leave the road for good; animals walk it from now.
    if (auto sm = SoundManager::Instance()) sm->PlaySfx(AudioConfig::HeroLevelButton, true);
    zapped = true;
    ShowAnimals(false);
    co_await Wait::Seconds(0.2f + 0.5f);
    if (UI_StoreWidgets* w = Widgets.Get()) {
        w->BounceStall(1);
        w->AnimateClick();
    }
    co_await Wait::Seconds(0.5f);
    // The stall waits for the player's press, anywhere on the screen.
    while (!Input::GetPressDown()) co_await Wait::NextFrame();
    // The press lets the speech end; with no speech open nothing would lower the flag again.
    UI_StallUnlockPopup::Animating = static_cast<bool>(UI_StallUnlockPopup::Instance()) || static_cast<bool>(Tutorial::Instance());
    // Many frames have passed since the start, so the data are fetched and tested again before the
    // stall is opened.
    StoreData* data = Data();
    if (!data || !data->IsReadyToUnlock()) co_return;
    State = StoreStage::Open;
    Inaugurate();
    if (UI_StoreWidgets* w = Widgets.Get()) {
        w->AnimateClick();
        w->BounceStall(1);
        w->AnimateOpening(true);
    }
}

// Sets up the stall from its data and can be repeated for the same object. The order matters:
// widgets and buttons first, then initialised_, then the calls that depend on it.
void UI_Store::InitStore() {
    StoreData* data = Data();
    if (!data) {
        if (GameObject* p = UINode.Get()) p->SetActive(false);
        return;
    }
    // A locked stall never keeps a sale start.
    if (data->IsLocked() && data->StartingTime() != ProfileText::MinDateTime()) data->SetStartingTime(ProfileText::MinDateTime());
    SubscribeEvents(true);
    AnimatingEvos = false;
    if (GameObject* p = UINode.Get()) p->SetActive(true);
    if (UI_StoreWidgets* w = Widgets.Get()) w->SetupStore(*this);
    const Enums::TileType colour = data->TileType();
    if (UI_StoreWidgets* w = Widgets.Get()) {
        // Built at the first set-up and reused by later ones, so repeated calls do not stack
        // feedback widgets.
        if (!EvoFeedback) EvoFeedback = UI_EvoTopFeedback::Build(gameObject())->GetHandle<UI_EvoTopFeedback>();
        if (UI_EvoTopFeedback* f = EvoFeedback.Get()) f->SetupEvoTopWidget(data->EvoDrop(), colour, *w, *this);
    }
    if (Sprite* bar = ProgressBar.Get()) {
        fullbar = bar->Width();
        bar->SetSpriteName(StallSprites::ProgressBar(colour));
    }
    // The button callbacks hold a handle, so a press that arrives after the stall is gone finds
    // null and does nothing.
    Handle<UI_Store> self = GetHandle<UI_Store>();
    auto click = [self] {
        if (UI_Store* s = self.Get()) s->StoreClicked();
    };
    if (UI_StoreWidgets* w = Widgets.Get())
        if (Sprite* s = w->StoreSprite.Get()) PopupHelper::RegisterButton(&s->gameObject(), click, false);
    if (Sprite* area = StatClickCollider.Get()) PopupHelper::RegisterButton(&area->gameObject(), click, false);
    if (GameObject* up = StorePopupButton.Get())
        PopupHelper::RegisterButton(up, [self] { if (UI_Store* s = self.Get()) s->OpenStorePopupUpgrade(); }, true);
    std::string name = LanguageManager::Get(data->Name());
    // std::toupper is undefined for negative values, and a plain char above 127 may be negative,
    // hence the unsigned char parameter.
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    Core::RenameLabelArray(NameLabels, name);
    const std::string prefix = EnemyDB::GetEnemyData(data->Type) ? EnemyDB::GetEnemyData(data->Type)->Prefix : std::string();
    if (Sprite* icon = BubbleIcon.Get()) icon->SetSpriteName(prefix + "_bubble");
    // Must precede UpdateStatus: without it ShowStage returns at once, and a stall ready to unlock
    // would set alreadyunlocked without playing its moment.
    initialised_ = true;
    CreatePeasants();
    UpdateStatus();
    if (Sprite* mini = MiniSprite.Get()) mini->SetSpriteName(StallSprites::Mini(data->Stage(), data->LevelIndex()));
    UpdateStallNameLabels();
    forceClick = false;
    UpdateUpgradeUI();
}

// Names the boss that has to be beaten for this stall, five to a stage. LevelIndex 7 in stage 1
// gives boss 2 of stage 1. A multiple of five means the last boss of the stage before: index 10 in
// stage 2 gives boss 5 of stage 1.
std::string UI_Store::UnlockHint(const StoreData& data) {
    const int i = data.LevelIndex();
    int stage = static_cast<int>(data.Stage());
    int boss = i % 5;
    if (boss == 0) {
        stage -= 1;
        boss = 5;
    }
    // The step back from stage 0 gives -1, which has no StageType, so the name is fixed here.
    const std::string key = stage < 0 ? std::string("Forest") : Enums::ToString(static_cast<Enums::StageType>(stage));
    std::string stageName = LanguageManager::Get(key);
    std::transform(stageName.begin(), stageName.end(), stageName.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    std::string text = LanguageManager::Get("beat_chapter");
    // A translation without a placeholder is left as it is, since replace would throw on a
    // position of npos.
    if (auto p = text.find("_X_"); p != std::string::npos) text.replace(p, 3, stageName);
    if (auto p = text.find("_Y_"); p != std::string::npos) text.replace(p, 3, std::to_string(boss));
    return text;
}

// Redraws the stall for the current State and changes no progress, so it may run at any time after
// set-up. Without widgets it still updates the stall's own labels and nodes.
void UI_Store::ShowStage() {
    if (!initialised_) return;
    StoreData* data = Data();
    if (!data) return;
    UI_StoreWidgets* w = Widgets.Get();
    const bool locked = data->IsLocked();
    Core::RenameLabelArray(LockedLabels, LanguageManager::Get("locked"));
    Core::RenameLabelArray(LockedDetailLabels, UnlockHint(*data));
    // Stars and the bubble counter.
    if (GameObject* bar = StarBar.Get()) bar->SetActive(data->IsUnlocked());
    for (std::size_t i = 0; i < StarSprites.size(); ++i)
        if (Sprite* s = StarSprites[i].Get()) {
            // The first five stars stay visible, lit or dark; the ones after them appear from six
            // stars on. At 3 stars, three are lit, two dark and the rest hidden.
            s->gameObject().SetActive(static_cast<int>(i) < 5 || data->Stars() >= 6);
            s->SetSpriteName(static_cast<int>(i) < data->Stars() ? "stall_star" : "stall_star_off");
        }
    const int req = data->GetEnemyBubbleReq(0);
    const bool ready = data->IsReadyToOpen();
    // Colour codes inside the text tint the count white when the stall can open and red when it
    // cannot. With 3 of 5 bubbles the text is "[FF0000]3[-][C3B4BAFF]/5".
    std::string bubbles = std::string(ready ? "[FFFFFF]" : "[FF0000]") + std::to_string(data->EnemyBubbles()) +
                          "[-][C3B4BAFF]/" + std::to_string(req);
    Core::RenameLabelArray(BubbleLabels, bubbles);
    if (w) {
        Core::RenameLabelArray(w->CollectCoinsLabel, UI_HUD_widget::FormatValue(data->GetPayout(0)));
        const bool dark = data->Stars() >= 6;
        for (auto& h : w->CollectCoinsLabelDark)
            if (Label* l = h.Get()) l->gameObject().SetActive(dark);
        if (dark) Core::RenameLabelArray(w->CollectCoinsLabelDark, UI_HUD_widget::FormatValue(data->GetDarkPayout(6)));
        Core::RenameLabelArray(w->CollectSignLabels, LanguageManager::Get("stall_collect"));
    }
    if (GameObject* up = StorePopupButton.Get()) up->SetActive(!locked);
    // Every node off, then the stage's.
    for (const Handle<GameObject>* h : {&OpenNode, &LockedNode}) if (GameObject* o = h->Get()) o->SetActive(false);
    if (w) {
        for (const Handle<GameObject>* h : {&w->ClosedUI, &w->ReadySign, &w->OpenClock}) if (GameObject* o = h->Get()) o->SetActive(false);
        w->ShowCollectionItems(false);
    }
    switch (State) {
        case StoreStage::ToCollect:
            if (w) {
                w->ShowCollectionItems(true);
                w->UpdateCollectFont();
            }
            break;
        case StoreStage::Open:
            if (w) if (GameObject* o = w->OpenClock.Get()) o->SetActive(true);
            if (GameObject* o = OpenNode.Get()) o->SetActive(true);
            Core::RenameLabelArray(TimeLabels, Core::TimerFromSeconds(std::max(0, GetRemainingTime())));
            break;
        case StoreStage::Closed:
            if (w) {
                if (GameObject* o = (ready ? w->ReadySign : w->ClosedUI).Get()) o->SetActive(true);
            }
            break;
        case StoreStage::Locked:
        // A stall ready to unlock keeps its locked look until the inauguration has given it the
        // first star.
        case StoreStage::ToUnlock:
            if (GameObject* o = LockedNode.Get()) o->SetActive(true);
            break;
        case StoreStage::EvoDropped:
            if (w) w->ShowCollectionItems(true);
            break;
        case StoreStage::None:
            break;
    }
    if (w) w->UpdateStatus(data->IsDay());
}

// Maps 0 to 1 onto the range from kBarMinWidth to the width measured in InitStore. With a minimum
// of 20 and a full width of 120, 0.5 gives 20 + 100 * 0.5 = 70. Values outside are clamped, and
// the width does not fall below the minimum.
void UI_Store::UpdateBar(float value) {
    Sprite* bar = ProgressBar.Get();
    if (!bar) return;
    const float v = std::clamp(value, 0.0f, 1.0f);
    const int w = std::max(kBarMinWidth, static_cast<int>(kBarMinWidth + (fullbar - kBarMinWidth) * v));
    bar->SetWidth(w);
}

void UI_Store::OpenStorePopupUpgrade() {
    StoreData* data = Data();
    if (!data) return;
    if (IsUpgrading || StateManager::ScreenState() != Enums::ScreenState::MainLobby) return;
    // A stall that is not unlocked has no popup: the button acts as a tap on the stall.
    if (State == StoreStage::ToUnlock || State == StoreStage::Locked) {
        StoreClicked();
        return;
    }
    // Selected before the screen changes, so that the stall screen finds this stall as the chosen
    // one when it opens.
    if (auto m = StoreManager::Instance()) m->SelectStore(data->LevelIndex());
    StateManager::GoTo(Enums::ScreenState::Stall);
}

}  // namespace qm
