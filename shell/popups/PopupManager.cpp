/*
 * Connects the scene's event hub to popup loading. Start and OnDisable both call Wire, which adds
 * or removes one handler per hub list, and a handler acts only on a notice whose flag is true. The
 * handler names a fixed popup kind and hands it to Open, which asks the registry for the entry,
 * lets its preparation accept or decline, and then loads the template. Payloads travel as
 * std::any, so the sending handler and the receiving preparation must agree on the exact type.
 */
#include "shell/popups/PopupManager.h"

#include "platform/core/Log.h"
#include "shell/popups/PopupRegistry.h"

namespace qm {

namespace {

using P = Enums::Popups;

// Adds or removes by one flag, so Wire needs a single line per notice. The parameter pack is
// deduced from the list and from the handler, so a handler whose parameters differ from its list's
// does not compile.
template <class... A>
void Link(HandlerList<A...>& list, PopupManager* self, void (PopupManager::*handler)(A...), bool add) {
    if (add) list.Add(self, handler);
    else list.Remove(self, handler);
}

// The kinds whose launch notices the manager answers, in the order of its handlers.
const std::vector<P> kAnswered = {
    P::ItemPopup,         P::NewStore,         P::ChestsPopup,     P::StallPopup,     P::ResultsPopup,
    P::HeroesPopup,       P::GiftPopup,        P::DailyPopup,      P::SettingsPopup,  P::ArenaPopup,
    P::AmuletPopup,       P::ShootUpPopUp,     P::TotalPayPopup,   P::OnLinePopup,    P::NewUserPopup,
    P::PassPayPopup,      P::DailyTimePayPopup, P::CardPayPopup,   P::KeyStorePayPopup, P::StagePayPopup,
    P::GiftTimePayPopup,  P::ShopPopup,        P::TimeGiftPayPopup, P::SpiritPopup,   P::FetterPopup,
    P::GrowthFundPopup,
};

}  // namespace

// The list is written by hand and not derived from Wire, so a handler added there needs its kind
// added here too.
const std::vector<Enums::Popups>& PopupManager::AnsweredKinds() { return kAnswered; }

PopupHelper* PopupManager::Open(Enums::Popups kind, const std::any& payload) {
    // The entry stays owned by the registry; the pointer is only used within this call.
    const PopupRegistry::Entry* entry = PopupRegistry::Find(kind);
    if (!entry) {
        // Said once a kind: a missing registration is a fault of the start-up, not of the
        // player's taps.
        if (PopupRegistry::FirstMiss(kind))
            Log::Error("POPUP MANAGER: NO POPUP REGISTERED FOR " + Enums::ToString(kind) + "; NOTHING OPENS");
        return nullptr;
    }
    // An entry with an empty prepare counts as consent. A refusal returns before anything is
    // created, so there is nothing to undo.
    if (entry->prepare && !entry->prepare(payload)) return nullptr;
    // LoadPopup gets the kind but not the payload: the popup sees that data only through what
    // prepare stored, or through a later SetData as in onGrowthFund.
    return LoadPopup(kind, nullptr);
}

// Without a hub no handler is added and nothing here tries again, so the hub must exist by this
// manager's first frame.
void PopupManager::Start() {
    Events* hub = Events::Instance().Get();
    if (!hub) {
        Log::Error("POPUP MANAGER: NO EVENT HUB IN THIS SCENE");
        return;
    }
    Wire(*hub, true);
}

// The hub is looked up again instead of being kept, so when it is already gone at scene teardown
// the removal is simply skipped.
void PopupManager::OnDisable() {
    if (Events* hub = Events::Instance().Get()) Wire(*hub, false);
}

// Removal must name the same list and handler pairs as adding, which is why both directions share
// these lines.
void PopupManager::Wire(Events& hub, bool add) {
    Link(hub.UI_On_ItemPopup, this, &PopupManager::OnItemPopup, add);
    Link(hub.UI_On_Shop, this, &PopupManager::OnShopPopup, add);
    Link(hub.UI_On_Chests, this, &PopupManager::OnChestsPopup, add);
    Link(hub.UI_On_Stall, this, &PopupManager::OnStallPopup, add);
    Link(hub.UI_On_Results, this, &PopupManager::OnResults, add);
    Link(hub.UI_On_Heroes, this, &PopupManager::OnHeroes, add);
    Link(hub.UI_On_Gift, this, &PopupManager::OnGift, add);
    Link(hub.UI_On_Daily, this, &PopupManager::OnDaily, add);
    Link(hub.UI_On_Settings, this, &PopupManager::OnSettings, add);
    Link(hub.UI_On_Arena, this, &PopupManager::OnArena, add);
    Link(hub.UI_On_Amulets, this, &PopupManager::OnAmulets, add);
    Link(hub.UI_On_FirstPay, this, &PopupManager::onFirstPay, add);
    Link(hub.UI_On_TotalPay, this, &PopupManager::onTotalPay, add);
    Link(hub.UI_On_OnLine, this, &PopupManager::onOnLine, add);
    Link(hub.UI_On_NewUser, this, &PopupManager::onNewUser, add);
    Link(hub.UI_On_PassPay, this, &PopupManager::onPassPay, add);
    Link(hub.UI_On_DailyTimePay, this, &PopupManager::onDailyTimePay, add);
    Link(hub.UI_On_CardPay, this, &PopupManager::onCardPay, add);
    Link(hub.UI_On_KeyStorePay, this, &PopupManager::onKeyStorePay, add);
    Link(hub.UI_On_StagePay, this, &PopupManager::onStagePay, add);
    Link(hub.UI_On_GiftTimePay, this, &PopupManager::onGiftTimePay, add);
    Link(hub.UI_On_GemShop, this, &PopupManager::OnGemShop, add);
    Link(hub.UI_On_TimeGiftPay, this, &PopupManager::onTimeGiftPay, add);
    Link(hub.UI_On_Spirite, this, &PopupManager::onOpenSpirite, add);
    Link(hub.UI_On_Fetter, this, &PopupManager::onFetterPopup, add);
    Link(hub.UI_On_GrowthFund, this, &PopupManager::onGrowthFund, add);
}

void PopupManager::OnItemPopup(bool on, Enums::LevelDrop drop) {
    // The drop is stored in the std::any as Enums::LevelDrop; any_cast does not convert, so the
    // preparation must ask for exactly that type.
    if (on) Open(P::ItemPopup, drop);
}

void PopupManager::OnShopPopup(bool on) {
    if (!on) return;
    Log::Info("执行 PopupManager NewStorePopups");
    // UI_On_Shop leads to NewStore; the kind called ShopPopup belongs to UI_On_GemShop and
    // OnGemShop.
    Open(P::NewStore);
}

void PopupManager::OnChestsPopup(bool on) {
    if (on) Open(P::ChestsPopup);
}
void PopupManager::OnStallPopup(bool on) {
    if (on) Open(P::StallPopup);
}
void PopupManager::OnResults(bool on) {
    if (on) Open(P::ResultsPopup);
}
void PopupManager::OnHeroes(bool on) {
    if (on) Open(P::HeroesPopup);
}
void PopupManager::OnGift(bool on) {
    if (on) Open(P::GiftPopup);
}
void PopupManager::OnDaily(bool on) {
    if (on) Open(P::DailyPopup);
}
void PopupManager::OnSettings(bool on) {
    if (on) Open(P::SettingsPopup);
}
void PopupManager::OnArena(bool on) {
    if (on) Open(P::ArenaPopup);
}
void PopupManager::OnAmulets(bool on, Enums::HeroClass heroClass) {
    // The hero class travels like the drop of OnItemPopup, under its exact enum type.
    if (on) Open(P::AmuletPopup, heroClass);
}
void PopupManager::onFirstPay(bool on) {
    // The first-pay notice opens the kind ShootUpPopUp; no kind carries the notice's name.
    if (on) Open(P::ShootUpPopUp);
}
void PopupManager::onTotalPay(bool on) {
    if (on) Open(P::TotalPayPopup);
}
void PopupManager::onOnLine(bool on) {
    if (on) Open(P::OnLinePopup);
}
void PopupManager::onNewUser(bool on) {
    if (on) Open(P::NewUserPopup);
}
void PopupManager::onPassPay(bool on) {
    if (on) Open(P::PassPayPopup);
}
void PopupManager::onDailyTimePay(bool on) {
    if (on) Open(P::DailyTimePayPopup);
}
void PopupManager::onCardPay(bool on) {
    if (on) Open(P::CardPayPopup);
}
void PopupManager::onKeyStorePay(bool on) {
    if (on) Open(P::KeyStorePayPopup);
}
void PopupManager::onStagePay(bool on) {
    if (on) Open(P::StagePayPopup);
}
void PopupManager::onGiftTimePay(bool on) {
    if (on) Open(P::GiftTimePayPopup);
}
void PopupManager::OnGemShop(bool on) {
    if (on) Open(P::ShopPopup);
}
void PopupManager::onTimeGiftPay(bool on) {
    if (on) Open(P::TimeGiftPayPopup);
}
void PopupManager::onOpenSpirite(bool on) {
    if (on) Open(P::SpiritPopup);
}
void PopupManager::onFetterPopup(bool on) {
    if (on) Open(P::FetterPopup);
}

// The data is delivered twice: to the preparation before the load, and to the loaded popup through
// SetData. As obj is already a std::any it binds directly to Open's parameter and is not wrapped
// in a second one.
void PopupManager::onGrowthFund(bool on, std::any obj) {
    if (!on) return;
    if (PopupHelper* popup = Open(P::GrowthFundPopup, obj)) popup->SetData(obj);
}

}  // namespace qm
