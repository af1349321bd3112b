#pragma once
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"

namespace qm {

class GameObject;
class Label;
class Sprite;
class SpriteAnimation;

// The fairy's short speech over the lobby when a stall has just become ready to unlock. It
// runs beside the stall's inauguration and hands over through Animating: true while the fairy
// talks (the inauguration waits), false once her spell has struck (the stall may be tapped),
// and true again when the stall's tap has opened it, which lets the speech end. The speech
// holds the screen under tutorial control (UI_TUTORIAL) from its first step to its last, keeps
// the mode-store button hidden meanwhile and destroys its object at the end.
class UI_StallUnlockPopup : public Cloneable<UI_StallUnlockPopup, Behaviour> {
public:
    static constexpr const char* kLineKeys[3] = {"stall_unlock1", "stall_unlock2", "stall_unlock3"};
    static constexpr float kFairyStartY = -460.0f;

    static inline bool Animating = false;
    static inline bool Showing = false;
    static Handle<UI_StallUnlockPopup> Instance();

    // ---- Template parts ----
    Handle<GameObject> bottomNode, fairyMover;
    Handle<Sprite> speechBubble, flash, fairySprite;
    Handle<Label> fairyLabel;
    Handle<SpriteAnimation> fairyAnimation;

    // Lays the popup's template out under root.
    static void Build(GameObject& root, UI_StallUnlockPopup& popup);

    void Setup();
    // The line being spoken (0 to 2; 3 once the last has been read).
    int LineIndex() const { return line_; }

    // No popup, both flags down (tests).
    static void Reset();

protected:
    void Awake() override;
    void Start() override;

private:
    Routine Speech();
    int line_ = 0;
};

}  // namespace qm
