// The battle board's logic for one frame of 1/120 s in a busy cascade: a board of five
// seven-tile runs is claimed (five power tiles of multiplier 3 form and later explode), and
// with four colours to refill with, cascades follow. Each iteration is one frame of
// the engine (board, claims, tile animations and their tweens; nothing is drawn and no
// sound is loaded), timed only while claims, falls or tile animations are under way; the
// board is dealt again, untimed, whenever it comes to rest.
// Two smaller benchmarks time the possible-move search and one refill late in a chain.
// Counters: budget_ratio is the average frame against the budget of 0.17 ms (2 % of a
// 120 fps frame), p99_ratio, p999_ratio and worst_ratio the 99th and 99.9th percentile and
// the slowest frame against it, busy_frames the frames timed
// and groups_per_move the groups each move claimed, cascades and explosions included.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "battle/flow/BattleStatsProfile.h"
#include "battle/board/BoardArt.h"
#include "battle/flow/CinematicManager.h"
#include "battle/combatants/Enemy.h"
#include "battle/board/GameManager.h"
#include "battle/board/Grid.h"
#include "battle/flow/LevelManager.h"
#include "battle/board/Tile.h"
#include "data/EnemyData.h"
#include "data/LevelDB.h"
#include "data/Tuning.h"
#include "platform/core/Application.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/UIRoot.h"
#include "profile/UserProfile.h"
#include "shell/state/Events.h"

