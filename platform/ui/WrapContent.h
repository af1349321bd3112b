#pragma once
#include <functional>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Vec.h"

namespace qm {

class GameObject;
class ScrollView;

// A wrap-around list: its children sit itemSize apart along the scroll view's axis
// (x = 0, 1, 2 ... x itemSize horizontally; y = 0, -1, -2 ... x itemSize vertically). As the
// list scrolls, a child that leaves the visible area by more than half the list's length moves
// to the other end, and the per-cell callback reports it with its child index and its real
// index (its position divided by itemSize: 0, 1, 2 ... horizontally, 0, -1, -2 ... vertically).
// With minIndex < maxIndex, children only move to real indices inside that range; at the ends
// of the range the scroll view springs back instead. minIndex == maxIndex means no limit.
class WrapContent : public Cloneable<WrapContent, Behaviour> {
public:
    using ItemCallback = std::function<void(GameObject* item, int wrapIndex, int realIndex)>;

    int itemSize = 100;
    int minIndex = 0;
    int maxIndex = 0;
    ItemCallback onInitializeItem;

    // Orders the children along the scroll direction and lays them out from index 0; the
    // next Wrap reports every cell.
    void SortBasedOnScrollMovement();
    void SortAlphabetically();
    // Moves the children that left the visible area and reports every moved cell.
    void Wrap();
    // Reports every cell again (its content changed).
    void RefreshItems();
    const std::vector<Handle<GameObject>>& Items() const { return children_; }
    bool Horizontal() const;
    ScrollView* GetScrollView() const;

protected:
    // A copy's item list holds the copied items.
    void RemapReferences(const CopyMap& map) override;
    void Start() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    void Collect();
    void ResetChildPositions();
    void UpdateItem(GameObject* item, int index);
    std::vector<Handle<GameObject>> children_;
    bool firstTime_ = true;
    bool started_ = false;
    Vec2 lastClip_{1e9f, 1e9f};
};

}  // namespace qm
