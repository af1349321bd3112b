#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/device/Json.h"
#include "reporting/DataUpEnums.h"

namespace qm {

// The game-event reporter. Until event reporting is built it keeps the reports it is given
// in memory and writes them to the log; nothing is uploaded.
class Quillmoor_DataUpLoading {
public:
    static Quillmoor_DataUpLoading& GetInstance();

    // The chest-odds tooltip was opened on a chest page.
    void UpLoadingDataForChestInfoOpen(int chestID);

    // A step of the start-up guide, kept as the report "Guide" with the step's value.
    void UpLoadingDataForGuide(DataUpEnums::GuideStepID guideID);
    // Event 61 "NewUserEnterGame": a new player's first entry.
    void UpLoadingDataForNewUserEnterGame();

    // An energy change with its source.
    struct EnergyReport {
        int changeNum = 0;
        DataUpEnums::CostPotID costId = DataUpEnums::CostPotID::None;
        DataUpEnums::AddPotID additionId = DataUpEnums::AddPotID::NatureTime;
        int beforeChangeNum = 0;
        int afterChangeNum = 0;
    };
    void UpLoadingDataForEnergy(int changeNum, DataUpEnums::CostPotID costId, DataUpEnums::AddPotID additionId,
                                int beforeChangeNum, int afterChangeNum);
    // Openings of the energy dialog, the shop and the XP popup from the top bar.
    void UpLoadingDataForEnergyPopOpen(int lightLevelId, int darkLevelId, int lastBattleLevelId, int lastBattleStar,
                                       DataUpEnums::WindowIDBeforeOpen windowIdBeforeOpen);
    void UpLoadingDataForShopOpen(int lightLevelId, int darkLevelId, int lastBattleLevelId, int lastBattleStar,
                                  DataUpEnums::WindowIDBeforeOpen windowIdBeforeOpen);
    void UpLoadingDataForXpPopupOpen(int lightLevelId, int darkLevelId);
    // The lobby's Chests button opening the chests screen.
    void UpLoadingDataForChestPopOpen(int lightLevelId, int darkLevelId, int lastBattleLevelId, int lastBattleStar,
                                      DataUpEnums::WindowIDBeforeOpen windowIdBeforeOpen);

    // New players' first entries reported.
    int NewUserEntries() const { return newUserEntries_; }
    // The latest chest pages reported (at most 100), oldest first.
    const std::vector<int>& ChestInfoOpenings() const { return chestInfoOpenings_; }
    // The latest energy changes (at most 100), oldest first.
    const std::vector<EnergyReport>& EnergyReports() const { return energyReports_; }
    // The latest popup openings by event name ("EnergyPopOpen", "ShopOpen",
    // "XpPopupOpen", "ChestPopOpen").
    const std::vector<std::string>& PopupOpenings() const { return popupOpenings_; }

    // ---- Resource and progress reports of the profile's operations ----
    // Each is kept in order in Reports() and recorded as an analytics call of the service
    // "dataup" named by its event, so that one ordered record holds it beside the analytics
    // events and user properties of the same operation.
    using CostPotID = DataUpEnums::CostPotID;
    using AddPotID = DataUpEnums::AddPotID;
    void UpLoadingDataForGold(int changeNum, CostPotID costId, AddPotID additionId, int beforeChangeNum,
                              int afterChangeNum);
    void UpLoadingDataForGem(int changeNum, CostPotID costId, AddPotID additionId, int beforeChangeNum,
                             int afterChangeNum);
    void UpLoadingDataForXP(int changeNum, CostPotID costId, AddPotID additionId, int beforeChangeNum,
                            int afterChangeNum);
    void UpLoadingDataForSpriterRain(int changeNum, CostPotID costId, AddPotID additionId, int beforeChangeNum,
                                     int afterChangeNum);
    void UpLoadingDataForToken(int heroTokenId, int changeNum, CostPotID costId, AddPotID additionId,
                               int beforeChangeNum, int afterChangeNum, int heroID, int heroBeforeLevel,
                               int heroAfterLevel);
    void UpLoadingDataForFig(int heroID, int changeNum, CostPotID costId, AddPotID additionId, int beforeChangeNum,
                             int afterChangeNum);
    void UpLoadingDataForEVO(int evoid, int changeNum, CostPotID costId, AddPotID additionId, int beforeChangeNum,
                             int afterChangeNum, int heroID, int heroBeforeStar, int heroAfterStar);
    void UpLoadingDataForSpice(int spiceID, int changeNum, CostPotID costId, AddPotID additionId,
                               int beforeChangeNum, int afterChangeNum, int storeID, int storeBeforeStar,
                               int storeAfterStar);
    void UpLoadingDataForMaterial(int materialid, int changeNum, CostPotID costId, AddPotID additionId,
                                  int beforeChangeNum, int afterChangeNum, int runeID, int runeBeforeStar,
                                  int runeAfterStar);
    void UpLoadingDataForLevelUp(int beforeChangeNum, int afterChangeNum, int maxLevelIDLight, int maxLevelIDDark);
    void UpLoadingDataForHeroUp(int beforeChangeNum, int afterChangeNum, int maxLevelIDLight, int maxLevelIDDark,
                                int heroID, int tokenMutilNum, int goldNum);
    void UpLoadingDataForHeroUnlock(int maxLevelIDLight, int maxLevelIDDark, int heroID, int tokenMutilNum);
    void UpLoadingDataForHeroUpStar(int beforeChangeNum, int afterChangeNum, int maxLevelIDLight,
                                    int maxLevelIDDark, int heroID);
    void UpLoadingDataForRuneLevelUp(int beforeChangeNum, int afterChangeNum, int maxLevelIDLight,
                                     int maxLevelIDDark, int rune);
    // subSpriterRain: the spirit-rain balances after the spend, kind -> amount, in the
    // profile's order; it travels as JSON text.
    void UpLoadingDataForSpriterLevelUp(int beforeChangeNum, int afterChangeNum, int maxLevelIDLight,
                                        int maxLevelIDDark, const std::vector<std::pair<int, int>>& subSpriterRain,
                                        int subGold);
    // The shop's purchases and the stalls' stars (events DailyShopBuy, ArenaShopBuyItem and
    // StoreLevelUp), kept in Reports() the same way.
    void UpLoadingDataForMarketBuy(int lightLevels, int darkLevels, int lastLevelId, int lastLevelStars, int itemId,
                                   int amount, int sourceItemId, int cost);
    void UpLoadingDataForArenaShopBuyItem(int floorId, int coinsLeft, int itemId, int amount);
    void UpLoadingDataForStoreLevelUp(int beforeChangeNum, int afterChangeNum, int lightLevels, int darkLevels,
                                      int stallType, int xpLevel);

