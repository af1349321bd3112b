/*
 * Turns the state of one pointer into touch events for the listeners on the objects it meets.
 * ProcessFrame reads Input, finds the object under the pointer through Raycast and carries the
 * gesture from press through drag to release in one shared state, which the accessors expose.
 * Objects are kept between frames as handles and fetched anew, so one that is gone reads as null.
 * A press that hits no object goes to the unhandled signals instead.
 */
#include "platform/ui/TouchRouter.h"

#include <exception>
#include <string>

#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Input.h"
#include "platform/core/Log.h"
#include "platform/ui/Panel.h"
#include "platform/ui/TouchListener.h"
#include "platform/ui/UIRoot.h"
#include "platform/render/UIRuntime.h"

namespace qm {

namespace {
struct RouterState {
    float threshold = 8;
    Handle<GameObject> pressed, hovered, selected, dragOver;
    bool dragging = false;
    bool taken = false;
    bool gesture = false;  // a press is under way (taken or not)
    Vec2 delta{0, 0}, total{0, 0}, last{0, 0}, pressPos{0, 0};
    Signal<Vec2> unhandledPress, unhandledRelease;
    Signal<GameObject*> clicked;
};
RouterState& S() {
    static RouterState s;
    return s;
}

// Calls f on the object's components that are touch listeners; a null object is ignored. A
// standard exception from one listener is logged and the remaining listeners still get the event.
// The destroyed check sits inside the loop because an earlier handler may have destroyed a later
// component of the copied list.
template <class F>
void Notify(GameObject* obj, F&& f) {
    if (!obj) return;
    // Copy first: a handler may add or remove components.
    auto comps = obj->Components();
    for (auto& c : comps) {
        if (c->IsDestroyed()) continue;
        if (auto* l = dynamic_cast<TouchListener*>(c.get())) {
            try {
                f(*l);
            } catch (const std::exception& e) {
                Log::Error(std::string("TOUCH HANDLER FAILED: ") + obj->Name() + ": " + e.what());
            }
        }
    }
}

bool ClipsAway(const UIScene& scene, const UITouchEntry& t, Vec2 screen) {
    const ClipRect& clip = scene.panels[static_cast<std::size_t>(t.panel)].clip;
    if (!clip.enabled) return false;
    // Clip rectangles are in screen pixels with the origin at the top-left.
    UIRoot* root = scene.panels[static_cast<std::size_t>(t.panel)].root;
    float h = root ? static_cast<float>(root->ScreenPixelHeight()) : 0;
    // Pointer positions count y from the bottom, so it is flipped first: on a screen 720 pixels
    // high, y = 700 becomes 20 from the top.
    return !clip.Contains(screen.x, h - screen.y);
}
}  // namespace

float TouchRouter::DragThreshold() { return S().threshold; }
// Negative values become 0. The drag test is a strict comparison, so at 0 any movement away from
// the press point starts a drag.
void TouchRouter::SetDragThreshold(float px) { S().threshold = px < 0 ? 0 : px; }
GameObject* TouchRouter::PressedObject() { return S().pressed.Get(); }
GameObject* TouchRouter::HoveredObject() { return S().hovered.Get(); }
GameObject* TouchRouter::SelectedObject() { return S().selected.Get(); }
void TouchRouter::SetSelectedObject(GameObject* o) {
    auto& s = S();
    GameObject* old = s.selected.Get();
    if (old == o) return;
    // Stored before the handlers run, so a handler that asks for the selection gets the new
    // object, and one that selects the same object again returns early instead of looping.
    s.selected = o ? o->GetHandle() : Handle<GameObject>();
    Notify(old, [](TouchListener& l) { l.OnSelect(false); });
    Notify(o, [](TouchListener& l) { l.OnSelect(true); });
}
bool TouchRouter::IsDragging() { return S().dragging; }
bool TouchRouter::PressTaken() { return S().taken; }
Vec2 TouchRouter::CurrentDelta() { return S().delta; }
Vec2 TouchRouter::TotalDelta() { return S().total; }
Vec2 TouchRouter::LastEventPosition() { return S().last; }
Signal<Vec2>& TouchRouter::UnhandledPress() { return S().unhandledPress; }
Signal<Vec2>& TouchRouter::UnhandledRelease() { return S().unhandledRelease; }
Signal<GameObject*>& TouchRouter::Clicked() { return S().clicked; }

BoxCollider2D* TouchRouter::Raycast(Vec2 screen) {
    const UIScene& scene = UIRuntime::CollectTouches();
    // Goes from the last collected entry to the first, so where colliders overlap the later one
    // takes the touch.
    for (auto it = scene.touches.rbegin(); it != scene.touches.rend(); ++it) {
        if (ClipsAway(scene, *it, screen)) continue;
        UIRoot* root = scene.panels[static_cast<std::size_t>(it->panel)].root;
        if (!root) continue;
        if (it->collider->ContainsWorld(root->ScreenToWorld(screen))) return it->collider;
    }
    return nullptr;
}

void TouchRouter::ProcessFrame() {
    auto& s = S();
    Vec3 p3 = Input::PressPosition();
    Vec2 pos{p3.x, p3.y};
    bool down = Input::GetPressDown(), up = Input::GetPressUp(), held = Input::GetPress();
    bool moved = pos.x != s.last.x || pos.y != s.last.y;
    s.delta = pos - s.last;
    // Outside a gesture the pointer may move freely without that counting as a delta; the last
    // position is still updated below.
    if (!s.gesture && !down) s.delta = {0, 0};
    s.last = pos;

    GameObject* hit = nullptr;
    if (down || up || held || moved) {
        BoxCollider2D* c = Raycast(pos);
        hit = c ? &c->gameObject() : nullptr;
    }

    if (down) {
        s.gesture = true;
        s.dragging = false;
        s.total = {0, 0};
        // The way from the previous pointer position to the press point is not part of the
        // gesture, so it must not show up as movement.
        s.delta = {0, 0};
        s.pressPos = pos;
        // Kept apart from the pressed handle, which may go null when the object is destroyed. At
        // release this tells a press that hit nothing, which raises unhandledRelease, from one
        // whose object has vanished, which does not.
        s.taken = hit != nullptr;
        s.pressed = hit ? hit->GetHandle() : Handle<GameObject>();
        GameObject* old = s.hovered.Get();
        if (old != hit) {
            Notify(old, [](TouchListener& l) { l.OnHover(false); });
            Notify(hit, [](TouchListener& l) { l.OnHover(true); });
        }
        s.hovered = hit ? hit->GetHandle() : Handle<GameObject>();
        if (hit) {
            SetSelectedObject(hit);
            Notify(hit, [](TouchListener& l) { l.OnPress(true); });
        } else {
            s.unhandledPress.Raise(pos);
        }
        return;
    }

    if (s.gesture && (held || up)) {
        // Measured from the press point, not summed over the path. With a threshold of 8, an
        // offset of (6, 6) is about 8.5 long and starts a drag, while (5, 6) is about 7.8 and does
        // not.
        s.total = pos - s.pressPos;
        GameObject* pressed = s.pressed.Get();
        if (pressed && !s.dragging && s.total.Length() > s.threshold) {
            s.dragging = true;
            Notify(pressed, [](TouchListener& l) { l.OnDragStart(); });
        }
        // Also runs in the frame that starts the drag, right after OnDragStart. It passes that
        // frame's delta only; movement made earlier, below the threshold, shows only in the total.
        if (pressed && s.dragging && (s.delta.x != 0 || s.delta.y != 0)) {
            Vec2 d = s.delta;
            Notify(pressed, [d](TouchListener& l) { l.OnDrag(d); });
        }
        if (s.dragging) {
            // The dragged object itself does not count as a target, so passing over it sends it no
            // OnDragOver.
            GameObject* over = hit == pressed ? nullptr : hit;
            GameObject* oldOver = s.dragOver.Get();
            if (over != oldOver) {
                Notify(oldOver, [pressed](TouchListener& l) { l.OnDragOut(pressed); });
                Notify(over, [pressed](TouchListener& l) { l.OnDragOver(pressed); });
                s.dragOver = over ? over->GetHandle() : Handle<GameObject>();
            }
        }
    }

    if (up && s.gesture) {
        // The drag step above has already run for this frame, so a fast release can still start a
        // drag and is then not a click. The order for a drag is OnDrop on the target, OnDragEnd,
        // then OnPress(false) on the dragged object.
        GameObject* pressed = s.pressed.Get();
        s.gesture = false;
        if (pressed) {
            if (s.dragging) {
                GameObject* target = hit == pressed ? nullptr : hit;
                if (target) Notify(target, [pressed](TouchListener& l) { l.OnDrop(pressed); });
                Notify(pressed, [](TouchListener& l) { l.OnDragEnd(); });
            }
            Notify(pressed, [](TouchListener& l) { l.OnPress(false); });
            // Click: released on the same object, the gesture was not a drag, and the object
            // is still there.
            if (!s.dragging && hit == pressed && s.pressed.Get()) {
                Notify(pressed, [](TouchListener& l) { l.OnClick(); });
                s.clicked.Raise(pressed);
            }
        } else if (!s.taken) {
            s.unhandledRelease.Raise(pos);
        }
        // Sent after a drop as well, so the object under the drag can end its highlight in
        // OnDragOut whether or not it took the drop.
        if (GameObject* o = s.dragOver.Get()) Notify(o, [pressed](TouchListener& l) { l.OnDragOut(pressed); });
        s.dragOver.Reset();
        s.pressed.Reset();
        s.dragging = false;
        s.hovered = hit ? hit->GetHandle() : Handle<GameObject>();
        return;
    }

    if (!held) {
        // Hover with a free pointer (mouse in a window).
        GameObject* old = s.hovered.Get();
        if (old != hit) {
            Notify(old, [](TouchListener& l) { l.OnHover(false); });
            Notify(hit, [](TouchListener& l) { l.OnHover(true); });
            s.hovered = hit ? hit->GetHandle() : Handle<GameObject>();
        }
    } else if (moved) {
        // During a hold the hovered object is tracked without sending OnHover.
        s.hovered = hit ? hit->GetHandle() : Handle<GameObject>();
    }
}

// Forgets the gesture, hover and selection without telling any listener. The drag threshold and
// the signals with their subscribers are kept.
void TouchRouter::Reset() {
    auto& s = S();
    s.pressed.Reset();
    s.hovered.Reset();
    s.selected.Reset();
    s.dragOver.Reset();
    s.dragging = s.taken = s.gesture = false;
    s.delta = s.total = s.last = s.pressPos = {0, 0};
}

}  // namespace qm
