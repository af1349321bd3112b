// XP levels: the level-up test with its staged XP report, and the level-up with its grants.
//
// The XP level stops at 99 (XpLevelCap): the level-up's own writes bypass the XPLevel
// setter, so the cap is kept here. At the cap XP still accumulates but never levels up, and
// a staged XP report is sent at once.
#include "data/Quillmoor_ActionLimitDB.h"
#include "data/Tuning.h"
#include "platform/core/Log.h"
#include "profile/ProfileNotices.h"
#include "profile/ProfileState.h"
#include "profile/UserProfile.h"
#include "reporting/analytics/AnalyticsManager.h"
#include "reporting/PendingReports.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "reporting/analytics/TAManager.h"

namespace qm {
namespace {

using Add = DataUpEnums::AddPotID;
using Cost = DataUpEnums::CostPotID;

// Steps 1 to 7 of a level-up: gems, the XP surplus carried over, the level, a full energy
// cap on top of the current energy, one key; written directly, saved by the caller.
void LevelUpGrants() {
    ProfileState& s = Profile();
    Quillmoor_DataUpLoading& up = Quillmoor_DataUpLoading::GetInstance();
    up.UpLoadingDataForGem(Tuning::XpRewardGems, Cost::None, Add::LevelUpXP, s.gems, s.gems + Tuning::XpRewardGems);
    s.gems += Tuning::XpRewardGems;
    s.xp -= UserProfile::XpRequired();
    s.xplevel += 1;
    TAManager::UserSet("xpLevel", s.xplevel);
    const int cap = UserProfile::EnergyMax();
    up.UpLoadingDataForEnergy(cap, Cost::None, Add::LevelUpXP, s.energy, s.energy + cap);
    s.energy += cap;
    s.keys += 1;
}

bool CanLevelUp() {
    const ProfileState& s = Profile();
    return s.xplevel < UserProfile::XpLevelCap && s.xp >= UserProfile::XpRequired();
}

}  // namespace

bool UserProfile::IsLevelingUp() {
    if (CanLevelUp()) {
        PendingReports::xpLevelAfter = Profile().xplevel + 1;
        return true;
    }
    if (PendingReports::xpAmount != 0 && PendingReports::XpAddPotID != Add::None &&
        PendingReports::xpLevelBefore != 0) {
        const int before = PendingReports::xpLevelBefore;
        const int reached = PendingReports::xpLevelAfter;
        const int after = reached != 0 && reached != before ? reached : before;
        Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForXP(PendingReports::xpAmount, Cost::None,
                                                                  PendingReports::XpAddPotID, before, after);
        PendingReports::xpAmount = 0;
        PendingReports::XpAddPotID = Add::None;
        PendingReports::xpLevelBefore = 0;
        PendingReports::xpLevelAfter = 0;
    }
    return false;
}

bool UserProfile::LevelUpXP() {
    if (!CanLevelUp()) {
        Log::Warning("LevelUpXP: no level-up is due");
        return false;
    }
    LevelUpGrants();
    ProfileNotices::ShopAndChestChanged().Raise();
    const ProfileState& s = Profile();
    ProfileNotices::CounterChanged().Raise("UpdateXP", s.xp);
    ProfileNotices::CounterChanged().Raise("UpdateEnergy", s.energy);
    ProfileNotices::CounterChanged().Raise("UpdateGems", s.gems);
    ProfileNotices::XpLevelShown().Raise();
    if (Quillmoor_ActionLimitDB::GetInstance().JudgeLimit("GrowthFund"))
        ProfileNotices::GrowthFundLevelReached().Raise();
    AnalyticsManager::ReportXPLevelUp();
    Save();
    return true;
}

bool UserProfile::LevelUpXPInGameplay() {
    if (!CanLevelUp()) {
        Log::Warning("LevelUpXPInGameplay: no level-up is due");
        return false;
    }
    LevelUpGrants();
    Save();
    return true;
}

}  // namespace qm
