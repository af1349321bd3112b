/*
 * Moves the screen state machine through its transitions and compares the notices it raises, in
 * order, with the expected text. The fixture subscribes a recorder to the event hub and installs a
 * platform object that keeps reported checkpoints, so a test calls StateManager and then reads two
 * plain lists. StateManager is static, so its state and previous state carry over from call to
 * call; tests set a known start with Reach or Reset and clear the lists before the step they
 * check. The later tests cover nested transitions, a missing hub, the dark mode music and the
 * battle flags.
 */
#include <any>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "data/HeroData.h"
#include "platform/device/AudioSource.h"
#include "sdk/OrsinaSDKManager.h"
#include "tests/shell/popup_test_support.h"

namespace qm::test {
namespace {

using SS = Enums::ScreenState;

// A platform object that records the checkpoints reported through it.
class RecordingPlatform : public OrsinaSDKBase {
public:
    // Entering the lobby arrives here as the key "MainScene", which MainSceneDots counts.
    void CustomEventDot(const std::string& key) override { dots.push_back(key); }
    std::vector<std::string> dots;
};

// Every screen launch notice of the hub written down as "Notice(arguments)", in raise order.
class StateMachine : public PopupTest {
protected:
    // The base set-up has to run first, because the hub subscribed to below comes from it. These
    // subscriptions are made before a test adds its own, so a notice is written down before a
    // test's handler can react to it.
    void SetUp() override {
        PopupTest::SetUp();
        // The fixture keeps its own shared pointer so that tests can read the checkpoints after
        // the SDK manager has been given the object.
        platform = std::make_shared<RecordingPlatform>();
        OrsinaSDKManager::GetInstance()->SetSdk(platform);
        Events& h = *hub;
        // Notices that carry only the on flag share one handler through this table; those with a
        // payload are subscribed one by one below, as each payload needs its own text. A new plain
        // notice must be added here, or its absence from the record proves nothing.
        const std::vector<std::pair<const char*, HandlerList<bool>*>> flags = {
            {"UI_On_Lobby", &h.UI_On_Lobby},         {"UI_On_Zone", &h.UI_On_Zone},
            {"UI_On_Levels", &h.UI_On_Levels},       {"UI_On_Team", &h.UI_On_Team},
            {"UI_On_Results", &h.UI_On_Results},     {"UI_On_Stall", &h.UI_On_Stall},
            {"UI_On_Shop", &h.UI_On_Shop},           {"UI_On_Chests", &h.UI_On_Chests},
            {"UI_On_Gift", &h.UI_On_Gift},           {"UI_On_Heroes", &h.UI_On_Heroes},
            {"UI_On_Daily", &h.UI_On_Daily},         {"UI_On_Settings", &h.UI_On_Settings},
            {"UI_On_Arena", &h.UI_On_Arena},         {"UI_On_FirstPay", &h.UI_On_FirstPay},
            {"UI_On_TotalPay", &h.UI_On_TotalPay},   {"UI_On_OnLine", &h.UI_On_OnLine},
            {"UI_On_NewUser", &h.UI_On_NewUser},     {"UI_On_PassPay", &h.UI_On_PassPay},
            {"UI_On_DailyTimePay", &h.UI_On_DailyTimePay}, {"UI_On_CardPay", &h.UI_On_CardPay},
            {"UI_On_KeyStorePay", &h.UI_On_KeyStorePay},   {"UI_On_StagePay", &h.UI_On_StagePay},
            {"UI_On_GiftTimePay", &h.UI_On_GiftTimePay},   {"UI_On_GemShop", &h.UI_On_GemShop},
            {"UI_On_TimeGiftPay", &h.UI_On_TimeGiftPay},   {"UI_On_Spirite", &h.UI_On_Spirite},
            {"UI_On_Fetter", &h.UI_On_Fetter},       {"UI_On_DarkMode", &h.UI_On_DarkMode},
        };
        // The name is copied into the handler because the table is local to this function while
        // the handler runs later. The init capture is also needed because C++17 does not let a
        // lambda capture a structured binding by name.
        for (const auto& [name, list] : flags)
            subs.push_back(list->Subscribe([this, n = std::string(name)](bool on) { Note(n, On(on)); }));
        // A missing node is written as "null", so leaving the level details reads
        // "UI_On_LevelDetails(false,null)" and entering with level 4 reads
        // "UI_On_LevelDetails(true,node 4)".
        subs.push_back(h.UI_On_LevelDetails.Subscribe([this](bool on, std::shared_ptr<StarNodeData> node) {
            Note("UI_On_LevelDetails", On(on) + "," + (node ? "node " + std::to_string(node->LevelIndex) : "null"));
        }));
        subs.push_back(h.UI_On_HeroDetails.Subscribe([this](bool on, std::shared_ptr<HeroData> hero) {
            Note("UI_On_HeroDetails", On(on) + "," + (hero ? "hero " + std::to_string(hero->Index) : "null"));
        }));
        // An enum cannot be null, so a transition without an item shows up as None.
        subs.push_back(h.UI_On_ItemPopup.Subscribe(
            [this](bool on, Enums::LevelDrop drop) { Note("UI_On_ItemPopup", On(on) + "," + Enums::ToString(drop)); }));
        subs.push_back(h.UI_On_Amulets.Subscribe(
            [this](bool on, Enums::HeroClass c) { Note("UI_On_Amulets", On(on) + "," + Enums::ToString(c)); }));
        // The pointer form of any_cast gives null on a type mismatch instead of throwing. An int
        // is written as its number, a value of another type as "?", and an empty payload as
        // "null".
        subs.push_back(h.UI_On_GrowthFund.Subscribe([this](bool on, std::any obj) {
            const int* index = std::any_cast<int>(&obj);
            Note("UI_On_GrowthFund", On(on) + "," + (index ? std::to_string(*index) : obj.has_value() ? "?" : "null"));
        }));
    }
    static std::string On(bool on) { return on ? "true" : "false"; }
    void Note(const std::string& notice, const std::string& args) { notices.push_back(notice + "(" + args + ")"); }
    int MainSceneDots() const {
        int n = 0;
        for (const auto& d : platform->dots) n += d == "MainScene" ? 1 : 0;
        return n;
    }
    // Into a state by the same rules a screen uses, with nothing recorded.
    void Reach(SS state) {
        // Uses a real transition, so the previous state moves along as well: Reach(MainLobby)
        // followed by Reach(Shop) leaves MainLobby as the previous state. The checkpoints are
        // cleared along with the notices.
        StateManager::GoTo(state);
        notices.clear();
        platform->dots.clear();
    }

