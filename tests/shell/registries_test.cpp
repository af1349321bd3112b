// The registries through which the shell reaches the screens, with stand-in entries: the
// popup manager opens only what is registered and lets an entry's preparation decline, and
// the back key asks its blockers, then its overlays by rank, then the current state's row.
#include <any>
#include <string>
#include <vector>

#include "shell/popups/PopupManager.h"
#include "shell/popups/PopupRegistry.h"
#include "shell/state/AndroidBackButton.h"
#include "shell/state/BackKeyRegistry.h"
#include "tests/shell/popup_test_support.h"

namespace qm::test {
namespace {

using P = Enums::Popups;
using SS = Enums::ScreenState;

class PopupRegistryTest : public PopupTest {
protected:
    void SetUp() override {
        // The registry is static, so entries left by an earlier test would still count. It is
        // emptied before the base set-up and again after the base tear-down.
        PopupRegistry::Clear();
        PopupTest::SetUp();
        loggerWasOn = Log::Enabled();
        Log::SetEnabled(true);
        // The sink captures the fixture and keeps just the lines about a kind nobody registered.
        // Logging is switched on first, and the earlier switch is kept for TearDown.
        Log::SetSink([this](LogLevel, const std::string& line) {
            if (line.find("NO POPUP REGISTERED") != std::string::npos) errors.push_back(line);
        });
        GameObject::Create("PopupManager")->AddComponent<PopupManager>();
        Frames(1);  // its first frame: it subscribes
    }
    void TearDown() override {
        // Detached first, because the sink writes into errors, a member that dies with the
        // fixture.
        Log::SetSink(nullptr);
        Log::SetEnabled(loggerWasOn);
        PopupTest::TearDown();
        PopupRegistry::Clear();
    }
    // Names of the open popups, read from the nest's children. A child already asked to be
    // destroyed can still hang in the tree, so it is skipped, as is one without a PopupHelper.
    std::vector<std::string> Open() const {
        std::vector<std::string> names;
        for (const auto& c : nest->Children())
            if (!c->IsDestroyRequested() && c->GetComponent<PopupHelper>()) names.push_back(c->Name());
        return names;
    }
    std::vector<std::string> errors;
    bool loggerWasOn = false;
};

TEST_F(PopupRegistryTest, AKindNobodyRegisteredIsLoggedOnceAndOpensNothing) {
    // Two notices for the same kind, yet one error line is expected below: the repeat stays
    // silent.
    hub->UI_LAUNCH_GIFT(true);
    hub->UI_LAUNCH_GIFT(true);
    Frames(1);
    EXPECT_TRUE(Open().empty());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_NE(errors[0].find("GiftPopup"), std::string::npos) << errors[0];
}

TEST_F(PopupRegistryTest, ThePreparationGetsTheNoticesPayloadAndMayDecline) {
    // Both are captured by reference, so accept can change between two launches without
    // registering again.
    std::vector<Enums::HeroClass> asked;
    bool accept = false;
    PopupRegistry::Register(P::AmuletPopup,
                            {SS::Amulets, PopupRegistry::Placeholder<UI_PlaceholderPopup>(P::AmuletPopup, SS::Amulets),
                             [&](const std::any& payload) {
                                 // any_cast throws std::bad_any_cast unless the payload holds
                                 // exactly Enums::HeroClass, so the payload's type is checked
                                 // along with its value.
                                 asked.push_back(std::any_cast<Enums::HeroClass>(payload));
                                 return accept;
                             }});
    hub->UI_LAUNCH_AMULETS(true, Enums::HeroClass::Samurai);
    Frames(1);
    EXPECT_TRUE(Open().empty()) << "declined";
    accept = true;
    hub->UI_LAUNCH_AMULETS(true, Enums::HeroClass::Royal);
    hub->UI_LAUNCH_AMULETS(false, Enums::HeroClass::Samurai);  // a leave notice asks nothing
    Frames(1);
    EXPECT_EQ(Open(), std::vector<std::string>{"AmuletPopup"});
    // Three notices, two entries: Samurai was asked and declined, Royal was asked and accepted,
    // and the false notice did not reach the preparation.
    EXPECT_EQ(asked, (std::vector<Enums::HeroClass>{Enums::HeroClass::Samurai, Enums::HeroClass::Royal}));
    EXPECT_TRUE(errors.empty());
}

class BackKeyRegistryTest : public PopupTest {
protected:
    void SetUp() override {
        BackKeyRegistry::Clear();
        PopupTest::SetUp();
        key = GameObject::Create("Manager")->AddComponent<AndroidBackButton>();
        StateManager::GoTo(SS::MainLobby);
    }
    void TearDown() override {
        PopupTest::TearDown();
        BackKeyRegistry::Clear();
    }
    // An overlay that writes its name and takes the press when told to.
    BackKeyRegistry::Overlay Overlay(const std::string& name, const bool& takes) {
        // name is copied, but takes is held by reference so a test can change the answer between
        // presses. Pass a variable that outlives the presses; a literal would leave the reference
        // dangling.
        return [this, name, &takes] {
            calls.push_back(name);
            return takes;
        };
    }
    AndroidBackButton* key = nullptr;
    std::vector<std::string> calls;
};

TEST_F(BackKeyRegistryTest, OverlaysAreAskedByRankWhateverTheOrderTheyCameIn) {
    bool dialogTakes = false, xpTakes = false, evoTakes = false;
    BackKeyRegistry::SetOverlay(BackKeyRegistry::kEvoPopupRank, Overlay("evo", evoTakes));
    BackKeyRegistry::SetOverlay(BackKeyRegistry::kConfirmationDialogRank, Overlay("dialog", dialogTakes));
    BackKeyRegistry::SetOverlay(BackKeyRegistry::kXpPopupRank, Overlay("xp", xpTakes));
    BackKeyRegistry::SetRow(SS::MainLobby, [this] {
        calls.push_back("lobby");
        // false asks for no cool-down; with true, the next case's press would be held back.
        return false;
    });
    struct Case {
        bool dialog, xp, evo;
        std::vector<std::string> asked;
    };
    // In the second case the dialog passes and xp takes the press, so neither evo nor the lobby
    // row is asked. In the last, evo keeps the press from the row.
    const Case cases[] = {
        {false, false, false, {"dialog", "xp", "evo", "lobby"}},
        {false, true, false, {"dialog", "xp"}},
        {true, true, true, {"dialog"}},
        {false, false, true, {"dialog", "xp", "evo"}},
    };
    for (const Case& c : cases) {
        dialogTakes = c.dialog;
        xpTakes = c.xp;
        evoTakes = c.evo;
        calls.clear();
        key->OnBackPressed();
        EXPECT_EQ(calls, c.asked);
    }
}

TEST_F(BackKeyRegistryTest, ABlockerHoldsEveryPressBackAndAStateWithoutARowIgnoresIt) {
    bool blocked = true;
    BackKeyRegistry::SetBlocker("step", [&blocked] { return blocked; });
    BackKeyRegistry::SetRow(SS::MainLobby, [this] {
        calls.push_back("lobby");
        return false;
    });
    key->OnBackPressed();
    EXPECT_TRUE(calls.empty());
    blocked = false;
    key->OnBackPressed();
    EXPECT_EQ(calls, std::vector<std::string>{"lobby"});
    // Gift has no row here, so the list still holds the single lobby entry from the press before.
    StateManager::GoTo(SS::Gift);
    key->OnBackPressed();
    EXPECT_EQ(calls, std::vector<std::string>{"lobby"});
    EXPECT_FALSE(key->cooldown);
}

TEST_F(BackKeyRegistryTest, ARowThatAsksForTheCoolDownHoldsTheNextPressesBack) {
    int presses = 0;
    BackKeyRegistry::SetRow(SS::MainLobby, [&presses] {
        ++presses;
        return true;
    });
    key->OnBackPressed();
    EXPECT_TRUE(key->cooldown);
    // No frame runs between the two presses, so the cool-down has had no frame time in which to
    // end.
    key->OnBackPressed();
    EXPECT_EQ(presses, 1);
}

}  // namespace
}  // namespace qm::test
