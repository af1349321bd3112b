#pragma once
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "offers/catalogue/tables/GrowthFundData.h"
#include "offers/catalogue/tables/OfferTable.h"

namespace qm {

// The three growth funds: reward levels reached by XP level, each with a free reward and a
// cheap and an expensive paid one; each tier bought once per fund. Saved under
// "GrowthFundDataName" as {"BuyStateDatas": fund -> {tier -> 0/1}, "RewardStateDatas": fund
// -> {level -> [free, cheap, expensive]}, "IsGetAll": bool}; codes 0 locked, 1 claimable,
// 2 claimed. States only move forward: a tier bought again leaves claimed rewards claimed.
// A table row with a missing or non-integer cell is logged and skipped; table levels missing
// from a stored state are added locked (the next unlock opens what is reached).
class GrowthFundDB {
public:
    static constexpr const char* kTablePath = "data/datacsv/GrowthFund";
    static constexpr const char* kState = "GrowthFundDataName";

    static void Init();
    static void InitFromText(std::string_view tableText);

    static void CheckData();
    static void SetBuyGrowthFundStateByActionId(int actionId, int value);
    static void SetGrowthFundIndexStateByActionId(int actionId, int value);
    // A tier bought by its pay action id: both calls above with 1, in one commit.
    static void BuyByActionId(int actionId);
    static bool GetBuyGrowthFundState(int fund, int tier);
    static int GetGrowthFundRewardState(int fund, int level, int tier);
    static void SetGrowthFundRewardState(int fund, int level, int tier, int value, bool save);
    static void GetAllRewards(int fund);
    static bool GetGrowthFundIsHasReward(int fund);
    static bool GetIsGetAll();
    static std::vector<GrowthFundData> GetListByType(int fund);
    static std::vector<GrowthFundData> GetMaxItemNumByType(int fund) { return GetListByType(fund); }
    static std::pair<int, int> GetPriceByType(int fund);
    static std::optional<GrowthFundData> GetDataById(int id);
    static int GetRewardItemCountByIndex(int id, int tier);
    static std::vector<int> GetGrowthFundInfoByName(int id, int tier, const OfferTable::Keys& keys);

    static void ResetForTests();
};

}  // namespace qm
