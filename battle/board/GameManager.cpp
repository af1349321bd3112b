/*
 * Runs the battle board from set-up through each move. Start resets the statics, builds the grid,
 * places the bricks and announces the gameplay, whose handler plays the intro and opens the board.
 * A swap that adds a match stays and extends the move; the timer's end puts the board on hold and
 * starts the claim, and the finished move opens or shuffles the board. The sequences keep handles
 * and look them up again after waits, because the board or a tile may be gone by then.
 */
#include "battle/board/GameManager.h"

#include <algorithm>

#include "battle/effects/BattleSound.h"
#include "battle/flow/BattleStatsProfile.h"
#include "battle/flow/CinematicManager.h"
#include "battle/board/Grid.h"
#include "battle/board/GridCell.h"
#include "battle/combatants/Hero.h"
#include "battle/combatants/HeroAttackQueue.h"
#include "battle/flow/LevelManager.h"
#include "battle/board/SelectionManager.h"
#include "battle/board/Tile.h"
#include "battle/popups/UI_PausePopup.h"
#include "battle/popups/UI_RevivePopup.h"
#include "data/ColorList.h"
#include "data/LevelDB.h"
#include "data/LevelData.h"
#include "data/Tuning.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Sprite.h"
#include "profile/UserProfile.h"
#include "results/UI_ResultsPopup.h"
#include "shell/audio/AudioConfig.h"
#include "shell/state/Events.h"

