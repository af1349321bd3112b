// The cloud archive's quit-or-retry alert after a failed download, with the shell's alert
// (ArchiveRetryAlert) and reporting's events (ArchiveReporting) installed.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Application.h"
#include "platform/ui/Label.h"
#include "reporting/ArchiveReporting.h"
#include "shell/popups/AlertManager.h"
#include "shell/popups/AlertOK.h"
#include "shell/popups/ArchiveRetryAlert.h"
#include "shell/popups/PopupTemplates.h"
#include "shell/text/LanguageManager.h"
#include "tests/framework/archive_test_support.h"

namespace qm::test {
namespace {

using S = OrsinaSDKGetArchivesStatue;

constexpr const char* kReadFailed = "在线存档读取失败";

class ArchiveDownload : public ArchiveTest {
protected:
    void SetUp() override {
        ArchiveTest::SetUp();
        AlertManager::Reset();
        LanguageManager::Reset();
        ArchiveReporting::Install();
        ArchiveRetryAlert::Install();
    }
    void TearDown() override {
        AlertManager::Reset();
        ArchiveTest::TearDown();
    }
};

// A network error shows the quit-or-retry alert and delivers nothing; retry repeats the
// whole download and quit ends the application.
TEST_F(ArchiveDownload, ATransportFailureShowsTheRetryAlertWhoseRetryRepeatsTheDownload) {
    PopupTemplates::EnsureRegistered();
    GameObject::Create("Camera");
    AnswerDownload(503, "busy");
    auto r = Download();
    EXPECT_FALSE(r->delivered);
    AlertOK* alert = AlertManager::Instance().Shown();
    ASSERT_NE(alert, nullptr);
    EXPECT_EQ(alert->_contentText->Text(), "网络错误,请重试\r\n客服QQ:800612345");
    ASSERT_FALSE(alert->_okBtnText.empty());
    EXPECT_EQ(alert->_okBtnText[0]->Text(), LanguageManager::Get("alert_quit"));
    EXPECT_EQ(alert->_cancelText[0]->Text(), LanguageManager::Get("alert_retry"));
    ASSERT_EQ(analytics_->events.size(), 3u);
    EXPECT_EQ(analytics_->events[2].first, "get_archives_fail");
    EXPECT_EQ(JsonUtil::GetString(analytics_->events[2].second, "reason"), "HTTP 503");
    EXPECT_TRUE(log_.Contains("getOnlineGameData.error=HTTP 503"));

    AnswerArchive(6, Content(ArchiveOf({}, {{"x", "1"}})));
    alert->OnCancelBtnClick();
    EXPECT_TRUE(Settle());
    EXPECT_TRUE(r->delivered);
    EXPECT_EQ(r->status, S::SUCCESS);
    EXPECT_EQ(ArchiveRequests().size(), 2u);
    EXPECT_EQ(analytics_->Names(), (std::vector<std::string>{"get_archives_start", "get_archives_end",
                                                             "get_archives_fail", "get_archives_start",
                                                             "get_archives_end"}));
    Engine::Frame(0);

    EXPECT_FALSE(Application::QuitRequested());
    AnswerDownload(500, "down");
    auto again = Download();
    AlertOK* second = AlertManager::Instance().Shown();
    ASSERT_NE(second, nullptr);
    second->OnOKBtnClick();
    EXPECT_TRUE(Application::QuitRequested());
    EXPECT_FALSE(again->delivered);
}

// Without a place to show the alert (or with another alert up) the caller is not left
// waiting: FAIL with the read-failure text.
TEST_F(ArchiveDownload, AFailureThatCannotShowTheAlertStillDeliversAResult) {
    server_.reset();  // nobody listens: connection refused
    GameConfig::SetServerRoot("http://127.0.0.1:" + std::to_string(TestServer::ClosedPort()) + "/");
    auto r = Download();
    EXPECT_EQ(r->calls, 1);
    EXPECT_EQ(r->status, S::FAIL);
    EXPECT_EQ(r->message, kReadFailed);
    EXPECT_TRUE(log_.Contains(LogLevel::Error, "ARCHIVE RETRY ALERT COULD NOT BE SHOWN"));
}

TEST_F(ArchiveDownload, ATimedOutRequestCountsAsATransportFailure) {
    PopupTemplates::EnsureRegistered();
    GameObject::Create("Camera");
    AnswerDownload(200, "late", true);
    auto r = std::make_shared<Result>();
    archive().getOnlineGameData(Into(r));
    // The client's time-out is real time (5 s); the frames only wait for it.
    ASSERT_TRUE(Settle(100000));
    EXPECT_FALSE(r->delivered);
    EXPECT_NE(AlertManager::Instance().Shown(), nullptr);
    ASSERT_EQ(analytics_->events.size(), 3u);
    EXPECT_EQ(analytics_->events[2].first, "get_archives_fail");
    EXPECT_NE(JsonUtil::GetString(analytics_->events[2].second, "reason").find("time-out"), std::string::npos);
}

}  // namespace
}  // namespace qm::test
