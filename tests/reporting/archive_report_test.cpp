// The cloud archive's reports through reporting's own installation (ArchiveReporting): a
// declined download is kept as the "ArchivesDataError" report.
#include <string>
#include <vector>

#include "reporting/ArchiveReporting.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "tests/framework/archive_test_support.h"

namespace qm::test {
namespace {

using S = OrsinaSDKGetArchivesStatue;

class ArchiveDownload : public ArchiveTest {
protected:
    void SetUp() override {
        ArchiveTest::SetUp();
        Quillmoor_DataUpLoading::Reset();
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
    EXPECT_EQ(LocalVersion(), 5);
    const auto& reports = Quillmoor_DataUpLoading::GetInstance().Reports();
    ASSERT_FALSE(reports.empty());
    EXPECT_EQ(reports.back().event, "ArchivesDataError");
    EXPECT_EQ(reports.back().args, (std::vector<int>{12, 40, 12, 40}));
    EXPECT_TRUE(log_.Contains("getOnlineGameData.CanUse.localxplevel = 12 onlinexplevel = 12"));
    EXPECT_TRUE(log_.Contains("getOnlineGameData.CanUse.localxp = 40 onlinexp = 40"));
    EXPECT_TRUE(log_.Contains("getOnlineGameData.CanUse = false"));
}

}  // namespace
}  // namespace qm::test
