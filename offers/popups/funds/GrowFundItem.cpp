/*
 * Fills one row of the fund list. SetData unpacks the table's row into _data and _index, and Setup
 * then writes the level, gives the three reward cells the same fund, row and level with a
 * different column each, and sets the mask. The fade-in is started from Start and not from
 * SetData, so giving the cell new data does not replay it.
 */
#include "offers/popups/funds/GrowFundItem.h"

#include "offers/popups/funds/GrowFundRewardItem.h"
#include "platform/core/CopyMap.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"
#include "profile/UserProfile.h"

namespace qm {

namespace {
using G = Enums::MatchDBGrowthFundType;
}

void GrowFundItem::Awake() {
    if (Widget* w = gameObject().GetComponent<Widget>()) _selfWidget = w->GetHandle<Widget>();
}

void GrowFundItem::Start() { StartCoroutine(OnLaunchPage()); }

Routine GrowFundItem::OnLaunchPage() {
    if (Widget* w = _selfWidget.Get()) w->SetAlpha(0);
    // Row 3 waits 0.3 s and then fades in over another 0.3 s.
    co_await Wait::Seconds(static_cast<float>(_index) * 0.1f);
    if (Widget* w = _selfWidget.Get()) WidgetTweens::Alpha(*w, 0, 1, 0.3f);
}

void GrowFundItem::SetData(const std::any& data, int index) {
    TableViewCell::SetData(data, index);
    const auto* row = std::any_cast<UI_GrowthFundPopup::GrowthFundItemData>(&data);
    if (!row) {
        Log::Error("GrowFundItem: the list gave a row that is no growth-fund row; the cell is left as it was");
        return;
    }
    _data = *row;
    _index = index;
    Setup();
}

void GrowFundItem::Setup() {
    if (Label* l = levelNumLabels.Get()) l->SetText(std::to_string(_data.level));
    const std::pair<const Handle<GrowFundRewardItem>*, G> items[] = {
        {&_leftItem, G::free}, {&_middleItem, G::cheap}, {&_rightItem, G::expensive}};
    for (const auto& [h, column] : items)
        if (GrowFundRewardItem* item = h->Get()) item->Init(_data.type, _data.id, _data.level, column);
    // The comparison is strict: at XP level 10 the level 10 row is already uncovered.
    if (GameObject* mask = _hideMask.Get()) mask->SetActive(UserProfile::XPLevel() < _data.level);
}

void GrowFundItem::RemapReferences(const CopyMap& map) {
    TableViewCell::RemapReferences(map);
    map.RemapInPlace(levelNumLabels);
    map.RemapInPlace(_leftItem);
    map.RemapInPlace(_middleItem);
    map.RemapInPlace(_rightItem);
    map.RemapInPlace(_hideMask);
    map.RemapInPlace(_selfWidget);
}

}  // namespace qm
