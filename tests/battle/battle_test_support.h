#pragma once
#include "shop/Purchaser.h"
#include "offers/catalogue/tables/Quillmoor_PayConfig.h"
#include "sdk/OrsinaSDKBase.h"
#include "sdk/OrsinaSDKManager.h"
#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "battle/flow/BattleStatsProfile.h"
#include "battle/board/BoardArt.h"
#include "battle/flow/CinematicManager.h"
#include "battle/combatants/CombatantArt.h"
#include "battle/combatants/Enemy.h"
#include "battle/effects/FXManager.h"
#include "battle/board/GameManager.h"
#include "battle/board/Grid.h"
#include "battle/board/GridCell.h"
#include "battle/combatants/Hero.h"
#include "battle/flow/LevelManager.h"
#include "battle/board/Tile.h"
#include "battle/effects/UI_ComboCounter.h"
#include "battle/popups/UI_PausePopup.h"
#include "battle/popups/UI_RevivePopup.h"
#include "data/EnemyDB.h"
#include "data/EnemyData.h"
#include "data/HeroDB.h"
#include "data/LevelDB.h"
#include "data/StoreDB.h"
#include "data/Tuning.h"
#include "data/WhispData.h"
#include "framework/storage/OrsinaSDK_StorageMgr.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/device/Preferences.h"
#include "platform/tween/AnimationCurve.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/UIRoot.h"
#include "profile/UserProfile.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "results/UI_ResultsPopup.h"
#include "shell/state/Events.h"
#include "shell/boot/GeneralManager.h"
#include "shell/util/ScreenX.h"
#include "framework/core/StandInCalls.h"
#include "shell/state/StateManager.h"
#include "shell/hud/UI_SoundMusicButtons.h"

