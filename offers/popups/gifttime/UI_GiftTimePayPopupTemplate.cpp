// The timed gift's template: the shared pack window (title, countdown, headline reward, cell
// row, list price, Buy with the price, Back) with the first cell in the row; no hint or
// bought marker.
#include "offers/popups/frame/OfferRewardArt.h"
#include "offers/popups/gifttime/UI_GiftTimePayItem.h"
#include "offers/popups/gifttime/UI_GiftTimePayPopup.h"

namespace qm {

void UI_GiftTimePayPopup::Build(GameObject& root, UI_GiftTimePayPopup& popup) {
    const OfferRewardArt::Window w = OfferRewardArt::BuildWindow(root);
    popup.TakeWindow(w);
    popup.timeLabels = w.timeLabels;
    for (const Handle<GameObject>& unused : {w.buttonTip, w.alreadyBuyButton})
        if (GameObject* o = unused.Get()) o->SetActive(false);
    if (GameObject* row = w.tileRow.Get()) {
        UI_GiftTimePayItem* first = UI_GiftTimePayItem::Build(*row, "Cell1");
        first->gameObject().transform().SetLocalPosition({0, -6, 0});
        popup.giftTimePayGiftItem = first->GetHandle<UI_GiftTimePayItem>();
    }
}

}  // namespace qm
