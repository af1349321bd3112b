/*
 * Fills and drives a row of the spend-milestone list. The list hands a milestone id to SetData,
 * which reads the threshold and the total paid and has Setup write the labels, lay out the reward
 * cells and pick the button. Start runs Setup again with the fade-in, and that coroutine registers
 * the taps. Taps go on to the current UI_TotalPayGiftPopup, while the claim state stays in
 * Quillmoor_TotalPayDB and is read afresh whenever it is needed.
 */
#include "offers/popups/totalpay/UI_TotalPayGiftItem.h"

#include <algorithm>

#include "offers/catalogue/packs/Quillmoor_TotalPayDB.h"
#include "offers/catalogue/tables/Quillmoor_PayConfig.h"
#include "offers/popups/totalpay/UI_TotalPayGiftItemToItem.h"
#include "offers/popups/totalpay/UI_TotalPayGiftPopup.h"
#include "platform/core/CopyMap.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"
#include "profile/UserProfile.h"
#include "shell/popups/PopupHelper.h"
#include "shell/util/Core.h"

namespace qm {

namespace {
void SetLabels(const UI_TotalPayGiftItem::Labels& set, const std::string& text) {
    for (const Handle<Label>& h : set)
        if (Label* l = h.Get()) l->SetText(text);
}
void Show(const Handle<GameObject>& o, bool on) {
    if (GameObject* g = o.Get()) g->SetActive(on);
}
}  // namespace

// The paid amount is capped at the threshold: 80 paid towards 50 shows 50 of 50 in FFFFFF, while
// 30 paid shows 30 of 50 in FF7F80. The last tag returns the closing bracket to FFFFFF.
std::string UI_TotalPayGiftItem::ProgressText(float total, float threshold) {
    const char* colour = threshold > total ? "[FF7F80]" : "[FFFFFF]";
    return "(" + std::string(colour) + Quillmoor_PayConfig::PriceText(std::min(total, threshold)) + "/" +
           Quillmoor_PayConfig::PriceText(threshold) + "[FFFFFF])";
}

void UI_TotalPayGiftItem::SetData(const std::any& data, int index) {
    TableViewCell::SetData(data, index);
    // The pointer form of any_cast gives null instead of throwing, and it matches only a payload
    // stored as exactly int.
    const int* id = std::any_cast<int>(&data);
    if (!id) {
        Log::Error("UI_TotalPayGiftItem: the list gave a row that is no milestone id; the row is left as it was");
        return;
    }
    giftID = *id;
    totalPayNum = Quillmoor_TotalPayDB::GetTotalPayReWardByID(giftID);
    totalPayProNum = UserProfile::TotalPay();
    // The row may now stand for another milestone, so the tap lock left by the earlier one is
    // lifted.
    clicked = false;
    Setup(false);
}

void UI_TotalPayGiftItem::Start() { Setup(true); }

void UI_TotalPayGiftItem::Setup(bool fadeIn) {
    // Milestone ids start at 1, so 0 means that no id has arrived yet. Start then draws nothing
    // and starts no fade-in, which leaves the buttons unregistered.
    if (giftID <= 0) return;
    SetLabels(totalPayNumLabels, Quillmoor_PayConfig::GetUnit() + Quillmoor_PayConfig::PriceText(totalPayNum));
    SetLabels(totalPayProLabels, ProgressText(totalPayProNum, totalPayNum));
    // The row's sub-cells (the template and its earlier copies) hidden and pooled in child
    // order; one taken, or copied from the template, per reward.
    _simpleItems.clear();
    UI_TotalPayGiftItemToItem* templ = simpleItem.Get();
    if (templ && templ->gameObject().Parent()) {
        for (const auto& child : templ->gameObject().Parent()->Children())
            if (auto* sub = child->GetComponent<UI_TotalPayGiftItemToItem>()) {
                child->SetActive(false);
                _simpleItems.push_back(sub->GetHandle<UI_TotalPayGiftItemToItem>());
            }
    }
    const int n = Quillmoor_TotalPayDB::GetTotalPayItemCountByIndex(giftID);
    std::size_t next = 0;
    for (int k = 0; k < n && templ; ++k) {
        UI_TotalPayGiftItemToItem* sub = next < _simpleItems.size() ? _simpleItems[next++].Get() : nullptr;
        // With three rewards and only the template pooled, the template takes reward 0 and two
        // copies are made, at x 0, 60 and 120. A later Setup finds those copies among the children
        // and reuses them.
        if (!sub) sub = Core::Duplicate(templ);
        if (!sub) break;
        sub->gameObject().SetActive(true);
        sub->gameObject().transform().SetLocalPosition({60.0f * static_cast<float>(k), 0, 0});
        sub->Init(giftID, k);
    }
    ReflashButtons();
    if (fadeIn) StartCoroutine(FadeIn());
}

void UI_TotalPayGiftItem::ReflashButtons() {
    // State 0 is not reached yet, 1 is claimable and 2 is claimed; another value would hide all
    // three objects.
    const int s = Quillmoor_TotalPayDB::GetSimpleStateTotalPayReward(giftID);
    Show(unFinishButton, s == 0);
    Show(getButton, s == 1);
    Show(readyButton, s == 2);
}

Routine UI_TotalPayGiftItem::FadeIn() {
    if (Widget* w = selfWidget.Get()) w->SetAlpha(0);
    // The delay staggers the rows: milestone 3 waits 0.3 s, fades for 0.2 s and takes taps after
    // about 0.5 s. The widget is looked up again after the wait, since it may be gone by then.
    co_await Wait::Seconds(static_cast<float>(giftID) * 0.1f);
    if (Widget* w = selfWidget.Get()) {
        WidgetTweens::Alpha(*w, 0, 1, 0.2f);
        co_await Wait::Seconds(0.2f);
    }
    ableStart = true;
    Handle<UI_TotalPayGiftItem> self = GetHandle<UI_TotalPayGiftItem>();
    PopupHelper::RegisterButton(getButton.Get(), [self] {
        if (auto* row = self.Get()) row->GetRewardClicked();
    }, true);
    PopupHelper::RegisterButton(unFinishButton.Get(), [self] {
        if (auto* row = self.Get()) row->UnfinishClicked();
    }, true);
}

void UI_TotalPayGiftItem::GetRewardClicked() {
    // The state is asked again at the tap, because the button on screen only reflects the last
    // ReflashButtons.
    if (!ableStart || clicked || Quillmoor_TotalPayDB::GetSimpleStateTotalPayReward(giftID) != 1) return;
    clicked = true;
    if (Handle<UI_TotalPayGiftPopup> popup = UI_TotalPayGiftPopup::Instance()) popup->OutPopup(giftID);
    ReflashButtons();
}

void UI_TotalPayGiftItem::UnfinishClicked() {
    if (!ableStart || clicked) return;
    clicked = true;
    if (Handle<UI_TotalPayGiftPopup> popup = UI_TotalPayGiftPopup::Instance()) popup->GoGems();
}

// A copied row starts with handles to the source row's parts; remapping turns them to its own.
// _simpleItems is left out because Setup clears and rebuilds it.
void UI_TotalPayGiftItem::RemapReferences(const CopyMap& map) {
    TableViewCell::RemapReferences(map);
    for (auto& l : totalPayNumLabels) map.RemapInPlace(l);
    for (auto& l : totalPayProLabels) map.RemapInPlace(l);
    map.RemapInPlace(getButton);
    map.RemapInPlace(unFinishButton);
    map.RemapInPlace(readyButton);
    map.RemapInPlace(simpleItem);
    map.RemapInPlace(selfWidget);
}

}  // namespace qm
