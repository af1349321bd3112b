/*
 * Turns a gift type and id into the reward rows that the popup grants. Rows picks the owning
 * database by type, and the private helpers convert its field vectors into Row values.
 * Table-backed types return a row per reward entry, while the battle pass and the growth funds
 * return at most one row, chosen by tier. The helpers read four values by position, so they depend
 * on the order of the shared key list.
 */
#include "offers/catalogue/tables/OfferRewardRows.h"

#include "offers/catalogue/tables/GrowthFundDB.h"
#include "offers/catalogue/tables/Quillmoor_OnLineDB.h"
#include "offers/catalogue/packs/Quillmoor_DailyTimePayDB.h"
#include "offers/catalogue/packs/Quillmoor_EvoGradePayDB.h"
#include "offers/catalogue/packs/Quillmoor_FirstPayDB.h"
#include "offers/catalogue/packs/Quillmoor_GiftTimePayDB.h"
#include "offers/catalogue/packs/Quillmoor_GoldGradePayDB.h"
#include "offers/catalogue/packs/Quillmoor_KeyStorePayDB.h"
#include "offers/catalogue/packs/Quillmoor_MonthCardPayDB.h"
#include "offers/catalogue/tables/Quillmoor_NewUserRewardDB.h"
#include "offers/catalogue/packs/Quillmoor_PassPayDB.h"
#include "offers/catalogue/packs/Quillmoor_SpriterRainPayDB.h"
#include "offers/catalogue/packs/Quillmoor_StagePayDB.h"
#include "offers/catalogue/packs/Quillmoor_TotalPayDB.h"
#include "offers/catalogue/tables/Quillmoor_UpUpDB.h"
#include "offers/catalogue/packs/Quillmoor_WeekCardPayDB.h"

namespace qm {

namespace {
using P = Enums::MatchDBItemPro;
// The order here is the order in which FromTable and FromFields fill a Row. Swapping two keys
// would put, for instance, an amount where the item kind belongs, and dropping one would make v[3]
// read past the end.
const OfferTable::Keys kKeys{P::id, P::num, P::isDark, P::bindID};

// An id the table lacks has a RewardCount of 0, so the loop does not run and the result is empty.
std::vector<OfferRewardRows::Row> FromTable(const OfferTable& table, int id) {
    std::vector<OfferRewardRows::Row> out;
    for (int i = 0; i < table.RewardCount(id); ++i) {
        // RewardFields sizes its result by the keys asked for, so v holds four values even when
        // the row lacks some of them; those read 0.
        const std::vector<int> v = table.RewardFields(id, i, kKeys);
        out.push_back({v[0], v[1], v[2], v[3]});
    }
    return out;
}

OfferRewardRows::Row FromFields(const std::vector<int>& v) { return {v[0], v[1], v[2], v[3]}; }
}  // namespace

// Only PassPay and GrowthFund use tier, and only PassPay uses chapter; the other cases look up by
// id alone.
std::vector<OfferRewardRows::Row> OfferRewardRows::Rows(Enums::MatchDBGiftType type, int id, int tier, int chapter) {
    using G = Enums::MatchDBGiftType;
    switch (type) {
        case G::FirstPay: return FromTable(Quillmoor_FirstPayDB::Table(), id);
        case G::TotalPay: return FromTable(Quillmoor_TotalPayDB::Table(), id);
        case G::OnLine: return FromTable(Quillmoor_OnLineDB::Table(), id);
        case G::NewUser: return FromTable(Quillmoor_NewUserRewardDB::Table(), id);
        case G::DailyTimePay: return FromTable(Quillmoor_DailyTimePayDB::Table(), id);
        case G::MonthCardPay: return FromTable(Quillmoor_MonthCardPayDB::State().Table(), id);
        case G::WeekCardPay: return FromTable(Quillmoor_WeekCardPayDB::State().Table(), id);
        case G::ShootUp: return FromTable(Quillmoor_UpUpDB::Table(), id);
        case G::KeyStorePay: return FromTable(Quillmoor_KeyStorePayDB::Table(false), id);
        case G::DarkKeyStorePay: return FromTable(Quillmoor_KeyStorePayDB::Table(true), id);
        case G::StagePay: return FromTable(Quillmoor_StagePayDB::Table(), id);
        case G::GiftTimePay: return FromTable(Quillmoor_GiftTimePayDB::Table(), id);
        case G::GoldGradePay: return FromTable(Quillmoor_GoldGradePayDB::Table(), id);
        case G::EvoGradePay: return FromTable(Quillmoor_EvoGradePayDB::Table(), id);
        case G::SpriterRainPay: return FromTable(Quillmoor_SpriterRainPayDB::Table(), id);
        // For the battle pass, id is the level within the chapter. The result is empty only when
        // the level number is 0 and the chapter's count is also below id; with a count of 30, id
        // 31 is refused if its level number is 0.
        case G::PassPay:
            if (Quillmoor_PassPayDB::GetPassPayLevelItemLevelNum(chapter, id) == 0 &&
                Quillmoor_PassPayDB::GetPassPayLevelItemReWardCountByID(chapter) < id)
                return {};
            return {FromFields(Quillmoor_PassPayDB::GetSimplePassPayItemInfromatinoByName(chapter, id, tier, 0, kKeys))};
        // The lookup comes first so that an unknown id gives an empty list rather than a list
        // holding one row.
        case G::GrowthFund:
            if (!GrowthFundDB::GetDataById(id)) return {};
            return {FromFields(GrowthFundDB::GetGrowthFundInfoByName(id, tier, kKeys))};
        default: return {};
    }
}

}  // namespace qm
