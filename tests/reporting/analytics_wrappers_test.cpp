// The engine-analytics reports with their cheater cut-off, the custom checkpoint names, and
// the second analytics service installed into the publisher layer.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/storage/OrsinaSDK_StorageMgr.h"
#include "platform/device/AnalyticsRecorder.h"
#include "reporting/ReportedPlayer.h"
#include "reporting/analytics/AnalyticsManager.h"
#include "reporting/analytics/GEManager.h"
#include "reporting/events/Quillmoor_PointConifg.h"
#include "sdk/OrsinaSDKManager.h"
#include "tests/framework/framework_test_support.h"

namespace qm::test {
namespace {

class AnalyticsWrappersTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        ReportedPlayer::Reset();
        AnalyticsRecorder::ClearRecent();
        OrsinaSDKManager::ResetHooks();
    }
    void TearDown() override {
        OrsinaSDKManager::ResetHooks();
        ReportedPlayer::Reset();
        AnalyticsRecorder::ClearRecent();
        FrameworkTest::TearDown();
    }
    static std::vector<std::pair<std::string, Json>> EngineEvents() {
        std::vector<std::pair<std::string, Json>> out;
        for (const Json& r : AnalyticsRecorder::Recent())
            if (r.value("service", "") == "engine") out.emplace_back(r["event"].get<std::string>(), r["values"]);
        return out;
    }
    static std::vector<std::string> Names() {
        std::vector<std::string> out;
        for (const auto& [name, values] : EngineEvents()) out.push_back(name);
        return out;
    }
    static int StoredCheaterFlag() { return OrsinaSDK_StorageMgr::GetInstance().GetInt("IsCheater", 0, false); }
};

// The first report made while the player holds 50,001 gems or more flags the player once and
// sends "Cheetahroo"; from then on nothing is sent, even after the gems fall again.
TEST_F(AnalyticsWrappersTest, TheCheaterCutOffFlagsOnceAtTheThresholdAndSilencesEveryLaterReport) {
    int gems = 50000;
    ReportedPlayer::SetGems([&] { return gems; });
    AnalyticsManager::ReportXPLevelUp();
    EXPECT_EQ(Names(), std::vector<std::string>{"XP_Level_Up"}) << "50,000 gems is not cheating";
    EXPECT_FALSE(AnalyticsManager::IsCheater());
    gems = 50001;
    AnalyticsManager::ReportXPLevelUp();
    AnalyticsManager::ReportShopUnlock(Enums::EnemyType::Bee);
    gems = 10;
    AnalyticsManager::ReportRateUs(true);
    EXPECT_EQ(Names(), (std::vector<std::string>{"XP_Level_Up", "Cheetahroo"}));
    EXPECT_EQ(StoredCheaterFlag(), 1) << "the flag travels with the archive";
    EXPECT_TRUE(AnalyticsManager::IsCheater());
}

// Reports with two events send them in order, each with its own values; a gem cost of 0 for
// energy is a watched advert and nothing else.
TEST_F(AnalyticsWrappersTest, PairedReportsSendTheirEventsInOrderWithTheirOwnValues) {
    ReportedPlayer::SetXpLevel([] { return 7; });
    AnalyticsManager::TeamPower = 321;
    AnalyticsManager::ReportRevivePurchased(2, 40);
    AnalyticsManager::ReportEnergyPurchased(2, 30);
    AnalyticsManager::ReportEnergyPurchased(1, 0);
    AnalyticsManager::ReportEnergyPurchased(3, 5);
    AnalyticsManager::ReportMarketItemPurchase(Enums::ItemType::Key, 1, 0);
    const auto events = EngineEvents();
    const std::vector<std::pair<std::string, Json>> expected = {
        {"Purchase_Revive", Json{{"timesPurchased", 2}, {"team_power", 321}, {"xp_level", 7}}},
        {"Gems_Spent", Json{{"revive", 40}}},
        {"Purchase_Energy", Json{{"package", 2}}},
        {"Gems_Spent", Json{{"energy_big", 30}}},
        {"Ads_Watched", Json::object()},
        {"Purchase_Energy", Json{{"package", 3}}},
        {"Market_Item_Purchase", Json{{"item_type", "Key"}, {"quantity", 1}, {"gold_cost", 0}, {"xp_level", 7}}},
    };
    ASSERT_EQ(events.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(events[i].first, expected[i].first);
        Json values = events[i].second;
        // The level is the current level's index, which these reports only pass on.
        if (i == 0) {
            EXPECT_TRUE(values.contains("level"));
            values.erase("level");
        }
        EXPECT_EQ(values, expected[i].second);
    }
}

TEST_F(AnalyticsWrappersTest, CheckpointNamesFollowTheTableAndAnythingOutsideItIsEmpty) {
    using P = Quillmoor_PointConifg::PointConifgEnum;
    const std::pair<int, const char*> cases[] = {
        {0, "liquidate"},     {4, "upgradeStore"},   {5, "upgradeStoreCompletion"}, {12, "mysteriousBox"},
        {13, "buyNiamonds1"}, {18, "buyNiamonds6"},  {19, "buyNovice"},             {23, "buyHero4"},
        {27, "buyMysticalBox2"}, {32, "onlineRewards"}, {36, "replaceHero"},         {39, "buyGold3"},
        {40, ""},             {-1, ""},
    };
    for (const auto& [value, name] : cases) {
        SCOPED_TRACE(value);
        EXPECT_EQ(Quillmoor_PointConifg::GetPointString(static_cast<P>(value)), name);
    }
}

// Installed, the second service takes the publisher layer's once-per-install login events
// (their flag is then set) and its pay events; unset, the flag stays clear.
TEST_F(AnalyticsWrappersTest, TheSecondServiceInstalledIntoThePublisherLayerTakesItsLoginEventsOnce) {
    OrsinaSDKManager& facade = *OrsinaSDKManager::GetInstance();
    auto flag = [] {
        return OrsinaSDK_StorageMgr::GetInstance().GetBool(OrsinaSDKManager::kSecondAnalyticsFlag, false, false);
    };
    facade.gameCommonEventsLogin();
    EXPECT_FALSE(flag()) << "no service, no login events";
    GEManager::Install();
    ASSERT_TRUE(OrsinaSDKManager::secondAnalyticsEvent);
    facade.gameCommonEventsLogin();
    EXPECT_TRUE(flag());
    // A pay event reaches the service's pay tracking, which asks the online switch.
    LogCapture log;
    facade.ascribeto = OrsinaSDKManager::Ascribeto{1, 0, 0, 0, 1, 0};
    facade.gameCommonEvents("70001", "O1", 5, 6, "", "");
    bool asked = false;
    for (const auto& line : log.Lines()) asked |= line.text == "GEManager switch: 1";
    EXPECT_TRUE(asked);
    OrsinaSDKManager::ResetHooks();
    EXPECT_FALSE(OrsinaSDKManager::secondAnalyticsEvent);
}

}  // namespace
}  // namespace qm::test
