#pragma once
#include <deque>
#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/device/Json.h"
#include "reporting/events/DataUpEnums.h"

namespace qm {

// The game-event reporters: one per DataUpEnums::EventID member, 73 in all. A reporter takes
// plain values from its caller and builds one event: "eventId" (the member's value),
// "eventName" (its name), the event's own keys in the order of the event table (Keys) and
// "itemId" last, then hands it to the event pool (Quillmoor_AllDataUpLoading), which stamps,
// mirrors and uploads it. The reporters check nothing and keep no state of the player: every
// value comes from the call site, -1 and 0 included.
//
// Every key text is a ParameterName member's name. Numbers and DataUpEnums members go in as
// ints, GemShopBuy's "sourceNum" as a float; "fightHeros3", "rewards" and "buyItems2" go in
// as JSON arrays, while the round lists of FightRoundOver and SpriterUp's spirit map go in as
// JSON text. Two events are shaped by their callers: ArchivesDataError (the caller's own
// dictionary with "eventId" and "eventName" behind its keys) and LoginError ("code", "msg").
// Neither carries "itemId".
//
// A report never fails its caller: anything wrong with an event is logged and the event
// skipped. The latest reports are also kept in memory, by event name with their integer
// values in key order (Reports), for the callers' own checks.
class Quillmoor_DataUpLoading {
public:
#define QM_DATAUP_KEYS(X)                                                                                         \
    X(eventId) X(eventName) X(changeNum) X(costId) X(additionId) X(beforeChangeNum) X(afterChangeNum) X(heroId)    \
    X(beforeChangeHeroLv) X(afterChangeHeroLv) X(beforeChangeHeroStar) X(afterChangeHeroStar) X(heroTokenId)       \
    X(evoId) X(spiceId) X(storeId) X(beforeChangeStoreLv) X(afterChangeStoreLv) X(stoneId) X(runeId)               \
    X(beforeChangeRuneLv) X(afterChangeRuneLv) X(lightLevelId) X(darkLevelId) X(beforeChangePlayerLv)              \
    X(afterChangePlayerLv) X(lastHeroToken) X(lastGold) X(playerLevel) X(monsterId) X(monsterNum) X(goldNum)       \
    X(darkGoldNum) X(evoNum) X(starNum) X(levelTime) X(roundNum) X(fightHeros3) X(teamPower1) X(lastHp)            \
    X(skillUseTimes) X(returnOrNext) X(enterSrc) X(fleshOrCompelet) X(normalOrVideo) X(chapterId) X(arenaId)       \
    X(sucOrFail) X(rewards) X(keyNums) X(lastKeyNums) X(lastArenaNums) X(buyItemId) X(buyItems2)                   \
    X(lastBattleLevelId) X(lastBattleStar) X(giftId) X(showGiftId) X(buyGiftId) X(getGiftId) X(windowIdBeforeOpen) \
    X(strengthNum) X(showBoxId) X(thingNum) X(sourceID) X(sourceNum) X(videoPointID) X(videoResult) X(guideId)     \
    X(itemId) X(nowRoundNum) X(enemyCostHit) X(heroCostHit) X(enemyMulHp) X(nowElimColor) X(nowComboNum)           \
    X(goOrCancel) X(passLevelResult) X(subSpriterRain) X(fetterId) X(fetterActivedLevel) X(showActionId)           \
    X(buyActionId)
#define QM_DATAUP_KEY_MEMBER(name) name,
    // The key vocabulary; a key's text is the member's name.
    enum class ParameterName { QM_DATAUP_KEYS(QM_DATAUP_KEY_MEMBER) Count };
#undef QM_DATAUP_KEY_MEMBER
    static std::string_view KeyName(ParameterName key);

    // One row of the event table: the keys that follow "eventName" and come before
    // "itemId", in order. The last `optionalTail` keys are sent only when the report's hero,
    // stall or amulet id is 0 or more.
    struct EventKeys {
        std::vector<ParameterName> keys;
        std::size_t optionalTail = 0;
    };
    static const EventKeys& Keys(DataUpEnums::EventID id);

