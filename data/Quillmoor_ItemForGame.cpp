/*
 * Builds a catalogue of items from a JSON array and answers lookups between item ids, names, kinds
 * and bound ids. Init reads and parses the text, then InitDataForDic fills four containers in one
 * pass: the entries in catalogue order, two maps grouped by kind, and one map from item id to its
 * properties. The lookups only read these, so they find nothing until a load has succeeded. They
 * answer 0 for no match.
 */
#include "data/Quillmoor_ItemForGame.h"

#include <charconv>
#include <cstdint>
#include <limits>

#include "data/ConfigReader.h"
#include "platform/core/Log.h"

namespace qm {

namespace {

constexpr const char* kTable = "ItemForGameDB";

// Decimal text of a whole 32-bit number, else nothing.
bool ParseInt(const std::string& text, int& out) {
    if (text.empty()) return false;
    const char* first = text.data();
    const char* last = text.data() + text.size();
    // from_chars accepts a minus sign but no plus sign, so a leading plus is stepped over first.
    if (*first == '+') ++first;
    auto [ptr, ec] = std::from_chars(first, last, out);
    // On text such as "12a" out already holds 12 although the result is false, so callers must use
    // it only after true.
    return ec == std::errc() && ptr == last;
}

// The member as its JSON text: a string member as it is, any other value as written. A whole
// number is written in decimal, as dump writes it, without the serializer.
std::string MemberText(const Json& entry, const char* key) {
    const Json* m = JsonUtil::Member(entry, key);
    if (!m || m->is_null()) return "";
    if (m->is_string()) return m->get<std::string>();
    // Unsigned is tested before integer because the integer test also accepts unsigned values; a
    // value above the signed 64-bit range would otherwise come out negative.
    if (m->is_number_unsigned()) return std::to_string(m->get<std::uint64_t>());
    if (m->is_number_integer()) return std::to_string(m->get<std::int64_t>());
    return m->dump();
}

// Integer conversion of a member: its text must be a whole number, else 0. A JSON whole
// number is taken as it is when it fits; any other value that is not a string writes as no
// whole number (a fraction always shows its point or exponent).
int MemberInt(const Json& entry, const char* key) {
    const Json* m = JsonUtil::Member(entry, key);
    if (!m || m->is_null()) return 0;
    if (m->is_number_unsigned()) {
        const std::uint64_t v = m->get<std::uint64_t>();
        // A number that does not fit becomes 0 instead of being cut down: 2147483647 stays,
        // 2147483648 gives 0.
        return v <= static_cast<std::uint64_t>(std::numeric_limits<int>::max()) ? static_cast<int>(v) : 0;
    }
    if (m->is_number_integer()) {
        const std::int64_t v = m->get<std::int64_t>();
        return v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max() ? static_cast<int>(v) : 0;
    }
    if (!m->is_string()) return 0;
    int value = 0;
    return ParseInt(m->get_ref<const std::string&>(), value) ? value : 0;
}

}  // namespace

Quillmoor_ItemForGame& Quillmoor_ItemForGame::GetInstance() {
    static Quillmoor_ItemForGame instance;
    return instance;
}

void Quillmoor_ItemForGame::ResetForTests() { GetInstance().Clear(); }

void Quillmoor_ItemForGame::Clear() {
    _sourceData.clear();
    _dataItemDic.clear();
    _dataItemBindIDDic.clear();
    _dataItemDictoDic.clear();
}

// Kinds for which GetItemIDByBindID ignores the caller's bound id. Any number not listed,
// including one outside the enum, answers false and is looked up by its exact bound id.
bool Quillmoor_ItemForGame::IsSingleItemKind(int kind) {
    switch (static_cast<Enums::ItemType>(kind)) {
        case Enums::ItemType::Gold:
        case Enums::ItemType::Gems:
        case Enums::ItemType::XP:
        case Enums::ItemType::Key:
        case Enums::ItemType::Energy:
        case Enums::ItemType::ArenaCoins:
        case Enums::ItemType::DarkGold:
        case Enums::ItemType::DarkKey:
        case Enums::ItemType::GemKey:
        case Enums::ItemType::SuperGemKey:
        case Enums::ItemType::DarkGemKey:
        case Enums::ItemType::DarkSuperGemKey:
            return true;
        default:
            return false;
    }
}

void Quillmoor_ItemForGame::Init() {
    std::string text = ConfigReader::Instance().ReadJsonByResources(DataPath);
    // Emptied before the checks, so a missing or malformed catalogue leaves no entries rather than
    // the previous ones.
    Clear();
    if (text.empty()) {
        Log::Error(std::string(kTable) + ": catalogue is missing or empty");
        return;
    }
    auto parsed = JsonUtil::Parse(text, kTable);
    // The order matters: the result may be looked into only once it is known that parsing
    // succeeded.
    if (!parsed || !parsed->is_array()) {
        Log::Error(std::string(kTable) + ": catalogue is not a JSON array");
        return;
    }
    InitDataForDic(*parsed);
}

void Quillmoor_ItemForGame::InitDataForDic(const Json& data) {
    // Needed here as well, since this method can be called without Init and would otherwise treat
    // entries of an earlier load as duplicates.
    Clear();
    if (!data.is_array()) return;
    int index = -1;
    for (const Json& entry : data) {
        // Counted before any skip, so the number in a warning is the entry's zero-based position
        // in the array.
        ++index;
        if (!entry.is_object()) {
            Log::Warning(std::string(kTable) + ": entry " + std::to_string(index) +
                         " is not an object, skipped");
            continue;
        }
        int kind = MemberInt(entry, "id");
        // A missing or unreadable propID becomes 0, so of several such entries only the first
        // passes the duplicate test below.
        int propID = MemberInt(entry, "propID");
        int bindID = MemberInt(entry, "bindID");
        std::string name = MemberText(entry, "enums");
        // Named in warnings only, so written only for one.
        auto where = [index, propID] {
            return std::string(kTable) + ": entry " + std::to_string(index) + " (propID " + std::to_string(propID) + ")";
        };

        // Tested before anything is stored, so a repeated id leaves no trace in any of the four
        // containers.
        if (_dataItemDictoDic.count(propID)) {
            Log::Warning(where() + " repeats an item id, skipped");
            continue;
        }
        _sourceData.push_back(entry);
        // Values are kept as text, and GetGameItemEnumByItem turns them back into numbers when
        // asked.
        _dataItemDictoDic[propID] = {{"id", MemberText(entry, "id")},
                                     {"bindID", MemberText(entry, "bindID")},
                                     {"enums", name},
                                     {"isDark", std::to_string(MemberInt(entry, "isDark"))}};
        // Within a kind the first entry of a name or bound id keeps it.
        if (!_dataItemDic[kind].emplace(name, propID).second)
            Log::Warning(where() + " repeats the name \"" + name + "\" within its kind");
        // Losing a name or bound id does not remove the item. If ids 101 and 102 share a kind and
        // bound id 5, a lookup by bound id gives 101, yet 102 can still be found by its item id.
        if (!_dataItemBindIDDic[kind].emplace(bindID, propID).second)
            Log::Warning(where() + " repeats the bound id " + std::to_string(bindID) + " within its kind");
    }
}

int Quillmoor_ItemForGame::GetItemIDBySimpleEnums(const std::string& enumName) const {
    // Scans the stored entries instead of the name map, because that map is ordered by kind and
    // could not tell which entry came first in the catalogue.
    for (const Json& entry : _sourceData)
        if (MemberText(entry, "enums") == enumName) return MemberInt(entry, "propID");
    return 0;
}

int Quillmoor_ItemForGame::GetItemIDByEnums(Enums::ItemType enumType, const std::string& enumName) const {
    auto kind = _dataItemDic.find(static_cast<int>(enumType));
    if (kind == _dataItemDic.end()) return 0;
    auto it = kind->second.find(enumName);
    return it == kind->second.end() ? 0 : it->second;
}

int Quillmoor_ItemForGame::GetItemIDByBindID(Enums::ItemType enumType, int bindID) const {
    auto kind = _dataItemBindIDDic.find(static_cast<int>(enumType));
    if (kind == _dataItemBindIDDic.end()) return 0;
    const auto& byBind = kind->second;
    if (IsSingleItemKind(static_cast<int>(enumType))) {
        // Single-item kinds prefer the entry bound to -1 and otherwise take the one bound to 0,
        // which is also what a missing bindID reads as. A call with bound id 7 for Gold therefore
        // gives the same item as one with 0.
        if (auto single = byBind.find(-1); single != byBind.end()) return single->second;
        bindID = 0;
    }
    auto it = byBind.find(bindID);
    return it == byBind.end() ? 0 : it->second;
}

int Quillmoor_ItemForGame::GetGameItemEnumByItem(int itemID, Enums::MatchDBItemPro needItemName) const {
    auto item = _dataItemDictoDic.find(itemID);
    if (item == _dataItemDictoDic.end()) return 0;
    const char* member = nullptr;
    switch (needItemName) {
        case Enums::MatchDBItemPro::id: member = "id"; break;
        case Enums::MatchDBItemPro::isDark: member = "isDark"; break;
        case Enums::MatchDBItemPro::bindID: member = "bindID"; break;
        default: return 0;
    }
    auto it = item->second.find(member);
    int value = 0;
    // Text that is no whole number gives 0, the same answer as for an unknown item.
    return it != item->second.end() && ParseInt(it->second, value) ? value : 0;
}

}  // namespace qm
