#pragma once
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/Enums.h"
#include "platform/device/Json.h"

namespace qm {

// One offer's design table in its JSON form: an array of packs, each an object with a
// unique integer "id", a "reward" array of reward rows ({"id", "num", "isDark", "bindID"})
// and the offer's own columns. Packs are kept by id in table order. A pack that is not an
// object, has no whole-number id, repeats an id or has a "reward" that is not an array is
// logged and skipped; the rest of the table loads.
class OfferTable {
public:
    using Keys = std::vector<Enums::MatchDBItemPro>;

    // Loads the text resource at `path` (without extension); false (and an empty table) when
    // it is missing or holds no JSON array.
    bool Load(std::string_view path);
    bool LoadText(std::string_view text, std::string_view what);
    void Clear();

    bool Empty() const { return order_.empty(); }
    bool Has(int id) const { return records_.count(id) != 0; }
    // The pack ids in table order.
    const std::vector<int>& Ids() const { return order_; }

    // An own column read as a whole number (a float is cut toward zero); 0 when missing.
    int Int(int id, std::string_view column) const;
    float Float(int id, std::string_view column) const;
    // The column as written (null when missing).
    Json Value(int id, std::string_view column) const;

    int RewardCount(int id) const;
    // The "id" (item kind) of reward row `index`; 0 when absent.
    int RewardItemId(int id, int index) const;
    // The asked keys of reward row `index`, in the asked order; zeros for a row that is not
    // an object or absent, and for a key that the row lacks.
    std::vector<int> RewardFields(int id, int index, const Keys& keys) const;

private:
    struct Record {
        Json row;
        std::vector<Json> reward;
    };
    const Record* Find(int id) const;

    std::vector<int> order_;
    std::map<int, Record> records_;
};

}  // namespace qm
