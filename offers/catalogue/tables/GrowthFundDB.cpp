/*
 * Holds the growth fund's reward table and the player's record of bought tiers and reward states.
 * Init parses the table once and loads, repairs or creates the record; the other methods work on
 * that copy in memory and write it back whole. Each fund level has three states, for the free,
 * cheap and expensive tier: 0 closed, 1 claimable, 2 taken. Purchases and level-ups raise states
 * from 0 to 1, and claiming moves them to 2. Once every state is 2 the record's IsGetAll flag is
 * set.
 */
#include "offers/catalogue/tables/GrowthFundDB.h"

#include <string>

#include "data/ConfigReader.h"
#include "data/Quillmoor_ItemForGame.h"
#include "offers/catalogue/state/OfferState.h"
#include "platform/core/Log.h"
#include "profile/UserProfile.h"
#include "shell/boot/GeneralManager.h"

namespace qm {

namespace {

// Shared by all functions here. An empty state means Init has not run: setters then do nothing and
// getters answer 0 or false.
struct FundState {
    bool tableLoaded = false;
    std::vector<GrowthFundData> rows;
    std::optional<Json> state;
};

FundState& S() {
    static FundState s;
    return s;
}

std::vector<GrowthFundData> ParseRows(std::string_view text) {
    std::vector<GrowthFundData> out;
    const std::vector<ConfigRow> rows = ConfigReader::Instance().ParseToList(text, GrowthFundDB::kTablePath);
    // Raised before use, so the first data row is reported as row 4.
    int line = 3;
    for (const ConfigRow& row : rows) {
        ++line;
        GrowthFundData d;
        bool ok = true;
        auto field = [&](const char* name, int& out) {
            auto it = row.find(name);
            // After the first bad column the rest of the row is skipped, so a bad row logs one
            // error and is left out whole.
            if (!ok) return;
            if (it == row.end() || !ConfigReader::ConvertInt(it->second, out)) {
                Log::Error("GROWTH FUND ROW SKIPPED: column " + std::string(name) + " missing or no integer (row " +
                           std::to_string(line) + ")");
                ok = false;
            }
        };
        field("id", d.id);
        field("level", d.level);
        field("type", d.type);
        field("cheapPrice", d.cheapPrice);
        field("expensivePrice", d.expensivePrice);
        field("freeID", d.freeID);
        field("freeNum", d.freeNum);
        field("cheapId", d.cheapId);
        field("cheapNum", d.cheapNum);
        field("expensiveId", d.expensiveId);
        field("expensiveNum", d.expensiveNum);
        if (ok) out.push_back(d);
    }
    return out;
}

std::string K(int n) { return std::to_string(n); }

void Save() {
    if (S().state) OfferState::WriteObject(GrowthFundDB::kState, *S().state);
}

// Null when no record is loaded or the fund has no object. The pointer leads into the shared
// record, so changes through it are changes to the record, kept in the store only after Save.
Json* Levels(int fund) {
    if (!S().state) return nullptr;
    Json& all = (*S().state)["RewardStateDatas"];
    auto it = all.find(K(fund));
    return it == all.end() || !it->is_object() ? nullptr : &*it;
}

// Checks the shape as well as the presence, so callers can index 0 to 2 without testing again.
Json* Triple(int fund, int level) {
    Json* levels = Levels(fund);
    if (!levels) return nullptr;
    auto it = levels->find(K(level));
    return it == levels->end() || !it->is_array() || it->size() != 3 ? nullptr : &*it;
}

int Num(const Json& v) { return OfferState::CodeOf(v); }

// The state read back, with every table level present; false when the text is no record.
bool Normalise(Json& s) {
    if (!s.is_object()) return false;
    if (!s.contains("BuyStateDatas") || !s["BuyStateDatas"].is_object()) s["BuyStateDatas"] = Json::object();
    if (!s.contains("RewardStateDatas") || !s["RewardStateDatas"].is_object()) s["RewardStateDatas"] = Json::object();
    // The repair fills only what is missing or of the wrong type; values that read are left as
    // they are.
    if (!s.contains("IsGetAll") || !s["IsGetAll"].is_boolean()) s["IsGetAll"] = false;
    for (int f = 0; f < 3; ++f) {
        Json& buy = s["BuyStateDatas"][K(f)];
        if (!buy.is_object()) buy = Json::object();
        for (int t = 1; t <= 2; ++t)
            if (!buy.contains(K(t))) buy[K(t)] = 0;
    }
    for (const GrowthFundData& row : S().rows) {
        // Indexing a missing key creates a null member, which the type test then turns into an
        // object. A level added to the table after the record was saved starts as 0, 0, 0, and its
        // free reward opens at the next CheckData.
        Json& fund = s["RewardStateDatas"][K(row.type)];
        if (!fund.is_object()) fund = Json::object();
        Json& levels = fund[K(row.level)];
        if (!levels.is_array() || levels.size() != 3) levels = Json::array({0, 0, 0});
    }
    return true;
}

// Only ever sets the flag: one state other than 2 in any fund leaves the flag as it stands.
void RecomputeAll() {
    if (!S().state) return;
    bool all = true;
    for (const auto& [f, levels] : (*S().state)["RewardStateDatas"].items())
        for (const auto& [l, triple] : levels.items())
            for (const Json& v : triple)
                if (Num(v) != 2) all = false;
    if (all) (*S().state)["IsGetAll"] = true;
}

// An action id is matched against both price columns. The first matching row is enough, since
// callers take from it only the fund and which of the two columns matched.
const GrowthFundData* RowByAction(int actionId) {
    for (const GrowthFundData& row : S().rows)
        if (row.cheapPrice == actionId || row.expensivePrice == actionId) return &row;
    return nullptr;
}

// Raises one state; never lowers it.
void Raise(Json& triple, int tier, int value) {
    if (Num(triple[static_cast<std::size_t>(tier)]) < value) triple[static_cast<std::size_t>(tier)] = value;
}

}  // namespace

void GrowthFundDB::Init() {
    // Later calls pass empty text, which keeps the parsed rows and only reads the record from the
    // store again.
    if (!S().tableLoaded) InitFromText(ConfigReader::Instance().ReadJsonByResources(kTablePath));
    else InitFromText({});
}

void GrowthFundDB::InitFromText(std::string_view tableText) {
    // Empty text is still parsed when no table is loaded yet, which marks the table as loaded.
    if (!tableText.empty() || !S().tableLoaded) {
        S().rows = ParseRows(tableText);
        S().tableLoaded = true;
    }
    UserProfile::SaveScope oneCommit;
    const std::string text = UserProfile::getOtherLocalStorage(kState);
    std::optional<Json> parsed = text.empty() ? std::nullopt : JsonUtil::Parse(text, kState);
    // Normalise repairs the parsed record in place as part of this test, so a record that passes
    // is already complete for the current table.
    if (!text.empty() && !(parsed && Normalise(*parsed))) {
        OfferState::KeepAside(kState, text, "IS NO GROWTH FUND RECORD");
        parsed.reset();
    }
    if (parsed) {
        S().state = *parsed;
        // Written back at once, so levels and members added by the repair are in the store too.
        Save();
        return;
    }
    Json s = Json::object();
    s["BuyStateDatas"] = Json::object();
    for (int f = 0; f < 3; ++f) s["BuyStateDatas"][K(f)] = Json{{"1", 0}, {"2", 0}};
    s["RewardStateDatas"] = Json::object();
    const int xp = UserProfile::XPLevel();
    for (const GrowthFundData& row : S().rows) {
        Json& fund = s["RewardStateDatas"][K(row.type)];
        if (!fund.is_object()) fund = Json::object();
        // A new record opens the free rewards already reached: at level 7, a row for level 5
        // starts as 1, 0, 0 and a row for level 10 as 0, 0, 0. Paid tiers start closed because
        // nothing is bought yet.
        fund[K(row.level)] = Json::array({xp >= row.level ? 1 : 0, 0, 0});
    }
    s["IsGetAll"] = false;
    S().state = s;
    Save();
}

// Opens what the player's level and purchases allow. Only a 0 becomes 1, so calling it again is
// harmless and taken rewards stay taken: with the cheap tier bought, a reached level at 2, 0, 0
// becomes 2, 1, 0.
void GrowthFundDB::CheckData() {
    if (!S().state) return;
    const int xp = UserProfile::XPLevel();
    for (const GrowthFundData& row : S().rows) {
        const bool cheap = GetBuyGrowthFundState(row.type, 1);
        const bool expensive = GetBuyGrowthFundState(row.type, 2);
        if (row.level > xp) continue;
        Json* t = Triple(row.type, row.level);
        if (!t) continue;
        if (Num((*t)[0]) == 0) (*t)[0] = 1;
        if (cheap && Num((*t)[1]) == 0) (*t)[1] = 1;
        if (expensive && Num((*t)[2]) == 0) (*t)[2] = 1;
    }
    Save();
}

void GrowthFundDB::SetBuyGrowthFundStateByActionId(int actionId, int value) {
    const GrowthFundData* row = RowByAction(actionId);
    if (!row || !S().state) return;
    Json& buy = (*S().state)["BuyStateDatas"][K(row->type)][row->cheapPrice == actionId ? "1" : "2"];
    // Raised only, so a repeated purchase or a lower value leaves the stored state as it is.
    if (Num(buy) < value) buy = value;
    Save();
}

// Raises one paid tier on every level already reached. It reads the buy state, so that must be set
// first or nothing is raised.
void GrowthFundDB::SetGrowthFundIndexStateByActionId(int actionId, int value) {
    const GrowthFundData* row = RowByAction(actionId);
    Json* levels = row ? Levels(row->type) : nullptr;
    if (!levels) return;
    const int xp = UserProfile::XPLevel();
    const bool cheap = GetBuyGrowthFundState(row->type, 1);
    const bool expensive = GetBuyGrowthFundState(row->type, 2);
    for (auto& [level, triple] : levels->items()) {
        int n = 0;
        // Level keys are text in the record, so each is converted before the comparison; keys that
        // are no number and malformed entries are passed over.
        if (!ConfigReader::ConvertInt(level, n) || n > xp || !triple.is_array() || triple.size() != 3) continue;
        if (row->cheapPrice == actionId && cheap) Raise(triple, 1, value);
        else if (row->expensivePrice == actionId && expensive) Raise(triple, 2, value);
    }
    Save();
}

// The buy state has to come first, because the second call raises rewards only for a bought tier.
// At level 12, buying the cheap tier opens it on levels 5 and 10, while level 15 waits for
// CheckData after the level-up. The scope puts both saves into one commit.
void GrowthFundDB::BuyByActionId(int actionId) {
    UserProfile::SaveScope oneCommit;
    SetBuyGrowthFundStateByActionId(actionId, 1);
    SetGrowthFundIndexStateByActionId(actionId, 1);
}

// Looks members up without creating them, so an unknown fund or tier answers false and leaves the
// record unchanged.
bool GrowthFundDB::GetBuyGrowthFundState(int fund, int tier) {
    if (!S().state) return false;
    const Json& buy = (*S().state)["BuyStateDatas"];
    const Json* f = JsonUtil::Member(buy, K(fund));
    const Json* t = f ? JsonUtil::Member(*f, K(tier)) : nullptr;
    return t && Num(*t) == 1;
}

// An unknown fund, level or tier answers 0, the same as a closed reward.
int GrowthFundDB::GetGrowthFundRewardState(int fund, int level, int tier) {
    Json* t = tier >= 0 && tier <= 2 ? Triple(fund, level) : nullptr;
    return t ? Num((*t)[static_cast<std::size_t>(tier)]) : 0;
}

// With save false the change stays in memory and IsGetAll is not updated; the caller must then run
// RecomputeAll and Save itself, as GetAllRewards does after its loop.
void GrowthFundDB::SetGrowthFundRewardState(int fund, int level, int tier, int value, bool save) {
    Json* t = tier >= 0 && tier <= 2 ? Triple(fund, level) : nullptr;
    if (!t) return;
    if (Num((*t)[static_cast<std::size_t>(tier)]) > value) {
        Log::Warning("growth fund " + K(fund) + " level " + K(level) + " does not move back");
        return;
    }
    (*t)[static_cast<std::size_t>(tier)] = value;
    if (save) {
        RecomputeAll();
        Save();
    }
}

// Takes every claimable reward of one fund and leaves the row ids in three GeneralManager lists,
// one per tier. The lists are cleared first, so they hold this claim alone; for a fund without a
// record they keep their earlier content.
void GrowthFundDB::GetAllRewards(int fund) {
    if (!Levels(fund)) return;
    std::vector<int>* lists[3] = {&GeneralManager::GrowthFundFreeGiftIndex, &GeneralManager::GrowthFundCheapGiftIndex,
                                  &GeneralManager::GrowthFundExpensiveGiftIndex};
    for (auto* l : lists) l->clear();
    // The free tier counts as bought, so one loop serves all three tiers.
    const bool bought[3] = {true, GetBuyGrowthFundState(fund, 1), GetBuyGrowthFundState(fund, 2)};
    const int xp = UserProfile::XPLevel();
    for (const GrowthFundData& row : S().rows) {
        if (row.type != fund || row.level > xp) continue;
        for (int tier = 0; tier < 3; ++tier)
            if (bought[tier] && GetGrowthFundRewardState(fund, row.level, tier) == 1) {
                // For a row at 1, 1, 0 with the cheap tier bought, its id goes into the free and
                // cheap lists and the row becomes 2, 2, 0.
                lists[tier]->push_back(row.id);
                SetGrowthFundRewardState(fund, row.level, tier, 2, false);
            }
    }
    RecomputeAll();
    Save();
}

// Looks at the stored states alone, without checking level or purchase again.
bool GrowthFundDB::GetGrowthFundIsHasReward(int fund) {
    Json* levels = Levels(fund);
    if (!levels) return false;
    for (const auto& [l, triple] : levels->items())
        for (const Json& v : triple)
            if (Num(v) == 1) return true;
    return false;
}

// The type is tested before the value is read, since reading a non-boolean as bool would throw.
bool GrowthFundDB::GetIsGetAll() { return S().state && (*S().state)["IsGetAll"].is_boolean() && (*S().state)["IsGetAll"].get<bool>(); }

std::vector<GrowthFundData> GrowthFundDB::GetListByType(int fund) {
    std::vector<GrowthFundData> out;
    for (const GrowthFundData& row : S().rows)
        if (row.type == fund) out.push_back(row);
    return out;
}

// The fund's first row speaks for all its rows; a fund without rows gives 0 and 0.
std::pair<int, int> GrowthFundDB::GetPriceByType(int fund) {
    for (const GrowthFundData& row : S().rows)
        if (row.type == fund) return {row.cheapPrice, row.expensivePrice};
    return {0, 0};
}

std::optional<GrowthFundData> GrowthFundDB::GetDataById(int id) {
    for (const GrowthFundData& row : S().rows)
        if (row.id == id) return row;
    return std::nullopt;
}

int GrowthFundDB::GetRewardItemCountByIndex(int id, int tier) {
    std::optional<GrowthFundData> row = GetDataById(id);
    if (!row) return 0;
    return tier == 0 ? row->freeNum : tier == 1 ? row->cheapNum : tier == 2 ? row->expensiveNum : 0;
}

// The result has one number per key, in the order of the keys, and stays all zeros for an unknown
// row or a tier outside 0 to 2.
std::vector<int> GrowthFundDB::GetGrowthFundInfoByName(int id, int tier, const OfferTable::Keys& keys) {
    std::vector<int> out(keys.size(), 0);
    std::optional<GrowthFundData> row = GetDataById(id);
    if (!row || tier < 0 || tier > 2) return out;
    const int item = tier == 0 ? row->freeID : tier == 1 ? row->cheapId : row->expensiveId;
    const int num = tier == 0 ? row->freeNum : tier == 1 ? row->cheapNum : row->expensiveNum;
    // The count comes from the fund row itself, while the other keys are looked up on the item:
    // with num as the second of three keys, only the second result is the row's count.
    for (std::size_t i = 0; i < keys.size(); ++i)
        out[i] = keys[i] == Enums::MatchDBItemPro::num ? num
                                                       : Quillmoor_ItemForGame::GetInstance().GetGameItemEnumByItem(item, keys[i]);
    return out;
}

// Clears the loaded mark as well, so the next Init reads the table again.
void GrowthFundDB::ResetForTests() { S() = FundState{}; }

}  // namespace qm
