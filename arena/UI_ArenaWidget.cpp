/*
 * Drives the arena button through a loop of check, countdown and check again. Setup gives the icon
 * its quiet look and calls CheckForArenaStatus, which reads the run from UserProfile and then
 * pulses the icon, starts a countdown, asks for the finale or creates a new arena. While
 * timerRunning is set, Update feeds TickTimer; once the time has run out, TickTimer resets the
 * icon and goes back to CheckForArenaStatus. A finale that has to wait leaves finalePending_ set,
 * and Update tries again each frame. The lasting state is in the profile; cooldown and ending_
 * only choose which time is counted.
 */
#include "arena/UI_ArenaWidget.h"

#include <algorithm>

#include "arena/UI_ArenaFinalePopup.h"
#include "arena/UI_ArenaPopup.h"
#include "data/ArenaDB.h"
#include "data/Tuning.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Templates.h"
#include "platform/core/Time.h"
#include "platform/device/Preferences.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/WidgetTweens.h"
#include "platform/tween/Tweens.h"
#include "data/ColorList.h"
#include "profile/UserProfile.h"
#include "reporting/events/Quillmoor_PointConifg.h"
#include "sdk/OrsinaSDKManager.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/hud/UI_HUD.h"
#include "shell/popups/PopupLayout.h"
#include "shell/state/StateManager.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/Core.h"
#include "shop/UI_ConfirmationPopup.h"
#include "tutorial/Tutorial.h"

