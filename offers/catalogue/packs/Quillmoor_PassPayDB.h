#pragma once
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "offers/catalogue/tables/OfferTable.h"
#include "offers/catalogue/tables/PayPassClass.h"

namespace qm {

// The battle pass: per campaign chapter a list of reward levels (sorted by the light-book
// level records that reach them; their 1-based position is the level id), each with a free
// reward and one of each paid tier ("pay", "secpay"); each tier is bought once per chapter.
//
// Stored state: "PassPayrReWardData" (chapter -> rows {"id","free","pay","secpay"}, codes 0
// locked, 1 claimable, 2 claimed), "PassPayStageData" and "SecPassPayStageData" (chapter ->
// "0"/"1" bought) and the marker "FixPassPayRewardData" ("fixed" once the state is in this
// shape; older saves held each chapter's rows as a JSON text). States only move forward.
// Chapters of the table missing from a stored state are added with nothing reached or
// bought; rows a read or an unlock needs beyond a stored list are appended numbered on.
class Quillmoor_PassPayDB {
public:
    static constexpr const char* kTablePath = "data/datacsv/PassPayRewardStage";
    static constexpr const char* kReward = "PassPayrReWardData";
    static constexpr const char* kStage = "PassPayStageData";
    static constexpr const char* kSecStage = "SecPassPayStageData";
    static constexpr const char* kMarker = "FixPassPayRewardData";

    static void Init();
    // Init on the rows of a table text (tests).
    static void InitFromText(std::string_view tableText);

    static void CheckData();
    static void CheckStageData(int chapter);
    static void SetSimpleStatePassPayStage(int chapter, int value);
    static void SetSimpleStateSecPassPayStage(int chapter, int value);
    static int GetSimpleStatePassPayStage(int chapter);
    static int GetSimpleStateSecPassPayStage(int chapter);
    static int GetPassPayStageLevelItemRewardState(int chapter, int levelId, int tier);
    static void SetPassPayStageLevelItemReWardState(int chapter, int levelId, int tier, int value);
    static void GetAllRewards(int chapter);
    static int GetStageStatePassPayRewardState(int chapter);
    static int GetStateAllPassPayRewardState();
    static int GetUtilLockLevelID(int chapter);
    static int GetPassPayLevelItemReWardCountByID(int chapter);
    static int GetPassPayLevelItemLevelNum(int chapter, int levelId);
    static std::vector<int> GetSimplePassPayItemInfromatinoByName(int chapter, int levelId, int tier, int rewardIndex,
                                                                  const OfferTable::Keys& keys);
    // One reward per tier and level.
    static int GetPassPayItemCountByIndex(int /*chapter*/, int /*levelId*/, int /*tier*/) { return 1; }
    static int GetPayIDByStage(int chapter, std::string_view payType);

    // A tier bought (tier 1 first, 2 second): its flag set, then the chapter's reached levels
    // opened for it; one commit.
    static void BuyTier(int chapter, int tier);

    static void ResetForTests();
};

}  // namespace qm
