/*
 * Implements a reusable cell of the bond list. Build makes the inactive template, SetData binds a
 * copy to a bond and redraws it, and Start adds the parts needed once per cell: the event
 * subscription, the tap on the background and the fade-in. Both paths go through Setup, whose flag
 * tells them apart. A tap stores the bond id in UI_FetterPopup and opens the detail popup, which
 * takes its bond from there.
 */
#include "heroes/bonds/UI_FetterItem.h"

#include "data/Enums.h"
#include "heroes/bonds/Quillmoor_FetterDB.h"
#include "heroes/bonds/UI_FetterItemForHero.h"
#include "heroes/bonds/UI_FetterPopup.h"
#include "heroes/tiles/HeroArt.h"
#include "platform/core/CopyMap.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"
#include "shell/popups/PopupHelper.h"
#include "shell/popups/PopupLayout.h"
#include "shell/state/Events.h"

namespace qm {

namespace {

Sprite* Art(GameObject& parent, const char* name, const std::string& sprite, Vec3 pos, int w, int h, int depth,
            Color c = Color::White()) {
    Sprite* s = PopupLayout::AddSpriteChild(parent, name, sprite, pos, w, h, depth, c);
    s->SetAtlas(HeroArt::kAtlas);
    PopupLayout::HideArtName(*s);
    return s;
}

}  // namespace

UI_FetterItem* UI_FetterItem::Build(GameObject& parent, ScrollView* list, int depth) {
    GameObject* cell = GameObject::Create("FetterItem", &parent).Get();
    Widget* self = cell->AddComponent<Widget>();
    self->SetDimensions(kWidth, kHeight - 10);
    auto* item = cell->AddComponent<UI_FetterItem>();
    item->selfWidget = self->GetHandle<Widget>();
    Sprite* bg = Art(*cell, "BG", "StoneBGframe", {0, 0, 0}, kWidth, kHeight - 14, depth, {0.92f, 0.88f, 0.82f, 1});
    bg->SetType(Sprite::Type::Sliced);
    item->_bg = bg->GetHandle<Sprite>();
    // Dragging on the background moves the whole bond list, as the background covers the area
    // where the list would otherwise receive the drag.
    auto* drag = bg->gameObject().AddComponent<DragScrollView>();
    drag->SetTarget(list);
    item->_bottomLine = Art(*cell, "BottomLine", "ribbonWhite", {0, -kHeight / 2 + 2, 0}, kWidth - 80, 6, depth + 1,
                            {0.55f, 0.5f, 0.45f, 0.6f})
                            ->GetHandle<Sprite>();
    item->row = FetterHeroRow::Build(*cell, -kWidth / 2 + 30, kWidth / 2 - 30, 62, -20, kWidth - 40, depth);
    item->_notification = Art(*cell, "Notification", "notification", {kWidth / 2 - 14, kHeight / 2 - 18, 0}, 30, 30, depth + 8)
                              ->GetHandle<Sprite>();
    item->_notification->gameObject().SetActive(false);
    cell->SetActive(false);
    return item;
}

void UI_FetterItem::Start() {
    if (Events* hub = Events::Instance().Get()) {
        hub->UI_Update_Is_FetterUp.Add(this, &UI_FetterItem::judgeNotifi);
        subscribed_ = true;
    }
    Setup(true);
}

void UI_FetterItem::OnDestroy() {
    if (!subscribed_) return;
    if (Events* hub = Events::Instance().Get()) hub->UI_Update_Is_FetterUp.Remove(this, &UI_FetterItem::judgeNotifi);
    subscribed_ = false;
}

// The pointer form of any_cast gives null for any type other than UI_FetterPopup::FetterItem, and
// the cell then stays as it was. Cells can be bound again, so the values taken from the bond are
// all replaced here.
void UI_FetterItem::SetData(const std::any& data) {
    const auto* item = std::any_cast<UI_FetterPopup::FetterItem>(&data);
    if (!item) return;
    gameObject().SetActive(true);
    gameObject().SetName("Fetter" + std::to_string(item->fetterIndex));
    _fetterIndex = item->fetterIndex;
    _isEnd = item->isEnd;
    _fetterDatas = Quillmoor_FetterDB::GetInstance().GetSimpleFetter(_fetterIndex);
    _heroItemCount = FetterHeroRow::HeroCount(_fetterDatas);
    // _fetterIndex must already hold the new id, because judgeNotifi ignores ids that differ from
    // it.
    judgeNotifi(_fetterIndex);
    Setup(false);
}

// The event reaches every subscribed cell, so each one updates its dot only for its own bond.
void UI_FetterItem::judgeNotifi(int index) {
    if (index != _fetterIndex) return;
    if (Sprite* n = _notification.Get())
        n->gameObject().SetActive(Quillmoor_FetterDB::GetInstance().GetIsActivedSimpleFetter(_fetterIndex));
}

// Draws the bound bond; with anim it also does the one-time work of Start. SetData must have
// supplied rows before Start, since an empty bond returns before the tap handler and the fade are
// set up.
void UI_FetterItem::Setup(bool anim) {
    if (_fetterDatas.empty()) return;
    _clicked = false;
    if (Sprite* line = _bottomLine.Get()) line->gameObject().SetActive(!_isEnd);
    // With enough heroes the icon row scrolls by itself, so the background stops dragging the list
    // and the icons take touches. With fewer, the icon colliders are off and touches fall to the
    // background; a tap ends in ClickItem either way.
    const bool scrolls = _heroItemCount >= FetterHeroRow::kScrollFrom;
    if (Sprite* bg = _bg.Get())
        if (auto* drag = bg->gameObject().GetComponent<DragScrollView>()) drag->SetEnabled(!scrolls);
    Handle<UI_FetterItem> self = GetHandle<UI_FetterItem>();
    FetterHeroRow::Draw(row, _fetterIndex, _fetterDatas, _heroItemDatas, false, scrolls, [self, scrolls](UI_FetterItemForHero& icon) {
        PopupHelper::RegisterButton(&icon.gameObject(), [self] {
            if (auto* item = self.Get()) item->ClickItem();
        }, false);
        if (auto* c = icon.gameObject().GetComponent<BoxCollider2D>()) c->SetEnabled(scrolls);
    });
    // Rebinding stops here: the background handler acts on whatever bond the cell holds at the
    // time, so it need not be registered again.
    if (!anim) return;
    if (Sprite* bg = _bg.Get())
        PopupHelper::RegisterButton(&bg->gameObject(), [self] {
            if (auto* item = self.Get()) item->ClickItem();
        }, false);
    StartCoroutine(FadeIn());
}

Routine UI_FetterItem::FadeIn() {
    _ableStart = false;
    if (Widget* w = selfWidget.Get()) w->SetAlpha(0);
    // The delay follows the bond id, not the row position: id 3 waits 0.3 s, fades for 0.2 s and
    // accepts taps after about 0.5 s.
    co_await Wait::Seconds(static_cast<float>(_fetterIndex) * 0.1f);
    if (Widget* w = selfWidget.Get()) WidgetTweens::Alpha(*w, 0, 1, 0.2f);
    co_await Wait::Seconds(0.2f);
    _ableStart = true;
}

void UI_FetterItem::ClickItem() {
    if (!_ableStart || _clicked) return;
    _clicked = true;
    // The id has to be stored before the popup loads, because the detail reads it when it starts.
    UI_FetterPopup::_fetterIndex = _fetterIndex;
    PopupHelper::LoadPopup(Enums::Popups::FetterFaderPopup, nullptr);
    StartCoroutine(ClearClicked());
}

// Keeps the cell closed to taps for 0.1 s, so a quick double tap opens one detail.
Routine UI_FetterItem::ClearClicked() {
    co_await Wait::Seconds(0.1f);
    _clicked = false;
}

// Points a cloned cell's handles at its own children instead of the template's. A new handle in
// the cell or in its row needs a line here too, or clones would change the template's object.
void UI_FetterItem::RemapReferences(const CopyMap& map) {
    TableViewCell::RemapReferences(map);
    map.RemapInPlace(_bg);
    map.RemapInPlace(_bottomLine);
    map.RemapInPlace(_notification);
    map.RemapInPlace(selfWidget);
    for (auto& l : row.titleLabels) map.RemapInPlace(l);
    for (auto& l : row.unLockLabels) map.RemapInPlace(l);
    map.RemapInPlace(row.heroItem);
    map.RemapInPlace(row.scrollView);
    map.RemapInPlace(row.heroItemParent);
    for (auto& h : _heroItemDatas) map.RemapInPlace(h);
}

}  // namespace qm
