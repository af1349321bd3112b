// The team editor's life in the lobby scene: its events, modes, opening and closing, the
// stats panel and the totals it hands to the battle.
#include "heroes/team/UI_TeamPopup.h"

#include <algorithm>

#include "arena/UI_ArenaPopup.h"
#include "battle/flow/BattleStatsProfile.h"
#include "data/ColorList.h"
#include "data/HeroDB.h"
#include "data/HeroData.h"
#include "heroes/power/Quillmoor_PowerPopUI.h"
#include "heroes/team/TeamRules.h"
#include "heroes/team/TeamTotals.h"
#include "heroes/team/UI_HeroSlot.h"
#include "heroes/tiles/UI_CharacterWidget.h"
#include "lobby/UI_MainScreen.h"
#include "lobby/map/UI_LevelInfo.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/WidgetTweens.h"
#include "profile/ProfileNotices.h"
#include "profile/UserProfile.h"
#include "reporting/analytics/AnalyticsManager.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/boot/GeneralManager.h"
#include "shell/state/Events.h"
#include "shell/state/StateManager.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/Core.h"
#include "shell/util/PunchScaleHelp.h"
#include "shell/util/ScreenX.h"

namespace qm {

namespace {

using S = Enums::ScreenState;

// The one record of the live editor, shared by Awake, OnDestroy, Reset and Instance. As a function
// static it is created on first use, whatever the start-up order.
Handle<UI_TeamPopup>& Current() {
    static Handle<UI_TeamPopup> h;
    return h;
}

// A team the profile is about to store reaches the editor; subscribed once, for the run.
void ListenToProfile() {
    // The editor is looked up on each notice instead of being captured, so the subscription
    // outlives any single editor and does nothing while there is none.
    static Subscription decks = ProfileNotices::DeckChanging().Subscribe([](const std::vector<int>& team) {
        if (UI_TeamPopup* editor = UI_TeamPopup::Instance().Get()) editor->RefreshDeck(team);
    });
}

void Play(const char* clip, bool low = false) {
    if (auto sm = SoundManager::Instance()) sm->PlaySfx(clip, low);
}

// Finishing the running tweens first brings the object back to its rest scale; a second punch
// started halfway through the first would otherwise take the swollen scale as its base. A null
// object is accepted.
void Punch(GameObject* o, float scale, float duration, int vibrato, float elasticity) {
    if (!o) return;
    Tweens::Complete(o);
    Tweens::PunchScale(*o, scale, duration, vibrato, elasticity);
}

// Entry 0 colours the first label of each stack, the leader skill text and the leader frame; entry
// 1 colours the second label.
constexpr Color kTeamText[2] = {{1, 0.95f, 0.8f, 1}, {0.35f, 0.2f, 0.1f, 1}};
constexpr Color kDarkText[2] = {{0.85f, 0.8f, 1, 1}, {0.12f, 0.08f, 0.25f, 1}};
constexpr Color kArenaText[2] = {{0.8f, 0.92f, 1, 1}, {0.1f, 0.2f, 0.4f, 1}};

}  // namespace

Handle<UI_TeamPopup> UI_TeamPopup::Instance() { return Current(); }

void UI_TeamPopup::Reset() {
    Current().Reset();
    DroppedSlot.Reset();
}

// True for as long as an arena popup exists, whatever the screen state, so handlers that need one
// arena step also check UI_ArenaPopup::state.
bool UI_TeamPopup::isArena() { return static_cast<bool>(UI_ArenaPopup::Instance()); }

// The arena wins over the dark mode flag, so with an arena popup present the light deck and scroll
// view are used even if dark mode is on.
bool UI_TeamPopup::isDarkMode() const { return !isArena() && StateManager::DarkMode(); }

ScrollView* UI_TeamPopup::CurrentScrollView() const {
    return isDarkMode() ? scrollView_Dark.Get() : scrollView.Get();
}

void UI_TeamPopup::Awake() {
    PopupHelper::Awake();
    Current() = GetHandle<UI_TeamPopup>();
    ListenToProfile();
}

void UI_TeamPopup::Start() {
    Subscribe(true);
    Setup();
}

#if QM_DEBUG_TOOLS
void UI_TeamPopup::Update() {
    const S state = StateManager::ScreenState();
    if (Input::GetKeyDown(KeyCode::T) && (state == S::MainLobby || state == S::LevelDetails)) {
        // Passing through the level details first enters the team screen from the state that
        // ClosePopup goes back to.
        StateManager::GoTo(S::LevelDetails);
        StateManager::GoTo(S::Team);
    }
    if (Input::GetKeyDown(KeyCode::H) && state == S::MainLobby) StateManager::GoTo(S::Heroes);
    if (Input::GetKeyDown(KeyCode::D) && UserProfile::IsDarkModeUnlocked() && (state == S::Team || state == S::Heroes))
        StateManager::ToggleDarkMode(!StateManager::DarkMode());
}
#endif

void UI_TeamPopup::OnDisable() {
    Subscribe(false);
    PopupHelper::OnDisable();
}

void UI_TeamPopup::OnDestroy() {
    Subscribe(false);
    // Clears the record only while it still points here, so an editor destroyed late does not wipe
    // out a newer one that has already registered.
    if (Current().Get() == this) Current().Reset();
}

// Safe to repeat: OnDisable and OnDestroy both unsubscribe, and the second call returns at the
// flag. Without an event hub the flag stays as it was, so a later call can still do the work. The
// hub is given this object's pointer, so each handler added in the first branch needs its twin in
// the second.
void UI_TeamPopup::Subscribe(bool on) {
    Events* hub = Events::Instance().Get();
    if (!hub || on == subscribed_) return;
    subscribed_ = on;
    if (on) {
        hub->UI_On_HeroDetails.Add(this, &UI_TeamPopup::OnHeroDetails);
        hub->UI_On_LevelDetails.Add(this, &UI_TeamPopup::OnLevelDetails);
        hub->UI_On_Team.Add(this, &UI_TeamPopup::OnTeam);
        hub->UI_On_Stall.Add(this, &UI_TeamPopup::CheckForBlackoutAlpha);
        hub->UI_On_Heroes.Add(this, &UI_TeamPopup::CheckForBlackoutAlpha);
        hub->UI_On_Chests.Add(this, &UI_TeamPopup::OnChests);
        hub->UI_On_Arena.Add(this, &UI_TeamPopup::OnArena);
        hub->UI_On_DarkMode.Add(this, &UI_TeamPopup::OnDarkMode);
        hub->UI_On_Amulets.Add(this, &UI_TeamPopup::OnAmulets);
        hub->UI_On_ItemPopup.Add(this, &UI_TeamPopup::OnItemDetails);
    } else {
        hub->UI_On_HeroDetails.Remove(this, &UI_TeamPopup::OnHeroDetails);
        hub->UI_On_LevelDetails.Remove(this, &UI_TeamPopup::OnLevelDetails);
        hub->UI_On_Team.Remove(this, &UI_TeamPopup::OnTeam);
        hub->UI_On_Stall.Remove(this, &UI_TeamPopup::CheckForBlackoutAlpha);
        hub->UI_On_Heroes.Remove(this, &UI_TeamPopup::CheckForBlackoutAlpha);
        hub->UI_On_Chests.Remove(this, &UI_TeamPopup::OnChests);
        hub->UI_On_Arena.Remove(this, &UI_TeamPopup::OnArena);
        hub->UI_On_DarkMode.Remove(this, &UI_TeamPopup::OnDarkMode);
        hub->UI_On_Amulets.Remove(this, &UI_TeamPopup::OnAmulets);
        hub->UI_On_ItemPopup.Remove(this, &UI_TeamPopup::OnItemDetails);
    }
}

// ---- Fades ----

void UI_TeamPopup::FadeBlackout(float to, float duration) {
    if (Sprite* b = teamBlackout.Get()) {
        // Killing instead of completing keeps the alpha reached so far, so a reversed fade turns
        // round smoothly rather than jumping to its old end value.
        Tweens::Kill(&b->gameObject());
        WidgetTweens::Alpha(*b, to, duration);
    }
}

void UI_TeamPopup::FadeTopBox(float to, float duration) {
    if (Widget* w = topBoxFader.Get()) WidgetTweens::Alpha(*w, to, duration);
}

void UI_TeamPopup::FadeEditor(float to, float duration) {
    if (Widget* w = TeamPopupFader.Get()) {
        // Only the colour tweens are finished, so a move or punch running on the same object
        // carries on. The new fade then starts from the end value of the last one.
        Tweens::Complete(&w->gameObject(), TweenPart::Color);
        WidgetTweens::Alpha(*w, to, duration)->SetEase(Ease::OutQuart);
    }
}

void UI_TeamPopup::ForceTeamBlackout(bool hide) { FadeBlackout(hide ? 0.0f : 1.0f, 0.2f); }

// Switches off the close button's parent, so whatever else hangs under that parent disappears with
// it.
void UI_TeamPopup::HideBackButton() {
    if (GameObject* b = closeButton.Get())
        if (GameObject* p = b->Parent()) p->SetActive(false);
}

// Fades the editor, the blackout and the top box together, while HideTopHeroesBox below fades the
// top box alone.
void UI_TeamPopup::hideHeroTopBox() {
    FadeEditor(0, 0.2f);
    FadeBlackout(0, 0.2f);
    if (Widget* w = topBoxFader.Get()) WidgetTweens::Alpha(*w, 0, 0.2f)->SetEase(Ease::OutQuad);
}

void UI_TeamPopup::HideTopHeroesBox() { FadeTopBox(0, 0.2f); }

// ---- Opening and closing ----

void UI_TeamPopup::OnTeam(bool on) {
    if (!on) {
        // On the way back to the level details the editor stays visible, because its tray is shown
        // there too and OnLevelDetails takes over the fading.
        if (StateManager::ScreenState() != S::LevelDetails) FadeEditor(0, 0.2f);
        return;
    }
    // The decks are chosen before any intro starts, since the intros animate the tiles of the
    // current deck.
    ToggleDecks(isArena());
    if (StateManager::ScreenState() == S::Team) {
        StartCoroutine(AnimateTeamIntro());
        Play(AudioConfig::Slide);
        return;
    }
    if (!isArena()) {
        Log::Warning("OnTeam ScreenState problem");
        return;
    }
    // In the arena the event serves two cases: the full editor with its intro when the arena is at
    // its team step, and just the tray at any other step.
    if (UI_ArenaPopup::state == UI_ArenaPopup::ArenaState::Team) {
        StartCoroutine(AnimateArenaTeamIntro());
    } else {
        if (Widget* w = TeamPopupFader.Get()) {
            Tweens::Complete(&w->gameObject());
            WidgetTweens::Alpha(*w, 0, 1, 0.2f);
        }
        StartCoroutine(ShowMyTeamTray(true));
        AnimateTray();
    }
}

Routine UI_TeamPopup::AnimateTeamIntro() {
    isOn = true;
    // Confirm and cancel are ignored while this flag is set, so a swap cut short by an earlier
    // closing must not leave it on.
    animatingSwap = false;
    if (GameObject* box = TopHeroesBox.Get()) {
        Vec3 p = box->transform().LocalPosition();
        // The box is placed 300 above its rest position and made transparent before the first
        // wait, so no frame shows it at rest before it drops in.
        box->transform().SetLocalPosition({p.x, static_cast<float>(topheroPosY + 300), p.z});
    }
    if (Widget* w = topBoxFader.Get()) w->SetAlpha(0);
    if (Widget* w = TeamPopupFader.Get()) WidgetTweens::Alpha(*w, 1, 0.2f);
    co_await Wait::NextFrame();
    // The screen may have changed during the frame waited, so the buttons come up only if this is
    // still the team screen.
    if (StateManager::ScreenState() == S::Team) ToggleButtons(true);
    AnimateTray();
    // Flashes the background from twice its colour back to its present one. Both values are read
    // before the tween starts, so it ends where it began.
    if (Sprite* bg = teamBG.Get()) WidgetTweens::ColorTo(*bg, bg->GetColor() * 2.0f, bg->GetColor(), 1.0f);
    FadeBlackout(1, 0.2f);
    FadeTopBox(1, 0.3f);
    if (GameObject* box = TopHeroesBox.Get())
        Tweens::MoveLocalY(*box, static_cast<float>(topheroPosY), 0.6f)->SetEase(Ease::OutBounce);
}

// The arena's form of the intro: the top box has its own rest height and drops from 200 above it,
// and the buttons come up without a second look at the screen state.
Routine UI_TeamPopup::AnimateArenaTeamIntro() {
    isOn = true;
    animatingSwap = false;
    if (Widget* w = TeamPopupFader.Get()) {
        Tweens::Complete(&w->gameObject());
        WidgetTweens::Alpha(*w, 0, 1, 0.2f);
    }
    if (GameObject* box = TopHeroesBox.Get()) {
        Vec3 p = box->transform().LocalPosition();
        box->transform().SetLocalPosition({p.x, static_cast<float>(topheroArenaPosY + 200), p.z});
    }
    if (Widget* w = topBoxFader.Get()) w->SetAlpha(0);
    co_await Wait::NextFrame();
    ToggleDecks(true);
    ToggleButtons(true);
    AnimateTray();
    if (Sprite* bg = teamBG.Get()) WidgetTweens::ColorTo(*bg, bg->GetColor() * 2.0f, bg->GetColor(), 1.0f);
    FadeBlackout(1, 0.2f);
    FadeTopBox(1, 0.3f);
    if (GameObject* box = TopHeroesBox.Get())
        Tweens::MoveLocalY(*box, static_cast<float>(topheroArenaPosY), 0.6f)->SetEase(Ease::OutBounce);
    UpdateNoMoreHeroes();
}

void UI_TeamPopup::AnimateTray() {
    const TeamArray team = CurrentDeck();
    if (!team) return;
    int n = 0;
    for (int hero : *team)
        for (const auto& h : CurrentTiles()) {
            UI_CharacterWidget* tile = h.Get();
            // Tiles in the hero box have a negative place and are passed over; only the tile
            // standing on a slot stands for the team's hero.
            if (!tile || !tile->Data || tile->Data->Index != hero || tile->MySlot < 0) continue;
            // Each later tile punches for longer, so they come to rest one after another: 0.1 s
            // for the first and about 0.37 s for the fifth. The count goes up only when a tile is
            // found, so a hero without one leaves no gap in the rhythm.
            Punch(&tile->gameObject(), 0.3f, static_cast<float>(n) / 15.0f + 0.1f, 2, 0.2f);
            ++n;
            break;
        }
}

void UI_TeamPopup::ToggleButtons(bool state) {
    // Several events ask for the same state; without this check each of them would restart the
    // tweens and flash the border again.
    if (buttonsState == state) return;
    buttonsState = state;
    if (GameObject* row = buttonsTray.Get()) {
        row->SetActive(state);
        Tweens::MoveLocalY(*row, static_cast<float>(state ? btsPosY : btsPosYoff), 0.2f)->SetEase(Ease::OutQuart);
    }
    if (Sprite* bg = teamBG.Get()) WidgetTweens::ColorTo(*bg, state ? bgOnColor : bgOffColor, 0.3f);
    GameObject* tray = teamTrayNode.Get();
    if (!tray) return;
    if (state) {
        const int H = ScreenX::Height();
        // In the arena the tray sits 50 lower for every 112 units of screen height beyond 1024,
        // cut to a whole number: height 1136 gives -50, height 1200 gives -78. On other screens it
        // rests at 0.
        const float y = StateManager::ScreenState() == S::Arena ? static_cast<float>(static_cast<int>((H - 1024) / 112.0f * -50.0f)) : 0.0f;
        Tweens::MoveLocalY(*tray, y, 0.3f)->SetEase(Ease::OutQuart);
        if (Sprite* border = teamBorder.Get()) WidgetTweens::Alpha(*border, 1, 0, 1.0f);
    } else if (GameObject* park = teamTrayPositioner.Get()) {
        // The parking place is a scene object, so the tray moves to its world position instead of
        // to a fixed local height.
        Tweens::Move(*tray, park->transform().Position(), 0.3f)->SetEase(Ease::OutQuart);
    }
}

void UI_TeamPopup::OnLevelDetails(bool on, std::shared_ptr<StarNodeData>) {
    if (isOn) ToggleButtons(false);
    // ToggleDecks takes whether the arena is meant, so this returns to the ordinary decks before
    // the level's tray is shown.
    if (on && arenaDeck) ToggleDecks(false);
    const S state = StateManager::ScreenState();
    if (!on && (state == S::Levels || state == S::Shop)) {
        FadeEditor(0, 0.2f);
        return;
    }
    // When the team screen opens from the level details, OnTeam runs the intro. Starting the fades
    // below as well would pull the same widgets the other way, so only the totals are refreshed.
    if (state == S::Team) {
        UpdateDeckStats(false);
        return;
    }
    StartCoroutine(ShowMyTeamTray(on));
    StartCoroutine(ToggleTeam(on));
    UpdateDeckStats(false);
}

// IsQuickLoot is read after a frame's wait, so a value set while the same event is being handled
// still counts. Showing waits longer than hiding, 0.15 s against 0.05 s after that frame.
Routine UI_TeamPopup::ShowMyTeamTray(bool state) {
    co_await Wait::NextFrame();
    bool show = state;
    if (!state) {
        co_await Wait::Seconds(0.05f);
    } else if (UI_LevelInfo::IsQuickLoot && !isArena()) {
        // A level with three stars is quick-looted from its details: the tray stays hidden.
        co_await Wait::Seconds(0.05f);
        show = false;
    } else {
        co_await Wait::Seconds(0.15f);
    }
    if (Widget* w = TeamPopupFader.Get()) WidgetTweens::Alpha(*w, show ? 1.0f : 0.0f, 0.2f);
}

// The state is that of the level details, so the blackout and top box run opposite to it: opening
// the details clears both and closing them brings both back.
Routine UI_TeamPopup::ToggleTeam(bool state) {
    co_await Wait::NextFrame();
    FadeBlackout(state ? 0.0f : 1.0f, 0.25f);
    FadeTopBox(state ? 0.0f : 1.0f, 0.25f);
}

void UI_TeamPopup::ConfirmClicked() {
    if (animatingSwap) return;
    if (StateManager::ScreenState() != S::Team && !isArena()) return;
    // An edited team is saved before either way out, so the arena steps and the closing run with
    // the save already made.
    if (Working() != CurrentDeck()) SaveDeck(true, false);
    if (isArena()) {
        ArenaTeamConfirmed();
        return;
    }
    ClosePopup();
    Play(AudioConfig::Slide);
}

void UI_TeamPopup::CancelClicked() {
    if (animatingSwap) return;
    // The edit is undone before the popup closes, so the level details do not open on a team the
    // player has rejected.
    if (Working() != CurrentDeck()) RevertDeck();
    const S state = StateManager::ScreenState();
    if (state == S::Team) {
        ClosePopup();
    } else if (state == S::Arena) {
        // Cancelling in the arena counts only during its team step; at any other step the tap is
        // just logged.
        if (UI_ArenaPopup::state == UI_ArenaPopup::ArenaState::Team) CancelArenaTeam();
        else Log::Info("UI_ArenaPopup.State != UI_ArenaPopup.ArenaState.Team");
    }
}

void UI_TeamPopup::ClosePopup() {
    StateManager::GoTo(S::LevelDetails);
    // Cleared after the state change on purpose: a level details handler that runs during GoTo
    // still finds the flag set and puts the buttons away.
    isOn = false;
}

// More than a question: when the working team differs from the stored one it also plays the error
// sound and shakes and flashes the confirm button. Call it where the player should be reminded to
// confirm, not as a silent test.
bool UI_TeamPopup::DeckIsChanged() {
    TeamArray stored = isArena() ? StoredArena() : Stored(isDarkMode());
    if (Working() == stored) return false;
    Play(AudioConfig::Error);
    if (GameObject* b = confirmButton.Get()) {
        Punch(b, 0.2f, 0.5f, 5, 0.5f);
        if (Sprite* face = b->FindChild("Face") ? b->FindChild("Face")->GetComponent<Sprite>() : nullptr)
            WidgetTweens::ColorTo(*face, face->GetColor() * 2.5f, face->GetColor(), 0.3f);
    }
    return true;
}

// ---- Arena ----

void UI_TeamPopup::ArenaTeamConfirmed() {
    FadeBlackout(0, 0.2f);
    Play(AudioConfig::Slide);
    // ToggleButtons below parks the tray too, but it returns early when the buttons are already
    // off, so the move is also made here.
    if (GameObject* tray = teamTrayNode.Get())
        if (GameObject* park = teamTrayPositioner.Get())
            Tweens::Move(*tray, park->transform().Position(), 0.3f)->SetEase(Ease::OutQuart);
    if (Widget* w = topBoxFader.Get()) WidgetTweens::Alpha(*w, 0, 0.2f)->SetEase(Ease::OutQuad);
    ToggleButtons(false);
    Play(AudioConfig::TickHigh, true);
    // Covers a player who confirms the suggested team without changing it while the profile holds
    // no arena team yet.
    if (UserProfile::ArenaDeck().empty()) SaveArenaDeck();
    // The arena popup is told last, once the team is stored.
    if (auto lobby = UI_ArenaPopup::Instance()) lobby->TeamConfirmed();
}

void UI_TeamPopup::SaveArenaDeck() {
    if (!deck || deck->empty()) return;
    UserProfile::SetArenaDeck(*deck);
    // The stored copy follows the save, so DeckIsChanged stops reporting a change. An empty team
    // never gets this far and leaves the profile as it was.
    storedArena_ = deck;
}

void UI_TeamPopup::CancelArenaTeam() {
    if (!isArena()) {
        Log::Info("CancelArenaTeam without UI_ArenaPopup.Instance");
        return;
    }
    // The buttons are put away here because the arena has no level details event to do it. Unlike
    // confirming, cancelling also fades the editor out and clears isOn before going back to the
    // arena's main screen.
    ToggleButtons(false);
    isOn = false;
    FadeEditor(0, 0.2f);
    FadeBlackout(0, 0.2f);
    if (Widget* w = topBoxFader.Get()) WidgetTweens::Alpha(*w, 0, 0.2f)->SetEase(Ease::OutQuad);
    if (auto lobby = UI_ArenaPopup::Instance()) lobby->ReturnToMainScreen();
}

// ---- Reactions to other screens ----

void UI_TeamPopup::OnHeroDetails(bool on, std::shared_ptr<HeroData> hero) {
    Sprite* b = teamBlackout.Get();
    if (isArena()) {
        if (on && b) {
            // The running fade is killed before the alpha is set; left alive, it would write its
            // own value over the full blackout on the next step.
            Tweens::Kill(&b->gameObject());
            b->SetAlpha(1);
        }
    } else if (!on) {
        if (StateManager::ScreenState() == S::Shop && b) WidgetTweens::Alpha(*b, 0, 0.3f)->SetEase(Ease::InQuart);
        return;
    } else if (StateManager::PreviousState() == S::Chests && b) {
        // Opening the chests faded the blackout out, so hero details reached from there have to
        // bring it back.
        WidgetTweens::Alpha(*b, 1, 0.3f)->SetEase(Ease::InQuart);
    }
    if (on && hero) SelectWidget(hero->Index);
}

void UI_TeamPopup::CheckForBlackoutAlpha(bool on) {
    if (!on) return;
    if (Events* hub = Events::Instance().Get()) hub->UI_UPDATE_ISFETTERUP(0);
    const S state = StateManager::ScreenState();
    const bool payScreen = state == S::KeyStorePay || state == S::StagePay || state == S::GiftTimePay || state == S::TimeGiftPay;
    // The lobby's record of where the screen chain began, not the state just left.
    const S origin = UI_MainScreen::StateOrigin();
    // Only screen chains that began on one of these screens, or the payment screens above, clear
    // the blackout; for others it stays as it is.
    const bool fromScreen = origin == S::Stall || origin == S::Heroes || origin == S::Arena || origin == S::FirstPay ||
                            origin == S::TotalPay || origin == S::OnLine || origin == S::NewUser || origin == S::CardPay;
    Sprite* b = teamBlackout.Get();
    // The small threshold skips the fade when the blackout is already as good as invisible.
    if ((fromScreen || payScreen) && b && b->Alpha() > 0.001f) WidgetTweens::Alpha(*b, 0, 0.2f);
}

void UI_TeamPopup::OnChests(bool on) {
    if (!on) return;
    FadeEditor(0, 0.2f);
    FadeBlackout(0, 0.2f);
}

void UI_TeamPopup::OnAmulets(bool on, Enums::HeroClass) {
    if (on) {
        // Opening the amulets needs the same fades as opening the chests, so that handler is
        // reused. Coming back to the hero details undoes the blackout part at once, and kills the
        // fade first because it may still be running.
        OnChests(true);
    } else if (StateManager::ScreenState() == S::HeroDetails) {
        if (Sprite* b = teamBlackout.Get()) {
            Tweens::Kill(&b->gameObject());
            b->SetAlpha(1);
        }
    }
}

// The flag is ignored: both opening and closing the arena clear the blackout when the state just
// left was the hero details.
void UI_TeamPopup::OnArena(bool) {
    if (StateManager::PreviousState() == S::HeroDetails)
        if (Sprite* b = teamBlackout.Get()) WidgetTweens::Alpha(*b, 0, 0.3f)->SetEase(Ease::InQuart);
}

void UI_TeamPopup::OnItemDetails(bool on, Enums::LevelDrop drop) {
    if (!on && drop == Enums::LevelDrop::None && StateManager::ScreenState() == S::MainLobby) FadeBlackout(0, 0.2f);
}

void UI_TeamPopup::OnDarkMode(bool isDark) {
    const std::string bg = isDark ? "StoneBGframeDark" : "StoneBGframe";
    if (Sprite* s = teamBG.Get()) s->SetSpriteName(bg);
    if (Sprite* s = topBoxBG.Get()) s->SetSpriteName(bg);
    // The light and dark faders are set to opposite alphas at once, without a tween, so the two
    // looks never show through each other.
    for (auto& f : lightFaders) if (f) f->SetAlpha(isDark ? 0.0f : 1.0f);
    for (auto& f : darkFaders) if (f) f->SetAlpha(isDark ? 1.0f : 0.0f);
    if (GameObject* p = TopHeroesPanel.Get()) p->SetActive(!isDark);
    // The dark heroes panel also needs dark mode to be unlocked for this editor; otherwise neither
    // panel is active while the dark look is on.
    if (GameObject* p = TopHeroesPanel_Dark.Get()) p->SetActive(isDark && darkUnlocked);
    SetupColors();
    // The other mode has its own deck, so the totals must be worked out again after the switch.
    UpdateDeckStats(false);
}

// ---- Stats panel ----

void UI_TeamPopup::ToggleTeamStats() {
    _statsOn = !_statsOn;
    Widget* stats = statsOnFader.Get();
    Widget* power = powerStatFader.Get();
    if (stats) {
        // Only the colour tweens are killed, without completing them, so quick repeated taps fade
        // back from the alpha reached and leave a punch on the same panel alone.
        Tweens::Kill(&stats->gameObject(), false, TweenPart::Color);
        WidgetTweens::Alpha(*stats, _statsOn ? 1.0f : 0.0f, 0.2f)->SetEase(Ease::OutQuart);
    }
    if (power) {
        Tweens::Kill(&power->gameObject(), false, TweenPart::Color);
        WidgetTweens::Alpha(*power, _statsOn ? 0.0f : 1.0f, 0.2f)->SetEase(Ease::OutQuart);
    }
    // Of the two panels, only the one now appearing is punched.
    if (Widget* shown = _statsOn ? stats : power) Punch(&shown->gameObject(), 0.15f, 0.3f, 10, 1);
    if (GameObject* b = infoToggleButton.Get()) {
        if (Sprite* s = b->GetComponent<Sprite>())
            WidgetTweens::ColorTo(*s, ColorList::Bleach(), _statsOn ? Color{0.5f, 0.5f, 0.5f, 1} : Color::White(), 0.4f);
        Punch(b, 0.35f, 0.3f, 10, 1);
    }
}

void UI_TeamPopup::SetupColors() {
    const Color* set = isArena() ? kArenaText : isDarkMode() ? kDarkText : kTeamText;
    const bool gradient = !isDarkMode();
    for (auto* labels : {&teamTitleLabels, &teamPowerLabels}) {
        // Only the first two labels of a stack are coloured, because each colour set has two
        // entries.
        for (std::size_t i = 0; i < labels->size() && i < 2; ++i)
            if (Label* l = (*labels)[i].Get()) {
                // A power change leaves a one-second colour flash on the first power label; if it
                // kept running it would write the old mode's colour over the new one.
                Tweens::Kill(&l->gameObject());
                l->SetColor(set[i]);
                l->SetApplyGradient(gradient && i == 0);
            }
    }
    if (!leaderSkillLabels.empty() && leaderSkillLabels[0]) leaderSkillLabels[0]->SetColor(set[0]);
    if (Sprite* f = leaderFrame.Get()) f->SetColor(set[0]);
    Core::RenameLabelArray(teamTitleLabels, LanguageManager::Get(isArena() ? "level_team_arena" : "level_team"));
}

void UI_TeamPopup::UpdateNoMoreHeroes() {
    const bool dark = isDarkMode();
    const TeamArray& team = dark ? darkdeck : deck;
    const int length = team ? static_cast<int>(team->size()) : 0;
    // Shown when no unlocked hero is left outside the team: 4 unlocked with a team of 4 shows it,
    // a fifth unlocked hero hides it.
    const bool shown = HeroDB::GetHeroesUnlockedCount(dark) <= length;
    if (Label* l = noMoreHeroesLabel.Get()) l->gameObject().SetActive(shown);
}

// Works out the current team's totals and passes them to the panel, the battle statistics and the
// power records. Labels animate only for figures that differ from the last ones shown, so it can
// be called after any event. The flag adds the boost icon animation and changes no figures.
void UI_TeamPopup::UpdateDeckStats(bool animateBoosts) {
    const bool dark = isDarkMode();
    const TeamArray team = dark ? darkdeck : deck;
    // The light deck must be filled even when the dark one is shown; otherwise the panel and the
    // published values stay as they were.
    if (!deck || deck->empty() || !team || team->empty()) {
        Log::Info("Deck is empty!");
        return;
    }
    const bool arena = isArena();
    const TeamTotals::Result r = TeamTotals::Compute(*team, dark, arena,
                                                     [](HeroData& h) { return UI_ArenaPopup::GetBonusMultiplier(h); });
    if (animateBoosts)
        for (std::size_t i = 0; i < r.heroes.size(); ++i) {
            if (r.heroes[i]->IsWhisp()) continue;
            for (const auto& h : CurrentTiles())
                if (UI_CharacterWidget* tile = h.Get(); tile && tile->MySlot == static_cast<int>(i)) tile->AnimateBoostIcon();
        }
    // Written on every pass, not only on a change, so the battle gets the figures of the team last
    // shown here.
    BattleStatsProfile::TeamHealth = r.health;
    BattleStatsProfile::TeamRecovery = r.recovery;
    auto show = [](std::vector<Handle<Label>>& labels, int value, int& former) {
        // An unchanged figure leaves its label alone, which keeps the panel still when only one of
        // the three moves. The former value is stored after the label is written, so the next call
        // compares with what is on screen.
        if (value == former) return;
        Core::RenameLabelArray(labels, Core::ConvertIntToAbbreviatedString(value, true));
        if (!labels.empty() && labels[0]) {
            Label* first = labels[0].Get();
            Punch(&first->gameObject(), 0.2f, 0.4f, 10, 1);
            WidgetTweens::Alpha(*first, 0, 1, 0.25f);
        }
        former = value;
    };
    show(hpLabels, r.health, formerHealth);
    show(attackLabels, r.attack, formerAttack);
    show(recoveryLabels, r.recovery, formerRecovery);
    Core::RenameLabelArray(leaderSkillLabels, r.leader ? r.leader->MyLeaderSkill.StringFormatted() : "--");
    if (r.leader && !leaderSkillLabels.empty() && leaderSkillLabels[0])
        WidgetTweens::Alpha(*leaderSkillLabels[0], 0, 1, 0.25f);
    if (r.power != formerPower) {
        // Destroyed at once so that two power popups never overlap when the team changes again
        // quickly.
        if (Quillmoor_PowerPopUI* old = _PowerChange.Get()) DestroyImmediate(&old->gameObject());
        if (GameObject* tpl = powerUI.Get(); tpl && tpl->Parent()) {
            Quillmoor_PowerPopUI* copy = Quillmoor_PowerPopUI::Build(*tpl->Parent(), tpl->transform().LocalPosition());
            _PowerChange = copy->GetHandle<Quillmoor_PowerPopUI>();
            // Needs the former power as its starting figure, so formerPower must not be updated
            // before this call.
            copy->ShowPower(formerPower, r.power);
        }
        Core::RenameLabelArray(teamPowerLabels, TeamRules::FormatPower(r.power));
        if (Widget* w = powerStatFader.Get()) Punch(&w->gameObject(), 0.35f, 0.4f, 10, 1);
        if (!teamPowerLabels.empty() && teamPowerLabels[0]) {
            Label* first = teamPowerLabels[0].Get();
            // Finishing the last flash first makes GetColor return the resting colour. Read in
            // mid-flash, a brightened colour would become the new resting one, and the label would
            // grow lighter with each change.
            Tweens::Complete(&first->gameObject());
            WidgetTweens::ColorTo(*first, first->GetColor() * 2.0f, first->GetColor(), 1.0f);
        }
        formerPower = r.power;
        AnalyticsManager::TeamPower = r.power;
        GeneralManager::DeckPower = r.power;
        GeneralManager::ArenaDeckPower = r.power;
    }
    // A player who reaches the arena's level info without a stored arena team gets the current
    // light deck saved as the first one.
    if (arena && UI_ArenaPopup::state == UI_ArenaPopup::ArenaState::LevelInfo && UserProfile::ArenaDeck().empty())
        SaveArenaDeck();
    UpdateNoMoreHeroes();
}

// The tiles are refreshed before the totals, and the boost icons stay still because no hero has
// moved.
void UI_TeamPopup::UpdateHeroNotifications() {
    for (const auto& h : CurrentTiles())
        if (UI_CharacterWidget* tile = h.Get()) {
            tile->UpdateVisuals();
            tile->UpdatePowerStat();
        }
    UpdateDeckStats(false);
}

void UI_TeamPopup::RefreshAllStatus(bool) {
    for (const auto& h : CurrentTiles())
        if (UI_CharacterWidget* tile = h.Get()) tile->UpdateVisuals();
}

// Takes the first tile of the current mode with this hero; when there is none, the earlier
// selection stays in place.
void UI_TeamPopup::SelectWidget(int heroIndex) {
    for (const auto& h : CurrentTiles())
        if (UI_CharacterWidget* tile = h.Get(); tile && tile->Data && tile->Data->Index == heroIndex) {
            UI_CharacterWidget::SelectedHeroWidget = h;
            return;
        }
}

}  // namespace qm