namespace qm {
namespace {

using S = Enums::ScreenState;

Handle<UI_ArenaWidget>& Current() {
    static Handle<UI_ArenaWidget> h;
    return h;
}

constexpr Color kIdleIconColor{1, 1, 1, 0.6f};
constexpr Color kIdleIconColorRed{1, 0.3f, 0.45f, 0.6f};
constexpr float kTimerStep = 0.35f;

bool DialogOpen() {
    auto dialog = UI_ConfirmationPopup::Instance();
    return dialog && dialog->IsOn();
}

void PlaySound(const char* clip) {
    if (auto sound = SoundManager::Instance()) sound->PlaySfx(clip);
}

}  // namespace

Handle<UI_ArenaWidget> UI_ArenaWidget::Instance() { return Current(); }

void UI_ArenaWidget::Awake() { Current() = GetHandle<UI_ArenaWidget>(); }

void UI_ArenaWidget::OnDestroy() {
    // A newer widget may already have registered itself in Awake, so only the registered one
    // clears the handle.
    if (Current().Get() == this) Current() = Handle<UI_ArenaWidget>();
}

void UI_ArenaWidget::Start() { Setup(); }

bool UI_ArenaWidget::IsFirstArena() { return Preferences::GetInt("firstArena", 1) != 0; }
void UI_ArenaWidget::SetIsFirstArena(bool value) { Preferences::SetInt("firstArena", value ? 1 : 0); }

void UI_ArenaWidget::Setup() {
    if (!UserProfile::IsArenaPossible()) {
        Destroy(&gameObject());
        return;
    }
    // The sum is zero for a player with no progress, no floor and no coins, as long as none of the
    // counts is negative. Clearing the flag keeps this branch from running again; later arenas
    // come from CheckForArenaStatus.
    if (UserProfile::ArenaProgress() + UserProfile::ArenaLevelProgress() + UserProfile::ArenaCoins() == 0 &&
        IsFirstArena()) {
        SetIsFirstArena(false);
        UserProfile::CreateNewArena(true);
    }
    Handle<UI_ArenaWidget> self = GetHandle<UI_ArenaWidget>();
    RegisterButton(icon.Get(), [self] {
        if (auto* w = self.Get()) w->OnIconClicked();
    }, false);
    // The quiet look comes first because CheckForArenaStatus can leave it untouched, for instance
    // when the arena is not affordable and the keys are already at the cap.
    GetUnready();
    CheckForArenaStatus();
}

void UI_ArenaWidget::CheckForArenaStatus() {
    // A stored start after now (a clock that stepped back, or a copied save) would stretch the
    // run past its length: the run counts from now instead, its floors and team kept.
    if (UserProfile::ArenaRemainingSecs() > Tuning::ArenaDurationInHours * 3600) {
        Log::Warning("CheckForArenaStatus: the arena run starts after now; it counts from now");
        UserProfile::ResetArenaStartTime();
        UserProfile::Save();
    }
    if (UserProfile::ArenaRemainingSecs() >= 1) {
        UserProfile::CheckForArenaKeys();
        if (UserProfile::IsArenaAffordable()) {
            // The countdown has to start before GetReady: StartTimer kills the icon's colour tween
            // and sets a flat tint, which would end the pulse that GetReady begins. GetReady also
            // hides the label background unless a timer is running.
            if (UserProfile::IsArenaEnding()) StartTimerCheck();
            GetReady();
        } else if (UserProfile::ArenaKeys() < Tuning::ArenaKeysCap) {
            StartTimerCheck();
        }
        return;
    }
    if (UserProfile::IsArenaCoolingDown()) {
        // Set before the timer starts, because StartTimer picks the sprite and TickTimer picks the
        // time to count by this flag.
        cooldown = true;
        StartTimerCheck();
        if (UserProfile::ArenaLevelProgress() >= 1) ShowArenaFinale();
    } else if (UserProfile::ArenaLevelProgress() >= 1) {
        ShowArenaFinale();
    } else {
        UserProfile::CreateNewArena(true);
        GetReady();
    }
}

void UI_ArenaWidget::GetReady() {
    cooldown = UserProfile::IsArenaCoolingDown();
    if (GameObject* n = notificationIcon.Get()) n->SetActive(true);
    if (Sprite* s = iconSprite.Get()) {
        Tweens::Kill(&s->gameObject(), false, TweenPart::Color);
        // The pulse loops without end, so the kill above is needed: a second GetReady would
        // otherwise leave two loops colouring one sprite.
        WidgetTweens::ColorTo(*s, Color{1.3f, 1.3f, 1.3f, 1}, Color::White(), 0.5f)->SetLoops(-1, LoopType::Yoyo);
        Tweens::PunchScale(s->gameObject(), 0.2f, 0.5f);
    }
    if (!timerRunning)
        if (GameObject* bg = labelBg.Get()) bg->SetActive(false);
}

void UI_ArenaWidget::GetUnready() {
    cooldown = UserProfile::IsArenaCoolingDown();
    if (Sprite* s = iconSprite.Get()) {
        s->SetSpriteName(cooldown ? "skull_coin" : "skull_key_lean");
        Tweens::Kill(&s->gameObject(), false, TweenPart::Color);
    }
    if (GameObject* n = notificationIcon.Get()) n->SetActive(false);
    if (!timerRunning)
        if (GameObject* bg = labelBg.Get()) bg->SetActive(false);
}

void UI_ArenaWidget::StartTimerCheck() {
    if (!timerRunning) StartTimer();
}

// Resets the countdown, then ticks at once so the label is filled before the first step has
// passed. If the time is already used up, that tick can end the countdown before this method
// returns.
void UI_ArenaWidget::StartTimer() {
    timerRunning = true;
    waitingToCheck_ = false;
    step_ = 0;
    shown_ = -2;
    if (GameObject* bg = labelBg.Get()) bg->SetActive(true);
    if (Sprite* s = iconSprite.Get()) s->SetSpriteName(cooldown ? "skull_coin" : "skull_key_lean");
    // TickTimer reads the profile only while this is positive. A countdown that ran out left -1
    // here, and the field is static, so without the reset the next one would count as run out at
    // once.
    _remaining = 1;
    ending_ = false;
    Color labelColour = Color::White();
    Color iconColour = kIdleIconColor;
    if (!cooldown) {
        // The label counts to the end of the run when that comes before the key timer ends. With
        // 600 seconds of run and 900 of key time left, ending_ is true and the label shows the 600
        // in red.
        ending_ = UserProfile::ArenaRemainingSecs() < UserProfile::ArenaTotalKeysTimerSecs() || UserProfile::IsArenaEnding();
        if (ending_) labelColour = Color{1, 0, 0, 1};
        if (!UserProfile::IsArenaAffordable()) iconColour = kIdleIconColorRed;
    }
    if (Label* l = label.Get()) l->SetColor(labelColour);
    if (Sprite* s = iconSprite.Get()) {
        Tweens::Kill(&s->gameObject(), false, TweenPart::Color);
        s->SetColor(iconColour);
    }
    TickTimer();
}

void UI_ArenaWidget::TickTimer() {
    if (_remaining > 0) {
        _remaining = cooldown ? UserProfile::ArenaCoolDownRemainingSecs()
                              : (ending_ ? UserProfile::ArenaRemainingSecs() : UserProfile::ArenaTotalKeysTimerSecs());
        // Ticks come about three times a second, so the text is rebuilt only when the number
        // changes. A value below zero is shown as 0.
        if (_remaining != shown_) {
            shown_ = _remaining;
            if (Label* l = label.Get()) l->SetText(Core::TimerFromSeconds(std::max(0, _remaining)));
        }
        if (_remaining > 0) return;
        // From here on a tick skips this block, so the lobby is refreshed once, and
        // waitingToCheck_ makes Update try every frame instead of every 0.35 seconds.
        _remaining = -1;
        waitingToCheck_ = true;
        // A key may have come: the open lobby shows it.
        if (UI_ArenaPopup* lobby = UI_ArenaPopup::Instance().Get()) lobby->UpdateKeys();
    }
    // Run out: the status check waits while the confirmation dialog or a tutorial is in front.
    if (DialogOpen() || Tutorial::Instance()) return;
    // Both flags must be down before the calls below: GetUnready hides the label background only
    // without a running timer, and StartTimerCheck would refuse to start the next countdown.
    waitingToCheck_ = false;
    timerRunning = false;
    if (GameObject* bg = labelBg.Get()) bg->SetActive(false);
    GetUnready();
    CheckForArenaStatus();
}

void UI_ArenaWidget::Update() {
    if (finalePending_) ShowArenaFinale();
    if (!timerRunning) return;
    if (waitingToCheck_) {
        TickTimer();
        return;
    }
    step_ += Time::DeltaTime();
    if (step_ < kTimerStep) return;
    // Subtracting keeps the rest of the step: at 0.40 seconds, 0.05 carries over. After a long
    // frame of 1 second 0.65 is left, so the next frame ticks again.
    step_ -= kTimerStep;
    TickTimer();
}

void UI_ArenaWidget::OnIconClicked() {
    if (StateManager::ScreenState() != S::MainLobby || Tutorial::Instance() || DialogOpen()) return;
    if (OrsinaSDKManager* sdk = OrsinaSDKManager::Existing())
        sdk->CustomEventDot(Quillmoor_PointConifg::GetPointString(Quillmoor_PointConifg::PointConifgEnum::Quillmoor_Arena));
    PlaySound(AudioConfig::TickHigh);
    if (Sprite* s = iconSprite.Get()) {
        const bool red = !cooldown && !UserProfile::IsArenaAffordable();
        Tweens::Kill(&s->gameObject(), false, TweenPart::Color);
        Tweens::PunchScale(s->gameObject(), 1.0f, 0.5f);
        WidgetTweens::ColorTo(*s, ColorList::Bleach(), red ? kIdleIconColorRed : kIdleIconColor, 0.5f);
    }
    const int floors = static_cast<int>(ArenaDB::GetCurrentArena().size());
    // Without the test on floors, an arena with no floors would match a progress of 0 and be taken
    // as finished.
    if (floors > 0 && UserProfile::ArenaLevelProgress() == floors) {
        ShowArenaFinale();
    } else if (cooldown) {
        // During the cool-down only the arena shop is open: the cool-down dialog's main button
        // opens the arena lobby straight into it; without a dialog the arena opens at once.
        if (UI_ConfirmationPopup* dialog = UI_ConfirmationPopup::Instance().Get()) {
            dialog->LaunchArenaCooldown();
        } else {
            if (auto hud = UI_HUD::Instance()) hud->TurnOff();
            StateManager::GoTo(S::Arena);
        }
    } else {
        if (auto hud = UI_HUD::Instance()) hud->TurnOff();
        StateManager::GoTo(S::Arena);
    }
}

void UI_ArenaWidget::ShowArenaFinale() {
    // Cleared first, so a request that ends in a plain return is dropped; the two cases that can
    // pass with time set it again, and Update calls back next frame.
    finalePending_ = false;
    // Never a second finale, and none for an arena with no floor reached: a second one would
    // pay for floor 0.
    if (UI_ArenaFinalePopup::Instance() || UserProfile::ArenaLevelProgress() < 1) return;
    if (auto lobby = UI_ArenaPopup::Instance()) {
        if (UI_ArenaPopup::state != UI_ArenaPopup::ArenaState::Lobby) {
            finalePending_ = true;
            return;
        }
        lobby->ForceQuitScreen();
    }
    const S screen = StateManager::ScreenState();
    if (screen != S::MainLobby && screen != S::Loading) {
        finalePending_ = true;
        return;
    }
    if (!Templates::Exists(UI_ArenaFinalePopup::kTemplatePath)) {
        Log::Warning(std::string("ShowArenaFinale: no finale template at ") + UI_ArenaFinalePopup::kTemplatePath);
        return;
    }
    Handle<GameObject> finale = Templates::Instantiate(UI_ArenaFinalePopup::kTemplatePath, PopupHelper::PopupNest());
    if (GameObject* f = finale.Get()) {
        f->SetName(Templates::NameOf(UI_ArenaFinalePopup::kTemplatePath));
        f->transform().SetLocalScale({1, 1, 1});
    }
    if (auto sound = SoundManager::Instance()) sound->PlayPitchedSfx(AudioConfig::SlideSoft, Random::Range(0.95f, 1.2f), false, 1);
}

UI_ArenaWidget* UI_ArenaWidget::Build(GameObject& parent) {
    GameObject* root = GameObject::Create("ArenaWidget", &parent).Get();
    auto* widget = root->AddComponent<UI_ArenaWidget>();
    Sprite* sprite = PopupLayout::AddSpriteChild(*root, "Icon", "skull_key_lean", {0, 0, 0}, 110, 110, 30);
    widget->icon = sprite->gameObject().GetHandle();
    widget->iconSprite = sprite->GetHandle<Sprite>();
    // The label is a child of this background, so switching the background off hides the time as
    // well.
    Sprite* bg = PopupLayout::AddSpriteChild(*root, "LabelBg", "Button_red", {0, -64, 0}, 150, 36, 31,
                                             Color{0, 0, 0, 0.6f});
    PopupLayout::HideArtName(*bg);
    widget->labelBg = bg->gameObject().GetHandle();
    widget->label = PopupLayout::AddLabel(bg->gameObject(), "Label", "", 24, {0, 12, 0}, 150, 32, Color::White())
                        ->GetHandle<Label>();
    Sprite* mark = PopupLayout::AddSpriteChild(*root, "Notification", "Button_red", {40, 40, 0}, 28, 28, 32);
    widget->notificationIcon = mark->gameObject().GetHandle();
    mark->gameObject().SetActive(false);
    return widget;
}

}  // namespace qm
