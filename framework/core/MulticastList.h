#pragma once
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Signal.h"

namespace qm {

// An ordered list of listeners called together, as the framework's events use it:
// listeners run in the order they were added, one added twice runs twice, and a call
// runs over the list as it stood when the call began (listeners added or removed by a
// listener take effect from the next call). A listener that fails is logged and the
// call goes on with the next one.
//
// Listeners are told apart by the id that Add returns, or by an owner key: removing by
// key takes away the last addition made with that key.
template <class... Args>
class MulticastList {
public:
    using Listener = std::function<void(Args...)>;
    using Id = std::uint64_t;

    Id Add(Listener listener, const void* key = nullptr) {
        Id id = ++state_->nextId;
        state_->entries.push_back({id, key, std::make_shared<Listener>(std::move(listener))});
        return id;
    }

    // A listener that stays while the returned subscription lives.
    [[nodiscard]] Subscription Subscribe(Listener listener) {
        Id id = Add(std::move(listener));
        std::weak_ptr<State> weak = state_;
        return Subscription([weak, id] {
            if (auto s = weak.lock()) RemoveFrom(*s, id);
        });
    }

    bool Remove(Id id) { return RemoveFrom(*state_, id); }

    bool RemoveByKey(const void* key) {
        auto& e = state_->entries;
        for (auto it = e.rbegin(); it != e.rend(); ++it) {
            if (it->key == key) {
                e.erase(std::next(it).base());
                return true;
            }
        }
        return false;
    }

    bool ContainsKey(const void* key) const {
        for (const auto& e : state_->entries)
            if (e.key == key) return true;
        return false;
    }

    void Invoke(Args... args) const {
        std::vector<Entry> snapshot = state_->entries;
        for (const auto& e : snapshot) {
            try {
                (*e.listener)(args...);
            } catch (const std::exception& ex) {
                Log::Error(std::string("LISTENER FAILED: ") + ex.what());
            } catch (...) {
                Log::Error("LISTENER FAILED");
            }
        }
    }

    std::size_t Count() const { return state_->entries.size(); }
    bool Empty() const { return state_->entries.empty(); }
    void Clear() { state_->entries.clear(); }

private:
    struct Entry {
        Id id;
        const void* key;
        std::shared_ptr<Listener> listener;
    };
    struct State {
        std::vector<Entry> entries;
        Id nextId = 0;
    };
    static bool RemoveFrom(State& s, Id id) {
        for (auto it = s.entries.begin(); it != s.entries.end(); ++it) {
            if (it->id == id) {
                s.entries.erase(it);
                return true;
            }
        }
        return false;
    }
    std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace qm
