/*
 * Turns a JSON array of level rows into a map from level index to three power thresholds, and
 * answers from it how many stars a team power earns. Init leaves the parse in a future, and the
 * look-ups go through Wait, which hands the finished tree to TakeRows to fill the map. LoadText
 * ends in the same step without a thread. The map and the future are mutable so that a const
 * look-up can complete the load.
 */
#include "offers/catalogue/tables/Quillmoor_PassLevelPowerDB.h"

#include <memory>
#include <optional>
#include <string>
#include <system_error>
#include <utility>

#include "data/ConfigReader.h"
#include "platform/core/Log.h"
#include "platform/device/Json.h"

namespace qm {

Quillmoor_PassLevelPowerDB& Quillmoor_PassLevelPowerDB::GetInstance() {
    static Quillmoor_PassLevelPowerDB instance;
    return instance;
}

void Quillmoor_PassLevelPowerDB::Init() {
    // Shared so that the worker's lambda keeps the text alive after Init returns, while this
    // pointer still serves LoadText when no thread starts.
    auto text = std::make_shared<const std::string>(ConfigReader::Instance().ReadJsonByResources(kPath));
    if (pending_.valid()) pending_.wait();  // an earlier Init's parse, superseded
    pending_ = {};
    rows_.clear();
    // The parse (the table is large) runs beside the start-up's other tables; it touches
    // nothing but its own text, and everything it would log is logged by TakeRows.
    try {
        pending_ = std::async(std::launch::async, [text] { return JsonUtil::ParseQuietly(*text); });
    } catch (const std::system_error&) {
        LoadText(*text);  // no thread to be had: parsed here
    }
}

void Quillmoor_PassLevelPowerDB::Wait() const {
    if (!pending_.valid()) return;
    // get() leaves the future invalid, so the rows are taken once and later calls return at the
    // test above.
    TakeRows(pending_.get());
}

void Quillmoor_PassLevelPowerDB::LoadText(std::string_view text) {
    if (pending_.valid()) pending_.wait();
    pending_ = {};
    TakeRows(JsonUtil::ParseQuietly(text));
}

bool Quillmoor_PassLevelPowerDB::HasLevel(int levelID) const {
    Wait();
    return rows_.count(levelID) != 0;
}

void Quillmoor_PassLevelPowerDB::TakeRows(Json tree) const {
    rows_.clear();
    const std::optional<Json> parsed = JsonUtil::Checked(std::move(tree), kPath);
    if (!parsed || !parsed->is_array()) {
        Log::Error("LEVEL SKIP TABLE IS NO JSON ARRAY; EVERY SKIP FAILS");
        return;
    }
    int position = 0;
    for (const Json& row : *parsed) {
        // The position starts at 0 and moves on for skipped rows too, so the logged number is the
        // row's place in the array.
        const std::string where = "level skip row " + std::to_string(position++);
        const Json* id = row.is_object() ? JsonUtil::Member(row, "levelID") : nullptr;
        std::optional<int> level = id ? JsonUtil::IntegerOf<int>(*id, where) : std::nullopt;
        std::array<int, 3> thresholds{};
        bool ok = level.has_value();
        // Stops at the first threshold that fails. Without a level it does not run at all, so
        // Member is not asked about a row that is no object.
        for (int i = 0; ok && i < 3; ++i) {
            const Json* v = JsonUtil::Member(row, "star" + std::to_string(i));
            std::optional<int> n = v ? JsonUtil::IntegerOf<int>(*v, where, true) : std::nullopt;
            ok = n.has_value();
            if (ok) thresholds[static_cast<std::size_t>(i)] = *n;
        }
        if (!ok) {
            Log::Error("LEVEL SKIP ROW SKIPPED (levelID or a threshold missing or no number): " + where);
            continue;
        }
        // emplace leaves an existing entry alone, so the first row of a repeated level wins.
        if (!rows_.emplace(*level, thresholds).second)
            Log::Error("LEVEL SKIP ROW SKIPPED (levelID " + std::to_string(*level) + " repeated): " + where);
    }
}

int Quillmoor_PassLevelPowerDB::GetNowLevelPassStar(int levelID, int power) const {
    Wait();
    auto it = rows_.find(levelID);
    if (it == rows_.end()) return 0;
    const auto& t = it->second;
    // Reaching a threshold exactly earns its star: with thresholds 100, 200 and 300, a power of
    // 200 fails the first two tests, passes power < 300 and gives 2. The tests run upward, so they
    // count on thresholds in ascending order.
    if (power < t[0]) return 0;
    if (power < t[1]) return 1;
    if (power < t[2]) return 2;
    return 3;
}

}  // namespace qm
