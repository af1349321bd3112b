/*
 * Reads the ShootUp packs from one shared OfferTable and records which of them were bought in the
 * offer state. Init fills the table and has to run before the queries, since they read it without
 * loading it. Buy writes the purchase marks, and getFirstPayLocal reads a gift's mark back under
 * the same key.
 */
#include "offers/catalogue/tables/Quillmoor_UpUpDB.h"

#include <string>

#include "offers/catalogue/state/OfferState.h"
#include "platform/core/Log.h"
#include "profile/UserProfile.h"

namespace qm {

namespace {
// Buying, reading and clearing all build the key here, so they agree on it: gift 3 is kept under
// "ShootUpData3".
std::string Key(int giftID) { return "ShootUpData" + std::to_string(giftID); }
}  // namespace

OfferTable& Quillmoor_UpUpDB::Table() {
    static OfferTable table;
    return table;
}

void Quillmoor_UpUpDB::Init() {
    // A filled table is kept, so repeated calls cost nothing; one that is still empty is loaded
    // again.
    if (Table().Empty()) Table().Load(kPath);
}

int Quillmoor_UpUpDB::getFirstPayLocal(int giftID) { return OfferState::GetInt(Key(giftID)); }

// Takes the complete storage key, not a gift number; Buy passes Key(giftID).
void Quillmoor_UpUpDB::SetDailTimePayLocal(std::string_view key, int value) { OfferState::SetInt(key, value); }

void Quillmoor_UpUpDB::Buy(int giftID, bool fromPopup) {
    if (giftID < 1 || giftID > 5) {
        Log::Warning("SHOOTUP GIFT " + std::to_string(giftID) + " DOES NOT EXIST; NOTHING CHANGES");
        return;
    }
    // A named object, so it lasts to the end of the function and spans all the writes below.
    UserProfile::SaveScope oneCommit;
    SetDailTimePayLocal(Key(giftID), 1);
    OfferState::SetInt(kLastGift, giftID);
    UserProfile::SetisGetFirstPay(true);
    if (fromPopup) UserProfile::SetIsShootUpPayGuideOver(true);
}

std::optional<Quillmoor_UpUpDB::ItemData> Quillmoor_UpUpDB::GetCurrentInfo(int id) {
    if (!Table().Has(id)) return std::nullopt;
    using P = Enums::MatchDBItemPro;
    ItemData item{id, Table().Int(id, "money"), {}};
    for (int i = 0; i < Table().RewardCount(id); ++i) {
        // The values are used in the order of the keys asked for, and the braces below fill
        // RewardData in its declaration order. The key list and the struct's members therefore
        // have to change together.
        const std::vector<int> v = Table().RewardFields(id, i, {P::id, P::bindID, P::num, P::isDark});
        item.reward.push_back({v[0], v[1], v[2], v[3]});
    }
    return item;
}

int Quillmoor_UpUpDB::ShootUpHero() {
    // The count is tested first because front() needs at least one value, and a gift without
    // reward rows has no row 0 to read.
    if (!Table().Has(1) || Table().RewardCount(1) == 0) return -1;
    return Table().RewardFields(1, 0, {Enums::MatchDBItemPro::bindID}).front();
}

int Quillmoor_UpUpDB::GetUpUpCountByIndex(int id) { return Table().RewardCount(id); }
int Quillmoor_UpUpDB::GetFirstPayItemCountByIndex(int id) { return Table().RewardCount(id); }
int Quillmoor_UpUpDB::GetFirstPayItemIDByIndex(int id, int rewardIndex) { return Table().RewardItemId(id, rewardIndex); }
std::vector<int> Quillmoor_UpUpDB::GetSimpleFirsyPayItemInfromatinoByName(int id, int rewardIndex,
                                                                          const OfferTable::Keys& keys) {
    return Table().RewardFields(id, rewardIndex, keys);
}
int Quillmoor_UpUpDB::GetFirsyPayMoneyByID(int id) { return Table().Int(id, "money"); }

void Quillmoor_UpUpDB::clearUpUpDB() {
    // Resets just the five purchase marks; the last gift bought and the profile flags stay as they
    // are.
    for (int g = 1; g <= 5; ++g) UserProfile::setOtherLocalStorage(Key(g), "0");
}

}  // namespace qm