namespace qm::test {

constexpr double kFrame = 1.0 / 60.0;
using TT = Enums::TileType;
using TS = Enums::TileSpecialties;
using GS = Enums::GameplayState;

// The five-colour weights of a full team, hearts included.
inline LevelManager::TileWeightTable TeamWeights() {
    return {{TT::Pink, 20}, {TT::Red, 100}, {TT::Blue, 100}, {TT::Yellow, 100}, {TT::Purple, 100}, {TT::Green, 100}};
}

// The publisher's platform object of the battle tests: level reports and the results
// interstitial are recorded ("Platform.DotGameStart light_Forest 1", "Platform.showSpotByFinish").
class ReportingPlatform : public OrsinaSDKBase {
public:
    void DotGameStart(const std::string& mode, int value) override { Record("DotGameStart", mode, value); }
    void DotGameFinish(const std::string& mode, int value) override { Record("DotGameFinish", mode, value); }
    void DotGameFail(const std::string& mode, int value) override { Record("DotGameFail", mode, value); }
    void showSpotByFinish(Action succ) override {
        StandInCalls::Record("Platform.showSpotByFinish");
        OrsinaSDKBase::showSpotByFinish(std::move(succ));
    }

private:
    static void Record(const char* what, const std::string& mode, int value) {
        StandInCalls::Record(std::string("Platform.") + what + " " + mode + " " + std::to_string(value));
    }
};

// A platform object whose payments are open and never answered by themselves: each request
// is recorded ("Platform.CallPay 102"); the test answers through the result event.
class PendingPayPlatform : public OrsinaSDKBase {
public:
    bool isOpenPay() override { return true; }
    void CallPay(int payActionID, PayCallback, PayCallback, CreateOrderCallback) override {
        StandInCalls::Record("Platform.CallPay " + std::to_string(payActionID));
    }
};

// Payments open through PendingPayPlatform, with price-list rows for the six gem packs (pay
// ids 101 to 106).
inline void OpenPendingPayments() {
    OrsinaSDKManager* sdk = OrsinaSDKManager::GetInstance();
    sdk->SetSdk(std::make_shared<PendingPayPlatform>());
    sdk->payOutAwarding = [](int, const std::string&, std::function<void()>) {};
    for (int i = 0; i < 6; ++i)
        Quillmoor_PayConfig::AddProduct(101 + i, Purchaser::kProductIDConsumablesStandard()[static_cast<std::size_t>(i)],
                                        0, false);
}

// The publisher layer's end of a payment request (its answer, or its debounce running out).
inline void EndPaymentRequest() { OrsinaSDKManager::GetInstance()->DOAdAndCallPayCallBack(); }

// Every class-wide state the board touches, back to a fresh battle.
inline void ResetBattle() {
    Engine::ResetAll();
    Events::Reset();
    GameManager::Reset();
    Grid::Reset();
    LevelManager::Reset();
    LevelDB::Reset();
    Hero::Reset();
    BattleStatsProfile::Reset();
    UI_RevivePopup::Reset();
    UI_PausePopup::Reset();
    UI_ResultsPopup::Reset();
    FXManager::Reset();
    CinematicManager::PixelParticles = 0;
    Enemy::EnemyAnimationCounter = 0;
    Tile::LastType = TT::Red;
    StateManager::Reset();
    GeneralManager::Reset();
    Tuning::ResetToDefaults();
    OrsinaSDK_StorageMgr::ResetInstance();
    OrsinaSDKManager::ResetHooks();
    Quillmoor_PayConfig::Reset();
    Preferences::OpenInMemory();
    UserProfile::Reset();
    Resources::ClearOverrides();
    SpriteAtlas::Reset();
    AnimationCurve::ResetNamed();
    ScreenX::Reset();
    Application::SetScreenSize(720, 1280);
    Random::Seed(12345);
    OrsinaSDKManager::GetInstance()->SetSdk(std::make_shared<ReportingPlatform>());
}

// ResetBattle, with the shipped hero, level, stall and enemy tables loaded, the combatants'
// placeholder art and empty call records (a battle over the real design data).
inline void ResetBattleOverShippedTables() {
    ResetBattle();
    StandInCalls::Clear();
    Quillmoor_DataUpLoading::Reset();
    CombatantArt::Register();
    EnemyDB::Clear();
    WhispData::Reset();
    HeroDB::Reset();
    HeroDB::Init();
    LevelDB::Init();
    StoreDB::Init();
}

// Undoes ResetBattleOverShippedTables: the battle's statics and the loaded tables.
inline void ClearBattleOverShippedTables() {
    ResetBattle();
    StoreDB::ResetForTests();
    EnemyDB::Clear();
    HeroDB::Reset();
    WhispData::Reset();
    StandInCalls::Clear();
}

// A text picture of the board, top row (row 4) first, seven cells a row separated by blanks.
// A cell is a colour letter - R Y B P G, H (heart), S (slime), X (brick) - and optionally a
// mark: a digit 2 to 6 for a power tile of that multiplier, d destructible, l locked,
// x exploding. "R R Y B3 Xd G H".
struct CellPicture {
    TT colour = TT::Red;
    TS specialty = TS::Standard;
    int multiplier = 1;
};

inline TT ColourOf(char c) {
    switch (c) {
        case 'R': return TT::Red;
        case 'Y': return TT::Yellow;
        case 'B': return TT::Blue;
        case 'P': return TT::Purple;
        case 'G': return TT::Green;
        case 'H': return TT::Pink;
        case 'S': return TT::Slime;
        case 'X': return TT::Brick;
        default: ADD_FAILURE() << "no colour letter " << c; return TT::None;
    }
}

inline char LetterOf(TT t) {
    switch (t) {
        case TT::Red: return 'R';
        case TT::Yellow: return 'Y';
        case TT::Blue: return 'B';
        case TT::Purple: return 'P';
        case TT::Green: return 'G';
        case TT::Pink: return 'H';
        case TT::Slime: return 'S';
        case TT::Brick: return 'X';
        default: return '?';
    }
}

// Cells by board index (row 0 at the bottom).
inline std::vector<CellPicture> ParsePicture(const std::vector<std::string>& rowsTopFirst) {
    std::vector<CellPicture> cells(Grid::CellCount);
    EXPECT_EQ(static_cast<int>(rowsTopFirst.size()), Grid::GridRows);
    for (int line = 0; line < static_cast<int>(rowsTopFirst.size()); ++line) {
        std::istringstream in(rowsTopFirst[static_cast<std::size_t>(line)]);
        std::string token;
        int column = 0;
        const int row = Grid::GridRows - 1 - line;
        while (in >> token) {
            EXPECT_LT(column, Grid::GridCols) << "row " << row;
            if (column >= Grid::GridCols) break;
            CellPicture c;
            c.colour = ColourOf(token[0]);
            if (token.size() > 1) {
                const char mark = token[1];
                if (mark >= '2' && mark <= '9') {
                    c.specialty = TS::Power;
                    c.multiplier = mark - '0';
                } else if (mark == 'd') c.specialty = TS::Destructible;
                else if (mark == 'l') c.specialty = TS::Locked;
                else if (mark == 'x') c.specialty = TS::Exploding;
                else ADD_FAILURE() << "no mark " << mark;
            }
            cells[static_cast<std::size_t>(column + row * Grid::GridCols)] = c;
            ++column;
        }
        EXPECT_EQ(column, Grid::GridCols) << "row " << row;
    }
    return cells;
}

// Puts the picture on the board's tiles (every cell must hold a tile).
inline void Paint(const std::vector<std::string>& rowsTopFirst) {
    const auto cells = ParsePicture(rowsTopFirst);
    const Grid::TileArray tiles = Grid::AllTiles();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        Tile* t = tiles[i];
        ASSERT_NE(t, nullptr) << "cell " << i;
        t->Refresh();
        t->SetSpecialty(TS::Standard);
        t->SetMultiplier(cells[i].multiplier);
        t->SetTileType(cells[i].colour, true);
        t->SetSpecialty(cells[i].specialty);
    }
}

