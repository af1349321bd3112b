// The left offer grid's template: the battle-pass, card, key-store, stage-pack and
// growth-fund buttons at the left edge, under the arena button, with the names each mode
// lists. Positions are in the village fader's units.
#include "offers/catalogue/grids/OfferGridArt.h"
#include "offers/catalogue/grids/Quillmoor_LeftStoreGridWidget.h"
#include "platform/core/GameObject.h"
#include "shell/popups/PopupLayout.h"
#include "platform/ui/Sprite.h"

namespace qm {

Quillmoor_LeftStoreGridWidget* Quillmoor_LeftStoreGridWidget::Build(GameObject& parent) {
    // Built inactive so that its creation sees the wiring.
    GameObject* root = GameObject::Create("LeftStoreGrid", &parent).Get();
    root->SetActive(false);
    // Over the village's stall strip (1), under the screens that cover the village.
    PopupLayout::AddPanel(*root, 2);
    root->transform().SetLocalPosition({-310, 34, 0});
    root->transform().SetLocalScale(OfferGridArt::kGridScale);
    auto* grid = root->AddComponent<Quillmoor_LeftStoreGridWidget>();
    auto add = [&](const char* name, const char* icon, const char* key) {
        return OfferGridArt::AddButton(*root, name, icon, key, grid->Labels)->GetHandle();
    };
    grid->PassPayGiftTransform = add("PassPayGift", "OfferPassPay", "offer_btn_passpay");
    grid->CardGiftPayTransform = add("CardPayGift", "OfferCardPay", "offer_btn_cardpay");
    grid->KeyStorePayTransform = add("KeyStorePay", "OfferKeyStore", "offer_btn_keystore");
    grid->StageAllPayTransform = add("StageAllPay", "OfferStagePay", "offer_btn_stagepay");
    grid->GrowthFundTransform = add("GrowthFund", "OfferGrowthFund", "offer_btn_growthfund");
    grid->LightObjs = {"PassPayGift", "CardPayGift", "KeyStorePay", "StageAllPay", "GrowthFund"};
    grid->DarkObjs = {"KeyStorePay", "GrowthFund"};
    root->SetActive(true);
    return grid;
}

}  // namespace qm
