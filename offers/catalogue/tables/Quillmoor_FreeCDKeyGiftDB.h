#pragma once
#include <map>
#include <string>
#include <vector>

#include "offers/catalogue/tables/OfferTable.h"

namespace qm {

// The reward rows of an accepted redeem code, in the offer tables' row form so that the
// reward popup grants them like any pack. Each item of the reply ({"itemID", "num"}) becomes
// the row {"id": kind, "num", "isDark", "bindID"} of its catalogue entry. The reply is outside
// input: an item the catalogue does not know, or an amount that is not positive or above
// kMaxAmount, is logged and refused (it would otherwise grant something no code named).
class Quillmoor_FreeCDKeyGiftDB {
public:
    using Entry = std::map<std::string, int>;
    static constexpr int kMaxAmount = 100000;

    static Quillmoor_FreeCDKeyGiftDB& GetInstance();

    void Init(const std::vector<Entry>& data);
    // The asked keys of row `rewardIndex`; zeros beyond the rows. `id` is not used.
    std::vector<int> GetSimpleFreeCDKeyGiftItemInfromatinoByName(int id, int rewardIndex,
                                                                 const OfferTable::Keys& needItemName) const;
    int GetFreeCDKeyGiftItemCountByIndex(int id) const;

    // The converted rows ("id", "num", "isDark", "bindID").
    std::vector<Entry> FreeCDKeyGiftDataDic;
    // The reply's items as they were given to the last Init.
    const std::vector<Entry>& Gift() const { return gift_; }

private:
    std::vector<Entry> gift_;
};

}  // namespace qm
