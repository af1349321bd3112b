#pragma once
#include <string>
#include <vector>

#include "framework/core/OrsinaSDK_SingletonMonoAddToDontCanvas.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace qm {

// The toast manager on the framework canvas: a pool of toast objects made from the game's
// template "prefab/other/toastNode" and reused whenever they are inactive. The pool is
// rebuilt when the framework game name changes.
class OrsinaSDK_ShowToastMgr : public OrsinaSDK_SingletonMonoAddToDontCanvas<OrsinaSDK_ShowToastMgr> {
public:
    static constexpr const char* kTemplate = "prefab/other/toastNode";

    // Shows one toast with the text des, drawn over the other toasts.
    void showToast(const std::string& des);
    // Every active toast leaves at once.
    void HideAllToast();

    const std::vector<Handle<GameObject>>& toastPool() const { return toastPool_; }
    const std::string& curGameName() const { return curGameName_; }
    // A toast object was destroyed.
    void Forget(GameObject* toast);

private:
    std::vector<Handle<GameObject>> toastPool_;
    std::string curGameName_;
};

}  // namespace qm
