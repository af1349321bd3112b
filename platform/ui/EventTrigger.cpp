/*
 * Passes each touch event to its callback list while the component is active and enabled; events
 * with a flag choose between two lists.
 */
#include "platform/ui/EventTrigger.h"

#include <exception>
#include <string>

#include "platform/core/Log.h"

namespace qm {

void EventList::Execute() const {
    // A callback added during the run waits for the next Execute, and one cleared meanwhile still
    // runs.
    auto copy = list_;
    for (auto& cb : copy) {
        // Caught per callback, so those after a failing one still run.
        try {
            cb();
        } catch (const std::exception& e) {
            Log::Error(std::string("TOUCH CALLBACK FAILED: ") + e.what());
        }
    }
}

// An event that arrives while disabled is dropped, not kept for later.
void EventTrigger::OnPress(bool pressed) {
    if (!IsActiveAndEnabled()) return;
    (pressed ? onPress : onRelease).Execute();
}
void EventTrigger::OnClick() { if (IsActiveAndEnabled()) onClick.Execute(); }
void EventTrigger::OnDragStart() { if (IsActiveAndEnabled()) onDragStart.Execute(); }
void EventTrigger::OnDrag(Vec2) { if (IsActiveAndEnabled()) onDrag.Execute(); }
void EventTrigger::OnDragEnd() { if (IsActiveAndEnabled()) onDragEnd.Execute(); }
void EventTrigger::OnHover(bool over) { if (IsActiveAndEnabled()) (over ? onHoverOver : onHoverOut).Execute(); }
void EventTrigger::OnDragOver(GameObject*) { if (IsActiveAndEnabled()) onDragOver.Execute(); }
void EventTrigger::OnDragOut(GameObject*) { if (IsActiveAndEnabled()) onDragOut.Execute(); }
void EventTrigger::OnDrop(GameObject*) { if (IsActiveAndEnabled()) onDrop.Execute(); }
void EventTrigger::OnSelect(bool selected) { if (IsActiveAndEnabled()) (selected ? onSelect : onDeselect).Execute(); }

}  // namespace qm
