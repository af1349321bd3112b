#pragma once
#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

namespace qm {

// A small map that enumerates its entries in the order the saved profile has always
// listed them: entries in the order they were added, except that a removed entry leaves
// its place free and the next entry added takes the place freed last. The profile's
// pair lists are written in this order, so a save lists balances the way earlier saves
// did. Lookups are linear: these maps hold at most a few hundred entries.
template <class K, class V>
class ProfileMap {
public:
    using Entry = std::pair<K, V>;

    // The value of key, or null.
    V* Find(const K& key) {
        const std::size_t at = IndexOf(key);
        return at == kNone ? nullptr : &slots_[at]->second;
    }
    const V* Find(const K& key) const {
        const std::size_t at = IndexOf(key);
        return at == kNone ? nullptr : &slots_[at]->second;
    }
    bool Contains(const K& key) const { return IndexOf(key) != kNone; }
    // The value of key, or fallback when it has none.
    V Get(const K& key, V fallback = V{}) const {
        const V* v = Find(key);
        return v ? *v : fallback;
    }

    // Sets the value of key, adding the entry when it is new.
    V& Set(const K& key, V value) {
        if (V* v = Find(key)) return *v = std::move(value);
        return Add(key, std::move(value));
    }
    // Adds a new entry; false when key is already present (the map is left as it was).
    bool TryAdd(const K& key, V value) {
        if (Contains(key)) return false;
        Add(key, std::move(value));
        return true;
    }
    bool Remove(const K& key) {
        const std::size_t at = IndexOf(key);
        if (at == kNone) return false;
        slots_[at].reset();
        free_.push_back(at);
        --count_;
        return true;
    }
    void Clear() {
        slots_.clear();
        free_.clear();
        count_ = 0;
    }

    std::size_t Size() const { return count_; }
    bool Empty() const { return count_ == 0; }

    // Calls f(key, value) for every entry in enumeration order.
    template <class F>
    void ForEach(F&& f) const {
        for (const auto& slot : slots_)
            if (slot) f(slot->first, slot->second);
    }
    template <class F>
    void ForEachMutable(F&& f) {
        for (auto& slot : slots_)
            if (slot) f(slot->first, slot->second);
    }
    std::vector<Entry> Entries() const {
        std::vector<Entry> out;
        out.reserve(count_);
        ForEach([&](const K& k, const V& v) { out.emplace_back(k, v); });
        return out;
    }

    // Same entries in the same order.
    bool operator==(const ProfileMap& other) const { return Entries() == other.Entries(); }

private:
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

    std::size_t IndexOf(const K& key) const {
        for (std::size_t i = 0; i < slots_.size(); ++i)
            if (slots_[i] && slots_[i]->first == key) return i;
        return kNone;
    }
    V& Add(const K& key, V value) {
        ++count_;
        if (!free_.empty()) {
            const std::size_t at = free_.back();
            free_.pop_back();
            slots_[at].emplace(key, std::move(value));
            return slots_[at]->second;
        }
        slots_.emplace_back(std::in_place, key, std::move(value));
        return slots_.back()->second;
    }

    std::vector<std::optional<Entry>> slots_;
    std::vector<std::size_t> free_;  // freed places, the last freed at the back
    std::size_t count_ = 0;
};

}  // namespace qm