// The board as a picture in the same notation (empty cells as "."), top row first.
inline std::vector<std::string> Picture() {
    std::vector<std::string> rows;
    const Grid::TileArray tiles = Grid::AllTiles();
    for (int row = Grid::GridRows - 1; row >= 0; --row) {
        std::string line;
        for (int column = 0; column < Grid::GridCols; ++column) {
            const Tile* t = tiles[static_cast<std::size_t>(column + row * Grid::GridCols)];
            if (column) line += ' ';
            if (!t) {
                line += '.';
                continue;
            }
            line += LetterOf(t->TileType);
            switch (t->Specialty()) {
                case TS::Power: line += static_cast<char>('0' + t->Multiplier()); break;
                case TS::Destructible: line += 'd'; break;
                case TS::Locked: line += 'l'; break;
                case TS::Exploding: line += 'x'; break;
                default: break;
            }
        }
        rows.push_back(line);
    }
    return rows;
}

// Board indexes of a list of tiles.
inline std::vector<int> Indexes(const std::vector<Tile*>& tiles) {
    std::vector<int> out;
    for (const Tile* t : tiles) out.push_back(t ? t->BoardIndex() : -1);
    return out;
}

inline Tile* At(int column, int row) { return Grid::AllTiles()[static_cast<std::size_t>(column + row * Grid::GridCols)]; }

// Log lines of one test.
class LogCapture {
public:
    LogCapture() {
        Log::SetSink([this](LogLevel, const std::string& line) { lines.push_back(line); });
    }
    ~LogCapture() { Log::SetSink({}); }
    int Count(const std::string& text) const {
        int n = 0;
        for (const auto& l : lines) n += l.find(text) != std::string::npos ? 1 : 0;
        return n;
    }
    std::vector<std::string> lines;
};

// A battle scene with the board: the event hub, a UI root, the turn director and the board
// object (grid and board manager), over the placeholder art and a level row of a chosen
// fixed layout. Nothing runs until the first frame.
class BoardTest : public ::testing::Test {
protected:
    void SetUp() override {
        ResetBattle();
        BoardArt::Register();
        LevelManager::SetTileWeights(TeamWeights());
        LevelManager::SetUnlockedTiles({TT::Red, TT::Yellow, TT::Blue, TT::Purple, TT::Green, TT::Pink});
        UseGridType(0);
        // The preference outlives the storage's reset: every test starts with hints on.
        OrsinaSDK_StorageMgr::GetInstance().SetBool(UI_SoundMusicButtons::kSuggestionKey, true, false);
    }
    void TearDown() override { ResetBattle(); }

