#pragma once
#include "data/Enums.h"
#include "shell/popups/UI_PlaceholderPopup.h"

namespace qm {

// The information popup of one item of the item catalogue. Until the offer screens are built
// it is a placeholder that keeps what InitData was given (the item's type, its bound id and
// whether it belongs to the dark mode) and records the call.
class UI_ItemForGameInfoPopup : public UI_PlaceholderPopup {
public:
    // Recorded as "UI_ItemForGameInfoPopup.InitData <type> <bindID> <isDark>".
    void InitData(Enums::ItemType type, int bindID, bool isDark);

    Enums::ItemType Type() const { return type_; }
    int BindID() const { return bindID_; }
    bool IsDark() const { return isDark_; }
    bool Initialised() const { return initialised_; }

private:
    Enums::ItemType type_{};
    int bindID_ = 0;
    bool isDark_ = false;
    bool initialised_ = false;
};

}  // namespace qm
