#pragma once
#include <memory>

namespace qm {

// The singleton base of the framework's plain managers: the one instance of T is made
// with T's default constructor on first use and lives for the whole run.
//   class OrsinaSDK_EventCenter : public OrsinaSDK_BaseManager<OrsinaSDK_EventCenter> { ... };
// A derived class with a private constructor declares `friend class OrsinaSDK_BaseManager<T>;`.
template <class T>
class OrsinaSDK_BaseManager {
public:
    static T& GetInstance() {
        if (!instance_) instance_.reset(new T());
        return *instance_;
    }
    static bool HasInstance() { return static_cast<bool>(instance_); }
    // Drops the instance so that the next GetInstance starts afresh (tests).
    static void ResetInstance() { instance_.reset(); }

protected:
    OrsinaSDK_BaseManager() = default;
    ~OrsinaSDK_BaseManager() = default;

private:
    static inline std::unique_ptr<T> instance_;
};

}  // namespace qm
