// The player's values in the engine-analytics reports: read from the installed readings at
// the moment each report is made, and 0 while the profile has installed none.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/device/AnalyticsRecorder.h"
#include "reporting/analytics/AnalyticsManager.h"
#include "reporting/ReportedPlayer.h"

namespace qm {
namespace {

// Installs readings as callbacks, triggers reports through AnalyticsManager and compares what
// AnalyticsRecorder kept. ReportedPlayer and the recorder hold static state, so both are cleared
// before and after each test. The clearing afterwards also drops callbacks that refer to a
// finished test's local variables.
class ReportedPlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ReportedPlayer::Reset();
        AnalyticsRecorder::ClearRecent();
    }
    void TearDown() override {
        ReportedPlayer::Reset();
        AnalyticsRecorder::ClearRecent();
    }
    // (event, values) of every engine event since the set-up, in order.
    static std::vector<std::pair<std::string, Json>> EngineEvents() {
        // Records of other services are skipped, and one without a service field counts as empty
        // text, so indexes into the result count engine events alone.
        std::vector<std::pair<std::string, Json>> out;
        for (const Json& r : AnalyticsRecorder::Recent())
            if (r.value("service", "") == "engine") out.emplace_back(r["event"].get<std::string>(), r["values"]);
        return out;
    }
};

TEST_F(ReportedPlayerTest, EachReportReadsThePlayerAsItStandsWhenMade) {
    int level = 4;
    float progress = 0.25f;
    // The lambdas capture by reference, so the later assignments to level and progress are visible
    // to them without installing new readings.
    ReportedPlayer::SetXpLevel([&] { return level; });
    ReportedPlayer::SetOverallProgress([&] { return progress; });
    AnalyticsManager::ReportXPLevelUp();
    level = 5;
    progress = 0.5f;
    AnalyticsManager::ReportXPLevelUp();
    AnalyticsManager::ReportMarketItemPurchase(Enums::ItemType::Key, 2, 0);

    const auto events = EngineEvents();
    ASSERT_EQ(events.size(), 3u);
    // The first event still holds 4 and 0.25 after the variables moved to 5 and 0.5, so values are
    // fixed when a report is made.
    EXPECT_EQ(events[0].second, (Json{{"xp_level", 4}, {"overal_progress", 0.25f}}));
    EXPECT_EQ(events[1].second, (Json{{"xp_level", 5}, {"overal_progress", 0.5f}}));
    EXPECT_EQ(events[2].first, "Market_Item_Purchase");
    EXPECT_EQ(events[2].second["xp_level"], 5);
}

TEST_F(ReportedPlayerTest, WithoutReadingsThePlayersValuesAreZero) {
    AnalyticsManager::ReportXPLevelUp();
    AnalyticsManager::ReportShopUnlock(Enums::EnemyType::Bee);
    const auto events = EngineEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].second, (Json{{"xp_level", 0}, {"overal_progress", 0.0f}}));
    // Whole objects are compared, so an additional key would fail the test: this event carries the
    // level but no progress.
    EXPECT_EQ(events[1].second, (Json{{"shop_index", 9}, {"xp_level", 0}}));
}

}  // namespace
}  // namespace qm
