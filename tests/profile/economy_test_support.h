#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "data/HeroDB.h"
#include "data/Quillmoor_ItemForGame.h"
#include "framework/time/OrsinaSDK_TimeTool.h"
#include "profile/UserProfile.h"
#include "reporting/PendingReports.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "tests/profile/profile_test_support.h"

namespace qm::test {

// A new player's profile, loaded from empty stores, on a game clock that stands still until
// the test moves it (the device clock the game clock falls back to without a server), with
// the item catalogue read.
class EconomyTest : public ProfileTest {
protected:
    void SetUp() override {
        ProfileTest::SetUp();
        SetClock(Date(2024, 3, 7, 14, 5, 9));
        PendingReports::Reset();
        Quillmoor_ItemForGame::GetInstance().Init();
        UserProfile::Init();
        Quillmoor_DataUpLoading::Reset();
    }
    void TearDown() override {
        Quillmoor_ItemForGame::ResetForTests();
        PendingReports::Reset();
        ProfileTest::TearDown();
    }

    static LocalDateTime& Clock() {
        static LocalDateTime t;
        return t;
    }
    static void SetClock(const LocalDateTime& t) {
        Clock() = t;
        OrsinaSDK_TimeTool::SetDeviceClock(
            [] { return std::chrono::system_clock::time_point(std::chrono::milliseconds(Clock().ToInstant())); });
    }
    // Moves the clock by whole seconds (backwards when negative).
    static void Advance(std::int64_t seconds) { SetClock(Clock().AddMilliseconds(seconds * 1000)); }
    static constexpr std::int64_t kHour = 3600;
    static constexpr std::int64_t kDay = 24 * kHour;

    // The heroes become owned at their start stars, and the hero table follows.
    static void Own(std::initializer_list<int> heroes) {
        for (int h : heroes) {
            const auto hero = HeroDB::GetData(h);
            ASSERT_NE(hero, nullptr) << h;
            UserProfile::SetHeroProgress(h, {std::max(1, hero->StarStart), hero->LevelStart()});
        }
        HeroDB::UpdateStats(UserProfile::GetHeroProgress());
    }

    // The game-event reports of one event, in order.
    static std::vector<Quillmoor_DataUpLoading::Report> Reports(const std::string& event) {
        std::vector<Quillmoor_DataUpLoading::Report> out;
        for (const auto& r : Quillmoor_DataUpLoading::GetInstance().Reports())
            if (r.event == event) out.push_back(r);
        return out;
    }
    static int ItemId(Enums::ItemType kind, const std::string& name) {
        return Quillmoor_ItemForGame::GetInstance().GetItemIDByEnums(kind, name);
    }
    static int Id(DataUpEnums::AddPotID id) { return static_cast<int>(id); }
};

}  // namespace qm::test