    // The end of a battle turn (event FightRoundOver): the level (lightLevelId, or darkLevelId
    // when isDark, the other -1), the turn, the team's health after it and the combo shown,
    // with the turn's lists: damage by enemy, damage by hero, enemies' health left and the
    // colours claimed. Kept as the report "FightRoundOver" with the integers in the order
    // lightLevelId, darkLevelId, nowRoundNum, lastHp, nowComboNum and the lists as one JSON
    // object under "enemyCostHit", "heroCostHit", "enemyMulHp" and "nowElimColor", so the log
    // holds one line per turn with every value of it (and nothing about the player).
    using RoundList = std::vector<std::map<std::string, int>>;
    void UpLoadingDataForRoundOver(int levelID, bool isDark, int nowRound, const RoundList& enemyHit, int lastHp,
                                   const RoundList& heroHit, const RoundList& enemyMulHp, const RoundList& colorList,
                                   int comboNum);

    // The end of a level result (event LevelOver3), sent when the player leaves the results
    // by Back or Next: the level (light or dark id, the other -1 as the reporter keys it), the
    // stars, the seconds played, the rounds, the team's heroes ({"heroId", "star", "lv"}
    // each), the team power, the XP level, the health left, the skills used and Back (1) or
    // Next (2). Kept as the report "LevelOver3" with the integers in the order lightLevelId,
    // darkLevelId, starNum, levelTime, roundNum, teamPower1, playerLevel, lastHp,
    // skillUseTimes, returnOrNext, itemId (-1) and the heroes as JSON text.
    void UpLoadingDataForLevelOver3(int levelID, bool isDark, int overStar, int levelTime, int roundNum,
                                    const RoundList& fightHeros, int teamPower, int playerLevel, int lastHp,
                                    int skillUseTime, DataUpEnums::BackOrNextLevel returnOrNext);

    // A claim of the hourly free gift on the light or the dark side (events OnlineGiftLight,
    // OnlineGiftDark) with the highest light and dark levels and the last level played with
    // its stars, kept with the four integers in that order.
    void UpLoadingDataForOnlineGiftLight(int lightLevels, int darkLevels, int lastLevelId, int lastLevelStars);
    void UpLoadingDataForOnlineGiftDark(int lightLevels, int darkLevels, int lastLevelId, int lastLevelStars);

    // One report as it was given: the event name, the integer arguments in the order of the
    // call (ids as their integer values) and, for SpriterUp, the map as JSON text.
    struct Report {
        std::string event;
        std::vector<int> args;
        std::string text;
        bool operator==(const Report&) const = default;
    };
    // The latest reports (at most 500), oldest first.
    const std::vector<Report>& Reports() const { return reports_; }

    // ---- Cloud archive ----
    // A downloaded archive was declined. The caller's dictionary holds the int entries
    // "localxplevel", "localxp", "onlinexplevel" and "onlinexp"; "eventId" 63 and "eventName"
    // "ArchivesDataError" are added, and it is kept as the report "ArchivesDataError" with the
    // four values in that order (a missing or non-integer entry counts 0).
    void UpLoadingDataForArchivesDataError(Json data);

    // Forgets the reports (tests).
    static void Reset();

private:
    void KeepReport(std::string event, std::vector<int> args, std::string text = {});

    std::vector<Report> reports_;
    std::vector<int> chestInfoOpenings_;
    std::vector<EnergyReport> energyReports_;
    std::vector<std::string> popupOpenings_;
    int newUserEntries_ = 0;
};

}  // namespace qm
