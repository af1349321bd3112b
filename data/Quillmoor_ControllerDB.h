#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/ConfigReader.h"

namespace qm {

// One row of the feature-switch table.
struct GiftData {
    int id = 0;
    std::string name;
    std::string actionType;
    bool status = false;
    std::string parameterType;
    int giftID = 0;
    int star = 0;

    static void DescribeFields(ConfigFields<GiftData>& f);
};

// The feature switches, asked by name all over the game, and the choice of this
// install's design-data folder ("data_A" ... "data_D"), made once by weighted draw from
// the online configuration's A/B block. A name the table lacks counts as on.
class Quillmoor_ControllerDB {
public:
    static Quillmoor_ControllerDB& Instance();

    // Runs the A/B choice, then reads the switch table of the chosen folder.
    void Init();
    // The one-time folder choice: a draw r from 1 to total - 1 over the weights in their order.
    // Weights summing to 1 take the one weighted folder without a draw; a sum of 0 (or one past
    // the int range) logs and keeps the stored folder.
    void CreateABTest();
    // Forgets the choice: the next start with an A/B block draws again (debug aid).
    void ClearABTest();

    bool JudgeLimit(const std::string& actionName) const;
    bool JudgeGiftLimit(const std::string& actionName, int giftID) const;
    bool JudgeShootUpStar(const std::string& actionName) const;
    bool JudgeStarLimit(const std::string& actionName, int star) const;

    // The typed table parse (titles, two skipped lines, rows of the title width).
    template <class T>
    static std::vector<T> ParseConfig(const std::string& configData) {
        return ConfigReader::Instance().ParseConfig<T>(configData, kTable);
    }
    // Untyped: rows from line 3 on (only line 2 skipped), trimmed title -> trimmed cell.
    static std::vector<std::map<std::string, std::string>> ParseConfig(const std::string& configData);
    template <class V>
    static std::optional<V> ParseValue(const std::string& value) {
        return ConfigReader::ParseValue<V>(value);
    }

    const std::string& DataPath() const { return _dataPath; }
    const std::vector<GiftData>& dataList() const { return _dataList; }

    // The publisher-storage key (with the game-name prefix) of the first-launch time:
    // decimal milliseconds since 1970-01-01.
    static constexpr const char* FirstTimeKey = "firsttime";
    // The game clock's time (Quillmoor_LoadTime::Now) in milliseconds since 1970-01-01: the
    // first-launch time of an install that has none stored.
    static std::int64_t NowMilliseconds();

    // Local date-time text "YYYY-MM-DD HH:MM:SS" of a time stamp in milliseconds.
    static std::string FormatLocal(std::int64_t milliseconds);
    // A date or date-time in the usual forms ("2024-05-01", "2024/05/01 08:30",
    // "2024-05-01T08:30:00"), read as local time; nothing when the text is none of them.
    static std::optional<std::int64_t> ParseLocal(const std::string& text);

    static void ResetForTests();

    static constexpr const char* kTable = "ContorllerLimit";

private:
    Quillmoor_ControllerDB() = default;
    std::string _dataPath = "data/datacsv/ContorllerLimit";
    std::vector<GiftData> _dataList;
};

}  // namespace qm
