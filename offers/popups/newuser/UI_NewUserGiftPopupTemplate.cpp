// The new-user pack's template: the shared pack window (title, large reward, tile row, list
// price, Buy with the price, Back) with the first small tile in the row; no countdown, hint or
// bought marker.
#include "offers/popups/frame/OfferRewardArt.h"
#include "offers/popups/newuser/UI_NewUserGiftItem.h"
#include "offers/popups/newuser/UI_NewUserGiftPopup.h"

namespace qm {

void UI_NewUserGiftPopup::Build(GameObject& root, UI_NewUserGiftPopup& popup) {
    const OfferRewardArt::Window w = OfferRewardArt::BuildWindow(root);
    popup.TakeWindow(w);
    for (const Handle<GameObject>& unused : {w.timeLine, w.buttonTip, w.alreadyBuyButton})
        if (GameObject* o = unused.Get()) o->SetActive(false);
    if (GameObject* row = w.tileRow.Get()) {
        UI_NewUserGiftItem* first = UI_NewUserGiftItem::Build(*row, "Tile0");
        first->gameObject().transform().SetLocalPosition({0, -6, 0});
        popup.newUserGiftItem = first->GetHandle<UI_NewUserGiftItem>();
    }
}

}  // namespace qm
