#pragma once
#include <string>

#include "framework/ui/OrsinaSDK_CoinAniNodeData.h"

namespace qm {

// One-line shortcuts to the framework canvas's loading overlay, toasts and coin animation;
// each creates its component on the canvas when it is missing.
class OrsinaSDK_CommonSimpleTool {
public:
    static void ShowLoading();
    static void HideLoading();
    static void ShowToast(const std::string& des);
    static void HideAllToast();
    static void ShowCoinAni(const OrsinaSDK_CoinAniNodeData& coinData);
};

}  // namespace qm
