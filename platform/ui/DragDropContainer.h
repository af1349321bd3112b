#pragma once
#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/ui/TouchListener.h"

namespace qm {

class GameObject;

// A place where dragged items may be dropped: they become children of the target object
// (this object when none is set). Items dragged over and out of its touch area are reported.
class DragDropContainer : public Cloneable<DragDropContainer, Behaviour>, public TouchListener {
public:
    std::function<void(GameObject* item)> onEnter, onLeave, onDropped;

    GameObject* ReparentTarget() const;
    void SetReparentTarget(GameObject* target);

    void OnDragOver(GameObject* dragged) override;
    void OnDragOut(GameObject* dragged) override;

protected:
    // A copy's reparent target inside the copied tree is the copied object.
    void RemapReferences(const CopyMap& map) override;

private:
    Handle<GameObject> target_;
};

}  // namespace qm
