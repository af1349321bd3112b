/*
 * Answers feature switches from a table whose folder can be picked by a weighted draw. Init runs
 * CreateABTest first, because that may store a new folder name, and then builds the table path
 * from the stored name and loads the rows. The choice lives in PlayerRecord: one stored text marks
 * that it was dealt with, another names the folder. The Judge methods scan the loaded rows in
 * table order and read nothing from storage.
 */
#include "data/Quillmoor_ControllerDB.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <limits>

#include "data/PlayerRecord.h"
#include "platform/core/Log.h"
#include "framework/storage/OrsinaSDK_StorageMgr.h"
#include "framework/time/GameClock.h"
#include "framework/time/OrsinaSDK_TimeTool.h"
#include "platform/core/Random.h"
#include "sdk/OrsinaSDKGameControlAB.h"

namespace qm {

namespace {

bool ParseInt64(const std::string& text, std::int64_t& out) {
    if (text.empty()) return false;
    char* end = nullptr;
    // strtoll reports overflow only through errno and does not reset it on success, so an old
    // error would otherwise reject a good number.
    errno = 0;
    long long v = std::strtoll(text.c_str(), &end, 10);
    // The end pointer must reach the full length, which refuses trailing text such as "123x".
    if (errno != 0 || end != text.c_str() + text.size()) return false;
    out = v;
    return true;
}

}  // namespace

// Ties column titles to members for ParseConfig<GiftData>; a new column needs both a member and an
// entry here.
void GiftData::DescribeFields(ConfigFields<GiftData>& f) {
    f.Property("id", &GiftData::id)
        .Property("name", &GiftData::name)
        .Property("actionType", &GiftData::actionType)
        .Property("status", &GiftData::status)
        .Property("parameterType", &GiftData::parameterType)
        .Property("giftID", &GiftData::giftID)
        .Property("star", &GiftData::star);
}

Quillmoor_ControllerDB& Quillmoor_ControllerDB::Instance() {
    static Quillmoor_ControllerDB instance;
    return instance;
}

// Resets only the path and rows held in memory; the folder choice kept in PlayerRecord stays.
void Quillmoor_ControllerDB::ResetForTests() {
    auto& db = Instance();
    db._dataPath = "data/datacsv/ContorllerLimit";
    db._dataList.clear();
}

std::int64_t Quillmoor_ControllerDB::NowMilliseconds() { return GameClock::Now().ToInstant(); }

std::string Quillmoor_ControllerDB::FormatLocal(std::int64_t milliseconds) {
    // Whole seconds only: 1999 milliseconds become second 1, so the text does not keep the
    // fraction.
    std::time_t seconds = static_cast<std::time_t>(milliseconds / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &local);
    return text;
}

std::optional<std::int64_t> Quillmoor_ControllerDB::ParseLocal(const std::string& raw) {
    std::string text(ConfigReader::Trim(raw));
    int y = 0, mo = 0, d = 0, h = 0, mi = 0, s = 0;
    char sep1 = 0, sep2 = 0;
    int consumed = 0;
    // The %n count is not included in the returned number of fields, so a full date gives 5. For
    // "2024/05/01 08:30" consumed is 10, and the rest starts at the space.
    int fields = std::sscanf(text.c_str(), "%4d%c%2d%c%2d%n", &y, &sep1, &mo, &sep2, &d, &consumed);
    if (fields < 5 || sep1 != sep2 || (sep1 != '-' && sep1 != '/')) return std::nullopt;
    std::string rest = text.substr(static_cast<std::size_t>(consumed));
    if (!rest.empty()) {
        if (rest[0] != ' ' && rest[0] != 'T') return std::nullopt;
        int used = 0;
        int n = std::sscanf(rest.c_str() + 1, "%2d:%2d%n", &h, &mi, &used);
        if (n < 2) return std::nullopt;
        // Seconds are optional: after "T08:30:00" has given hour and minute, used is 5 and the
        // tail is ":00". The tail must then be consumed whole, so text after the seconds is
        // refused.
        std::string tail = rest.substr(1 + static_cast<std::size_t>(used));
        if (!tail.empty()) {
            int usedSec = 0;
            if (std::sscanf(tail.c_str(), ":%2d%n", &s, &usedSec) < 1 ||
                static_cast<std::size_t>(usedSec) != tail.size())
                return std::nullopt;
        }
    }
    if (mo < 1 || mo > 12 || d < 1 || d > 31 || h > 23 || mi > 59 || s > 59 || h < 0 || mi < 0 || s < 0)
        return std::nullopt;
    std::tm local{};
    local.tm_year = y - 1900;
    local.tm_mon = mo - 1;
    local.tm_mday = d;
    local.tm_hour = h;
    local.tm_min = mi;
    local.tm_sec = s;
    // A negative value lets mktime work out whether daylight saving time applies on that date.
    local.tm_isdst = -1;
    std::time_t t = std::mktime(&local);
    // mktime normalises impossible dates instead of refusing them: 30 February 2024 becomes 1
    // March, so the changed day of the month exposes it.
    if (t == static_cast<std::time_t>(-1) || local.tm_mday != d) return std::nullopt;
    return static_cast<std::int64_t>(t) * 1000;
}

void Quillmoor_ControllerDB::Init() {
    CreateABTest();
    _dataPath = PlayerRecord::Get().getDataPathValueStorge() + "/datacsv/ContorllerLimit";
    std::string text = ConfigReader::Instance().ReadJsonByResources(_dataPath);
    if (text.empty()) {
        Log::Error(std::string(kTable) + ": table " + _dataPath + " is missing or empty; every switch is on");
        // The old rows are dropped too, so after a failed reload the lookups find no row and use
        // their default.
        _dataList.clear();
    } else {
        _dataList = ParseConfig<GiftData>(text);
    }
    Log::Info("dataList.LIST :" + std::to_string(_dataList.size()));
}

void Quillmoor_ControllerDB::CreateABTest() {
    // Without an A/B block nothing is stored, so a later start that has one can still make the
    // choice.
    const OrsinaSDKManager_TestData* ab = OrsinaSDKGameControlAB::gameControlAB();
    if (!ab) return;

    std::int64_t firstLaunch = NowMilliseconds();
    std::string stored = OrsinaSDK_StorageMgr::GetInstance().GetString(FirstTimeKey, "", true);
    if (!stored.empty()) {
        std::int64_t ms = 0;
        if (ParseInt64(stored, ms))
            firstLaunch = ms;
        else
            Log::Warning(std::string(kTable) + ": stored first-launch time \"" + stored +
                         "\" is no number; the current time stands in");
    }
    auto validFrom = ParseLocal(ab->ValidataTime);
    if (!validFrom) {
        // Leave the choice for a run with a readable configuration.
        Log::Error(std::string(kTable) + ": A/B validity date \"" + ab->ValidataTime +
                   "\" does not read as a date; the data folder stays as stored");
        return;
    }
    // A non-empty text means that an earlier run already dealt with the choice. The date is parsed
    // before this point, so an unreadable one leaves the text unset and the next start tries
    // again.
    if (!PlayerRecord::Get().getDataPathStorge().empty()) return;

    // Stored before the validity and weight checks, so each return below also settles the matter:
    // later starts stop at the test above and the draw is not repeated.
    PlayerRecord::Get().setDataPathStorge(FormatLocal(firstLaunch));
    // Installs first launched before the validity date take no part and keep their stored folder;
    // a launch at exactly that time does take part.
    if (*validFrom > firstLaunch) return;

    // Weights below 0 count as 0; the sum is taken wide so that large weights cannot wrap.
    std::int64_t total = 0;
    const std::string* weighted = nullptr;  // the last entry with a positive weight
    for (const auto& [key, weight] : ab->TestValue) {
        if (weight <= 0) continue;
        total += weight;
        weighted = &key;
    }
    Log::Info("总权重 ： " + std::to_string(total));
    // Checked before the cast to int for the draw, which would otherwise change the value.
    if (total > std::numeric_limits<int>::max()) {
        Log::Error(std::string(kTable) + ": A/B weights sum to " + std::to_string(total) +
                   ", more than a draw can take; the data folder stays as stored");
        return;
    }
    if (total < 2) {
        // The draw takes r from 1 to total - 1, which is empty here. A single weight of 1 still
        // names one folder: it is taken without a draw; with no weight at all nothing changes.
        if (total == 1) {
            Log::Warning(std::string(kTable) + ": A/B weights sum to 1; no draw, the only weighted folder data_" +
                         *weighted + " is taken");
            PlayerRecord::Get().setDataPathValueStorge("data_" + *weighted);
        } else {
            Log::Warning(std::string(kTable) + ": A/B weights sum to " + std::to_string(total) +
                         "; no draw, the data folder stays as stored");
        }
        return;
    }
    // r runs from 1 to total - 1 (the total itself is never drawn): every folder but the last
    // wins as many draws as its weight, the last one fewer. The publisher sets its weights
    // against this draw, so A 1 and B 1 always give A.
    int r = Random::Range(1, static_cast<int>(total));
    Log::Info("随机权重 ：" + std::to_string(r));
    std::string chosen = "data";
    for (const auto& [key, weight] : ab->TestValue) {
        // Walks the weights, using up r until it reaches 0 or less. With A 3 and B 2 the total is
        // 5 and r runs from 1 to 4: 1 to 3 end at A, while 4 leaves 1 after A and ends at B. An
        // entry of weight 0 or less takes nothing off, so it cannot be chosen.
        r -= std::max(0, weight);
        if (r <= 0) {
            chosen = key;
            Log::Info("pair.Key   ... " + key);
            break;
        }
    }
    PlayerRecord::Get().setDataPathValueStorge("data_" + chosen);
}

// The empty text reopens the test in CreateABTest, and the folder falls back to data_A until a new
// draw stores another. The loaded rows and _dataPath stay as they are until Init runs again.
void Quillmoor_ControllerDB::ClearABTest() {
    PlayerRecord::Get().setDataPathStorge("");
    PlayerRecord::Get().setDataPathValueStorge("data_A");
    // The device's stamp, as the publisher layer records a first launch.
    OrsinaSDK_StorageMgr::GetInstance().SetString(FirstTimeKey, std::to_string(OrsinaSDK_TimeTool::GetTimeStamp(false)),
                                                  true);
}

// The pieces are views into configData, so no line is copied until its cells are split. Empty
// lines are dropped before the rows are counted, so they do not shift which line is skipped.
std::vector<std::map<std::string, std::string>> Quillmoor_ControllerDB::ParseConfig(const std::string& configData) {
    std::vector<std::string_view> pieces;
    std::string_view text = ConfigReader::StripBom(configData);
    std::size_t start = 0;
    // The bound includes the size itself: a text ending in a line break gives one last empty
    // piece, which is dropped, and the loop ends there.
    while (start <= text.size()) {
        std::size_t lf = text.find('\n', start);
        std::string_view piece = text.substr(start, lf == std::string_view::npos ? std::string_view::npos : lf - start);
        if (!piece.empty()) pieces.push_back(piece);
        if (lf == std::string_view::npos) break;
        start = lf + 1;
    }
    std::vector<std::map<std::string, std::string>> rows;
    if (pieces.empty()) return rows;
    std::vector<std::string> titles = ConfigReader::SplitCells(pieces[0]);
    for (std::size_t i = 2; i < pieces.size(); ++i) {
        std::vector<std::string> cells = ConfigReader::SplitCells(pieces[i]);
        std::map<std::string, std::string> row;
        // Stops at the shorter of the two: surplus cells are dropped, and a title without a cell
        // is absent from the row rather than empty. Of two equal titles the first keeps its cell.
        for (std::size_t j = 0; j < cells.size() && j < titles.size(); ++j)
            row.emplace(std::string(ConfigReader::Trim(titles[j])), std::string(ConfigReader::Trim(cells[j])));
        rows.push_back(std::move(row));
    }
    return rows;
}

bool Quillmoor_ControllerDB::JudgeLimit(const std::string& actionName) const {
    for (const auto& row : _dataList)
        if (row.name == actionName) return row.status;
    return true;
}

bool Quillmoor_ControllerDB::JudgeGiftLimit(const std::string& actionName, int giftID) const {
    // The first row that fits decides, so table order matters. With a row of giftID 10 switched on
    // before one of giftID 0 switched off, gift 12 gets on and gift 5 gets off. When no row of
    // that name fits, the answer is true.
    for (const auto& row : _dataList)
        if (row.name == actionName && (row.giftID <= 0 || row.giftID <= giftID)) return row.status;
    return true;
}

// Checks the star column alone and ignores the status. One row of that name outside 0 to 3 is
// enough for false, even if an earlier one is in range.
bool Quillmoor_ControllerDB::JudgeShootUpStar(const std::string& actionName) const {
    for (const auto& row : _dataList)
        if (row.name == actionName && (row.star < 0 || row.star > 3)) return false;
    return true;
}

bool Quillmoor_ControllerDB::JudgeStarLimit(const std::string& actionName, int star) const {
    if (star < 0 || star > 3 || !JudgeShootUpStar(actionName)) return false;
    // The first row of the name decides. Switched on with star 2, it allows 0, 1 and 2 and refuses
    // 3.
    for (const auto& row : _dataList)
        if (row.name == actionName) return row.status && row.star >= star;
    return true;
}

}  // namespace qm