namespace qm {

namespace {
using GS = Enums::GameplayState;

// A static inside a function is created on first use, so callers do not depend on the order in
// which other statics are set up.
Handle<GameManager>& Slot() {
    static Handle<GameManager> instance;
    return instance;
}

GS& StateSlot() {
    static GS state = GS::OnHold;
    return state;
}

// Cells of each fixed layout (GridType 1 ... 6) and the specialty its bricks get.
std::vector<int> LayoutCells(int gridType) {
    // A cell's index is its row times GridCols plus its column, row 0 being the bottom; with 7
    // columns, index 34 is row 4, column 6.
    std::vector<int> cells;
    switch (gridType) {
        case 1: case 5: return {0, 6, 28, 34};
        case 2: return {0, 1, 5, 6, 7, 13};
        case 6: return {0, 1, 5, 6};
        case 3:
            for (int row = 0; row < Grid::GridRows; ++row) {
                cells.push_back(row * Grid::GridCols);
                cells.push_back(row * Grid::GridCols + Grid::GridCols - 1);
            }
            std::sort(cells.begin(), cells.end());
            return cells;
        // The whole bottom row followed by the whole top row.
        case 4:
            for (int column = 0; column < Grid::GridCols; ++column) cells.push_back(column);
            for (int column = 0; column < Grid::GridCols; ++column)
                cells.push_back((Grid::GridRows - 1) * Grid::GridCols + column);
            return cells;
        default: return {};
    }
}

Tile* FindSwipeTile(const Tile& tile, SelectionMoves move) {
    const MoveStep d = StepOf(move);
    if (d.column == 0 && d.row == 0) return nullptr;
    const int column = tile.Column() + d.column, row = tile.Row() + d.row;
    // The column needs its own check, since the index alone would wrap: with 7 columns, a step
    // right from column 6 of row 0 gives index 7, which is column 0 of row 1.
    if (tile.IsLoose() || column < 0 || column >= Grid::GridCols || row < 0 || row >= Grid::GridRows) return nullptr;
    return Grid::TileAt(column + row * Grid::GridCols);
}

TweenPtr MoveTo(Tile& tile, Vec3 position, float seconds) {
    return Tweens::Move(tile.gameObject(), position, seconds)->SetEase(Ease::OutQuad);
}

// --- Sequences ---

Routine OpenAfterIntroStart(Handle<GameManager> self) {
    co_await Wait::Seconds(1.5f);
    GameManager* board = self.Get();
    if (!board) co_return;
    BattleSound::Play(AudioConfig::Slide);
    // This only queues the opening. OpenBoard goes on waiting for GameHasStarted, which BeginPlay
    // sets after starting the last tile's intro.
    board->MakeBoardAvailable();
    if (Events* hub = Events::Instance().Get()) hub->BATTLE_START_WAVE();
    co_await Wait::Seconds(0.2f);
    if (self.IsNull()) co_return;
    BattleSound::Play(AudioConfig::TileEntrance);
}

Routine BeginPlay(Handle<GameManager> self) {
    co_await Wait::NextFrame();
    if (GameManager* board = self.Get()) board->CleanFirstBoard();
    else co_return;
    co_await Wait::NextFrame();
    if (GameManager* board = self.Get()) board->StartCoroutine(OpenAfterIntroStart(self));
    else co_return;
    co_await Wait::Seconds(Tuning::AnimBoardTilesDelay);
    for (int i = 0; i < Grid::CellCount; ++i) {
        GameManager* board = self.Get();
        if (!board) co_return;
        // Each intro runs on its own, one cell per frame, so the loop's end means that all have
        // been started, not that they have finished.
        if (Tile* tile = Grid::TileAt(i)) board->StartCoroutine(tile->AnimateTileIntro());
        if (i + 1 < Grid::CellCount) co_await Wait::NextFrame();
    }
    GameManager::GameHasStarted = true;
}

Routine OpenBoard(Handle<GameManager> self) {
    // Read before the first wait, because the flag may turn true while this routine is waiting.
    const bool first = !GameManager::GameHasStarted;
    const float askedAt = Time::Now();
    co_await Wait::NextFrame();
    // Waits with a capturing predicate are named locals: g++ 12 destroys a capturing lambda
    // written inside a co_await operand twice, which releases its captures twice.
    WaitAwaiter untilIdle = Wait::Until([self] {
        const GameManager* board = self.Get();
        return !board || (GameManager::GameHasStarted && !board->IsAnimating());
    });
    co_await untilIdle;
    // The wait also ends when the board has gone, so the two cases are told apart here.
    if (self.IsNull()) co_return;
    if (!first) {
        const float waited = Time::Now() - askedAt;
        // Later openings come about 0.3 seconds after they were asked for, with at least 0.05 left
        // to wait: 0.1 waited leaves 0.2, while 0.28 waited leaves 0.02, which is raised to 0.05.
        const float rest = 0.3f - (waited > 0 ? waited : 0.0f);
        co_await Wait::Seconds(rest > 0.05f ? rest : 0.05f);
    }
    GameManager* board = self.Get();
    if (!board) co_return;
    board->CheckForSuggestion(true);
    GameManager::SetGameplayState(GS::Ready);
}

Routine ActivateLater(Handle<GameManager> self) {
    co_await Wait::Seconds(1.0f);
    if (GameManager* board = self.Get()) board->ActivateBoardAfterSkillKill();
}

Routine SwapTiles(Handle<GameManager> self, Handle<Tile> first, SelectionMoves move) {
    // A swap asked for during another one is dropped. Each later exit has to lower the flag again,
    // or SelectionIsBlocked would keep reporting a busy board.
    if (GameManager::AnimatingTileMove) co_return;
    GameManager::AnimatingTileMove = true;
    Tile* tile1 = first.Get();
    Tile* tile2 = tile1 ? FindSwipeTile(*tile1, move) : nullptr;
    if (!tile2) {
        Log::Warning("SWAPTILE NOT FOUND");
        GameManager::AnimatingTileMove = false;
        co_return;
    }
    Handle<Tile> second = tile2->GetHandle<Tile>();
    // The tiles trade places on the board before the search, so the matches are those of the new
    // layout; the tweens then bring the pictures to the new positions.
    tile1->SwapTile(*tile2);
    GameManager::HeldTiles matched;
    for (Tile* t : GameManager::GetMatchedTiles(false, false)) matched.push_back(t->GetHandle<Tile>());
    const int n = static_cast<int>(matched.size());
    // The search returns the move's earlier matches as well, so only growth counts: with 3 tiles
    // matched before, a result of 3 is no new match, but 6 is.
    const bool newMatch = n > GameManager::MatchedTilesCounter;
    if (newMatch) {
        GameManager::MatchIndex += 1;
        tile2->MatchIndex = GameManager::MatchIndex;
        if (Events* hub = Events::Instance().Get()) hub->BATTLE_START_MOVE();
    }
    TweenPtr arrival = MoveTo(*tile1, tile1->Position(), 0.15f);
    MoveTo(*tile2, tile2->Position(), 0.15f);
    // Both tweens last 0.15 seconds, so waiting for one covers the other.
    co_await Tweens::WaitForCompletion(arrival);
    GameManager* board = self.Get();
    tile1 = first.Get();
    tile2 = second.Get();
    if (!board || !tile1 || !tile2) {
        GameManager::AnimatingTileMove = false;
        co_return;
    }
    BattleSound::Play(AudioConfig::TileMove);
    if (newMatch) {
        if (Events* hub = Events::Instance().Get()) hub->BATTLE_PLAYER_MATCH();
        GameManager::MatchedTilesCounter = n;
        GameManager::TileList live;
        // Tiles that went away during the wait are left out, as MatchTiles takes plain pointers.
        for (const Handle<Tile>& h : matched)
            if (Tile* t = h.Get()) live.push_back(t);
        board->MatchTiles(live);
        board->CancelSuggestion();
        BattleSound::PlayPitched(AudioConfig::Fuse, 1, false, 0.65f);
        // The pitch climbs by 0.25 with each match of the move: 1.15 for the first, 1.4 for the
        // second.
        BattleSound::PlayPitched(AudioConfig::Match2, static_cast<float>(GameManager::MatchIndex) * 0.25f + 0.9f, false,
                                 0.65f);
        GameManager::AnimatingTileMove = false;
        co_return;
    }
    BattleSound::Play(AudioConfig::TileMatch);
    // A fruitless swap is taken back only while the move has no match yet. Once there is one, the
    // tiles stay where they were put.
    if (GameManager::MatchedTilesCounter == 0) {
        BattleSound::Play(AudioConfig::Error);
        tile1->SwapTile(*tile2);
        MoveTo(*tile1, tile1->Position(), 0.15f);
        MoveTo(*tile2, tile2->Position(), 0.15f);
        // Slightly longer than the 0.15 second tweens, so the tiles are back before the next swap
        // is let in.
        co_await Wait::Seconds(0.16f);
        board = self.Get();
        if (!board) {
            GameManager::AnimatingTileMove = false;
            co_return;
        }
    }
    SelectionManager::CancelSelection();
    board->CheckForSuggestion(true);
    if (Events::MoveInProgress())
        if (Events* hub = Events::Instance().Get()) hub->BATTLE_CANCEL_TIMER();
    GameManager::AnimatingTileMove = false;
}
}  // namespace

GameManager::MatchData::MatchData(int index, SelectionMoves direction, qm::Tile* tile)
    : Index(index), Direction(direction), Tile(tile ? tile->GetHandle<qm::Tile>() : Handle<qm::Tile>()) {}

Handle<GameManager> GameManager::Instance() { return Slot(); }

GS GameManager::GameplayState() { return StateSlot(); }

void GameManager::SetGameplayState(GS state) {
    if (state == GS::Reset) {
        StateSlot() = GS::Ready;
        return;
    }
    // In the tutorial, the Ready from OpenBoard and the OnHold from OnTimerFinish therefore change
    // nothing.
    if (state == GS::Tutorial || StateSlot() != GS::Tutorial) StateSlot() = state;
}

void GameManager::Awake() { Slot() = GetHandle<GameManager>(); }

void GameManager::Start() {
    // Setup comes first because it subscribes to the hub; the gameplay start raised at the end of
    // Start would otherwise not reach this board.
    Setup();
    qm::Grid* grid = Grid.Get();
    if (!grid) {
        if ((grid = gameObject().GetComponent<qm::Grid>())) Grid = grid->GetHandle<qm::Grid>();
    }
    if (grid) grid->Init();
    else Log::Error("GameManager: the board has no grid");
    // The bricks replace the type of existing tiles, so this has to follow the grid's Init.
    ModifyGrid();
    if (Events* hub = Events::Instance().Get()) hub->BATTLE_START_GAMEPLAY();
}

void GameManager::OnDestroy() {
    Subscribe(false);
    // Another board may have taken the slot in its Awake, and its entry must not be cleared.
    if (Slot().Get() == this) Slot().Reset();
}

namespace {
// The heroes' attack phase, played on the board when the turn raises the attack notice.
Subscription& AttackPhase() {
    static Subscription subscription;
    return subscription;
}
}  // namespace

void GameManager::Subscribe(bool on) {
    Events* hub = Events::Instance().Get();
    if (on == subscribed_) return;
    subscribed_ = on;
    if (!hub) {
        if (on) Log::Warning("GameManager: no event hub in the scene");
        return;
    }
    if (on) {
        hub->On_Timer_Finish.Add(this, &GameManager::OnTimerFinish);
        hub->On_Move_Finish.Add(this, &GameManager::OnMoveFinish);
        hub->On_Gameplay_Start.Add(this, &GameManager::OnGamePlayStart);
        hub->On_Wave_Start.Add(this, &GameManager::OnWaveStart);
        // This listener is a lambda, so it cannot be removed by method like the others; its
        // subscription is kept and replaced with an empty one to end it.
        AttackPhase() = hub->On_Attack.Subscribe([self = GetHandle<GameManager>()] {
            if (GameManager* board = self.Get()) board->StartCoroutine(HeroAttackQueue::Play());
        });
    } else {
        AttackPhase() = Subscription();
        hub->On_Timer_Finish.Remove(this, &GameManager::OnTimerFinish);
        hub->On_Move_Finish.Remove(this, &GameManager::OnMoveFinish);
        hub->On_Gameplay_Start.Remove(this, &GameManager::OnGamePlayStart);
        hub->On_Wave_Start.Remove(this, &GameManager::OnWaveStart);
    }
}

void GameManager::Setup() {
    UI_RevivePopup::RevivedCount = 0;
    ExplodingTiles.clear();
    AnimatingTileMove = false;
    Hero::SkillKill = false;
    GameHasStarted = false;
    MatchCount = 0;
    MatchIndex = 0;
    // A battle left in the middle of a move must not leave its count to the next one.
    MatchedTilesCounter = 0;
    Subscribe(true);
    SetGameplayState(GS::OnHold);
    if (UserProfile::IsDiagonals()) {
        if (Sprite* glow = SuggestionGlow.Get()) {
            glow->SetSpriteName(glow->SpriteName() + "_diagonal");
            glow->SetDimensions(42, 44);
        }
    }
}

void GameManager::ModifyGrid() {
    auto level = LevelDB::GetSubLevel(LevelManager::CurrentStage, LevelManager::CurrentLevelIndex);
    if (!level) {
        Log::Warning("GameManager: no level row for the battle; the board has no fixed bricks");
        return;
    }
    const int gridType = level->GridType;
    // Layout 5 covers the same cells as layout 1 and differs only in this specialty.
    const auto specialty = gridType == 5 || gridType == 6 ? Enums::TileSpecialties::Locked
                                                           : Enums::TileSpecialties::Destructible;
    const Grid::TileArray tiles = Grid::AllTiles();
    for (int index : LayoutCells(gridType)) {
        Tile* tile = tiles[static_cast<std::size_t>(index)];
        if (!tile) continue;
        tile->SetTileType(Enums::TileType::Brick, true);
        tile->SetSpecialty(specialty);
    }
}

void GameManager::OnTimerFinish() {
    // Put on hold before the claim starts, so that picks are already refused.
    SetGameplayState(GS::OnHold);
    ClaimTiles();
}

void GameManager::OnMoveFinish() {
    if (IsMatchingPossible()) MakeBoardAvailable();
    else StartCoroutine(ShuffleBoard());
    // Numbering starts over, so the next move's first match is 1 again and sounds at the lowest
    // pitch.
    MatchIndex = 0;
    MatchCount = 0;
}

void GameManager::OnGamePlayStart() { StartCoroutine(BeginPlay(GetHandle<GameManager>())); }

void GameManager::OnWaveStart() {
    // After a kill by a skill the new wave does not open the board at once; ActivateLater does so
    // a second later and clears the flag.
    if (Hero::SkillKill) StartCoroutine(ActivateLater(GetHandle<GameManager>()));
}

void GameManager::OnApplicationPause(bool paused) {
    // Acts on the return to the game, not on leaving it. The pause is requested only if no popup,
    // tutorial or revive offer is already up.
    if (paused) return;
    if (!UI_PausePopup::Instance.IsNull() || !UI_ResultsPopup::Instance.IsNull()) return;
    if (GameplayState() == GS::Tutorial || UI_RevivePopup::IsOn) return;
    BattleStatsProfile::ForcePause = true;
}

Routine GameManager::PlayTileMove(qm::Tile* tile, SelectionMoves move) {
    // A null tile becomes an empty handle, which SwapTiles answers with a warning and an early
    // end.
    return SwapTiles(GetHandle<GameManager>(), tile ? tile->GetHandle<qm::Tile>() : Handle<qm::Tile>(), move);
}

void GameManager::MakeBoardAvailable() {
    // One waiting opening serves all requests, since it looks at the board's state only when its
    // wait ends.
    if (mba.IsRunning()) return;
    mba = StartCoroutine(OpenBoard(GetHandle<GameManager>()));
}

void GameManager::ActivateBoardAfterSkillKill() {
    Hero::SkillKill = false;
    CinematicManager* director = CinematicManager::Instance().Get();
    // The director is optional: without one the highlight and graying are skipped, but the board
    // still opens.
    if (director) director->StartCoroutine(director->HighlightAction(false));
    MakeBoardAvailable();
    if (director) director->GrayOutAllHeroes(false);
}

void GameManager::ParalyzeTiles(Enums::TileType type, bool state) {
    for (qm::Tile* tile : qm::Grid::GetTilesByType(type)) tile->ParalyzeTile(state);
}

qm::Tile* GameManager::GetRandomTile(bool any, Enums::TileType type) {
    const qm::Grid::TileArray tiles = qm::Grid::AllTiles();
    // A restricted pick takes Standard tiles with multiplier 1, of the given colour or, for
    // Randomize, of any colour. If none fits, it falls through to a pick from the whole board.
    if (!any) {
        TileList candidates;
        for (qm::Tile* tile : tiles)
            if (tile && tile->Specialty() == Enums::TileSpecialties::Standard && tile->Multiplier() == 1 &&
                (type == Enums::TileType::Randomize || tile->TileType == type))
                candidates.push_back(tile);
        if (!candidates.empty()) return candidates[static_cast<std::size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
        Log::Warning("Random candidates PROBLEM!");
    }
    // This pick ignores type and specialty, so it can return a brick, or null for an empty cell.
    return tiles[static_cast<std::size_t>(Random::Range(0, static_cast<int>(tiles.size())))];
}

void GameManager::GrayOutBoard(float brightness, float seconds) {
    for (qm::Tile* tile : qm::Grid::AllTiles())
        if (tile && !tile->Matched()) tile->GrayOut(brightness, seconds);
}

void GameManager::ExplodeMatchParticles(qm::Tile* tile, int amount) {
    if (!tile) return;
    CinematicManager::ShowPixelParticles(tile->transform().Position(), ColorList::GetFontColor(tile->TileType, 1), amount);
}

void GameManager::Reset() {
    GameHasStarted = false;
    // Written directly, because the setter would refuse OnHold while the state is Tutorial.
    StateSlot() = GS::OnHold;
    AnimatingTileMove = false;
    MatchedTilesCounter = 0;
    MatchIndex = 0;
    MatchCount = 0;
    ExplodingTiles.clear();
    AllPossibleMatches.clear();
}

}  // namespace qm