namespace {

using namespace qm;
using TT = Enums::TileType;

constexpr double kFrame = 1.0 / 120.0;
constexpr double kBudgetSeconds = 0.17e-3;

struct Board {
    GameManager* manager = nullptr;
};

Board Open() {
    Engine::ResetAll();
    Events::Reset();
    GameManager::Reset();
    Grid::Reset();
    LevelManager::Reset();
    Tuning::ResetToDefaults();
    Enemy::EnemyAnimationCounter = 0;
    Application::SetScreenSize(720, 1280);
    Random::Seed(2026);
    Resources::SetOverride("data_A/datacsv/LevelDB",
                           "titles\nskip\nskip\n1,,,,,,,,,,,,,,,Forest,1,1,3,0,10,6,token_Warrior,,0,100,100\n");
    LevelDB::Init();
    BoardArt::Register();
    LevelManager::SetUnlockedTiles({TT::Red, TT::Yellow, TT::Blue, TT::Purple, TT::Green, TT::Pink});
    // Four colours: refills often cascade, and every chain still comes to an end.
    LevelManager::SetTileWeights({{TT::Red, 100}, {TT::Yellow, 100}, {TT::Blue, 100}, {TT::Green, 100}});
    Board board;
    SceneManager::Register(2, "Battle", [&board](Scene&) {
        GameObject::Create("Events").Get()->AddComponent<Events>();
        GameObject* root = UIRoot::Create("UI Root").Get();
        GameObject::Create("Cinematic").Get()->AddComponent<CinematicManager>();
        GameObject* object = GameObject::Create("Grid", root).Get();
        auto* grid = object->AddComponent<Grid>();
        grid->uiCamera = root->GetComponent<UIRoot>()->GetHandle<UIRoot>();
        board.manager = object->AddComponent<GameManager>();
        board.manager->Grid = grid->GetHandle<Grid>();
        // The turn ends each move only with a standing enemy in the pool and a living team.
        auto foeData = std::make_shared<EnemyData>();
        foeData->AttackPace = 1 << 30;
        Enemy* foe = GameObject::Create("StandingFoe").Get()->AddComponent<Enemy>();
        foe->SetData(foeData);
        foe->Active = true;
        foe->SetAttackTurn(foeData->AttackPace);
        LevelManager::Enemies.push_back(foe->GetHandle<Enemy>());
        BattleStatsProfile::TeamHealth = 1000;
        BattleStatsProfile::SetCurrentHealth(1000);
    });
    SceneManager::LoadScene(2);
    for (int i = 0; i < 2000 && GameManager::GameplayState() != Enums::GameplayState::Ready; ++i)
        Engine::Frame(kFrame);
    return board;
}

// Claims, falls or tile animations under way.
bool Busy(const GameManager& board) {
    return GameManager::GameplayState() == Enums::GameplayState::OnHold || board.IsAnimating();
}

bool AtRest(const GameManager& board) {
    return GameManager::GameplayState() == Enums::GameplayState::Ready && !board.IsAnimating() &&
           !Events::MoveInProgress() && !board.mba.IsRunning();
}

// Five rows, each a run of seven of one colour, the colours alternating: five groups of
// seven, each gathering into a power tile; then the move's fuse ends.
void StartCascade() {
    const Grid::TileArray tiles = Grid::AllTiles();
    for (int i = 0; i < Grid::CellCount; ++i) {
        Tile* t = tiles[static_cast<std::size_t>(i)];
        t->Refresh();
        t->SetSpecialty(Enums::TileSpecialties::Standard);
        t->SetMultiplier(1);
        t->SetTileType((i / Grid::GridCols) % 2 ? TT::Yellow : TT::Red, true);
    }
    Events* hub = Events::Instance().Get();
    hub->BATTLE_START_MOVE();
    GameManager::MatchedTilesCounter = static_cast<int>(GameManager::GetMatchedTiles(false, false).size());
    hub->BATTLE_FINISH_TIMER();
}

void BM_BusyCascadeFrame(benchmark::State& state) {
    Log::SetEnabled(false);
    Board board = Open();
    StartCascade();
    double total = 0, worst = 0;
    long frames = 0;
    std::vector<double> times;
    times.reserve(1 << 20);
    CinematicManager* director = CinematicManager::Instance().Get();
    for (auto _ : state) {
        // Untimed: the turn's hand-over and the board's reopening, and a new deal at rest.
        while (!Busy(*board.manager)) {
            if (AtRest(*board.manager)) StartCascade();
            else Engine::Frame(kFrame);
        }
        const auto start = std::chrono::steady_clock::now();
        Engine::Frame(kFrame);
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        total += seconds;
        worst = std::max(worst, seconds);
        if (times.size() < times.capacity()) times.push_back(seconds);
        ++frames;
    }
    state.counters["budget_ratio"] = frames ? total / frames / kBudgetSeconds : 0;
    state.counters["worst_ratio"] = worst / kBudgetSeconds;
    if (!times.empty()) {
        std::sort(times.begin(), times.end());
        state.counters["p99_ratio"] = times[times.size() * 99 / 100] / kBudgetSeconds;
        state.counters["p999_ratio"] = times[times.size() * 999 / 1000] / kBudgetSeconds;
    }
    state.counters["busy_frames"] = static_cast<double>(frames);
    double groups = 0;
    for (int n : director->ReceivedMatchCounts) groups += n;
    state.counters["groups_per_move"] =
        director->ReceivedMatchCounts.empty() ? 0 : groups / static_cast<double>(director->ReceivedMatchCounts.size());
    Engine::ResetAll();
    Log::SetEnabled(true);
}
BENCHMARK(BM_BusyCascadeFrame)->UseManualTime()->Unit(benchmark::kMicrosecond)->MinTime(2.0);

// The possible-move search of the end of every move and of the shuffle: the quick search on
// a board without any move (every pair is tried: the worst case), and the full search of the
// move hint on a dealt first board. Counter: budget_ratio of one search against the budget.
void BM_PossibleMoveSearch(benchmark::State& state) {
    Log::SetEnabled(false);
    Board board = Open();
    const bool full = state.range(0) != 0;
    const Grid::TileArray tiles = Grid::AllTiles();
    static const TT kNoMove[] = {TT::Red, TT::Yellow, TT::Blue, TT::Purple, TT::Green};
    for (int i = 0; i < Grid::CellCount; ++i) {
        const int column = i % Grid::GridCols, row = i / Grid::GridCols;
        tiles[static_cast<std::size_t>(i)]->SetTileType(full ? TT::Randomize : kNoMove[(column + row) % 5], true);
    }
    if (full) board.manager->CleanFirstBoard();
    UserProfile::SetIsDiagonals(true);
    std::size_t found = 0;
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        board.manager->UpdateAllPossibleMatches(full);
        found = GameManager::AllPossibleMatches.size();
        benchmark::DoNotOptimize(found);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.counters["moves_found"] = static_cast<double>(found);
    state.counters["budget_ratio"] = seconds / static_cast<double>(state.iterations()) / kBudgetSeconds;
    UserProfile::SetIsDiagonals(false);
    Engine::ResetAll();
    Log::SetEnabled(true);
}
BENCHMARK(BM_PossibleMoveSearch)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// One refill during play after a claim of the bottom three rows' middle columns, late in a
// chain (MatchCount 10: up to 21 rolls of the new tiles while they make a run), with four
// colours so that the rolls often make runs. Only BringTilesDown is timed; the falls run
// untimed. Counter: budget_ratio of one refill against the budget.
void BM_RefillLateInAChain(benchmark::State& state) {
    Log::SetEnabled(false);
    Board board = Open();
    double total = 0;
    for (auto _ : state) {
        for (int row = 0; row < 3; ++row)
            for (int column = 2; column < 5; ++column)
                Grid::AllTiles()[static_cast<std::size_t>(column + row * Grid::GridCols)]->DisableTile();
        GameManager::MatchCount = 10;
        const auto start = std::chrono::steady_clock::now();
        board.manager->BringTilesDown();
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        state.SetIterationTime(seconds);
        total += seconds;
        while (board.manager->BringingDownCounter > 0) Engine::Frame(kFrame);
        GameManager::RenewBoard();
    }
    GameManager::MatchCount = 0;
    state.counters["budget_ratio"] = total / static_cast<double>(state.iterations()) / kBudgetSeconds;
    Engine::ResetAll();
    Log::SetEnabled(true);
}
BENCHMARK(BM_RefillLateInAChain)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
