// The cloud archive's and the publisher facade's reports through reporting's own
// installation (ArchiveReporting): a declined download is kept as the "ArchivesDataError"
// report, a failed online configuration as the "LoginError" report.
#include <string>
#include <vector>

#include "reporting/ArchiveReporting.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "sdk/OrsinaSDKManager.h"
#include "tests/framework/archive_test_support.h"

namespace qm::test {
namespace {

using S = OrsinaSDKGetArchivesStatue;

// Reports live in a singleton, so they are cleared both before and after each test; otherwise a
// check on the last report could see one left by an earlier test.
class ArchiveDownload : public ArchiveTest {
protected:
    void SetUp() override {
        ArchiveTest::SetUp();
        Quillmoor_DataUpLoading::Reset();
        // Install comes after the base set-up and provides the loginErrorReport hook that the
        // second test asserts and calls.
        ArchiveReporting::Install();
    }
    void TearDown() override {
        Quillmoor_DataUpLoading::Reset();
        ArchiveTest::TearDown();
    }
};

TEST_F(ArchiveDownload, ADeclinedPlayerIsReportedWithBothLevelsAndXp) {
    SaveLocalProfile(ProfileText(12, 40));
    AnswerArchive(4, Content(ArchiveOf({}, {{kProfileKey, ProfileText(12, 40)}})));
    auto r = Download();
    EXPECT_EQ(r->status, S::FAIL);
    EXPECT_EQ(r->message, "data error");
    // A declined download leaves the stored archive version as it was.
    EXPECT_EQ(LocalVersion(), 5);
    const auto& reports = Quillmoor_DataUpLoading::GetInstance().Reports();
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back().event, "ArchivesDataError");
    // Level then xp for one side, followed by the same pair for the other; both profiles are
    // ProfileText(12, 40), so the pairs are equal.
    EXPECT_EQ(reports.back().args, (std::vector<int>{12, 40, 12, 40}));
    EXPECT_TRUE(log_.Contains("getOnlineGameData.CanUse.localxplevel = 12 onlinexplevel = 12"));
    EXPECT_TRUE(log_.Contains("getOnlineGameData.CanUse.localxp = 40 onlinexp = 40"));
    EXPECT_TRUE(log_.Contains("getOnlineGameData.CanUse = false"));
}

TEST_F(ArchiveDownload, AFailedOnlineConfigurationIsReportedToTheEventBatchWithItsCode) {
    ASSERT_TRUE(OrsinaSDKManager::loginErrorReport);
    // The hook is called directly, so no request is needed to produce the failure.
    OrsinaSDKManager::loginErrorReport(403, R"({"code":403,"msg":"no"})");
    const auto reports = Quillmoor_DataUpLoading::GetInstance().Reports("LoginError");
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].args, std::vector<int>{403});
    // The hooks are static and would outlive this test.
    OrsinaSDKManager::ResetHooks();
}

}  // namespace
}  // namespace qm::test
