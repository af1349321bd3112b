/*
 * Fills one row of the purchase sheet with a reward from either the growth fund or the battle
 * pass, as the current screen state decides. SetData unpacks the row and keeps a copy, then takes
 * the path for its kind. Both paths end in PassPayRewardDrawing::Draw, which receives the row's
 * widgets and a lookup that reads table fields by key. Init sets the pass fields without drawing,
 * so Setup has to follow it.
 */
#include "offers/popups/pass/UI_PassPayPayInsiderItem.h"

#include "offers/catalogue/packs/Quillmoor_PassPayDB.h"
#include "offers/catalogue/tables/GrowthFundDB.h"
#include "offers/popups/pass/PassPayRewardDrawing.h"
#include "platform/core/CopyMap.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"
#include "shell/state/StateManager.h"

namespace qm {

namespace {
using S = Enums::ScreenState;
using F = Enums::MatchDBItemPro;
}  // namespace

void UI_PassPayPayInsiderItem::Start() { StartCoroutine(OnLanuch()); }

Routine UI_PassPayPayInsiderItem::OnLanuch() {
    // The fade is skipped if the widget is gone, but the routine still waits out the same 0.3
    // seconds and one more frame.
    if (Widget* w = selfWidget.Get()) WidgetTweens::Alpha(*w, 0, 1, 0.3f);
    co_await Wait::Seconds(0.3f);
    co_await Wait::NextFrame();
}

void UI_PassPayPayInsiderItem::Init(int stageID, int level, int rewardInd, Enums::MatchDBPassPayGiftType type) {
    nowStageIndex = stageID;
    levelID = level;
    rewardIndex = rewardInd;
    itemType = type;
}

// The screen state picks the expected type, so it must already match the rows being filled. The
// pointer form of any_cast yields null on a mismatch instead of throwing, and the row's fields
// then keep their values. In any other state nothing happens.
void UI_PassPayPayInsiderItem::SetData(const std::any& item) {
    const S state = StateManager::ScreenState();
    if (state == S::GrowthFund) {
        const auto* d = std::any_cast<UI_PassPayPayPopInsider::GrowthFunditemData>(&item);
        if (!d) {
            Log::Error("UI_PassPayPayInsiderItem: a fund row the sheet cannot show; the row stays empty");
            return;
        }
        data = *d;
        InitGrowthFundData();
    } else if (state == S::PassPay) {
        const auto* d = std::any_cast<UI_PassPayPayPopInsider::PassPayData>(&item);
        if (!d) {
            Log::Error("UI_PassPayPayInsiderItem: a pass row the sheet cannot show; the row stays empty");
            return;
        }
        _data = *d;
        nowStageIndex = d->NowStageID;
        levelID = d->Id;
        // Resets whatever index Init or an earlier use left behind, so a pass row shows the tier's
        // entry 0.
        rewardIndex = 0;
        itemType = d->Type;
        Setup();
    }
}

void UI_PassPayPayInsiderItem::Setup() { InitData(); }

void UI_PassPayPayInsiderItem::InitData() {
    // Copied to locals because [=] would otherwise capture this and read the fields whenever the
    // lookup runs.
    const int chapter = nowStageIndex, level = levelID, tier = Enums::ToInt(itemType), index = rewardIndex;
    PassPayRewardDrawing::Draw({iconSprite, otherIconSprite, randomIconSprite, rewardLabels, rewardInfoLabels},
                               [=](const std::vector<F>& keys) {
                                   return Quillmoor_PassPayDB::GetSimplePassPayItemInfromatinoByName(chapter, level, tier,
                                                                                                       index, keys);
                               },
                               PassPayRewardDrawing::kSheetScales);
}

void UI_PassPayPayInsiderItem::InitGrowthFundData() {
    const int id = data.Id, tier = Enums::ToInt(data.Type);
    const bool drawn = PassPayRewardDrawing::Draw(
        {iconSprite, otherIconSprite, randomIconSprite, rewardLabels, rewardInfoLabels},
        [=](const std::vector<F>& keys) { return GrowthFundDB::GetGrowthFundInfoByName(id, tier, keys); },
        PassPayRewardDrawing::kRowScales);
    // Some kinds are expected not to draw: XP, ArenaChest and Bundle pass silently. An empty
    // lookup becomes None and is logged, like any other kind.
    if (drawn) return;
    const std::vector<int> f = GrowthFundDB::GetGrowthFundInfoByName(id, tier, {F::id});
    const auto type = f.empty() ? Enums::ItemType::None : static_cast<Enums::ItemType>(f[0]);
    if (type != Enums::ItemType::XP && type != Enums::ItemType::ArenaChest && type != Enums::ItemType::Bundle)
        Log::Error("不存在");
}

// Points the handles of a copied cell at the copy's own children. A new handle field needs a line
// here, or copies would keep referring to the source cell's widget.
void UI_PassPayPayInsiderItem::RemapReferences(const CopyMap& map) {
    TableViewCell::RemapReferences(map);
    map.RemapInPlace(rewardLabels);
    map.RemapInPlace(rewardInfoLabels);
    map.RemapInPlace(iconSprite);
    map.RemapInPlace(otherIconSprite);
    map.RemapInPlace(randomIconSprite);
    map.RemapInPlace(selfWidget);
}

}  // namespace qm
