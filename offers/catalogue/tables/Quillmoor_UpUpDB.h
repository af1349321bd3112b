#pragma once
#include <optional>
#include <string_view>
#include <vector>

#include "offers/catalogue/tables/OfferTable.h"

namespace qm {

// The ShootUp gifts: up to five paid packs ("data/Store/ShootUpDB", gifts 1 … 5) tied to the
// ShootUp hero (the bindID of gift 1's reward row 0). Gift g's state "ShootUpData" + g: "0"
// not bought, "1" bought. A purchase never writes the first-pay state: the last gift bought
// is kept under "ShootUpLastData".
class Quillmoor_UpUpDB {
public:
    static constexpr const char* kPath = "data/Store/ShootUpDB";
    static constexpr const char* kLastGift = "ShootUpLastData";

    struct RewardData {
        int id = 0;
        int bindID = 0;
        int num = 0;
        int isDark = 0;
    };
    struct ItemData {
        int id = 0;
        int money = 0;
        std::vector<RewardData> reward;
    };

    static void Init();
    static int getFirstPayLocal(int giftID);
    static void SetDailTimePayLocal(std::string_view key, int value);
    // Gift g bought: its state, the last gift and UserProfile::isGetFirstPay; from the ShootUp
    // popup (not a re-issued order) also UserProfile::IsShootUpPayGuideOver. One commit.
    static void Buy(int giftID, bool fromPopup);
    static std::optional<ItemData> GetCurrentInfo(int id);
    // The ShootUp hero's index; negative when none.
    static int ShootUpHero();

    static int GetUpUpCountByIndex(int id);
    static int GetFirstPayItemCountByIndex(int id);
    static int GetFirstPayItemIDByIndex(int id, int rewardIndex);
    static std::vector<int> GetSimpleFirsyPayItemInfromatinoByName(int id, int rewardIndex, const OfferTable::Keys& keys);
    static int GetFirsyPayMoneyByID(int id);
    static void CheckData() {}
    static void clearUpUpDB();

    static OfferTable& Table();
};

}  // namespace qm
