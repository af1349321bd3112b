#pragma once
#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/Vec.h"

namespace qm {

// Lays its active children out in rows of `columns` (0: one column), each child sized by its
// widgets' bounds, with padding between them; direction Down grows the table downwards.
class Table : public Cloneable<Table, Behaviour> {
public:
    enum class Direction { Down, Up };

    int columns = 0;
    Direction direction = Direction::Down;
    Vec2 padding{0, 0};
    bool hideInactive = true;
    bool sortAlphabetically = false;
    std::function<void()> onReposition;

    void Reposition();
    void SetRepositionNow() { repositionNow_ = true; }

protected:
    void Start() override;
    void LateUpdate() override;

private:
    bool repositionNow_ = false;
};

}  // namespace qm
