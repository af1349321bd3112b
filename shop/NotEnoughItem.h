#pragma once

#include "platform/core/Handle.h"
#include "shell/popups/PopupHelper.h"
#include "shop/UI_ConfirmationPopup.h"

namespace qm {

class GameObject;

// One row of the not-enough list: a way to get the missing gold or spirit rain. The first row
// pays the shortfall in gems and shows its gem price; the others lead where the resource is
// earned. A tap only sets the dialog's screen type and runs its main button, so the dialog
// does the row's work.
class NotEnoughItem : public Cloneable<NotEnoughItem, PopupHelper> {
public:
    using ScreenType = UI_ConfirmationPopup::ScreenType;
    // Which resource is missing.
    enum class NOT_ENOUGH { None = 0, Gold = 1, Spirite = 2 };
    enum class NOT_ENOUGH_GOLD { UseGEM = 0, GoShop = 1, OpenStore = 2, BuyFund = 3, Mopping_Up = 4 };
    enum class NOT_ENOUGH_SPIRITE { UseGEM = 0, GoGift = 1, GoBettle = 2 };

    // The row template under `row`.
    static void Build(GameObject& row);
    // The dialog's screen a row of a kind leads to; None for a row the kind does not have.
    static ScreenType ScreenTypeOf(NOT_ENOUGH kind, int row);

    void Init(NOT_ENOUGH kind, int row, int gemCost, int position);
    void FirstItem(int row, int gemCost);
    void SetType(ScreenType screenType);
    ScreenType Type() const { return type_; }

private:
    ScreenType type_ = ScreenType::None;
};

}  // namespace qm
