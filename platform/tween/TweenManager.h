#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Signal.h"
#include "platform/tween/Tween.h"

namespace qm {

class GameObject;

// The list of top-level tweens, the frame hook that plays them and the indexes that
// by-target and by-id control look tweens up in (internal to the tweening library).
//
// Rules it keeps:
// - Every tween plays once per frame from the hook; a tween registered while the hook
//   runs (from a callback) plays from the next frame.
// - Tweens are acted on in the order they were registered, whichever way they are found
//   (all of them, by target, by id), so by-target and by-id control keep that order.
// - The indexes hold each tween under its current target and ids; a lookup costs in
//   proportion to the tweens filed under that key, not to all running tweens. Entries of
//   ended or nested tweens are filtered out on lookup and dropped at the end of the next
//   update. A key whose last tween went keeps its empty list and its room (the same objects
//   are tweened again and again) until more than kEmptyListsKept keys hold empty lists.
class TweenManager {
public:
    using List = std::vector<TweenPtr>;

    static TweenManager& I();

    void Add(const TweenPtr& t);
    void Update();
    // Files a registered tween under its current target and ids (called by the setters).
    void Reindex(Tween& t);

    // The top-level tweens that match, in registration order, taken before any is acted on.
    template <class Pred>
    List SelectAll(Pred pred) const {
        List out;
        for (const List* list : {&active_, &pending_})
            for (const auto& t : *list)
                if (Eligible(*t) && pred(*t)) out.push_back(t);
        return out;
    }
    template <class Pred>
    static List SelectIn(const List* list, Pred pred) {
        List out;
        if (!list) return out;
        for (const auto& t : *list)
            if (Eligible(*t) && pred(*t)) out.push_back(t);
        return out;
    }
    template <class Pred>
    static bool AnyIn(const List* list, Pred pred) {
        if (!list) return false;
        for (const auto& t : *list)
            if (Eligible(*t) && pred(*t)) return true;
        return false;
    }

    // Acts on each selected tween that is still active when its turn comes; returns how
    // many it acted on.
    template <class Act>
    static int ActOn(const List& selected, Act act) {
        int n = 0;
        for (const auto& t : selected) {
            if (!t->active_) continue;
            Guard(t, [&] { act(*t); });
            ++n;
        }
        return n;
    }

    // The tweens filed under a target or an id, or nullptr when there are none.
    const List* OfTarget(const GameObject* target) const;
    const List* OfId(std::string_view id) const;
    const List* OfId(int id) const;

    void DropAll();
    void Reset();
    unsigned NextShakeSeed() { return ++shakeSeed_; }

private:
    // Hashes text ids so that lookups by string_view need no copy.
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };

    static bool Eligible(const Tween& t) { return t.active_ && !t.nested_; }

    template <class F>
    static void Guard(const TweenPtr& t, F&& f) {
        try {
            f();
        } catch (const std::exception& e) {
            Log::Error(std::string("TWEEN FAILED: ") + e.what());
            t->KillInternal();
        } catch (...) {
            Log::Error("TWEEN FAILED");
            t->KillInternal();
        }
    }

    static void File(List& list, const TweenPtr& t);
    // Files t under key, in a list made for the key or kept empty for it.
    template <class Map, class Key>
    void FileUnder(Map& map, const Key& key, Tween& t);
    // false when t was not in the list.
    static bool Unfile(List& list, const Tween& t);
    template <class Map, class Key>
    void UnfileFrom(Map& map, const Key& key, const Tween& t);
    // Drops the empty lists of every index once more than kEmptyListsKept are held: a battle
    // tweens some three hundred objects (its tiles, their sprites, the heroes), each of which
    // keeps its list between its tweens.
    void DropEmptyLists();
    static constexpr int kEmptyListsKept = 1024;
    // Takes a tween out of every index it is filed in.
    void Unindex(Tween& t);

    void EnsureHook();
    static void HookLost(std::uint64_t generation);

    List active_;
    List pending_;
    std::unordered_map<const GameObject*, List> byTarget_;
    std::unordered_map<std::string, List, TextHash, std::equal_to<>> byText_;
    std::unordered_map<int, List> byNumber_;
    std::uint64_t nextSerial_ = 0;
    int emptyLists_ = 0;  // empty lists the indexes hold
    bool updating_ = false;
    Subscription hook_;
    std::uint64_t hookGeneration_ = 0;
    bool hookInstalled_ = false;
    unsigned shakeSeed_ = 0;
};

}  // namespace qm
