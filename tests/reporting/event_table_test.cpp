// Every reporter against the event table as the event server reads it: the keys in order
// (after "eventId" and "eventName"), the event's id and name, and where the values go.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "framework/storage/GameConfig.h"
#include "platform/device/AnalyticsRecorder.h"
#include "reporting/events/Quillmoor_AllDataUpLoading.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "tests/framework/framework_test_support.h"
#include "tests/framework/http_test_server.h"

namespace qm::test {
namespace {

using D = Quillmoor_DataUpLoading;
using C = DataUpEnums::CostPotID;
using A = DataUpEnums::AddPotID;
using W = DataUpEnums::WindowIDBeforeOpen;

// Runs the reporters without a server and reads each event from the analytics mirror, which holds
// it as soon as the reporter has been called. No frames have to run, and batching or the upload
// window plays no part in these checks.
class EventTableTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // Pool and reporter are both singletons, and they are reset on either side of a test, so
        // events queued by one are not carried into the next.
        Quillmoor_AllDataUpLoading::Reset();
        D::Reset();
        // Last() takes the newest recorded call, so calls recorded by an earlier test must not
        // remain.
        AnalyticsRecorder::ClearRecent();
        // No one listens on this port, so uploads started by the reporters cannot reach a server;
        // the checks do not depend on them.
        GameConfig::SetServerRoot("http://127.0.0.1:" + std::to_string(TestServer::ClosedPort()) + "/");
    }
    void TearDown() override {
        Quillmoor_AllDataUpLoading::Reset();
        D::Reset();
        FrameworkTest::TearDown();
    }
    // The last event the reporters built, as the analytics mirror received it.
    static Json Last() {
        const auto tracked = AnalyticsRecorder::Find("primary", "track");
        // With nothing tracked this is a null value, which the is_object assertion in the key test
        // turns into a clear failure instead of a misleading key comparison.
        return tracked.empty() ? Json() : tracked.back()["properties"];
    }
    // Its keys up to the pool's own, joined by ",".
    static std::string Keys(const Json& event) {
        // Rebuilds the key list as one text, so that order, missing keys and extra keys are all
        // covered by a single comparison. An event with eventId, eventName and itemId gives
        // "eventId,eventName,itemId".
        std::string out;
        for (auto it = event.begin(); it != event.end(); ++it) {
            // DataTime is the first stamp the pool adds, so the keys before it are the reporter's
            // own. This holds as long as no reporter sends a key of that name itself.
            if (it.key() == "DataTime") break;
            if (!out.empty()) out += ',';
            out += it.key();
        }
        return out;
    }
};

