#include "offers/popups/UI_ItemForGameInfoPopup.h"

#include <string>

#include "framework/core/StandInCalls.h"

namespace qm {

void UI_ItemForGameInfoPopup::InitData(Enums::ItemType type, int bindID, bool isDark) {
    type_ = type;
    bindID_ = bindID;
    isDark_ = isDark;
    initialised_ = true;
    StandInCalls::Record("UI_ItemForGameInfoPopup.InitData " + Enums::ToString(type) + " " + std::to_string(bindID) +
                         (isDark ? " true" : " false"));
}

}  // namespace qm
