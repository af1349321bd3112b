/*
 * Sells a fresh drop for the current level: it checks the gems, takes the price, restores the drop
 * and has every open view of the level redrawn. RefreshLoot does the work, and
 * RefreshLootSecondary puts a confirming second tap before it. The price labels are kept up to
 * date by UpdateRefreshPrice, and by the gem notice for their colour. Both refresh actions work
 * only on the level details screen.
 */
#include "lobby/loot/UI_LootRefresh.h"

#include <string>

#include "data/ColorList.h"
#include "data/GameSession.h"
#include "data/Tuning.h"
#include "lobby/loot/UI_ZoneLoot.h"
#include "lobby/map/UI_LevelInfo.h"
#include "lobby/map/UI_StarNode.h"
#include "lobby/map/UI_ZonePopup.h"
#include "platform/core/GameObject.h"
#include "platform/core/Signal.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/WidgetTweens.h"
#include "profile/ProfileNotices.h"
#include "profile/UserProfile.h"
#include "reporting/analytics/AnalyticsManager.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "reporting/events/Quillmoor_PointConifg.h"
#include "results/UI_ResultsPopup.h"
#include "sdk/OrsinaSDKManager.h"
#include "shell/boot/GeneralManager.h"
#include "shell/state/StateManager.h"
#include "shop/UI_ConfirmationPopup.h"

