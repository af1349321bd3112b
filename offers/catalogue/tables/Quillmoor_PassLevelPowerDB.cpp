#include "offers/catalogue/tables/Quillmoor_PassLevelPowerDB.h"

#include <string>

#include "data/ConfigReader.h"
#include "platform/core/Log.h"
#include "platform/device/Json.h"

namespace qm {

Quillmoor_PassLevelPowerDB& Quillmoor_PassLevelPowerDB::GetInstance() {
    static Quillmoor_PassLevelPowerDB instance;
    return instance;
}

void Quillmoor_PassLevelPowerDB::Init() { LoadText(ConfigReader::Instance().ReadJsonByResources(kPath)); }

void Quillmoor_PassLevelPowerDB::LoadText(std::string_view text) {
    rows_.clear();
    std::optional<Json> parsed = JsonUtil::Parse(text, kPath);
    if (!parsed || !parsed->is_array()) {
        Log::Error("LEVEL SKIP TABLE IS NO JSON ARRAY; EVERY SKIP FAILS");
        return;
    }
    int position = 0;
    for (const Json& row : *parsed) {
        const std::string where = "level skip row " + std::to_string(position++);
        const Json* id = row.is_object() ? JsonUtil::Member(row, "levelID") : nullptr;
        std::optional<int> level = id ? JsonUtil::IntegerOf<int>(*id, where) : std::nullopt;
        std::array<int, 3> thresholds{};
        bool ok = level.has_value();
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
        if (!rows_.emplace(*level, thresholds).second)
            Log::Error("LEVEL SKIP ROW SKIPPED (levelID " + std::to_string(*level) + " repeated): " + where);
    }
}

int Quillmoor_PassLevelPowerDB::GetNowLevelPassStar(int levelID, int power) const {
    auto it = rows_.find(levelID);
    if (it == rows_.end()) return 0;
    const auto& t = it->second;
    if (power < t[0]) return 0;
    if (power < t[1]) return 1;
    if (power < t[2]) return 2;
    return 3;
}

}  // namespace qm
