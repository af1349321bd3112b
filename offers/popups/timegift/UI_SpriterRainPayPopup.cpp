/*
 * Supplies the spirit gift's part of the shared gift page. It differs from a fixed one-day gift in
 * two ways: the page also depends on the "Spriter" switch, and the length of the run is read from
 * the pack's own table row. Awake makes the page current and gives ShowRule's answer to InitShow;
 * the pack id is asked from DB whenever it is needed.
 */
#include "offers/popups/timegift/UI_SpriterRainPayPopup.h"

#include "data/Quillmoor_ActionLimitDB.h"
#include "data/Quillmoor_ControllerDB.h"
#include "offers/catalogue/packs/Quillmoor_SpriterRainPayDB.h"
#include "offers/popups/timegift/UI_SpriterRainPayItem.h"
#include "platform/core/GameObject.h"
#include "shell/state/Events.h"
#include "shell/state/Quillmoor_LoadTime.h"
#include "shop/Purchaser.h"

namespace qm {

namespace {
Handle<UI_SpriterRainPayPopup>& Current() {
    static Handle<UI_SpriterRainPayPopup> h;
    return h;
}
using DB = Quillmoor_SpriterRainPayDB;
}  // namespace

Handle<UI_SpriterRainPayPopup> UI_SpriterRainPayPopup::Instance() { return Current(); }

void UI_SpriterRainPayPopup::Awake() {
    Current() = GetHandle<UI_SpriterRainPayPopup>();
    InitShow(Enums::MatchDBGiftType::SpriterRainPay, ShowRule());
}

void UI_SpriterRainPayPopup::OnDestroy() {
    // Only the page that still holds the slot clears it, so destroying an old page late does not
    // hide a newer one.
    if (Current().Get() == this) Current() = {};
    Quillmoor_TimeGiftItem::OnDestroy();
}

bool UI_SpriterRainPayPopup::ShowRule() const {
    const int pack = PackId();
    // The tests run left to right and stop at the first failure, so the table is asked last, with
    // a pack id already known to lie between 1 and the number of products.
    return Quillmoor_ControllerDB::Instance().JudgeLimit("Spriter") &&
           Quillmoor_ActionLimitDB::GetInstance().JudgeLimit("SpriterRainPay") && DB::GetSpriterRainShowState() == 1 && pack >= 1 && pack <= static_cast<int>(Products().size()) &&
           Table().Has(pack);
}

int UI_SpriterRainPayPopup::PackId() const { return DB::GetSpriterRainIndex(); }
const std::vector<std::string>& UI_SpriterRainPayPopup::Products() const { return Purchaser::kProductIDSpriterRain(); }
void UI_SpriterRainPayPopup::BuyAt(Purchaser& purchaser, int index) const { purchaser.BuySpriterRainPayGift(index); }
const OfferTable& UI_SpriterRainPayPopup::Table() const { return DB::Table(); }

double UI_SpriterRainPayPopup::TimeLeft() const {
    // The pack's own run, in hours.
    return TimeLeftOfRun(DB::State().Start(), Quillmoor_LoadTime::Now(), Table().Int(PackId(), "time") * 3600.0);
}

Subscription UI_SpriterRainPayPopup::SubscribePurchase(Events& hub) {
    Handle<UI_SpriterRainPayPopup> self = GetHandle<UI_SpriterRainPayPopup>();
    return hub.UI_On_PurchaseSpriterRainPayGiftFinished.Subscribe([self](bool ok) {
        // The handle is looked up when the event fires, not when subscribing, so a destroyed page
        // is skipped.
        if (auto* p = self.Get()) p->OnPurchaseFinished(ok);
    });
}

TimeGiftRewardItem* UI_SpriterRainPayPopup::NewItem(GameObject& parent) const {
    GameObject* o = GameObject::Create("Item", &parent).Get();
    auto* item = o->AddComponent<UI_SpriterRainPayItem>();
    // Fills the sprite and label handles that Setup and AfterDraw use; Init still has to name the
    // pack and row before Start.
    TimeGiftRewardItem::BuildTemplate(*o, *item);
    return item;
}

}  // namespace qm