namespace qm {

namespace {
using SS = Enums::ScreenState;

Handle<UI_LootRefresh>& Current() {
    static Handle<UI_LootRefresh> h;
    return h;
}
// Switching the object off and on makes its appearance play again. A label that is switched off
// itself is left so.
void Reappear(const Handle<Label>& h) {
    if (Label* l = h.Get(); l && l->gameObject().ActiveSelf()) {
        l->gameObject().SetActive(false);
        l->gameObject().SetActive(true);
    }
}
}  // namespace

// The refresh row may stay hidden (and not yet awake) while the open map's loot holds it.
Handle<UI_LootRefresh> UI_LootRefresh::Instance() {
    if (!Current())
        if (UI_ZoneLoot* loot = UI_ZoneLoot::Instance().Get()) return loot->refresh;
    return Current();
}

void UI_LootRefresh::ListenToGems() {
    // Subscribed once for the run; the row is looked up at each notice, so rows built later are
    // served too.
    static Subscription gems = ProfileNotices::GemsChanged().Subscribe([] {
        if (UI_LootRefresh* r = UI_LootRefresh::Instance().Get()) r->CheckForGemLabelColor();
    });
}

void UI_LootRefresh::Awake() {
    Current() = GetHandle<UI_LootRefresh>();
    ListenToGems();
}

void UI_LootRefresh::OnDestroy() {
    // Leaves the slot alone if another row has since claimed it.
    if (Current().Get() == this) Current() = Handle<UI_LootRefresh>();
}

void UI_LootRefresh::ColorLabels(int price) {
    // Having exactly the price is enough: at a price of 10, 9 gems give red and 10 give the usual
    // gem colour.
    const Color color = UserProfile::Gems() < price ? Color{1, 0, 0, 1} : ColorList::GemFontColor();
    if (!gemCostLabels.empty())
        if (Label* first = gemCostLabels[0].Get()) first->SetColor(color);
    // The size check lets a row with fewer than four labels work with the first one alone.
    if (gemCostLabels.size() > 3)
        if (Label* fourth = gemCostLabels[3].Get()) fourth->SetColor(color);
}

void UI_LootRefresh::UpdateRefreshPrice() {
    const int price = Tuning::GetRefreshLootCost();
    for (const Handle<Label>& h : gemCostLabels)
        if (Label* l = h.Get()) l->SetText(std::to_string(price));
    ColorLabels(price);
    if (!gemCostLabels.empty()) Reappear(gemCostLabels[0]);
    if (gemCostLabels.size() > 3) Reappear(gemCostLabels[3]);
}

void UI_LootRefresh::CheckForGemLabelColor() {
    // On other screens the colour is left as it is; UpdateRefreshPrice sets it again along with
    // the text.
    if (StateManager::ScreenState() != SS::LevelDetails) return;
    ColorLabels(Tuning::GetRefreshLootCost());
}

void UI_LootRefresh::RefreshLoot() {
    if (StateManager::ScreenState() != SS::LevelDetails) return;
    const int price = Tuning::GetRefreshLootCost();
    // The balance is read once, and the check, the report and the deduction all use it, so the
    // reported before and after values match what is stored.
    const int before = UserProfile::Gems();
    if (before < price) {
        // Too few gems lead to the out-of-gems dialog, and nothing is charged, reported or
        // counted.
        if (auto dialog = UI_ConfirmationPopup::Instance()) dialog->LaunchOutOfGems();
        return;
    }
    if (auto sdk = OrsinaSDKManager::GetInstance())
        sdk->CustomEventDot(Quillmoor_PointConifg::GetPointString(Quillmoor_PointConifg::PointConifgEnum::Quillmoor_Skip));
    Quillmoor_DataUpLoading& report = Quillmoor_DataUpLoading::GetInstance();
    // The change is reported as negative because gems are spent: 50 gems at a price of 10 give
    // -10, 50 and 40.
    report.UpLoadingDataForGem(-price, DataUpEnums::CostPotID::RefreshLoot, DataUpEnums::AddPotID::None, before,
                               before - price);
    UserProfile::SetGems(before - price);
    const bool dark = StateManager::DarkMode();
    report.UpLoadingDataForQuickLootFlash(UserProfile::GetCurrentLevelIndex(dark, Enums::LevelMode::Easy), dark,
                                          GeneralManager::QuickLootEnterPointIDReflash, price);
    UI_ZoneLoot::ReportFollowUp(DataUpEnums::FleshOrCompeletID::Flesh);
    UserProfile::AddToLootRefreshCounter();
    // The level's drop comes back; an open results popup goes, and the panel shows the drop.
    UserProfile::RefreshDrop(GameSession::CurrentStage, GameSession::CurrentLevelIndex);
    if (auto* results = static_cast<UI_ResultsPopup*>(UI_ResultsPopup::Instance.Get())) results->DestroyMyself();
    if (UI_ZonePopup* map = UI_ZonePopup::Instance().Get())
        if (UI_LevelInfo* info = map->LevelInfo.Get()) info->UpdateLevelInfoVisuals();
    if (UI_StarNode* node = UI_StarNode::SelectedNode.Get()) node->UpdateNodeStatus(true);
    if (UI_ZoneLoot* loot = UI_ZoneLoot::Instance().Get()) {
        // The restored drop has yet to be looted, so Collect is put away before the loot buttons
        // are redrawn.
        loot->ToggleCollectButton(false);
        loot->Redraw();
    }
    AnalyticsManager::ReportLootRefresh(price);
    // Reads the cost anew instead of reusing price, so the labels show what the next refresh costs
    // after the counter has gone up.
    UpdateRefreshPrice();
}

void UI_LootRefresh::RefreshLootSecondary() {
    // Taps within half a second of the first are ignored, so a quick double tap cannot confirm. A
    // tap at 0 s arms the button, one at 0.3 s is dropped and one at 0.6 s refreshes.
    if (refreshwait || StateManager::ScreenState() != SS::LevelDetails) return;
    Label* label = refreshConfirmation.Get();
    if (!refreshToConfirm) {
        refreshToConfirm = refreshwait = true;
        if (label) {
            // Ends any tween still running on the label, so that an old fade does not compete with
            // the new one.
            Tweens::Complete(&label->gameObject());
            WidgetTweens::Alpha(*label, 1, 0.2f);
            Tweens::PunchScale(label->gameObject(), 0.1f, 0.3f, 4, 0.4f);
        }
        Tweens::Delay(0.5f, [self = GetHandle<UI_LootRefresh>()] {
            if (UI_LootRefresh* r = self.Get()) r->refreshwait = false;
        });
        return;
    }
    if (label) {
        Tweens::Complete(&label->gameObject());
        WidgetTweens::Alpha(*label, 0, 0.2f);
    }
    // Cleared before the refresh, so the next attempt asks again even if this one ends in the
    // out-of-gems dialog.
    refreshToConfirm = false;
    RefreshLoot();
}

void UI_LootRefresh::ResetRefreshConfirmation() {
    refreshToConfirm = refreshwait = false;
    if (Label* label = refreshConfirmation.Get()) {
        // Completed before the alpha is set; a fade-in finished afterwards would bring the label
        // back to 1.
        Tweens::Complete(&label->gameObject());
        label->SetAlpha(0);
    }
}

}  // namespace qm
