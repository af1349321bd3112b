/*
 * Fills one row of the pass list and fades it in. SetData copies the row and its index and then
 * runs Setup, while Start launches the fade, whose delay depends on that index.
 */
#include "offers/popups/pass/PassPayCell.h"

#include "offers/catalogue/packs/Quillmoor_PassPayDB.h"
#include "offers/popups/pass/UI_PassPayRewardItem.h"
#include "platform/core/CopyMap.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"

namespace qm {

namespace {
using T = Enums::MatchDBPassPayGiftType;
}

void PassPayCell::Awake() {
    if (Widget* w = gameObject().GetComponent<Widget>()) _selfWidget = w->GetHandle<Widget>();
}

void PassPayCell::Start() { StartCoroutine(OnLaunchPage()); }

Routine PassPayCell::OnLaunchPage() {
    if (Widget* w = _selfWidget.Get()) w->SetAlpha(0);
    // The delay grows with the row: index 3 stays invisible for 0.3 s and then fades in over
    // another 0.3 s.
    co_await Wait::Seconds(static_cast<float>(_index) * 0.1f);
    if (Widget* w = _selfWidget.Get()) WidgetTweens::Alpha(*w, 0, 1, 0.3f);
}

void PassPayCell::SetData(const std::any& data, int index) {
    TableViewCell::SetData(data, index);
    // The pointer form of any_cast gives null for a wrong type instead of throwing.
    const auto* row = std::any_cast<UI_PassPayGiftPopup::ItemData>(&data);
    if (!row) {
        Log::Error("PassPayCell: the list gave a row that is no pass level; the cell is left as it was");
        return;
    }
    _data = *row;
    _index = index;
    Setup();
}

void PassPayCell::Setup() {
    if (Label* l = levelNumLabels.Get()) l->SetText(std::to_string(_data.level));
    const std::pair<const Handle<UI_PassPayRewardItem>*, T> items[] = {
        {&_leftItem, T::free}, {&_middleItem, T::pay}, {&_rightItem, T::secpay}};
    for (const auto& [h, tier] : items)
        if (UI_PassPayRewardItem* item = h->Get()) item->Init(_data.page, _data.id, 0, tier);
    const int k = Quillmoor_PassPayDB::GetUtilLockLevelID(_data.page);
    // With k = 5 the levels from 5 on are masked; a negative k masks none.
    if (GameObject* mask = _hideMask.Get()) mask->SetActive(k >= 0 && _data.id >= k);
}

// Redirects the handles through the copy map; a new handle field needs its own line here.
void PassPayCell::RemapReferences(const CopyMap& map) {
    TableViewCell::RemapReferences(map);
    map.RemapInPlace(levelNumLabels);
    map.RemapInPlace(_leftItem);
    map.RemapInPlace(_middleItem);
    map.RemapInPlace(_rightItem);
    map.RemapInPlace(_hideMask);
    map.RemapInPlace(_selfWidget);
}

}  // namespace qm
