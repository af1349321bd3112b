// The real battle scene (scene 2, as the game builds it: its resolution fixer, board, team and
// first wave) over the shipped tables, played through the frame loop and the input path.
#include <cmath>
#include <utility>
#include <string>
#include <vector>

#include "battle/board/SelectionManager.h"
#include "battle/flow/BattleScene.h"
#include "data/EnemyData.h"
#include "data/HeroDB.h"
#include "data/WhispData.h"
#include "platform/ui/Input.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/Widget.h"
#include "shell/debug/DebugShortcuts.h"
#include "tests/battle/battle_registration_support.h"
#include "shell/boot/GeneralManager.h"
#include "shell/text/LanguageManager.h"
#include "tests/battle/battle_test_support.h"
#include "tests/platform/ui_test_support.h"

namespace qm::test {
namespace {

// Heroes 0 and 5 are red, 2 blue, 4 yellow, 1 green: nobody takes purple.
const std::vector<int> kTwoRedTeam = {0, 5, 2, 4, 1};

class BattleScenePlayTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetBattle();
        LanguageManager::Reset();
        LanguageManager::SetLanguage(LanguageManager::Locations::English);
        HeroDB::Reset();
        HeroDB::Init();
        EnemyDB::Clear();
        WhispData::Reset();
        LevelDB::Init();
        UserProfile::SetXPLevel(1);
        UserProfile::SetEnergy(30);
        UserProfile::SetDeck(kTwoRedTeam);
        // No move hint: its timer would move tiles while the test presses them.
        OrsinaSDK_StorageMgr::GetInstance().SetBool(UI_SoundMusicButtons::kSuggestionKey, false, false);
        BattleScene::Register();
    }
    void TearDown() override {
        LanguageManager::Reset();
        HeroDB::Reset();
        EnemyDB::Clear();
        WhispData::Reset();
        ResetBattle();
    }
    static void Frames(int n = 1) { Engine::RunFrames(n, kFrame); }

    // Loads the battle on a screen of that size and plays it until the first wave stands and
    // the board takes moves.
    static bool PlayToFirstMove(int width, int height) {
        Application::SetScreenSize(width, height);
        SceneManager::LoadScene(BattleScene::kBuildIndex);
        for (int frame = 0; frame < 1200; ++frame) {
            Frames(1);
            if (LevelManager::NowWaveEnemies.empty() || Enemy::EnemyAnimationCounter != 0) continue;
            if (GameManager::GameHasStarted && GameManager::GameplayState() == GS::Ready && !Events::MoveInProgress())
                return true;
        }
        return false;
    }

    // Centre of a cell's touch square in screen pixels (origin bottom-left).
    static Vec2 Centre(int column, int row) {
        const ScreenRect& a = Grid::Cells[static_cast<std::size_t>(column + row * Grid::GridCols)]->ClickArea;
        return {a.x + a.width / 2, a.y + a.height / 2};
    }
    static void Press(Vec2 p) {
        Input::QueuePointerMove(p);
        Input::QueuePointerDown(p);
        Frames(1);
    }
    static void Release(Vec2 p) {
        Input::QueuePointerUp(p);
        Frames(1);
    }
    // A swipe from `from` by (dx, dy) pixels over a few frames.
    static void Drag(Vec2 from, float dx, float dy) {
        Press(from);
        for (int i = 1; i <= 6; ++i) {
            Input::QueuePointerMove({from.x + dx * static_cast<float>(i) / 6, from.y + dy * static_cast<float>(i) / 6});
            Frames(1);
        }
        Release({from.x + dx, from.y + dy});
    }
};

