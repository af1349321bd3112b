#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace qm {

// A scoped subscription: the handler stays registered while this object lives.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(std::function<void()> unsubscribe) : unsubscribe_(std::move(unsubscribe)) {}
    Subscription(Subscription&& o) noexcept : unsubscribe_(std::move(o.unsubscribe_)) { o.unsubscribe_ = nullptr; }
    Subscription& operator=(Subscription&& o) noexcept {
        if (this != &o) {
            Reset();
            unsubscribe_ = std::move(o.unsubscribe_);
            o.unsubscribe_ = nullptr;
        }
        return *this;
    }
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    ~Subscription() { Reset(); }

    void Reset() {
        if (unsubscribe_) {
            auto f = std::move(unsubscribe_);
            unsubscribe_ = nullptr;
            f();
        }
    }
    bool Active() const { return static_cast<bool>(unsubscribe_); }

private:
    std::function<void()> unsubscribe_;
};

// A list of handlers. Handlers may subscribe or unsubscribe (themselves or others)
// while the signal is being raised: a handler removed during a raise is not called
// afterwards, a handler added during a raise is first called by the next raise.
template <class... Args>
class Signal {
public:
    using Handler = std::function<void(Args...)>;

    Signal() : state_(std::make_shared<State>()) {}
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        std::uint64_t id = Add(std::move(handler));
        std::weak_ptr<State> weak = state_;
        return Subscription([weak, id] {
            if (auto s = weak.lock()) Remove(*s, id);
        });
    }

    // A handler that stays until Clear() or RemoveById.
    std::uint64_t Add(Handler handler) {
        std::uint64_t id = ++state_->nextId;
        state_->entries.push_back({id, std::make_shared<Handler>(std::move(handler))});
        return id;
    }
    void RemoveById(std::uint64_t id) { Remove(*state_, id); }

    void Raise(Args... args) {
        auto keep = state_;
        std::vector<Entry> snapshot = keep->entries;
        for (auto& e : snapshot) {
            // Skip handlers removed earlier in this raise.
            if (!Contains(*keep, e.id)) continue;
            (*e.handler)(args...);
        }
    }

    void Clear() { state_->entries.clear(); }
    std::size_t Count() const { return state_->entries.size(); }
    bool Empty() const { return state_->entries.empty(); }

private:
    struct Entry {
        std::uint64_t id;
        std::shared_ptr<Handler> handler;
    };
    struct State {
        std::vector<Entry> entries;
        std::uint64_t nextId = 0;
    };
    static void Remove(State& s, std::uint64_t id) {
        for (auto it = s.entries.begin(); it != s.entries.end(); ++it) {
            if (it->id == id) {
                s.entries.erase(it);
                return;
            }
        }
    }
    static bool Contains(const State& s, std::uint64_t id) {
        for (const auto& e : s.entries)
            if (e.id == id) return true;
        return false;
    }
    std::shared_ptr<State> state_;
};

}  // namespace qm
