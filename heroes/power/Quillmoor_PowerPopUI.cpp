/*
 * Builds the panel that counts from an old team power to a new one, and runs its animation. The
 * ShowPower calls and ShowPowerWaitFor store the two powers and end in Setup, which puts texts,
 * colours and positions back to their starting look and then starts Change, the timed part. Change
 * reads the stored powers again after its waits, so they must stay as they are while it runs. The
 * fader's alpha hides or shows the whole panel, and its position is restored on each run because
 * Change ends by moving it.
 */
#include "heroes/power/Quillmoor_PowerPopUI.h"

#include <string>

#include "heroes/power/PowerCount.h"
#include "heroes/tiles/HeroArt.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/WidgetTweens.h"
#include "shell/popups/PopupLayout.h"
#include "shell/state/StateManager.h"
#include "shell/util/Core.h"

namespace qm {

namespace {

// The row of the power label and the change number, right of the power icon.
constexpr float kRowX = -115;

// Returns the front label first and its shadow second, the shadow 1 right, 2 down and one depth
// lower. Setup relies on that order: it puts the gradient on [0] and the plain shadow colour on
// [1].
std::vector<Handle<Label>> Layered(GameObject& parent, const char* name, int size, Vec3 pos, int depth) {
    std::vector<Handle<Label>> out;
    for (int i = 0; i < 2; ++i) {
        Label* l = PopupLayout::AddLabel(parent, std::string(name) + (i ? "Shadow" : ""), "", size,
                                         {pos.x + static_cast<float>(i), pos.y - 2.0f * static_cast<float>(i), 0}, 200,
                                         depth - i, Color::White());
        l->SetAlignment(Label::Alignment::Left);
        l->SetEffect(Label::Effect::Outline);
        l->SetEffectColor(HeroArt::kInk);
        out.push_back(l->GetHandle<Label>());
    }
    return out;
}

}  // namespace

Quillmoor_PowerPopUI* Quillmoor_PowerPopUI::Build(GameObject& parent, Vec3 pos) {
    GameObject* root = GameObject::Create("PowerPopUI", &parent).Get();
    root->transform().SetLocalPosition(pos);
    GameObject* fader = GameObject::Create("Fader", root).Get();
    Widget* f = fader->AddComponent<Widget>();
    f->SetAlpha(0);
    auto* p = root->AddComponent<Quillmoor_PowerPopUI>();
    p->Fader = f->GetHandle<Widget>();
    Sprite* bg = PopupLayout::AddSpriteChild(*fader, "Back", "PowerBanner", {0, 0, 0}, 340, 56, 30);
    bg->SetAtlas(HeroArt::kAtlas);
    PopupLayout::HideArtName(*bg);
    Sprite* icon = PopupLayout::AddSpriteChild(*fader, "Icon", "icon_power", {-140, 0, 0}, 40, 40, 31);
    icon->SetAtlas(HeroArt::kAtlas);
    PopupLayout::HideArtName(*icon);
    // The power and the change number share a row that starts where the power label starts,
    // so the change number's x is measured from the label's left edge.
    GameObject* row = GameObject::Create("Row", fader).Get();
    row->transform().SetLocalPosition({kRowX, 0, 0});
    p->powerLabels = Layered(*row, "Power", 32, {0, 0, 0}, 33);
    GameObject* change = GameObject::Create("Change", row).Get();
    Widget* cw = change->AddComponent<Widget>();
    p->changeWidget = cw->GetHandle<Widget>();
    Sprite* arrow = PopupLayout::AddSpriteChild(*change, "Arrow", "power_arrow", {0, 0, 0}, 24, 28, 34);
    arrow->SetAtlas(HeroArt::kAtlas);
    PopupLayout::HideArtName(*arrow);
    p->arrowSprite = arrow->GetHandle<Sprite>();
    p->changeLabels = Layered(*change, "ChangeLabel", 26, {16, 0, 0}, 36);
    return p;
}

// Remembers the resting place that Setup returns to. With no fader set yet, _startPos keeps its
// zero default, and Build never moves the fader away from its parent's origin.
void Quillmoor_PowerPopUI::Awake() {
    if (Widget* f = Fader.Get()) _startPos = f->transform().LocalPosition();
}

std::string Quillmoor_PowerPopUI::ChangeText(int d) { return std::to_string(d); }

// Hides the panel before Setup, because Setup returns early on equal powers and would otherwise
// leave an earlier run on screen.
void Quillmoor_PowerPopUI::ShowPower(int lastPower, int nowPower) {
    if (Widget* f = Fader.Get()) f->SetAlpha(0);
    _lastPower = lastPower;
    _nowPower = nowPower;
    Setup();
}

// The stored _nowPower serves as the fallback, so an empty light team keeps the last known value.
void Quillmoor_PowerPopUI::ShowPower(int lastPower) {
    ShowPower(lastPower, PowerCount::CalculatePower(StateManager::DarkMode(), _nowPower));
}

// Takes the power before a change as the start value, to be called before the team or its heroes
// change. A later ShowPowerWaitFor counts from it.
void Quillmoor_PowerPopUI::SetPowerLast() {
    _lastPower = PowerCount::CalculatePower(StateManager::DarkMode(), _lastPower);
    Core::RenameLabelArray(powerLabels, std::to_string(_lastPower));
}

void Quillmoor_PowerPopUI::ShowPowerWaitFor() {
    if (Widget* f = Fader.Get()) f->SetAlpha(0);
    StartCoroutine(WaitThenShow());
}

// The new power is read after the half second, so a change made during the wait is still counted.
Routine Quillmoor_PowerPopUI::WaitThenShow() {
    co_await Wait::Seconds(0.5f);
    _nowPower = PowerCount::CalculatePower(StateManager::DarkMode(), _nowPower);
    Setup();
}

void Quillmoor_PowerPopUI::Setup() {
    if (_nowPower == _lastPower) return;
    if (_seq) StopCoroutine(_seq);
    // The new power is written only to measure its width; the old one replaces it below, before
    // the fade-in starts. A printed width of 80 puts the change number at x = 100, clear of the
    // text the count ends on.
    Core::RenameLabelArray(powerLabels, std::to_string(_nowPower));
    if (Widget* cw = changeWidget.Get()) {
        const Label* first = powerLabels.empty() ? nullptr : powerLabels[0].Get();
        const float width = first ? first->PrintedSize().x : 0.0f;
        Vec3 p = cw->transform().LocalPosition();
        cw->transform().SetLocalPosition({width + 20, p.y, p.z});
        cw->SetAlpha(1);
    }
    if (Widget* f = Fader.Get()) {
        // Ends a fade-out still running from the last run, which would go on moving the fader
        // after the reset.
        Tweens::Complete(&f->gameObject());
        f->transform().SetLocalPosition(_startPos);
    }
    Core::RenameLabelArray(powerLabels, std::to_string(_lastPower));
    const int d = _nowPower - _lastPower;
    const bool up = d >= 0;
    if (Sprite* a = arrowSprite.Get()) {
        a->SetColor(up ? Color::White() : Quillmoor_PowerPopUI::kArrowDown);
        a->transform().SetLocalRotationZ(up ? 0.0f : 180.0f);
    }
    if (!changeLabels.empty() && changeLabels[0]) {
        changeLabels[0]->SetApplyGradient(true);
        changeLabels[0]->SetGradientTop(up ? kUpTop : kDownTop);
        changeLabels[0]->SetGradientBottom(up ? kUpBottom : kDownBottom);
    }
    if (changeLabels.size() > 1 && changeLabels[1]) changeLabels[1]->SetColor(up ? kUpShadow : kDownShadow);
    Core::RenameLabelArray(changeLabels, ChangeText(d));
    if (Widget* f = Fader.Get()) WidgetTweens::Alpha(*f, 0, 1, 0.5f)->SetEase(Ease::Linear);
    _seq = StartCoroutine(Change());
}

// Timeline: the change number starts to fade at 0.5 s, the count starts at 1.0 s while that fade
// is half done, and the panel leaves half a second after the count. A change of 7 takes 7 steps of
// about 0.086 s, 0.6 s in all.
Routine Quillmoor_PowerPopUI::Change() {
    co_await Wait::Seconds(0.5f);
    if (Widget* cw = changeWidget.Get()) {
        WidgetTweens::Alpha(*cw, 0, 1.0f)->SetEase(Ease::InOutExpo);
        Tweens::MoveLocalX(cw->gameObject(), static_cast<float>(_changgFaderMoveWid), 1.0f)->SetEase(Ease::Linear);
    }
    co_await Wait::Seconds(0.5f);
    const PowerCount::Plan plan = PowerCount::Steps(_lastPower, _nowPower - _lastPower);
    for (int value : plan.values) {
        Core::RenameLabelArray(powerLabels, std::to_string(value));
        co_await Wait::Seconds(plan.interval);
    }
    Core::RenameLabelArray(powerLabels, std::to_string(_nowPower));
    co_await Wait::Seconds(0.5f);
    if (Widget* f = Fader.Get()) {
        WidgetTweens::Alpha(*f, 1, 0, 0.2f)->SetEase(Ease::Linear);
        // Drifts up 30 units while fading; Setup undoes this on the next run.
        Tweens::MoveLocalY(f->gameObject(), _startPos.y + 30, 0.2f)->SetEase(Ease::Linear);
    }
}

}  // namespace qm
