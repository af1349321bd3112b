#pragma once
#include "offers/popups/timegift/TimeGiftRewardItem.h"

namespace qm {

// A reward row of the spirit gift's pack: a spirit item, gems or gold, each amount in its own colour.
class UI_SpriterRainPayItem : public TimeGiftRewardItem {
public:
    Look Draw(int kind, int isDark, int bindID) const override;
    const OfferTable& Table() const override;
    // The amount colours of the spirit item, gems and gold.
    Color itemColors[3] = {{0.55f, 0.9f, 1, 1}, {0.45f, 1, 0.55f, 1}, {1, 0.85f, 0.25f, 1}};

protected:
    void AfterDraw() override;
};

}  // namespace qm
