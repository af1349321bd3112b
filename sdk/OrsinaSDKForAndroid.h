#pragma once
#include <string>
#include <vector>

#include "sdk/OrsinaSDKBase.h"

namespace qm {

// The platform object on Android (and the one the start-up makes on every machine): its
// identity and switches are read from the Java side by key, and payments, rewarded videos,
// interstitials, banners, level reports and checkpoints go to the Java side through
// OrsinaSDK_AndroidUtil. Off Android every read gives its default, so a desktop run starts
// with no player id, the privacy dialog, age rating, tracking and real-name check off, an
// empty publication number, review mode off and payments open (a payment then does
// nothing). What it does not override keeps the base behaviour; its order check is empty,
// as the Java side keeps the orders.
class OrsinaSDKForAndroid : public OrsinaSDKBase {
public:
    // Not read; kept as the platform's list of pay platforms.
    std::vector<std::string> payPlatform{"oppo"};
    bool hasAddCheckTimes = false;

    std::string GetUMID() const override;
    std::string GetPlatformString() const override;
    void Init() override;
    bool isShenhe() override;
    std::string platform() const override;
    void CallPay(int payActionID, PayCallback success, PayCallback fail, CreateOrderCallback createOdCB) override;
    void DotGameStart(const std::string& mode, int value) override;
    void checkPayOrder(const std::string& statue) override;
    bool isOpenPay() override;
    void RemoveAD() override;
    void DotGameFinish(const std::string& mode, int value) override;
    void DotGameFail(const std::string& mode, int value) override;
    void CustomEventDot(const std::string& key) override;
    int isOpen(const std::string& key) override;
    bool getBoolValue(const std::string& key, bool flag) override;
    std::string GetStringValue(const std::string& key) override;
    std::string getHeader() override;
    void hideBanner() override;
    void showBanner() override;
    void showSpotByPause() override;
    void showSpotOther() override;
    void showSpotByFinish() override;
    void showRewardVideo(Action success, Action fail) override;
    std::string GetIsbnTest() override;
    void QuitGame() override;

    // A call on the Java object of this platform; there is none, so it does nothing.
    void Call(const std::string& funcName, const std::vector<std::string>& args);

    // The data SDK event of a rewarded video watched to the end.
    static constexpr const char* kVideoShownEvent = "激励视频展示完成";
};

}  // namespace qm
