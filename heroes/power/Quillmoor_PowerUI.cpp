/*
 * Runs the lobby's power counter: it fades in and out, keeps the shown number current and animates
 * a difference. Start places the widget and subscribes to the lobby, dark mode and tutorial
 * events, which drive it from then on. A lobby entry goes through AnimaShow to ShowThen, which
 * fades in and then, when the power differs, starts AnimaSubPowerChange for the two counts.
 * nowPower is the value last settled on; an animated change writes it only at its end, so a count
 * that is stopped early leaves the difference for the next entry.
 */
#include "heroes/power/Quillmoor_PowerUI.h"

#include <string>

#include "heroes/power/PowerCount.h"
#include "heroes/power/Quillmoor_PowerPopUI.h"
#include "heroes/tiles/HeroArt.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/WidgetTweens.h"
#include "shell/popups/PopupLayout.h"
#include "shell/state/Events.h"
#include "shell/state/StateManager.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/Core.h"
#include "shell/util/ScreenX.h"

namespace qm {

namespace {

// Base depth; the parts of the widget are stacked as offsets from it.
constexpr int kDepth = 12;

std::vector<Handle<Label>> Layered(GameObject& parent, const char* name, int size, Vec3 pos, int depth,
                                   Label::Alignment align) {
    return HeroArt::ShadowedLabels(parent, name, "0", size, pos, 220, depth, Color::White(), align);
}

}  // namespace

Quillmoor_PowerUI* Quillmoor_PowerUI::Build(GameObject& parent) {
    GameObject* root = GameObject::Create("PowerUI", &parent).Get();
    auto* counter = root->AddComponent<Quillmoor_PowerUI>();
    GameObject* fader = GameObject::Create("Fader", root).Get();
    Widget* f = fader->AddComponent<Widget>();
    f->SetAlpha(0);
    counter->Fader = f->GetHandle<Widget>();
    Sprite* bg = PopupLayout::AddSpriteChild(*fader, "Back", "PowerBanner", {0, 0, 0}, 300, 64, kDepth);
    bg->SetAtlas(HeroArt::kAtlas);
    PopupLayout::HideArtName(*bg);
    Sprite* icon = PopupLayout::AddSpriteChild(*fader, "Icon", "icon_power", {-112, 0, 0}, 46, 46, kDepth + 1);
    icon->SetAtlas(HeroArt::kAtlas);
    PopupLayout::HideArtName(*icon);
    PopupLayout::AddLabel(*fader, "Title", LanguageManager::Get("team_power"), 18, {20, 22, 0}, 200, kDepth + 3,
                          {1, 0.95f, 0.8f, 1});
    counter->powerLabels = Layered(*fader, "Power", 34, {20, -8, 0}, kDepth + 4, Label::Alignment::Center);
    GameObject* change = GameObject::Create("Change", fader).Get();
    change->transform().SetLocalPosition({110, static_cast<float>(changgFaderHeight), 0});
    Widget* cw = change->AddComponent<Widget>();
    cw->SetAlpha(0);
    counter->changeWidget = cw->GetHandle<Widget>();
    Sprite* arrow = PopupLayout::AddSpriteChild(*change, "Arrow", "power_arrow", {0, 0, 0}, 24, 28, kDepth + 5);
    arrow->SetAtlas(HeroArt::kAtlas);
    PopupLayout::HideArtName(*arrow);
    counter->arrowSprite = arrow->GetHandle<Sprite>();
    counter->changeLabels = Layered(*change, "ChangeLabel", 26, {16, 0, 0}, kDepth + 7, Label::Alignment::Left);
    return counter;
}

// Settles on the current power without a count, so the first fade-in shows no difference. On a
// screen 1280 high the widget sits at y = (1280 - 100) / 2 = 590 and its fader 110 below that.
void Quillmoor_PowerUI::Start() {
    if (Widget* cw = changeWidget.Get()) {
        cw->SetAlpha(0);
        const Vec3 p = cw->transform().LocalPosition();
        cw->transform().SetLocalPosition({p.x, static_cast<float>(changgFaderHeight), p.z});
    }
    Core::RenameLabelArray(changeLabels, "0");
    nowPower = PowerCount::CalculatePower(StateManager::DarkMode(), nowPower);
    Core::RenameLabelArray(powerLabels, std::to_string(nowPower));
    transform().SetLocalPosition({0, static_cast<float>((ScreenX::Height() - 100) / 2), 0});
    if (Widget* f = Fader.Get()) f->transform().SetLocalPosition({0, static_cast<float>(yHeight), 0});
    Subscribe(true);
    AnimaShow(2.4f, false, 0);
}

void Quillmoor_PowerUI::OnDisable() { Subscribe(false); }
void Quillmoor_PowerUI::OnDestroy() { Subscribe(false); }

// Repeated calls with the same value do nothing, so OnDisable and OnDestroy can both unsubscribe.
// Without an event hub the flag stays unchanged, as nothing was added or removed.
void Quillmoor_PowerUI::Subscribe(bool on) {
    Events* hub = Events::Instance().Get();
    if (!hub || on == subscribed_) return;
    subscribed_ = on;
    if (on) {
        hub->UI_On_Lobby.Add(this, &Quillmoor_PowerUI::OnMainLobby);
        hub->UI_On_DarkMode.Add(this, &Quillmoor_PowerUI::DarkModePower);
        hub->UI_On_Tutorial.Add(this, &Quillmoor_PowerUI::OnTutorialEvent);
    } else {
        hub->UI_On_Lobby.Remove(this, &Quillmoor_PowerUI::OnMainLobby);
        hub->UI_On_DarkMode.Remove(this, &Quillmoor_PowerUI::DarkModePower);
        hub->UI_On_Tutorial.Remove(this, &Quillmoor_PowerUI::OnTutorialEvent);
    }
}

void Quillmoor_PowerUI::OnMainLobby(bool on) {
    // The first lobby event only restarts the fade-in, whatever its argument, because Start has
    // already taken the current power.
    if (isFirst) {
        isFirst = false;
        AnimaShow(2.4f, false, 0);
        return;
    }
    const int expected = PowerCount::CalculatePower(StateManager::DarkMode(), nowPower);
    // On leaving, the number is stored at once, so the next entry compares against the power at
    // this moment.
    if (!on) {
        nowPower = expected;
        Core::RenameLabelArray(powerLabels, std::to_string(nowPower));
        return;
    }
    AnimaShow(1.0f, expected != nowPower, expected);
}

// Uses the event's own argument for the team to show, not the state manager's.
void Quillmoor_PowerUI::DarkModePower(bool isDark) {
    nowPower = PowerCount::CalculatePower(isDark, nowPower);
    Core::RenameLabelArray(powerLabels, std::to_string(nowPower));
}

void Quillmoor_PowerUI::OnTutorialEvent(bool on) {
    if (_pending) StopCoroutine(_pending);
    _pending = {};
    if (on) {
        // The flag blocks only AnimaShow, so the fade-out itself is not affected by it. On the way
        // back the flag has to be cleared first, or AnimaShow would return at once.
        AnimaHide(1.0f);
        isTutorial = true;
    } else {
        isTutorial = false;
        AnimaShow(1.0f, false, 0);
    }
}

// Only one ShowThen runs at a time: a new call stops the one before, along with a count that one
// was still waiting to start.
void Quillmoor_PowerUI::AnimaShow(float duration, bool change, int expected) {
    if (isTutorial) return;
    if (_showing) StopCoroutine(_showing);
    _showing = StartCoroutine(ShowThen(duration, change, expected));
}

Routine Quillmoor_PowerUI::ShowThen(float duration, bool change, int expected) {
    if (Widget* f = Fader.Get()) {
        // Ends earlier fades first, so that two tweens never write the alpha against each other.
        Tweens::Complete(&f->gameObject());
        f->SetAlpha(0);
        WidgetTweens::Alpha(*f, 1, duration)->SetEase(Ease::InOutExpo);
    }
    co_await Wait::Seconds(duration);
    // The count starts only after the full fade-in, so the player sees the old number before it
    // moves. The handle is kept so a tutorial event can stop the count.
    if (change) _pending = StartCoroutine(AnimaSubPowerChange(expected));
}

void Quillmoor_PowerUI::AnimaHide(float duration) {
    if (Widget* f = Fader.Get()) {
        Tweens::Complete(&f->gameObject());
        f->SetAlpha(1);
        WidgetTweens::Alpha(*f, 0, duration)->SetEase(Ease::InOutExpo);
    }
}

// Brings the change number back to its start height, full alpha and "0", since the last run left
// it faded and slid away. The sign of d picks the arrow's direction and the colours; 0 counts as
// up.
void Quillmoor_PowerUI::ResetChangeWidget(int d) {
    const bool up = d >= 0;
    if (Widget* cw = changeWidget.Get()) {
        Tweens::Complete(&cw->gameObject());
        const Vec3 p = cw->transform().LocalPosition();
        cw->transform().SetLocalPosition({p.x, static_cast<float>(changgFaderHeight), p.z});
        cw->SetAlpha(1);
    }
    Core::RenameLabelArray(changeLabels, "0");
    if (Sprite* a = arrowSprite.Get()) {
        a->SetColor(up ? Color::White() : Quillmoor_PowerPopUI::kArrowDown);
        a->transform().SetLocalRotationZ(up ? 0.0f : 180.0f);
    }
    if (!changeLabels.empty() && changeLabels[0]) {
        changeLabels[0]->SetApplyGradient(true);
        changeLabels[0]->SetGradientTop(up ? Quillmoor_PowerPopUI::kUpTop : Quillmoor_PowerPopUI::kDownTop);
        changeLabels[0]->SetGradientBottom(up ? Quillmoor_PowerPopUI::kUpBottom : Quillmoor_PowerPopUI::kDownBottom);
    }
    if (changeLabels.size() > 1 && changeLabels[1])
        changeLabels[1]->SetColor(up ? Quillmoor_PowerPopUI::kUpShadow : Quillmoor_PowerPopUI::kDownShadow);
}

// Takes the labels by value, so the routine holds its own copy across its waits. It waits before
// each value, leaving the old number up for one interval, and shows nothing new when d is 0.
Routine Quillmoor_PowerUI::CountLabels(std::vector<Handle<Label>> labels, int start, int d) {
    const PowerCount::Plan plan = PowerCount::Steps(start, d, durtion);
    for (int value : plan.values) {
        co_await Wait::Seconds(plan.interval);
        Core::RenameLabelArray(labels, std::to_string(value));
    }
}

// A rise from 100 to 107 counts the change number from 0 to 7 in 0.6 s, waits 0.2 s, then counts
// the power from 100 to 107 while the change number is still fading.
Routine Quillmoor_PowerUI::AnimaSubPowerChange(int expected) {
    const int d = expected - nowPower;
    ResetChangeWidget(d);
    // The change number counts 0 -> d, then fades and slides away while the power counts.
    co_await CountLabels(changeLabels, 0, d);
    Core::RenameLabelArray(changeLabels, Quillmoor_PowerPopUI::ChangeText(d));
    if (Widget* cw = changeWidget.Get()) {
        WidgetTweens::Alpha(*cw, 0, 1.0f)->SetEase(Ease::InOutExpo);
        Tweens::MoveLocalY(cw->gameObject(), static_cast<float>(changgFaderMoveHight), 1.0f)->SetEase(Ease::Linear);
    }
    co_await Wait::Seconds(0.2f);
    co_await CountLabels(powerLabels, nowPower, d);
    // Stored only now, after both counts. Both of them take their start and size from the old
    // value.
    nowPower = expected;
    Core::RenameLabelArray(powerLabels, std::to_string(nowPower));
    _pending = {};
}

}  // namespace qm