// Calls each reporter once or more with small arguments and compares the complete key list. The
// argument values hardly matter here, except where a value decides which keys are sent; the next
// test looks at the values.
TEST_F(EventTableTest, EveryReporterSendsItsEventsKeysInTableOrder) {
    D& d = D::GetInstance();
    // One hero with three fields, shared by the two rows that report a team.
    const D::RoundList heroes{{{"heroId", 1}, {"star", 2}, {"lv", 3}}};
    // The five keys that resource changes have in common. Some reporters put an id of their own
    // before them, and some add hero or store details after them.
    const std::string R = "changeNum,costId,additionId,beforeChangeNum,afterChangeNum";
    const std::string LP = "lightLevelId,darkLevelId";
    // The longer prefix contains the shorter one: light and dark level followed by the last
    // battle's level and stars. A change to LP therefore changes the rows built on CTX as well.
    const std::string CTX = LP + ",lastBattleLevelId,lastBattleStar";
    // The id is not a unique key of the table, because an event whose keys depend on its arguments
    // has more than one row.
    struct Row {
        int id;
        const char* name;
        // Run later, inside the loop. The lambdas capture by reference, which works because the
        // reporter, the hero list and the table all live until the test ends.
        std::function<void()> report;
        // The keys after eventId and eventName, which the loop puts in front; the row for id 63 is
        // the exception.
        std::string keys;
    };
    // Token has two rows since its hero argument decides the keys: -1 leaves out heroId and both
    // levels, while 0 is a valid hero and sends them. Material is called with -1 as well and
    // likewise sends no extra keys. ArchivesDataError and LoginError are the two events here that
    // end without itemId.
    const std::vector<Row> rows = {
        {0, "Gold", [&] { d.UpLoadingDataForGold(1, C::None, A::GoldShop, 2, 3); }, R + ",itemId"},
        {1, "Gem", [&] { d.UpLoadingDataForGem(1, C::None, A::GoldShop, 2, 3); }, R + ",itemId"},
        {2, "Xp", [&] { d.UpLoadingDataForXP(1, C::None, A::LevelUpXP, 2, 3); }, R + ",itemId"},
        {3, "Token", [&] { d.UpLoadingDataForToken(0, 1, C::None, A::None, 2, 3, -1, 0, 0); },
         "heroTokenId," + R + ",itemId"},
        {3, "Token", [&] { d.UpLoadingDataForToken(0, 1, C::None, A::None, 2, 3, 0, 1, 2); },
         "heroTokenId," + R + ",heroId,beforeChangeHeroLv,afterChangeHeroLv,itemId"},
        {4, "Fig", [&] { d.UpLoadingDataForFig(0, 1, C::None, A::None, 2, 3); }, "heroId," + R + ",itemId"},
        {5, "Evo", [&] { d.UpLoadingDataForEVO(0, 1, C::None, A::None, 2, 3, 4, 1, 2); },
         "evoId," + R + ",heroId,beforeChangeHeroStar,afterChangeHeroStar,itemId"},
        {6, "Spice", [&] { d.UpLoadingDataForSpice(0, 1, C::None, A::None, 2, 3, 4, 1, 2); },
         "spiceId," + R + ",storeId,beforeChangeStoreLv,afterChangeStoreLv,itemId"},
        {7, "Material", [&] { d.UpLoadingDataForMaterial(0, 1, C::None, A::None, 2, 3, -1, 0, 0); },
         "stoneId," + R + ",itemId"},
        {8, "Energy", [&] { d.UpLoadingDataForEnergy(1, C::EnterLevel, A::None, 2, 3); }, R + ",itemId"},
        {9, "PlayerUp", [&] { d.UpLoadingDataForLevelUp(1, 2, 3, 1004); }, "beforeChangeNum,afterChangeNum," + LP + ",itemId"},
        {10, "HeroUp", [&] { d.UpLoadingDataForHeroUp(1, 2, 3, 4, 5, 6, 7); },
         "beforeChangeNum,afterChangeNum," + LP + ",heroId,lastHeroToken,lastGold,itemId"},
        {11, "HeroUnlock", [&] { d.UpLoadingDataForHeroUnlock(1, 2, 3, 4); }, LP + ",heroId,lastHeroToken,itemId"},
        {12, "HeroUpStar", [&] { d.UpLoadingDataForHeroUpStar(1, 2, 3, 4, 5); },
         "beforeChangeNum,afterChangeNum," + LP + ",heroId,itemId"},
        {13, "MaterialUp", [&] { d.UpLoadingDataForRuneLevelUp(1, 2, 3, 4, 5); },
         "beforeChangeNum,afterChangeNum," + LP + ",runeId,itemId"},
        {14, "StoreUp", [&] { d.UpLoadingDataForStoreLevelUp(1, 2, 3, 4, 5, 6); },
         "beforeChangeNum,afterChangeNum," + LP + ",storeId,playerLevel,itemId"},
        {15, "StoreReady", [&] { d.UpLoadingDataForStoreReady(1, 1, 30); }, "storeId,monsterId,monsterNum,itemId"},
        {16, "StoreCollect", [&] { d.UpLoadingDataForStoreCollect(1, 2, 3, 4, 5); },
         "storeId,goldNum,darkGoldNum,evoId,evoNum,itemId"},
        {17, "XpPopupOpen", [&] { d.UpLoadingDataForXpPopupOpen(1, 2); }, LP + ",itemId"},
        {18, "LevelOver3",
         [&] { d.UpLoadingDataForLevelOver3(4, false, 3, 50, 7, heroes, 900, 2, 10, 1, DataUpEnums::BackOrNextLevel::Next); },
         LP + ",starNum,levelTime,roundNum,fightHeros3,teamPower1,playerLevel,lastHp,skillUseTimes,returnOrNext,itemId"},
        {19, "QuickLoot",
         [&] {
             // This event puts the dark level before the light one, so its keys are written out
             // and not built from LP. The refresh event in the next row uses the usual order,
             // light first.
             d.UpLoadingDataForQuickLoot(12, false, DataUpEnums::EnterPointID::MainLobbyBubble,
                                         DataUpEnums::FleshOrCompeletID::Flesh, DataUpEnums::NormalOrVideo::Normal);
         },
         "darkLevelId,lightLevelId,enterSrc,fleshOrCompelet,normalOrVideo,itemId"},
        {20, "QuickLootReflash", [&] { d.UpLoadingDataForQuickLootFlash(12, false, DataUpEnums::EnterPointID::None, 5); },
         LP + ",enterSrc,changeNum,itemId"},
        {21, "SmallStageReward", [&] { d.UpLoadingDataForChapterReward(1, 2, 3); }, "chapterId," + LP + ",itemId"},
        {22, "ArenaLevelOver", [&] { d.UpLoadingDataForArenaOver(1, 1, 30, 4, heroes, 900, 5, 1, {{{"ProID", 7}, {"Num", 2}}}, 1, 3); },
         "arenaId,sucOrFail,levelTime,roundNum,fightHeros3,teamPower1,lastHp,skillUseTimes,rewards,keyNums,lastKeyNums,itemId"},
        {23, "ArenaStoreOpen", [&] { d.UpLoadingDataForArenaShopOpen(1, 2); }, "arenaId,lastArenaNums,itemId"},
        {24, "ArenaStoreBuy", [&] { d.UpLoadingDataForArenaShopBuyItem(1, 2, 3, 4); },
         "arenaId,lastArenaNums,buyItemId,thingNum,itemId"},
        {25, "ArenaStoreClose2", [&] { d.UpLoadingDataForArenaShopBuyClose2(1, 2, {5, 6}); },
         "arenaId,lastArenaNums,buyItems2,itemId"},
        {26, "OnlineGift_Light", [&] { d.UpLoadingDataForOnlineGiftLight(1, 2, 3, 4); }, CTX + ",itemId"},
        {27, "OnlineGift_Dark", [&] { d.UpLoadingDataForOnlineGiftDark(1, 2, 3, 4); }, CTX + ",itemId"},
        {28, "StageGiftPayPopupOpen", [&] { d.UpLoadingDataForStageGiftPayOpen(1, 2, 3, 4, 5); }, CTX + ",giftId,itemId"},
        {29, "StageGiftPayPopupBuy", [&] { d.UpLoadingDataForStageGiftPayBuy(1, 2, 3, 4, 5); }, CTX + ",giftId,itemId"},
        {30, "TotalPayPopupOpen", [&] { d.UpLoadingDataForTotalPayOpen(1, 2, 3, 4); }, CTX + ",itemId"},
        {31, "TotalPayPopupGoShop", [&] { d.UpLoadingDataForTotalPayGoShop(1, 2, 3, 4); }, CTX + ",itemId"},
        {32, "TotalPayPopupGet", [&] { d.UpLoadingDataForTotalPayGet(1, 2, 3, 4); }, CTX + ",itemId"},
        {33, "PassPayInsidePopupOpen", [&] { d.UpLoadingDataForPassPayInsideOpen(1, 2, 3, 4, 5); }, CTX + ",showGiftId,itemId"},
        {34, "PassPayPopupBuy", [&] { d.UpLoadingDataForPassPayInsideBuy(1, 2, 3, 4, 5); }, CTX + ",buyGiftId,itemId"},
        {35, "PassPayPopupGet", [&] { d.UpLoadingDataForPassPayGet(1, 2, 3, 4, 5, 6); }, CTX + ",getGiftId,giftId,itemId"},
        {36, "SecPassPayInsidePopupOpen", [&] { d.UpLoadingDataForSecPassPayInsideOpen(1, 2, 3, 4, 5); },
         CTX + ",showGiftId,itemId"},
        {37, "SecPassPayPopupBuy", [&] { d.UpLoadingDataForSecPassPayInsideBuy(1, 2, 3, 4, 5); }, CTX + ",buyGiftId,itemId"},
        {38, "SecPassPayPopupGet", [&] { d.UpLoadingDataForSecPassPayGet(1, 2, 3, 4, 5, 6); }, CTX + ",getGiftId,giftId,itemId"},
        {39, "CardPayPopupOpen", [&] { d.UpLoadingDataForCardPayPopOpen(1, 2, 3, 4); }, CTX + ",itemId"},
        {40, "MonthCardBuy", [&] { d.UpLoadingDataForMonthCardPayBuy(1, 2, 3, 4); }, CTX + ",itemId"},
        {41, "WeekCardBuy", [&] { d.UpLoadingDataForWeekCardPayBuy(1, 2, 3, 4); }, CTX + ",itemId"},
        {42, "MonthCardRewardGet", [&] { d.UpLoadingDataForMonthCardDailyGet(1, 2, 3, 4); }, CTX + ",itemId"},
        {43, "WeekCardRewardGet", [&] { d.UpLoadingDataForWeekCardDailyGet(1, 2, 3, 4); }, CTX + ",itemId"},
        {44, "FreeCardRewardGet", [&] { d.UpLoadingDataForFreeCardDailyGet(1, 2, 3, 4); }, CTX + ",itemId"},
        {45, "DailyTimePopupOpen", [&] { d.UpLoadingDataForDailyTimeGiftOpen(1, 2, 3, 4); }, CTX + ",itemId"},
        {46, "DailyTimePopupBuy", [&] { d.UpLoadingDataForDailyTimeGiftBuy(1, 2, 3, 4); }, CTX + ",itemId"},
        {47, "KeyStorePopupOpen", [&] { d.UpLoadingDataForKeyStorePopOpen(1, 2, 3, 4); }, CTX + ",itemId"},
        {48, "KeyStorePopupBuy", [&] { d.UpLoadingDataForKeyStorePopBuy(1, 2, 3, 4, 5); }, CTX + ",giftId,itemId"},
        {49, "EnergyPopupOpen", [&] { d.UpLoadingDataForEnergyPopOpen(1, 2, 3, 4, W::MainLobby); },
         CTX + ",windowIdBeforeOpen,itemId"},
        {50, "GemBuyEnergy", [&] { d.UpLoadingDataForGemBuyEnergy(1, 2, 3, 4, 5); }, CTX + ",afterChangeNum,itemId"},
        {51, "AdGetEnergy", [&] { d.UpLoadingDataForADGetEnergy(1, 2, 3, 4, 5); }, CTX + ",strengthNum,itemId"},
        {52, "ChestPopupOpen", [&] { d.UpLoadingDataForChestPopOpen(1, 2, 3, 4, W::MainLobby); },
         CTX + ",windowIdBeforeOpen,itemId"},
        {53, "ChestInfoOpen", [&] { d.UpLoadingDataForChestInfoOpen(2); }, "showBoxId,itemId"},
        {54, "ChestBuy", [&] { d.UpLoadingDataForChestBuy(1, 2, 3, 4, 5); }, CTX + ",showBoxId,itemId"},
        {55, "ShopPopupOpen", [&] { d.UpLoadingDataForShopOpen(1, 2, 3, 4, W::ResultPop); },
         CTX + ",windowIdBeforeOpen,itemId"},
        {56, "DailyShopBuy", [&] { d.UpLoadingDataForMarketBuy(1, 2, 3, 4, 5, 6, 7, 8); },
         CTX + ",buyItemId,thingNum,sourceID,sourceNum,itemId"},
        {57, "GoldShopBuy", [&] { d.UpLoadingDataForGoldShopBuy(1, 2, 3, 4, 5, 6, 7); }, CTX + ",giftId,sourceID,sourceNum,itemId"},
        {58, "GemShopBuy", [&] { d.UpLoadingDataForGemsShopBuy(1, 2, 3, 4, 5, 6, 0.99f); },
         CTX + ",giftId,sourceID,sourceNum,itemId"},
        {59, "BundleShopBuy", [&] { d.UpLoadingDataForBundleShopBuy(1, 2, 3, 4, 5, 6, 7, 8); },
         CTX + ",buyItemId,thingNum,sourceID,sourceNum,itemId"},
        {60, "WatchVideo",
         [&] { d.UpLoadingDataForWatchVideo(1, 2, 3, 4, DataUpEnums::VideoPointID::Revive, DataUpEnums::CompleteOrNot::Complete); },
         CTX + ",videoPointID,videoResult,itemId"},
        {61, "NewUserEnterGame", [&] { d.UpLoadingDataForNewUserEnterGame(); }, "itemId"},
        {62, "GuidePoint", [&] { d.UpLoadingDataForGuide(DataUpEnums::GuideStepID::Loading2); }, "guideId,itemId"},
        {63, "ArchivesDataError",
         [&] { d.UpLoadingDataForArchivesDataError(Json{{"localxplevel", 4}, {"localxp", 5}, {"onlinexplevel", 3}, {"onlinexp", 1}}); },
         "localxplevel,localxp,onlinexplevel,onlinexp"},
        {64, "LoginError", [&] { d.UpLoadingDataForLoginError(0, "time-out"); }, "code,msg"},
        {65, "FightRoundOver", [&] { d.UpLoadingDataForRoundOver(3, true, 2, {}, 300, {}, {}, {}, 1); },
         LP + ",nowRoundNum,enemyCostHit,lastHp,heroCostHit,enemyMulHp,nowElimColor,nowComboNum,itemId"},
        {66, "VideoForMonthPop", [&] { d.UpLoadingDataForVideoForMonthPop(1, 2, DataUpEnums::GoOrCancel::Cancel); },
         LP + ",goOrCancel,itemId"},
        {67, "PassLevelButton", [&] { d.UpLoadingDataForPassLevelButton(3, false, DataUpEnums::PassLevelResult::Star2); },
         "passLevelResult," + LP + ",itemId"},
        {68, "SpriterRains", [&] { d.UpLoadingDataForSpriterRain(1, C::None, A::SpriterRainPay, 2, 3); }, R + ",itemId"},
        {69, "SpriterUp", [&] { d.UpLoadingDataForSpriterLevelUp(1, 2, 3, 4, {{7, 10}}, 500); },
         "beforeChangeNum,afterChangeNum," + LP + ",subSpriterRain,lastGold,itemId"},
        {70, "FetterActived", [&] { d.UpLoadingDataForFetterActived(1, 2, 3, 4); }, LP + ",fetterActivedLevel,fetterId,itemId"},
        {71, "OpenGrowthFund", [&] { d.UpLoadingAdatForGrowthFundOpen(1, 2, 3, 4, 5); }, CTX + ",showActionId,itemId"},
        {72, "BuyGrowthFund", [&] { d.UpLoadingDataForGrowthFundBuy(1, 2, 3, 4, 5); }, CTX + ",buyActionId,itemId"},
    };
    // One flag per event id, so the rows may stand in any order and repeat an id.
    std::vector<bool> seen(DataUpEnums::kEventCount, false);
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The mirror receives the event during this call, so it can be read on the next line.
        row.report();
        const Json event = Last();
        // Stops here when nothing was tracked, since the comparisons below need an object.
        ASSERT_TRUE(event.is_object());
        // For id 63 the caller hands over a ready object and the reporter adds eventId and
        // eventName behind its keys. The other reporters begin with these two, for example
        // "eventId,eventName,guideId,itemId" for GuidePoint.
        const std::string expected =
            row.id == 63 ? row.keys + ",eventId,eventName" : "eventId,eventName," + row.keys;
        EXPECT_EQ(Keys(event), expected);
        // Catches a reporter that builds the right keys under another event's id, which the key
        // list alone could not show: many rows share the same CTX keys.
        EXPECT_EQ(event["eventId"], row.id);
        EXPECT_EQ(event["eventName"], row.name);
        // Ties the enum's own name table to the same row, so a name changed in one place but not
        // in the other fails here.
        EXPECT_EQ(DataUpEnums::Name(static_cast<DataUpEnums::EventID>(row.id)), row.name);
        // The id is used as an index, so a row's id has to be below kEventCount.
        seen[static_cast<std::size_t>(row.id)] = true;
    }
    // An event id without a row fails with its number. When an event is added and the count grows,
    // its row has to be added above too.
    for (int id = 0; id < DataUpEnums::kEventCount; ++id) EXPECT_TRUE(seen[static_cast<std::size_t>(id)]) << id;
}

