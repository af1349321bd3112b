#include "lobby/UI_MainScreen.h"

#include "framework/core/StandInCalls.h"
#include "shop/UI_ShopPopup.h"

namespace qm {

namespace {
Handle<UI_MainScreen>& Current() {
    static Handle<UI_MainScreen> h;
    return h;
}
}  // namespace

Handle<UI_MainScreen> UI_MainScreen::Instance() { return Current(); }

void UI_MainScreen::outSideOpenShopPayOutReward() {
    UI_ShopPopup::ShopPage = UI_ShopPopup::ShopPages::BuyGems;
    StandInCalls::Record("UI_MainScreen.outSideOpenShopPayOutReward");
}

void UI_MainScreen::Awake() { Current() = GetHandle<UI_MainScreen>(); }

void UI_MainScreen::OnDestroy() {
    if (Current().Get() == this) Current() = Handle<UI_MainScreen>();
}

}  // namespace qm
