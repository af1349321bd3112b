#pragma once
#include "platform/core/Handle.h"
#include "platform/ui/DragDropItem.h"

namespace qm {

class UI_CharacterWidget;

// The drag of a hero tile: the toolkit's drag item with the team editor's start and end steps.
// At the start the tile shows as selected and only the usable slots catch touches; at the end
// the tile hangs under the current deck grid (where the toolkit's drop container puts what it
// drags) and the editor settles the drop (UI_TeamPopup::UpdateCardSwap).
class UI_HeroDragDropItem : public DragDropItem {
public:
    Handle<UI_CharacterWidget> widget;

protected:
    void OnDragDropStart() override;
    void OnDragDropRelease(GameObject* surface) override;
};

}  // namespace qm
