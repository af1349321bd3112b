#include "shop/UI_NewStore.h"

#include <functional>

#include "data/Tuning.h"
#include "platform/core/Log.h"
#include "shell/boot/GeneralManager.h"
#include "shell/popups/PopupLayout.h"
#include "shop/UI_ConfirmationPopup.h"

namespace qm {

namespace {
Handle<UI_NewStore>& Current() {
    static Handle<UI_NewStore> h;
    return h;
}
}  // namespace

Handle<UI_NewStore> UI_NewStore::instance() { return Current(); }
void UI_NewStore::Build(GameObject& root, UI_NewStore& store) {
    UI_PlaceholderPopup::Build(root, store, Enums::ToString(Enums::Popups::NewStore), Enums::ScreenState::Shop);
    GameObject& row = *GameObject::Create("GemPacks", &root).Get();
    row.transform().SetLocalPosition({0, 400, 0});
    const Tuning::IntArray packs = Tuning::ShopGemPackages();
    for (std::size_t i = 0; i < packs.size(); ++i) {
        const float x = -220.0f + 220.0f * static_cast<float>(i % 3);
        const float y = i < 3 ? 60.0f : -60.0f;
        PopupLayout::AddButton(row, "Pack" + std::to_string(i), std::to_string(packs[i]), {x, y, 0}, 200, 96, "blue",
                               12);
    }
}

void UI_NewStore::Start() {
    UI_PlaceholderPopup::Start();
    GameObject* row = gameObject().FindChild("GemPacks");
    if (!row) return;
    for (int i = 0; i < row->ChildCount(); ++i) {
        GameObject* button = row->FindChild("Pack" + std::to_string(i));
        if (!button) continue;
        PopupHelper::RegisterButton(button, [i] {
            if (UI_ConfirmationPopup* dialog = UI_ConfirmationPopup::Instance().Get())
                dialog->AttemptGemsPurchase(i);
            else
                Log::Error("UI_NewStore: no dialog; gem pack " + std::to_string(i) + " not bought");
        }, true);
    }
}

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
