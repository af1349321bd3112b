/*
 * Drives the popup manager by moving the state machine between screens and reading which popup
 * objects then hang under the nest. The fixture creates the manager, gives it a frame to subscribe
 * and enters the lobby; the cases call StateManager::GoTo and look at the outcome through Open().
 * A popup appears inside GoTo itself, so most checks follow without a frame, whereas a destroyed
 * one needs a frame to vanish. Leaving a screen keeps its popup, so a case that visits several
 * screens has to empty the nest itself.
 */
#include <any>
#include <string>
#include <vector>

#include "heroes/roster/UI_HeroesPopup.h"
#include "platform/ui/Widget.h"
#include "offers/catalogue/packs/Quillmoor_DailyTimePayDB.h"
#include "offers/catalogue/tables/Quillmoor_NewUserRewardDB.h"
#include "offers/popups/dailypack/UI_DailyTimePayGiftPopup.h"
#include "offers/popups/funds/UI_GrowthFundPopup.h"
#include "offers/popups/newuser/UI_NewUserGiftPopup.h"
#include "platform/ui/Label.h"
#include "shell/popups/PopupManager.h"
#include "stalls/UI_StorePopup.h"
#include "tests/app/app_test_support.h"

namespace qm::test {
namespace {

using SS = Enums::ScreenState;

// The lobby with its popup manager, on the lobby screen.
class Manager : public GamePopupTest {
protected:
    void SetUp() override {
        GamePopupTest::SetUp();
        manager = GameObject::Create("PopupManager")->AddComponent<PopupManager>();
        Frames(1);  // its first frame: it subscribes
        StateManager::GoTo(SS::MainLobby);
    }
    // Names come in child order, and the cases compare them exactly. A popup marked for
    // destruction stays a child until the frame has run, so it is filtered out here; children
    // without a PopupHelper are not counted as popups.
    std::vector<std::string> Open() const {
        std::vector<std::string> names;
        for (const auto& c : nest->Children())
            if (!c->IsDestroyRequested() && c->GetComponent<PopupHelper>()) names.push_back(c->Name());
        return names;
    }
    // Destroy merely marks the children, so the list can be walked while doing it; the frame then
    // removes them.
    void CloseAll() {
        for (const auto& c : nest->Children()) Destroy(c.get());
        Frames(1);
    }
    PopupManager* manager = nullptr;
};

TEST_F(Manager, EachPopupScreenOpensItsKindOnEntryAndNothingOnLeaving) {
    // The name is that of the popup object and need not resemble the state: Shop gives "NewStore",
    // while GemShop gives "ShopPopup".
    const std::vector<std::pair<SS, const char*>> rows = {
        {SS::ItemDetails, "ItemPopup"},       {SS::Shop, "NewStore"},
        {SS::Chests, "ChestsPopup"},          {SS::Stall, "StallPopup"},
        {SS::Results, "ResultsPopup"},        {SS::Heroes, "HeroesPopup"},
        {SS::Gift, "GiftPopup"},              {SS::Daily, "DailyPopup"},
        {SS::Settings, "SettingsPopup"},      {SS::Arena, "ArenaPopup"},
        {SS::Amulets, "AmuletPopup"},         {SS::FirstPay, "ShootUpPopUp"},
        {SS::TotalPay, "TotalPayPopup"},      {SS::OnLine, "OnLinePopup"},
        {SS::NewUser, "NewUserPopup"},        {SS::PassPay, "PassPayPopup"},
        {SS::DailyTimePay, "DailyTimePayPopup"}, {SS::CardPay, "CardPayPopup"},
        {SS::KeyStorePay, "KeyStorePayPopup"}, {SS::StagePay, "StagePayPopup"},
        {SS::GiftTimePay, "GiftTimePayPopup"}, {SS::GemShop, "ShopPopup"},
        {SS::TimeGiftPay, "TimeGiftPayPopup"}, {SS::Spirite, "SpiritPopup"},
        {SS::Fetter, "FetterPopup"},          {SS::GrowthFund, "GrowthFundPopup"},
    };
    for (const auto& [state, kind] : rows) {
        SCOPED_TRACE(kind);
        StateManager::GoTo(state);
        EXPECT_EQ(Open(), std::vector<std::string>{kind});
        StateManager::GoTo(SS::MainLobby);
        EXPECT_EQ(Open(), std::vector<std::string>{kind}) << "leaving closes nothing";
        // Without this the popups would pile up, and the second row would find "ItemPopup" beside
        // "NewStore".
        CloseAll();
    }
    // The screens that show themselves get nothing from the manager.
    for (SS state : {SS::Zone, SS::Levels, SS::LevelDetails, SS::HeroDetails, SS::Team, SS::LevelUp, SS::Gameplay,
                     SS::GoldGradePay, SS::EvoGradePay, SS::SpriterRainPay}) {
        StateManager::GoTo(state);
        EXPECT_TRUE(Open().empty()) << Enums::ToString(state);
        StateManager::GoTo(SS::MainLobby);
    }
}

TEST_F(Manager, TheShopIsAnnouncedInTheLog) {
    // The capture must exist before the screen change, because the line is written during the
    // entry.
    LogCapture log;
    StateManager::GoTo(SS::Shop);
    EXPECT_TRUE(log.Contains(LogLevel::Info, "执行 PopupManager NewStorePopups"));
}

TEST_F(Manager, ASecondItemReplacesTheOpenItemPopup) {
    StateManager::GoTo(SS::ItemDetails, Enums::LevelDrop::token_Ninja);
    UI_ItemPopup* first = UI_ItemPopup::Instance().Get();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(UI_ItemPopup::LevelDrop(), Enums::LevelDrop::token_Ninja);
    // The raw pointer stays readable until the next frame, as the replaced popup is just marked
    // for destruction. After that frame the handle is what can still be asked, and it reads null.
    Handle<UI_ItemPopup> firstHandle = first->GetHandle<UI_ItemPopup>();

    // Leaving the item screen keeps its popup open, so the second entry meets the first popup.
    StateManager::GoTo(SS::LevelDetails);
    StateManager::GoTo(SS::ItemDetails, Enums::LevelDrop::token_Mage);
    EXPECT_TRUE(first->ReplacePopup);
    EXPECT_TRUE(first->gameObject().IsDestroyRequested());
    EXPECT_EQ(UI_ItemPopup::LevelDrop(), Enums::LevelDrop::token_Mage);
    Frames(1);
    EXPECT_TRUE(firstHandle.IsNull());
    ASSERT_TRUE(UI_ItemPopup::Instance());
    EXPECT_EQ(Open(), std::vector<std::string>{"ItemPopup"});
    // The flag marks the popup that was replaced; its successor starts with it cleared.
    EXPECT_FALSE(UI_ItemPopup::Instance()->ReplacePopup);
}

TEST_F(Manager, OpenStallArenaAndAmuletPopupsAreNotOpenedTwice) {
    for (SS state : {SS::Stall, SS::Arena}) {
        SCOPED_TRACE(Enums::ToString(state));
        StateManager::GoTo(state);
        StateManager::GoTo(SS::MainLobby);
        StateManager::GoTo(state);
        EXPECT_EQ(Open().size(), 1u);
        StateManager::GoTo(SS::MainLobby);
        CloseAll();
    }
    // The payload ends up in a static selection that outlives the screen change. Entering again
    // with Pirate while the popup is open must leave Samurai there, otherwise the selection would
    // no longer match what the popup was opened for.
    StateManager::GoTo(SS::Amulets, Enums::HeroClass::Samurai);
    EXPECT_EQ(UI_AmuletPopup::SelectedAmulet, Enums::HeroClass::Samurai);
    StateManager::GoTo(SS::Heroes);
    StateManager::GoTo(SS::Amulets, Enums::HeroClass::Pirate);
    EXPECT_EQ(UI_AmuletPopup::SelectedAmulet, Enums::HeroClass::Samurai) << "the open popup keeps its class";
    EXPECT_EQ(Open(), (std::vector<std::string>{"AmuletPopup", "HeroesPopup"}));
}

TEST_F(Manager, TheRosterEnteredAgainReplaysItsIntroInstead) {
    StateManager::GoTo(SS::Heroes);
    // Long enough for the intro's fade to reach full alpha, so that the zero after the second
    // entry can come from nothing but a restart.
    Frames(Seconds(0.4f));
    UI_HeroesPopup* roster = UI_HeroesPopup::Instance().Get();
    ASSERT_NE(roster, nullptr);
    ASSERT_TRUE(roster->fader);
    EXPECT_FLOAT_EQ(roster->fader->Alpha(), 1);
    StateManager::GoTo(SS::HeroDetails);
    StateManager::GoTo(SS::Heroes);
    Frames(1);
    EXPECT_EQ(Open(), std::vector<std::string>{"HeroesPopup"});
    EXPECT_FLOAT_EQ(roster->fader->Alpha(), 0) << "the intro starts over";
}

TEST_F(Manager, TheGrowthFundOpensOnTheFundOfThePayload) {
    StateManager::GoTo(SS::GrowthFund, 2);
    auto* fund = nest->FindChild("GrowthFundPopup")->GetComponent<UI_GrowthFundPopup>();
    ASSERT_NE(fund, nullptr);
    // The index is checked before a frame has run, so it is set while the popup opens; the title
    // is read one frame later.
    EXPECT_EQ(fund->CurrentIndex, 2);
    Frames(1);
    ASSERT_TRUE(fund->fairyLabel);
    EXPECT_EQ(fund->fairyLabel->Text(), UI_GrowthFundPopup::TitleOf(2));
}

TEST_F(Manager, ADisabledManagerNoLongerAnswersEvenWhenEnabledAgain) {
    manager->SetEnabled(false);
    StateManager::GoTo(SS::Shop);
    EXPECT_TRUE(Open().empty());
    StateManager::GoTo(SS::MainLobby);
    manager->SetEnabled(true);
    // Two frames are more than the single one the manager needed to subscribe in SetUp, so the
    // silence afterwards is not a matter of waiting too briefly.
    Frames(2);
    StateManager::GoTo(SS::Shop);
    EXPECT_TRUE(Open().empty());
}

TEST_F(Manager, AMissingTemplateLeavesTheStateEnteredWithNoPopup) {
    // With the templates gone the popup cannot be built, yet the screen change itself still
    // completes.
    Templates::Reset();
    StateManager::GoTo(SS::Shop);
    EXPECT_EQ(StateManager::ScreenState(), SS::Shop);
    EXPECT_TRUE(Open().empty());
}

TEST_F(Manager, TheDormantOffersOpenTheirBuiltPopupsAndBackLeadsToTheLobby) {
    // Nothing in the game enters these states; entered, each gets its built popup, not a stand-in.
    Quillmoor_NewUserRewardDB::Init();
    // Both offer tables are filled before their screens are entered, since the built popups belong
    // to these offers.
    Quillmoor_DailyTimePayDB::Init();
    StateManager::GoTo(SS::NewUser);
    Frames(Seconds(0.4f));
    GameObject* popup = nest->FindChild("NewUserPopup");
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(popup->GetComponent<UI_NewUserGiftPopup>(), nullptr);
    // The popup is destroyed after Back, so its end is observed through a handle rather than the
    // pointer.
    Handle<GameObject> handle = popup->GetHandle();
    Tap(*popup->FindChild("ContentFader/BackButton"));
    EXPECT_EQ(StateManager::ScreenState(), SS::MainLobby);
    Frames(Seconds(0.3f));
    EXPECT_TRUE(handle.IsNull());
    // Back when its screen is no longer current leaves the state alone.
    StateManager::GoTo(SS::DailyTimePay);
    Frames(Seconds(0.4f));
    ASSERT_NE(nest->FindChild("DailyTimePayPopup"), nullptr);
    EXPECT_NE(nest->FindChild("DailyTimePayPopup")->GetComponent<UI_DailyTimePayGiftPopup>(), nullptr);
    StateManager::SetScreenState(SS::Shop);
    Tap(*nest->FindChild("DailyTimePayPopup/ContentFader/BackButton"));
    EXPECT_EQ(StateManager::ScreenState(), SS::Shop);
}

}  // namespace
}  // namespace qm::test
