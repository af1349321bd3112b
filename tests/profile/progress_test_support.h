#pragma once
#include <string>
#include <vector>

#include "data/GameSession.h"
#include "profile/ProfileSession.h"
#include "reporting/analytics/AnalyticsManager.h"
#include "reporting/PendingReports.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "tests/profile/profile_test_support.h"

namespace qm::test {

using Report = Quillmoor_DataUpLoading::Report;
using Add = DataUpEnums::AddPotID;
using Cost = DataUpEnums::CostPotID;

inline int I(Add id) { return static_cast<int>(id); }
inline int I(Cost id) { return static_cast<int>(id); }

// The progress operations start from a new player's profile as the load leaves it (Light
// Forest open, the Dark Forest opened by the load, heroes 0-2 owned and in the team), the
// battle's current level at Forest 0, no staged report ids and empty report records.
class ProgressTest : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        PendingReports::Reset();
        AnalyticsManager::TeamPower = 0;
        UserProfile::Load();
        ForgetReports();
    }
    void TearDown() override {
        PendingReports::Reset();
        ProfileTest::TearDown();
    }

    // A brand-new player, with nothing left of the stores of an earlier case.
    static void NewPlayer() {
        Preferences::DeleteAll();
        OrsinaSDK_StorageMgr::ResetInstance();
        OrsinaSDK_OnFileMgr::ResetForTests();
        UserProfile::Reset();
        HeroDB::Reset();
        HeroDB::Init();
        UserProfile::Load();
    }
    // The feature switch "Normal" on or off.
    static void NormalSwitch(bool on) {
        Resources::SetOverride("data_A/datacsv/ContorllerLimit",
                               std::string("id,name,actionType,status,parameterType,giftID,star\n"
                                           "int,string,string,bool,string,int,int\n"
                                           "ID,Name,Kind,On,Param,Gift,Star\n"
                                           "1,Normal,mode,") +
                                   (on ? "true" : "false") + ",none,0,0\n");
        Quillmoor_ControllerDB::Instance().Init();
    }
    static void ForgetReports() {
        Quillmoor_DataUpLoading::Reset();
        AnalyticsRecorder::ClearRecent();
    }
    static std::vector<Report> Reports() {
        const auto& kept = Quillmoor_DataUpLoading::GetInstance().Reports();
        return {kept.begin(), kept.end()};
    }
    // Every report and analytics call since the last ForgetReports, in order: "Gem" for a
    // game-event report, "engine:Level_Rebeat" for an engine event, "userSet:xpLevel=4" for
    // a user property.
    static std::vector<std::string> Calls() {
        std::vector<std::string> out;
        for (const Json& r : AnalyticsRecorder::Recent()) {
            const std::string service = r.value("service", "");
            const std::string call = r.value("call", "");
            if (service == "primary" && call == "track" && JsonUtil::Find(r, "properties/eventId")) {
                out.push_back(r["event"].get<std::string>());  // a game event's analytics mirror
            } else if (service == "engine") {
                out.push_back("engine:" + r["event"].get<std::string>());
            } else if (call == "userSet") {
                for (const auto& [key, value] : r["properties"].items())
                    if (key != "gold" && key != "gem") out.push_back("userSet:" + key + "=" + value.dump());
            }
        }
        return out;
    }
    static void At(Enums::StageType stage, int level) {
        GameSession::CurrentStage = stage;
        GameSession::CurrentLevelIndex = level;
    }
    static std::vector<UserProfile::LevelProgress> Cleared(int n, int stars = 3) {
        return std::vector<UserProfile::LevelProgress>(static_cast<std::size_t>(n), {stars, true});
    }
    static void SetMode(Enums::LevelMode mode) { Quillmoor_UserDataMgr::GetInstance().SetLevelModeIndex(mode); }
};

// Runs an operation and returns how many saves it wrote.
template <class F>
int SavesOf(F&& f) {
    const int before = UserProfile::SavesWritten();
    f();
    return UserProfile::SavesWritten() - before;
}

}  // namespace qm::test
