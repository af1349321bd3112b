/*
 * Drives the lobby: it wires both button sets, picks the first screen to show, computes the
 * notification dots and moves the bar and the fader as the screen state changes. Most buttons only
 * ask StateManager for a new state; the visual work is done in the On... handlers subscribed to
 * the Events hub. Start therefore subscribes first, then lets Setup fix the bar's two positions,
 * and only then starts the coroutine that enters a state. The handle to the live screen, the
 * origin state and the Heroes button position sit in one static struct, which other screens reach
 * through the static accessors.
 */
#include "lobby/UI_MainScreen.h"

#include "lobby/UI_XpLevelUpPopup.h"

#include "battle/effects/FXManager.h"
#include "data/HeroDB.h"
#include "data/HeroData.h"
#include "data/Quillmoor_ControllerDB.h"
#include "data/SpiritDB.h"
#include "data/Tuning.h"
#include "framework/core/StandInCalls.h"
#include "heroes/bonds/Quillmoor_FetterDB.h"
#include "heroes/power/Quillmoor_PowerUI.h"
#include "heroes/team/UI_TeamPopup.h"
#include "platform/core/Log.h"
#include "platform/device/Preferences.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"
#include "profile/ProfileNotices.h"
#include "profile/StoreData.h"
#include "profile/UserProfile.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/boot/Boot.h"
#include "shell/boot/GeneralManager.h"
#include "shell/state/Events.h"
#include "shell/state/StateManager.h"
#include "shell/util/ScreenX.h"
#include "shell/util/iPhoneXAutoOffset.h"
#include "data/ColorList.h"
#include "shop/Quillmoor_VideoTime.h"
#include "shop/UI_NewStore.h"
#include "shop/UI_ShopPopup.h"
#include "stalls/StoreManager.h"
#include "stalls/UI_Store.h"
#include "stalls/UI_StorePopup.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialManager.h"

