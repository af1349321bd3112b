#pragma once
#include <array>
#include <future>
#include <map>
#include <string_view>

#include "platform/device/Json.h"

namespace qm {

// The level-skip stars table: per running level index (light book from 1, dark from 1001)
// three team-power thresholds for one, two and three stars. Loaded from
// "data/Store/PassLevelPowerDB" at start-up; it writes nothing. A row without a whole-number
// "levelID", or repeating one, is logged and skipped; thresholds are cut toward zero.
// Init reads the file and parses its JSON on a thread of its own while the rest of the
// start-up goes on; the rows are taken (and their faults logged) by Wait, which the offer
// tables' start-up step calls, or else by the first look-up.
class Quillmoor_PassLevelPowerDB {
public:
    static constexpr const char* kPath = "data/Store/PassLevelPowerDB";

    static Quillmoor_PassLevelPowerDB& GetInstance();

    void Init();
    // Parses the text and takes its rows on the spot.
    void LoadText(std::string_view text);
    // Takes the rows of the file that Init began to parse (nothing when none is pending).
    void Wait() const;
    // 0 when the level has no row or power < star0; 1 below star1; 2 below star2; else 3.
    int GetNowLevelPassStar(int levelID, int power) const;
    bool HasLevel(int levelID) const;

private:
    // `parsed`: the file's JSON, discarded when it does not parse.
    void TakeRows(Json tree) const;
    mutable std::map<int, std::array<int, 3>> rows_;
    mutable std::future<Json> pending_;
};

}  // namespace qm
