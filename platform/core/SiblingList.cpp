/*
 * Keeps members in a vector where Remove may leave null holes, and Close packs them out before the
 * order is read. Each member's siblingSlot_ is its raw place in items_, holes included, so it
 * equals the visible position only after Close. Any change to items_ must keep slots and holes_ in
 * step.
 */
#include "platform/core/SiblingList.h"

#include <algorithm>

#include "platform/core/GameObject.h"

namespace qm {

const std::vector<std::shared_ptr<GameObject>>& SiblingList::Items() const {
    Close();
    return items_;
}

GameObject* SiblingList::At(std::size_t index) const {
    Close();
    return index < items_.size() ? items_[index].get() : nullptr;
}

// The pointer is compared too, because a member of another list may carry a slot that is in range
// here.
bool SiblingList::Contains(const GameObject& member) const {
    std::size_t slot = static_cast<std::size_t>(member.siblingSlot_);
    return member.siblingSlot_ >= 0 && slot < items_.size() && items_[slot].get() == &member;
}

int SiblingList::IndexOf(const GameObject& member) const {
    if (!Contains(member)) return -1;
    Close();
    return member.siblingSlot_;
}

void SiblingList::PushBack(std::shared_ptr<GameObject> member) {
    if (!member) return;
    // The raw size: after three entries, one of them a hole, the new member gets slot 3, and Close
    // later makes it 2.
    member->siblingSlot_ = static_cast<int>(items_.size());
    items_.push_back(std::move(member));
}

bool SiblingList::Move(const GameObject& member, int index) {
    if (!Contains(member)) return false;
    // Holes must go first, so that index counts members.
    Close();
    std::size_t from = static_cast<std::size_t>(member.siblingSlot_);
    std::size_t to = static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(items_.size()) - 1));
    // Moving A to 2 in A B C D rotates the first three into B C A D; only slots 0 to 2 then need
    // new numbers.
    if (from < to) std::rotate(items_.begin() + from, items_.begin() + from + 1, items_.begin() + to + 1);
    else if (to < from) std::rotate(items_.begin() + to, items_.begin() + from, items_.begin() + from + 1);
    Renumber(std::min(from, to), std::max(from, to) + 1);
    return true;
}

std::shared_ptr<GameObject> SiblingList::Remove(const GameObject& member) {
    if (!Contains(member)) return nullptr;
    std::size_t slot = static_cast<std::size_t>(member.siblingSlot_);
    std::shared_ptr<GameObject> out = std::move(items_[slot]);
    out->siblingSlot_ = -1;
    // Keeps the last entry from being a hole: taking C from A, hole, C also drops the hole,
    // leaving A.
    if (slot + 1 == items_.size()) {
        items_.pop_back();
        // Holes left at the end need no closing.
        while (!items_.empty() && !items_.back()) {
            items_.pop_back();
            --holes_;
        }
    } else {
        ++holes_;
    }
    return out;
}

void SiblingList::Close() const {
    if (holes_ == 0) return;
    std::size_t w = 0;
    for (std::size_t r = 0; r < items_.size(); ++r) {
        if (!items_[r]) continue;
        if (w != r) items_[w] = std::move(items_[r]);
        items_[w]->siblingSlot_ = static_cast<int>(w);
        ++w;
    }
    items_.resize(w);
    holes_ = 0;
}

void SiblingList::Renumber(std::size_t from, std::size_t to) const {
    for (std::size_t i = from; i < to && i < items_.size(); ++i) items_[i]->siblingSlot_ = static_cast<int>(i);
}

}  // namespace qm
