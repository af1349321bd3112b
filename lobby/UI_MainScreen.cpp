#include "lobby/UI_MainScreen.h"

#include "framework/core/StandInCalls.h"
#include "profile/ProfileNotices.h"
#include "shop/UI_ShopPopup.h"
#include "tutorial/TutorialManager.h"

namespace qm {

namespace {
Handle<UI_MainScreen>& Current() {
    static Handle<UI_MainScreen> h;
    return h;
}
// The profile's level-ups and badge changes reach the open lobby; subscribed once, for the
// run. A running tutorial holds the automatic level-up screen back.
void ListenToProfile() {
    static Subscription levelUp = ProfileNotices::LevelUpDue().Subscribe([] {
        UI_MainScreen* lobby = UI_MainScreen::Instance().Get();
        if (lobby && !TutorialManager::IsTutorialOn()) lobby->OpenLevelUpScreen();
    });
    static Subscription badges = ProfileNotices::ShopAndChestChanged().Subscribe([] {
        if (UI_MainScreen* lobby = UI_MainScreen::Instance().Get()) lobby->CheckForShopAndChest();
    });
}
}  // namespace

Handle<UI_MainScreen> UI_MainScreen::Instance() { return Current(); }

void UI_MainScreen::outSideOpenShopPayOutReward() {
    UI_ShopPopup::ShopPage = UI_ShopPopup::ShopPages::BuyGems;
    StandInCalls::Record("UI_MainScreen.outSideOpenShopPayOutReward");
}

void UI_MainScreen::Awake() {
    Current() = GetHandle<UI_MainScreen>();
    ListenToProfile();
}

void UI_MainScreen::OnDestroy() {
    if (Current().Get() == this) Current() = Handle<UI_MainScreen>();
}

}  // namespace qm
