/*
 * Drives two switches for the same dark-mode state: a toggle that slides in at the screen's corner
 * and a mode button in the lobby. Start wires both and hooks the event hub, whose handlers mostly
 * end in ToggleButton or ShowStoreButton. A tap on either flips the mode in StateManager first and
 * then refreshes the faces and the icon to match. The toggle can also move under an item popup and
 * back, through Ride. Positions of the mode button sit in statics, so they can be read without an
 * instance.
 */
#include "lobby/UI_DarkModeButton.h"

#include "data/AmuletDB.h"
#include "lobby/LobbyArt.h"
#include "lobby/UI_DailyPopup.h"
#include "lobby/UI_ItemPopup.h"
#include "lobby/UI_MainScreen.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"
#include "profile/UserProfile.h"
#include "results/UI_ResultsPopup.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/boot/Boot.h"
#include "shell/popups/PopupHelper.h"
#include "shell/state/Events.h"
#include "shell/state/StateManager.h"
#include "shell/util/ScreenX.h"
#include "shell/util/VectorX.h"
#include "shell/util/iPhoneXAutoOffset.h"
#include "shop/UI_ConfirmationPopup.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialManager.h"
#include "lobby/UI_DarkModeTransition.h"

namespace qm {

namespace {

using SS = Enums::ScreenState;

struct ButtonStatics {
    Handle<UI_DarkModeButton> instance;
    // Both positions stay zero until Start has placed the mode button, which it does only once the
    // DarkModeIntro moment counts as tutorialized.
    Vec3 sbPos{0, 0, 0};
    Vec3 sbPosUp{0, 0, 0};
};
ButtonStatics& S() {
    static ButtonStatics s;
    return s;
}

void Click() {
    if (SoundManager* sound = SoundManager::Instance().Get()) sound->PlaySfx(AudioConfig::Click);
}

// Whether the toggle follows an item popup of this drop in the current mode.
bool RidesItemPopup(Enums::LevelDrop drop) {
    // The answer depends on the current mode: in dark mode spice drops qualify, in light mode
    // materials that are not gold. The same drop can therefore give a different answer after a
    // switch.
    if (StateManager::DarkMode()) return Enums::IsDropSpice(drop);
    return Enums::IsDropMaterial(drop) && !AmuletDB::IsMaterialGold(drop);
}

}  // namespace

Handle<UI_DarkModeButton> UI_DarkModeButton::Instance() { return S().instance; }
Vec3 UI_DarkModeButton::sbPos() { return S().sbPos; }
Vec3 UI_DarkModeButton::sbPosUp() { return S().sbPosUp; }
void UI_DarkModeButton::Reset() { S() = ButtonStatics{}; }

void UI_DarkModeButton::Start() {
    // This comes before any subscription, so an object that removes itself leaves no hooks behind.
    // OnDestroy's Subscribe(false) then returns at once, as nothing was registered.
    if (!UserProfile::IsDarkModeUnlocked()) {
        Destroy(&gameObject());
        return;
    }
    Subscribe(true);
    // Faces moves this parent of the dark face, which leaves the fader free for the slide in
    // ToggleButton.
    if (Sprite* dark = darkButton.Get(); dark && dark->gameObject().Parent()) moveNode = dark->gameObject().Parent()->GetHandle();
    const int W = ScreenX::Width();
    const int H = ScreenX::Height();
    // Positions are measured from the screen's centre. At 720 x 1280 the toggle rests at (360,
    // -640) and waits 200 lower, at (360, -840).
    pos = {static_cast<float>(W / 2), -static_cast<float>(H / 2), 0};
    posOut = pos + Vec3{0, -200, 0};
    if (Widget* f = fader.Get()) f->transform().SetLocalPosition(posOut);
    Handle<UI_DarkModeButton> self = GetHandle<UI_DarkModeButton>();
    // Both faces get the same handler, because a switch changes only their alpha and either may
    // receive the tap.
    for (const Handle<Sprite>& face : {darkButton, lightButton})
        if (Sprite* s = face.Get())
            PopupHelper::RegisterButton(&s->gameObject(), [self] {
                if (UI_DarkModeButton* b = self.Get()) b->ButtonClicked();
            }, true);
    if (Sprite* light = lightButton.Get()) light->SetAlpha(0);
    if (Widget* f = fader.Get()) f->SetAlpha(0);
    // Remembers the original parent, to which Ride returns the toggle after an item popup.
    popupNest = gameObject().Parent() ? gameObject().Parent()->GetHandle() : Handle<GameObject>();
    if (Boot::IsiPhoneX()) buttonOutY = 150 + 50;
    // buttonState starts false, so in light mode this call returns early and the toggle stays at
    // posOut.
    ToggleButton(StateManager::DarkMode(), false);

    if (TutorialManager::IsTutorialized(Enums::TutorialMoment::DarkModeIntro)) {
        // The anchor goes to the bottom edge before the button's world position is read below.
        if (GameObject* anchor = StoreButtonAnchor.Get()) anchor->transform().SetLocalPosition({0, -static_cast<float>(H / 2), 0});
        if (Widget* button = StoreButton.Get()) {
            PopupHelper::RegisterButton(&button->gameObject(), [self] {
                if (UI_DarkModeButton* b = self.Get()) b->StoreButtonClicked();
            }, false);
            // The rest position is captured once, shifted on phones that need the offset, and only
            // then used for the raised one 20 higher. Swapping these steps would lose the offset
            // in sbPosUp.
            S().sbPos = button->transform().Position();
            if (Boot::IsiPhoneX()) S().sbPos = VectorX::AddOffsetY(static_cast<float>(iPhoneXAutoOffset::OffsetSize), S().sbPos);
            S().sbPosUp = VectorX::AddOffsetY(20, S().sbPos);
        }
        UpdateStoreButton(StateManager::DarkMode());
        StartCoroutine(FirstStoreButton());
    } else if (GameObject* anchor = StoreButtonAnchor.Get()) {
        anchor->SetActive(false);
    }
    // Published last, so Instance() gives this object only after the wiring above is complete.
    S().instance = GetHandle<UI_DarkModeButton>();
}

void UI_DarkModeButton::OnDestroy() {
    Subscribe(false);
    if (S().instance.Get() == this) S().instance.Reset();
}

void UI_DarkModeButton::Subscribe(bool add) {
    Events* hub = Events::Instance().Get();
    // The flag makes repeated calls harmless: a second add would otherwise run every handler twice
    // per event. With no hub the flag stays unchanged, so a later call can still register.
    if (!hub || add == eventsRegistered_) return;
    eventsRegistered_ = add;
// One list serves adding and removing, so a hook entered here is also taken off in OnDestroy.
#define QM_HOOK(list, method) \
    if (add) hub->list.Add(this, &UI_DarkModeButton::method); else hub->list.Remove(this, &UI_DarkModeButton::method)
    QM_HOOK(UI_On_Heroes, OnShowToggle);
    QM_HOOK(UI_On_Shop, OnShowToggle);
    QM_HOOK(UI_On_Chests, OnShowToggle);
    QM_HOOK(UI_On_GrowthFund, OnGrowthFund);
    QM_HOOK(UI_On_Zone, OnZone);
    QM_HOOK(UI_On_Lobby, OnLobby);
    QM_HOOK(UI_On_Amulets, OnHideToggleAmulets);
    QM_HOOK(UI_On_Fetter, OnHideToggle);
    QM_HOOK(UI_On_Spirite, OnHideToggle);
    QM_HOOK(UI_On_HeroDetails, OnHideToggleHero);
    QM_HOOK(UI_On_LevelDetails, OnLevelDetails);
    QM_HOOK(UI_On_ChestDropped, OnChestDropped);
    QM_HOOK(UI_On_ItemPopup, OnItemPopup);
#undef QM_HOOK
}

// ---- Hub reactions ----

void UI_DarkModeButton::OnShowToggle(bool on) {
    // Only the opening of such a screen counts. Its closing leaves the toggle in place, and the
    // next screen's own event decides whether it hides.
    if (on) ToggleButton(true, false);
}
void UI_DarkModeButton::OnGrowthFund(bool on, std::any) { OnShowToggle(on); }
void UI_DarkModeButton::OnZone(bool on) { ToggleButton(on, false); }
void UI_DarkModeButton::OnLobby(bool on) {
    // Entering the lobby hides the toggle, while the mode button below follows the event in both
    // directions.
    if (on) ToggleButton(false, false);
    ShowStoreButton(on, 0);
}
void UI_DarkModeButton::OnHideToggle(bool on) {
    if (on) ToggleButton(false, false);
}
void UI_DarkModeButton::OnHideToggleAmulets(bool on, Enums::HeroClass) { OnHideToggle(on); }
void UI_DarkModeButton::OnHideToggleHero(bool on, std::shared_ptr<HeroData>) { OnHideToggle(on); }
void UI_DarkModeButton::OnLevelDetails(bool on, std::shared_ptr<StarNodeData>) {
    if (on && buttonState) ToggleButton(false, true);
}
void UI_DarkModeButton::OnChestDropped(bool on) {
    const SS state = StateManager::ScreenState();
    // The lobby uses the mode button instead, so a chest drop there must not bring the toggle in.
    if (state == SS::MainLobby || state == SS::Loading) return;
    // The event is inverted: the toggle hides while the chest drops and returns when it is over.
    ToggleButton(!on, false);
}

void UI_DarkModeButton::OnItemPopup(bool on, Enums::LevelDrop drop) {
    if (RidesItemPopup(drop)) {
        if (on) ToggleButton(true, false);
        StartCoroutine(Ride(on));
    } else if (!on && buttonParentIsOn) {
        // Covers a popup that closes when its drop no longer qualifies. Say it opened on a plain
        // material in light mode and the player switched to dark: the material now fails the test
        // above, yet buttonParentIsOn still says the toggle has to go back.
        StartCoroutine(Ride(false));
        ToggleButton(false, false);
    }
}

Routine UI_DarkModeButton::Ride(bool on) {
    // Set before the first wait, so OnItemPopup knows about the ride even if the popup closes on
    // the next frame.
    buttonParentIsOn = on;
    co_await Wait::NextFrame();
    if (on) {
        // If the popup is already gone, the toggle keeps its parent and only a warning is logged.
        if (UI_ItemPopup* popup = UI_ItemPopup::Instance().Get()) gameObject().SetParent(&popup->gameObject());
        else Log::Warning("UI_ItemPopup.Instance == null");
    } else if (GameObject* nest = popupNest.Get()) {
        gameObject().SetParent(nest);
    }
    gameObject().SetActive(false);
    gameObject().SetActive(true);
}

// ---- The toggle ----

void UI_DarkModeButton::ToggleButton(bool on, bool force) {
    // Several screens may ask for the same state in a row; without this check each request would
    // restart the slide.
    if (on == buttonState && !force) return;
    buttonState = on;
    Widget* f = fader.Get();
    if (!f) return;
    // Stops a slide still under way, so an old move and a new one do not pull the fader in
    // opposite directions.
    Tweens::Kill(&f->gameObject());
    WidgetTweens::Alpha(*f, on ? 1.0f : 0.0f, 0.3f);
    Tweens::MoveLocal(f->gameObject(), on ? pos : posOut, on ? 0.7f : 0.5f)->SetEase(Ease::InOutQuint);
}

void UI_DarkModeButton::ButtonClicked() {
    // Three locks: clicked is the cooldown, clicked2 is held while the faces are down, and
    // buttonState is false while the toggle is hidden or sliding out.
    if (clicked || clicked2 || !buttonState) return;
    const bool dark = !StateManager::DarkMode();
    StateManager::ToggleDarkMode(dark);
    UpdateButtons(dark);
    clicked = true;
    StartCoroutine(CoolDown());
    UpdateStoreButton(dark);
    if (UI_MainScreen* lobby = UI_MainScreen::Instance().Get()) lobby->CheckForShopAndChest();
    Click();
}

Routine UI_DarkModeButton::CoolDown() {
    co_await Wait::Seconds(UI_DarkModeTransition::duration + 0.2f);
    clicked = false;
}

void UI_DarkModeButton::UpdateButtons(bool on) {
    // Two runs at once would both write the node's position and the alphas. The stopped run may
    // leave clicked2 set, but the new run sets it again and clears it itself.
    if (faces_.IsRunning()) {
        Log::Info("oops");
        StopCoroutine(faces_);
    }
    faces_ = StartCoroutine(Faces(on));
}

Routine UI_DarkModeButton::Faces(bool on) {
    clicked2 = true;
    GameObject* node = moveNode.Get();
    // Jumps down without a tween; only the way back up is animated.
    if (node) node->transform().SetLocalPosition({0, -static_cast<float>(buttonOutY), 0});
    co_await Wait::Seconds(UI_DarkModeTransition::delay + 0.02f);
    // The handle is resolved again because the node may have been destroyed during the wait.
    if ((node = moveNode.Get())) Tweens::MoveLocalY(*node, 0, 0.3f)->SetEase(Ease::OutQuint);
    // Cleared as the rise begins, so a tap during the 0.3 s of the rise is accepted again once the
    // cooldown is over.
    clicked2 = false;
    // The visible face is the mode a tap leads to: in dark mode the light face shows.
    if (Sprite* dark = darkButton.Get()) dark->SetAlpha(on ? 0 : 1);
    if (Sprite* light = lightButton.Get()) light->SetAlpha(on ? 1 : 0);
}

void UI_DarkModeButton::ForceDarkModeChange(bool isDark) {
    // Does nothing when the mode already matches. Otherwise it switches without the click sound
    // and without starting the cooldown.
    if (StateManager::DarkMode() == isDark) return;
    StateManager::ToggleDarkMode(isDark);
    UpdateButtons(StateManager::DarkMode());
}

Vec3 UI_DarkModeButton::GetButtonPos() const {
    Sprite* dark = darkButton.Get();
    return dark ? dark->transform().Position() : Vec3{0, 0, 0};
}
GameObject* UI_DarkModeButton::GetTutorialDarkButton() const {
    Sprite* dark = darkButton.Get();
    return dark ? &dark->gameObject() : nullptr;
}
void UI_DarkModeButton::DisableButton() { gameObject().SetActive(false); }

// ---- The lobby's mode button ----

Routine UI_DarkModeButton::FirstStoreButton() {
    if (Widget* button = StoreButton.Get()) button->SetAlpha(0);
    while (StateManager::ScreenState() != SS::MainLobby) co_await Wait::NextFrame();
    // Has to be set before the call below, which uses it up to choose the slow first fade.
    storebuttonFirsty = true;
    ShowStoreButton(true, 0);
}

// Shows the mode a tap would bring: in dark mode the light icon, glow colour 0 and no fire; in
// light mode the dark icon, glow colour 1 and the fire.
void UI_DarkModeButton::UpdateStoreButton(bool isDark) {
    if (Sprite* icon = StoreButtonIcon.Get()) icon->SetSpriteName(isDark ? "LightModeIcon" : "DarkModeIcon");
    if (Sprite* glow = StoreButtonGlow.Get(); glow && StoreButtonGlowColors.size() >= 2)
        glow->SetColor(StoreButtonGlowColors[isDark ? 0 : 1]);
    if (GameObject* fire = StoreButtonFire.Get()) fire->SetActive(!isDark);
}

void UI_DarkModeButton::ShowStoreButton(bool on, float addDelay) {
    Widget* button = StoreButton.Get();
    if (!button) return;
    if (on) {
        const SS state = StateManager::ScreenState();
        // Requests to show the button are dropped in other states, whereas hiding is accepted in
        // any state.
        if (state != SS::MainLobby && state != SS::Chests && state != SS::Shop) return;
        // The stall-unlock popup comes with the village stalls; none shows until then.
        if (storebuttonFirsty) {
            storebuttonFirsty = false;
            WidgetTweens::Alpha(*button, 0, 1, 3.2f)->SetEase(Ease::InOutExpo);
        } else {
            // Finishes a running fade at its end value, so the new one does not compete with it.
            Tweens::Complete(&button->gameObject(), TweenPart::Color);
            // addDelay lengthens the fade instead of postponing it: 0 gives 0.8 s, and the 1.5
            // passed by StoreButtonClicked gives 2.3 s.
            WidgetTweens::Alpha(*button, 1, addDelay + 0.8f)->SetEase(Ease::InOutQuart);
        }
    } else {
        Tweens::Complete(&button->gameObject(), TweenPart::Color);
        WidgetTweens::Alpha(*button, 0, 0.2f)->SetEase(Ease::InOutQuart);
    }
    // The selected stall never counts a sale down until the village stalls are built, so the
    // button keeps its rest position.
    button->transform().SetPosition(sbPos());
}

void UI_DarkModeButton::StoreButtonClicked() {
    if (StateManager::ScreenState() != SS::MainLobby) return;
    UI_ConfirmationPopup* dialog = UI_ConfirmationPopup::Instance().Get();
    // The confirmation dialog can exist while it is closed, so it is asked whether it is on; for
    // the other three, existing is enough to block the tap.
    if ((dialog && dialog->IsOn()) || Tutorial::Instance() || UI_DailyPopup::Instance() || UI_ResultsPopup::Instance)
        return;
    const bool dark = !StateManager::DarkMode();
    StateManager::ToggleDarkMode(dark);
    UpdateButtons(dark);
    UpdateStoreButton(dark);
    ShowStoreButton(true, 1.5f);
    Click();
}

}  // namespace qm
