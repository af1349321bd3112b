/*
 * Returns the waiting screen, design size and colour tally to their starting values.
 */
#include "shell/GeneralManager.h"

namespace qm {

void GeneralManager::Reset() {
    ToMonthADCancelScreen = Enums::ScreenState::None;
    DesigerWidth = 720;
    DesigerHeight = 1280;
    colorList.clear();
}

}  // namespace qm
