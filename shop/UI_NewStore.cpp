#include "shop/UI_NewStore.h"

#include <functional>

#include "shell/boot/GeneralManager.h"

namespace qm {

namespace {
Handle<UI_NewStore>& Current() {
    static Handle<UI_NewStore> h;
    return h;
}
}  // namespace

Handle<UI_NewStore> UI_NewStore::instance() { return Current(); }
void UI_NewStore::GoToShop(UI_ShopPopup::ShopPages page) { shownPage_ = page; }
void UI_NewStore::Awake() {
    Current() = GetHandle<UI_NewStore>();
    // A re-issued shop order is delivered once when the store opens: the purchase flow's
    // success reaches the dialog, which grants it and confirms the order after the grant.
    if (GeneralManager::isPayOutReward && GeneralManager::payoutRewardCallBackForShop) {
        std::function<void()> deliver = std::move(GeneralManager::payoutRewardCallBackForShop);
        GeneralManager::payoutRewardCallBackForShop = nullptr;
        deliver();
    }
}
void UI_NewStore::OnDestroy() {
    if (Current().Get() == this) Current() = Handle<UI_NewStore>();
}

}  // namespace qm
