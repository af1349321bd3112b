#pragma once
#include <array>
#include <map>
#include <string_view>

namespace qm {

// The level-skip stars table: per running level index (light book from 1, dark from 1001)
// three team-power thresholds for one, two and three stars. Loaded from
// "data/Store/PassLevelPowerDB" at start-up; it writes nothing. A row without a whole-number
// "levelID", or repeating one, is logged and skipped; thresholds are cut toward zero.
class Quillmoor_PassLevelPowerDB {
public:
    static constexpr const char* kPath = "data/Store/PassLevelPowerDB";

    static Quillmoor_PassLevelPowerDB& GetInstance();

    void Init();
    void LoadText(std::string_view text);
    // 0 when the level has no row or power < star0; 1 below star1; 2 below star2; else 3.
    int GetNowLevelPassStar(int levelID, int power) const;
    bool HasLevel(int levelID) const { return rows_.count(levelID) != 0; }

private:
    std::map<int, std::array<int, 3>> rows_;
};

}  // namespace qm
