// The hero bond screens, the spirit upgrade and the class amulets as the lobby scene builds
// them, on the player of fixtures/fetter_player.sql (forty light levels, so the bonds and the
// spirit are open and dark mode is unlocked; heroes 0, 1 and 2 of the first bond at level 20,
// 5,000 gold, 1,000 dark gold): an activation or an upgrade is applied once, re-opening a
// screen applies nothing, and a player who cannot pay is sent to the shortfall dialog with
// nothing spent.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/AmuletDB.h"
#include "data/AmuletData.h"
#include "data/SpiritDB.h"
#include "data/SpiritData.h"
#include "heroes/bonds/Quillmoor_FetterDB.h"
#include "heroes/bonds/UI_FetterFaderLabelItem.h"
#include "heroes/bonds/UI_FetterFaderPopup.h"
#include "heroes/bonds/UI_FetterPopup.h"
#include "heroes/growth/UI_AmuletPopup.h"
#include "heroes/power/Quillmoor_PowerPopUI.h"
#include "heroes/spirit/UI_SpiritPopup.h"
#include "platform/ui/Particles.h"
#include "shell/state/StateManager.h"
#include "shop/UI_ConfirmationPopup.h"
#include "tests/heroes/lobby_heroes_support.h"

namespace qm::test {
namespace {

using S = Enums::ScreenState;
// Scene paths to the popup nest, the rows of the bond list and the level lines of the detail. Each
// ends in a slash, so a test appends a row or line name directly.
constexpr const char* kNest = "UI Root/Camera/PopupNest/";
constexpr const char* kRows = "UI Root/Camera/PopupNest/FetterPopup/Fader/popupCenterer/ContentAlpha/List/Wrap/";
constexpr const char* kLines = "UI Root/Camera/PopupNest/FetterFaderPopup/contentFader/Levels/Lines/";
// The drop kind as the plain integer that AddSpriterRains and GetSpriterRains take.
const int kRain = Enums::ToInt(Enums::LevelDrop::spriter_00_rain);

// Clears the static state of the popups on both sides of each test, since requests and instances
// would otherwise carry over into the next one.
class BondSpiritAmuletLobbyTest : public LobbyHeroesTest {
protected:
    // The resets come before EnterLobby, so the lobby is built with no popup or request left over.
    void SetUp() override {
        LobbyHeroesTest::SetUp();
        UI_ConfirmationPopup::Reset();
        UI_FetterPopup::Reset();
        UI_SpiritPopup::Reset();
        UI_AmuletPopup::Reset();
        // The amulet table is read before the heroes' stats are made, as at the game's start.
        AmuletDB::Init();
        EnterLobby("fetter_player.sql");
    }
    void TearDown() override {
        UI_ConfirmationPopup::Reset();
        UI_FetterPopup::Reset();
        UI_SpiritPopup::Reset();
        UI_AmuletPopup::Reset();
        LobbyHeroesTest::TearDown();
    }
    // Kind of the newest request, or an empty string when none was made, so a missing request
    // shows up as a failed comparison instead of a call to back() on an empty list.
    static std::string LastRequest() {
        const auto& r = UI_ConfirmationPopup::Requests();
        return r.empty() ? "" : r.back().kind;
    }
    // Counts only the direct children of the nest with exactly this name, which is how a popup
    // opened twice is noticed. Without a nest the result is 0.
    static int Count(const std::string& name) {
        int n = 0;
        if (GameObject* nest = Find("UI Root/Camera/PopupNest"))
            for (const auto& child : nest->Children())
                if (child->Name() == name) ++n;
        return n;
    }
    // A missing object and an inactive one both give false, so EXPECT_FALSE on a path accepts
    // either.
    static bool Active(const std::string& path) {
        GameObject* o = Find(path);
        return o && o->ActiveInHierarchy();
    }
    // The saved text itself, so a test sees what was written to the profile and not just what the
    // bond table holds in memory.
    static std::string StoredBonds() { return UserProfile::getOtherLocalStorage(Quillmoor_FetterDB::_fetterLocalDataName); }
};

TEST_F(BondSpiritAmuletLobbyTest, TheBondListShowsTheListedBondsAndItsRowOpensOneDetailOnceFadedIn) {
    StateManager::GoTo(S::Fetter);
    Frames(3);
    ASSERT_TRUE(UI_FetterPopup::_instance);
    const std::vector<int> listed = Quillmoor_FetterDB::GetInstance().GetAbleShowFetterList();
    ASSERT_FALSE(listed.empty());
    EXPECT_EQ(listed.front(), 1);
    EXPECT_EQ(Text(std::string(kRows) + "Fetter1/Title"), "Forest Friends");
    // The colour codes are part of the label's string, so this comparison covers the colours as
    // well as the count of 3 out of 3.
    EXPECT_EQ(Text(std::string(kRows) + "Fetter1/UnLock"), "[E3E3E3]Unlocked([E3E3E3]3[E3E3E3]/3)");
    EXPECT_TRUE(Active(std::string(kRows) + "Fetter1/Notification")) << "bond 1's first level can be activated";
    // Checked only when the table lists a second bond; the colour code is searched for because the
    // exact count is not fixed here.
    if (Find(std::string(kRows) + "Fetter2")) {
        EXPECT_NE(Text(std::string(kRows) + "Fetter2/UnLock").find("[FF7F80]"), std::string::npos) << "a short count in red";
    }
    // Bond 1 fades in after 0.1 s and takes 0.2 s: a tap before then opens nothing.
    Tap(*Find(std::string(kRows) + "Fetter1/BG"));
    EXPECT_EQ(Count("FetterFaderPopup"), 0);
    // The fade ends at 0.1 + 0.2 = 0.3 s, so after 0.4 s the row accepts taps.
    Seconds(0.4f);
    GameObject* row = Find(std::string(kRows) + "Fetter1/BG");
    ASSERT_TRUE(row);
    Tap(*row);
    Tap(*row);
    Frames(2);
    EXPECT_EQ(Count("FetterFaderPopup"), 1) << "two taps within 0.1 s open one detail";
    EXPECT_EQ(UI_FetterPopup::NowFetterIndex(), 1);
}

TEST_F(BondSpiritAmuletLobbyTest, ActivatingABondLevelSavesItOnceAndShowsThePowerItAdds) {
    StateManager::GoTo(S::Fetter);
    Seconds(0.5f);
    Tap(*Find(std::string(kRows) + "Fetter1/BG"));
    Seconds(1);
    auto* detail = Find(std::string(kNest) + "FetterFaderPopup")->GetComponent<UI_FetterFaderPopup>();
    ASSERT_TRUE(detail);
    EXPECT_EQ(detail->_labelItemCount, 3);
    EXPECT_TRUE(Active(std::string(kLines) + "Level0/ActiveButton"));
    EXPECT_TRUE(Active(std::string(kLines) + "Level1/Lock")) << "level 40 is out of reach at level 20";
    EXPECT_EQ(Text(std::string(kLines) + "Level0/Level"), "All heroes at level 20");
    // Taken before the tap, as the baseline for the power shown after activation.
    const int before = detail->_lastPower;
    Tap(*Find(std::string(kLines) + "Level0/ActiveButton"));
    Frames(2);
    // Both sides are parsed, so spacing in the saved text does not matter. The key is the bond and
    // the list holds level positions counted from zero: bond 1 with its first line taken is
    // {"1":[0]}.
    EXPECT_EQ(nlohmann::json::parse(StoredBonds()), nlohmann::json::parse(R"({"1":[0]})"));
    EXPECT_FALSE(Active(std::string(kLines) + "Level0/ActiveButton"));
    EXPECT_TRUE(Active(std::string(kLines) + "Level0/Actived"));
    EXPECT_EQ(Text(std::string(kLines) + "Level0/Info"),
              "[B2ACE0]Light heroes: [10B417]Attack+15,Health+60,Healing+8");
    ASSERT_TRUE(detail->_PowerChange);
    EXPECT_GT(detail->_PowerChange->_nowPower, before) << "the bond's bonus raises the team's power";
    EXPECT_FALSE(Active(std::string(kRows) + "Fetter1/Notification")) << "no level of bond 1 is left to activate";
    // A press that reaches a taken level (a stale line) changes nothing.
    Find(std::string(kLines) + "Level0")->GetComponent<UI_FetterFaderLabelItem>()->ActivedClick();
    EXPECT_EQ(nlohmann::json::parse(StoredBonds()), nlohmann::json::parse(R"({"1":[0]})"));
    // Closed and opened again: the level shows as taken and nothing is applied twice.
    Tap(*Find(std::string(kNest) + "FetterFaderPopup/contentFader/BackButton"));
    Seconds(1);
    EXPECT_EQ(Count("FetterFaderPopup"), 0);
    Tap(*Find(std::string(kRows) + "Fetter1/BG"));
    Seconds(1);
    EXPECT_TRUE(Active(std::string(kLines) + "Level0/Actived"));
    // LocalData has one entry per bond, so a size of 1 means that re-opening added no other bond.
    EXPECT_EQ(Quillmoor_FetterDB::GetInstance().LocalData().size(), 1u);
    // The list's back button returns to the lobby, which had opened it.
    Tap(*Find(std::string(kNest) + "FetterFaderPopup/contentFader/BackButton"));
    Seconds(1);
    Tap(*Find(std::string(kNest) + "FetterPopup/ButtonsNode/BackButton"));
    Seconds(1);
    EXPECT_EQ(StateManager::ScreenState(), S::MainLobby);
    EXPECT_FALSE(UI_FetterPopup::_instance);
}

// Calls the two text builders directly on hand-made rows, so no popup has to be opened.
TEST_F(BondSpiritAmuletLobbyTest, ALevelLineReadsItsHeroLevelAndBonusAsTheTableGivesThem) {
    struct Case {
        int level, attack, hp, recovery, type;
        const char* bonus;
    };
    // A stat of zero is left out along with its comma: attack 0, health 5 and healing 3 give
    // "Health+5,Healing+3", and three zeros give an empty text. Type 0 prints plain amounts; types
    // 1 and 7 both print a percent sign.
    const Case cases[] = {
        {20, 15, 60, 8, 0, "Attack+15,Health+60,Healing+8"},
        {40, 0, 5, 3, 0, "Health+5,Healing+3"},
        {60, 6, 6, 6, 1, "Attack+6%,Health+6%,Healing+6%"},
        {10, 2, 0, 0, 7, "Attack+2%"},
        {10, 0, 0, 0, 0, ""},
    };
    for (const Case& c : cases) {
        // A fresh row for each case, so no stat carries over from the case before.
        Quillmoor_FetterData row;
        row.level = c.level;
        row.attack = c.attack;
        row.hp = c.hp;
        row.recovery = c.recovery;
        row.additionType = c.type;
        EXPECT_EQ(UI_FetterFaderLabelItem::BonusText(row), c.bonus) << c.level << "/" << c.type;
        EXPECT_EQ(UI_FetterFaderLabelItem::LevelText(row), "All heroes at level " + std::to_string(c.level));
    }
}

TEST_F(BondSpiritAmuletLobbyTest, TheSpiritUpgradeSpendsOnceAndSendsAShortPlayerToTheDialog) {
    StateManager::GoTo(S::Spirite);
    Seconds(1);
    UI_SpiritPopup* spirit = UI_SpiritPopup::Instance().Get();
    ASSERT_TRUE(spirit);
    // The row at index 0 prices the step from level 1 to level 2, the only step bought in this
    // test.
    const SpiritData* row = SpiritDB::GetDataByIndex(0);
    ASSERT_TRUE(row);
    // With a cost of zero the first press below would be a purchase, and the shortfall part would
    // test nothing.
    ASSERT_GT(row->RainCost, 0);
    ASSERT_TRUE(spirit->particles);
    // Pressed before any drops are granted: the request must name the drops as what is short, and
    // level, gold and particles must stay as they were.
    spirit->LevelUpClicked();
    EXPECT_EQ(LastRequest(), "ConvertCoins");
    EXPECT_EQ(UI_ConfirmationPopup::Requests().back().type, UI_ConfirmationPopup::NOT_ENOUGH::Spirite);
    EXPECT_EQ(UserProfile::SpriterLevel(), 1);
    EXPECT_EQ(UserProfile::Gold(), 5000);
    EXPECT_EQ(spirit->particles->ParticleCount(), 0) << "no sparkles without a purchase";
    // Grants exactly one upgrade's cost, so the count must be back at 0 after the purchase.
    UserProfile::AddSpriterRains(kRain, row->RainCost, true);
    spirit->LevelUpClicked();
    // Read before the frames below run, while the burst is as it was emitted.
    EXPECT_EQ(spirit->particles->ParticleCount(), 80) << "a purchase's burst";
    Frames(2);
    EXPECT_EQ(UserProfile::SpriterLevel(), 2);
    EXPECT_EQ(UserProfile::Gold(), 5000 - row->GoldCost);
    EXPECT_EQ(UserProfile::GetSpriterRains(kRain), 0);
    spirit->BackClicked();
    Seconds(1);
    StateManager::GoTo(S::Spirite);
    Seconds(1);
    ASSERT_TRUE(UI_SpiritPopup::Instance());
    EXPECT_EQ(UserProfile::SpriterLevel(), 2) << "opening the popup again applies nothing";
    EXPECT_EQ(UserProfile::Gold(), 5000 - row->GoldCost);
}

TEST_F(BondSpiritAmuletLobbyTest, AtTheSpiritTablesLastRowNothingIsOfferedOrBought) {
    // Level 1 uses index 0, so the level that uses the last row equals the number of rows.
    const int last = static_cast<int>(SpiritDB::spiritDatas().size());
    ASSERT_GT(last, 1);
    UserProfile::SetSpriterLevel(last);
    // A large stock of drops, so a lack of them cannot be what stops the purchase.
    UserProfile::AddSpriterRains(kRain, 100000, true);
    StateManager::GoTo(S::Spirite);
    Seconds(1);
    UI_SpiritPopup* spirit = UI_SpiritPopup::Instance().Get();
    ASSERT_TRUE(spirit);
    EXPECT_FALSE(spirit->ButtomUI->gameObject().ActiveSelf()) << "no purchase area at the last level";
    EXPECT_TRUE(spirit->MaxObj->gameObject().ActiveSelf());
    // The handlers are called directly, although the purchase area is hidden. A press before and
    // one after the up arrow must both leave level and gold alone.
    spirit->LevelUpClicked();
    spirit->ArrowUpClicked();
    spirit->LevelUpClicked();
    EXPECT_EQ(UserProfile::SpriterLevel(), last);
    EXPECT_EQ(UserProfile::Gold(), 5000);
}

TEST_F(BondSpiritAmuletLobbyTest, AnAmuletUpgradeTakesItsMaterialsAndDarkGoldOnce) {
    ASSERT_TRUE(UserProfile::IsDarkModeUnlocked());
    StateManager::GoTo(S::Amulets, Enums::HeroClass::Royal);
    Seconds(1);
    UI_AmuletPopup* amulet = UI_AmuletPopup::Instance().Get();
    ASSERT_TRUE(amulet);
    AmuletData* data = AmuletDB::GetData(Enums::HeroClass::Royal);
    ASSERT_TRUE(data);
    // Level, price and needs are read before the purchase because the later checks compare against
    // them. The needs are held as a copy, so the amounts stay those of the first upgrade.
    const int level = UserProfile::GetAmuletRawLevel(Enums::HeroClass::Royal);
    const int price = data->UpgradeCost();
    const auto needs = data->AmuletRequirements();
    ASSERT_FALSE(needs.empty());
    amulet->UpgradeClicked();
    // Missing gems are reported as materials, which is a different request from the currency
    // conversion at the end of this test.
    EXPECT_EQ(LastRequest(), "OutOfMaterials");
    EXPECT_EQ(UserProfile::GetAmuletRawLevel(Enums::HeroClass::Royal), level);
    for (const auto& [gem, amount] : needs) UserProfile::AddRecipeItem(gem, amount, true);
    // Sets the balance to exactly one upgrade's price, replacing the fixture's 1,000, so a single
    // purchase must leave 0.
    UserProfile::SetDarkGold(price);
    // The gems and dark gold were written straight to the profile, so the popup's materials are
    // set up again before the press.
    amulet->SetupMaterials(true);
    amulet->UpgradeClicked();
    // A second press straight after the first must not buy again: the level may rise by one only,
    // from level to level + 1.
    amulet->UpgradeClicked();
    Seconds(3);
    EXPECT_EQ(UserProfile::GetAmuletRawLevel(Enums::HeroClass::Royal), level + 1);
    EXPECT_EQ(UserProfile::DarkGold(), 0);
    for (const auto& [gem, amount] : needs) EXPECT_EQ(UserProfile::GetRecipeItem(gem), 0) << Enums::ToString(gem);
    // Short of dark gold with the materials at hand: the gold conversion, nothing spent.
    if (AmuletData* next = AmuletDB::GetData(Enums::HeroClass::Royal); next && !next->IsMaxedOut()) {
        // Dark gold is 0 at this point, so with the next level's gems added only the currency is
        // short. A maxed amulet has no next step and skips this part.
        for (const auto& [gem, amount] : next->AmuletRequirements()) UserProfile::AddRecipeItem(gem, amount, true);
        amulet->SetupMaterials(true);
        amulet->UpgradeClicked();
        EXPECT_EQ(LastRequest(), "ConvertCoins");
        // The spirit popup's shortfall uses the same request kind, so isDark is what marks this
        // one as a conversion to dark gold.
        EXPECT_TRUE(UI_ConfirmationPopup::Requests().back().isDark);
        EXPECT_EQ(UserProfile::GetAmuletRawLevel(Enums::HeroClass::Royal), level + 1);
    }
}

}  // namespace
}  // namespace qm::test
