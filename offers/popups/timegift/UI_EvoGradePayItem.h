#pragma once
#include "offers/popups/timegift/TimeGiftRewardItem.h"

namespace qm {

// A reward row of the evolution gift's pack: gold, or an evolution material in its tile colour.
class UI_EvoGradePayItem : public TimeGiftRewardItem {
public:
    Look Draw(int kind, int isDark, int bindID) const override;
    const OfferTable& Table() const override;

};

}  // namespace qm
