#pragma once
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/ui/TouchListener.h"

namespace qm {

class BoxCollider2D;
class GameObject;
class Sprite;
class UI_CharacterWidget;

// One deck slot of the team editor (five per mode). Its touch area catches a dragged tile
// only between the start and the end of a drag (the editor switches it); while a tile hovers
// over it the highlight shows and it is the editor's drop target (UI_TeamPopup::DroppedSlot).
// A slot whose tile is a whisp never becomes the target once dark mode is unlocked.
class UI_HeroSlot : public Behaviour, public TouchListener {
public:
    static constexpr int kSize = 112;
    // Above the tray's frame, below the tiles (UI_CharacterWidget::kDepth).
    static constexpr int kDepth = 24;

    // A slot under parent, named "Slot"; dark slots use the dark art.
    static UI_HeroSlot* Build(GameObject& parent, bool dark);

    int Index() const { return index_; }
    void SetIndex(int index) { index_ = index; }

    Handle<BoxCollider2D> Collider;
    Handle<Sprite> highlight;
    Handle<Sprite> padlock;

    // Index; a slot that is not usable shows its padlock, a usable one keeps the padlock's state.
    void Init(int index, bool unlocked);
    void TogglePadlock(bool state);
    bool PadlockShown() const;
    // The tile on this slot in the editor's current mode; null when none.
    UI_CharacterWidget* MyHero() const;

    void OnDragOver(GameObject* dragged) override;
    void OnDragOut(GameObject* dragged) override;

private:
    bool IgnoresDrops() const;
    int index_ = 0;
};

}  // namespace qm
