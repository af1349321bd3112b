/*
 * Gives the offer popups their price texts, panel scale and launch animation as static helpers.
 * Price lookups go through ListedName first, so callers may pass either form of a product name;
 * PayOpen decides between a price and the free-claim caption.
 */
#include "offers/popups/frame/OfferPopupFrame.h"

#include <algorithm>

#include "offers/catalogue/tables/Quillmoor_PayConfig.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"
#include "sdk/OrsinaSDKManager.h"
#include "shell/boot/GeneralManager.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/ScreenX.h"
#include "shop/Purchaser.h"

namespace qm {

// Without an SDK manager payments count as off.
bool OfferPopupFrame::PayOpen() {
    OrsinaSDKManager* sdk = OrsinaSDKManager::GetInstance();
    return sdk && sdk->isOpenPay();
}

// The full name wins when the list has it. Otherwise, with a prefix of "x.", "x.pack" becomes
// "pack"; the shortened name is not looked up again here.
std::string OfferPopupFrame::ListedName(const std::string& product) {
    if (Quillmoor_PayConfig::GetPayIDByPayName(product) != 0) return product;
    const std::string& prefix = Purchaser::ProductIdPrefix();
    if (product.compare(0, prefix.size(), prefix) == 0) return product.substr(prefix.size());
    return product;
}

float OfferPopupFrame::Price(const std::string& product) { return Quillmoor_PayConfig::GetPriceByPayName(ListedName(product)); }

std::string OfferPopupFrame::PriceText(const std::string& product) {
    if (!PayOpen()) return LanguageManager::Get("getReward");
    return Quillmoor_PayConfig::GetUnit() + Quillmoor_PayConfig::PriceText(Price(product));
}

std::string OfferPopupFrame::OriginalPriceText(const std::string& product) {
    return Quillmoor_PayConfig::GetUnit() +
           Quillmoor_PayConfig::PriceText(Quillmoor_PayConfig::GetOriginalPrice(ListedName(product)));
}

// On a 720 x 1280 design, a 1440 x 1152 screen gives ratios 2 and 0.9, so the panel takes 0.9 of
// its scale.
float OfferPopupFrame::FitScale(int screenWidth, int screenHeight, float currentScale) {
    const float w = static_cast<float>(screenWidth) / static_cast<float>(GeneralManager::DesigerWidth);
    const float h = static_cast<float>(screenHeight) / static_cast<float>(GeneralManager::DesigerHeight);
    if (w >= 1 && h >= 1) return currentScale;
    return currentScale * std::min(w, h);
}

// Multiplies the scale the panel has now, so call it once per panel: at a ratio of 0.9 a second
// call would leave 0.81. The x scale is used for all axes.
void OfferPopupFrame::FitToScreen(GameObject& panel) {
    const float s = FitScale(ScreenX::Width(), ScreenX::Height(), panel.transform().LocalScale().x);
    panel.transform().SetLocalScale({s, s, s});
}

// A null widget skips its own part of the animation.
void OfferPopupFrame::LaunchTween(Widget* blackout, Widget* contentFader, Widget* border, float blackoutEnd) {
    if (blackout) WidgetTweens::Alpha(*blackout, 0.1f, blackoutEnd, kLaunchSeconds);
    if (contentFader) {
        WidgetTweens::Alpha(*contentFader, 0, 1, kLaunchSeconds);
        Tweens::PunchScale(contentFader->gameObject(), Vec3{0.3f, 0.3f, 0.3f}, kLaunchSeconds, 5, 1);
    }
    if (border) WidgetTweens::Alpha(*border, 1, 0, 2)->SetEase(Ease::OutQuart);
}

}  // namespace qm
