// Possible moves, the shuffle and the move hint of the board manager: which swaps would make
// a match, the re-deal of a board on which none would (until one would and no run stands),
// and the arrow that shows a possible move once the open board has waited its hint time.
#include <algorithm>
#include <array>
#include <utility>
#include <string>

#include "battle/effects/BattleSound.h"
#include "battle/flow/CinematicManager.h"
#include "battle/board/GameManager.h"
#include "battle/board/Grid.h"
#include "battle/board/GridCell.h"
#include "battle/board/SelectionManager.h"
#include "battle/board/Tile.h"
#include "data/ColorList.h"
#include "data/Tuning.h"
#include "framework/storage/OrsinaSDK_StorageMgr.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"
#include "profile/UserProfile.h"
#include "shell/audio/AudioConfig.h"
#include "shell/hud/UI_SoundMusicButtons.h"

namespace qm {

namespace {
using GS = Enums::GameplayState;

// Gives the same swap as seen from the other tile; a value that is no direction comes back
// unchanged.
SelectionMoves Opposite(SelectionMoves move) {
    switch (move) {
        case SelectionMoves::Right: return SelectionMoves::Left;
        case SelectionMoves::Left: return SelectionMoves::Right;
        case SelectionMoves::Up: return SelectionMoves::Down;
        case SelectionMoves::Down: return SelectionMoves::Up;
        case SelectionMoves::UpLeft: return SelectionMoves::DownRight;
        case SelectionMoves::UpRight: return SelectionMoves::DownLeft;
        case SelectionMoves::DownLeft: return SelectionMoves::UpRight;
        case SelectionMoves::DownRight: return SelectionMoves::UpLeft;
        default: return move;
    }
}

// Degrees counted anticlockwise from the right, which falls under the default of 0 along with any
// value that is no direction.
float HintAngle(SelectionMoves move) {
    switch (move) {
        case SelectionMoves::Up: return 90;
        case SelectionMoves::Left: return 180;
        case SelectionMoves::Down: return 270;
        case SelectionMoves::UpRight: return 45;
        case SelectionMoves::UpLeft: return 135;
        case SelectionMoves::DownLeft: return 225;
        case SelectionMoves::DownRight: return 315;
        default: return 0;
    }
}

// Read from storage on every call, so CheckForSuggestion notices when the player switches hints
// off while the timer runs.
bool HintsOn() { return OrsinaSDK_StorageMgr::GetInstance().GetBool(UI_SoundMusicButtons::kSuggestionKey, true, false); }

// The moveable tiles dealt at random to the cells that hold a moveable tile; bricks and
// locked tiles keep their cells.
void RandomizeGrid() {
    // Both lists grow together, so there is exactly one tile for each cell in the second loop.
    // Empty cells are skipped and stay empty.
    std::vector<GridCell*> cells;
    std::vector<Tile*> movers;
    for (const auto& cell : Grid::Cells) {
        Tile* tile = cell ? cell->Tile.Get() : nullptr;
        if (!tile || !tile->IsMoveable()) continue;
        cells.push_back(cell.get());
        movers.push_back(tile);
    }
    for (GridCell* cell : cells) {
        const int pick = Random::Range(0, static_cast<int>(movers.size()));
        Tile* tile = movers[static_cast<std::size_t>(pick)];
        // Drawn tiles leave the list, so each one is dealt exactly once.
        movers.erase(movers.begin() + pick);
        tile->SetCell(cell);
    }
}

// Every moveable tile of the board flies to `to(tile)` in i / 80 + 0.1 s (i its cell index).
template <typename Target>
void FlyMoveableTiles(Target to, Ease ease) {
    const Grid::TileArray tiles = Grid::AllTiles();
    for (int i = 0; i < Grid::CellCount; ++i) {
        Tile* tile = tiles[static_cast<std::size_t>(i)];
        if (!tile || !tile->IsMoveable()) continue;
        // Later cells take longer, which spreads the arrivals: cell 0 needs 0.1 s and cell 40
        // needs 0.6 s.
        Tweens::Move(tile->gameObject(), to(*tile), static_cast<float>(i) / 80.0f + 0.1f)->SetEase(ease);
    }
}

// Runs the visible side of the shuffle while Redeal changes the cells. The two meet through the
// gameplay state: Shuffling here, OnHold when Redeal is done, Ready at the end.
Routine Shuffle(Handle<GameManager> self) {
    // Set before Redeal starts, as the wait below would otherwise pass at once.
    GameManager::SetGameplayState(GS::Shuffling);
    CinematicManager* director = CinematicManager::Instance().Get();
    const Vec3 shufflePos = director ? director->ShufflePos : Vec3{0, 0, 0};
    if (director) director->ShowShuffleBoard(true);
    BattleSound::Play(AudioConfig::SlideSoftReverse);
    FlyMoveableTiles([shufflePos](const Tile&) { return shufflePos; }, Ease::InQuint);
    if (GameManager* board = self.Get()) board->StartCoroutine(board->ShuffleBoardTiles());
    BattleSound::Play(AudioConfig::TileEntrance);
    WaitAwaiter whileShuffling = Wait::While([] { return GameManager::GameplayState() == GS::Shuffling; });
    co_await whileShuffling;
    if (self.IsNull()) co_return;
    BattleSound::Play(AudioConfig::TileEntrance);
    // By now the tiles have their new cells, so each flies to the place it was dealt.
    FlyMoveableTiles([](const Tile& tile) { return tile.Position(); }, Ease::OutExpo);
    if (CinematicManager* d = CinematicManager::Instance().Get()) d->ShowShuffleBoard(false);
    co_await Wait::Seconds(0.5f);
    if (self.IsNull()) co_return;
    GameManager::SetGameplayState(GS::Ready);
}

Routine Redeal(Handle<GameManager> self) {
    // Gives the tiles time to fly together before their cells change.
    co_await Wait::Seconds(0.8f);
    RandomizeGrid();
    int attempts = 0;
    // The cap keeps a board that cannot be solved from looping forever.
    while (attempts < 100) {
        GameManager* board = self.Get();
        if (!board) co_return;
        const bool possible = board->IsMatchingPossible();
        // A deal is good when at least one swap would match and no run stands yet.
        if (possible && !GameManager::IsThereAnyMatchOnBoard()) break;
        if (possible) {
            // Runs stand: the tiles of the runs trade cells with other tiles of the board.
            const GameManager::TileList matched = GameManager::GetMatchedTiles(true, false);
            if (matched.empty()) Log::Warning("_matchedTiles problemo");
            GameManager::TileList movers, others;
            // Fixed tiles of a run stay; moving the others is what can break it.
            for (Tile* tile : matched)
                if (tile->IsMoveable()) movers.push_back(tile);
            // Partners come from outside the runs, and each is used once, so no trade is undone by
            // a later one in the same pass.
            for (Tile* tile : Grid::AllTiles())
                if (tile && tile->IsMatchable() && tile->IsMoveable() &&
                    std::find(movers.begin(), movers.end(), tile) == movers.end())
                    others.push_back(tile);
            for (Tile* mover : movers) {
                if (others.empty()) {
                    // More tiles in runs than tiles to trade with: deal the board afresh.
                    Log::Warning("ShuffleBoardTiles: a tile of a run has no partner left; dealing again");
                    RandomizeGrid();
                    // The fresh deal makes the remaining movers out of date, so their trades are
                    // dropped.
                    break;
                }
                const int pick = Random::Range(0, static_cast<int>(others.size()));
                Tile* partner = others[static_cast<std::size_t>(pick)];
                others.erase(others.begin() + pick);
                mover->SwapTile(*partner);
            }
        } else {
            RandomizeGrid();
        }
        // Gives up a frame at attempts 0, 10, 20 and so on, so a long search does not freeze the
        // game. This is why the board is resolved again at the top of the loop.
        if (attempts % 10 == 0) co_await Wait::NextFrame();
        attempts += 1;
    }
    // At the cap the board keeps its last deal, and the routine still goes on to release Shuffle.
    if (attempts >= 100) Log::Warning("SAFETY ShuffleBoardTiles: " + std::to_string(attempts));
    co_await Wait::Seconds(1.8f);
    if (self.IsNull()) co_return;
    // Leaving the Shuffling state is the signal that ends the wait in Shuffle.
    GameManager::SetGameplayState(GS::OnHold);
}

// One routine covers a hint's whole life: count down, show, wait until selection is blocked, fade
// out. While it runs, CheckForSuggestion starts no second one.
Routine HintTimer(Handle<GameManager> self) {
    const float seconds = Tuning::SuggestionTimer;
    if (GameManager* board = self.Get()) board->suggT = 0;
    while (true) {
        GameManager* board = self.Get();
        if (!board) co_return;
        if (board->suggT > 1) break;
        // Counts a fraction of the hint time, not seconds: with a timer of 5 s, a frame of 0.02 s
        // adds 0.004. Setting suggT to 0 from outside therefore restarts the countdown.
        board->suggT += Time::DeltaTime() / seconds;
        co_await Wait::NextFrame();
    }
    // If the board is busy when the time is up, no hint appears; a later CheckForSuggestion has to
    // start a new timer.
    if (SelectionManager::SelectionIsBlocked()) co_return;
    if (GameManager* board = self.Get()) board->ShowSuggestion(nullptr);
    WaitAwaiter untilBusy = Wait::Until([] { return SelectionManager::SelectionIsBlocked(); });
    co_await untilBusy;
    GameManager* board = self.Get();
    if (!board) co_return;
    Widget* widget = board->SuggestionWidget.Get();
    if (!widget) co_return;
    TweenPtr fade = WidgetTweens::Alpha(*widget, 0, 0.1f);
    co_await Tweens::WaitForCompletion(fade);
    // Resolved again because board or widget may have gone during the fade.
    if (GameManager* b = self.Get())
        if (Widget* w = b->SuggestionWidget.Get()) w->gameObject().SetActive(false);
}
}  // namespace

namespace {
// A tile of colour `type` at (column, row) of a board of colours stands in a run of three.
bool StandsInRun(const std::array<Enums::TileType, Grid::CellCount>& types, int column, int row, Enums::TileType type) {
    // Cells off the board never match, so the tests below need no edge checks of their own.
    auto same = [&](int c, int r) {
        return c >= 0 && c < Grid::GridCols && r >= 0 && r < Grid::GridRows &&
               types[static_cast<std::size_t>(c + r * Grid::GridCols)] == type;
    };
    // The cell itself is not read; the caller vouches for its colour. The three cases per axis
    // place it at the far end, in the middle and at the near end of a run.
    return (same(column - 2, row) && same(column - 1, row)) || (same(column - 1, row) && same(column + 1, row)) ||
           (same(column + 1, row) && same(column + 2, row)) || (same(column, row - 2) && same(column, row - 1)) ||
           (same(column, row - 1) && same(column, row + 1)) || (same(column, row + 1) && same(column, row + 2));
}
}  // namespace

// Tries every swap and records those that make a run as cell index, direction and tile. The quick
// search stops at the first find; the full one also records both tiles of a swap when each would
// land in a run.
void GameManager::UpdateAllPossibleMatches(bool fullSearch) {
    AllPossibleMatches.clear();
    // The trial swaps run on a copy of the board's colours: the run test compares colours
    // only, so this finds what swapping the tiles' cells would, without moving them.
    struct Direction {
        SelectionMoves move;
        int dc, dr;
        bool diagonal;
    };
    // Four directions cover all eight, since each pair of neighbours is met from one of its ends.
    // A move to the left is found as the neighbour's move to the right.
    static constexpr Direction kDirections[] = {{SelectionMoves::Right, 1, 0, false},
                                                {SelectionMoves::Up, 0, 1, false},
                                                {SelectionMoves::UpRight, 1, 1, true},
                                                {SelectionMoves::UpLeft, -1, 1, true}};
    const qm::Grid::TileArray tiles = qm::Grid::AllTiles();
    std::array<Enums::TileType, qm::Grid::CellCount> types{};
    for (int i = 0; i < qm::Grid::CellCount; ++i) {
        const qm::Tile* t = tiles[static_cast<std::size_t>(i)];
        types[static_cast<std::size_t>(i)] = t ? t->TileType : Enums::TileType::None;
    }
    const bool diagonals = UserProfile::IsDiagonals();
    for (int index = 0; index < qm::Grid::CellCount; ++index) {
        qm::Tile* tile = tiles[static_cast<std::size_t>(index)];
        if (!tile) continue;
        const int column = index % qm::Grid::GridCols, row = index / qm::Grid::GridCols;
        for (const Direction& d : kDirections) {
            if (d.diagonal && !diagonals) continue;
            const int c = column + d.dc, r = row + d.dr;
            // No test for a negative row is needed, as no direction in the table goes down.
            if (c < 0 || c >= qm::Grid::GridCols || r >= qm::Grid::GridRows) continue;
            const int theirs = c + r * qm::Grid::GridCols;
            qm::Tile* other = tiles[static_cast<std::size_t>(theirs)];
            // The neighbour must be selectable (Tile::CanSwipe), both must move, and a swap
            // of one colour changes nothing.
            if (!other || !other->Selectable() || !tile->IsMoveable() || !other->IsMoveable() ||
                tile->TileType == other->TileType)
                continue;
            std::swap(types[static_cast<std::size_t>(index)], types[static_cast<std::size_t>(theirs)]);
            bool found = false;
            // After the swap this tile's colour stands at the neighbour's cell, so the test is
            // made there; the second test looks at the cell it left.
            if (StandsInRun(types, c, r, tile->TileType)) {
                AllPossibleMatches.emplace_back(index, d.move, tile);
                found = true;
            }
            if ((fullSearch || !found) && StandsInRun(types, column, row, other->TileType)) {
                AllPossibleMatches.emplace_back(theirs, Opposite(d.move), other);
                found = true;
            }
            // Undone before the return and before the next trial, because each trial must start
            // from the real board.
            std::swap(types[static_cast<std::size_t>(index)], types[static_cast<std::size_t>(theirs)]);
            if (found && !fullSearch) return;
        }
    }
}

// Replaces AllPossibleMatches with the quick result, so the list is no full set of moves
// afterwards; ShowSuggestion rebuilds it for that reason.
bool GameManager::IsMatchingPossible() {
    UpdateAllPossibleMatches(false);
    return !AllPossibleMatches.empty();
}

bool GameManager::IsTileMatched(const qm::Tile& tile) {
    const int index = tile.BoardIndex();
    // A tile without a cell has a negative index and cannot stand in a run.
    if (index < 0) return false;
    const qm::Grid::TileArray tiles = qm::Grid::AllTiles();
    std::array<Enums::TileType, qm::Grid::CellCount> types{};
    for (int i = 0; i < qm::Grid::CellCount; ++i) {
        const qm::Tile* t = tiles[static_cast<std::size_t>(i)];
        types[static_cast<std::size_t>(i)] = t ? t->TileType : Enums::TileType::None;
    }
    return StandsInRun(types, index % qm::Grid::GridCols, index / qm::Grid::GridCols, tile.TileType);
}

// With hints on, starts the timer if none runs, or sets a running one back when asked. With hints
// off, it stops a running timer and hides its hint.
void GameManager::CheckForSuggestion(bool reset) {
    if (HintsOn()) {
        if (!_suggestion.IsRunning()) _suggestion = StartCoroutine(HintTimer(GetHandle<GameManager>()));
        else if (reset) suggT = 0;
    } else if (_suggestion.IsRunning()) {
        CancelSuggestion();
    }
}

void GameManager::CancelSuggestion() {
    if (Widget* widget = SuggestionWidget.Get()) {
        // The fade is finished first; left running, it would overwrite the alpha set next.
        Tweens::Complete(&widget->gameObject());
        widget->SetAlpha(0);
    }
    if (_suggestion.IsRunning()) StopCoroutine(_suggestion);
    _suggestion = RoutineHandle();
}

// Shows the given move, or a random one when given is null. If the board has no possible move,
// nothing is shown, even for a given one.
void GameManager::ShowSuggestion(const MatchData* given) {
    UpdateAllPossibleMatches(true);
    if (AllPossibleMatches.empty()) return;
    // Taken as a copy, so it does not depend on the list staying unchanged.
    const MatchData match =
        given ? *given
              : AllPossibleMatches[static_cast<std::size_t>(Random::Range(0, static_cast<int>(AllPossibleMatches.size())))];
    if (Sprite* arrow = SuggestionArrow.Get()) arrow->SetFlip(Sprite::Flip::Horizontally);
    if (GameObject* rotator = SuggestionRotator.Get()) rotator->transform().SetLocalRotationZ(HintAngle(match.Direction));
    const qm::Tile* tile = match.Tile.Get();
    // If the tile is gone, the hint falls back to the origin, with glow and arrow fully
    // transparent.
    const Vec3 position = tile ? tile->Position() : Vec3{0, 0, 0};
    const Enums::TileType colour = tile ? tile->TileType : Enums::TileType::Red;
    if (Widget* widget = SuggestionWidget.Get()) widget->gameObject().transform().SetPosition(position);
    if (Sprite* glow = SuggestionGlow.Get()) {
        glow->gameObject().transform().SetPosition(position);
        glow->SetColor(tile ? ColorList::GetFontColor(colour, 1) : Color{0, 0, 0, 0});
    }
    if (Sprite* arrow = SuggestionArrow.Get())
        arrow->SetColor(tile ? (ColorList::GetHighlightColor(colour, 1) + Color::White()) * 0.5f : Color{0, 0, 0, 0});
    if (Widget* widget = SuggestionWidget.Get()) {
        widget->gameObject().SetActive(true);
        // Ends a fade still running on the widget, so that two tweens do not fight over its alpha.
        Tweens::Complete(&widget->gameObject());
        WidgetTweens::Alpha(*widget, 0, 1, 0.5f);
    }
}

void GameManager::TurnOffSuggestion() {
    if (Widget* widget = SuggestionWidget.Get()) widget->gameObject().SetActive(false);
}

// Null when the widget does not exist, so callers must check.
GameObject* GameManager::GetTutorialSuggestion() {
    Widget* widget = SuggestionWidget.Get();
    return widget ? &widget->gameObject() : nullptr;
}

// Passes a handle instead of the object, so the routine can notice after its waits that the board
// has gone.
Routine GameManager::ShuffleBoard() { return Shuffle(GetHandle<GameManager>()); }

Routine GameManager::ShuffleBoardTiles() { return Redeal(GetHandle<GameManager>()); }

}  // namespace qm
