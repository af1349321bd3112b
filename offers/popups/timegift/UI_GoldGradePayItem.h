#pragma once
#include "offers/popups/timegift/TimeGiftRewardItem.h"

namespace qm {

// A reward row of the gold gift's pack: gold, drawn as the light or dark coin.
class UI_GoldGradePayItem : public TimeGiftRewardItem {
public:
    Look Draw(int kind, int isDark, int bindID) const override;
    const OfferTable& Table() const override;

};

}  // namespace qm