    std::shared_ptr<RecordingPlatform> platform;
    // Holds the subscriptions for as long as the fixture lives; the handlers write into this
    // object.
    std::vector<Subscription> subs;
    std::vector<std::string> notices;
};

// Only the level is set, as it is the one field the recorder prints.
std::shared_ptr<StarNodeData> Node(int level) {
    auto n = std::make_shared<StarNodeData>();
    n->LevelIndex = level;
    return n;
}

std::shared_ptr<HeroData> Hero(int index) {
    auto h = std::make_shared<HeroData>();
    h->Index = index;
    return h;
}

// Each case starts from a reset machine, walks its path, runs its optional extra step and then
// makes the one transition whose notices and resulting states are compared.
TEST_F(StateMachine, TransitionsRaiseTheLeaveThenTheEnterNotice) {
    struct Case {
        const char* what;
        std::vector<SS> path;  // states passed through first (GoTo), in order
        // For set-up that path cannot express, such as entering with a payload or writing the
        // state directly; left empty, it is skipped.
        std::function<void()> before;
        SS to;
        // An empty value means that the transition is made without a payload.
        std::any pass;
        std::vector<std::string> expected;
        SS state, previous;
    };
    // The payload belongs to the screen being entered: going from the level details to the hero
    // details with hero 7 gives (false,null) and then (true,hero 7). The growth fund is the
    // exception, as its leave notice repeats the payload, so leaving with 5 gives (false,5).
    // Loading raises nothing and also overwrites the previous state with Loading.
    const std::vector<Case> cases = {
        {"the same state again raises nothing and keeps the previous state", {SS::MainLobby, SS::Shop}, {}, SS::Shop, {},
         {}, SS::Shop, SS::MainLobby},
        {"Loading forgets the screen without its leave notice", {SS::MainLobby, SS::Heroes}, {}, SS::Loading, {}, {},
         SS::Loading, SS::Loading},
        {"the lobby from Loading: only its enter notice", {}, {}, SS::MainLobby, {}, {"UI_On_Lobby(true)"}, SS::MainLobby,
         SS::Loading},
        {"Gameplay raises only the leave notice of the level details", {SS::MainLobby, SS::LevelDetails}, {},
         SS::Gameplay, {}, {"UI_On_LevelDetails(false,null)"}, SS::Gameplay, SS::LevelDetails},
        {"the hero details get their hero; the level details leave with none", {SS::MainLobby, SS::LevelDetails}, {},
         SS::HeroDetails, Hero(7), {"UI_On_LevelDetails(false,null)", "UI_On_HeroDetails(true,hero 7)"},
         SS::HeroDetails, SS::LevelDetails},
        {"the level details get their node", {SS::MainLobby}, {}, SS::LevelDetails, Node(4),
         {"UI_On_Lobby(false)", "UI_On_LevelDetails(true,node 4)"}, SS::LevelDetails, SS::MainLobby},
        {"the item details without a payload show None", {SS::MainLobby}, {}, SS::ItemDetails, {},
         {"UI_On_Lobby(false)", "UI_On_ItemPopup(true,None)"}, SS::ItemDetails, SS::MainLobby},
        {"the item details with their item; their leave notice carries None", {SS::MainLobby}, [] {
             // Enters with an item of its own, since the path steps pass no payload. Leaving then
             // carries a different item, and the leave notice must still say None, so neither of
             // the two leaks into it.
             StateManager::GoTo(SS::ItemDetails, Enums::LevelDrop::token_Ninja);
         }, SS::MainLobby, Enums::LevelDrop::token_Mage, {"UI_On_ItemPopup(false,None)", "UI_On_Lobby(true)"},
         SS::MainLobby, SS::ItemDetails},
        {"the amulets without a payload show the class None", {SS::MainLobby}, {}, SS::Amulets, {},
         {"UI_On_Lobby(false)", "UI_On_Amulets(true,None)"}, SS::Amulets, SS::MainLobby},
        {"the amulets with a class; leaving carries None", {SS::MainLobby, SS::Amulets}, {}, SS::Heroes,
         Enums::HeroClass::Samurai, {"UI_On_Amulets(false,None)", "UI_On_Heroes(true)"}, SS::Heroes, SS::Amulets},
        {"the growth fund gets its index", {SS::MainLobby}, {}, SS::GrowthFund, 2,
         {"UI_On_Lobby(false)", "UI_On_GrowthFund(true,2)"}, SS::GrowthFund, SS::MainLobby},
        {"the growth fund's leave notice carries the payload of the transition", {SS::MainLobby, SS::GrowthFund}, {},
         SS::MainLobby, 5, {"UI_On_GrowthFund(false,5)", "UI_On_Lobby(true)"}, SS::MainLobby, SS::GrowthFund},
        {"a state without a notice is still recorded", {SS::MainLobby, SS::Shop}, {}, SS::GoldGradePay, {},
         {"UI_On_Shop(false)"}, SS::GoldGradePay, SS::Shop},
        {"leaving a state without a notice raises only the enter notice", {SS::MainLobby, SS::LevelUp}, {}, SS::Team, {},
         {"UI_On_Team(true)"}, SS::Team, SS::LevelUp},
        {"a plain write of the state picks the leave notice", {SS::MainLobby, SS::Shop},
         [] { StateManager::SetScreenState(SS::Chests); }, SS::MainLobby, {},
         {"UI_On_Chests(false)", "UI_On_Lobby(true)"}, SS::MainLobby, SS::Chests},
        {"a payload of another type is refused: the hero details get none", {SS::MainLobby}, {}, SS::HeroDetails, 5,
         {"UI_On_Lobby(false)", "UI_On_HeroDetails(true,null)"}, SS::HeroDetails, SS::MainLobby},
        {"a node where an item belongs is refused: the item details get None", {SS::MainLobby}, {}, SS::ItemDetails,
         Node(1), {"UI_On_Lobby(false)", "UI_On_ItemPopup(true,None)"}, SS::ItemDetails, SS::MainLobby},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Reset puts both the current and the previous state at Loading, which is where a case
        // with an empty path begins.
        StateManager::Reset();
        for (SS s : c.path) StateManager::GoTo(s);
        if (c.before) c.before();
        // Cleared only after the path and the extra step, as both may raise notices of their own.
        notices.clear();
        StateManager::GoTo(c.to, c.pass);
        // Comparing whole lists checks the order and also that no further notice was raised.
        EXPECT_EQ(notices, c.expected);
        EXPECT_EQ(StateManager::ScreenState(), c.state);
        EXPECT_EQ(StateManager::PreviousState(), c.previous);
    }
}

TEST_F(StateMachine, EveryScreenWithANoticeRaisesItsOwnOnEnterAndOnLeave) {
    struct Row {
        SS state;
        const char* notice;
    };
    // Only screens whose notice carries just the flag are listed; those with a payload are covered
    // by the table of the test above.
    const Row rows[] = {
        {SS::Zone, "UI_On_Zone"},          {SS::Levels, "UI_On_Levels"},        {SS::Team, "UI_On_Team"},
        {SS::Results, "UI_On_Results"},    {SS::Stall, "UI_On_Stall"},          {SS::Shop, "UI_On_Shop"},
        {SS::Chests, "UI_On_Chests"},      {SS::Gift, "UI_On_Gift"},            {SS::Heroes, "UI_On_Heroes"},
        {SS::Daily, "UI_On_Daily"},        {SS::Settings, "UI_On_Settings"},    {SS::Arena, "UI_On_Arena"},
        {SS::FirstPay, "UI_On_FirstPay"},  {SS::TotalPay, "UI_On_TotalPay"},    {SS::OnLine, "UI_On_OnLine"},
        {SS::NewUser, "UI_On_NewUser"},    {SS::PassPay, "UI_On_PassPay"},      {SS::DailyTimePay, "UI_On_DailyTimePay"},
        {SS::CardPay, "UI_On_CardPay"},    {SS::KeyStorePay, "UI_On_KeyStorePay"}, {SS::StagePay, "UI_On_StagePay"},
        {SS::GiftTimePay, "UI_On_GiftTimePay"}, {SS::GemShop, "UI_On_GemShop"}, {SS::TimeGiftPay, "UI_On_TimeGiftPay"},
        {SS::Spirite, "UI_On_Spirite"},    {SS::Fetter, "UI_On_Fetter"},
    };
    // Each round ends in the lobby again, so every row starts from the same state. For the shop
    // that means lobby off, shop on, then shop off, lobby on.
    Reach(SS::MainLobby);
    for (const Row& r : rows) {
        SCOPED_TRACE(r.notice);
        StateManager::GoTo(r.state);
        EXPECT_EQ(notices, (std::vector<std::string>{"UI_On_Lobby(false)", std::string(r.notice) + "(true)"}));
        notices.clear();
        StateManager::GoTo(SS::MainLobby);
        EXPECT_EQ(notices, (std::vector<std::string>{std::string(r.notice) + "(false)", "UI_On_Lobby(true)"}));
        notices.clear();
    }
    // These states have no notice of their own, so only the lobby's half of each transition is
    // seen. None is accepted as a state like the others.
    for (SS quiet : {SS::LevelUp, SS::Gameplay, SS::GoldGradePay, SS::EvoGradePay, SS::SpriterRainPay, SS::None}) {
        SCOPED_TRACE(Enums::ToString(quiet));
        StateManager::GoTo(quiet);
        EXPECT_EQ(notices, std::vector<std::string>{"UI_On_Lobby(false)"});
        notices.clear();
        StateManager::GoTo(SS::MainLobby);
        EXPECT_EQ(notices, std::vector<std::string>{"UI_On_Lobby(true)"});
        notices.clear();
    }
}

TEST_F(StateMachine, TheSameStateIsRefusedWithAWarningButLoadingSilently) {
    Reach(SS::MainLobby);
    Reach(SS::Shop);
    LogCapture log;
    StateManager::GoTo(SS::Shop);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Already set to: Shop"));
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    StateManager::GoTo(SS::Loading);
    // The first move to Loading was a real transition; clearing here makes the count below cover
    // only the repeated one.
    log.Clear();
    StateManager::GoTo(SS::Loading);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0) << "Loading again says nothing";
    // Holds for the move from Shop to Loading too: the shop is dropped without its leave notice.
    EXPECT_TRUE(notices.empty());
}

TEST_F(StateMachine, EnteringTheLobbyClearsTheWaitingScreenAndTellsThePublisherOnce) {
    // Set to a real screen first, so that the None read afterwards must have been written on
    // entering the lobby.
    GeneralManager::ToMonthADCancelScreen = SS::CardPay;
    StateManager::GoTo(SS::MainLobby);
    EXPECT_EQ(GeneralManager::ToMonthADCancelScreen, SS::None);
    EXPECT_EQ(MainSceneDots(), 1);

    // Set again to show that a refused transition stops before its side effects: the value stays
    // CardPay and no second checkpoint is sent.
    GeneralManager::ToMonthADCancelScreen = SS::CardPay;
    StateManager::GoTo(SS::MainLobby);
    EXPECT_EQ(GeneralManager::ToMonthADCancelScreen, SS::CardPay) << "already in the lobby: nothing happens";
    EXPECT_EQ(MainSceneDots(), 1);

    StateManager::GoTo(SS::Shop);
    EXPECT_EQ(MainSceneDots(), 1) << "only the lobby is reported";
    StateManager::GoTo(SS::MainLobby);
    // Each real entry counts, not just the first: the total goes 1, still 1 on the repeat and on
    // the shop, then 2 on coming back.
    EXPECT_EQ(MainSceneDots(), 2);
}

// Only one previous state is remembered, and going back stores the state just left in it. From
// Shop with MainLobby before it, two calls therefore end where they began instead of going further
// back.
TEST_F(StateMachine, GoToPreviousAlternatesBetweenTheLastTwoStates) {
    Reach(SS::MainLobby);
    Reach(SS::Shop);
    StateManager::GoToPrevious();
    EXPECT_EQ(StateManager::ScreenState(), SS::MainLobby);
    EXPECT_EQ(StateManager::PreviousState(), SS::Shop);
    StateManager::GoToPrevious();
    EXPECT_EQ(StateManager::ScreenState(), SS::Shop);
    EXPECT_EQ(StateManager::PreviousState(), SS::MainLobby);
    EXPECT_EQ(notices, (std::vector<std::string>{"UI_On_Shop(false)", "UI_On_Lobby(true)", "UI_On_Lobby(false)",
                                                 "UI_On_Shop(true)"}));
}

TEST_F(StateMachine, AHandlerThatMovesOnCompletesItsTransitionFirst) {
    Reach(SS::MainLobby);
    // The shop, on its leave notice, sends the player to the chests.
    Subscription redirect = hub->UI_On_Lobby.Subscribe([](bool on) {
        // Acts only on the leave notice, so a lobby enter notice would not trigger another move.
        if (!on) StateManager::GoTo(SS::Chests);
    });
    // The state is already Shop when the lobby's leave notice is raised. The nested call therefore
    // leaves Shop and enters Chests, giving Shop(false) and Chests(true), and only then does the
    // outer call raise its Shop(true).
    StateManager::GoTo(SS::Shop);
    EXPECT_EQ(notices, (std::vector<std::string>{"UI_On_Lobby(false)", "UI_On_Shop(false)", "UI_On_Chests(true)",
                                                 "UI_On_Shop(true)"}))
        << "the nested transition completes first; the outer enter notice is still raised";
    // The state is Chests although the last notice raised was Shop(true), so a handler that needs
    // the current screen has to ask StateManager rather than trust the latest notice.
    EXPECT_EQ(StateManager::ScreenState(), SS::Chests);
    EXPECT_EQ(StateManager::PreviousState(), SS::Shop);
}

TEST_F(StateMachine, WithoutAHubTheStateStillMovesAndTheGapIsLogged) {
    // The hub is gone only after the next frame, and the assertion below makes sure of it before
    // the transitions are made. The fixture's hub pointer must not be used from here on.
    Destroy(hub);
    Frames(1);
    ASSERT_TRUE(Events::Instance().IsNull());
    LogCapture log;
    StateManager::GoTo(SS::MainLobby);
    StateManager::GoTo(SS::Shop);
    EXPECT_EQ(StateManager::ScreenState(), SS::Shop);
    EXPECT_EQ(StateManager::PreviousState(), SS::MainLobby);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "NO EVENT HUB"));
}

