/*
 * Runs a lobby column of offer buttons and opens offer screens unasked. Refreshes decide each
 * button's visibility from the offer databases, limits and switches, then reflashWidget closes the
 * gaps, so a refresh has to come before a restack. Unasked screens pass through one shared
 * request, GeneralManager::ToStrongScreen: the lobby event fills it in CheckStrongPopStore,
 * Dispatch takes it half a second later, and StrongShowStorePayPop opens the screen after another
 * half second. Taps and both delayed steps need LobbyIsFree. The static entry points reach the
 * grid through a handle that Awake sets and OnDestroy clears.
 */
#include "offers/catalogue/grids/Quillmoor_StoreGridWidget.h"

#include <string>

#include "data/HeroDB.h"
#include "data/Quillmoor_ActionLimitDB.h"
#include "data/Quillmoor_ControllerDB.h"
#include "data/Tuning.h"
#include "lobby/UI_MainScreen.h"
#include "offers/catalogue/packs/Quillmoor_EvoGradePayDB.h"
#include "offers/catalogue/packs/Quillmoor_FirstPayDB.h"
#include "offers/catalogue/packs/Quillmoor_GoldGradePayDB.h"
#include "offers/catalogue/packs/Quillmoor_SpriterRainPayDB.h"
#include "offers/catalogue/packs/Quillmoor_StagePayDB.h"
#include "offers/catalogue/packs/Quillmoor_TotalPayDB.h"
#include "offers/catalogue/tables/Quillmoor_UpUpDB.h"
#include "offers/catalogue/timers/Quillmoor_EvoGradePayOutTime.h"
#include "offers/catalogue/timers/Quillmoor_GoldGradePayOutTime.h"
#include "offers/catalogue/timers/Quillmoor_SpriterRainPayOutTime.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/device/Preferences.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "profile/UserProfile.h"
#include "sdk/OrsinaSDKManager.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/boot/GeneralManager.h"
#include "shell/state/Events.h"
#include "shell/state/StateManager.h"
#include "shell/text/LanguageManager.h"
#include "shop/UI_ConfirmationPopup.h"
#include "tutorial/TutorialManager.h"

