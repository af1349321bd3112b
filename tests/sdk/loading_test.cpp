// The loading overlay hooks: the game's actions, the SDK overlay and the one-shot timer, at
// a fixed frame time.
#include <string>
#include <vector>

#include "framework/ui/OrsinaSDK_Loading.h"
#include "sdk_test_support.h"

namespace qm::test {
namespace {

using Lines = std::vector<std::string>;

// Fixture that registers one show and one hide action with the manager and logs both in journal,
// so a test reads the game's side from journal and the SDK's side from Overlay().
class Loading : public SdkTest {
protected:
    void SetUp() override {
        SdkTest::SetUp();
        GameObject::Create("Timers")->AddComponent<OrsinaSDKTimer>();
        Register(true, true);
    }
    void Register(bool showSdk, bool hideSdk) {
        OrsinaSDKManager::RegisterShowLoadingEvent([this] { journal.push_back("show"); }, showSdk);
        OrsinaSDKManager::RegisterHideLoadingEvent([this] { journal.push_back("hide"); }, hideSdk);
    }
    static bool Overlay() { return OrsinaSDK_Loading::GetInstance()->GetIsShow(); }
    // Frames (1/64 s each) until the game's hide action has run; -1 when it did not within limit.
    int FramesUntilHidden(int limit) {
        // The check follows each frame, so the result counts the frame in which the action ran. It
        // looks at the last entry alone: a "hide" already at the end of journal would give 1.
        for (int i = 1; i <= limit; ++i) {
            Frames(1);
            if (!journal.empty() && journal.back() == "hide") return i;
        }
        return -1;
    }
    Lines journal;
};

TEST_F(Loading, ASecondShowRestartsTheTimer) {
    Facade().ShowLoading(5);
    EXPECT_EQ(journal, Lines{"show"});
    EXPECT_TRUE(Overlay());
    // 192 of the first timer's 320 frames pass here. Had the second show left that timer running,
    // the hide would come 128 frames later instead of 320.
    Frames(3 * 64);
    Facade().ShowLoading(5);
    EXPECT_EQ(FramesUntilHidden(6 * 64), 5 * 64) << "5 s after the second show";
    EXPECT_EQ(journal, (Lines{"show", "show", "hide"}));
    EXPECT_FALSE(Overlay());
}

TEST_F(Loading, HidingBeforeTheTimerRunsTheHideActionOnce) {
    Facade().ShowLoading(5);
    Frames(64);
    Facade().HideLoading();
    // Ten seconds outlast the 5 s timer, so a timer that survived HideLoading would log a second
    // "hide".
    Frames(10 * 64);
    EXPECT_EQ(journal, (Lines{"show", "hide"}));
    EXPECT_FALSE(Overlay());
}

TEST_F(Loading, TheFlagsDecideWhetherTheSdkOverlayShowsAndHides) {
    // This replaces the pair registered in SetUp, which is why one ShowLoading logs a single
    // "show".
    Register(false, false);
    Facade().ShowLoading(5);
    EXPECT_EQ(journal, Lines{"show"});
    EXPECT_FALSE(Overlay());
    OrsinaSDK_Loading::GetInstance()->showLoading();
    Facade().HideLoading();
    EXPECT_TRUE(Overlay()) << "the SDK overlay stays when the game hides only its own mask";
}

TEST_F(Loading, APaymentReplyHidesTheSdkOverlayAtOnceAndTheGamesMaskAtTheEndOfItsTime) {
    Application::SetPlatform(RuntimePlatform::Android);
    java.Install();
    OrsinaSDK_AndroidUtil::GetInstance();
    OrsinaSDK_AndroidUtil::CallPay(5, [](std::function<void()>) {}, [](std::function<void()>) {}, nullptr);
    EXPECT_EQ(journal, Lines{"show"});
    JavaSide::Reply(JavaSide::Pay(1, 5));
    Frames(2);
    EXPECT_FALSE(Overlay());
    EXPECT_EQ(journal, Lines{"show"}) << "the game's mask stays";
    // The timer has run since CallPay and the reply did not restart it: 320 frames less the 2
    // already run leaves 318.
    EXPECT_EQ(FramesUntilHidden(6 * 64), 5 * 64 - 2);
}

TEST_F(Loading, TheNoNetworkHookRunsTheGamesAction) {
    int shown = 0;
    OrsinaSDKManager::RegisterShowNoNetEvent([&] { ++shown; }, false);
    Facade().ShowNoNetPanel();
    EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace qm::test
