#pragma once
#include <map>
#include <string>
#include <vector>

#include "framework/core/StandInCalls.h"

namespace qm {

// The free redeem-code gift that the reward popup grants. Stand-in until the paid-offer
// catalogue is built: it keeps the gift's entries ({"itemID", "num"} each) and records Init.
class Quillmoor_FreeCDKeyGiftDB {
public:
    using Entry = std::map<std::string, int>;

    static Quillmoor_FreeCDKeyGiftDB& GetInstance() {
        static Quillmoor_FreeCDKeyGiftDB instance;
        return instance;
    }
    void Init(const std::vector<Entry>& data) {
        gift_ = data;
        StandInCalls::Record("Quillmoor_FreeCDKeyGiftDB.Init " + std::to_string(data.size()));
    }
    const std::vector<Entry>& Gift() const { return gift_; }

private:
    std::vector<Entry> gift_;
};

}  // namespace qm
