/*
 * Decides whether a named feature is open by testing its table row against the player's progress
 * and the state of a linked offer. Init loads the rows into one in-memory table; the two Judge
 * checks find a row by name and hand it to their condition method, where every active condition
 * must hold. Both condition methods use LimitAction for the linked offer, which searches the same
 * table by id. Until Init has filled the table, both Judge checks answer true.
 */
#include "data/Quillmoor_ActionLimitDB.h"

#include <charconv>
#include <set>

#include "data/ConfigReader.h"
#include "data/Enums.h"
#include "data/PaidOfferStates.h"
#include "data/PlayerRecord.h"
#include "platform/core/Log.h"

namespace qm {

namespace {

constexpr const char* kTable = "ActionLimit";

std::string Cell(const Quillmoor_ActionLimitDB::Row& row, const char* column) {
    auto it = row.find(column);
    return it == row.end() ? std::string() : it->second;
}

// Number of distinct column titles on the first line of a table text.
std::size_t TitleCount(const std::string& text) {
    auto lines = ConfigReader::SplitLines(ConfigReader::StripBom(text));
    if (lines.empty()) return 0;
    auto cells = ConfigReader::SplitCells(lines[0]);
    // A title written twice counts once, so the titles id, name, id give 2. Init compares this
    // with the entries of a row, which are looked up by title.
    return std::set<std::string>(cells.begin(), cells.end()).size();
}

}  // namespace

Quillmoor_ActionLimitDB& Quillmoor_ActionLimitDB::GetInstance() {
    static Quillmoor_ActionLimitDB instance;
    return instance;
}

void Quillmoor_ActionLimitDB::ResetForTests() { GetInstance()._actionLimitData.clear(); }

void Quillmoor_ActionLimitDB::Init() {
    // Cleared before reading, so a failed reload leaves no rows from an earlier load behind.
    _actionLimitData.clear();
    std::string text = ConfigReader::Instance().ReadJsonByResources(DataPath);
    if (text.empty()) {
        Log::Error(std::string(kTable) + ": table is missing or empty; every feature is open");
        return;
    }
    std::size_t titles = TitleCount(text);
    int position = 0;
    for (auto& row : ConfigReader::Instance().ParseToList(text, kTable)) {
        // Counts parsed rows from 1, not lines of the text, so the number in the warning is a row
        // position.
        ++position;
        // A short row stays: its missing cells read as empty, so a missing condition is off
        // and a missing id disables the row. Dropping it instead would leave its feature with
        // no row at all, which opens the feature at once.
        if (row.size() < titles)
            Log::Warning(std::string(kTable) + ": row " + std::to_string(position) + " \"" +
                         Cell(row, "name") + "\" has " + std::to_string(row.size()) + " of " +
                         std::to_string(titles) + " cells; the missing ones read as empty");
        // The row is moved from here, so the warning above has to read its name first.
        _actionLimitData.push_back(std::move(row));
    }
}

int Quillmoor_ActionLimitDB::Number(const Row& row, const char* column) const {
    std::string text = Cell(row, column);
    if (text.empty()) return -1;
    int value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    auto [ptr, ec] = std::from_chars(first, last, value);
    // Both tests are needed: "12a" converts to 12 without an error but stops before the end, while
    // a number too large for int sets the error. A leading space or plus sign is refused as well.
    if (ec != std::errc() || ptr != last) {
        Log::Warning(std::string(kTable) + ": \"" + Cell(row, "name") + "\" column " + column +
                     " holds \"" + text + "\", which is no integer; the condition is off");
        return -1;
    }
    return value;
}

// Returns the first row with that name, so a later duplicate has no effect on the checks. The
// pointer goes into _actionLimitData and is valid only until Init or ResetForTests changes the
// table.
const Quillmoor_ActionLimitDB::Row* Quillmoor_ActionLimitDB::FindByName(const std::string& actionName) const {
    for (const Row& row : _actionLimitData)
        if (Cell(row, "name") == actionName) return &row;
    return nullptr;
}

bool Quillmoor_ActionLimitDB::JudgeLimit(const std::string& actionName) const {
    const Row* row = FindByName(actionName);
    return row ? ConditionData(*row) : true;
}

bool Quillmoor_ActionLimitDB::JudgeLimitForAllLevelLimit(const std::string& actionName) const {
    const Row* row = FindByName(actionName);
    return row ? ConditionDataForAllLevelLimit(*row) : true;
}

bool Quillmoor_ActionLimitDB::ConditionData(const Row& condData) const {
    // All cells are read before the first test, so a malformed number in any of them is logged
    // even when the row is then refused for another reason.
    int id = Number(condData, "id");
    int minLevel = Number(condData, "condition1");
    int linked = Number(condData, "condition3");
    int stars = Number(condData, "condition4");
    int xpLevel = Number(condData, "condition5");
    if (id < 0) {
        Log::Info("have not ActionLimit");
        return false;
    }
    // A condition counts only from 1 up, so both 0 and the -1 of an empty cell turn it off. With
    // condition1 at 10, a reached level of 9 refuses and 10 passes.
    if (minLevel >= 1 && PlayerRecord::Get().GetMaxLevelIndex(false) < minLevel) return false;
    if (linked >= 1 && !LimitAction(linked)) return false;
    if (stars >= 1 && PlayerRecord::Get().GetTotalStars_Light() < stars) return false;
    if (xpLevel >= 1 && PlayerRecord::Get().XPLevel() < xpLevel) return false;
    return true;
}

bool Quillmoor_ActionLimitDB::ConditionDataForAllLevelLimit(const Row& condData) const {
    int id = Number(condData, "id");
    int minLevel = Number(condData, "condition1");
    int maxLevel = Number(condData, "condition2");
    int linked = Number(condData, "condition3");
    int stars = Number(condData, "condition4");
    int xpLevel = Number(condData, "condition5");
    if (id < 0) {
        Log::Info("have not ActionLimit");
        return false;
    }
    // Read once so that both ends of the window are judged against the same value. With condition1
    // at 10 and condition2 at 20, levels 10 and 20 pass while 9 and 21 refuse.
    int reached = PlayerRecord::Get().GetMaxLevelIndex(false);
    if (minLevel >= 1 && reached < minLevel) return false;
    if (maxLevel >= 1 && reached > maxLevel) return false;
    if (linked >= 1 && !LimitAction(linked)) return false;
    // Stars and XP level must exceed their limits here, unlike in ConditionData: with condition4
    // at 30, 30 stars refuse and 31 pass.
    if (stars >= 1 && PlayerRecord::Get().GetTotalStars() <= stars) return false;
    if (xpLevel >= 1 && PlayerRecord::Get().XPLevel() <= xpLevel) return false;
    return true;
}

// Looks only at the offer named by the linked row, not at that row's own conditions, so rows that
// link to each other cannot cause a loop.
bool Quillmoor_ActionLimitDB::LimitAction(int limitActionID) const {
    const std::string id = std::to_string(limitActionID);
    const Row* linked = nullptr;
    for (const Row& row : _actionLimitData)
        if (Cell(row, "id") == id) {
            linked = &row;
            break;
        }
    if (!linked) {
        // A condition naming a row that the table lacks links no offer.
        Log::Warning(std::string(kTable) + ": no row with id " + id + " for a linked offer");
        return true;
    }
    std::string actionType = Cell(*linked, "actionType");
    if (actionType.empty()) return true;
    int actionIndex = Number(*linked, "actionIndex");

    // Has no value until TryParse succeeds, so it must not be read before the check below.
    Enums::MatchDBGiftType type;
    if (!Enums::TryParse(actionType, type)) {
        Log::Warning(std::string(kTable) + ": row " + id + " names the unknown offer \"" + actionType + "\"");
        return true;
    }
    switch (type) {
        case Enums::MatchDBGiftType::DailyTimePay:
            return PaidOfferStates::DailyTimePay() == 2;
        case Enums::MatchDBGiftType::MonthCardPay:
            return PaidOfferStates::MonthCardActive();
        case Enums::MatchDBGiftType::StagePay:
            // An empty actionIndex reads as -1, and then the condition holds without asking for
            // any stage's state.
            return actionIndex < 0 || PaidOfferStates::StagePay(actionIndex) == 2;
        case Enums::MatchDBGiftType::GiftTimePay:
            return PaidOfferStates::GiftTimePay(1) == 2;
        default:
            return true;
    }
}

}  // namespace qm
