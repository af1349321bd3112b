#pragma once
#include <cstddef>
#include <memory>
#include <vector>

namespace qm {

class GameObject;

// The ordered children of an object, or the roots of a scene. The list owns its members.
// Every member knows its slot, so taking one out costs the same however long the list is:
// the slot becomes a hole, and the next read of the order closes all holes in one pass.
// Tearing down many siblings in one frame therefore costs one pass over the list, not one
// per member. Every read (Items, At, IndexOf) sees the order without holes; Size never
// counts them.
class SiblingList {
public:
    SiblingList() = default;
    SiblingList(const SiblingList&) = delete;
    SiblingList& operator=(const SiblingList&) = delete;

    // The members in order. Do not keep the reference across a change of the list.
    const std::vector<std::shared_ptr<GameObject>>& Items() const;
    std::size_t Size() const { return items_.size() - holes_; }
    bool Empty() const { return Size() == 0; }
    GameObject* At(std::size_t index) const;
    // The member's position, or -1 when it is not in this list.
    int IndexOf(const GameObject& member) const;
    bool Contains(const GameObject& member) const;

    void PushBack(std::shared_ptr<GameObject> member);
    // Moves a member to index (clamped to the list); false when it is not in this list.
    bool Move(const GameObject& member, int index);
    // Takes a member out; the result keeps it alive (null when it was not in this list).
    std::shared_ptr<GameObject> Remove(const GameObject& member);

private:
    void Close() const;
    void Renumber(std::size_t from, std::size_t to) const;

    mutable std::vector<std::shared_ptr<GameObject>> items_;
    mutable std::size_t holes_ = 0;
};

}  // namespace qm
