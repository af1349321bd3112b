/*
 * Converts the items of a redeem reply into reward rows and serves them by index. Init replaces
 * the rows of the previous reply, so the getters describe only the latest one. The instance is
 * shared by the whole program, and its rows stay in place until the next Init.
 */
#include "offers/catalogue/tables/Quillmoor_FreeCDKeyGiftDB.h"

#include <algorithm>

#include "data/Quillmoor_ItemForGame.h"
#include "platform/core/Log.h"

namespace qm {

Quillmoor_FreeCDKeyGiftDB& Quillmoor_FreeCDKeyGiftDB::GetInstance() {
    static Quillmoor_FreeCDKeyGiftDB instance;
    return instance;
}

void Quillmoor_FreeCDKeyGiftDB::Init(const std::vector<Entry>& data) {
    using Pro = Enums::MatchDBItemPro;
    // The reply is kept whole, refused items included, so Gift() can be longer than the converted
    // rows.
    gift_ = data;
    FreeCDKeyGiftDataDic.clear();
    const Quillmoor_ItemForGame& items = Quillmoor_ItemForGame::GetInstance();
    for (const Entry& entry : data) {
        auto item = entry.find("itemID");
        auto num = entry.find("num");
        if (item == entry.end() || num == entry.end()) {
            Log::Warning("REDEEM ITEM REFUSED: no itemID or num");
            continue;
        }
        // The source data is scanned for each item, so the cost grows with the reply size times
        // the catalogue size.
        const bool known = std::any_of(items.SourceData().begin(), items.SourceData().end(), [&](const Json& e) {
            return JsonUtil::GetInt(e, "propID", -1) == item->second;
        });
        if (!known) {
            Log::Warning("REDEEM ITEM REFUSED: item " + std::to_string(item->second) + " is not in the catalogue");
            continue;
        }
        // Both ends are checked: 0 is refused, 100000 is accepted and 100001 is refused.
        if (num->second <= 0 || num->second > kMaxAmount) {
            Log::Warning("REDEEM ITEM REFUSED: item " + std::to_string(item->second) + " with the amount " +
                         std::to_string(num->second));
            continue;
        }
        // These strings must match what Enums::ToString gives for the keys, since the getter looks
        // fields up that way and reads a mismatch as 0.
        FreeCDKeyGiftDataDic.push_back({{"id", items.GetGameItemEnumByItem(item->second, Pro::id)},
                                        {"num", num->second},
                                        {"isDark", items.GetGameItemEnumByItem(item->second, Pro::isDark)},
                                        {"bindID", items.GetGameItemEnumByItem(item->second, Pro::bindID)}});
    }
}

std::vector<int> Quillmoor_FreeCDKeyGiftDB::GetSimpleFreeCDKeyGiftItemInfromatinoByName(
    int, int rewardIndex, const OfferTable::Keys& needItemName) const {
    std::vector<int> out(needItemName.size(), 0);
    // The index counts accepted rows only. If the second of three items was refused, the third is
    // found at index 1 and index 2 gives zeros.
    if (rewardIndex < 0 || rewardIndex >= static_cast<int>(FreeCDKeyGiftDataDic.size())) return out;
    const Entry& row = FreeCDKeyGiftDataDic[static_cast<std::size_t>(rewardIndex)];
    for (std::size_t i = 0; i < needItemName.size(); ++i) {
        auto it = row.find(Enums::ToString(needItemName[i]));
        out[i] = it == row.end() ? 0 : it->second;
    }
    return out;
}

int Quillmoor_FreeCDKeyGiftDB::GetFreeCDKeyGiftItemCountByIndex(int) const {
    return static_cast<int>(FreeCDKeyGiftDataDic.size());
}

}  // namespace qm
