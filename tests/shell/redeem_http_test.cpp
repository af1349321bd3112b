// The redeem page against a publisher stand-in on 127.0.0.1: the request really goes over
// HTTP through the publisher's client, and each kind of answer ends in its message.
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "framework/storage/GameConfig.h"
#include "framework/time/OrsinaSDKTimer.h"
#include "platform/device/DeviceServices.h"
#include "platform/device/HttpClient.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "sdk/CDKeyManager.h"
#include "sdk/OrsinaSDKBase.h"
#include "sdk/OrsinaSDKManager.h"
#include "shell/popups/UI_SettingsPopup.h"
#include "tests/framework/http_test_server.h"
#include "tests/shell/popup_test_support.h"

namespace qm::test {
namespace {

using SS = Enums::ScreenState;

// Opens the settings popup with its code entry showing, wired to a local server whose next answer
// each test chooses through Reply. Pay-outs are recorded as action ids in payOuts instead of being
// granted.
class RedeemOverHttp : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        CDKeyManager::Reset();
        // Status and body are read under the same lock that Reply writes them with, so a response
        // never mixes the status of one case with the body of another.
        server_ = std::make_unique<TestServer>([this](const LoopbackRequest&, LoopbackResponse& res) {
            std::lock_guard<std::mutex> lock(replyMutex_);
            res.status = status_;
            res.body = body_;
        });
        GameConfig::SetServerRoot(server_->Root());
        OrsinaSDKManager::GetInstance()->SetSdk(std::make_shared<OrsinaSDKBase>());
        // These ids come back as the uuid and openId parameters of the request target that the
        // test expects.
        OrsinaSDKManager::GetInstance()->SetOpenid_uuid("player-1");
        OrsinaSDKManager::GetInstance()->SetOpenID("");
        CDKeyManager::Instance().SetPayOut([this](int actionId, const std::string&) { payOuts.push_back(actionId); });

        OrsinaSDKTimer::ResetForTests();
        GameObject::Create("Timers")->AddComponent<OrsinaSDKTimer>();
        StateManager::SetScreenState(SS::Settings);
        popup = PopupHelper::LoadPopup<UI_SettingsPopup>(Enums::Popups::SettingsPopup, nullptr);
        ASSERT_NE(popup, nullptr);
        // Gives the popup 36 frames before the tap on its code button, then 60 more for the code
        // entry to open; cdKeyOn confirms that it did.
        Frames(Seconds(0.6f));
        Tap(*popup->cdKeyButton.Get());
        Frames(Seconds(1.0f));
        ASSERT_TRUE(popup->cdKeyOn);
    }
    void TearDown() override {
        HttpClient::Reset();
        // The handler uses replyMutex_, status_ and body_, which are declared after server_ and
        // would therefore be destroyed before it. Stopping the server here ends its use of them
        // while they still exist.
        server_.reset();
        DeviceServices::RemoveFrameHooks();
        CDKeyManager::Reset();
        OrsinaSDKTimer::ResetForTests();
        PopupTest::TearDown();
    }
    // Call this before the tap that sends the request, as the handler answers with whatever is set
    // when the request arrives.
    void Reply(int status, std::string body) {
        std::lock_guard<std::mutex> lock(replyMutex_);
        status_ = status;
        body_ = std::move(body);
    }
    bool MessageShown() const { return popup->messagerBg->gameObject().ActiveSelf(); }

    std::unique_ptr<TestServer> server_;
    std::mutex replyMutex_;
    int status_ = 200;
    std::string body_;
    std::vector<int> payOuts;
    UI_SettingsPopup* popup = nullptr;
};

// Each case sets the reply, types a code, taps the button and waits for the message. USED01 shows
// that a 200 in both HTTP status and body is not enough: redeemStatus 1 still makes it a refusal.
// A server error and a body that is not JSON share one message.
TEST_F(RedeemOverHttp, EachAnswerOfTheServerShowsItsMessage) {
    struct Case {
        const char* code;
        int status;
        const char* body;
        const char* key;
        bool error;
    };
    // The accepted code comes last: its message closes the popup.
    const Case cases[] = {
        {"USED01", 200, R"({"code":200,"msg":"used","data":{"type":1,"actionId":3,"redeemStatus":1}})", "CDKey_error2", true},
        {"DOWN01", 500, R"({"code":500,"msg":"internal error"})", "CDKey_error1", true},
        {"JUNK01", 200, "<html><body>gateway</body></html>", "CDKey_error1", true},
        {"GOOD01", 200, R"({"code":200,"msg":"ok","data":{"type":1,"actionId":12,"redeemStatus":0}})", "CDKey_sure", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        Reply(c.status, c.body);
        // The server's list runs on through all cases, so each one compares against its own
        // starting count: the fourth starts at 3 and must end at 4.
        const std::size_t seen = server_->Seen().size();
        popup->cdKeyInput->SetValue(c.code);
        Tap(*popup->cdKeySureButton.Get());
        // The answer travels over real HTTP and takes no fixed number of frames, hence a wait on
        // the condition.
        ASSERT_TRUE(RunFramesUntil([&] { return MessageShown(); }));
        const auto requests = server_->Seen();
        ASSERT_EQ(requests.size(), seen + 1) << "one request per code";
        EXPECT_EQ(requests.back().method, "GET");
        const std::string target = requests.back().target;
        EXPECT_EQ(target,
                  "/or/redeem/updateStatus?code=" + std::string(c.code) + "&uuid=player-1&openId=");
        EXPECT_EQ(popup->messagerLabel->Text(), LanguageManager::Get(c.key));
        EXPECT_EQ(popup->messagerBg->GetColor(), c.error ? UI_SettingsPopup::msgOffColor : UI_SettingsPopup::msgOnColor);
        // A refusal lifts the mask at once; an accepted code keeps it until its message has gone.
        EXPECT_EQ(popup->Mask->ActiveSelf(), !c.error);
        if (c.error) {
            // The old message has to be gone before the next case, or that case's wait would end
            // at once on it, before its own answer had come.
            Frames(Seconds(3.0f));
            EXPECT_FALSE(MessageShown());
            EXPECT_TRUE(payOuts.empty());
        }
    }
    // The accepted paid code was granted with its answer, before its message; its message's
    // end closes the popup and grants nothing more.
    EXPECT_EQ(payOuts, std::vector<int>{12});
    // The popup closes during these frames, so the checks after them read only payOuts and the
    // screen state, not the popup pointer.
    Frames(Seconds(2.0f));
    EXPECT_EQ(payOuts, std::vector<int>{12});
    EXPECT_EQ(StateManager::ScreenState(), SS::MainLobby);
}

}  // namespace
}  // namespace qm::test
