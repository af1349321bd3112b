/*
 * Forwards each call to the canvas component behind the loading overlay, the toasts or the coin
 * flight. No state is kept here: the component is fetched through GetInstance on every call, so
 * callers need not hold a pointer to it.
 */
#include "framework/ui/OrsinaSDK_CommonSimpleTool.h"

#include "framework/ui/OrsinaSDK_CoinAniNode.h"
#include "framework/ui/OrsinaSDK_Loading.h"
#include "framework/ui/OrsinaSDK_ShowToastMgr.h"

namespace qm {

void OrsinaSDK_CommonSimpleTool::ShowLoading() { OrsinaSDK_Loading::GetInstance()->showLoading(); }
void OrsinaSDK_CommonSimpleTool::HideLoading() { OrsinaSDK_Loading::GetInstance()->hideLoading(); }
void OrsinaSDK_CommonSimpleTool::ShowToast(const std::string& des) { OrsinaSDK_ShowToastMgr::GetInstance()->showToast(des); }
void OrsinaSDK_CommonSimpleTool::HideAllToast() { OrsinaSDK_ShowToastMgr::GetInstance()->HideAllToast(); }
void OrsinaSDK_CommonSimpleTool::ShowCoinAni(const OrsinaSDK_CoinAniNodeData& coinData) {
    OrsinaSDK_CoinAniNode::GetInstance()->showAni(coinData);
}

}  // namespace qm
