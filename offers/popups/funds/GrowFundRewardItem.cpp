/*
 * Draws one reward of a fund row and handles taps on it. Init stores the fund, row, level and
 * column, and Setup then draws the icon and amount and calls InitWidget, which reads the claim
 * state from GrowthFundDB and fits the overlays and the tap action to it. A claim is passed to the
 * fund popup, which arranges the grant. Both tap actions share the clicked flag, which waitForCD
 * clears.
 */
#include "offers/popups/funds/GrowFundRewardItem.h"

#include "offers/catalogue/tables/GrowthFundDB.h"
#include "offers/popups/funds/UI_GrowthFundPopup.h"
#include "platform/core/CopyMap.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "shell/boot/GeneralManager.h"
#include "shell/popups/PopupHelper.h"
#include "shell/state/StateManager.h"

namespace qm {

namespace {
using G = Enums::MatchDBGrowthFundType;
using F = Enums::MatchDBItemPro;
using I = Enums::ItemType;
using Look = PassPayRewardDrawing::Look;

void Show(const Handle<GameObject>& o, bool on) {
    if (GameObject* g = o.Get()) g->SetActive(on);
}
}  // namespace

// Gold and DarkGold give the same picture for the same darkMode: DarkGold with darkMode false
// still gets CoinIconUI3_1.5x. The types taken from the battle pass have their name fields
// cleared, as Draw uses just the slot and the sprite.
Look GrowFundRewardItem::LookOf(Enums::ItemType type, int bindID, bool isDark, bool darkMode) {
    switch (type) {
        case I::Gold:
        case I::DarkGold: return {Look::Slot::Icon, darkMode ? "CoinIconUI3_1.5x_dark" : "CoinIconUI3_1.5x", "", ""};
        case I::Token:
        case I::Gems:
        case I::Bubble:
        case I::Spice:
        case I::Material:
        case I::Figurine:
        case I::Key:
        case I::DarkKey:
        case I::GemKey:
        case I::DarkGemKey:
        case I::SuperGemKey:
        case I::DarkSuperGemKey:
        case I::Energy:
        case I::ArenaCoins:
        case I::Evo: {
            Look look = PassPayRewardDrawing::LookOf(type, bindID, isDark);
            look.nameKey.clear();
            look.nameText.clear();
            return look;
        }
        case I::XP:
        case I::ArenaChest:
        case I::Bundle: return {};
        default:
            Log::Error("不存在");
            return {};
    }
}

void GrowFundRewardItem::Init(int fund, int rowId, int rowLevel, Enums::MatchDBGrowthFundType column) {
    currentIndx = fund;
    id = rowId;
    level = rowLevel;
    itemType = column;
    Setup();
}

// itemState goes back to -1 so that InitWidget cannot mistake a new row's state for one already
// drawn: a cell moved from one claimable row to another would return early and keep the old lock.
// The icons are hidden first because Draw turns on at most one of them.
void GrowFundRewardItem::Setup() {
    itemState = -1;
    for (const Handle<Sprite>* s : {&iconSprite, &otherIconSprite, &randomIconSprite})
        if (Sprite* sprite = s->Get()) sprite->gameObject().SetActive(false);
    clicked = false;
    Draw();
    InitWidget();
}

void GrowFundRewardItem::Draw() {
    // The values come back in the order asked for: f[0] is the item type, f[1] the amount, f[2]
    // the dark flag and f[3] the bound id. ShowItemInfo asks in another order, so its indexes
    // differ.
    const std::vector<int> f = GrowthFundDB::GetGrowthFundInfoByName(id, Column(), {F::id, F::num, F::isDark, F::bindID});
    if (f.size() != 4 || !GrowthFundDB::GetDataById(id)) {
        Log::Warning("GrowFundRewardItem: no growth-fund row " + std::to_string(id) + "; nothing is drawn");
        return;
    }
    const Look look = LookOf(static_cast<I>(f[0]), f[3], f[2] != 0, StateManager::DarkMode());
    Sprite* target = look.slot == Look::Slot::Icon     ? iconSprite.Get()
                     : look.slot == Look::Slot::Other  ? otherIconSprite.Get()
                     : look.slot == Look::Slot::Random ? randomIconSprite.Get()
                                                       : nullptr;
    if (look.slot == Look::Slot::None) return;
    if (target) {
        // Keys and evolution materials are drawn with the results' prizes, the rest with the
        // collected drops.
        const bool results = look.sprite.rfind("key_", 0) == 0 || look.sprite.rfind("Evo_", 0) == 0;
        target->SetAtlas(results ? "ResultsAtlas" : "CollectionFXAtlas");
        target->SetSpriteName(look.sprite);
        target->gameObject().SetActive(true);
    }
    if (Label* amount = rewardLabels.Get()) amount->SetText("x" + std::to_string(f[1]));
    // This follows SetSpriteName, so that the size is taken from the new picture before the slot's
    // scale is applied.
    const std::pair<const Handle<Sprite>*, float> scaled[] = {
        {&randomIconSprite, 1.0f}, {&otherIconSprite, 1.2f}, {&iconSprite, 1.1f}};
    for (const auto& [h, k] : scaled)
        if (Sprite* sprite = h->Get()) {
            sprite->MakePixelPerfect();
            sprite->gameObject().transform().SetLocalScale({k, k, k});
        }
}

// Returns at once when the state is the one last drawn, so repeated calls do not register the
// button again. The tap action is chosen along with the overlays: state 1 claims, while 0 and 2
// open the item's information.
void GrowFundRewardItem::InitWidget() {
    const int s = GrowthFundDB::GetGrowthFundRewardState(currentIndx, level, Column());
    if (s == itemState) return;
    itemState = s;
    Show(lockWidget, (itemType == G::cheap && !GrowthFundDB::GetBuyGrowthFundState(currentIndx, 1)) ||
                         (itemType == G::expensive && !GrowthFundDB::GetBuyGrowthFundState(currentIndx, 2)));
    // The button holds a handle and not this, so a tap that arrives after the cell is gone does
    // nothing.
    Handle<GrowFundRewardItem> self = GetHandle<GrowFundRewardItem>();
    auto bind = [&](void (GrowFundRewardItem::*act)()) {
        PopupHelper::RegisterButton(&gameObject(), [self, act] {
            if (GrowFundRewardItem* item = self.Get()) (item->*act)();
        }, false);
    };
    switch (s) {
        case 0:
            Show(getShowWidget, false);
            Show(readGetWidget, false);
            bind(&GrowFundRewardItem::ShowItemInfo);
            break;
        case 1:
            Show(getShowWidget, false);
            Show(readGetWidget, true);
            bind(&GrowFundRewardItem::GetClicked);
            break;
        case 2:
            Show(getShowWidget, true);
            Show(readGetWidget, false);
            bind(&GrowFundRewardItem::ShowItemInfo);
            break;
        default: break;  // not readable: only the lock follows
    }
}

void GrowFundRewardItem::ReflashWidge() { InitWidget(); }

void GrowFundRewardItem::GetClicked() {
    Handle<UI_GrowthFundPopup> popup = UI_GrowthFundPopup::Instance();
    if (!popup || !popup->ableClicked()) return;
    // The state is read again instead of using itemState, since the reward may have been claimed
    // after the cell was last drawn.
    const int s = GrowthFundDB::GetGrowthFundRewardState(currentIndx, level, Column());
    if (s == 0 || s == 2 || clicked) return;
    clicked = true;
    StartCoroutine(waitForCD());
    popup->GetSimpleReward(currentIndx, id, itemType);
    ReflashWidge();
}

void GrowFundRewardItem::ShowItemInfo() {
    if (clicked) return;
    clicked = true;
    StartCoroutine(waitForCD());
    if (itemState == 1) return;
    const std::vector<int> f = GrowthFundDB::GetGrowthFundInfoByName(id, Column(), {F::id, F::bindID, F::isDark});
    if (f.size() != 3 || !GeneralManager::CreateItemForGameInfoPopup) return;
    GeneralManager::CreateItemForGameInfoPopup(static_cast<I>(f[0]), f[1], f[2] != 0);
}

Routine GrowFundRewardItem::waitForCD() {
    co_await Wait::Seconds(0.1f);
    clicked = false;
}

void GrowFundRewardItem::RemapReferences(const CopyMap& map) {
    Behaviour::RemapReferences(map);
    map.RemapInPlace(getShowWidget);
    map.RemapInPlace(readGetWidget);
    map.RemapInPlace(lockWidget);
    map.RemapInPlace(rewardLabels);
    map.RemapInPlace(iconSprite);
    map.RemapInPlace(otherIconSprite);
    map.RemapInPlace(randomIconSprite);
}

}  // namespace qm
