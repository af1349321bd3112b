/*
 * Supplies the gold gift's part of the shared gift page, from its show rule and pack to its
 * purchase event and reward items. Awake publishes the page through Current and hands ShowRule's
 * answer to InitShow. Since PackId asks DB each time, the pack can differ between two calls once
 * the stored state changes.
 */
#include "offers/popups/timegift/UI_GoldGradePayPopup.h"

#include "data/Quillmoor_ActionLimitDB.h"
#include "offers/catalogue/packs/Quillmoor_GoldGradePayDB.h"
#include "offers/popups/timegift/UI_GoldGradePayItem.h"
#include "platform/core/GameObject.h"
#include "shell/state/Events.h"
#include "shell/state/Quillmoor_LoadTime.h"
#include "shop/Purchaser.h"

namespace qm {

namespace {
Handle<UI_GoldGradePayPopup>& Current() {
    static Handle<UI_GoldGradePayPopup> h;
    return h;
}
using DB = Quillmoor_GoldGradePayDB;
}  // namespace

Handle<UI_GoldGradePayPopup> UI_GoldGradePayPopup::Instance() { return Current(); }

void UI_GoldGradePayPopup::Awake() {
    Current() = GetHandle<UI_GoldGradePayPopup>();
    InitShow(Enums::MatchDBGiftType::GoldGradePay, ShowRule());
}

void UI_GoldGradePayPopup::OnDestroy() {
    // The slot may already belong to a newer page, which must stay reachable through Instance.
    if (Current().Get() == this) Current() = {};
    Quillmoor_TimeGiftItem::OnDestroy();
}

bool UI_GoldGradePayPopup::ShowRule() const {
    const int pack = PackId();
    // Besides the action limit and the show state, GetStateAllGoldGrade must be 0. The pack is
    // checked against both the product list, counted from 1, and the table, so an id known to just
    // one of them hides the page.
    return Quillmoor_ActionLimitDB::GetInstance().JudgeLimit("GoldGradePay") && DB::GetGoldGradeShowState() == 1 &&
           DB::GetStateAllGoldGrade() == 0 && pack >= 1 && pack <= static_cast<int>(Products().size()) &&
           Table().Has(pack);
}

int UI_GoldGradePayPopup::PackId() const { return DB::GetNowGoldGradeID(); }
const std::vector<std::string>& UI_GoldGradePayPopup::Products() const { return Purchaser::kProductIDGoldGrade(); }
void UI_GoldGradePayPopup::BuyAt(Purchaser& purchaser, int index) const { purchaser.BuyGoldGradePayGift(index); }
const OfferTable& UI_GoldGradePayPopup::Table() const { return DB::Table(); }

double UI_GoldGradePayPopup::TimeLeft() const {
    // The run is 86400 seconds long. Ended cuts in below one second, so a result of 0.8 already
    // counts as over.
    return TimeLeftOfRun(DB::State().Start(), Quillmoor_LoadTime::Now(), 24 * 3600.0);
}

Subscription UI_GoldGradePayPopup::SubscribePurchase(Events& hub) {
    Handle<UI_GoldGradePayPopup> self = GetHandle<UI_GoldGradePayPopup>();
    return hub.UI_On_PurchaseGoldGradePayGiftFinished.Subscribe([self](bool ok) {
        // The subscription holds a handle, so a result that comes after the page is gone is
        // ignored.
        if (auto* p = self.Get()) p->OnPurchaseFinished(ok);
    });
}

TimeGiftRewardItem* UI_GoldGradePayPopup::NewItem(GameObject& parent) const {
    GameObject* o = GameObject::Create("Item", &parent).Get();
    auto* item = o->AddComponent<UI_GoldGradePayItem>();
    // The template has to be built here because Setup draws through the handles it fills; the pack
    // and row come later, through Init.
    TimeGiftRewardItem::BuildTemplate(*o, *item);
    return item;
}

}  // namespace qm
