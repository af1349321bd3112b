#pragma once
#include <functional>
#include <memory>
#include <type_traits>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Signal.h"

namespace qm {

// The handlers of one notice, in the order they were added, all taking the notice's fixed
// arguments. A handler is either a component's method (Add/Remove), called only while that
// component lives, or a function held by a Subscription, called only while the subscription
// lives. Nothing is ever called on an object that has been destroyed.
//
// Raise works on the list as it was when the raise began: a handler that adds or removes
// handlers (itself included) changes only later raises. The one exception is a subscription
// that ends (its owner is going away) or a component that is destroyed during the raise:
// those are skipped from then on. Adding the same method of the same component twice makes
// it run twice per raise; Remove takes out the last occurrence. Add and Remove replace the
// list as a whole, so a raise never sees it half-changed. A handler that throws stops the
// raise and the exception reaches the raiser.
template <class... Args>
class HandlerList {
public:
    using Function = std::function<void(Args...)>;

    HandlerList() : state_(std::make_shared<State>()) {}
    HandlerList(const HandlerList&) = delete;
    HandlerList& operator=(const HandlerList&) = delete;

    // Appends target's method. A null target or method adds nothing.
    template <class T>
    void Add(T* target, void (T::*method)(Args...)) {
        static_assert(std::is_base_of_v<Component, T>, "handlers are methods of components");
        if (!target || !method || !target->HasOwner()) return;
        auto e = std::make_shared<Entry>();
        e->target = target->template GetHandle<Component>();
        e->bound = true;
        e->method = MethodKey::template Of<T>(method);
        Handle<T> self = target->template GetHandle<T>();
        e->call = [self, method](Args... args) {
            if (T* t = self.Get()) (t->*method)(std::forward<Args>(args)...);
        };
        Replace(*state_, [&](List& list) { list.push_back(std::move(e)); });
    }

    // Takes out the last occurrence of target's method; nothing when it is not listed.
    template <class T>
    void Remove(T* target, void (T::*method)(Args...)) {
        if (!target || !method || !target->HasOwner()) return;
        const Handle<Component> who = target->template GetHandle<Component>();
        const MethodKey key = MethodKey::template Of<T>(method);
        Replace(*state_, [&](List& list) {
            for (auto it = list.rbegin(); it != list.rend(); ++it) {
                const Entry& e = **it;
                if (e.bound && e.target == who && e.method == key) {
                    list.erase(std::next(it).base());
                    return;
                }
            }
        });
    }

    // Appends a function that stays while the returned subscription lives.
    [[nodiscard]] Subscription Subscribe(Function function) {
        if (!function) return Subscription();
        auto e = std::make_shared<Entry>();
        e->call = std::move(function);
        std::weak_ptr<Entry> weakEntry = e;
        std::weak_ptr<State> weakState = state_;
        Replace(*state_, [&](List& list) { list.push_back(std::move(e)); });
        return Subscription([weakState, weakEntry] {
            auto entry = weakEntry.lock();
            if (!entry) return;
            entry->ended = true;
            if (auto s = weakState.lock())
                Replace(*s, [&](List& list) {
                    for (auto it = list.begin(); it != list.end(); ++it)
                        if (*it == entry) {
                            list.erase(it);
                            return;
                        }
                });
        });
    }

    // Calls every live handler in order with the arguments.
    void Raise(Args... args) const {
        const std::shared_ptr<const List> snapshot = state_->list;
        if (!snapshot) return;
        for (const auto& e : *snapshot)
            if (e->Live()) e->call(args...);
    }

    // Live handlers.
    int Count() const {
        int n = 0;
        if (const auto list = state_->list)
            for (const auto& e : *list) n += e->Live() ? 1 : 0;
        return n;
    }
    bool Empty() const { return Count() == 0; }
    void Clear() { state_->list.reset(); }

private:
    // The identity of a member function: its type and value.
    struct MethodKey {
        const std::type_info* type = nullptr;
        std::shared_ptr<const void> pointer;
        bool (*same)(const void*, const void*) = nullptr;

        template <class T>
        static MethodKey Of(void (T::*method)(Args...)) {
            using M = void (T::*)(Args...);
            MethodKey k;
            k.type = &typeid(M);
            k.pointer = std::make_shared<const M>(method);
            k.same = [](const void* a, const void* b) { return *static_cast<const M*>(a) == *static_cast<const M*>(b); };
            return k;
        }
        bool operator==(const MethodKey& o) const {
            return type && o.type && *type == *o.type && same(pointer.get(), o.pointer.get());
        }
    };

    struct Entry {
        Function call;
        bool bound = false;         // a component's method
        Handle<Component> target;   // that component
        MethodKey method;
        bool ended = false;         // a subscription that has been let go
        bool Live() const {
            if (ended) return false;
            if (!bound) return true;
            const Component* c = target.Get();
            return c && !c->IsDestroyed();
        }
    };
    using List = std::vector<std::shared_ptr<Entry>>;
    struct State {
        std::shared_ptr<const List> list;
    };

    // Copy, change, swap in; handlers of destroyed components are dropped on the way.
    template <class F>
    static void Replace(State& s, F&& change) {
        auto next = std::make_shared<List>();
        if (s.list)
            for (const auto& e : *s.list)
                if (e->Live()) next->push_back(e);
        change(*next);
        s.list = std::move(next);
    }

    std::shared_ptr<State> state_;
};

}  // namespace qm