TEST_F(StateMachine, TheDarkModeSwitchRaisesItsNoticeAndFadesInTheBooksMusicOnce) {
    StateManager::ToggleDarkMode(true);
    // A repeat of the current value is ignored, so the lists below must hold one notice and one
    // start of the track.
    StateManager::ToggleDarkMode(true);
    EXPECT_TRUE(StateManager::DarkMode());
    EXPECT_EQ(notices, std::vector<std::string>{"UI_On_DarkMode(true)"});
    Frames(3);
    AudioSource* music = SoundManager::Instance()->_musicAudioSources.Get();
    ASSERT_NE(music->Clip(), nullptr);
    EXPECT_EQ(music->Clip()->Name(), ClipName(AudioConfig::DarkMarketSong));
    EXPECT_EQ(Plays(AudioConfig::DarkMarketSong), 1) << "the second call switches nothing";
    // Three frames are 3/60 = 0.05 s, well inside the 0.75 s fade, so the volume is still below
    // its target.
    EXPECT_LT(music->Volume(), SoundManager::Instance()->MusicVolume) << "it fades in";
    // With the 0.05 s already run this makes about 0.85 s, past the end of the fade.
    Frames(Seconds(0.8f));
    EXPECT_FLOAT_EQ(music->Volume(), SoundManager::Instance()->MusicVolume) << "over 0.75 s";

    StateManager::ToggleDarkMode(false);
    Frames(3);
    EXPECT_EQ(music->Clip()->Name(), ClipName(AudioConfig::MarketSong));
    EXPECT_EQ(notices, (std::vector<std::string>{"UI_On_DarkMode(true)", "UI_On_DarkMode(false)"}));

    // A plain write switches the book without a notice or music.
    StateManager::SetDarkMode(true);
    // Gives a music change time to show if there were one; the clip must still be the one chosen
    // by the last toggle.
    Frames(3);
    EXPECT_EQ(notices.size(), 2u);
    EXPECT_EQ(music->Clip()->Name(), ClipName(AudioConfig::MarketSong));
}

