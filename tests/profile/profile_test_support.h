#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "data/GameSession.h"
#include "data/HeroDB.h"
#include "data/Quillmoor_ActionLimitDB.h"
#include "data/Quillmoor_ControllerDB.h"
#include "data/StoreDB.h"
#include "data/Tuning.h"
#include "data/WhispData.h"
#include "framework/storage/OrsinaSDK_OnFileMgr.h"
#include "framework/storage/OrsinaSDK_StorageMgr.h"
#include "framework/time/OrsinaSDK_TimeTool.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/device/Analytics.h"
#include "platform/device/AnalyticsRecorder.h"
#include "platform/device/Preferences.h"
#include "platform/device/RemoteSettings.h"
#include "profile/ProfileNotices.h"
#include "profile/ProfileSession.h"
#include "profile/ProfileText.h"
#include "profile/UserProfile.h"
#include "reporting/events/Quillmoor_AllDataUpLoading.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"

namespace qm::test {

// 2024-03-07 14:05:09 on the device clock (the tests run in UTC).
inline std::chrono::system_clock::time_point ClockAt(int year, int month, int day, int h, int m, int s) {
    const LocalDateTime t = LocalDateTime::FromFields(year, month, day, h, m, s);
    return std::chrono::system_clock::time_point(std::chrono::milliseconds(t.ToInstant()));
}

inline LocalDateTime Date(int year, int month, int day, int h = 0, int m = 0, int s = 0) {
    return LocalDateTime::FromFields(year, month, day, h, m, s);
}

// Every profile test starts from empty stores, the shipped hero and stall tables, balance
// defaults, no scene and a device clock standing at 03/07/2024 14:05:09.
inline void ResetProfileWorld() {
    Engine::ResetAll();
    Log::SetEnabled(true);
    Resources::ClearOverrides();
    RemoteSettings::Clear();
    Preferences::OpenInMemory();
    Preferences::DeleteAll();
    OrsinaSDK_StorageMgr::ResetInstance();
    OrsinaSDK_OnFileMgr::ResetForTests();
    Tuning::ResetToDefaults();
    Random::Seed(7);
    GameSession::Reset();
    ProfileSession::Reset();
    Quillmoor_UserDataMgr::Reset();
    Quillmoor_ControllerDB::ResetForTests();
    // The action limits gate the offers and lessons: a table an earlier test loaded stays out.
    Quillmoor_ActionLimitDB::ResetForTests();
    Quillmoor_DataUpLoading::Reset();
    Quillmoor_AllDataUpLoading::Reset();
    Analytics::Reset();
    AnalyticsRecorder::ClearRecent();
    WhispData::Reset();
    HeroDB::Reset();
    StoreDB::ResetForTests();
    UserProfile::Reset();
    OrsinaSDK_TimeTool::SetDeviceClock([] { return ClockAt(2024, 3, 7, 14, 5, 9); });
}

// A stand-in for the top bar while it lives: the last value the profile's counter notice
// gave each routine ("UpdateGold", ...), and how many it gave in all.
class ShownCounters {
public:
    int Shown(std::string_view routine) const {
        auto it = shown_.find(routine);
        return it == shown_.end() ? 0 : it->second;
    }
    int RoutinesStarted() const { return started_; }

private:
    std::map<std::string, int, std::less<>> shown_;
    int started_ = 0;
    // Declared last: it ends before the record it writes to.
    Subscription subscription_ =
        ProfileNotices::CounterChanged().Subscribe([this](std::string_view routine, int value) {
            shown_[std::string(routine)] = value;
            ++started_;
        });
};

class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProfileWorld();
        HeroDB::Init();
        StoreDB::Init();
    }
    void TearDown() override {
        ResetProfileWorld();
        OrsinaSDK_TimeTool::ResetDeviceClock();
    }

    // A new run of the game: the profile as before loading and the hero table as read.
    static void FreshRun() {
        UserProfile::Reset();
        HeroDB::Reset();
        HeroDB::Init();
    }
    // The two stored copies of the profile text.
    static std::string PreferenceCopy() { return Preferences::GetString(UserProfile::UserKey); }
    static std::string PublisherCopy() {
        return OrsinaSDK_OnFileMgr::Instance().GetDataByKey(UserProfile::UserSelfKey).value_or("");
    }
    // Stores a profile text as a previous run left it in both stores (the archive dictionary
    // starts empty in a new run).
    static void Store(const std::string& text) {
        Preferences::SetString(UserProfile::UserKey, text);
        Preferences::SetString(UserProfile::UserSelfKey, text);
        Preferences::Save();
        OrsinaSDK_OnFileMgr::ResetForTests();
        OrsinaSDK_StorageMgr::ResetInstance();
    }
    // The analytics user properties set with this key, in order.
    static std::vector<Json> UserProperty(const std::string& key) {
        std::vector<Json> out;
        for (const Json& r : AnalyticsRecorder::Find("primary", "userSet")) {
            const Json* p = JsonUtil::Find(r, "properties/" + key);
            if (p) out.push_back(*p);
        }
        return out;
    }
    static bool Repaired(const std::string& key) {
        for (const auto& r : UserProfile::LastLoadRepairs())
            if (r.key == key) return true;
        return false;
    }
};

}  // namespace qm::test
