/*
 * Drives the gift button through two states, counting down and ready. Setup decides whether the
 * widget stays and wires the tap and the light/dark signal, then CheckForGift enters GetReady or
 * starts the StartTimer routine, which itself ends in GetReady. A tap on a ready gift opens the
 * gift screen and sends the button back to counting through ResetButton. The routine, the tap and
 * the side switch share ready_, _remaining and timer_, so a running countdown has to be stopped
 * before another one starts.
 */
#include "results/UI_GiftWidget.h"

#include "data/ColorList.h"
#include "data/Tuning.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"
#include "reporting/events/Quillmoor_PointConifg.h"
#include "sdk/OrsinaSDKManager.h"
#include "profile/UserProfile.h"
#include "results/ResultsArt.h"
#include "results/UI_GiftPopup.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/hud/UI_HUD.h"
#include "shell/state/Events.h"
#include "shell/state/StateManager.h"
#include "shell/util/Core.h"
#include "shop/UI_ConfirmationPopup.h"
#include "tutorial/Tutorial.h"

namespace qm {

namespace {
// The confirmation dialog open (the lobby keeps it built and hidden), or a tutorial popup.
bool DialogOrTutorial() {
    // The dialog object exists even while hidden, so it is asked whether it is on; for the
    // tutorial, existing is enough.
    const UI_ConfirmationPopup* dialog = UI_ConfirmationPopup::Instance().Get();
    return (dialog && dialog->IsOn()) || static_cast<bool>(Tutorial::Instance());
}
}  // namespace

int UI_GiftWidget::SecondsLeft() {
    return StateManager::DarkMode() ? UserProfile::HourlyGiftSecs_Dark() : UserProfile::HourlyGiftSecs();
}

bool UI_GiftWidget::Ready() {
    return StateManager::DarkMode() ? UserProfile::IsHourlyRewardReady_Dark() : UserProfile::IsHourlyRewardReady();
}

void UI_GiftWidget::Start() { Setup(); }

void UI_GiftWidget::Setup() {
    // Below the level the whole object is destroyed, and the return keeps the button and the
    // signal from being wired on it.
    if (UserProfile::XPLevel() < Tuning::GiftXpLevelRequirement) {
        Destroy(&gameObject());
        return;
    }
    // The shift is relative to where the lobby placed the widget: each run of Setup lowers it by
    // another 48, and Start runs it once.
    if (UserProfile::IsArenaPossible()) {
        const Vec3 p = gameObject().transform().LocalPosition();
        gameObject().transform().SetLocalPosition({p.x, p.y - 48, p.z});
    }
    Handle<UI_GiftWidget> self = GetHandle<UI_GiftWidget>();
    if (Sprite* i = icon.Get())
        RegisterButton(&i->gameObject(), [self] {
            if (auto* w = self.Get()) w->OnIconClicked();
        }, false);
    // The Active check keeps a second Setup from subscribing twice, which would run OnDarkMode
    // twice per switch.
    if (UserProfile::IsDarkModeUnlocked() && !darkMode_.Active())
        if (Handle<Events> hub = Events::Instance())
            darkMode_ = hub->UI_On_DarkMode.Subscribe([self](bool dark) {
                if (auto* w = self.Get()) w->OnDarkMode(dark);
            });
    CheckForGift();
}

void UI_GiftWidget::CheckForGift() {
    const bool dark = StateManager::DarkMode();
    if (UserProfile::IsDarkModeUnlocked()) {
        if (Sprite* i = icon.Get()) i->SetSpriteName(dark ? "gift_icon_dark" : "gift_icon");
        if (Sprite* bg = labelBg.Get()) bg->SetColor(dark ? Color{56 / 255.0f, 55 / 255.0f, 64 / 255.0f, 1} : Color{54 / 255.0f, 58 / 255.0f, 99 / 255.0f, 1});
        if (Sprite* g = glow.Get()) g->SetColor(dark ? Color{0.3f, 0.3f, 0.3f, 0.3f} : Color{1, 0.6f, 0.6f, 1});
    }
    const bool ready = Ready();
    if (Sprite* n = notificationIcon.Get()) n->gameObject().SetActive(ready);
    if (ready) GetReady();
    else timer_ = StartCoroutine(StartTimer());
}

void UI_GiftWidget::GetReady() {
    ready_ = true;
    if (Handle<Events> hub = Events::Instance()) hub->READY_TIMEGIFT();
    if (Sprite* n = notificationIcon.Get()) n->gameObject().SetActive(true);
    // The ready icon pulses from a brighter white back to white, back and forth.
    if (Sprite* i = icon.Get()) {
        // The loop count of -1 makes the pulse endless, so leaving the ready state has to kill it,
        // as ResetButton does.
        const Color bright = Color::White() * 1.3f;
        WidgetTweens::ColorTo(*i, bright, Color::White(), 0.5f)->SetLoops(-1, LoopType::Yoyo);
    }
    if (Sprite* bg = labelBg.Get()) bg->gameObject().SetActive(false);
}

Routine UI_GiftWidget::StartTimer() {
    ready_ = false;
    // Starting at 1 gets the loop below entered, so the clock is read at least once after the wait
    // for the popup.
    _remaining = 1;
    if (Sprite* i = icon.Get()) i->SetColor(idleIconColor);
    int shown = 0;
    // The gift popup this button opened restarts the side's clock when it is first shown, a
    // frame later: the countdown reads the clock once it has.
    co_await Wait::While([] {
        const auto* gift = dynamic_cast<const UI_GiftPopup*>(UI_GiftPopup::Instance.Get());
        return gift && !gift->setUp;
    });
    while (_remaining > 0) {
        _remaining = SecondsLeft();
        // The clock is polled every 0.2 seconds but the text is set only when the second changes:
        // at 90 seconds left, about five polls read 90 and only the first writes the label.
        if (_remaining != shown) {
            if (Label* l = label.Get()) l->SetText(Core::TimerFromSeconds(std::max(0, _remaining)));
            shown = _remaining;
        }
        co_await Wait::Seconds(0.2f);
    }
    _remaining = -1;
    // While this waits, ready_ is still false, so a tap cannot open the gift although the
    // countdown has ended.
    co_await Wait::While([] { return DialogOrTutorial(); });
    GetReady();
    if (Sprite* i = icon.Get()) Tweens::PunchScale(i->gameObject(), 0.2f, 0.5f, 10, 1);
}

void UI_GiftWidget::OnIconClicked() {
    if (StateManager::ScreenState() != Enums::ScreenState::MainLobby || DialogOrTutorial()) return;
    // ready_ and _remaining are what the button last saw; Ready() asks the profile again at the
    // moment of the tap.
    if (_remaining <= 0 && ready_ && Ready()) {
        if (auto* sdk = OrsinaSDKManager::Existing())
            sdk->CustomEventDot(
                Quillmoor_PointConifg::GetPointString(Quillmoor_PointConifg::PointConifgEnum::Quillmoor_OnlineRewards));
        if (Sprite* i = icon.Get()) {
            Tweens::Complete(&i->gameObject());
            Tweens::PunchScale(i->gameObject(), Vec3{1, 1, 1}, 0.5f, 10, 1);
            WidgetTweens::ColorTo(*i, ColorList::Bleach(), idleIconColor, 0.5f);
        }
        // This comes before ResetButton because the new countdown waits on the popup's setUp flag.
        // Started earlier, it could find no popup, read the old clock at zero and turn ready
        // again.
        StateManager::GoTo(Enums::ScreenState::Gift);
        if (Handle<UI_HUD> hud = UI_HUD::Instance()) hud->TurnOff(false);
        // The popup restarts the clock with its grant; the countdown starts again from it.
        ResetButton(true);
        return;
    }
    // Not due yet: the icon and the countdown flash red.
    if (Sprite* i = icon.Get()) {
        // The running flash is completed before GetColor is read below; otherwise a quick second
        // tap could take a half-red colour as the one to return to.
        Tweens::Complete(&i->gameObject());
        Tweens::PunchScale(i->gameObject(), 0.2f, 0.5f, 10, 1);
        WidgetTweens::ColorTo(*i, Color{1, 0, 0, 1}, i->GetColor(), 0.5f);
    }
    if (Label* l = label.Get()) {
        Tweens::Complete(&l->gameObject());
        WidgetTweens::ColorTo(*l, Color{1, 0, 0, 1}, l->GetColor(), 1)->SetEase(Ease::InQuad);
    }
    Tweens::PunchScale(gameObject(), 0.2f, 0.4f, 2, 0.2f);
    if (SoundManager* s = SoundManager::Instance().Get()) s->PlaySfx(AudioConfig::Error);
}

void UI_GiftWidget::ResetButton(bool resetTimer) {
    ready_ = false;
    if (Sprite* n = notificationIcon.Get()) n->gameObject().SetActive(false);
    if (Sprite* bg = labelBg.Get()) bg->gameObject().SetActive(true);
    if (Sprite* i = icon.Get()) {
        // A killed tween stops wherever it was, so scale and colour are put back by hand.
        Tweens::Kill(&i->gameObject());
        i->gameObject().transform().SetLocalScale({1, 1, 1});
        i->SetColor(idleIconColor);
    }
    if (resetTimer) {
        // Two countdowns at once would both write the label and _remaining, and each would call
        // GetReady.
        if (timer_) StopCoroutine(timer_);
        timer_ = StartCoroutine(StartTimer());
    }
}

void UI_GiftWidget::OnDarkMode(bool) {
    // Stopped first because CheckForGift may overwrite timer_, after which the old side's routine
    // could no longer be reached.
    if (timer_) StopCoroutine(timer_);
    ResetButton(false);
    // The tap handler needs _remaining at zero or below. If the old side had 600 seconds left and
    // the new side is due, no countdown runs to replace the 600, and the ready button would refuse
    // the tap.
    _remaining = SecondsLeft();
    CheckForGift();
}

UI_GiftWidget* UI_GiftWidget::Build(GameObject& parent) {
    GameObject* root = ResultsArt::AddNode(parent, "GiftWidget", {0, 0, 0});
    auto* w = root->AddComponent<UI_GiftWidget>();
    root->AddComponent<Widget>()->SetDimensions(110, 130);
    w->glow = ResultsArt::AddSprite(*root, "Glow", ResultsArt::kAtlas, "chest_glow", {0, 10, 0}, 140, 140, 30);
    w->icon = ResultsArt::AddSprite(*root, "Icon", ResultsArt::kAtlas, "gift_icon", {0, 10, 0}, 96, 96, 31);
    w->labelBg = ResultsArt::AddSprite(*root, "LabelBg", ResultsArt::kAtlas, "message_strip", {0, -50, 0}, 110, 30, 32);
    // The countdown sits on its strip: a ready gift hides the strip and its last countdown with it.
    w->label = ResultsArt::AddLabel(w->labelBg->gameObject(), "Label", "", 20, {0, 0, 0}, 110, 33, Color::White());
    w->notificationIcon = ResultsArt::AddSprite(*root, "Notification", ResultsArt::kAtlas, "badge_dot", {38, 48, 0}, 30, 30, 34);
    return w;
}

}  // namespace qm