// The arena flag wins over the book: a battle is a campaign battle whenever the flag is off, and a
// dark battle only when the flag is off and dark mode is on. With dark mode on and no arena, both
// answers are true.
TEST_F(StateMachine, BattleKindFollowsTheArenaFlagAndTheBook) {
    struct Case {
        bool arena, dark, darkBattle, campaign;
    };
    for (Case c : {Case{false, false, false, true}, Case{false, true, true, true}, Case{true, true, false, false},
                   Case{true, false, false, false}}) {
        StateManager::SetArenaBattleStatus(c.arena);
        StateManager::SetDarkMode(c.dark);
        EXPECT_EQ(StateManager::IsArenaBattle(), c.arena);
        EXPECT_EQ(StateManager::IsDarkBattle(), c.darkBattle) << c.arena << c.dark;
        EXPECT_EQ(StateManager::IsCampaignBattle(), c.campaign) << c.arena << c.dark;
    }
    // The last case leaves the arena flag set, so the false read below shows that Reset clears it.
    StateManager::Reset();
    EXPECT_EQ(StateManager::ScreenState(), SS::Loading);
    EXPECT_EQ(StateManager::PreviousState(), SS::Loading);
    EXPECT_FALSE(StateManager::DarkMode());
    EXPECT_FALSE(StateManager::IsArenaBattle());
    EXPECT_TRUE(StateManager::Firstsy());
}

}  // namespace
}  // namespace qm::test
