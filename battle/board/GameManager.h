#pragma once
#include <string>
#include <vector>

#include "battle/board/SelectionMoves.h"
#include "data/Enums.h"
#include "data/GameSession.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Vec.h"
#include "shell/util/PoolingHelper.h"

namespace qm {

class Grid;
class Sprite;
class Tile;
class Widget;

// The controller of the battle board (one per battle scene, Instance from its creation on).
// It owns the board's gameplay state and the counters of running tile animations, sets the
// board up on its first frame (grid, the level's fixed bricks, the first board, the intro),
// plays the player's swaps, and answers the hub: the burnt-out fuse starts the claim of the
// matched groups, the finished move opens the board again (or shuffles it).
//
// Rules it keeps:
// - The board statics belong to the battle being played and are reset by Setup.
// - The three counters change only by +1 when an animation starts and -1 when it ends;
//   the board is busy (IsAnimating) while any of them is above 0, and the claims wait for
//   them, so every animation gives its count back on every path (BoardCounterLease).
// - One claim sequence runs at a time: each one starts the next (cascade, explosion) or
//   hands the move's group count to the turn director as its last act.
// - The state setter keeps the tutorial's hold: once the state is Tutorial only Tutorial
//   or Reset (which stores Ready) change it.
class GameManager : public PoolingHelper {
public:
    // One possible move: the board index of the tile to move, where to move it, the tile.
    struct MatchData {
        MatchData(int index, SelectionMoves direction, Tile* tile);
        int Index = -1;
        SelectionMoves Direction = SelectionMoves::None;
        Handle<qm::Tile> Tile;
    };
    // Tiles for immediate use (never kept across a wait).
    using TileList = std::vector<qm::Tile*>;
    // Tiles kept across waits.
    using HeldTiles = std::vector<Handle<qm::Tile>>;

    static Handle<GameManager> Instance();

    // --- Board statics ---
    // False from set-up until the intro has started on every tile.
    static inline bool GameHasStarted = false;
    static Enums::GameplayState GameplayState();
    // Reset stores Ready; other values are stored when they are Tutorial or the state is
    // not Tutorial.
    static void SetGameplayState(Enums::GameplayState state);
    static inline bool AnimatingTileMove = false;
    // Tiles of the current move flagged matched on the board.
    static inline int MatchedTilesCounter = 0;
    // Swaps of the current move that made a new match.
    static inline int MatchIndex = 0;
    // Groups claimed in the current move, cascades and explosions included.
    static inline int& MatchCount = GameSession::MatchCount;  // lives in GameSession
    // Claimed power tiles waiting to explode.
    static inline HeldTiles ExplodingTiles;
    static inline std::vector<MatchData> AllPossibleMatches;

    // --- Scene settings ---
    Handle<qm::Grid> Grid;
    Handle<GameObject> PopupNest, StoreNest, TopNest;
    Handle<Widget> SuggestionWidget;
    Handle<GameObject> SuggestionRotator;
    Handle<Sprite> SuggestionArrow, SuggestionGlow;

    // --- Animation counters ---
    int BringingDownCounter = 0;
    int ClaimingTileCounter = 0;
    int AnimatingBoardCounter = 0;
    RoutineHandle mba;
    bool IsAnimating() const { return BringingDownCounter + ClaimingTileCounter + AnimatingBoardCounter != 0; }

    // --- Life cycle, states and swaps ---
    void Setup();
    // Bricks of the level's GridType on their cells.
    void ModifyGrid();
    void OnTimerFinish();
    void OnMoveFinish();
    void OnGamePlayStart();
    void OnWaveStart();
    // The swap of a tile with its neighbour in a direction, for the caller to start.
    Routine PlayTileMove(qm::Tile* tile, SelectionMoves move);
    // Opens the board once the intro has run and no animation is left, unless an opening is
    // already waiting.
    void MakeBoardAvailable();
    void ActivateBoardAfterSkillKill();
    static void ParalyzeTiles(Enums::TileType type, bool state);
    static qm::Tile* GetRandomTile(bool any, Enums::TileType type);
    static void GrayOutBoard(float brightness, float seconds);
    static void ExplodeMatchParticles(qm::Tile* tile, int amount);

    // --- Matching and claims (GameManager_Claims.cpp) ---
    static TileList RowCheck(bool fullSearch);
    static TileList ColCheck(bool fullSearch);
    static TileList MergeLists(const TileList& rowList, const TileList& colList);
    // Every run's tiles (empty for none); the normal search (both flags false) also applies
    // the aligned-power-tile rule and flags the tiles matched.
    static TileList GetMatchedTiles(bool shuffle, bool onlyCheck);
    static bool IsThereAnyMatchOnBoard();
    static bool AreAnyOfTheseTilesMatching(const TileList& tiles);
    // The groups of the matched tiles; an empty list logs "NO MATCHES BUG" and gives none.
    static std::vector<TileList> GetListOfMatches(const TileList& matchedTiles);
    void MatchTiles(const TileList& tiles);
    static bool IsMatchSpecial(const TileList& group);
    static int CalculatePower(const TileList* group);
    static qm::Tile* highestTile(const TileList& group);
    void ClaimTiles();
    Routine ClaimTilesCoroutine(HeldTiles forcedTiles);
    Routine ClaimExplodingTiles();
    void CheckForInfectionsNearby(const TileList& group);
    static void GetNowClaimTilesTypeList(const std::vector<TileList>& groups);
    // Three aligned power tiles of one colour: the first becomes Exploding (true).
    static bool CheckForPowerTileMatchBug();

    // --- Refill and the first board (GameManager_Refill.cpp) ---
    // Gravity and refill of every empty cell; once the game has started the new tiles'
    // colours are rolled again, up to Tuning::GetBadLuckModifier() + 1 times, while they
    // make a run, and at most GetHeartTurnMax hearts are rolled among them.
    void BringTilesDown();
    static qm::Tile* FindTopAvailableTile(int row, int column);
    static void RenewBoard();
    // The first board: no run, at least one possible move and no more hearts than the
    // deck's limit (Tuning::HeartStartMax), unless 999 passes did not find one.
    void CleanFirstBoard();
    // The first board's heart limit for a deck of that many heroes; decks outside 3 ... 5
    // take the limit of the nearest size.
    static int FirstBoardHeartMax(int deckSize);

    // --- Possible moves, shuffle and the move hint (GameManager_Moves.cpp) ---
    void UpdateAllPossibleMatches(bool fullSearch);
    bool IsMatchingPossible();
    static bool IsTileMatched(const qm::Tile& tile);
    // Starts the hint timer (or, with reset, starts its count again); with the hint
    // preference off it cancels a running one.
    void CheckForSuggestion(bool reset);
    void CancelSuggestion();
    // Shows the given possible move, or a random one (match null).
    void ShowSuggestion(const MatchData* match);
    void TurnOffSuggestion();
    GameObject* GetTutorialSuggestion();
    Routine ShuffleBoard();
    // The re-deal of the shuffle, ending with the state OnHold.
    Routine ShuffleBoardTiles();
    // The running hint timer and its progress (0 to just over 1).
    RoutineHandle _suggestion;
    float suggT = 0;

    // Board statics back to a fresh battle (tests).
    static void Reset();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;

private:
    void Subscribe(bool on);
    bool subscribed_ = false;
};

}  // namespace qm
