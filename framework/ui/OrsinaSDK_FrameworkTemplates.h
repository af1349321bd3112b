#pragma once

namespace qm {

// The object templates of the framework's own interface, built by code under their
// resource paths: the toast "Quillmoor/prefab/other/toastNode", the loading overlay
// "Quillmoor/prefab/other/loading" (and the framework's fallback
// "OrsinaSDK/prefab/other/loading"), the coin "Quillmoor/prefab/other/gold" and the
// no-network notice "OrsinaSDK/prefab/layer/HaveNoNetPanel".
class OrsinaSDK_FrameworkTemplates {
public:
    // Registers every template that is not registered yet (cheap when all are there).
    static void EnsureRegistered();

    static constexpr const char* kToast = "Quillmoor/prefab/other/toastNode";
    static constexpr const char* kLoading = "Quillmoor/prefab/other/loading";
    static constexpr const char* kSdkLoading = "OrsinaSDK/prefab/other/loading";
    static constexpr const char* kGold = "Quillmoor/prefab/other/gold";
    static constexpr const char* kHaveNoNet = "OrsinaSDK/prefab/layer/HaveNoNetPanel";
    static constexpr const char* kInspector = "OrsinaSDK/prefab/layer/BuriedPointInfoPanel";

    // The texts the templates show.
    static constexpr const char* kLoadingText = "加载中...";
    static constexpr const char* kNoNetTitle = "网络连接失败";
    static constexpr const char* kNoNetMessage = "请检查网络设置后重试";
    static constexpr const char* kConfirm = "确定";
};

}  // namespace qm
