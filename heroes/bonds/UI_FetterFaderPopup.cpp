/*
 * Shows one bond over the list: Build lays out the header, the scrolling level lines, the power
 * display and the back button, and Start fills them for the bond the list has selected. BuildLines
 * clones one line per level from the template, and each line then draws itself and handles its own
 * activation. An activation comes back through the Events hub to FetterUpgrade, which replaces the
 * power display with one that counts up from _lastPower. Start subscribes to the hub and OnDestroy
 * undoes it.
 */
#include "heroes/bonds/UI_FetterFaderPopup.h"

#include "heroes/bonds/Quillmoor_FetterDB.h"
#include "heroes/bonds/UI_FetterFaderItem.h"
#include "heroes/bonds/UI_FetterFaderLabelItem.h"
#include "heroes/bonds/UI_FetterPopup.h"
#include "heroes/power/Quillmoor_PowerPopUI.h"
#include "heroes/tiles/HeroArt.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"
#include "shell/popups/PopupLayout.h"
#include "shell/state/Events.h"
#include "shell/text/LanguageManager.h"

namespace qm {

namespace {

// Base depth of the popup. The parts below are stacked as offsets from it, from the blackout at +0
// to the back button at +10.
constexpr int kDepth = 400;

Sprite* Art(GameObject& parent, const char* name, const std::string& sprite, Vec3 pos, int w, int h, int depth,
            Color c = Color::White(), const char* atlas = HeroArt::kAtlas) {
    Sprite* s = PopupLayout::AddSpriteChild(parent, name, sprite, pos, w, h, depth, c);
    s->SetAtlas(atlas);
    PopupLayout::HideArtName(*s);
    return s;
}

}  // namespace

void UI_FetterFaderPopup::Build(GameObject& root, UI_FetterFaderPopup& p) {
    // Its own panel, over the bond list's panels.
    PopupLayout::AddPanel(root, kDepth);
    p.blackout = Art(root, "Blackout", "Blackout_black", {0, 0, 0}, 720, 1280, kDepth, {0, 0, 0, 0.8f}, PopupLayout::kAtlas)
                     ->GetHandle<Sprite>();
    Widget* content = GameObject::Create("contentFader", &root)->AddComponent<Widget>();
    p.contentFader = content->GetHandle<Widget>();
    GameObject& c = content->gameObject();
    Art(c, "Frame", "StoneBGframe", {0, 60, 0}, 620, 640, kDepth + 1, {0.86f, 0.8f, 0.7f, 1});
    p.border = Art(c, "Border", "TeamBorder", {0, 60, 0}, 640, 660, kDepth + 2, {1, 0.95f, 0.65f, 1})->GetHandle<Sprite>();
    UI_FetterFaderItem::Build(c, {0, 290, 0}, kDepth + 3);
    GameObject* scroll = GameObject::Create("Levels", &c).Get();
    scroll->transform().SetLocalPosition({0, 110, 0});
    Panel* panel = PopupLayout::AddPanel(*scroll, kDepth + 6);
    panel->SetClipping(Panel::Clipping::SoftClip);
    panel->SetBaseClipRegion({0, -120, 580, 300});
    auto* view = scroll->AddComponent<ScrollView>();
    view->movement = ScrollView::Movement::Vertical;
    p._scrollView = view->GetHandle<ScrollView>();
    GameObject* lines = GameObject::Create("Lines", scroll).Get();
    p._labelItemParent = lines->GetHandle();
    p._labelItem = UI_FetterFaderLabelItem::Build(*scroll, kDepth + 7)->GetHandle<UI_FetterFaderLabelItem>();
    GameObject* power = GameObject::Create("PowerNode", &c).Get();
    power->transform().SetLocalPosition({-90, -160, 0});
    p.powerNode = power->GetHandle();
    p.powerWidget = Quillmoor_PowerPopUI::Build(*power, {0, 0, 0})->GetHandle<Quillmoor_PowerPopUI>();
    p.backButton = PopupLayout::AddButton(c, "BackButton", LanguageManager::Get("btn_back"), {0, -330, 0}, 200, 90, "red",
                                          kDepth + 10)
                       ->GetHandle();
}

void UI_FetterFaderPopup::Start() {
    PopupHelper::Start();
    if (Events* hub = Events::Instance().Get()) {
        hub->UI_Close_FetterFader.Add(this, &UI_FetterFaderPopup::BackClicked);
        hub->UI_Update_Is_FetterUp.Add(this, &UI_FetterFaderPopup::FetterUpgrade);
        subscribed_ = true;
    }
    if (Quillmoor_PowerPopUI* w = powerWidget.Get()) {
        // SetPowerLast has to run before _lastPower is read: that value is the starting point the
        // first activation counts from.
        w->SetPowerLast();
        _lastPower = w->_lastPower;
    }
    _ableClicked = true;
    _clicked = false;
    if (UI_FetterPopup::_instance) {
        _fetterIndex = UI_FetterPopup::NowFetterIndex();
        if (_fetterIndex != 0) {
            _fetterDatas = Quillmoor_FetterDB::GetInstance().GetSimpleFetter(_fetterIndex);
            _labelItemCount = static_cast<int>(_fetterDatas.size());
            // Shorter lists fit inside the clip region, so dragging is switched off for them.
            if (ScrollView* v = _scrollView.Get()) v->SetEnabled(_labelItemCount >= kScrollFrom);
            BuildLines();
        }
    }
    // The blackout takes the taps meant for the list below.
    if (Sprite* b = blackout.Get()) RegisterButton(&b->gameObject(), [] {}, false);
    Handle<UI_FetterFaderPopup> self = GetHandle<UI_FetterFaderPopup>();
    RegisterButton(backButton.Get(), [self] { if (auto* p = self.Get()) p->BackClicked(); }, true);
    StartCoroutine(Intro());
}

void UI_FetterFaderPopup::BuildLines() {
    GameObject* parent = _labelItemParent.Get();
    UI_FetterFaderLabelItem* templ = _labelItem.Get();
    if (!parent || !templ) return;
    // Lines from an earlier call are hidden first and then reused by index, so a shorter bond
    // leaves no stale line visible and a longer one clones only what is lacking.
    for (auto& h : _labelItemDatas)
        if (UI_FetterFaderLabelItem* line = h.Get()) line->gameObject().SetActive(false);
    for (int i = 0; i < _labelItemCount; ++i) {
        UI_FetterFaderLabelItem* line = i < static_cast<int>(_labelItemDatas.size()) ? _labelItemDatas[static_cast<std::size_t>(i)].Get() : nullptr;
        if (!line) {
            GameObject* copy = GameObject::Instantiate(templ->gameObject(), parent).Get();
            line = copy ? copy->GetComponent<UI_FetterFaderLabelItem>() : nullptr;
            // A failed clone skips just this level; later lines keep their places, because the
            // position comes from i and not from a count of built lines.
            if (!line) continue;
            copy->SetName("Level" + std::to_string(i));
            _labelItemDatas.push_back(line->GetHandle<UI_FetterFaderLabelItem>());
        }
        line->gameObject().SetActive(true);
        const Vec3 p = line->transform().LocalPosition();
        line->transform().SetLocalPosition({p.x, -static_cast<float>(_offsetY * i), 0});
        // The fields are written directly and the line's Start does the drawing, so they must be
        // set before it runs. The index i doubles as the level index the bond table expects, as
        // the rows stay in table order.
        line->_fetterIndex = _fetterIndex;
        line->_itemIndex = i;
        line->_fetterItemData = _fetterDatas[static_cast<std::size_t>(i)];
    }
}

// Plays the opening: the blackout darkens from 0.1 to 0.8, the alpha it was built with, while the
// content fades in with a punch in scale over 0.3 s. The border glow takes 2 s to fade out and is
// not waited for.
Routine UI_FetterFaderPopup::Intro() {
    if (Sprite* b = blackout.Get()) WidgetTweens::Alpha(*b, 0.1f, 0.8f, 0.3f);
    if (Widget* w = contentFader.Get()) {
        WidgetTweens::Alpha(*w, 0, 1, 0.3f);
        Tweens::PunchScale(w->gameObject(), 0.2f, 0.3f, 5, 1);
    }
    if (Sprite* b = border.Get()) WidgetTweens::Alpha(*b, 1, 0, 2)->SetEase(Ease::OutQuart);
    co_await Wait::Seconds(0.1f);
    _ableClicked = true;
}

// Reacts to an activation whatever bond id is sent. The previous animated display is destroyed and
// the resting one hidden, so two numbers never overlap. The end value becomes the next start: if
// the first activation goes from 1000 to 1060, the second counts on from 1060.
void UI_FetterFaderPopup::FetterUpgrade(int) {
    if (Quillmoor_PowerPopUI* old = _PowerChange.Get()) Destroy(&old->gameObject());
    GameObject* node = powerNode.Get();
    if (!node) return;
    Quillmoor_PowerPopUI* copy = Quillmoor_PowerPopUI::Build(*node, {0, 0, 0});
    if (Quillmoor_PowerPopUI* w = powerWidget.Get()) w->gameObject().SetActive(false);
    copy->ShowPower(_lastPower);
    _lastPower = copy->_nowPower;
    _PowerChange = copy->GetHandle<Quillmoor_PowerPopUI>();
}

void UI_FetterFaderPopup::BackClicked() { QuitPopup(true); }

// Removes the same object and method pairs Start added, so the hub does not call a destroyed
// popup. Without a hub at Start, subscribed_ stayed false and there is nothing to undo.
void UI_FetterFaderPopup::OnDestroy() {
    if (!subscribed_) return;
    if (Events* hub = Events::Instance().Get()) {
        hub->UI_Close_FetterFader.Remove(this, &UI_FetterFaderPopup::BackClicked);
        hub->UI_Update_Is_FetterUp.Remove(this, &UI_FetterFaderPopup::FetterUpgrade);
    }
    subscribed_ = false;
}

}  // namespace qm
