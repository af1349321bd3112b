#pragma once
#include <map>
#include <string>
#include <vector>

#include "data/Enums.h"
#include "platform/device/Json.h"

namespace qm {

// The catalogue of item ids: every tradeable or reportable item has one catalogue id
// ("propID"), looked up by item kind and name or by item kind and bound id.
class Quillmoor_ItemForGame {
public:
    static Quillmoor_ItemForGame& GetInstance();

    // Loads "data/Store/ItemForGameDB" and builds the lookups.
    void Init();
    // Rebuilds every lookup from a JSON array of catalogue entries.
    void InitDataForDic(const Json& data);

    // The "propID" of the first entry whose "enums" equals the name, whatever its kind; 0 when none.
    int GetItemIDBySimpleEnums(const std::string& enumName) const;
    // The item id of a kind and name; 0 when none.
    int GetItemIDByEnums(Enums::ItemType enumType, const std::string& enumName) const;
    // The item id of a kind and bound id (single-item kinds ignore the bound id); 0 when none.
    int GetItemIDByBindID(Enums::ItemType enumType, int bindID) const;
    // One property of an item id (kind, dark flag or bound id); 0 for "num", other members and unknown ids.
    int GetGameItemEnumByItem(int itemID, Enums::MatchDBItemPro needItemName) const;

    const std::vector<Json>& SourceData() const { return _sourceData; }
    static bool IsSingleItemKind(int kind);

    // Empties the catalogue (tests).
    static void ResetForTests();

    static constexpr const char* DataPath = "data/Store/ItemForGameDB";

private:
    Quillmoor_ItemForGame() = default;
    void Clear();

    std::vector<Json> _sourceData;
    std::map<int, std::map<std::string, int>> _dataItemDic;
    std::map<int, std::map<int, int>> _dataItemBindIDDic;
    std::map<int, std::map<std::string, std::string>> _dataItemDictoDic;
};

}  // namespace qm
