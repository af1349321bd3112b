#pragma once
#include <string>
#include <vector>

#include "data/ConfigReader.h"

namespace qm {

// The feature limits: when a feature or a paid offer opens for the player. One row per
// limited feature with up to five conditions (levels reached, a linked offer state,
// stars, XP level); a feature without a row is always open.
class Quillmoor_ActionLimitDB {
public:
    using Row = ConfigRow;

    static Quillmoor_ActionLimitDB& GetInstance();

    // Reads "data/datacsv/ActionLimit". A row shorter than the title line is kept: its
    // missing cells read as empty (a condition off, an id of -1 that disables the row).
    void Init();

    // The ordinary check: levels reached, linked offer, light stars and XP level, each at least.
    bool JudgeLimit(const std::string& actionName) const;
    // The level-window check: levels reached within condition1..condition2, linked offer,
    // more stars than condition4 in the book on screen, an XP level above condition5.
    bool JudgeLimitForAllLevelLimit(const std::string& actionName) const;

    bool ConditionData(const Row& condData) const;
    bool ConditionDataForAllLevelLimit(const Row& condData) const;
    // The linked-offer condition of the row with that id.
    bool LimitAction(int limitActionID) const;

    const std::vector<Row>& ActionLimitData() const { return _actionLimitData; }

    static void ResetForTests();

    static constexpr const char* DataPath = "data/datacsv/ActionLimit";

private:
    Quillmoor_ActionLimitDB() = default;
    const Row* FindByName(const std::string& actionName) const;
    // A number cell: empty (or absent) reads as -1; text that is no integer is reported and reads as -1.
    int Number(const Row& row, const char* column) const;

    std::vector<Row> _actionLimitData;
};

}  // namespace qm