    using EventID = DataUpEnums::EventID;
    using CostPotID = DataUpEnums::CostPotID;
    using AddPotID = DataUpEnums::AddPotID;
    // A list of named ints (a hero of the team, a prize, an enemy's damage, ...).
    using RoundList = std::vector<std::map<std::string, int>>;

    static Quillmoor_DataUpLoading& GetInstance();

    // ---- Resources (0-8, 68) ----
    void UpLoadingDataForGold(int ChangeNum, CostPotID CostId, AddPotID AdditionId, int BeforeChangeNum,
                              int AfterChangeNum);
    void UpLoadingDataForGem(int ChangeNum, CostPotID CostId, AddPotID AdditionId, int BeforeChangeNum,
                             int AfterChangeNum);
    void UpLoadingDataForXP(int ChangeNum, CostPotID CostId, AddPotID AdditionId, int BeforeChangeNum,
                            int AfterChangeNum);
    void UpLoadingDataForToken(int heroTokenId, int ChangeNum, CostPotID CostId, AddPotID AdditionId,
                               int BeforeChangeNum, int AfterChangeNum, int heroID, int heroBeforeLevel,
                               int heroAfterLevel);
    void UpLoadingDataForFig(int heroID, int ChangeNum, CostPotID CostId, AddPotID AdditionId, int BeforeChangeNum,
                             int AfterChangeNum);
    void UpLoadingDataForEVO(int evoid, int ChangeNum, CostPotID CostId, AddPotID AdditionId, int BeforeChangeNum,
                             int AfterChangeNum, int heroID, int heroBeforeStar, int heroAfterStar);
    void UpLoadingDataForSpice(int spiceID, int ChangeNum, CostPotID CostId, AddPotID AdditionId,
                               int BeforeChangeNum, int AfterChangeNum, int storeID, int storeBeforeStar,
                               int storeAfterStar);
    void UpLoadingDataForMaterial(int materialid, int ChangeNum, CostPotID CostId, AddPotID AdditionId,
                                  int BeforeChangeNum, int AfterChangeNum, int runeID, int runeBeforeStar,
                                  int runeAfterStar);
    void UpLoadingDataForEnergy(int ChangeNum, CostPotID CostId, AddPotID AdditionId, int BeforeChangeNum,
                                int AfterChangeNum);
    void UpLoadingDataForSpriterRain(int ChangeNum, CostPotID CostId, AddPotID AdditionId, int BeforeChangeNum,
                                     int AfterChangeNum);

    // ---- Progress (9-17, 69, 70) ----
    void UpLoadingDataForLevelUp(int BeforeChangeNum, int AfterChangeNum, int maxLevelIDLight, int maxLevelIDDark);
    void UpLoadingDataForHeroUp(int BeforeChangeNum, int AfterChangeNum, int maxLevelIDLight, int maxLevelIDDark,
                                int heroID, int tokenMutilNum, int goldNum);
    void UpLoadingDataForHeroUnlock(int maxLevelIDLight, int maxLevelIDDark, int heroID, int tokenMutilNum);
    void UpLoadingDataForHeroUpStar(int BeforeChangeNum, int AfterChangeNum, int maxLevelIDLight,
                                    int maxLevelIDDark, int heroID);
    void UpLoadingDataForRuneLevelUp(int BeforeChangeNum, int AfterChangeNum, int maxLevelIDLight,
                                     int maxLevelIDDark, int rune);
    void UpLoadingDataForStoreLevelUp(int BeforeChangeNum, int AfterChangeNum, int maxLevelIDLight,
                                      int maxLevelIDDark, int storeID, int playerLv);
    void UpLoadingDataForStoreReady(int storeID, int enemyID, int enemyNum);
    void UpLoadingDataForStoreCollect(int storeID, int getGoldNum, int getDarkGoldNum, int evoID, int evoNum);
    void UpLoadingDataForXpPopupOpen(int maxLevelIDLight, int maxLevelIDDark);
    // subSpriterRain: spirit id -> spirit items spent, in the caller's order; sent as the JSON
    // text of an object whose members are the ids.
    void UpLoadingDataForSpriterLevelUp(int BeforeChangeNum, int AfterChangeNum, int maxLevelIDLight,
                                        int maxLevelIDDark, const std::vector<std::pair<int, int>>& subSpriterRain,
                                        int subGold);
    void UpLoadingDataForFetterActived(int fetterIndex, int fetterLevelID, int maxLevelIDLight, int maxLevelIDDark);

