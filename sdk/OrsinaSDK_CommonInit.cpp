#include "sdk/OrsinaSDK_CommonInit.h"

#include <utility>

#include "framework/storage/OrsinaSDK_CheckData.h"
#include "framework/storage/OrsinaSDK_GlobalValue.h"
#include "framework/storage/OrsinaSDK_OnFileBase.h"
#include "framework/storage/OrsinaSDK_StorageMgr.h"
#include "framework/time/OrsinaSDKTimer.h"
#include "framework/ui/OrsinaSDK_CanvasDontDestory.h"
#include "framework/ui/OrsinaSDK_CoinData.h"
#include "sdk/OrsinaSDKManager.h"
#include "sdk/OrsinaSDK_AndroidUtil.h"
#if QM_DEBUG_TOOLS
#include "framework/ui/OrsinaSDK_BuriedPointInfoManager.h"
#endif

namespace qm {
namespace {

struct InitState {
    bool isInitOver = false;
    OrsinaSDK_CommonInit::InitCallback getOnLineParmCallBack;
};

InitState& S() {
    static InitState s;
    return s;
}

}  // namespace

void OrsinaSDK_CommonInit::Init(const std::string& gameName, std::shared_ptr<OrsinaSDK_OnFileBase> onFileBase,
                                bool isAddBuriedPointInfoModule) {
    Init(gameName, std::move(onFileBase), OrsinaSDK_CoinAniNodeType::Spread, isAddBuriedPointInfoModule);
}

void OrsinaSDK_CommonInit::Init(const std::string& gameName, std::shared_ptr<OrsinaSDK_OnFileBase> onFileBase,
                                OrsinaSDK_CoinAniNodeType coinType, bool isAddBuriedPointInfoModule) {
    OrsinaSDK_GlobalValue::SetCoinType(coinType);
    OrsinaSDK_GlobalValue::SetGameName(gameName);
    BaseInit(std::move(onFileBase), isAddBuriedPointInfoModule);
}

void OrsinaSDK_CommonInit::Init(const std::string& gameName, std::shared_ptr<OrsinaSDK_OnFileBase> onFileBase, bool,
                                bool, bool isAddBuriedPointInfoModule) {
    Init(gameName, std::move(onFileBase), OrsinaSDK_CoinAniNodeType::Spread, isAddBuriedPointInfoModule);
}

void OrsinaSDK_CommonInit::Init(const std::string& gameName, std::shared_ptr<OrsinaSDK_OnFileBase> onFileBase,
                                OrsinaSDK_CoinAniNodeType coinType, bool, bool, bool isAddBuriedPointInfoModule) {
    Init(gameName, std::move(onFileBase), coinType, isAddBuriedPointInfoModule);
}

void OrsinaSDK_CommonInit::BaseInit(std::shared_ptr<OrsinaSDK_OnFileBase> onFileBase, bool isAddBuriedPointInfoModule) {
    OrsinaSDK_CoinData::OnInit();
    OrsinaSDK_CheckData::OnInit();
    InitState& s = S();
    if (s.isInitOver) return;
    s.isInitOver = true;
    // A switch that cannot be read gives its default (true), as off Android.
    OrsinaSDK_GlobalValue::SetIsAudit(OrsinaSDK_AndroidUtil::getBoolValue("isAudit", true));
    OrsinaSDK_GlobalValue::SetIsOpenVedio(OrsinaSDK_AndroidUtil::getBoolValue(OrsinaSDK_AndroidUtil::isOpenVideo, true));
    OrsinaSDK_AndroidUtil::GetInstance();
    OrsinaSDK_CanvasDontDestory* canvas = OrsinaSDK_CanvasDontDestory::GetInstance();
#if QM_DEBUG_TOOLS
    if (isAddBuriedPointInfoModule) canvas->GetOtherInstance<OrsinaSDK_BuriedPointInfoManager>();
#else
    (void)isAddBuriedPointInfoModule;
#endif
    if (!OrsinaSDKTimer::instance()) canvas->GetOtherInstance<OrsinaSDKTimer>();
    OrsinaSDKManager::GetInstance()->SDKInit(std::move(onFileBase), s.getOnLineParmCallBack);
}

void OrsinaSDK_CommonInit::SetSDKInitCallBack(InitCallback callBack) {
    S().getOnLineParmCallBack = [callBack = std::move(callBack)](bool ok) {
        // Cleared before the call: the one call of this registration.
        InitCallback keep = callBack;
        S().getOnLineParmCallBack = nullptr;
        if (keep) keep(ok);
    };
}

void OrsinaSDK_CommonInit::SetGetOnLineGameDataCallBack(ArchiveCallback callBack) {
    // The facade clears its slot before calling it, so the wrapper's one call is all it gets.
    OrsinaSDKManager::GetInstance()->getOnLineGameDataCallBack = std::move(callBack);
}

void OrsinaSDK_CommonInit::SetInitGold(float number) {
    // The shortest text that reads back as the same number (a rounded text would change it).
    OrsinaSDK_CoinData::SetCoinInitVal(OrsinaSDK_StorageMgr::FormatFloat(number));
}

void OrsinaSDK_CommonInit::SetInitGold(int number) { OrsinaSDK_CoinData::SetCoinInitVal(std::to_string(number)); }

bool OrsinaSDK_CommonInit::isInitOver() { return S().isInitOver; }

void OrsinaSDK_CommonInit::Reset() { S() = InitState{}; }

}  // namespace qm
