/*
 * Moves a level count one step within its range and shows on the two arrows which way is still
 * open.
 */
#include "heroes/growth/MultiLevelArrows.h"

#include "platform/ui/Sprite.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

bool MultiLevelArrows::Step(int& counter, int most, bool up, Sprite* upArrow, Sprite* downArrow) {
    const auto atEnd = [&] { return up ? counter >= most : counter <= 1; };
    if (atEnd()) return false;
    counter += up ? 1 : -1;
    Sprite* pressed = up ? upArrow : downArrow;
    if (Sprite* other = up ? downArrow : upArrow) other->SetAlpha(1);
    if (pressed) {
        // Tested again after the step: going from 4 to 5 of 5 dims the up arrow.
        if (atEnd()) pressed->SetAlpha(0.15f);
        PopupHelper::AnimateButtonSimpleClick(pressed, 0.25f);
    }
    return true;
}

}  // namespace qm
