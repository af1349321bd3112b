// The end-of-turn report: one kept report and one log line per turn, with every value of the
// turn in the order of the call and the turn's lists as sorted JSON, the level under the light
// or the dark id.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"

namespace qm {
namespace {

class RoundReportTest : public ::testing::Test {
protected:
    void SetUp() override {
        Log::Reset();
        Quillmoor_DataUpLoading::Reset();
    }
    void TearDown() override {
        Quillmoor_DataUpLoading::Reset();
        Log::Reset();
    }
};

TEST_F(RoundReportTest, KeepsOneReportAndLogsOneLinePerTurn) {
    const Quillmoor_DataUpLoading::RoundList enemyHit{
        {{"enemyID", 3}, {"waveIndex", 0}, {"levelIndex", 1}, {"damage", 12}, {"nowWave", 1}}};
    const Quillmoor_DataUpLoading::RoundList heroHit{{{"0", 40}, {"color", 1}}, {{"0", 0}, {"color", 4}}};
    const Quillmoor_DataUpLoading::RoundList mulHp{
        {{"enemyID", 3}, {"waveIndex", 0}, {"levelIndex", 1}, {"mulHp", 60}, {"nowWave", 1}}};
    const Quillmoor_DataUpLoading::RoundList colours{{{"Red", 3}}, {{"Blue", 4}}};
    // The lists as JSON texts, each entry's keys in the order the event server reads them.
    const std::string lists =
        R"([{"enemyID":3,"waveIndex":0,"levelIndex":1,"damage":12,"nowWave":1}] )"
        R"([{"0":40,"color":1},{"0":0,"color":4}] )"
        R"([{"enemyID":3,"waveIndex":0,"levelIndex":1,"mulHp":60,"nowWave":1}] )"
        R"([{"Red":3},{"Blue":4}])";
    struct Case {
        const char* name;
        int level;
        bool dark;
        std::vector<int> args;
    };
    const Case cases[] = {
        {"light level", 0, false, {0, -1, 3, 318, 2}},
        {"dark level", 7, true, {-1, 7, 3, 318, 2}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Quillmoor_DataUpLoading::Reset();
        LogCapture log;
        Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForRoundOver(c.level, c.dark, 3, enemyHit, 318, heroHit,
                                                                        mulHp, colours, 2);
        const auto& reports = Quillmoor_DataUpLoading::GetInstance().Reports();
        ASSERT_EQ(reports.size(), 1u);
        EXPECT_EQ(reports[0].event, "FightRoundOver");
        EXPECT_EQ(reports[0].args, c.args);
        EXPECT_EQ(reports[0].text, lists);
        std::string line = "REPORT FightRoundOver";
        for (int a : c.args) line += " " + std::to_string(a);
        ASSERT_FALSE(log.Lines().empty());
        EXPECT_EQ(log.Lines()[0].text, line + " " + lists);
    }
}

}  // namespace
}  // namespace qm