    // The battle's level (Forest, level 1) with that fixed layout.
    static void UseGridType(int gridType) {
        Resources::SetOverride("data_A/datacsv/LevelDB", "titles\nskip\nskip\n1,,,,,,,,,,,,,,,Forest,1,1,3," +
                                                             std::to_string(gridType) + ",10,6,token_Warrior,,0,100,100\n");
        LevelDB::Init();
        LevelManager::CurrentStage = Enums::StageType::Forest;
        LevelManager::CurrentLevelIndex = 0;
    }

    // The battle scene's own objects, inside its building: the event hub, the UI root, the
    // turn director, and the grid with its board.
    void MakeBoardObjects() {
        GameObject::Create("Events").Get()->AddComponent<Events>();
        root = UIRoot::Create("UI Root").Get();
        director = GameObject::Create("Cinematic").Get()->AddComponent<CinematicManager>();
        GameObject* boardObject = GameObject::Create("Grid", root).Get();
        grid = boardObject->AddComponent<Grid>();
        grid->uiCamera = root->GetComponent<UIRoot>()->GetHandle<UIRoot>();
        board = boardObject->AddComponent<GameManager>();
        board->Grid = grid->GetHandle<Grid>();
    }

    // Loads the battle scene (its objects wake once the scene is built); the board starts
    // on the next frame.
    void BuildScene() {
        SceneManager::Register(2, "Battle", [this](Scene&) { MakeBoardObjects(); });
        SceneManager::LoadScene(2);
        Frames(1);
    }

    // Builds the scene and plays frames until the intro has run and the board is open.
    void OpenBoard() {
        BuildScene();
        for (int i = 0; i < 600 && !(GameManager::GameHasStarted && GameManager::GameplayState() == GS::Ready); ++i)
            Frames(1);
        ASSERT_TRUE(GameManager::GameHasStarted);
        ASSERT_EQ(GameManager::GameplayState(), GS::Ready);
    }

public:
    // Plays frames until the board is open and idle again (at most `limit` frames).
    bool RunUntilIdle(int limit = 3000) {
        for (int i = 0; i < limit; ++i) {
            if (Idle()) return true;
            Frames(1);
        }
        return Idle();
    }
    bool Idle() const {
        return GameManager::GameplayState() == GS::Ready && !board->IsAnimating() && !GameManager::AnimatingTileMove &&
               !Events::MoveInProgress() && Enemy::EnemyAnimationCounter == 0 && !board->mba.IsRunning();
    }

protected:
    // A turn ends its move only with an enemy in the pool still standing and a team with
    // health left (an empty pool stops the turn, no standing enemy ends the wave and no health
    // ends the battle): a foe that never attacks within a test, and the team's health. The foe
    // has its first frame here, before any move (an enemy's first frame zeroes the enemies'
    // animation count).
    static Enemy* AddStandingFoe() {
        auto data = std::make_shared<EnemyData>();
        data->AttackPace = 100000;
        Enemy* foe = GameObject::Create("StandingFoe").Get()->AddComponent<Enemy>();
        foe->SetData(data);
        foe->Active = true;
        foe->SetAttackTurn(data->AttackPace);
        LevelManager::Enemies.push_back(foe->GetHandle<Enemy>());
        BattleStatsProfile::TeamHealth = 1000;
        BattleStatsProfile::SetCurrentHealth(1000);
        Frames(1);
        return foe;
    }

    // The player's move-hint preference off (no hint timer runs on the board).
    static void HintsOff() { OrsinaSDK_StorageMgr::GetInstance().SetBool(UI_SoundMusicButtons::kSuggestionKey, false, false); }

    // Starts a swap on the board manager and plays it to its end.
    void Swap(int column, int row, SelectionMoves move) {
        board->StartCoroutine(board->PlayTileMove(At(column, row), move));
        Frames(20);
    }

    static void Frames(int n = 1) { Engine::RunFrames(n, kFrame); }

    GameObject* root = nullptr;
    Grid* grid = nullptr;
    GameManager* board = nullptr;
    CinematicManager* director = nullptr;
};

}  // namespace qm::test
