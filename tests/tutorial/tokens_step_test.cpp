// The onboarding's tokens talk over the real results popup: the third Forest level won in the
// real battle scene (scene 2 as the game builds it, over the shipped tables), its results
// revealed through taps, the fairy's two lines over them, then the results' own way on.
#include <functional>
#include <string>
#include <vector>

#include "battle/flow/BattleScene.h"
#include "platform/device/AnalyticsRecorder.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "results/UI_ResultInsiderXPLevelUpPopup.h"
#include "results/UI_ResultsPopup.h"
#include "shell/hud/UI_SoundMusicButtons.h"
#include "shell/text/LanguageManager.h"
#include "tests/battle/battle_registration_support.h"
#include "tests/battle/battle_test_support.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialRegistration.h"

namespace qm::test {

namespace {
using Flow = Enums::TutorialFlow;

class TokensStepTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetBattleOverShippedTables();
        TutorialManager::Reset();
        LanguageManager::Reset();
        LanguageManager::SetLanguage(LanguageManager::Locations::English);
        UserProfile::SetXPLevel(1);
        UserProfile::SetEnergy(30);
        OrsinaSDK_StorageMgr::GetInstance().SetBool(UI_SoundMusicButtons::kSuggestionKey, false, false);
        RegisterBattleScreens();
        RegisterTutorial();
        BattleScene::Register();
        Application::SetScreenSize(720, 1280);
    }
    void TearDown() override {
        TutorialManager::Reset();
        LanguageManager::Reset();
        ResetBattle();
    }

    static void Frames(int n = 1) { Engine::RunFrames(n, kFrame); }
    static bool RunUntil(const std::function<bool()>& done, int maxFrames = 60 * 20) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    static Tutorial* Overlay() { return Tutorial::Instance().Get(); }
    static UI_ResultsPopup* Results() { return dynamic_cast<UI_ResultsPopup*>(UI_ResultsPopup::Instance.Get()); }
    static void Tap() {
        const Vec2 p{360, 640};
        Input::QueuePointerMove(p);
        Input::QueuePointerDown(p);
        Frames(1);
        Input::QueuePointerUp(p);
        Frames(1);
    }
    // The guide steps reported since the last clear, in order.
    static std::vector<int> GuideSteps() {
        std::vector<int> steps;
        for (const Json& r : AnalyticsRecorder::Recent())
            if (r.value("call", "") == "track" && r.value("event", "") == "GuidePoint")
                steps.push_back(r["properties"].value("guideId", -1));
        return steps;
    }

    // A player with that many Forest levels won plays the next one (after two: the third, the
    // battle the open-stall step started), wins it and taps the results on until their chest
    // is revealed.
    // A replay plays `replayed` (one of those won) instead, from the flow given.
    void WinTheNextForestLevel(int forestRecords, Flow flow = Flow::Collect_03, int replayed = -1) {
        UserProfile::SetLevelProgress(Enums::ModeType::Light, Enums::StageType::Forest,
                                      std::vector<UserProfile::LevelProgress>(static_cast<std::size_t>(forestRecords),
                                                                              UserProfile::LevelProgress(3, true)));
        TutorialManager::SetTutorialFlow(flow);
        LevelManager::CurrentStage = Enums::StageType::Forest;
        LevelManager::CurrentLevelIndex = replayed < 0 ? forestRecords : replayed;
        SceneManager::LoadScene(BattleScene::kBuildIndex);
        ASSERT_TRUE(RunUntil([] { return LevelManager::BattleStarted; }));
        AnalyticsRecorder::ClearRecent();
        // The last enemy falls: the win is booked as the battle books it, then the results.
        LevelManager* level = LevelManager::Instance().Get();
        ASSERT_TRUE(level);
        level->OnSublevelBeat();
        LevelManager::LoadResultsPopup();
        ASSERT_TRUE(RunUntil([] { return Results() != nullptr; }));
        // A tap in the middle continues after the stars and opens the chest.
        for (int i = 0; i < 40 && Results() && !Results()->RevealEnded(); ++i) {
            Tap();
            Frames(40);
        }
        ASSERT_TRUE(Results() && Results()->RevealEnded());
    }
};

}  // namespace

