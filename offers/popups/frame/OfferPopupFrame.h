#pragma once
#include <string>

#include "platform/core/GameObject.h"

namespace qm {

class Widget;

// What every offer popup repeats: the price captions, the fit to a screen smaller than the
// 720 x 1280 design, the launch tween and the timings of the click guard and the close after
// a success. Each popup keeps its own members and calls these; the frame holds no state.
class OfferPopupFrame {
public:
    // Back answers again this long after a Buy tap.
    static constexpr float kGuardSeconds = 0.2f;
    // A popup that closes after its success routine waits this long.
    static constexpr float kCloseDelaySeconds = 0.1f;
    static constexpr float kLaunchSeconds = 0.3f;

    // With payments on, the currency sign followed by the listed price (0 for a product the
    // price list does not know); with payments off, the free-claim caption.
    static std::string PriceText(const std::string& product);
    // The struck-through original price, whatever the pay switch.
    static std::string OriginalPriceText(const std::string& product);
    // The panel's scale on a screen of that size: smaller than the design in either direction
    // scales by the smaller ratio; never enlarged.
    static float FitScale(int screenWidth, int screenHeight, float currentScale);
    // FitScale applied to the panel on all three axes, for the current screen.
    static void FitToScreen(GameObject& panel);
    // The dimmer from 0.1 to blackoutEnd, the panel from 0 to 1 with a punch of its scale, and
    // the border (when given) from 1 to 0 over 2 s.
    static void LaunchTween(Widget* blackout, Widget* contentFader, Widget* border, float blackoutEnd);
    // The product's name as the price list lists it: the purchaser's identifier, or, when the
    // list knows only the short name, the identifier without the purchaser's prefix.
    static std::string ListedName(const std::string& product);
    // The product's listed price (0 for a product the price list does not know).
    static float Price(const std::string& product);
    // True while the publisher's pay switch lets real payments through.
    static bool PayOpen();
};

}  // namespace qm
