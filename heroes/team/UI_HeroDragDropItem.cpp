/*
 * Frames the toolkit's drag with the tile's selected look and the editor's slot handling. The
 * start runs the toolkit's step before the editor's; the release puts the tile back in order and
 * leaves the settling to the editor as its last step.
 */
#include "heroes/team/UI_HeroDragDropItem.h"

#include "heroes/team/UI_TeamPopup.h"
#include "heroes/tiles/UI_CharacterWidget.h"
#include "platform/core/GameObject.h"
#include "platform/ui/BoxCollider2D.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"

namespace qm {

void UI_HeroDragDropItem::OnDragDropStart() {
    if (auto sm = SoundManager::Instance()) sm->PlaySfx(AudioConfig::TileMove, true);
    DragDropItem::OnDragDropStart();
    UI_CharacterWidget* tile = widget.Get();
    if (!tile) return;
    tile->UpdateSelection(true);
    if (UI_TeamPopup* editor = UI_TeamPopup::Instance().Get()) editor->DisableHeroDrop(*tile);
}

// The base release is not called, so the touch area and the parent are restored here, even when
// the item has no tile. The surface is ignored.
void UI_HeroDragDropItem::OnDragDropRelease(GameObject*) {
    GameObject& self = gameObject();
    if (BoxCollider2D* c = self.GetComponent<BoxCollider2D>()) c->SetEnabled(true);
    UI_CharacterWidget* tile = widget.Get();
    UI_TeamPopup* editor = UI_TeamPopup::Instance().Get();
    if (editor)
        if (GameObject* grid = editor->DeckGridFor(tile)) self.SetParent(grid, true);
    if (!tile) return;
    tile->UpdateSelection(false);
    if (editor) editor->UpdateCardSwap(*tile);
}

}  // namespace qm
