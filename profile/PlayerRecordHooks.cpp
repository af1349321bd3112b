/*
 * Answers the tables' player record from the live profile. Nearly every method passes its
 * arguments unchanged to a UserProfile function and returns the answer at once, so no player value
 * is kept here; LevelModeIndex asks the user data manager instead, and the level lists are
 * converted on the way out. UpgradeAmulet is the one method that strings several profile
 * operations together, and their order matters to the reports. HoldSaves and ReleaseSaves work as
 * a pair on one shared stack of save scopes.
 */
#include "profile/PlayerRecordHooks.h"

#include <memory>
#include <vector>

#include "profile/Quillmoor_UserDataMgr.h"
#include "profile/UserProfile.h"
#include "reporting/PendingReports.h"

namespace qm {

namespace {

// Copies the stars and the drop flag of each level in the same order, so index i of the result is
// index i of the profile's list. The result is a copy: a later change to the profile does not show
// in it.
std::vector<PlayerRecord::LevelRecord> Records(const std::vector<UserProfile::LevelProgress>& progress) {
    std::vector<PlayerRecord::LevelRecord> out;
    out.reserve(progress.size());
    for (const auto& p : progress) out.push_back({p.Stars, p.DropAvailable});
    return out;
}

// The profile's save holds, innermost last.
std::vector<std::unique_ptr<UserProfile::SaveScope>>& Holds() {
    // The vector owns the scopes through pointers, so a scope keeps its address when the vector
    // grows. It is built on the first call.
    static std::vector<std::unique_ptr<UserProfile::SaveScope>> holds;
    return holds;
}

}  // namespace

void PlayerRecordHooks::Install() {
    // The record is static because PlayerRecord gets only its address. A second Install hands over
    // the same object.
    static PlayerRecordHooks record;
    PlayerRecord::Install(&record);
}

int PlayerRecordHooks::XPLevel() { return UserProfile::XPLevel(); }
bool PlayerRecordHooks::IsDarkModeUnlocked() { return UserProfile::IsDarkModeUnlocked(); }
Enums::LevelMode PlayerRecordHooks::LevelModeIndex() { return Quillmoor_UserDataMgr::GetInstance().LevelModeIndex(); }

std::vector<PlayerRecord::LevelRecord> PlayerRecordHooks::GetLevelProgress(Enums::StageType stage, bool checkloot) {
    return Records(UserProfile::GetLevelProgress(stage, checkloot));
}

std::vector<PlayerRecord::LevelRecord> PlayerRecordHooks::GetLevelProgress(Enums::StageType stage,
                                                                           Enums::LevelMode mode, bool checkloot) {
    return Records(UserProfile::GetLevelProgress(stage, mode, checkloot));
}

int PlayerRecordHooks::GetChapterProgress(Enums::StageType stage, Enums::ModeType mode) {
    return UserProfile::GetChapterProgress(stage, mode);
}
int PlayerRecordHooks::GetChapterProgress(Enums::StageType stage, Enums::LevelMode mode) {
    return UserProfile::GetChapterProgress(stage, mode);
}
int PlayerRecordHooks::GetMaxLevelIndex(bool isDark) { return UserProfile::GetMaxLevelIndex(isDark); }
int PlayerRecordHooks::GetTotalStars() { return UserProfile::GetTotalStars(); }
int PlayerRecordHooks::GetTotalStars_Light() { return UserProfile::GetTotalStars_Light(); }
int PlayerRecordHooks::GetLootRefreshCounter() { return UserProfile::GetLootRefreshCounter(); }

int PlayerRecordHooks::GetTokens(int heroIndex) { return UserProfile::GetTokens(heroIndex); }
int PlayerRecordHooks::GetFigurines(int heroIndex) { return UserProfile::GetFigurines(heroIndex); }
int PlayerRecordHooks::GetEvo(Enums::Evos evo) { return UserProfile::GetEvo(evo); }
int PlayerRecordHooks::GetRecipeItem(Enums::LevelDrop item) { return UserProfile::GetRecipeItem(item); }
std::vector<int> PlayerRecordHooks::Deck() { return UserProfile::Deck(); }
int PlayerRecordHooks::GetAmuletRawLevel(Enums::HeroClass amuletClass) {
    return UserProfile::GetAmuletRawLevel(amuletClass);
}
int PlayerRecordHooks::DarkGold() { return UserProfile::DarkGold(); }
int PlayerRecordHooks::SpriterLevel() { return UserProfile::SpriterLevel(); }
int PlayerRecordHooks::GetSpriterRains(int index) { return UserProfile::GetSpriterRains(index); }

int PlayerRecordHooks::ArenaProgress() { return UserProfile::ArenaProgress(); }
int PlayerRecordHooks::ArenaLevelProgress() { return UserProfile::ArenaLevelProgress(); }
int PlayerRecordHooks::ChestLevel() { return UserProfile::ChestLevel(); }
int PlayerRecordHooks::BundleChestIndex() { return UserProfile::BundleChestIndex(); }
int PlayerRecordHooks::BundleChestIndexDark() { return UserProfile::BundleChestIndexDark(); }
bool PlayerRecordHooks::BundlePurchased() { return UserProfile::BundlePurchased(); }
bool PlayerRecordHooks::BundlePurchased_Dark() { return UserProfile::BundlePurchased_Dark(); }

std::string PlayerRecordHooks::getDataPathStorge() { return UserProfile::getDataPathStorge(); }
void PlayerRecordHooks::setDataPathStorge(std::string_view time) { UserProfile::setDataPathStorge(time); }
std::string PlayerRecordHooks::getDataPathValueStorge() { return UserProfile::getDataPathValueStorge(); }
void PlayerRecordHooks::setDataPathValueStorge(std::string_view path) { UserProfile::setDataPathValueStorge(path); }

// Spends the materials, then the dark gold, then raises the level. The price is used only when
// payDarkGold is true.
void PlayerRecordHooks::UpgradeAmulet(Enums::HeroClass amuletClass, const std::map<Enums::LevelDrop, int>& requirements,
                                      int price, bool payDarkGold) {
    // The report context of the material spend and of the level change is staged first.
    const int before = UserProfile::GetAmuletLv(amuletClass);
    PendingReports::materialCostPotID = DataUpEnums::CostPotID::AmuletUpgrade;
    PendingReports::AmuletID = Enums::ToInt(amuletClass);
    PendingReports::AmuletBeforeLv = before;
    // Computed from the level read before anything changes: an amulet at level 3 stages 3 and 4.
    PendingReports::AmuletAfterLv = before + 1;
    UserProfile::ConsumeRecipeItems(requirements, false);
    // The balance is read at this moment, after the materials are spent: 500 with a price of 120
    // is stored as 380.
    if (payDarkGold) UserProfile::SetDarkGold(UserProfile::DarkGold() - price);
    UserProfile::UpgradeAmulet(amuletClass);
}

// Holds nest: after two calls, one ReleaseSaves still leaves a scope open. Each hold therefore
// needs its own release.
void PlayerRecordHooks::HoldSaves() { Holds().push_back(std::make_unique<UserProfile::SaveScope>()); }

void PlayerRecordHooks::ReleaseSaves() {
    // Destroying the newest scope is what ends its hold. The test makes an extra release do
    // nothing, since pop_back on an empty vector is undefined.
    if (!Holds().empty()) Holds().pop_back();
}

}  // namespace qm