// The third Forest level's results hand over to the tokens talk: the button row waits while
// the fairy says her two lines, each closed by a tap once typed; then the row slides into
// place and the flow goes on to the collect step or, once the first collection is done, to
// the upgrade step. The guide reports come in the order the player meets them.
TEST_F(TokensStepTest, TheTalkOverTheResultsHoldsTheirButtonsAndMovesTheFlowOn) {
    struct Case {
        const char* what;
        bool collected;
        Flow after;
    };
    for (const Case c : {Case{"before the first collection", false, Flow::Collect_03},
                         Case{"after the first collection", true, Flow::Upgrade_05}}) {
        SCOPED_TRACE(c.what);
        SetUp();
        UserProfile::SetIsFirstCollectStoreOver(c.collected);
        WinTheNextForestLevel(2);
        if (HasFatalFailure()) return;
        UI_ResultsPopup* results = Results();
        ASSERT_TRUE(RunUntil([] { return Overlay() && Overlay()->WaitsForLineTap(); }))
            << "the tokens talk starts over the results";
        EXPECT_EQ(UserProfile::TutorialFlow(), c.after) << "written before the first line";
        GameObject* row = results->ButtonRow.Get();
        ASSERT_TRUE(row);
        EXPECT_NE(row->transform().LocalPosition().y, results->buttonPos) << "the buttons wait for the talk";
        EXPECT_EQ(Overlay()->fairyLabel->Text(), LanguageManager::Get("tutorial_04_line1"));
        Frames(120);
        Tap();
        ASSERT_TRUE(RunUntil([] { return Overlay() && Overlay()->WaitsForLineTap(); }));
        EXPECT_EQ(Overlay()->fairyLabel->Text(), LanguageManager::Get("tutorial_04_line2"));
        Frames(120);
        Tap();
        ASSERT_TRUE(RunUntil([] { return !Overlay(); })) << "the overlay goes after the talk";
        Frames(60);
        ASSERT_EQ(Results(), results) << "the results stay for the player";
        EXPECT_FLOAT_EQ(row->transform().LocalPosition().y, results->buttonPos) << "the buttons slid into place";
        EXPECT_EQ(TutorialManager::TutorialFlow(), c.after);
        EXPECT_EQ(GuideSteps(), (std::vector<int>{24, 25, 26})) << "WinInThirdLevel, then the two lines";
        TearDown();
    }
}

// Only the third Forest level's results bring the talk: with three levels won before, the
// results of the fourth keep their own buttons and the flow.
TEST_F(TokensStepTest, TheFourthLevelsResultsBringNoTalk) {
    WinTheNextForestLevel(3);
    if (HasFatalFailure()) return;
    Frames(120);
    EXPECT_FALSE(Overlay());
    EXPECT_EQ(UserProfile::TutorialFlow(), Flow::Collect_03);
    EXPECT_FLOAT_EQ(Results()->ButtonRow->transform().LocalPosition().y, Results()->buttonPos);
}

// A player past the tokens step who replays the third level with three Forest levels won
// keeps the flow: the lesson does not come again and the results keep their buttons.
TEST_F(TokensStepTest, AReplayPastTheTokensStepBringsNoTalkAndKeepsTheFlow) {
    for (const Flow flow : {Flow::Upgrade_05, Flow::Finished}) {
        SCOPED_TRACE(static_cast<int>(flow));
        SetUp();
        WinTheNextForestLevel(3, flow, 2);
        if (HasFatalFailure()) return;
        Frames(120);
        EXPECT_FALSE(Overlay());
        EXPECT_EQ(UserProfile::TutorialFlow(), flow);
        EXPECT_FLOAT_EQ(Results()->ButtonRow->transform().LocalPosition().y, Results()->buttonPos);
        TearDown();
    }
}

}  // namespace qm::test
