/*
 * Supplies the evolution gift's part of the shared gift page: when it shows, what it sells, how
 * long it runs and which reward items it builds. Awake makes the page current and passes
 * ShowRule's answer to InitShow. The pack id is not stored here but asked from DB at each call.
 */
#include "offers/popups/timegift/UI_EvoGradePayPopup.h"

#include "data/Quillmoor_ActionLimitDB.h"
#include "offers/catalogue/packs/Quillmoor_EvoGradePayDB.h"
#include "offers/popups/timegift/UI_EvoGradePayItem.h"
#include "platform/core/GameObject.h"
#include "shell/state/Events.h"
#include "shell/state/Quillmoor_LoadTime.h"
#include "shop/Purchaser.h"

namespace qm {

namespace {
Handle<UI_EvoGradePayPopup>& Current() {
    static Handle<UI_EvoGradePayPopup> h;
    return h;
}
using DB = Quillmoor_EvoGradePayDB;
}  // namespace

Handle<UI_EvoGradePayPopup> UI_EvoGradePayPopup::Instance() { return Current(); }

void UI_EvoGradePayPopup::Awake() {
    Current() = GetHandle<UI_EvoGradePayPopup>();
    InitShow(Enums::MatchDBGiftType::EvoGradePay, ShowRule());
}

void UI_EvoGradePayPopup::OnDestroy() {
    // Cleared only while it still points here, as a newer page may have replaced it; the base
    // class's own OnDestroy has to run in either case.
    if (Current().Get() == this) Current() = {};
    Quillmoor_TimeGiftItem::OnDestroy();
}

bool UI_EvoGradePayPopup::ShowRule() const {
    const int pack = PackId();
    // Pack ids count from 1: with three products, 1 to 3 pass and 0 or 4 does not. The table must
    // hold the pack as well.
    return Quillmoor_ActionLimitDB::GetInstance().JudgeLimit("EvoGradePay") && DB::GetEvoGradeShowState() == 1 && pack >= 1 && pack <= static_cast<int>(Products().size()) &&
           Table().Has(pack);
}

int UI_EvoGradePayPopup::PackId() const { return DB::GetEvoGradeIndex(); }
const std::vector<std::string>& UI_EvoGradePayPopup::Products() const { return Purchaser::kProductIDEvoGrade(); }
void UI_EvoGradePayPopup::BuyAt(Purchaser& purchaser, int index) const { purchaser.BuyEvoGradePayGift(index); }
const OfferTable& UI_EvoGradePayPopup::Table() const { return DB::Table(); }

double UI_EvoGradePayPopup::TimeLeft() const {
    return TimeLeftOfRun(DB::State().Start(), Quillmoor_LoadTime::Now(), 24 * 3600.0);
}

Subscription UI_EvoGradePayPopup::SubscribePurchase(Events& hub) {
    Handle<UI_EvoGradePayPopup> self = GetHandle<UI_EvoGradePayPopup>();
    return hub.UI_On_PurchaseEvoGradePayGiftFinished.Subscribe([self](bool ok) {
        // A purchase can finish after the page is destroyed; the handle is then empty and the
        // result is not passed on.
        if (auto* p = self.Get()) p->OnPurchaseFinished(ok);
    });
}

TimeGiftRewardItem* UI_EvoGradePayPopup::NewItem(GameObject& parent) const {
    GameObject* o = GameObject::Create("Item", &parent).Get();
    auto* item = o->AddComponent<UI_EvoGradePayItem>();
    // The template holds no row yet: the caller has to run Init before the item's Start, or it
    // draws pack 0, row 0.
    TimeGiftRewardItem::BuildTemplate(*o, *item);
    return item;
}

}  // namespace qm
