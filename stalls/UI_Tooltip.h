#pragma once
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"

namespace qm {

class Label;
class Sprite;
class StoreData;

// The stall popup's info-face summary: the current payout, the sale's length in minutes and
// the bubbles held against the opening cost; at 6 stars the gold and the dark gold apart.
class UI_Tooltip : public Cloneable<UI_Tooltip, Behaviour> {
public:
    Handle<Sprite> CoinIcon, IngredientIcon, ClockIcon;
    std::vector<Handle<Label>> TimerLabels, CoinLabels, IngredientLabels, GoldRewardTinyLabels, DarkGoldRewardTinyLabels;

    void InitToolTip(const StoreData& data);
};

}  // namespace qm