    // ---- Battle, quick loot, chapters (18-21, 65, 67) ----
    void UpLoadingDataForLevelOver3(int levelID, bool isDark, int overStar, int levelTime, int roundNum,
                                    const RoundList& fightHeros, int teamPower, int playerLevel, int lastHp,
                                    int skillUseTime, DataUpEnums::BackOrNextLevel returnOrNext);
    void UpLoadingDataForQuickLoot(int levelID, bool isDark, DataUpEnums::EnterPointID enterID,
                                   DataUpEnums::FleshOrCompeletID fleshOrCompeletID, DataUpEnums::NormalOrVideo lootfunc);
    void UpLoadingDataForQuickLootFlash(int levelID, bool isDark, DataUpEnums::EnterPointID enterID, int costGem);
    void UpLoadingDataForChapterReward(int stageID, int maxLevelIDLight, int maxLevelIDDark);
    void UpLoadingDataForRoundOver(int levelID, bool isDark, int nowRound, const RoundList& enemyHit, int lastHp,
                                   const RoundList& heroHit, const RoundList& enemyMulHp, const RoundList& colorList,
                                   int comboNum);
    void UpLoadingDataForPassLevelButton(int levelID, bool isDark, DataUpEnums::PassLevelResult result);

    // ---- Arena (22-25) ----
    void UpLoadingDataForArenaOver(int arenaid, int SucOrFail, int levelTime, int roundNum, const RoundList& fightHeros,
                                   int teamPower, int lastHp, int skillUseTime, const RoundList& rewardDic, int costKey,
                                   int multiKey);
    void UpLoadingDataForArenaShopOpen(int arenaid, int arenaGold);
    void UpLoadingDataForArenaShopBuyItem(int arenaid, int arenaGold, int buyItemId, int thingNum);
    void UpLoadingDataForArenaShopBuyClose2(int arenaid, int arenaGold, const std::vector<int>& buyItems);

