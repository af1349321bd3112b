// The daily pack's template: the shared pack window (title, large reward, tile row, struck
// list price, the hint over Buy in its price holder, the bought marker, Back) with the first
// small tile in the row; no countdown.
#include "offers/popups/dailypack/UI_DailyTimePayGiftPopup.h"
#include "offers/popups/dailypack/UI_DailyTimePayItem.h"
#include "offers/popups/frame/OfferRewardArt.h"
#include "platform/ui/Label.h"
#include "shell/text/LanguageManager.h"

namespace qm {

void UI_DailyTimePayGiftPopup::Build(GameObject& root, UI_DailyTimePayGiftPopup& popup) {
    const OfferRewardArt::Window w = OfferRewardArt::BuildWindow(root);
    popup.TakeWindow(w);
    popup.priceHolder = w.priceHolder;
    popup.alreadyBuyButton = w.alreadyBuyButton;
    popup.buttonTip = w.buttonTip;
    for (const Handle<Label>& h : w.headLabels)
        if (Label* l = h.Get()) l->SetText(LanguageManager::Get("DailyTimePayGift"));
    for (const Handle<Label>& h : w.tipLabels)
        if (Label* l = h.Get()) l->SetText(LanguageManager::Get("daily_pack_tip"));
    if (GameObject* line = w.timeLine.Get()) line->SetActive(false);
    if (GameObject* row = w.tileRow.Get()) {
        UI_DailyTimePayItem* first = UI_DailyTimePayItem::Build(*row, "Tile0");
        first->gameObject().transform().SetLocalPosition({0, -6, 0});
        popup.dailyTimePayGiftItem = first->GetHandle<UI_DailyTimePayItem>();
    }
}

}  // namespace qm
