#pragma once
#include <memory>

namespace qm {

// A reference to a scene object or component that reads as null once the target
// has been destroyed (at the end of the frame of its Destroy). Never dangles.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    explicit Handle(std::weak_ptr<T> p) : ptr_(std::move(p)) {}
    template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
    Handle(const Handle<U>& other) : ptr_(other.Weak()) {}

    // The target, or nullptr when it is gone. Use the pointer at once; keep the handle.
    T* Get() const { return ptr_.lock().get(); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return !ptr_.expired(); }
    bool IsNull() const { return ptr_.expired(); }
    void Reset() { ptr_.reset(); }

    template <class U>
    Handle<U> As() const {
        return Handle<U>(std::weak_ptr<U>(std::dynamic_pointer_cast<U>(ptr_.lock())));
    }

    const std::weak_ptr<T>& Weak() const { return ptr_; }

    template <class U>
    bool operator==(const Handle<U>& o) const {
        return !ptr_.owner_before(o.Weak()) && !o.Weak().owner_before(ptr_) && !IsNull() == !o.IsNull();
    }
    bool operator==(std::nullptr_t) const { return IsNull(); }

private:
    std::weak_ptr<T> ptr_;
};

}  // namespace qm
