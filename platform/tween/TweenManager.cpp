/*
 * Holds the running top-level tweens, moves them once per engine frame and keeps lookup tables by
 * target, text id and number id. Add gives a tween its serial and installs the frame hook; the
 * hook calls Update, which moves each playing tween, sweeps out those that ended or were nested,
 * then takes in those added meanwhile. Reindex compares a tween's current keys with the ones it
 * was last filed under and moves only the entries that differ. Losing the hook, an engine reset or
 * a call to Reset drops the whole run.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>

#include "platform/core/Engine.h"
#include "platform/core/Time.h"

namespace qm {

// The subscription calls I() only when the reset is raised; a call made directly in this
// initializer would re-enter the static's own initialization.
TweenManager& TweenManager::I() {
    // Never destroyed: the frame hook may let go of its sentinel during static destruction.
    static TweenManager* m = [] {
        auto* created = new TweenManager();
        // An engine shutdown ends the run: its tweens go with it.
        Engine::Resetting().Add([] { TweenManager::I().DropAll(); });
        return created;
    }();
    return *m;
}

// A null or already registered tween is ignored. The flag and the serial are set before Reindex,
// which skips unregistered tweens and files by serial.
void TweenManager::Add(const TweenPtr& t) {
    if (!t || t->registered_) return;
    t->registered_ = true;
    t->serial_ = ++nextSerial_;
    EnsureHook();
    (updating_ ? pending_ : active_).push_back(t);
    Reindex(*t);
}

void TweenManager::Update() {
    const float dtGame = Time::DeltaTime();
    const float dtReal = Time::UnscaledDeltaTime();
    updating_ = true;
    // Callbacks cannot grow active_ here, since Add fills pending_ while updating_ is set, but
    // DropAll can empty it. So the size is read again on each pass, and t holds its own reference.
    for (std::size_t i = 0; i < active_.size(); ++i) {
        TweenPtr t = active_[i];
        if (!Eligible(*t)) continue;
        if (t->IsTargetGone()) {
            Guard(t, [&] { t->KillInternal(); });
            continue;
        }
        if (!t->playing_) continue;
        const double dt = t->realTime_ ? dtReal : dtGame;
        // With time stopped, a tween that has not fired its start still gets one MoveTo; the
        // others wait.
        if (dt <= 0 && t->startFired_) continue;
        Guard(t, [&] { t->MoveTo(t->total_ + dt, true); });
    }
    updating_ = false;
    // Swept only after the loop, so that the positions it counts through do not shift under it.
    std::erase_if(active_, [this](const TweenPtr& t) {
        if (Eligible(*t)) return false;
        Unindex(*t);
        return true;
    });
    for (auto& t : pending_) {
        if (Eligible(*t))
            active_.push_back(t);
        else
            Unindex(*t);
    }
    pending_.clear();
    if (emptyLists_ > kEmptyListsKept) DropEmptyLists();
}

// --- Indexes ---

void TweenManager::File(List& list, const TweenPtr& t) {
    // Usually the newest tween: it goes at the end.
    auto at = std::upper_bound(list.begin(), list.end(), t->serial_,
                               [](std::uint64_t serial, const TweenPtr& x) { return serial < x->serial_; });
    list.insert(at, t);
}

bool TweenManager::Unfile(List& list, const Tween& t) {
    auto at = std::find_if(list.begin(), list.end(), [&t](const TweenPtr& x) { return x.get() == &t; });
    if (at == list.end()) return false;
    list.erase(at);
    return true;
}

template <class Map, class Key>
void TweenManager::FileUnder(Map& map, const Key& key, Tween& t) {
    // An empty list kept for this key is in use again, so it leaves the count: with 3 kept,
    // refilling one leaves 2.
    auto [at, made] = map.try_emplace(key);
    if (!made && at->second.empty()) --emptyLists_;
    File(at->second, t.shared_from_this());
}

template <class Map, class Key>
void TweenManager::UnfileFrom(Map& map, const Key& key, const Tween& t) {
    auto found = map.find(key);
    if (found == map.end()) return;
    // Kept with its room for the key's next tween.
    if (Unfile(found->second, t) && found->second.empty()) ++emptyLists_;
}

void TweenManager::DropEmptyLists() {
    auto drop = [](auto& map) { std::erase_if(map, [](const auto& entry) { return entry.second.empty(); }); };
    drop(byTarget_);
    drop(byText_);
    drop(byNumber_);
    emptyLists_ = 0;
}

void TweenManager::Reindex(Tween& t) {
    // Only a top-level tween that is still playing its part is filed; an ended or nested
    // one keeps its old entries until the next update drops them.
    if (!t.registered_ || !t.active_ || t.nested_) return;
    const GameObject* target = t.hasTarget_ ? t.targetKey_ : nullptr;
    if (target != t.filedTarget_) {
        if (t.filedTarget_) UnfileFrom(byTarget_, t.filedTarget_, t);
        t.filedTarget_ = target;
        if (target) FileUnder(byTarget_, target, t);
    }
    // The old entry goes before filedText_ is overwritten: from "a" to "b", the tween leaves the
    // list of "a" and is then inserted by serial into that of "b".
    if (t.stringId_ != t.filedText_) {
        if (!t.filedText_.empty()) UnfileFrom(byText_, std::string_view(t.filedText_), t);
        t.filedText_ = t.stringId_;
        if (!t.filedText_.empty()) FileUnder(byText_, t.filedText_, t);
    }
    if (t.intId_ != t.filedNumber_) {
        if (t.filedNumber_) UnfileFrom(byNumber_, *t.filedNumber_, t);
        t.filedNumber_ = t.intId_;
        if (t.filedNumber_) FileUnder(byNumber_, *t.filedNumber_, t);
    }
}

void TweenManager::Unindex(Tween& t) {
    if (t.filedTarget_) UnfileFrom(byTarget_, t.filedTarget_, t);
    if (!t.filedText_.empty()) UnfileFrom(byText_, std::string_view(t.filedText_), t);
    if (t.filedNumber_) UnfileFrom(byNumber_, *t.filedNumber_, t);
    t.filedTarget_ = nullptr;
    t.filedText_.clear();
    t.filedNumber_.reset();
}

const TweenManager::List* TweenManager::OfTarget(const GameObject* target) const {
    auto found = byTarget_.find(target);
    return found == byTarget_.end() ? nullptr : &found->second;
}

const TweenManager::List* TweenManager::OfId(std::string_view id) const {
    // Reindex never files an empty text, which stands for no id.
    if (id.empty()) return nullptr;
    auto found = byText_.find(id);
    return found == byText_.end() ? nullptr : &found->second;
}

const TweenManager::List* TweenManager::OfId(int id) const {
    auto found = byNumber_.find(id);
    return found == byNumber_.end() ? nullptr : &found->second;
}

// --- Dropping ---

void TweenManager::DropAll() {
    auto drop = [this](List& list) {
        auto old = std::move(list);
        list.clear();
        for (auto& t : old) {
            t->active_ = false;
            t->playing_ = false;
            Unindex(*t);
        }
    };
    drop(active_);
    drop(pending_);
    byTarget_.clear();
    byText_.clear();
    byNumber_.clear();
    emptyLists_ = 0;
    // The next run draws its shake seeds from 1 again.
    shakeSeed_ = 0;
}

void TweenManager::Reset() {
    DropAll();
    // The generation moves on first, so a sentinel released by the hook's reset no longer matches
    // and HookLost does nothing.
    ++hookGeneration_;
    hook_.Reset();
    hookInstalled_ = false;
}

void TweenManager::EnsureHook() {
    if (hookInstalled_) return;
    const std::uint64_t generation = ++hookGeneration_;
    // The sentinel goes away with the hook; when the engine drops its hooks (a reset
    // for tests) the tweens of the old run are dropped too.
    std::shared_ptr<int> sentinel(new int(0), [generation](int* p) {
        delete p;
        TweenManager::HookLost(generation);
    });
    hook_ = Engine::AddPhaseHook(FramePhase::Tweens, [sentinel] { TweenManager::I().Update(); });
    hookInstalled_ = true;
}

void TweenManager::HookLost(std::uint64_t generation) {
    TweenManager& m = I();
    // A late sentinel of an older hook must not drop the tweens of a newer one.
    if (generation != m.hookGeneration_) return;
    m.hookInstalled_ = false;
    m.DropAll();
}

}  // namespace qm
