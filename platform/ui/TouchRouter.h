#pragma once
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Signal.h"
#include "platform/core/Vec.h"

namespace qm {

class BoxCollider2D;

// Routes the primary pointer to touch areas. A press goes to the topmost active touch area
// under the pointer (the reverse of the draw order: root, panel depth, widget depth, tree
// order), skipping inactive objects, invisible widgets and areas that their panels clip away.
// That object keeps the whole gesture: drag start, drags, drag end, release, and a click when
// the pointer is released over it again without having been dragged. A press that no area
// takes is reported as unhandled input, so game code under the UI (the battle board) only
// sees touches that no widget took.
class TouchRouter {
public:
    // Movement in screen pixels after which a press becomes a drag (and no longer clicks).
    static float DragThreshold();
    static void SetDragThreshold(float pixels);

    // The object that took the current press (null when none or when released).
    static GameObject* PressedObject();
    // The topmost touch area's object under the pointer, as of this frame.
    static GameObject* HoveredObject();
    // The object of the last press that an area took (until another press).
    static GameObject* SelectedObject();
    static void SetSelectedObject(GameObject* object);
    // Is a drag under way?
    static bool IsDragging();
    // Did an area take the current (or last) press?
    static bool PressTaken();
    // Pointer movement of this frame in screen pixels, and the total since the press.
    static Vec2 CurrentDelta();
    static Vec2 TotalDelta();
    // The pointer position of the last event, in screen pixels.
    static Vec2 LastEventPosition();

    // The topmost touch area under a screen point (origin bottom-left), or nullptr.
    static BoxCollider2D* Raycast(Vec2 screen);

    // Presses and releases that no touch area took (screen position).
    static Signal<Vec2>& UnhandledPress();
    static Signal<Vec2>& UnhandledRelease();
    // Every click delivered to an object.
    static Signal<GameObject*>& Clicked();

    // Called once per frame after the input state is updated.
    static void ProcessFrame();
    // Forgets the gesture state (subscribers stay).
    static void Reset();
};

}  // namespace qm