namespace qm {

namespace {
using SS = Enums::ScreenState;

struct GridState {
    Handle<Quillmoor_StoreGridWidget> instance;
};
// Built on first use, so static calls made before a grid exists find an empty handle.
GridState& S() {
    static GridState s;
    return s;
}

// A missing SDK manager counts as payment switched off.
bool PayOpen() {
    OrsinaSDKManager* sdk = OrsinaSDKManager::GetInstance();
    return sdk && sdk->isOpenPay();
}
bool Limit(const std::string& name) { return Quillmoor_ActionLimitDB::GetInstance().JudgeLimit(name); }
bool Chinese() {
    return LanguageManager::Language() == LanguageManager::Locations::ChineseSimplified;
}
// Tolerates a null button and a button without a "Notification" child; neither changes anything.
void ShowDot(GameObject* button, bool on) {
    if (!button) return;
    if (GameObject* dot = button->FindChild("Notification")) dot->SetActive(on);
}
void Show(GameObject* button, bool on) {
    if (button) button->SetActive(on);
}
// The ShootUp hero's stars; 0 for no hero.
int ShootUpStars() {
    const int hero = Quillmoor_UpUpDB::ShootUpHero();
    if (hero < 0) return 0;
    std::shared_ptr<HeroData> data = HeroDB::GetData(hero);
    return data ? data->Stars : 0;
}
}  // namespace

Handle<Quillmoor_StoreGridWidget> Quillmoor_StoreGridWidget::Instance() { return S().instance; }
void Quillmoor_StoreGridWidget::Reset() { S() = GridState{}; }

// Free means the main lobby state, no tutorial running and no confirmation popup active in the
// hierarchy. The delayed steps ask again after their waits, because any of the three may have
// changed meanwhile.
bool Quillmoor_StoreGridWidget::LobbyIsFree() {
    if (StateManager::ScreenState() != SS::MainLobby || TutorialManager::IsTutorialOn()) return false;
    Handle<UI_ConfirmationPopup> dialog = UI_ConfirmationPopup::Instance();
    return !(dialog && dialog->gameObject().ActiveInHierarchy());
}

void Quillmoor_StoreGridWidget::Awake() {
    // Registered before the pay check, so Instance() also finds a grid that is hidden because
    // payment is off.
    S().instance = GetHandle<Quillmoor_StoreGridWidget>();
    // Either the current language or the saved language choice is enough to show the labels.
    const bool chinese = Chinese() || Preferences::GetString(LanguageManager::kLanguageKey, "") == "ChineseSimplified";
    for (const Handle<Label>& label : Labels)
        if (Label* l = label.Get()) l->gameObject().SetActive(chinese);
    if (!PayOpen()) {
        Log::Info("支付开关关闭");
        gameObject().SetActive(false);
    }
}

void Quillmoor_StoreGridWidget::OnEnable() {
    // Passes the current lobby flag back so that just the dark-mode half can change. Hiding the
    // grid does not drop this subscription, and must not: OnDarkMode hides the grid in dark mode
    // and has to be called again to bring it back.
    if (UserProfile::IsDarkModeUnlocked()) Subscribe(true, lobbySubbed_);
}

// The arguments are the wanted states, not commands: each is compared with its flag, and handlers
// are added or removed on a difference alone. OnEnable can therefore run repeatedly without a
// handler being added twice. Without an event hub the flags stay as they are, so a later call can
// still subscribe.
void Quillmoor_StoreGridWidget::Subscribe(bool darkMode, bool lobby) {
    Events* hub = Events::Instance().Get();
    if (!hub) return;
    if (darkMode != subbed) {
        if (darkMode) hub->UI_On_DarkMode.Add(this, &Quillmoor_StoreGridWidget::OnDarkMode);
        else hub->UI_On_DarkMode.Remove(this, &Quillmoor_StoreGridWidget::OnDarkMode);
        subbed = darkMode;
    }
    if (lobby != lobbySubbed_) {
        if (lobby) {
            hub->UI_On_Lobby.Add(this, &Quillmoor_StoreGridWidget::CheckStrongPopStore);
            hub->Ready_TimeGift.Add(this, &Quillmoor_StoreGridWidget::OnReadyTimeGift);
        } else {
            hub->UI_On_Lobby.Remove(this, &Quillmoor_StoreGridWidget::CheckStrongPopStore);
            hub->Ready_TimeGift.Remove(this, &Quillmoor_StoreGridWidget::OnReadyTimeGift);
        }
        lobbySubbed_ = lobby;
    }
}

void Quillmoor_StoreGridWidget::Start() {
    // Keeps the dark-mode half as OnEnable left it and adds the two lobby handlers.
    Subscribe(subbed, true);
    itemCount = gameObject().ChildCount();
    Vec3 pos = transform().LocalPosition();
    // The two shifts add up: a player who meets both conditions gets the grid moved by twice
    // OffsetTopY, one who meets neither keeps the template position.
    if (UserProfile::XPLevel() >= Tuning::GiftXpLevelRequirement) pos.y += OffsetTopY;
    if (UserProfile::IsArenaPossible()) pos.y += OffsetTopY;
    transform().SetLocalPosition(pos);
    // The one call that passes true, which lets the refresh end the ShootUp offer for an outgrown
    // hero. UpdateCheckButton passes false, so ordinary refreshes leave that decision alone.
    UpdateCheckFirstPayButton(true);
    UpdateCheckTotalPayButton();
    UpdateCheckTimeGiftPayButton();
    // The callbacks hold a handle and test it at each tap instead of capturing a bare this, so
    // they do not depend on the grid outliving its buttons.
    Handle<Quillmoor_StoreGridWidget> self = GetHandle<Quillmoor_StoreGridWidget>();
    RegisterButton(FirstPayGiftTransform.Get(), [self] { if (auto* g = self.Get()) g->FirstLPayGiftClicked(); }, true);
    RegisterButton(TotalPayGiftTransform.Get(), [self] { if (auto* g = self.Get()) g->TotalPayGiftClicked(); }, true);
    RegisterButton(TimePayGiftTransform.Get(), [self] { if (auto* g = self.Get()) g->TimePayGiftClicked(); }, true);
    reflashWidget();
    Quillmoor_FirstPayDB::CheckData();
    Quillmoor_TotalPayDB::CheckData();
    // Refreshes again because CheckData has just run on the two databases the buttons read. The
    // direct calls above are still needed: this one returns early in dark mode, in the boot scene
    // or with payment off.
    UpdateCheckButton();
    if (StateManager::DarkMode()) {
        Log::Info("黑暗世界屏蔽");
        gameObject().SetActive(false);
    }
}

void Quillmoor_StoreGridWidget::OnDestroy() {
    Subscribe(false, false);
    // Clears the handle if it still points here; a newer grid that registered itself in Awake
    // keeps its place.
    if (S().instance.Get() == this) S().instance.Reset();
}

void Quillmoor_StoreGridWidget::OnDarkMode(bool isDark) {
    Log::Info(isDark ? "黑暗世界屏蔽" : "光明世界开启");
    gameObject().SetActive(!isDark);
}

// ---- Buttons ----

int Quillmoor_StoreGridWidget::OfferedShootUpGift() {
    // Finds the lowest gift from 1 to 5 that is above the hero's stars and whose local mark is 0.
    // With 2 stars, gift 3 marked and gift 4 unmarked, the answer is 4. Without a hero the stars
    // are 0 and the search starts at gift 1; with 5 stars or every higher gift marked it is -1.
    const int stars = ShootUpStars();
    for (int g = 1; g <= 5; ++g)
        if (g > stars && Quillmoor_UpUpDB::getFirstPayLocal(g) == 0) return g;
    return -1;
}

// Decides whether the offer may open by itself, without changing anything. It is stricter than the
// button: with the ShootUp star switch off, gifts 2 to 5 do not pop up, though their button can
// still show. With the switch on, a finished pay guide closes the offer.
bool Quillmoor_StoreGridWidget::IsOpenFirstPay() {
    if (!Limit("ShootUp") || UserProfile::GetHeroUpStorge() != 0) return false;
    const Quillmoor_ControllerDB& switches = Quillmoor_ControllerDB::Instance();
    const bool c = switches.JudgeShootUpStar("ShootUp");
    if (UserProfile::IsShootUpPayGuideOver() && c) return false;
    const int g = OfferedShootUpGift();
    if (g < 0) return false;
    if (!c && g >= 2) return false;
    return switches.JudgeGiftLimit("ShootUp", g);
}

void Quillmoor_StoreGridWidget::UpdateCheckFirstPayButton(bool isStartGame) {
    GameObject* button = FirstPayGiftTransform.Get();
    const Quillmoor_ControllerDB& switches = Quillmoor_ControllerDB::Instance();
    if (!Limit("ShootUp") || UserProfile::GetHeroUpStorge() != 0 ||
        (UserProfile::IsShootUpPayGuideOver() && switches.JudgeShootUpStar("ShootUp"))) {
        Show(button, false);
        return;
    }
    const int g = OfferedShootUpGift();
    // The gift can be -1 here; the range test further down hides the button in that case whatever
    // the switch answers.
    bool allowed = switches.JudgeGiftLimit("ShootUp", g);
    // Yellow heroes that outgrew the ShootUp hero end the offer for good at the lobby's start.
    if (allowed && isStartGame && g >= 2 && !HeroDB::GetYellowBoBoLi(ShootUpStars()).empty()) {
        // IsOpenFirstPay tests the same stored value for 0, so this write stops the automatic
        // opening as well as the button.
        UserProfile::SetHeroUpStorge(1);
        allowed = false;
    }
    if (!allowed || g < 1 || g > 5) {
        Show(button, false);
        return;
    }
    if (button) {
        // The text key ends in the gift number, so gift 3 reads "ShootUp3". Every label in the
        // group gets the same text.
        if (GameObject* group = button->FindChild("FirstPayLabel"))
            for (Label* label : group->GetComponentsInChildren<Label>(true))
                label->SetText(LanguageManager::Get("ShootUp" + std::to_string(g)));
    }
    ShowDot(button, true);
    Show(button, true);
}

void Quillmoor_StoreGridWidget::UpdateCheckTotalPayButton() {
    GameObject* button = TotalPayGiftTransform.Get();
    if (!Limit("TotalPay")) {
        Show(button, false);
        return;
    }
    // Shown first, then corrected by the reward state: 2 hides the button again, 1 adds the red
    // dot, and other values leave it visible without a dot.
    Show(button, true);
    switch (Quillmoor_TotalPayDB::GetStateAllTotalPayReward()) {
        case 2: Show(button, false); break;
        case 1: ShowDot(button, true); break;
        default: ShowDot(button, false); break;
    }
}

// One button stands for three timed offers and shows while at least one of them is running. Gold
// grade also needs its overall state to be 0, and spirit rain has a controller switch on top of
// its limit. Positions are not touched here, so callers follow up with reflashWidget.
void Quillmoor_StoreGridWidget::UpdateCheckTimeGiftPayButton() {
    const bool gold = Limit("GoldGradePay") && Quillmoor_GoldGradePayDB::GetGoldGradeShowState() == 1 &&
                      Quillmoor_GoldGradePayDB::GetStateAllGoldGrade() == 0;
    const bool evo = Limit("EvoGradePay") && Quillmoor_EvoGradePayDB::GetEvoGradeShowState() == 1;
    const bool spirit = Quillmoor_ControllerDB::Instance().JudgeLimit("Spriter") && Limit("SpriterRainPay") &&
                        Quillmoor_SpriterRainPayDB::GetSpriterRainShowState() == 1;
    Show(TimePayGiftTransform.Get(), gold || evo || spirit);
}

// Gives the visible children consecutive slots in child order. If the second of three is hidden,
// the first sits at y 0 and the third at itemOffsetY, not twice that.
void Quillmoor_StoreGridWidget::reflashWidget() {
    int k = 0;
    for (const auto& child : gameObject().Children()) {
        GameObject* placed = child.get();
        const bool holder = child->Name() == "TimePayGiftCode";
        // The holder goes to the origin and its first child takes the slot, so that child's offset
        // counts from the grid like the other buttons' offsets. A holder whose first child is
        // missing or inactive uses up no slot.
        if (holder) child->transform().SetLocalPosition({0, 0, 0});
        if (!child->ActiveSelf()) continue;
        if (holder) {
            GameObject* first = child->ChildCount() > 0 ? child->Child(0) : nullptr;
            if (!first || !first->ActiveSelf()) continue;
            placed = first;
        }
        placed->transform().SetLocalPosition({0, static_cast<float>(itemOffsetY * k), 0});
        ++k;
    }
}

void Quillmoor_StoreGridWidget::UpdateCheckButton() {
    Quillmoor_StoreGridWidget* grid = S().instance.Get();
    if (!PayOpen() || StateManager::DarkMode() || SceneManager::ActiveSceneName() == "0_Boot" || !grid) return;
    // All three refreshes come before the restack, which reads the active flags they set.
    grid->UpdateCheckFirstPayButton(false);
    grid->UpdateCheckTotalPayButton();
    grid->UpdateCheckTimeGiftPayButton();
    grid->reflashWidget();
}

void Quillmoor_StoreGridWidget::checkStoreData() {
    Quillmoor_FirstPayDB::CheckData();
    Quillmoor_TotalPayDB::CheckData();
    UpdateCheckButton();
}

void Quillmoor_StoreGridWidget::Tap(GameObject* button, SS state) {
    if (!LobbyIsFree()) return;
    if (SoundManager* sound = SoundManager::Instance().Get()) sound->PlaySfx(AudioConfig::TickHigh, true);
    if (button) {
        // Finishes a punch still running from an earlier tap, so the new one does not start from a
        // half-scaled button.
        Tweens::Complete(button);
        Tweens::PunchScale(*button, 0.2f, 0.3f, 3, 1);
    }
    StateManager::GoTo(state);
}
void Quillmoor_StoreGridWidget::FirstLPayGiftClicked() { Tap(FirstPayGiftTransform.Get(), SS::FirstPay); }
void Quillmoor_StoreGridWidget::TotalPayGiftClicked() { Tap(TotalPayGiftTransform.Get(), SS::TotalPay); }
void Quillmoor_StoreGridWidget::TimePayGiftClicked() { Tap(TimePayGiftTransform.Get(), SS::TimeGiftPay); }

// ---- The strong pop ----

void Quillmoor_StoreGridWidget::CheckStrongPopStore(bool on) {
    GeneralManager* manager = GeneralManager::Instance().Get();
    // A reference to the shared request, so assignments here are what Dispatch later reads. Each
    // pick below requires None, which makes the order a priority: ShootUp, stage pack, gold grade,
    // evo grade, spirit rain. A request already waiting from elsewhere beats them all and is
    // dispatched below.
    SS& request = GeneralManager::ToStrongScreen;
    // Dark mode drops the waiting timed-offer triggers whatever the value of `on`, but leaves a
    // pending request in place.
    if (StateManager::DarkMode()) {
        if (manager) {
            manager->evoGrade_heroIndex = -1;
            manager->isAblePopupGoldGrade = false;
            manager->isAblePopupSpriteRain = false;
        }
        return;
    }
    if (!on) return;
    if (Limit("ShootUp")) {
        const bool first = Quillmoor_UpUpDB::getFirstPayLocal(1) == 0 && request == SS::None &&
                           !UserProfile::IsFirstShootUpGuideOver() && IsOpenFirstPay();
        const bool again = IsOpenFirstPay() && request == SS::None && UserProfile::IsShootUpGuideOver() == 1;
        if (first || again) request = SS::FirstPay;
    }
    if (!GeneralManager::NowStagePayIndex.empty()) {
        // Looks at the last listed pack. The list counts from 1 and the database from 0: for p = 4
        // it asks about index 3, then checks the limit "StagePay4", or "StagePay-1" if that pack
        // can be deleted.
        const int p = GeneralManager::NowStagePayIndex.back();
        const std::string name = "StagePay" + std::to_string(Quillmoor_StagePayDB::GetAbleToDelete(p - 1) ? -1 : p);
        if (Limit(name) && request == SS::None) request = SS::StagePay;
    }
    if (manager) {
        // The total paid has to exceed the limit, not just reach it. Once this block is entered
        // the flag is dropped, even if the gold-grade state keeps the offer from being requested.
        // If an earlier pick holds the request, the flag stays set for a later lobby event.
        if (UserProfile::TotalPay() > static_cast<float>(Tuning::GoldGradePayLimitMoney) && manager->isAblePopupGoldGrade &&
            Quillmoor_GoldGradePayDB::GetGoldGradePopState() == 1 && request == SS::None) {
            if (Quillmoor_GoldGradePayDB::GetStateAllGoldGrade() == 0) {
                request = SS::GoldGradePay;
                manager->timeGiftScreen = SS::GoldGradePay;
            }
            manager->isAblePopupGoldGrade = false;
        }
        // The hero index is left set here; StartTimeGift resets it to -1 once the offer really
        // starts.
        if (manager->evoGrade_heroIndex != -1 && Quillmoor_EvoGradePayDB::GetEvoGradeIndex() == -1 &&
            Quillmoor_EvoGradePayDB::GetEvoGradePopState() == 1 && request == SS::None) {
            request = SS::EvoGradePay;
            manager->timeGiftScreen = SS::EvoGradePay;
        }
        if (manager->isAblePopupSpriteRain && Quillmoor_SpriterRainPayDB::GetSpriterRainPopState() == 1 &&
            request == SS::None) {
            request = SS::SpriterRainPay;
            manager->timeGiftScreen = SS::SpriterRainPay;
            manager->isAblePopupSpriteRain = false;
        }
    }
    if (request != SS::None) {
        ++dispatches_;
        StartCoroutine(Dispatch());
    }
}

// Anything other than gold or evo grade is treated as spirit rain. The timer starts before the
// button is refreshed, because the refresh reads the offers' show states. A missing timer skips
// the start but not the refresh.
void Quillmoor_StoreGridWidget::StartTimeGift(SS gift) {
    if (gift == SS::GoldGradePay) {
        if (auto* timer = Quillmoor_GoldGradePayOutTime::Instance().Get()) timer->DealStartShow();
    } else if (gift == SS::EvoGradePay) {
        if (auto* timer = Quillmoor_EvoGradePayOutTime::Instance().Get()) timer->DealStartShow();
        if (GeneralManager* manager = GeneralManager::Instance().Get()) manager->evoGrade_heroIndex = -1;
    } else if (auto* timer = Quillmoor_SpriterRainPayOutTime::Instance().Get()) {
        timer->DealStartShow();
    }
    UpdateCheckTimeGiftPayButton();
    reflashWidget();
}

Routine Quillmoor_StoreGridWidget::Dispatch() {
    co_await Wait::Seconds(0.5f);
    // Leaving here keeps the request, so the next lobby event starts another Dispatch for it.
    if (Tuning::payOutAwardID > 0 || !LobbyIsFree()) co_return;
    SS& request = GeneralManager::ToStrongScreen;
    // Copied because the request is cleared before the screen is opened. The clearing matters:
    // StrongShowStorePayPop opens nothing unless the request is None, and a second Dispatch in
    // flight then finds nothing to do.
    const SS asked = request;
    UI_MainScreen* lobby = UI_MainScreen::Instance().Get();
    const bool pay = PayOpen();
    switch (asked) {
        case SS::None: break;
        case SS::Zone:
        case SS::Chests:
        case SS::Heroes:
        case SS::Spirite:
        case SS::Fetter:
            // These screens do not depend on the pay switch. The request is used up even when
            // there is no main screen to open them.
            request = SS::None;
            if (!lobby) break;
            if (asked == SS::Zone) lobby->GoToZoneSelection();
            else if (asked == SS::Chests) lobby->OpenChests_OutSide();
            else if (asked == SS::Heroes) lobby->OpenHeroes_OutSide();
            else if (asked == SS::Spirite) lobby->GoSpirter_OutSide();
            else lobby->GoFetter_OutSide();
            break;
        case SS::FirstPay:
            // With payment off the request stays pending instead of being cleared; the other paid
            // screens below do the same.
            if (!pay) break;
            request = SS::None;
            // Checked again, since the offer may have closed since the request was made.
            if (IsOpenFirstPay()) StartCoroutine(StrongShowStorePayPop(SS::FirstPay, {}));
            break;
        case SS::DailyTimePay:
        case SS::KeyStorePay:
        case SS::StagePay:
        case SS::GiftTimePay:
            if (!pay) break;
            request = SS::None;
            StartCoroutine(StrongShowStorePayPop(asked, {}));
            break;
        case SS::GoldGradePay:
        case SS::EvoGradePay:
        case SS::SpriterRainPay:
            if (!pay) break;
            request = SS::None;
            // The offer's timer starts now, although the screen may still be refused after the
            // second wait. All three offers share the TimeGiftPay screen; CheckStrongPopStore
            // notes the chosen one in timeGiftScreen when it makes the request.
            StartTimeGift(asked);
            StartCoroutine(StrongShowStorePayPop(SS::TimeGiftPay, {}));
            break;
        case SS::GrowthFund:
            if (!pay) break;
            request = SS::None;
            Log::Info("Quillmoor_StoreGridWidget: the growth fund opens by itself");
            // The argument travels as an int inside std::any, so the receiver has to cast it back
            // to exactly int.
            StartCoroutine(StrongShowStorePayPop(SS::GrowthFund, 1));
            break;
        // Clears values without a case; left in place, they would block every pick in
        // CheckStrongPopStore.
        default: request = SS::None; break;
    }
}

Routine Quillmoor_StoreGridWidget::StrongShowStorePayPop(SS strongScreen, std::any pass) {
    // The screen state and the payload are taken by value, so they live in the coroutine across
    // the wait. A request raised during this half second wins: this screen is then dropped and not
    // queued again, as Dispatch has already cleared its request.
    co_await Wait::Seconds(0.5f);
    if (LobbyIsFree() && GeneralManager::ToStrongScreen == SS::None) StateManager::GoTo(strongScreen, std::move(pass));
}

// ---- Debug aids ----

void Quillmoor_StoreGridWidget::DebugGoldGradePop() {
#ifdef QM_DEBUG_TOOLS
    // Starts the offer without the limit and pop-state checks of the normal path. The screen
    // itself still needs a free lobby and no pending request. Without QM_DEBUG_TOOLS the three
    // debug methods have empty bodies.
    StartTimeGift(SS::GoldGradePay);
    if (GeneralManager* manager = GeneralManager::Instance().Get()) manager->timeGiftScreen = SS::GoldGradePay;
    StartCoroutine(StrongShowStorePayPop(SS::TimeGiftPay, {}));
#endif
}
void Quillmoor_StoreGridWidget::DebugEvoGradePop() {
#ifdef QM_DEBUG_TOOLS
    StartTimeGift(SS::EvoGradePay);
    // Set after the start but well before the screen opens, which is at least half a second away.
    if (GeneralManager* manager = GeneralManager::Instance().Get()) manager->timeGiftScreen = SS::EvoGradePay;
    StartCoroutine(StrongShowStorePayPop(SS::TimeGiftPay, {}));
#endif
}
void Quillmoor_StoreGridWidget::DebugSpriterRainPop() {
#ifdef QM_DEBUG_TOOLS
    StartTimeGift(SS::SpriterRainPay);
    if (GeneralManager* manager = GeneralManager::Instance().Get()) manager->timeGiftScreen = SS::SpriterRainPay;
    StartCoroutine(StrongShowStorePayPop(SS::TimeGiftPay, {}));
#endif
}

}  // namespace qm
