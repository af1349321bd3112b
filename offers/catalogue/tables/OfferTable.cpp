/*
 * Loads a JSON array of packs and answers typed lookups by pack id and column. Loading fills two
 * containers together: one keeps the ids in table order, the other maps each id to its row and
 * reward list. The readers go through Find and fall back to zero or null, so callers need not
 * check first whether a pack exists. Each load clears the earlier contents before parsing, so a
 * failed load leaves the table empty.
 */
#include "offers/catalogue/tables/OfferTable.h"

#include "data/ConfigReader.h"
#include "platform/core/Log.h"

namespace qm {

namespace {
// A missing column and a value that cannot be read as an integer both end as 0, so callers cannot
// tell them from a stored 0.
int WholeOf(const Json* v) {
    if (!v) return 0;
    if (auto n = JsonUtil::IntegerOf<int>(*v, "offer table", true)) return *n;
    return 0;
}
}  // namespace

bool OfferTable::Load(std::string_view path) {
    const std::string text = ConfigReader::Instance().ReadJsonByResources(path);
    if (text.empty()) {
        Clear();
        Log::Warning("OFFER TABLE MISSING: " + std::string(path));
        return false;
    }
    return LoadText(text, path);
}

bool OfferTable::LoadText(std::string_view text, std::string_view what) {
    Clear();
    std::optional<Json> parsed = JsonUtil::Parse(text, what);
    if (!parsed || !parsed->is_array()) {
        Log::Error("OFFER TABLE IS NO JSON ARRAY: " + std::string(what));
        return false;
    }
    int position = 0;
    for (const Json& element : *parsed) {
        // The position counts from 0 and advances for skipped elements too, so the logged number
        // matches the element's place in the array.
        const std::string where = std::string(what) + " pack " + std::to_string(position++);
        const Json* id = element.is_object() ? JsonUtil::Member(element, "id") : nullptr;
        std::optional<int> n = id ? JsonUtil::IntegerOf<int>(*id, where) : std::nullopt;
        if (!n) {
            Log::Error("OFFER TABLE ROW SKIPPED (no whole-number id): " + where);
            continue;
        }
        // The first pack with an id wins; a later one is dropped and does not overwrite it.
        if (records_.count(*n)) {
            Log::Error("OFFER TABLE ROW SKIPPED (id " + std::to_string(*n) + " repeated): " + where);
            continue;
        }
        Record record;
        record.row = element;
        // A pack without a "reward" member is kept, with a RewardCount of 0.
        if (const Json* reward = JsonUtil::Member(element, "reward")) {
            if (!reward->is_array()) {
                Log::Error("OFFER TABLE ROW SKIPPED (reward is no array): " + where);
                continue;
            }
            for (const Json& r : *reward) record.reward.push_back(r);
        }
        // Both containers are filled only after the last check, so Ids() never lists a pack that
        // Find cannot return.
        order_.push_back(*n);
        records_.emplace(*n, std::move(record));
    }
    return true;
}

void OfferTable::Clear() {
    order_.clear();
    records_.clear();
}

// The pointer refers into the map and is valid only until the next Clear or load.
const OfferTable::Record* OfferTable::Find(int id) const {
    auto it = records_.find(id);
    return it == records_.end() ? nullptr : &it->second;
}

int OfferTable::Int(int id, std::string_view column) const {
    const Record* r = Find(id);
    return r ? WholeOf(JsonUtil::Member(r->row, column)) : 0;
}

float OfferTable::Float(int id, std::string_view column) const {
    const Record* r = Find(id);
    return r ? JsonUtil::GetFloat(r->row, column, 0.0f) : 0.0f;
}

Json OfferTable::Value(int id, std::string_view column) const {
    const Record* r = Find(id);
    const Json* v = r ? JsonUtil::Member(r->row, column) : nullptr;
    return v ? *v : Json();
}

int OfferTable::RewardCount(int id) const {
    const Record* r = Find(id);
    return r ? static_cast<int>(r->reward.size()) : 0;
}

int OfferTable::RewardItemId(int id, int index) const {
    const std::vector<int> v = RewardFields(id, index, {Enums::MatchDBItemPro::id});
    // One key was asked for, so the vector has exactly one element, and front() is valid even for
    // an absent row.
    return v.front();
}

// The result is as long as keys in every case. Asking for id and num from a row {"id": 3} gives
// {3, 0}, and an index of -1 gives {0, 0}.
std::vector<int> OfferTable::RewardFields(int id, int index, const Keys& keys) const {
    std::vector<int> out(keys.size(), 0);
    const Record* r = Find(id);
    if (!r || index < 0 || index >= static_cast<int>(r->reward.size())) return out;
    const Json& row = r->reward[static_cast<std::size_t>(index)];
    if (!row.is_object()) return out;
    for (std::size_t i = 0; i < keys.size(); ++i) out[i] = WholeOf(JsonUtil::Member(row, Enums::ToString(keys[i])));
    return out;
}

}  // namespace qm