// Checks one value per case, chosen where arguments could be swapped, where a flag picks the key,
// or where a list might be sent in the wrong one of its two forms.
TEST_F(EventTableTest, ValuesGoWhereTheirKeysSayAndListsKeepTheirTwoForms) {
    D& d = D::GetInstance();
    struct Case {
        const char* name;
        std::function<void()> report;
        // The single key compared; the other keys of the event are not looked at in this test.
        const char* key;
        // The JSON type counts as well as the content: a list sent as text is a string here and
        // does not equal an array with the same content.
        Json value;
    };
    // Lists travel in two forms. Teams and shop purchases are real arrays, while round damage and
    // the spirit map are texts that contain JSON. As texts they are compared character by
    // character, so the spirit map must keep the caller's order, 7 before 2, and must not be
    // sorted. An enum such as a spend's reason is sent as its number, here 27.
    const std::vector<Case> cases = {
        {"quick loot: dark side first", [&] {
             // With the flag false, level 12 belongs to the light side, so the dark key must hold
             // -1, the mark for no level on that side.
             d.UpLoadingDataForQuickLoot(12, false, DataUpEnums::EnterPointID::None, DataUpEnums::FleshOrCompeletID::None,
                                         DataUpEnums::NormalOrVideo::None);
         }, "darkLevelId", -1},
        {"quick loot light id", [&] {
             // The same call as in the case before, now read from the light key: 12 must arrive
             // there. Together the two cases show that the ids were not swapped, although this
             // event writes its dark key first. The refresh case below passes true, which sends
             // 1003 to the dark key.
             d.UpLoadingDataForQuickLoot(12, false, DataUpEnums::EnterPointID::None, DataUpEnums::FleshOrCompeletID::None,
                                         DataUpEnums::NormalOrVideo::None);
         }, "lightLevelId", 12},
        {"refresh on the dark side", [&] { d.UpLoadingDataForQuickLootFlash(1003, true, DataUpEnums::EnterPointID::None, 5); },
         "darkLevelId", 1003},
        {"gem shop price as a float", [&] { d.UpLoadingDataForGemsShopBuy(1, 2, 3, 4, 5, 6, 6.0f); }, "sourceNum", 6.0},
        {"team as an array", [&] {
             // The hero is passed as lv, star, heroId and expected as heroId, star, lv, within an
             // array and not as a text.
             d.UpLoadingDataForLevelOver3(1, false, 3, 50, 7, {{{"lv", 3}, {"star", 2}, {"heroId", 1}}}, 9, 2, 1, 0,
                                          DataUpEnums::BackOrNextLevel::Back);
         }, "fightHeros3", Json::parse(R"([{"heroId":1,"star":2,"lv":3}])")},
        {"round damage as JSON text", [&] { d.UpLoadingDataForRoundOver(3, false, 2, {}, 300, {{{"0", 40}, {"color", 1}}}, {}, {}, 1); },
         "heroCostHit", R"([{"0":40,"color":1}])"},
        {"spirit map as JSON text", [&] { d.UpLoadingDataForSpriterLevelUp(1, 2, 3, 4, {{7, 10}, {2, 5}}, 500); },
         "subSpriterRain", R"({"7":10,"2":5})"},
        {"shop purchases as an array", [&] { d.UpLoadingDataForArenaShopBuyClose2(1, 2, {5, 6}); }, "buyItems2",
         Json::parse("[5,6]")},
        {"a spend's reason as its value", [&] { d.UpLoadingDataForGold(-5, C::SpriterUpgrade, A::None, 10, 5); }, "costId", 27},
        {"an unknown hero's figurine has item 0", [&] { d.UpLoadingDataForFig(9999, 1, C::None, A::None, 0, 1); }, "itemId", 0},
        {"login error text", [&] { d.UpLoadingDataForLoginError(-1, "not readable"); }, "msg", "not readable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case reports afresh, so the event read below is its own and not the previous
        // case's.
        c.report();
        // A key the event does not hold reads as null, which equals none of the expected values,
        // so a missing key fails like a wrong value.
        EXPECT_EQ(Last()[c.key], c.value);
    }
}

}  // namespace
}  // namespace qm::test
