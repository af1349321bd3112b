#pragma once
#include <vector>

#include "data/Enums.h"
#include "offers/catalogue/tables/OfferTable.h"

namespace qm {

// The stage packs ("data/Store/StagePayDB"): one-time packs that unlock with the campaign.
// "StagePayData" (id -> "0" unbought, "1" bought), "StagePayShowStateData" (id -> "1" once
// pushed at the player) and the daily red dot "StagePayNotifiction" ("0" due, "1" seen).
// The bought codes are copied to PaidOfferStates, below the feature limits that read them.
class Quillmoor_StagePayDB {
public:
    static constexpr const char* kPath = "data/Store/StagePayDB";
    static constexpr const char* kState = "StagePayData";
    static constexpr const char* kShowState = "StagePayShowStateData";
    static constexpr const char* kNotification = "StagePayNotifiction";

    static void Init();
    // -1 when nothing is stored, 0 for an id without an entry.
    static int GetSimpleStateStagePay(int id);
    static void SetSimpleStateStagePay(int id, int value);
    static int GetSimpleShowStateStagePay(int id);
    static void SetSimpleShowStateStagePay(int id, int value);
    static int GetNotification();
    // Stores the red dot and refreshes both lobby grids.
    static void SetNotification(int value);
    static void DealNewDay();
    // Unbought packs whose feature limit passes and whose hero the player cannot have yet.
    static std::vector<int> GetReadStagePayList();
    // 0 while a pack is on sale, 1 otherwise.
    static int GetStatePointStagesPay();
    // Unpushed, unbought packs within their limit's level window (the arguments are unused).
    static std::vector<int> JudgeStrongShow(Enums::StageType nowStageType, int nowLevel);
    // Whether the player has, or can unlock, the hero of the pack at table position `index`.
    static bool GetAbleToDelete(int index);
    static int GetStagePayItemCountByIndex(int id);
    static std::vector<int> GetSimpleStagePayItemInfromatinoByName(int id, int rewardIndex, const OfferTable::Keys& keys);

    static OfferTable& Table();
    // Forgets the table (tests).
    static void ResetForTests();
};

}  // namespace qm
