// The debug aids exist only in builds with the debug aids.
#if QM_DEBUG_TOOLS
#include <algorithm>
#include <string>
#include <vector>

#include "battle/flow/BattleStatsProfile.h"
#include "battle/flow/LevelManager.h"
#include "data/LevelDB.h"
#include "profile/StoreData.h"
#include "offers/catalogue/packs/Quillmoor_GoldGradePayDB.h"
#include "offers/catalogue/packs/Quillmoor_MonthCardPayDB.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "shell/util/Core.h"
#include "shell/debug/DeBugPayConfigItem.h"
#include "shell/debug/DebugPayConfigDB.h"
#include "shell/debug/DebugShortcuts.h"
#include "shell/debug/DebugToolTemplates.h"
#include "shell/boot/GeneralManager.h"
#include "shell/popups/PopupManager.h"
#include "shell/debug/Quillmoor_DeBugInput.h"
#include "shell/debug/Quillmoor_DeBugPopup.h"
#include "framework/core/StandInCalls.h"
#include "shell/debug/UI_DebugPayConfig.h"
#include "tests/app/app_test_support.h"

namespace qm::test {
namespace {

// The debug commands' own start of a time-limited gift is still recorded, not made: the gold
// gift is started here, so that the carousel they open has a page to show.
void RunGoldGift() {
    // The table comes first, then the show state, then the start time. The tests that end on the
    // TimeGiftPay screen call this before they open the popup or the list.
    Quillmoor_GoldGradePayDB::Init();
    Quillmoor_GoldGradePayDB::SetGoldGradeShowState(1);
    Quillmoor_GoldGradePayDB::State().SetStartNow();
}

using SS = Enums::ScreenState;
using Pay = UI_DebugPayConfig;

// A plain test without the fixture: Dispatch must turn an id into its action with no manager,
// popup or scene set up.
TEST(DebugPayConfig, EachIdOpensItsOfferInItsMode) {
    struct Case {
        int id;
        Pay::Offer offer;
        int value;
        Pay::Mode mode;
    };
    // The rows sit on the edges of the id ranges. The gifts count up by one, so 27 gives gold step
    // 27 - 24 = 3. The first key store range and the growth fund agree with two ids per value: 31
    // gives (31 - 29) / 2 + 1 = 2, and 42 gives (42 - 38) / 2 = 2. The dark key store agrees with
    // six per value: 61 gives (61 - 44) / 6 + 1 = 3. Ids just outside, -1 and 62, open nothing and
    // must leave the mode as it is.
    const Case cases[] = {
        {-1, Pay::Offer::None, 0, Pay::Mode::Unchanged},
        {0, Pay::Offer::EvoGift, 1, Pay::Mode::Light},
        {24, Pay::Offer::EvoGift, 25, Pay::Mode::Light},
        {25, Pay::Offer::GoldGift, 1, Pay::Mode::Light},
        {27, Pay::Offer::GoldGift, 3, Pay::Mode::Light},
        {28, Pay::Offer::GoldGift, 4, Pay::Mode::Light},
        {29, Pay::Offer::KeyStore, 1, Pay::Mode::Light},
        {30, Pay::Offer::KeyStore, 1, Pay::Mode::Light},
        {31, Pay::Offer::KeyStore, 2, Pay::Mode::Light},
        {34, Pay::Offer::KeyStore, 3, Pay::Mode::Light},
        {35, Pay::Offer::SpiritRainGift, 1, Pay::Mode::Light},
        {37, Pay::Offer::SpiritRainGift, 3, Pay::Mode::Light},
        {38, Pay::Offer::GrowthFund, 0, Pay::Mode::Light},
        {41, Pay::Offer::GrowthFund, 1, Pay::Mode::Light},
        {42, Pay::Offer::GrowthFund, 2, Pay::Mode::Dark},
        {43, Pay::Offer::GrowthFund, 2, Pay::Mode::Dark},
        {44, Pay::Offer::KeyStore, 1, Pay::Mode::Dark},
        {49, Pay::Offer::KeyStore, 1, Pay::Mode::Dark},
        {50, Pay::Offer::KeyStore, 2, Pay::Mode::Dark},
        {61, Pay::Offer::KeyStore, 3, Pay::Mode::Dark},
        {62, Pay::Offer::None, 0, Pay::Mode::Unchanged},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const Pay::Action a = Pay::Dispatch(c.id);
        EXPECT_EQ(a.offer, c.offer);
        EXPECT_EQ(a.value, c.value);
        EXPECT_EQ(a.mode, c.mode);
    }
}

// A lobby-like scene with the global manager, the popup manager and the debug controls.
class DebugTools : public GamePopupTest {
protected:
    void SetUp() override {
        GamePopupTest::SetUp();
        // Some tests compare the whole record of calls or expect it to be empty, so it has to
        // start empty here.
        StandInCalls::Clear();
        DebugPayConfigDB::Reset();
        Quillmoor_MonthCardPayDB::ResetForTests();
        // The commands and Manager() reach the global manager through its static instance, so it
        // must exist before a test body runs.
        GameObject::Create("GeneralManager")->AddComponent<GeneralManager>();
        GameObject::Create("PopupManager")->AddComponent<PopupManager>();
        StateManager::SetScreenState(SS::MainLobby);
        Frames(1);
    }
    void TearDown() override {
        DebugPayConfigDB::Reset();
        StandInCalls::Clear();
        // A test may leave the logger off; it is switched on again whatever happened before.
        Log::SetEnabled(true);
        GamePopupTest::TearDown();
    }
    Quillmoor_DeBugPopup* OpenPopup() {
        auto* p = PopupHelper::LoadPopup<Quillmoor_DeBugPopup>(Enums::Popups::DebugPopup, nullptr);
        // EXPECT rather than ASSERT, because ASSERT returns without a value and does not compile
        // in a function that has a result. The returned pointer is good only while the popup is
        // open, and a finished command closes it.
        EXPECT_NE(p, nullptr);
        Frames(2);
        return p;
    }
    static GameObject* Find(const std::string& path) {
        // Adds to the engine's lookup a failure that names the missing path. Use it only for
        // objects that must be there.
        GameObject* o = GameObject::Find(path);
        EXPECT_NE(o, nullptr) << path;
        return o;
    }
    static std::string Popup(const std::string& rest) { return "UI Root/Camera/PopupNest/DebugPopup/" + rest; }
    void TapCommand(const std::string& name) { Tap(*Find(Popup("Window/Buttons/" + name))); }
    // Types into the input box and confirms it.
    void Enter(const std::string& text) {
        // The field is tapped before the text is queued, and the queued text needs frames to
        // arrive. Confirming without the frames between would read the box before the text is in
        // it.
        Tap(*Find(Popup("Window/Input/Field")));
        Input::QueueText(text);
        Frames(2);
        Tap(*Find(Popup("Window/Input/Confirm")));
        Frames(2);
    }
    // Asks the engine directly and not through Find above, because a closed popup is a valid
    // answer here and must not count as a failure.
    static bool PopupOpen() { return GameObject::Find("UI Root/Camera/PopupNest/DebugPopup") != nullptr; }
    static GeneralManager& Manager() { return *GeneralManager::Instance().Get(); }
};

TEST_F(DebugTools, EveryValueCommandSetsThePlayersStateThroughTheInputBox) {
    RunGoldGift();
    struct Case {
        const char* command;
        const char* typed;
        std::function<int()> read;
        int expected;
    };
    // Five rains of kind 103 to begin with, so that the two rain rows show a value being set and
    // not added: 12 is reached by going up 7, and 2 by going down 10.
    UserProfile::AddSpriterRains(103, 5, true);
    // The rows share one profile and run in this order. The evolution row stays last: the checks
    // after the loop follow its delayed screen change, which would otherwise fall into the frames
    // of a later row.
    const Case cases[] = {
        {"goldNumButton", "1234", [] { return UserProfile::Gold(); }, 1234},
        {"darkgoldNumButton", "77", [] { return UserProfile::DarkGold(); }, 77},
        {"gemNumButton", "500", [] { return UserProfile::Gems(); }, 500},
        {"eneryNumButton", "42", [] { return UserProfile::Energy(); }, 42},
        {"playerLevelButton", "12", [] { return UserProfile::XPLevel(); }, 12},
        {"spriterLevelButton", "3", [] { return UserProfile::SpriterLevel(); }, 3},
        {"spriterRainButton", "12", [] { return UserProfile::GetSpriterRains(103); }, 12},
        {"spriterRainButton", "2", [] { return UserProfile::GetSpriterRains(103); }, 2},
        {"goldNumButton", "-5", [] { return UserProfile::Gold(); }, 0},  // the setter's clamp
        {"evoGradeOnButton", "7", [this] { return Manager().evoGrade_heroIndex; }, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.command) + " " + c.typed);
        Quillmoor_DeBugPopup* p = OpenPopup();
        TapCommand(c.command);
        // Between the tap and the confirmation the popup shows the input box in place of its
        // buttons. These members are read before Enter, since the confirmed value closes the popup
        // that p points to.
        EXPECT_FALSE(p->isFinishInput);
        EXPECT_FLOAT_EQ(p->buttonFader->Alpha(), 0);
        EXPECT_FLOAT_EQ(p->InsideFader->Alpha(), 1);
        Enter(c.typed);
        EXPECT_EQ(c.read(), c.expected);
        EXPECT_FALSE(PopupOpen()) << "a confirmed value closes the popup";
    }
    // The evolution gift's follow-up puts the gift on show and opens its screen 0.5 s later.
    EXPECT_EQ(StandInCalls::Count("Quillmoor_StoreGridWidget.DebugEvoGradePop"), 1);
    EXPECT_EQ(Manager().timeGiftScreen, SS::EvoGradePay);
    // 0.6 s takes the clock past the 0.5 s delay with a margin of 0.1 s.
    Frames(Seconds(0.6f));
    EXPECT_EQ(StateManager::ScreenState(), SS::TimeGiftPay);
}

TEST_F(DebugTools, ClosingTheInputBoxOrTypingNoNumberChangesNothing) {
    UserProfile::SetGold(10);
    Quillmoor_DeBugPopup* p = OpenPopup();
    TapCommand("goldNumButton");
    // The whole text has to be a number: the leading 12 must not be taken on its own.
    Enter("12a");
    EXPECT_EQ(UserProfile::Gold(), 10);
    EXPECT_FALSE(p->isFinishInput) << "the box stays open for a correction";
    // Eleven digits are more than a 32-bit int holds (2147483647 at most). Gold must neither wrap
    // round nor jump to the largest value.
    Enter("99999999999");
    EXPECT_EQ(UserProfile::Gold(), 10);
    // This button closes only the input box. The popup stays open and goes back to its buttons
    // without applying anything.
    Tap(*Find(Popup("Window/Input/CloseInput")));
    Frames(2);
    EXPECT_EQ(UserProfile::Gold(), 10);
    ASSERT_TRUE(PopupOpen());
    EXPECT_TRUE(p->isFinishInput);
    // The close flag is down again after two frames, so the next command does not find its own
    // input box already closed.
    EXPECT_FALSE(p->isInputClose);
    EXPECT_FLOAT_EQ(p->buttonFader->Alpha(), 1);
    EXPECT_FLOAT_EQ(p->InsideFader->Alpha(), 0);
    // The emptied box matters to the next entry: with old text left in it, the 8 typed below would
    // not read as 8.
    EXPECT_EQ(p->FaderInput->cdKeyInput->Value(), "");
    // The buttons work again afterwards.
    TapCommand("gemNumButton");
    Enter("8");
    EXPECT_EQ(UserProfile::Gems(), 8);
}

TEST_F(DebugTools, CommandsWithoutAValueActAndClose) {
    struct Case {
        const char* command;
        std::function<bool()> done;
    };
    // Order matters in this table. Each off row follows its on row and so has something to undo,
    // and data_A comes after data_B and data_C for the same reason. PayConfigBtn is last because
    // it leaves another popup open, which would stay there for any row after it.
    const Case cases[] = {
        {"passLevelOnButton", [] { return GeneralManager::Instance()->isDebugPassLevel; }},
        {"passLevelOffButton", [] { return !GeneralManager::Instance()->isDebugPassLevel; }},
        {"monthCardOnButton", [] { return Quillmoor_MonthCardPayDB::getMonthCardPayState(); }},
        {"monthCardOffButton", [] { return !Quillmoor_MonthCardPayDB::getMonthCardPayState(); }},
        {"DataBBtn", [] { return UserProfile::getDataPathValueStorge() == "data_B"; }},
        {"DataCBtn", [] { return UserProfile::getDataPathValueStorge() == "data_C"; }},
        {"DataABtn", [] { return UserProfile::getDataPathValueStorge() == "data_A"; }},
        {"goldGradeReflashButton", [] { return StandInCalls::Count("Quillmoor_GoldGradePayDB.DealNewPop") == 1; }},
        {"evoGradeReflashButton", [] { return StandInCalls::Count("Quillmoor_EvoGradePayDB.DealNewPop") == 1; }},
        {"spriterRainReflashButton", [] { return StandInCalls::Count("Quillmoor_SpriterRainPayDB.DealNewPop") == 1; }},
        {"PayConfigBtn", [] { return GameObject::Find("UI Root/Camera/PopupNest/PayConfigPopup") != nullptr; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        // Each row needs a popup of its own, as the command before it has closed the last one.
        OpenPopup();
        TapCommand(c.command);
        Frames(2);
        EXPECT_TRUE(c.done());
        EXPECT_FALSE(PopupOpen());
    }
}

TEST_F(DebugTools, TheGoldGiftOpensItsTimedGiftScreenHalfASecondLater) {
    RunGoldGift();
    OpenPopup();
    TapCommand("goldGradeOnButton");
    // The manager is told the target screen at once; the screen state itself changes only after
    // the delay.
    EXPECT_EQ(Manager().timeGiftScreen, SS::GoldGradePay);
    // The two waits bracket the 0.5 s delay: still in the lobby after 0.4 s, on the gift screen
    // after 0.6 s.
    Frames(Seconds(0.4f));
    EXPECT_EQ(StateManager::ScreenState(), SS::MainLobby);
    Frames(Seconds(0.2f));
    EXPECT_EQ(StateManager::ScreenState(), SS::TimeGiftPay);
}

// The list reads a small fixture table: a bad row is left out.
class PayConfigList : public DebugTools {
protected:
    void SetUp() override {
        DebugTools::SetUp();
        // Set after the base set-up, which resets the table, and before a test opens the list that
        // reads it. The names, the types and the blank third line are not entries. Of the five
        // rows that follow, the one with the id x is dropped, which leaves 27, 42, 62 and 31.
        Resources::SetOverride(DebugPayConfigDB::DataPath,
                               "id,productId,name\nint,int,text\n,,\n27,1028,Gold gift step 3\nx,1,broken\n"
                               "42,1043,Dark growth fund 2\n62,1063,Nothing\n31,1032,Key store 2\n");
    }
    Pay* OpenList() {
        auto* list = PopupHelper::LoadPopup<Pay>(Enums::Popups::PayConfigPopup, nullptr);
        EXPECT_NE(list, nullptr);
        Frames(3);
        return list;
    }
    // The cell that shows the entry with that id.
    static GameObject* Cell(Pay& list, int id) {
        for (DeBugPayConfigItem* item : Core::FindAllComponents<DeBugPayConfigItem>(&list.gameObject()))
            if (item->gameObject().ActiveInHierarchy() && item->id == id) return &item->gameObject();
        ADD_FAILURE() << "no cell for " << id;
        return nullptr;
    }
};

TEST_F(PayConfigList, TheListShowsEveryRowWithItsProduct) {
    Pay* list = OpenList();
    ASSERT_EQ(list->_pageData.size(), 4u);
    // The entries keep the order of the table, not that of their ids, and the dropped row leaves
    // no gap: 42 directly follows 27.
    EXPECT_EQ(list->_pageData[1].id, 42);
    GameObject* cell = Cell(*list, 42);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->GetComponentInChildren<Label>()->Text(), "Dark growth fund 2 productId: 1043");
    Tap(*Find("UI Root/Camera/PopupNest/PayConfigPopup/Window/Close"));
    Frames(1);
    EXPECT_EQ(GameObject::Find("UI Root/Camera/PopupNest/PayConfigPopup"), nullptr);
}

TEST_F(PayConfigList, Entry27OpensTheGoldGiftAtStepThreeWithTwoPacksBought) {
    RunGoldGift();
    Pay* list = OpenList();
    // A handle and not a pointer, because the list is destroyed during the test and the handle can
    // still be asked afterwards.
    Handle<GameObject> self = list->gameObject().GetHandle();
    Tap(*Cell(*list, 27));
    // Step 3 means that packs 1 and 2 count as bought and pack 3 is the one on offer. The full
    // list is compared, so the order is checked too: the gift is dealt and shown first, then the
    // packs are marked, then the widgets refresh. RunGoldGift runs after the record was cleared
    // and must add nothing to it.
    const std::vector<std::string> expected = {
        "Quillmoor_GoldGradePayDB.DealNewPop",
        "Quillmoor_GoldGradePayOutTime.DealStartShow",
        "Quillmoor_GoldGradePayDB.SetSimpleStateGoldGrade 1 bought",
        "Quillmoor_GoldGradePayDB.SetSimpleStateGoldGrade 2 bought",
        "Quillmoor_GoldGradePayDB.SetSimpleStateGoldGrade 3 not bought",
        "Quillmoor_StoreGridWidget.UpdateCheckTimeGiftPayButton",
        "Quillmoor_StoreGridWidget.reflashWidget",
    };
    EXPECT_EQ(StandInCalls::Calls(), expected);
    EXPECT_EQ(Manager().timeGiftScreen, SS::GoldGradePay);
    EXPECT_FALSE(StateManager::DarkMode());
    // At 0.6 s the screen has changed while the list is still there; a further 0.5 s makes 1.1 s,
    // past the list's closing time of 1 s.
    Frames(Seconds(0.6f));
    EXPECT_EQ(StateManager::ScreenState(), SS::TimeGiftPay);
    EXPECT_FALSE(self.IsNull());
    Frames(Seconds(0.5f));
    EXPECT_TRUE(self.IsNull()) << "the list closes a second after the tap";
}

TEST_F(PayConfigList, Entry42SwitchesToDarkModeBeforeOpeningTheGrowthFundOnTab2) {
    ASSERT_FALSE(StateManager::DarkMode());
    // The mode is noted at the moment the growth fund opens. Reading it only at the end could not
    // tell whether the switch came before or after the opening. The single entry also shows that
    // it opened once.
    std::vector<bool> darkWhenOpened;
    auto sub = Events::Instance()->UI_On_GrowthFund.Subscribe([&darkWhenOpened](bool on, const std::any&) {
        if (on) darkWhenOpened.push_back(StateManager::DarkMode());
    });
    Pay* list = OpenList();
    Tap(*Cell(*list, 42));
    EXPECT_TRUE(StateManager::DarkMode());
    EXPECT_EQ(StateManager::ScreenState(), SS::GrowthFund);
    EXPECT_EQ(darkWhenOpened, std::vector<bool>{true});
    EXPECT_EQ(StandInCalls::Count("Quillmoor_LeftStoreGridWidget.GrowthFundClicked 2"), 1);
}

TEST_F(PayConfigList, Entry62OnlyClosesTheList) {
    Pay* list = OpenList();
    Handle<GameObject> self = list->gameObject().GetHandle();
    Tap(*Cell(*list, 62));
    // 0.9 s and then 0.2 s bracket the closing time of 1 s, which holds even for an id that opens
    // no offer.
    Frames(Seconds(0.9f));
    EXPECT_TRUE(StandInCalls::Calls().empty());
    EXPECT_EQ(StateManager::ScreenState(), SS::MainLobby);
    EXPECT_FALSE(self.IsNull());
    Frames(Seconds(0.2f));
    EXPECT_TRUE(self.IsNull());
}

TEST_F(DebugTools, TheButtonAndTheMenuShowOnlyWithTheLoggerOn) {
    for (bool logOn : {false, true}) {
        SCOPED_TRACE(logOn);
        Log::SetEnabled(logOn);
        // The logger is set before the controls are created, and each pass builds its own holder
        // and destroys it at once, so the two passes never share controls.
        GameObject* holder = GameObject::Create("Holder", camera).Get();
        DebugToolTemplates::AddDebugControls(*holder);
        Frames(2);
        EXPECT_EQ(holder->FindChild("Debug")->ActiveSelf(), logOn);
        EXPECT_EQ(holder->FindChild("DebugMenu")->ActiveSelf(), logOn);
        EXPECT_TRUE(holder->FindChild("GM")->ActiveSelf()) << "the XP buttons work wherever they are placed";
        DestroyImmediate(holder);
    }
    // With the logger on but the global flag off, the menu hides too.
    GeneralManager::isDebug = false;
    GameObject* holder = GameObject::Create("Holder", camera).Get();
    DebugToolTemplates::AddDebugControls(*holder);
    Frames(2);
    EXPECT_FALSE(holder->FindChild("DebugMenu")->ActiveSelf());
    EXPECT_TRUE(holder->FindChild("Debug")->ActiveSelf());
    // The flag is static and the fixture's TearDown does not touch it, so the test puts it back
    // itself.
    GeneralManager::isDebug = true;
}

TEST_F(DebugTools, TheDebugControlsActThroughTheirButtons) {
    Log::SetEnabled(true);
    GameObject* holder = GameObject::Create("Holder", camera).Get();
    DebugToolTemplates::AddDebugControls(*holder);
    Frames(2);
    int passes = 0;
    auto sub = Events::Instance()->On_Sublevel_Beat.Subscribe([&passes] { ++passes; });
    Tap(*holder->FindChild("DebugMenu/PassLevel"));
    EXPECT_EQ(passes, 1);

    Preferences::SetString("anything", "x");
    Tap(*holder->FindChild("DebugMenu/ClearData"));
    EXPECT_FALSE(Preferences::HasKey("anything"));

    // The level is set after ClearData, which wipes the preferences. From 5, one tap up gives 6
    // and two taps down give 4, so each tap moves a single level.
    UserProfile::SetXPLevel(5);
    Tap(*holder->FindChild("GM/GMUp"));
    EXPECT_EQ(UserProfile::XPLevel(), 6);
    Tap(*holder->FindChild("GM/GMDown"));
    Tap(*holder->FindChild("GM/GMDown"));
    EXPECT_EQ(UserProfile::XPLevel(), 4);

    Tap(*holder->FindChild("Debug"));
    EXPECT_TRUE(PopupOpen());
}

class Shortcuts : public DebugTools {
protected:
    void SetUp() override {
        DebugTools::SetUp();
        // The flag is static and makes a further instance destroy itself. Left set by an earlier
        // test, it would remove the first instance of the next one.
        DebugShortcuts::loaded = false;
    }
    void TearDown() override {
        Application::SetPlatform(RuntimePlatform::Desktop);
        DebugTools::TearDown();
    }
    static void Key(KeyCode k, bool down) {
        // One key event per frame, so a press and its release are seen in different frames. A
        // modifier stays held until its release is sent, which is how the tests build
        // combinations.
        Input::QueueKey(k, down);
        Frames(1);
    }
};

TEST_F(Shortcuts, OutsideTheEditorTheShortcutsDestroyThemselves) {
    Handle<GameObject> o = GameObject::Create("Shortcuts")->GetHandle();
    o->AddComponent<DebugShortcuts>();
    Frames(1);
    EXPECT_TRUE(o.IsNull());
    UserProfile::SetGold(5);
    Input::QueueKeyTap(KeyCode::G);
    Frames(3);
    EXPECT_EQ(UserProfile::Gold(), 5);
}

TEST_F(Shortcuts, InTheEditorOneInstanceChangesThePlayersState) {
    Application::SetPlatform(RuntimePlatform::Editor);
    GameObject::Create("Shortcuts")->AddComponent<DebugShortcuts>();
    Handle<GameObject> second = GameObject::Create("Shortcuts2")->GetHandle();
    second->AddComponent<DebugShortcuts>();
    Frames(1);
    EXPECT_TRUE(second.IsNull()) << "a second instance destroys itself";

    // Gold and gems start above zero to show that G adds: 5 + 50000 = 50005 and 1 + 10000 = 10001.
    UserProfile::SetGold(5);
    UserProfile::SetGems(1);
    UserProfile::SetDarkGold(0);
    Key(KeyCode::G, true);
    EXPECT_EQ(UserProfile::Gold(), 5) << "released, not pressed";
    Key(KeyCode::G, false);
    EXPECT_EQ(UserProfile::Gold(), 50005);
    EXPECT_EQ(UserProfile::DarkGold(), 5000);
    EXPECT_EQ(UserProfile::Gems(), 10001);

    // Shift+Ctrl+5 on its press: arena keys 0; K released: keys, dark keys and arena keys up.
    UserProfile::SetArenaKeys(3);
    UserProfile::SetKeys(1);
    UserProfile::SetDarkKeys(2);
    Key(KeyCode::LeftShift, true);
    Key(KeyCode::LeftControl, true);
    Key(KeyCode::Alpha5, true);
    EXPECT_EQ(UserProfile::ArenaKeys(), 0);
    Key(KeyCode::Alpha5, false);
    // Only Control is let go; Shift stays down for the Shift+N that follows.
    Key(KeyCode::LeftControl, false);
    Key(KeyCode::N, true);
    Key(KeyCode::N, false);  // Shift+N: the balances to 0
    EXPECT_EQ(UserProfile::Gold(), 0);
    EXPECT_EQ(UserProfile::Gems(), 0);
    // Shift has to be up before K, which is tested here without modifiers. It adds 5 keys (1 to 6)
    // and 10 dark keys (2 to 12), while the arena keys rise from 0 by 5 at most and stop at their
    // cap.
    Key(KeyCode::LeftShift, false);
    Key(KeyCode::K, true);
    Key(KeyCode::K, false);
    EXPECT_EQ(UserProfile::Keys(), 6);
    EXPECT_EQ(UserProfile::DarkKeys(), 12);
    EXPECT_EQ(UserProfile::ArenaKeys(), std::min(5, Tuning::ArenaKeysCap));

    UserProfile::SetXPLevel(3);
    Key(KeyCode::LeftShift, true);
    Key(KeyCode::X, true);
    Key(KeyCode::X, false);
    EXPECT_EQ(UserProfile::XPLevel(), 4);
}

TEST_F(Shortcuts, TheProfilesDebugResetsAnswerTheirKeys) {
    using D = Enums::LevelDrop;
    Application::SetPlatform(RuntimePlatform::Editor);
    GameObject::Create("Shortcuts")->AddComponent<DebugShortcuts>();
    Frames(1);
    // Everything the resets touch gets a value of its own first, so that a key that does nothing
    // is noticed. The starter bundle is bought so that its return after H means something.
    UserProfile::SetAmuletRawLevel(Enums::HeroClass::Samurai, 6);
    UserProfile::AddRecipeItem(D::gemstone_00_emerald, 3, true);
    UserProfile::SetArenaCoins(40);
    UserProfile::SetArenaProgress(2);
    UserProfile::SetArenaLevelProgress(5);
    UserProfile::AddFigToBundleHistory(7, false);
    UserProfile::PurchaseStarterBundle(false, false, false);

    // Held Shift+Ctrl: J, M and 6 act on their press.
    Key(KeyCode::LeftShift, true);
    Key(KeyCode::LeftControl, true);
    Key(KeyCode::J, true);
    EXPECT_EQ(UserProfile::GetAmuletRawLevel(Enums::HeroClass::Samurai), -1);
    // J adds 100 to what is there: the emeralds go from 3 to 103, while the other gemstones start
    // at 0 and reach 100.
    EXPECT_EQ(UserProfile::GetRecipeItem(D::gemstone_00_emerald), 103);
    for (int d = Enums::ToInt(D::gemstone_00_aquamarine); d <= Enums::ToInt(D::gemstone_02_turquoise); ++d)
        EXPECT_EQ(UserProfile::GetRecipeItem(static_cast<D>(d)), 100) << d;
    EXPECT_EQ(UserProfile::GetRecipeItem(D::spriter_00_rain), 0) << "fifteen gemstones, nothing after them";
    Key(KeyCode::J, false);
    Key(KeyCode::M, true);
    EXPECT_EQ(UserProfile::ArenaProgress(), 3);
    Key(KeyCode::M, false);
    Key(KeyCode::Alpha6, true);
    EXPECT_EQ(UserProfile::ArenaCoins(), 0);
    EXPECT_EQ(UserProfile::ArenaProgress(), 0);
    EXPECT_EQ(UserProfile::ArenaLevelProgress(), 0);
    Key(KeyCode::Alpha6, false);
    Key(KeyCode::LeftControl, false);
    Key(KeyCode::LeftShift, false);

    // H released: the history cleared and the bundles restarted, which offers the starter
    // pack again.
    Key(KeyCode::H, true);
    // Still there while H is down: unlike J, M and 6, this key acts on its release.
    EXPECT_EQ(UserProfile::BundleHistory(false), std::vector<int>{7});
    Key(KeyCode::H, false);
    EXPECT_TRUE(UserProfile::BundleHistory(false).empty());
    const BundleData* bundle = UserProfile::GetBundleData(false);
    ASSERT_NE(bundle, nullptr);
    EXPECT_EQ(bundle->BundleType, Enums::BundleTypes::Starter);
}

TEST_F(Shortcuts, ShiftBLeavesOneXpToTheNextLevelAndOpensTheThreeStagesAfterForestBeachAndMountains) {
    using Stage = Enums::StageType;
    Application::SetPlatform(RuntimePlatform::Editor);
    GameObject::Create("Shortcuts")->AddComponent<DebugShortcuts>();
    Frames(1);
    UserProfile::SetXPLevel(6);
    UserProfile::SetXP(0);
    auto open = [](Stage stage) {
        // The result is kept in a local so that begin and end belong to the same container.
        const auto stages = UserProfile::UnlockedStages();
        return std::find(stages.begin(), stages.end(), stage) != stages.end();
    };
    for (Stage stage : {Stage::Beach, Stage::Mountains, Stage::Snow}) ASSERT_FALSE(open(stage));
    Key(KeyCode::LeftShift, true);
    Key(KeyCode::B, true);
    Key(KeyCode::B, false);
    EXPECT_EQ(UserProfile::XP(), UserProfile::XpRequired() - 1);
    EXPECT_EQ(UserProfile::XPLevel(), 6) << "one short of the level-up";
    for (Stage stage : {Stage::Beach, Stage::Mountains, Stage::Snow}) EXPECT_TRUE(open(stage)) << Enums::ToString(stage);
    // The shortcut stops after its three stages; it does not open everything.
    EXPECT_FALSE(open(Stage::Swamp));
}

TEST_F(Shortcuts, TheArrowWinsTheStagesNextLevelAndShiftFullStopTheNext49) {
    Application::SetPlatform(RuntimePlatform::Editor);
    GameObject::Create("Shortcuts")->AddComponent<DebugShortcuts>();
    Frames(1);
    UserProfile::UnlockNextStage(Enums::ToInt(Enums::StageType::Forest));  // Beach
    // The stage and the level index are set by hand, as no battle has been started that would
    // choose them.
    LevelManager::CurrentStage = Enums::StageType::Beach;
    LevelManager::CurrentLevelIndex = 0;
    // Returns a fresh copy on each call, so the counts below are never stale. It relies on Beach
    // being open, because at() throws for a missing stage.
    auto beach = [] { return UserProfile::ActiveLevelProgress().at(Enums::StageType::Beach); };
    ASSERT_TRUE(beach().empty());

    Key(KeyCode::RightArrow, true);
    Key(KeyCode::RightArrow, false);
    ASSERT_EQ(beach().size(), 1u);
    Key(KeyCode::LeftShift, true);
    const int saves = UserProfile::SavesWritten();
    Key(KeyCode::Period, true);
    Key(KeyCode::Period, false);
    EXPECT_EQ(UserProfile::SavesWritten(), saves + 1) << "one save for the 49 wins";
    Key(KeyCode::LeftShift, false);
    // One win from the arrow and 49 from Shift+full stop.
    ASSERT_EQ(beach().size(), 50u);
    int threes = 0;
    for (const auto& level : beach()) {
        EXPECT_TRUE(level.Stars == 2 || level.Stars == 3) << level.Stars;
        threes += level.Stars == 3;
    }
    // The stars are random, so the bound is loose. At a chance of 0.8 or more, 40 or more of the
    // 50 levels are expected to have three stars, and 25 lies about five standard deviations below
    // that.
    EXPECT_GT(threes, 25) << "three stars at a chance of 0.8 and 0.9";
}

TEST_F(Shortcuts, ShiftPageUpCountsATurnAndLLeavesThePartyOneHealthOnlyInABattle) {
    Application::SetPlatform(RuntimePlatform::Editor);
    GameObject::Create("Shortcuts")->AddComponent<DebugShortcuts>();
    Frames(1);
    BattleStatsProfile::SetTurns(4);
    BattleStatsProfile::SetCurrentHealth(300);
    Key(KeyCode::LeftShift, true);
    Key(KeyCode::PageUp, true);
    Key(KeyCode::PageUp, false);
    Key(KeyCode::LeftShift, false);
    EXPECT_EQ(BattleStatsProfile::Turns(), 5);
    Key(KeyCode::PageUp, true);
    Key(KeyCode::PageUp, false);
    EXPECT_EQ(BattleStatsProfile::Turns(), 5) << "PageUp alone counts nothing";

    Key(KeyCode::L, true);
    Key(KeyCode::L, false);
    EXPECT_EQ(BattleStatsProfile::CurrentHealth(), 300) << "not in a battle";
    StateManager::SetScreenState(SS::Gameplay);
    Key(KeyCode::L, true);
    Key(KeyCode::L, false);
    EXPECT_EQ(BattleStatsProfile::CurrentHealth(), 1);
    // The turn count is static, so it goes back to 0 for the tests that follow.
    BattleStatsProfile::SetTurns(0);
}

TEST_F(Shortcuts, ShiftHomeOpensTheNextStageAndShiftUpCompletesTheLatestOne) {
    using Stage = Enums::StageType;
    using E = Enums::EnemyType;
    Application::SetPlatform(RuntimePlatform::Editor);
    GameObject::Create("Shortcuts")->AddComponent<DebugShortcuts>();
    Frames(1);
    auto stars = [](E type) {
        const StoreData* store = UserProfile::GetStoreData(type);
        // -99 stands for no store at all. It has to differ from -1, which is a real star value, as
        // the check on Bee shows.
        return store ? store->Stars() : -99;
    };
    // Tells three cases apart: -1 for a stage that is not open, 0 for one that is open with
    // nothing won, and otherwise the number of levels won.
    auto won = [](Stage stage) {
        const auto& book = UserProfile::ActiveLevelProgress();
        const auto it = book.find(stage);
        return it == book.end() ? -1 : static_cast<int>(it->second.size());
    };
    // The level table must be loaded before the boss index can be asked for, and the restaurants
    // must exist for their stars to be read.
    LevelDB::Init();
    UserProfile::CreateRestaurants();
    ASSERT_EQ(won(Stage::Beach), -1) << "a new player has only Forest";
    Key(KeyCode::LeftShift, true);
    Key(KeyCode::Home, true);
    Key(KeyCode::Home, false);
    EXPECT_EQ(won(Stage::Beach), 0) << "Beach is open";
    EXPECT_EQ(won(Stage::Mountains), -1);
    for (E type : {E::Blob, E::Mushroom, E::Snake}) EXPECT_EQ(stars(type), 1) << Enums::ToString(type);
    EXPECT_EQ(stars(E::Bee), -1) << "only the three stalls";

    // Shift+Up: Beach (the latest) is won up to its last boss level, the next stage opens.
    Key(KeyCode::UpArrow, true);
    Key(KeyCode::UpArrow, false);
    // The boss index counts from 0, so winning up to and including that level gives one more win
    // than the index.
    EXPECT_EQ(won(Stage::Beach), LevelDB::GetLastBossIndex(Stage::Beach) + 1);
    EXPECT_EQ(won(Stage::Mountains), 0);
    EXPECT_EQ(UserProfile::XPLevel(), 40);
    const auto& types = StoreData::StoreTypes();
    for (int i = 0; i < 5; ++i) EXPECT_EQ(stars(types[static_cast<std::size_t>(i)]), 1) << i;
    // Again: Mountains is the latest now and has nothing won, so it is the one completed.
    Key(KeyCode::UpArrow, true);
    Key(KeyCode::UpArrow, false);
    EXPECT_EQ(won(Stage::Mountains), LevelDB::GetLastBossIndex(Stage::Mountains) + 1);
    EXPECT_EQ(won(Stage::Snow), 0);
    Key(KeyCode::LeftShift, false);
    // The table was loaded by this test, so it is emptied here and the next test does not find it
    // filled.
    LevelDB::Reset();
}

}  // namespace
}  // namespace qm::test
#endif
