// The game-event reporter's battle reports: the end of every turn.
#include "reporting/Quillmoor_DataUpLoading.h"

namespace qm {

void Quillmoor_DataUpLoading::UpLoadingDataForRoundOver(int levelID, bool isDark, int nowRound,
                                                        const RoundList& enemyHit, int lastHp, const RoundList& heroHit,
                                                        const RoundList& enemyMulHp, const RoundList& colorList,
                                                        int comboNum) {
    // The maps are sorted by key, so the same turn always gives the same text.
    Json lists = Json::object();
    lists["enemyCostHit"] = enemyHit;
    lists["heroCostHit"] = heroHit;
    lists["enemyMulHp"] = enemyMulHp;
    lists["nowElimColor"] = colorList;
    KeepReport("FightRoundOver", {isDark ? -1 : levelID, isDark ? levelID : -1, nowRound, lastHp, comboNum},
               lists.dump());
}

}  // namespace qm
