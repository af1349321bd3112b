// The game-event reporter's start-up guide steps, the level-over report and the free gift's claims.
#include "reporting/Quillmoor_DataUpLoading.h"

namespace qm {

// Packs guide steps, level results and free gift claims into KeepReport calls, with enums filed as
// their integer values. Guide steps and claims are integers only; a level result also carries its
// heroes as JSON text.
void Quillmoor_DataUpLoading::UpLoadingDataForGuide(DataUpEnums::GuideStepID guideID) {
    KeepReport("Guide", {static_cast<int>(guideID)}, "");
}

void Quillmoor_DataUpLoading::UpLoadingDataForLevelOver3(int levelID, bool isDark, int overStar, int levelTime,
                                                         int roundNum, const RoundList& fightHeros, int teamPower,
                                                         int playerLevel, int lastHp, int skillUseTime,
                                                         DataUpEnums::BackOrNextLevel returnOrNext) {
    // Starting from an explicit array makes an empty team travel as "[]", which still counts as
    // text in KeepReport.
    Json heroes = Json::array();
    for (const auto& hero : fightHeros) {
        Json entry = Json::object();
        // Each hero is rebuilt with exactly these three keys: a missing one becomes 0 and others
        // are dropped, so {"heroId": 7, "lv": 12} is filed with star 0.
        for (const char* key : {"heroId", "star", "lv"}) {
            const auto it = hero.find(key);
            entry[key] = it == hero.end() ? 0 : it->second;
        }
        heroes.push_back(entry);
    }
    // Level 12 on the dark side starts the list with -1, 12; on the light side with 12, -1.
    KeepReport("LevelOver3",
               {isDark ? -1 : levelID, isDark ? levelID : -1, overStar, levelTime, roundNum, teamPower, playerLevel, lastHp,
                skillUseTime, static_cast<int>(returnOrNext), -1},
               heroes.dump());
}

void Quillmoor_DataUpLoading::UpLoadingDataForOnlineGiftLight(int lightLevels, int darkLevels, int lastLevelId,
                                                              int lastLevelStars) {
    KeepReport("OnlineGiftLight", {lightLevels, darkLevels, lastLevelId, lastLevelStars});
}

void Quillmoor_DataUpLoading::UpLoadingDataForOnlineGiftDark(int lightLevels, int darkLevels, int lastLevelId,
                                                             int lastLevelStars) {
    KeepReport("OnlineGiftDark", {lightLevels, darkLevels, lastLevelId, lastLevelStars});
}

}  // namespace qm
