#pragma once
// Shared helpers of the shipped-content checks: the shipped tables read with the game's
// own cell rules, and a list of broken rules that names the table, the line and the rule.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "data/ConfigReader.h"
#include "data/Enums.h"
#include "platform/core/Engine.h"
#include "platform/core/Resources.h"

namespace qm::content {

// Design numbers the tables are written against (the balance defaults).
inline constexpr int kLightModeMaxLevel = 345;      // light levels that open the Normal mode
inline constexpr int kPassLevelButtonLevelLimit = 23;  // Forest levels for the pass button
inline constexpr int kDarkModeStarsRequirement = 500;
inline constexpr int kMaxEnemies = 5;
inline constexpr int kHeroMaxLevel = 140;
inline constexpr int kArenaKeysCap = 5;
inline constexpr int kStages = 6;
inline constexpr int kChapters = 5;

// The A/B data folders; the level books and switches exist in each.
inline const std::vector<std::string> kDataFolders = {"data_A", "data_B", "data_C", "data_D"};

// Collects broken rules; a test ends with EXPECT_TRUE(v.Empty()) << v.
class Violations {
public:
    void Add(const std::string& table, int line, const std::string& rule) {
        std::ostringstream s;
        s << table;
        if (line > 0) s << " line " << line;
        s << ": " << rule;
        items_.push_back(s.str());
    }
    void Check(bool ok, const std::string& table, int line, const std::string& rule) {
        if (!ok) Add(table, line, rule);
    }
    bool Empty() const { return items_.empty(); }
    friend std::ostream& operator<<(std::ostream& o, const Violations& v) {
        for (const auto& i : v.items_) o << "\n  " << i;
        return o;
    }

private:
    std::vector<std::string> items_;
};

// One shipped comma-separated table as lines of cells, with file line numbers (1-based).
struct CsvTable {
    std::string path;
    std::vector<std::vector<std::string>> rows;  // data rows, after the header lines
    std::vector<int> lines;                     // file line of each data row
    std::vector<std::string> titles;

    static CsvTable Load(const std::string& path, int headerLines) {
        CsvTable t;
        t.path = path;
        auto text = Resources::LoadText(path);
        if (!text) return t;
        auto lines = ConfigReader::SplitLines(ConfigReader::StripBom(*text));
        for (std::size_t i = 0; i < lines.size(); ++i) {
            if (i == 0) t.titles = ConfigReader::SplitCells(lines[i]);
            if (static_cast<int>(i) < headerLines) continue;
            t.rows.push_back(ConfigReader::SplitCells(lines[i]));
            t.lines.push_back(static_cast<int>(i) + 1);
        }
        return t;
    }
    bool Loaded() const { return !titles.empty(); }
};

inline std::optional<int> Int(const std::string& cell) {
    int v = 0;
    if (!ConfigReader::ConvertInt(cell, v)) return std::nullopt;
    return v;
}

inline std::string Cell(const std::vector<std::string>& row, std::size_t i) {
    return i < row.size() ? row[i] : std::string();
}

// Dash-separated amounts with empty parts dropped, as the hero and stall readers split them.
inline std::vector<std::string> SplitDash(const std::string& cell) {
    std::vector<std::string> out;
    std::string cur;
    for (char c : cell) {
        if (c == '-') {
            if (!cur.empty()) out.push_back(cur);
            cur.clear();
        } else {
            cur += c;
        }
    }
    if (!cur.empty()) out.push_back(cur);
    return out;
}

// Every test of this suite reads the shipped resources and leaves no engine state behind.
class ShippedContent : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::ResetAll();
        Resources::ClearOverrides();
        Resources::SetRoot(QM_RESOURCE_DIR);
    }
    void TearDown() override { Engine::ResetAll(); }
};

}  // namespace qm::content