    // ---- Offers and commerce (26-60, 66, 71, 72); the first four are the context ----
#define QM_DATAUP_CONTEXT int maxLevelIDLight, int maxLevelIDDark, int levelIDLast, int LevelStarLast
    void UpLoadingDataForOnlineGiftLight(QM_DATAUP_CONTEXT);
    void UpLoadingDataForOnlineGiftDark(QM_DATAUP_CONTEXT);
    void UpLoadingDataForStageGiftPayOpen(QM_DATAUP_CONTEXT, int giftID);
    void UpLoadingDataForStageGiftPayBuy(QM_DATAUP_CONTEXT, int giftID);
    void UpLoadingDataForTotalPayOpen(QM_DATAUP_CONTEXT);
    void UpLoadingDataForTotalPayGoShop(QM_DATAUP_CONTEXT);
    void UpLoadingDataForTotalPayGet(QM_DATAUP_CONTEXT);
    void UpLoadingDataForPassPayInsideOpen(QM_DATAUP_CONTEXT, int showId);
    void UpLoadingDataForPassPayInsideBuy(QM_DATAUP_CONTEXT, int buyId);
    void UpLoadingDataForPassPayGet(QM_DATAUP_CONTEXT, int rewardID, int stageID);
    void UpLoadingDataForSecPassPayInsideOpen(QM_DATAUP_CONTEXT, int showId);
    void UpLoadingDataForSecPassPayInsideBuy(QM_DATAUP_CONTEXT, int buyId);
    void UpLoadingDataForSecPassPayGet(QM_DATAUP_CONTEXT, int rewardID, int stageID);
    void UpLoadingDataForCardPayPopOpen(QM_DATAUP_CONTEXT);
    void UpLoadingDataForMonthCardPayBuy(QM_DATAUP_CONTEXT);
    void UpLoadingDataForWeekCardPayBuy(QM_DATAUP_CONTEXT);
    void UpLoadingDataForMonthCardDailyGet(QM_DATAUP_CONTEXT);
    void UpLoadingDataForWeekCardDailyGet(QM_DATAUP_CONTEXT);
    void UpLoadingDataForFreeCardDailyGet(QM_DATAUP_CONTEXT);
    void UpLoadingDataForDailyTimeGiftOpen(QM_DATAUP_CONTEXT);
    void UpLoadingDataForDailyTimeGiftBuy(QM_DATAUP_CONTEXT);
    void UpLoadingDataForKeyStorePopOpen(QM_DATAUP_CONTEXT);
    void UpLoadingDataForKeyStorePopBuy(QM_DATAUP_CONTEXT, int giftID);
    void UpLoadingDataForEnergyPopOpen(QM_DATAUP_CONTEXT, DataUpEnums::WindowIDBeforeOpen windowIDBeforeOpen);
    void UpLoadingDataForGemBuyEnergy(QM_DATAUP_CONTEXT, int multiGems);
    void UpLoadingDataForADGetEnergy(QM_DATAUP_CONTEXT, int getEnergy);
    void UpLoadingDataForChestPopOpen(QM_DATAUP_CONTEXT, DataUpEnums::WindowIDBeforeOpen windowIDBeforeOpen);
    void UpLoadingDataForChestInfoOpen(int chestID);
    void UpLoadingDataForChestBuy(QM_DATAUP_CONTEXT, int chestID);
    void UpLoadingDataForShopOpen(QM_DATAUP_CONTEXT, DataUpEnums::WindowIDBeforeOpen windowIDBeforeOpen);
    void UpLoadingDataForMarketBuy(QM_DATAUP_CONTEXT, int BuyItemId, int thingNum, int sourceID, int sourceNum);
    void UpLoadingDataForGoldShopBuy(QM_DATAUP_CONTEXT, int GiftId, int costSourceID, int costSourceNum);
    void UpLoadingDataForGemsShopBuy(QM_DATAUP_CONTEXT, int GiftId, int costSourceID, float costSourceNum);
    void UpLoadingDataForBundleShopBuy(QM_DATAUP_CONTEXT, int BuyItemId, int thingNum, int costSourceID,
                                       int costSourceNum);
    void UpLoadingDataForWatchVideo(QM_DATAUP_CONTEXT, DataUpEnums::VideoPointID videoPoint,
                                    DataUpEnums::CompleteOrNot result);
    void UpLoadingDataForVideoForMonthPop(int maxLevelIDLight, int maxLevelIDDark, DataUpEnums::GoOrCancel change);
    void UpLoadingAdatForGrowthFundOpen(QM_DATAUP_CONTEXT, int showId);
    void UpLoadingDataForGrowthFundBuy(QM_DATAUP_CONTEXT, int buyId);
#undef QM_DATAUP_CONTEXT

    // ---- Start-up, tutorial, errors (61-64) ----
    void UpLoadingDataForNewUserEnterGame();
    void UpLoadingDataForGuide(DataUpEnums::GuideStepID guideID);
    // data: the caller's int entries ("localxplevel", "localxp", "onlinexplevel", "onlinexp").
    void UpLoadingDataForArchivesDataError(Json data);
    void UpLoadingDataForLoginError(int code, const std::string& msg);

    // A self-test event with sample values of every key (reached by nothing in the game).
    void testDataUpLoading();

    // ---- The latest reports, for the callers' checks ----
    struct Report {
        std::string event;      // the eventName
        std::vector<int> args;  // the int values in key order, without eventId and itemId
        std::string text;       // the JSON-text values in key order, joined by " "
        bool operator==(const Report&) const = default;
    };
    static constexpr std::size_t kKeptReports = 500;
    const std::deque<Report>& Reports() const { return reports_; }
    // The reports of one event, oldest first.
    std::vector<Report> Reports(std::string_view event) const;

    // Forgets the kept reports (tests).
    static void Reset();

private:
    // Builds the event of `id` from the table's keys and `values` (one per key, or one per
    // key but the optional tail), adds "itemId" and hands it on.
    void Send(EventID id, std::vector<Json> values, int itemId);
    void Hand(Json event);

    // A deque: the oldest is dropped from the front on every report once kKeptReports are held.
    std::deque<Report> reports_;
};

}  // namespace qm
