#include "shell/popups/PopupManager.h"

#include "arena/UI_ArenaPopup.h"
#include "heroes/UI_AmuletPopup.h"
#include "heroes/UI_HeroesPopup.h"
#include "lobby/UI_ItemPopup.h"
#include "platform/core/Log.h"
#include "stalls/UI_StorePopup.h"

namespace qm {

namespace {

using P = Enums::Popups;

template <class... A>
void Link(HandlerList<A...>& list, PopupManager* self, void (PopupManager::*handler)(A...), bool add) {
    if (add) list.Add(self, handler);
    else list.Remove(self, handler);
}

}  // namespace

void PopupManager::Start() {
    Events* hub = Events::Instance().Get();
    if (!hub) {
        Log::Error("POPUP MANAGER: NO EVENT HUB IN THIS SCENE");
        return;
    }
    Wire(*hub, true);
}

void PopupManager::OnDisable() {
    if (Events* hub = Events::Instance().Get()) Wire(*hub, false);
}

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
    if (!on) return;
    if (UI_ItemPopup* open = UI_ItemPopup::Instance().Get()) {
        open->ReplacePopup = true;
        Destroy(&open->gameObject());
    }
    UI_ItemPopup::SetLevelDrop(drop);
    LoadPopup(P::ItemPopup, nullptr);
}

void PopupManager::OnShopPopup(bool on) {
    if (!on) return;
    Log::Info("执行 PopupManager NewStorePopups");
    LoadPopup(P::NewStore, nullptr);
}

void PopupManager::OnChestsPopup(bool on) {
    if (on) LoadPopup(P::ChestsPopup, nullptr);
}

void PopupManager::OnStallPopup(bool on) {
    if (on && !UI_StorePopup::Instance()) LoadPopup(P::StallPopup, nullptr);
}

void PopupManager::OnResults(bool on) {
    if (on) LoadPopup(P::ResultsPopup, nullptr);
}

void PopupManager::OnHeroes(bool on) {
    if (!on) return;
    if (UI_HeroesPopup* roster = UI_HeroesPopup::Instance().Get()) {
        roster->ReturnToScreen();
        return;
    }
    LoadPopup(P::HeroesPopup, nullptr);
}

void PopupManager::OnGift(bool on) {
    if (on) LoadPopup(P::GiftPopup, nullptr);
}
void PopupManager::OnDaily(bool on) {
    if (on) LoadPopup(P::DailyPopup, nullptr);
}
void PopupManager::OnSettings(bool on) {
    if (on) LoadPopup(P::SettingsPopup, nullptr);
}

void PopupManager::OnArena(bool on) {
    if (on && !UI_ArenaPopup::Instance()) LoadPopup(P::ArenaPopup, nullptr);
}

void PopupManager::OnAmulets(bool on, Enums::HeroClass heroClass) {
    if (!on || UI_AmuletPopup::Instance()) return;
    UI_AmuletPopup::SelectedAmulet = heroClass;
    LoadPopup(P::AmuletPopup, nullptr);
}

void PopupManager::onFirstPay(bool on) {
    if (on) LoadPopup(P::ShootUpPopUp, nullptr);
}
void PopupManager::onTotalPay(bool on) {
    if (on) LoadPopup(P::TotalPayPopup, nullptr);
}
void PopupManager::onOnLine(bool on) {
    if (on) LoadPopup(P::OnLinePopup, nullptr);
}
void PopupManager::onNewUser(bool on) {
    if (on) LoadPopup(P::NewUserPopup, nullptr);
}
void PopupManager::onPassPay(bool on) {
    if (on) LoadPopup(P::PassPayPopup, nullptr);
}
void PopupManager::onDailyTimePay(bool on) {
    if (on) LoadPopup(P::DailyTimePayPopup, nullptr);
}
void PopupManager::onCardPay(bool on) {
    if (on) LoadPopup(P::CardPayPopup, nullptr);
}
void PopupManager::onKeyStorePay(bool on) {
    if (on) LoadPopup(P::KeyStorePayPopup, nullptr);
}
void PopupManager::onStagePay(bool on) {
    if (on) LoadPopup(P::StagePayPopup, nullptr);
}
void PopupManager::onGiftTimePay(bool on) {
    if (on) LoadPopup(P::GiftTimePayPopup, nullptr);
}
void PopupManager::OnGemShop(bool on) {
    if (on) LoadPopup(P::ShopPopup, nullptr);
}
void PopupManager::onTimeGiftPay(bool on) {
    if (on) LoadPopup(P::TimeGiftPayPopup, nullptr);
}
void PopupManager::onOpenSpirite(bool on) {
    if (on) LoadPopup(P::SpiritPopup, nullptr);
}
void PopupManager::onFetterPopup(bool on) {
    if (on) LoadPopup(P::FetterPopup, nullptr);
}

void PopupManager::onGrowthFund(bool on, std::any obj) {
    if (!on) return;
    if (PopupHelper* popup = LoadPopup(P::GrowthFundPopup, nullptr)) popup->SetData(obj);
}

}  // namespace qm