namespace qm {

namespace {

using SS = Enums::ScreenState;

// State kept apart from any one screen object, so it outlasts a lobby that is torn down and built
// again. The screen is held as a handle, and users test what Get() returns before they call it.
struct LobbyStatics {
    Handle<UI_MainScreen> instance;
    SS stateOrigin = SS::None;
    Vec3 heroesButtonPos{0, 0, 0};
};
// A function-local static is built on first use, so no code depends on the order in which files
// set up their globals.
LobbyStatics& S() {
    static LobbyStatics s;
    return s;
}

// The profile's level-ups and badge changes reach the open lobby; subscribed once, for the
// run. A running tutorial holds the automatic level-up screen back.
void ListenToProfile() {
    // The handler looks the lobby up when the notice arrives and captures nothing, so the one
    // subscription serves each later lobby and does nothing while there is none.
    static Subscription levelUp = ProfileNotices::LevelUpDue().Subscribe([] {
        UI_MainScreen* lobby = UI_MainScreen::Instance().Get();
        if (lobby && !TutorialManager::IsTutorialOn()) lobby->OpenLevelUpScreen();
    });
    static Subscription badges = ProfileNotices::ShopAndChestChanged().Subscribe([] {
        if (UI_MainScreen* lobby = UI_MainScreen::Instance().Get()) lobby->CheckForShopAndChest();
    });
}

// Guard for the entry points below: a tap or call that comes while another state is current is
// dropped, not queued.
bool InLobby() { return StateManager::ScreenState() == SS::MainLobby; }

// A stored bool of the engine's preferences (kept as 0 or 1).
bool StoredBool(const char* key, bool fallback) { return Preferences::GetInt(key, fallback ? 1 : 0) != 0; }

void ShowDot(const Handle<Sprite>& dot, bool state) {
    if (Sprite* s = dot.Get()) s->gameObject().SetActive(state);
}

// The sprite name is written on every call, so a dot that was soft before returns to the full look
// when a stronger notice replaces it.
void ShowTeamDot(const Handle<Sprite>& dot, bool state, bool soft) {
    Sprite* s = dot.Get();
    if (!s) return;
    s->gameObject().SetActive(state);
    s->SetSpriteName(soft ? "notification_levelup" : "notification");
}

// Screens that open over the lobby: leaving for them keeps the bar and the fader in place.
bool OpensOverLobby(SS state) {
    // A state missing from this list counts as covering the lobby. Settings gives true and the bar
    // stays; Heroes falls to the default, gives false, and OnMainLobby starts LeaveLobby.
    switch (state) {
        case SS::Settings: case SS::FirstPay: case SS::TotalPay: case SS::OnLine: case SS::NewUser:
        case SS::PassPay: case SS::DailyTimePay: case SS::CardPay: case SS::KeyStorePay: case SS::StagePay:
        case SS::GiftTimePay: case SS::TimeGiftPay:
            return true;
        default:
            return false;
    }
}

// The stall unlock started the spirit tutorial itself.
bool UnlockStoreTutorialRuns() {
    // Without a manager the answer is false, so OnMainLobby may still show the spirit tutorial.
    GeneralManager* manager = GeneralManager::Instance().Get();
    return manager && manager->isUnLockStore;
}

// Stars of the first Forest level of the active book (0 when the book has none).
int FirstForestLevelStars() {
    // The list may be empty, and front() on an empty container is undefined, hence the test before
    // it.
    const auto levels = UserProfile::GetLevelProgress(Enums::StageType::Forest, false);
    return levels.empty() ? 0 : levels.front().Stars;
}

Sprite* FirstSprite(GameObject* button) {
    return button ? button->GetComponentInChildren<Sprite>() : nullptr;
}

}  // namespace

Handle<UI_MainScreen> UI_MainScreen::Instance() { return S().instance; }
SS UI_MainScreen::StateOrigin() { return S().stateOrigin; }
void UI_MainScreen::SetStateOrigin(SS state) { S().stateOrigin = state; }
Vec3 UI_MainScreen::HeroesButtonPos() { return S().heroesButtonPos; }
// Replaces the whole struct, the instance handle included, so a screen that is still alive is no
// longer found through Instance(). The profile subscriptions are not part of the struct and stay.
void UI_MainScreen::Reset() { S() = LobbyStatics{}; }

void UI_MainScreen::Awake() {
    S().instance = GetHandle<UI_MainScreen>();
    ListenToProfile();
}

void UI_MainScreen::OnDestroy() {
    // Clears the handle only if it still points here. If a new lobby has already run Awake before
    // the old one is destroyed, the new one's handle survives.
    if (S().instance.Get() == this) S().instance.Reset();
}

void UI_MainScreen::Start() {
    // Read once per start; OnMainLobby later tests this stored value and does not ask the
    // TutorialManager again.
    spiritTutorialPending_ = !TutorialManager::IsTutorialized(Enums::TutorialMoment::UnLockSpriter);
    Subscribe(true);
    Setup();
    SetupHelper();
    StartCoroutine(StartGame());
}

// The hub was given this object's raw pointer, so the entries must be removed before the object
// goes away.
void UI_MainScreen::OnDisable() { Subscribe(false); }

void UI_MainScreen::Subscribe(bool add) {
    Events* hub = Events::Instance().Get();
    // Makes the call repeatable: a second add would otherwise run each handler twice per event.
    // With no hub the flag stays as it was, so a later call can still subscribe. The add and
    // remove lists below must match entry for entry.
    if (!hub || add == subscribed_) return;
    subscribed_ = add;
    if (add) {
        hub->UI_On_Lobby.Add(this, &UI_MainScreen::OnMainLobby);
        hub->UI_On_Zone.Add(this, &UI_MainScreen::OnZone);
        hub->UI_On_ItemPopup.Add(this, &UI_MainScreen::OnItem);
        hub->UI_On_DarkMode.Add(this, &UI_MainScreen::OnDarkMode);
    } else {
        hub->UI_On_Lobby.Remove(this, &UI_MainScreen::OnMainLobby);
        hub->UI_On_Zone.Remove(this, &UI_MainScreen::OnZone);
        hub->UI_On_ItemPopup.Remove(this, &UI_MainScreen::OnItem);
        hub->UI_On_DarkMode.Remove(this, &UI_MainScreen::OnDarkMode);
    }
}

void UI_MainScreen::Setup() {
    // Read before the bar is moved to its hidden place further down, so the stored point belongs
    // to the bar where it was built. Moving this line below that step would store a point off the
    // screen.
    if (GameObject* team = teamButton.Get()) S().heroesButtonPos = team->transform().Position();
    if (StateManager::Firstsy()) StartCoroutine(ClearFirstsy());
    const int H = ScreenX::Height();
    const int N = Boot::IsiPhoneX() ? iPhoneXAutoOffset::OffsetSize : 0;
    // Puts the screen's origin 906 units above the bottom edge, plus N. With H = 1280 and N = 0
    // this is -(640 - 906) = 266 above the centre, and the bottom edge lies at -640, so 266 + 640
    // = 906.
    transform().SetLocalPosition({0, -static_cast<float>(H / 2 - 906 - N), 0});
    UserProfile::CheckForLootRefresh();
    RegisterButtons();
    // With H = 1280 the bar rests at -(1150 / 2) = -575, which is 65 units above the bottom edge
    // at -640. The hidden place is 400 lower, at -975. ShowBottomHUD moves between these two
    // points, so both must be set before the first state is entered.
    bottomPos = {0, -static_cast<float>((H - 130) / 2), 0};
    bottomHiddenPos = bottomPos + Vec3{0, -400, 0};
    if (GameObject* bar = bottomNode.Get()) bar->transform().SetLocalPosition(bottomHiddenPos);
    if (GameObject* nest = popupNest.Get()) PopupHelper::SetPopupNest(nest);
    CheckForTeamNotification();
    CheckForShopAndChest();
    CheckForDarkModeTutorials();
    // Applies the mode that is already active when the screen starts. Until dark mode is unlocked
    // the light look from the template is left alone.
    if (UserProfile::IsDarkModeUnlocked()) OnDarkMode(StateManager::DarkMode());
    StateManager::SetIsArenaBattle(false);
    if (SoundManager* sound = SoundManager::Instance().Get())
        sound->PlayMusic(StateManager::DarkMode() ? AudioConfig::DarkMarketSong : AudioConfig::MarketSong, 0.75f);
    if (Quillmoor_ControllerDB::Instance().JudgeLimit("Normal") && UserProfile::LevelNormalUnlock())
        UserProfile::UnlockNewMode();
}

void UI_MainScreen::RegisterButtons() {
    // The callbacks hold a handle instead of this, so a tap delivered after the screen is gone
    // finds null and does nothing.
    Handle<UI_MainScreen> self = GetHandle<UI_MainScreen>();
    auto bind = [self](GameObject* button, void (UI_MainScreen::*handler)()) {
        if (!button) return;
        PopupHelper::RegisterButton(button, [self, handler] {
            if (UI_MainScreen* s = self.Get()) (s->*handler)();
        }, true);
    };
    // Both sets get the same handlers, so a handler does not need to know which set was tapped. A
    // button added to one set needs its counterpart in the other.
    for (bool dark : {false, true}) {
        bind((dark ? playButtonDark : playButton).Get(), &UI_MainScreen::GoToZoneSelection);
        bind((dark ? teamButtonDark : teamButton).Get(), &UI_MainScreen::OpenHeroes);
        bind((dark ? shopButtonDark : shopButton).Get(), &UI_MainScreen::OpenShop);
        bind((dark ? chestsButtonDark : chestsButton).Get(), &UI_MainScreen::OpenChests);
        bind((dark ? settingsButtonDark : settingsButton).Get(), &UI_MainScreen::SettingsClicked);
    }
    // The Play button keeps a fixed touch area.
    if (GameObject* play = playButton.Get())
        if (auto* area = play->GetComponent<BoxCollider2D>()) area->SetSize({110, 75});
}

Routine UI_MainScreen::ClearFirstsy() {
    // The flag picks the slow first slide of the bar in ShowBottomHUD. Normal entry comes one
    // frame after the start, well inside the two seconds; a lobby first entered later, for
    // instance after the daily screen, gets the short slide.
    co_await Wait::Seconds(2);
    StateManager::SetFirstsy(false);
}

Routine UI_MainScreen::StartGame() {
    co_await Wait::NextFrame();
    // Read once, before a popup may load, so both decisions below rest on the same answer.
    const bool tutorial = TutorialManager::IsTutorialOn();
    if (UserProfile::IsLevelingUp() && !tutorial) OpenLevelUpScreen();
    bool stallWaiting = false;
    // One ready stall is enough: once true, the flag stays true for the rest of the list.
    for (const StoreData& stall : UserProfile::GetAllStoreData()) stallWaiting = stallWaiting || stall.IsReadyToUnlock();
    // Set before either GoTo, so code that reacts to the state change already reads EntryDone() as
    // true.
    entryDone_ = true;
    // A waiting stall outranks the daily reward: with the reward due and one stall ready to
    // unlock, the player lands in MainLobby.
    if (UserProfile::IsDailyRewardReady() && !tutorial && !stallWaiting) {
        StateManager::GoTo(SS::Daily);
        co_return;
    }
    StateManager::GoTo(SS::MainLobby);
}

// ---- Buttons and entry points ----

void UI_MainScreen::GoToZoneSelection() {
    if (InLobby()) StateManager::GoTo(SS::Zone);
}
void UI_MainScreen::OpenHeroes() {
    if (InLobby()) StateManager::GoTo(SS::Heroes);
}
void UI_MainScreen::OpenShop() {
    if (InLobby()) StateManager::GoTo(SS::Shop);
}
void UI_MainScreen::OpenChests() {
    if (!InLobby()) return;
    // Sent after the guard and before the state change, so only accepted taps are reported, with
    // MainLobby as the window the player came from.
    Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForChestPopOpen(
        UserProfile::GetMaxLevelIndex(false), UserProfile::GetMaxLevelIndex(true), UserProfile::LevelIDLast(),
        UserProfile::LevelStarLast(), DataUpEnums::WindowIDBeforeOpen::MainLobby);
    StateManager::GoTo(SS::Chests);
}
void UI_MainScreen::SettingsClicked() {
    const SS state = StateManager::ScreenState();
    if (state != SS::MainLobby && state != SS::Shop && state != SS::Chests) return;
    if (Tutorial::Instance()) return;
    StateManager::GoTo(SS::Settings);
}
void UI_MainScreen::OpenHeroes_OutSide() {
    if (InLobby()) StateManager::GoTo(SS::Heroes);
}
// An offer's way to the chests opens the store, on its shop tab.
void UI_MainScreen::OpenChests_OutSide() {
    if (InLobby()) StateManager::GoTo(SS::Shop);
}
void UI_MainScreen::GoSpirter_OutSide() {
    if (InLobby()) StateManager::GoTo(SS::Spirite);
}
void UI_MainScreen::GoFetter_OutSide() {
    if (InLobby()) StateManager::GoTo(SS::Fetter);
}

void UI_MainScreen::outSideOpenShopPayOutReward() {
    // The page is chosen before the state change, so it is in place when the shop opens. The last
    // step goes through OpenShop and thus through its MainLobby guard.
    UI_ShopPopup::ShopPage = UI_ShopPopup::ShopPages::BuyGems;
    StandInCalls::Record("UI_MainScreen.outSideOpenShopPayOutReward");
    Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForShopOpen(
        UserProfile::GetMaxLevelIndex(false), UserProfile::GetMaxLevelIndex(true), UserProfile::LevelIDLast(),
        UserProfile::LevelStarLast(), DataUpEnums::WindowIDBeforeOpen::PayOutReward);
    OpenShop();
}

void UI_MainScreen::OpenLevelUpScreen() {
    // Counts requests, not loaded popups: a call made while the popup is open still adds one.
    ++levelUpScreens_;
    // An open level-up popup already chains to every level the XP covers.
    if (UI_XpLevelUpPopup::Instance()) return;
    PopupHelper::LoadPopup(Enums::Popups::XpLevelUpPopup, popupNest.Get());
}

// ---- Dots ----

void UI_MainScreen::UpdateAllNotifications() {
    CheckForShopAndChest();
    CheckForTeamNotification();
    StoreManager::RefreshAllStatus();
    if (UI_TeamPopup* team = UI_TeamPopup::Instance().Get()) team->UpdateHeroNotifications();
}

// Three independent reasons, and the first that holds decides: the market tutorial, a free gold
// video, or the bundle notice.
bool UI_MainScreen::FreeGoldNotice() {
    // The market tutorial's notice needs the tutorial flow, which reports no tutorials
    // available until it is built.
    if (TutorialManager::IsTutorialAvailable() && !TutorialManager::IsTutorialOn() && Tuning::IsMarketUnlocked() &&
        !TutorialManager::IsTutorialized(Enums::TutorialMoment::MarketUnlock))
        return true;
    if (Quillmoor_VideoTime::GetInstance().GoldFreeGet()) return true;
    // All three parts must hold, and the level test is strict: if the filter were 5, level 5 would
    // give no notice and level 6 would. The stored switch falls back to true, so a player who has
    // never saved it gets the notice.
    return UserProfile::XPLevel() > Tuning::BundleNotiXpFilter && !UserProfile::CheckForBundleCooldown() &&
           StoredBool("bundle_notify", true);
}

// One satisfied source is enough. Holding exactly the cost counts: at a cost of 10 keys, 10 light
// the notice and 9 do not.
bool UI_MainScreen::LightChestNotice() {
    const Quillmoor_VideoTime& video = Quillmoor_VideoTime::GetInstance();
    return UserProfile::Keys() >= Tuning::GoldChestCostInKeys || UserProfile::GemKeys() >= Tuning::GemChestCostInKeys ||
           UserProfile::SuperGemKeys() >= Tuning::GemSuperChestCostInKeys || video.GemChestADTimeGetRedDot() ||
           video.GoldChestADTimeGetRedDot();
}

bool UI_MainScreen::DarkChestNotice() {
    if (!UserProfile::IsDarkModeUnlocked()) return false;
    const Quillmoor_VideoTime& video = Quillmoor_VideoTime::GetInstance();
    return UserProfile::DarkKeys() >= Tuning::GoldChestCostInDarkKeys ||
           UserProfile::DarkGemKeys() >= Tuning::GemChestCostInDarkKeys ||
           UserProfile::DarkSuperGemKeys() >= Tuning::GemSuperChestCostInDarkKeys ||
           video.DarkGoldChestADTimeGetRedDot() || video.DarkGemChestADTimeGetRedDot();
}

// Works out the three answers once and hands them to both the open store and the lobby bar, so the
// two cannot disagree.
void UI_MainScreen::CheckForShopAndChest() {
    ++shopAndChestChecks_;
    const bool f = FreeGoldNotice();
    const bool l = LightChestNotice();
    const bool d = DarkChestNotice();
    // The open store's tab pins: the shop pin on the light side only, the chest pin of the side.
    if (UI_NewStore* store = UI_NewStore::instance().Get()) {
        // Example in dark mode with f and d true and l false: the store's shop pin goes off and
        // its chest pin on, while the lobby lights the Shop dot of both sets.
        const bool dark = StateManager::DarkMode();
        store->ToggleShopNotification(!dark && f);
        store->ToggleChestNotification(dark ? d : l);
    }
    // The light Shop dot speaks for free gold and for light chests, the dark one for dark chests
    // only. Both are set whatever the mode, so a mode switch needs no recount.
    ToggleShopNotification(f || l);
    ToggleShopDarkNotification(d);
}

// The order of the checks is the ranking: each reason for Full is tried before Soft, so a hero who
// can merely level up never hides a stronger notice.
UI_MainScreen::TeamDot UI_MainScreen::TeamNotice(bool isDark) {
    if (SpiritDB::GetIsLockSpirite()) {
        // Levels count from 1 and rows from 0, so level 3 reads row 2. A missing row gives no
        // notice, and both costs must be covered, not just one.
        if (const SpiritData* row = SpiritDB::GetDataByIndex(UserProfile::SpriterLevel() - 1))
            if (UserProfile::GetSpriterRains(0) >= row->RainCost && UserProfile::Gold() >= row->GoldCost)
                return TeamDot::Full;
    }
    // Bonds are checked for the light side alone; the dark dot ignores them.
    if (!isDark) {
        const Quillmoor_FetterDB& bonds = Quillmoor_FetterDB::GetInstance();
        if (bonds.GetIsUnLockFetter() && bonds.GetAbleActiveFetter()) return TeamDot::Full;
    }
    const HeroDB::Heroes heroes = isDark ? HeroDB::GetAllData_Dark() : HeroDB::GetAllData();
    for (const auto& hero : heroes)
        if (hero && (hero->IsReadyToUnlock() || hero->IsReadyToEvolve())) return TeamDot::Full;
    // Level-ups count only for heroes in the deck. With a deck of 3 and 7, hero 5 being ready
    // changes nothing, while hero 7 being ready gives Soft. Unlocks and evolutions above count for
    // the whole roster.
    const std::vector<int> deck = isDark ? UserProfile::DarkDeck() : UserProfile::Deck();
    for (const auto& hero : heroes) {
        if (!hero || !hero->IsReadyToLevelUp()) continue;
        for (int index : deck)
            if (index == hero->Index) return TeamDot::Soft;
    }
    return TeamDot::None;
}

void UI_MainScreen::CheckForTeamNotification() {
    CheckForTeamNotification(false);
    // Before the unlock the dark dot is not touched and stays hidden, as the template built it.
    if (UserProfile::IsDarkModeUnlocked()) CheckForTeamNotification(true);
}

void UI_MainScreen::CheckForTeamNotification(bool isDark) {
    // None becomes (false, false), Full becomes (true, false) and Soft becomes (true, true).
    const TeamDot dot = TeamNotice(isDark);
    if (isDark) ToggleTeamNotification_Dark(dot != TeamDot::None, dot == TeamDot::Soft);
    else ToggleTeamNotification(dot != TeamDot::None, dot == TeamDot::Soft);
}

void UI_MainScreen::ToggleTeamNotification(bool state, bool soft) { ShowTeamDot(teamNotification, state, soft); }
void UI_MainScreen::ToggleTeamNotification_Dark(bool state, bool soft) {
    ShowTeamDot(teamNotificationDark, state, soft);
}
void UI_MainScreen::ToggleShopNotification(bool state) { ShowDot(shopNotification, state); }
void UI_MainScreen::ToggleShopDarkNotification(bool state) { ShowDot(shopNotificationDark, state); }
void UI_MainScreen::ToggleChestNotification(bool state) { ShowDot(chestNotification, state); }
void UI_MainScreen::ToggleChestNotification_Dark(bool state) { ShowDot(chestNotificationDark, state); }

// Starts at most one tutorial per call, with the intro ahead of the heroes step. The moment has to
// be set before LoadTutorial, which takes no argument saying which one to load.
void UI_MainScreen::CheckForDarkModeTutorials() {
    using TM = Enums::TutorialMoment;
    bool load = false;
    if (UserProfile::IsDarkModeReadyToUnlock()) {
        TutorialManager::SetTutorialMoment(TM::DarkModeIntro);
        load = true;
    } else if (TutorialManager::IsTutorialized(TM::DarkModeIntro) && !TutorialManager::IsTutorialized(TM::DarkModeHeroes) &&
               StateManager::DarkMode() && FirstForestLevelStars() > 0) {
        // Reached only in dark mode, because the star count is read from the active book: one star
        // or more on its first Forest level is required.
        TutorialManager::SetTutorialMoment(TM::DarkModeHeroes);
        load = true;
    }
    if (load) TutorialManager::LoadTutorial();
}

// ---- Entering and leaving ----

void UI_MainScreen::OnMainLobby(bool on) {
    if (on) {
        // An origin set by the map or a stall lasts until this point, so other screens can read it
        // up to the next entry of the lobby.
        S().stateOrigin = SS::None;
        if (Widget* f = fader.Get()) {
            // Ends a running fade before the alpha is written; otherwise the tween would overwrite
            // the value on its next step.
            Tweens::Complete(&f->gameObject());
            f->SetAlpha(1);
        }
        ShowBottomHUD(true);
        if (spiritTutorialPending_ && !UnlockStoreTutorialRuns())
            if (auto manager = TutorialManager::Instance()) manager->showSpriterTut();
    } else if (!OpensOverLobby(StateManager::ScreenState())) {
        if (Widget* f = fader.Get()) Tweens::Complete(&f->gameObject());
        // Hiding is put off by a frame, so a state that bounces straight back to MainLobby leaves
        // the lobby as it was.
        StartCoroutine(LeaveLobby());
    }
    ScrollView* scroll = RestScroll.Get();
    // Runs for both directions and for overlay screens too: with Settings open the bar stays, but
    // the stalls no longer scroll. While a stall is upgrading, the scroll view keeps its present
    // setting.
    if (scroll && scroll->Enabled() != on && !UI_Store::IsUpgrading) scroll->SetEnabled(on);
}

Routine UI_MainScreen::LeaveLobby() {
    co_await Wait::NextFrame();
    // The state may have changed again during the frame just waited. If it is MainLobby once more,
    // hiding now would blank a lobby that is in use.
    if (InLobby()) co_return;
    ShowBottomHUD(false);
    // The map's stage title stands where the team power counter does: the counter fades out
    // with the lobby and fades in again when the lobby opens.
    if (StateManager::ScreenState() == SS::Zone)
        if (GameObject* camera = gameObject().transform().Parent() ? &gameObject().transform().Parent()->gameObject() : nullptr)
            if (auto* power = camera->GetComponentInChildren<Quillmoor_PowerUI>(true))
                if (Widget* f = power->Fader.Get()) {
                    // The lookup above includes inactive objects. An older fade is finished first,
                    // so two tweens do not fight over the counter's alpha.
                    Tweens::Complete(&f->gameObject());
                    WidgetTweens::Alpha(*f, 0, 0.2f);
                }
    // A stall keeps the village in view: the bar has already been sent away, but the fader is left
    // alone.
    if (StateManager::ScreenState() == SS::Stall) co_return;
    if (Widget* f = fader.Get()) {
        Tweens::Complete(&f->gameObject());
        f->SetAlpha(0);
    }
}

void UI_MainScreen::OnZone(bool on) {
    // Leaving the map does not clear the origin; the next entry of MainLobby does.
    if (on) S().stateOrigin = SS::Zone;
}

void UI_MainScreen::OnItem(bool on, Enums::LevelDrop) {
    // Item popups shown without the stall popup are none of the lobby's concern and leave both
    // origin and fader unchanged.
    if (!UI_StorePopup::Instance()) return;
    S().stateOrigin = SS::Stall;
    Widget* f = fader.Get();
    if (!f) return;
    // The old fade is stopped where it stands, not completed, so a new fade-out starts from the
    // alpha now on screen. Closing the popup restores full alpha at once.
    Tweens::Kill(&f->gameObject());
    if (on) WidgetTweens::Alpha(*f, 0, 0.2f);
    else f->SetAlpha(1);
}

void UI_MainScreen::OnDarkMode(bool isDark) {
    // The sets are swapped by alpha and neither is deactivated, so the dots of the unseen set can
    // still be updated.
    if (Widget* dark = buttonsFaderDark.Get()) dark->SetAlpha(isDark ? 1 : 0);
    if (Widget* light = buttonsFader.Get()) light->SetAlpha(isDark ? 0 : 1);
    if (GameObject* village = villageDark.Get()) village->SetActive(isDark);
    if (Sprite* back = background.Get()) back->SetSpriteName(isDark ? "Background_green_dark" : "Background_green");
}

void UI_MainScreen::ToggleFader(bool on) {
    Widget* f = fader.Get();
    if (!f) return;
    // Stops a fade in progress, which would otherwise go on changing the alpha after it is set
    // here.
    Tweens::Kill(&f->gameObject());
    f->SetAlpha(on ? 1 : 0);
}

void UI_MainScreen::EnableStoreScrolling(bool on) {
    // Sets the scroll view directly, without the check for a running upgrade that OnMainLobby
    // makes.
    if (ScrollView* scroll = RestScroll.Get()) scroll->SetEnabled(on);
}

void UI_MainScreen::ShowBottomHUD(bool state) {
    GameObject* bar = bottomNode.Get();
    if (!bar) return;
    // A show always plays from the hidden place, even if the bar is at rest or half way. The old
    // slide is killed before the jump: completing it afterwards could throw the bar to that
    // slide's end point.
    if (state && bar->transform().LocalPosition() != bottomHiddenPos) {
        Tweens::Kill(bar);
        bar->transform().SetLocalPosition(bottomHiddenPos);
    }
    // Matters mainly for hiding: a slide-in still under way is brought to its end, so the
    // slide-out begins from a settled position.
    Tweens::Complete(bar);
    if (!state) {
        Tweens::MoveLocal(*bar, bottomHiddenPos, 0.15f)->SetEase(Ease::OutQuart);
    } else if (StateManager::Firstsy()) {
        // At H = 1280 both show slides travel from -975 to -575; only the duration and the easing
        // differ.
        Tweens::MoveLocal(*bar, bottomPos, 3.3f)->SetEase(Ease::InOutQuint);
    } else {
        Tweens::MoveLocal(*bar, bottomPos, 0.65f)->SetEase(Ease::OutExpo);
    }
}

void UI_MainScreen::HighlightHeroesButton() {
    const bool dark = StateManager::DarkMode();
    Sprite* sprite = (dark ? heroesButtonSpriteDark : heroesButtonSprite).Get();
    // Falls back to the first sprite found in the button if the wired one is missing.
    if (!sprite) sprite = FirstSprite((dark ? teamButtonDark : teamButton).Get());
    if (!sprite) return;
    GameObject& o = sprite->gameObject();
    // Brings an earlier punch to its end first, so quick repeated calls start from the resting
    // scale and do not add up.
    Tweens::Complete(&o, TweenPart::Transform);
    Tweens::PunchScale(o, 0.1f, 0.15f, 2, 0.2f);
    // Must come before the colour is read. In the middle of a flash GetColor would return the
    // flash tint, and the button would then settle on that instead of its own colour.
    Tweens::Complete(&o, TweenPart::Color);
    const Color own = sprite->GetColor();
    WidgetTweens::ColorTo(*sprite, dark ? Color::White() : ColorList::Bleach(), own, 0.05f);
}

Routine UI_MainScreen::CollectBundleFigs() {
    while (!InLobby()) co_await Wait::NextFrame();
    // Loading is not MainLobby, so the guarded buttons are dead while the figures fly.
    StateManager::GoTo(SS::Loading);
    while (FXManager::FlyingFigCounter > 0) co_await Wait::NextFrame();
    StateManager::GoTo(SS::MainLobby);
    // Cleared only after the counter has reached zero and the lobby is back; the dots are
    // recomputed last.
    FXManager::FigData.reset();
    UpdateAllNotifications();
}

// ---- Tutorial hands ----

void UI_MainScreen::SetHand(GameObject* button, bool value) {
    if (!button) return;
    // Found by the name the template gives the hand in each button, so the two names must change
    // together. A button without such a child is skipped.
    if (GameObject* hand = button->FindChild("HandScaler")) hand->SetActive(value);
}
void UI_MainScreen::ShowTutorial_02_Battle() { SetHand(playButton.Get(), true); }
// This step and the 07 step drive the same hand on the light Heroes button, so the latest call
// decides whether it shows.
void UI_MainScreen::ShowTutorial_05_OpenHeros(bool value) { SetHand(teamButton.Get(), value); }
void UI_MainScreen::ShowTutorial_07_OpenHeros(bool value) { SetHand(teamButton.Get(), value); }
// The chest step points at the Shop button, in line with GetTutorial_OpenChest.
void UI_MainScreen::ShowTutorial_06_OpenChest(bool value) { SetHand(shopButton.Get(), value); }
void UI_MainScreen::ShowTutorial_02_OpenStall(bool value) {
    if (GameObject* hand = tutorialStallHand.Get()) hand->SetActive(value);
}
// Shares the one stall hand with the step that opens a stall; switching it off for either step
// hides it for both.
void UI_MainScreen::ShowTutorial_03_CollectGold(bool value) { ShowTutorial_02_OpenStall(value); }

}  // namespace qm
