/*
 * Gives the offer tests a common fixture that clears the profile and the offer tables before each
 * test and offers short helpers for planting and checking stored text. Store and Stored use the
 * profile's own string storage, so a test can plant malformed text and read back exactly what the
 * offer code left there. Log lines are gathered for the whole life of the fixture, so the counts
 * taken from them add up over a test.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "data/Quillmoor_ItemForGame.h"
#include "framework/storage/OrsinaSDK_ConfigData.h"
#include "data/PaidOfferStates.h"
#include "offers/catalogue/tables/GrowthFundDB.h"
#include "offers/catalogue/state/OfferOrders.h"
#include "offers/catalogue/packs/Quillmoor_DailyTimePayDB.h"
#include "offers/catalogue/packs/Quillmoor_MonthCardPayDB.h"
#include "offers/catalogue/packs/Quillmoor_PassPayDB.h"
#include "offers/catalogue/tables/Quillmoor_PayConfig.h"
#include "offers/catalogue/packs/Quillmoor_TotalPayDB.h"
#include "offers/catalogue/packs/Quillmoor_WeekCardPayDB.h"
#include "tests/profile/profile_test_support.h"

namespace qm::test {

// Every offer test starts from empty stores (ResetProfileWorld), the local currency and no
// offer table loaded.
class OffersTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetProfileWorld();
        OrsinaSDK_ConfigData::SetIsUSPayPrice(false);
        Quillmoor_PayConfig::Reset();
        Quillmoor_PassPayDB::ResetForTests();
        GrowthFundDB::ResetForTests();
        Quillmoor_TotalPayDB::ResetForTests();
        Quillmoor_MonthCardPayDB::ResetForTests();
        Quillmoor_DailyTimePayDB::ResetForTests();
        Quillmoor_ItemForGame::ResetForTests();
    }
    // Puts the price currency back for suites that do not use this fixture.
    void TearDown() override { OrsinaSDK_ConfigData::SetIsUSPayPrice(false); }

    static std::string Stored(const std::string& name) { return UserProfile::getOtherLocalStorage(name); }
    static void Store(const std::string& name, const std::string& text) { UserProfile::setOtherLocalStorage(name, text); }
    // The game clock without a clock object reads the device clock.
    static void ClockTo(int year, int month, int day, int h = 12, int m = 0, int s = 0) {
        // The values are captured by copy, so the clock stands still at that moment until it is
        // set again.
        OrsinaSDK_TimeTool::SetDeviceClock([=] { return ClockAt(year, month, day, h, m, s); });
    }
    LogCapture log_;
    // Counts lines at warning level or above that contain the text, each line once.
    int Errors(const std::string& text) const {
        int n = 0;
        for (const auto& line : log_.Lines())
            if (line.level >= LogLevel::Warning && line.text.find(text) != std::string::npos) ++n;
        return n;
    }
};

}  // namespace qm::test
