#pragma once
#include <functional>
#include <vector>

#include "platform/core/Component.h"
#include "platform/ui/TouchListener.h"

namespace qm {

// An ordered list of callbacks of one touch event. Set replaces the whole list.
class EventList {
public:
    using Callback = std::function<void()>;
    void Add(Callback cb) { if (cb) list_.push_back(std::move(cb)); }
    void Set(Callback cb) { list_.clear(); Add(std::move(cb)); }
    void Clear() { list_.clear(); }
    bool Empty() const { return list_.empty(); }
    std::size_t Size() const { return list_.size(); }
    // Runs a copy, so callbacks may change the list; a failing callback is logged.
    void Execute() const;

private:
    std::vector<Callback> list_;
};

// Callback lists for the touches on its object's touch area: press (went down on it),
// release (the press that began on it ended, anywhere), click (released on it again), drag
// start, drag, drag end, hover over and out, drag over and out, drop.
class EventTrigger : public Cloneable<EventTrigger>, public TouchListener {
public:
    EventList onPress, onRelease, onClick, onDragStart, onDrag, onDragEnd, onHoverOver, onHoverOut, onDragOver,
        onDragOut, onDrop, onSelect, onDeselect;

    void OnPress(bool pressed) override;
    void OnClick() override;
    void OnDragStart() override;
    void OnDrag(Vec2 delta) override;
    void OnDragEnd() override;
    void OnHover(bool over) override;
    void OnDragOver(GameObject*) override;
    void OnDragOut(GameObject*) override;
    void OnDrop(GameObject*) override;
    void OnSelect(bool selected) override;
};

}  // namespace qm
