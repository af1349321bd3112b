#pragma once
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"

namespace qm {

class Label;
class Sprite;

// The info icon of the chest pages: a tap opens a text listing the chance of each hero
// rarity for the chest on show (rarest first, coloured, lines of zero chance left out; the
// background grows with the lines), and the next press anywhere, from 0.8 s after opening,
// closes it. Tapping the icon while the text is open does nothing.
class UI_ToolTipWidget : public Behaviour {
public:
    using Odds = std::vector<int>;

    Handle<Sprite> ToolTipIcon;
    Handle<Label> TipLabel;
    Handle<Sprite> BG;
    bool state = false;  // the text is open
    std::string InitString;

    // A non-empty text becomes the label's text; the icon becomes a button that opens it.
    void SetupToolTip(const std::string& text);
    void OnTTClick();
    // The odds of chest page `page` in the current book, written into the label.
    void SetProbability(int page);
    void InitText(const Odds& odds);
    static std::string GetTextByOdd(const Odds& odds, int index);
    // The chest page whose odds a tap shows while the shop is open, -1 when it is not;
    // installed by the shop's registration (unset: the shop is never open).
    static inline std::function<int()> ShopChestPage;
    Routine RunCloseToolTip();
};

}  // namespace qm
