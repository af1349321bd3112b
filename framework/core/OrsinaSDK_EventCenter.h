#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <type_traits>
#include <typeinfo>

#include "framework/core/MulticastList.h"
#include "framework/core/OrsinaSDK_BaseManager.h"
#include "platform/core/Signal.h"

namespace qm {

// The framework's event bus, for the whole run: listeners register under a name (exact,
// case-sensitive) and raising the name calls them, without or with one payload value.
// A name keeps the kind of its first listener (no payload, or a payload of one type)
// until Clear(); using it with another kind logs an error and changes nothing.
// A raise calls the listeners as they stood when it began, in the order they were added.
class OrsinaSDK_EventCenter : public OrsinaSDK_BaseManager<OrsinaSDK_EventCenter> {
public:
    using ListenerId = std::uint64_t;

    // No payload. Returns the id that removes this addition (0 on a kind mismatch).
    // A key (the listener's owner) lets RemoveEventListener take away its last addition.
    ListenerId AddEventListener(const std::string& name, std::function<void()> action, const void* key = nullptr) {
        auto* list = ListFor<void>(name, true);
        return list ? list->Add(std::move(action), key) : 0;
    }
    void RemoveEventListener(const std::string& name, ListenerId id) {
        if (auto* list = ListFor<void>(name, false)) list->Remove(id);
    }
    void RemoveEventListener(const std::string& name, const void* key) {
        if (auto* list = ListFor<void>(name, false)) list->RemoveByKey(key);
    }
    [[nodiscard]] Subscription Subscribe(const std::string& name, std::function<void()> action) {
        auto* list = ListFor<void>(name, true);
        return list ? list->Subscribe(std::move(action)) : Subscription();
    }
    void EventTrigger(const std::string& name) {
        auto keep = Existing<void>(name);
        if (keep && !keep->Empty()) keep->Invoke();
    }

    // With a payload of type T: AddEventListener<float>("progressUpdate", ...).
    template <class T>
    ListenerId AddEventListener(const std::string& name, std::function<void(T)> action, const void* key = nullptr) {
        auto* list = ListFor<T>(name, true);
        return list ? list->Add(std::move(action), key) : 0;
    }
    template <class T>
    void RemoveEventListener(const std::string& name, ListenerId id) {
        if (auto* list = ListFor<T>(name, false)) list->Remove(id);
    }
    template <class T>
    void RemoveEventListenerByKey(const std::string& name, const void* key) {
        if (auto* list = ListFor<T>(name, false)) list->RemoveByKey(key);
    }
    template <class T>
    [[nodiscard]] Subscription Subscribe(const std::string& name, std::function<void(T)> action) {
        auto* list = ListFor<T>(name, true);
        return list ? list->Subscribe(std::move(action)) : Subscription();
    }
    template <class T>
    void EventTrigger(const std::string& name, T info) {
        auto keep = Existing<T>(name);
        if (keep && !keep->Empty()) keep->Invoke(info);
    }

    // Removes every name with all its listeners.
    void Clear() { events_.clear(); }

    bool HasEntry(const std::string& name) const { return events_.count(name) != 0; }
    std::size_t ListenerCount(const std::string& name) const;

private:
    template <class T>
    using ListOf = std::conditional_t<std::is_void_v<T>, MulticastList<>, MulticastList<T>>;

    struct EventInfo {
        std::type_index kind;
        std::shared_ptr<void> list;
        std::function<std::size_t()> count;
    };

    static void ReportKindMismatch(const std::string& name);

    // The entry's list, made when `create` and absent; null (and an error) on another kind.
    template <class T>
    ListOf<T>* ListFor(const std::string& name, bool create) {
        auto it = events_.find(name);
        if (it == events_.end()) {
            if (!create) return nullptr;
            auto list = std::make_shared<ListOf<T>>();
            ListOf<T>* raw = list.get();
            events_.emplace(name, EventInfo{std::type_index(typeid(T)), list, [raw] { return raw->Count(); }});
            return raw;
        }
        if (it->second.kind != std::type_index(typeid(T))) {
            ReportKindMismatch(name);
            return nullptr;
        }
        return static_cast<ListOf<T>*>(it->second.list.get());
    }

    template <class T>
    std::shared_ptr<ListOf<T>> Existing(const std::string& name) {
        auto it = events_.find(name);
        if (it == events_.end()) return nullptr;
        if (it->second.kind != std::type_index(typeid(T))) {
            ReportKindMismatch(name);
            return nullptr;
        }
        return std::static_pointer_cast<ListOf<T>>(it->second.list);
    }

    friend class OrsinaSDK_BaseManager<OrsinaSDK_EventCenter>;
    OrsinaSDK_EventCenter() = default;
    std::map<std::string, EventInfo, std::less<>> events_;
};

}  // namespace qm