TEST_F(BattleScenePlayTest, TouchSquaresAreSizedForTheRealScreenBehindTheResolutionFixer) {
    struct Case {
        int width, height, side;
    };
    // 89 design pixels scaled by the screen's height over the design height 1280.
    for (const Case c : {Case{720, 1280, 89}, Case{1080, 1920, 133}, Case{1440, 2560, 178}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        TearDown();
        SetUp();
        ASSERT_TRUE(PlayToFirstMove(c.width, c.height));
        ASSERT_EQ(Grid::Cells.size(), 35u);
        for (int index : {0, 17, 34}) EXPECT_EQ(Grid::Cells[static_cast<std::size_t>(index)]->clickableSize, c.side);
        // A press well inside the square but off the tile's centre (60 px at 1440 x 2560)
        // selects that tile.
        const float off = 60.0f * static_cast<float>(c.height) / 2560.0f;
        const Vec2 centre = Centre(3, 2);
        Press({centre.x + off, centre.y - off / 2});
        Handle<SelectionManager> input = SelectionManager::Instance();
        ASSERT_TRUE(input);
        EXPECT_EQ(input->SelectedTile.Get(), At(3, 2));
        Release({centre.x + off, centre.y - off / 2});
    }
}

TEST_F(BattleScenePlayTest, TwoHeroesOfAColourShareItsScoreInARealMove) {
    ASSERT_TRUE(PlayToFirstMove(720, 1280));
    EXPECT_EQ(GeneralManager::GetDeckHeroSameColorInt(TT::Red), 2);
    // Refills bring only purple, which nobody takes, and hearts; the enemies stand a long fight and are of
    // no hero's colour, so each red hero's hit is its share of the score times its damage.
    LevelManager::SetTileWeights({{TT::Purple, 100}, {TT::Pink, 100}});
    for (const Handle<Enemy>& h : LevelManager::NowWaveEnemies)
        if (Enemy* e = h.Get()) {
            auto data = std::make_shared<EnemyData>(*e->Data());
            data->TileType = TT::Purple;
            e->SetData(data);
            e->_hCap = 100000;
            e->SetHealth(100000);
        }
    // No three in a line anywhere; reds at the foot of columns 0 and 1 and one up in
    // column 2: swiping that one down lines up three reds.
    const char cycle[] = {'B', 'Y', 'G', 'P'};
    std::vector<std::string> rows;
    for (int r = 4; r >= 0; --r) {
        std::string line;
        for (int c = 0; c < 7; ++c) {
            char letter = cycle[(c + 2 * r) % 4];
            if ((r == 0 && c < 2) || (r == 1 && c == 2)) letter = 'R';
            line += std::string(c ? " " : "") + letter;
        }
        rows.push_back(line);
    }
    Paint(rows);
    GameManager::RenewBoard();

    float score = -1;
    int matches = -1;
    Subscription attack = Events::Instance()->On_Attack.Subscribe([&] {
        const auto it = BattleStatsProfile::TileScore.find(TT::Red);
        score = it == BattleStatsProfile::TileScore.end() ? 0.0f : it->second;
        matches = GameManager::MatchCount;
    });
    auto health = [] {
        long long sum = 0;
        for (const Handle<Enemy>& h : LevelManager::NowWaveEnemies)
            if (const Enemy* e = h.Get()) sum += e->Health();
        return sum;
    };
    const long long before = health();
    const float pitch = Centre(2, 1).y - Centre(2, 0).y;
    Drag(Centre(2, 1), 0, -pitch);
    ASSERT_TRUE(Events::MoveInProgress()) << "the swipe made the move";
    for (int i = 0; i < 1800 && score < 0; ++i) Frames(1);
    ASSERT_GE(score, 3.0f) << "the three reds reached the red heroes";
    for (int i = 0; i < 600 && (Hero::HeroAnimationCounter != 0 || health() == before); ++i) Frames(1);
    Frames(120);

    // Each red hero deals its half of the colour's score times its damage (one match, XP
    // level 1, five heroes, no amulet): round(score / 2 x damage).
    const float bonus = matches >= 2 ? 1.0f + static_cast<float>(matches) / 10.0f : 1.0f;
    long long expected = 0;
    for (const Handle<Hero>& h : LevelManager::Heroes)
        if (const Hero* hero = h.Get(); hero && hero->TileType() == TT::Red)
            expected += std::lrint(score / 2.0f * bonus * static_cast<float>(hero->Data->Damage()));
    EXPECT_GT(expected, 0);
    EXPECT_EQ(before - health(), expected);
}

TEST_F(BattleScenePlayTest, TheEdgesOfTheBattleFitEveryScreenFrom16By9To20By9) {
    struct Case {
        int width, height;
    };
    for (const Case c : {Case{720, 1280}, Case{1080, 2400}, Case{1440, 2560}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        TearDown();
        SetUp();
        ASSERT_TRUE(PlayToFirstMove(c.width, c.height));
        const float pixelsPerUnit = static_cast<float>(c.width) / 720.0f;
        const auto [barBottom, barTop] = EdgesOnScreen("UI Root/TopAnchor/NotchOffset/TopBar/TimerBg");
        EXPECT_NEAR(barTop, static_cast<float>(c.height), 2) << "the top bar lies along the screen's top edge";
        const auto [healthBottom, healthTop] =
            EdgesOnScreen("UI Root/TopAnchor/NotchOffset/LeftAnchor/HealthBar/HealthBarBg");
        EXPECT_LT(healthTop, barBottom) << "the health bar under the top bar";
        EXPECT_GT(healthBottom, barBottom - 120 * pixelsPerUnit) << "and close under it";
        const auto [panelBottom, panelTop] = EdgesOnScreen("UI Root/Camera/Battle/BoardNest/BottomPanNode/Bottom");
        const auto [stripBottom, stripTop] =
            EdgesOnScreen("UI Root/Camera/Battle/BackgroundNest/BattleBackground/Bottom");
        EXPECT_LE(stripBottom, 1) << "the floor strip lies along the screen's foot";
        EXPECT_LE(panelBottom, stripTop) << "the board's panel meets it: no band under the board";
        // The board's cells stay on the screen and under the heroes.
        const ScreenRect& lowest = Grid::Cells[0]->ClickArea;
        EXPECT_GE(lowest.y, 0);
        GameObject* heroes = GameObject::Find("UI Root/Camera/Battle/HeroRow");
        ASSERT_TRUE(heroes);
        EXPECT_GT(UIRoot::Of(heroes)->WorldToScreen(heroes->transform().Position()).y,
                  Grid::Cells[Grid::Cells.size() - 1]->ClickArea.y);
    }
}

// The battle's keyboard aids: D leaves the targeted enemy (or, with none targeted, every
// active one) 1 health; Shift+A makes the targeted enemy strike at once.
TEST_F(BattleScenePlayTest, TheDebugKeysWeakenAndReleaseTheEnemies) {
#if QM_DEBUG_TOOLS
    RegisterBattleScreens();
    ASSERT_TRUE(PlayToFirstMove(720, 1280));
    Application::SetPlatform(RuntimePlatform::Editor);
    DebugShortcuts::loaded = false;
    GameObject::Create("Shortcuts")->AddComponent<DebugShortcuts>();
    auto key = [](KeyCode k, bool down) {
        Input::QueueKey(k, down);
        Frames(1);
    };
    std::vector<Enemy*> enemies = LevelManager::GetActiveEnemies();
    ASSERT_FALSE(enemies.empty());
    LevelManager::TargetedEnemy = {};
    key(KeyCode::D, true);
    key(KeyCode::D, false);
    for (Enemy* e : enemies) EXPECT_EQ(e->Health(), 1);

    const int before = BattleStatsProfile::CurrentHealth();
    LevelManager::TargetedEnemy = enemies.front()->GetHandle<Enemy>();
    key(KeyCode::A, true);
    key(KeyCode::A, false);
    Frames(60);
    EXPECT_EQ(BattleStatsProfile::CurrentHealth(), before) << "A alone releases nothing";
    key(KeyCode::LeftShift, true);
    key(KeyCode::A, true);
    key(KeyCode::A, false);
    key(KeyCode::LeftShift, false);
    for (int frame = 0; frame < 600 && BattleStatsProfile::CurrentHealth() == before; ++frame) Frames(1);
    EXPECT_LT(BattleStatsProfile::CurrentHealth(), before) << "the targeted enemy struck the team";
    Application::SetPlatform(RuntimePlatform::Desktop);
#else
    GTEST_SKIP() << "the keyboard aids exist only with the debug aids";
#endif
}

}  // namespace
}  // namespace qm::test
