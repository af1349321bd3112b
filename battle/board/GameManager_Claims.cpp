// Match detection and claims of the board manager: runs of three or more, groups, and the
// claim sequence with its power tiles, hearts, attack-all colours, cleansing, refill,
// cascades and explosions.
#include <algorithm>
#include <cstdlib>
#include <map>
#include <string>

#include "battle/effects/BattleSound.h"
#include "battle/flow/BattleStatsProfile.h"
#include "battle/flow/CinematicManager.h"
#include "battle/combatants/Enemy.h"
#include "battle/board/GameManager.h"
#include "battle/board/Grid.h"
#include "battle/flow/LevelManager.h"
#include "battle/board/SelectionManager.h"
#include "battle/board/Tile.h"
#include "battle/effects/UI_ComboCounter.h"
#include "data/Tuning.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "shell/audio/AudioConfig.h"
#include "shell/state/Events.h"
#include "shell/boot/GeneralManager.h"

namespace qm {

namespace {
using TS = Enums::TileSpecialties;
using TileList = GameManager::TileList;
using HeldTiles = GameManager::HeldTiles;

// Row-major index into the array from Grid::AllTiles: with 7 columns, column 2 of row 3 would be 2
// + 3 * 7 = 23.
constexpr std::size_t At(int column, int row) { return static_cast<std::size_t>(column + row * Grid::GridCols); }

// A null on either side counts as a different colour, so an empty cell ends a run instead of being
// dereferenced.
bool SameColour(const Tile* a, const Tile* b) { return a && b && a->TileType == b->TileType; }

// Runs along rows (byRows) or columns; with full false only the first run's first tile.
TileList Runs(bool byRows, bool fullSearch) {
    const Grid::TileArray tiles = Grid::AllTiles();
    const int lines = byRows ? Grid::GridRows : Grid::GridCols;
    const int length = byRows ? Grid::GridCols : Grid::GridRows;
    auto tileAt = [&](int line, int k) { return byRows ? tiles[At(k, line)] : tiles[At(line, k)]; };
    TileList out;
    for (int line = 0; line < lines; ++line) {
        int j = 0;
        // A run can only start where two more cells follow. On a line of 8 the last start is 5,
        // which reads cells 5, 6 and 7.
        while (j < length - 2) {
            Tile* first = tileAt(line, j);
            if (first && first->IsMatchable() && SameColour(first, tileAt(line, j + 1)) &&
                SameColour(first, tileAt(line, j + 2))) {
                if (!fullSearch) return {first};
                out.push_back(first);
                out.push_back(tileAt(line, j + 1));
                out.push_back(tileAt(line, j + 2));
                int k = j + 3;
                while (k < length && SameColour(tileAt(line, k - 1), tileAt(line, k))) out.push_back(tileAt(line, k++));
                // Continues behind the run, so a long run is listed once and not as overlapping
                // triples. A run of four from cell 1 pushes cells 1 to 4 and resumes at 5.
                j = k;
            } else {
                ++j;
            }
        }
    }
    // The runs follow each other without separators; GetListOfMatches later splits the tiles into
    // groups.
    return out;
}

// Turns handles back into pointers, dropping tiles that no longer exist and keeping the order. The
// pointers are only good until the next co_await, so Claim calls this again after its waits.
TileList Live(const HeldTiles& held) {
    TileList out;
    out.reserve(held.size());
    for (const Handle<Tile>& h : held)
        if (Tile* t = h.Get()) out.push_back(t);
    return out;
}

// The reverse of Live, for lists that must outlast a wait. It dereferences each entry, so the list
// may not contain null.
HeldTiles Hold(const TileList& tiles) {
    HeldTiles out;
    out.reserve(tiles.size());
    for (Tile* t : tiles) out.push_back(t->GetHandle<Tile>());
    return out;
}

// The claim sequence (see GameManager::ClaimTilesCoroutine). Its waits on predicates are
// named locals: g++ 12 destroys a capturing lambda inside a co_await operand twice.
Routine Claim(Handle<GameManager> self, HeldTiles forcedTiles, bool explosion) {
    // Kept as handles because the sequence runs over many frames, in which tiles can be destroyed.
    std::vector<HeldTiles> groups;
    // The tiles of an explosion form one group as they are, with no search for runs.
    if (explosion) groups.push_back(std::move(forcedTiles));
    else
        for (const TileList& g : GameManager::GetListOfMatches(GameManager::GetMatchedTiles(false, false)))
            groups.push_back(Hold(g));
    {
        // The block keeps these raw pointers from living on into the first co_await.
        GameManager* board = self.Get();
        if (!board) co_return;
        std::vector<TileList> live;
        for (const HeldTiles& g : groups) live.push_back(Live(g));
        GameManager::GetNowClaimTilesTypeList(live);
        // Every group is highlighted and unlocked before the first one is claimed, so the player
        // sees all matches of the move at once.
        for (const TileList& g : live) board->MatchTiles(g);
    }
    for (std::size_t i = 0; i < groups.size(); ++i) {
        TileList group = Live(groups[i]);
        // A group whose colour is not unlocked makes no power tile, and its tiles get no staggered
        // delay.
        const bool sterile = !group.empty() && !LevelManager::IsTileUnlocked(group.front()->TileType);
        // Stays null for explosions, for groups below the requirement and for sterile groups;
        // their ordinary tiles then fade instead of gathering.
        Handle<Tile> target;
        if (!explosion && static_cast<int>(group.size()) >= Tuning::PowerTileRequirement && !sterile)
            if (Tile* t = GameManager::highestTile(group)) target = t->GetHandle<Tile>();
        if (GameManager* board = self.Get()) board->CheckForInfectionsNearby(group);
        if (!group.empty() && static_cast<int>(group.size()) >= Tuning::AttackAllRequirement)
            BattleStatsProfile::AddToAttackAll(group.front()->TileType);
        co_await Wait::NextFrame();
        // Holds back each group until no enemy animation is counted any more.
        WaitAwaiter enemiesDone = Wait::While([] { return Enemy::EnemyAnimationCounter != 0; });
        co_await enemiesDone;
        // Board and group are resolved again, since either may have changed during the two waits.
        GameManager* board = self.Get();
        if (!board) co_return;
        group = Live(groups[i]);
        // Counted from the tiles still alive, so a tile lost during the wait lowers the result.
        const int power = GameManager::CalculatePower(&group);
        for (std::size_t k = 0; k < group.size(); ++k) {
            Tile* tile = group[k];
            // The place in the group serves as the delay, so the tiles go one after another: 0, 1,
            // 2 and so on.
            const int delay = sterile ? 0 : static_cast<int>(k);
            // Raised once per pink tile, not once per group: four pink tiles send four heal
            // events.
            if (tile->TileType == Enums::TileType::Pink)
                if (Events* hub = Events::Instance().Get()) hub->BATTLE_HEAL_MATCH(BattleStatsProfile::TeamRecovery);
            Tile* to = target.Get();
            // A power tile uses its skill even when the group has a target. Other tiles gather at
            // the target, where only the target tile itself receives the power and the rest pass
            // 0. Without a target, or before the game has started, they fade.
            if (tile->Specialty() == TS::Power) board->StartCoroutine(tile->ClaimSkillTile(delay));
            else if (GameManager::GameHasStarted && to)
                board->StartCoroutine(tile->ClaimTileGathering(tile == to ? power : 0, to->transform().Position(), delay));
            else board->StartCoroutine(tile->FadeTile(delay));
        }
        // A group whose tiles have all gone neither raises the combo count nor plays a sound.
        if (!group.empty()) {
            GameManager::MatchCount += 1;
            // The count was just raised, so the first match plays at 1 / 15 + 0.9, about 0.97, and
            // the third at 1.1.
            BattleSound::PlayPitched(AudioConfig::MatchNew, static_cast<float>(GameManager::MatchCount) / 15.0f + 0.9f,
                                     true, 0.65f);
            if (GameManager::MatchCount >= 2) LevelManager::ComboCounter().ShowCombo();
        }
        // The pause grows with each group: twice the increment plus the minimum after the first,
        // three times after the second. Nothing is waited after the last.
        if (i + 1 < groups.size())
            co_await Wait::Seconds(Tuning::WaitBetweenMatchesIncremental * static_cast<float>(i + 2) +
                                   Tuning::WaitBetweenMatchesMin);
    }
    co_await Wait::NextFrame();
    // The predicate also ends when the board is gone; otherwise the routine would wait forever on
    // a counter nobody lowers. The wait for the falls does the same.
    WaitAwaiter claimsDone = Wait::Until([self] {
        const GameManager* board = self.Get();
        return !board || board->ClaimingTileCounter == 0;
    });
    co_await claimsDone;
    // Tiles may only fall once every claim has finished, because the falls fill the cells the
    // claims leave.
    if (GameManager* board = self.Get()) board->BringTilesDown();
    else co_return;
    co_await Wait::NextFrame();
    WaitAwaiter fallsDone = Wait::Until([self] {
        const GameManager* board = self.Get();
        return !board || board->BringingDownCounter == 0;
    });
    co_await fallsDone;
    GameManager* board = self.Get();
    if (!board) co_return;
    BattleSound::Play(AudioConfig::TileFall);
    GameManager::RenewBoard();
    // After the refill, new runs come first, then waiting explosions, and only a settled board
    // hands the turn to the director. ClaimTiles starts a fresh Claim, so a cascade is a chain of
    // routines that keeps adding to MatchCount.
    if (!GameManager::GetMatchedTiles(false, false).empty()) {
        board->ClaimTiles();
    } else if (!GameManager::ExplodingTiles.empty()) {
        board->StartCoroutine(board->ClaimExplodingTiles());
    } else if (CinematicManager* director = CinematicManager::Instance().Get()) {
        director->StartCoroutine(director->StartCinematicCoroutine(GameManager::MatchCount));
    } else {
        Log::Warning("GameManager: no turn director to hand the move's claims to");
    }
}

Routine Explode(Handle<GameManager> self) {
    auto& waiting = GameManager::ExplodingTiles;
    // Tiles destroyed while waiting are dropped first, so the search below can dereference every
    // handle.
    waiting.erase(std::remove_if(waiting.begin(), waiting.end(), [](const Handle<Tile>& h) { return h.IsNull(); }),
                  waiting.end());
    GameManager* board = self.Get();
    if (!board) co_return;
    if (waiting.empty()) {
        // With nothing left to explode, the turn must still be passed on here, as no Claim will
        // follow to do it.
        if (CinematicManager* director = CinematicManager::Instance().Get())
            director->StartCoroutine(director->StartCinematicCoroutine(GameManager::MatchCount));
        co_return;
    }
    std::size_t pick = 0;
    // Takes the lowest MatchIndex, the earlier entry on a tie. Only one tile explodes per call;
    // the others stay in the list until the Claim started below ends on a board without runs.
    for (std::size_t i = 1; i < waiting.size(); ++i)
        if (waiting[i]->MatchIndex < waiting[pick]->MatchIndex) pick = i;
    Handle<Tile> exploding = waiting[pick];
    waiting.erase(waiting.begin() + static_cast<std::ptrdiff_t>(pick));
    Tile* tile = exploding.Get();
    board->StartCoroutine(tile->ExplodeTile());

    // A multiplier of 3 reaches two cells each way, so the cross holds at most 9 tiles, the
    // exploding one included. A negative row means the tile has no cell, and the cross stays
    // empty.
    const int reach = tile->Multiplier() - 1, row = tile->Row(), column = tile->Column();
    HeldTiles cross;
    for (Tile* t : Grid::AllTiles()) {
        if (!t || row < 0) continue;
        const int r = t->Row(), c = t->Column();
        if ((c == column && std::abs(r - row) <= reach) || (r == row && std::abs(c - column) <= reach))
            cross.push_back(t->GetHandle<Tile>());
    }

    BattleSound::Play(AudioConfig::TileExplosion);
    co_await Wait::NextFrame();
    WaitAwaiter explosionDone = Wait::Until([self] {
        const GameManager* b = self.Get();
        return !b || b->ClaimingTileCounter == 0;
    });
    co_await explosionDone;
    board = self.Get();
    if (!board) co_return;
    // Read after the wait, when the exploding tile may be gone; red is the fallback.
    const Enums::TileType colour = exploding ? exploding->TileType : Enums::TileType::Red;
    // Only standard tiles take the colour; tiles with another specialty keep theirs and are
    // claimed as they are.
    for (Tile* t : Live(cross))
        if (t->Specialty() == TS::Standard) t->SetTileType(colour, true);
    // Passes the explosion flag directly, so even an empty cross counts as an explosion and goes
    // on to the refill. ClaimTilesCoroutine would take an empty list as a request to search for
    // runs.
    board->StartCoroutine(Claim(self, std::move(cross), true));
}
}  // namespace

TileList GameManager::RowCheck(bool fullSearch) { return Runs(true, fullSearch); }

TileList GameManager::ColCheck(bool fullSearch) { return Runs(false, fullSearch); }

// Joins both lists without duplicates, ordered by board index: a row and a column of three that
// cross give five tiles. If one list is empty, the other is returned in its own order.
TileList GameManager::MergeLists(const TileList& rowList, const TileList& colList) {
    if (rowList.empty()) return colList;
    if (colList.empty()) return rowList;
    std::vector<std::pair<int, Tile*>> byIndex;
    for (const TileList* list : {&rowList, &colList})
        for (Tile* t : *list) {
            bool seen = false;
            for (const auto& e : byIndex) seen = seen || e.second == t;
            if (!seen) byIndex.emplace_back(t->BoardIndex(), t);
        }
    std::stable_sort(byIndex.begin(), byIndex.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    TileList out;
    out.reserve(byIndex.size());
    for (const auto& e : byIndex) out.push_back(e.second);
    return out;
}

// Only the call with both flags false changes the board: it breaks up runs of power tiles and
// marks the result as matched. With either flag set it is a plain query, as the shuffle and
// AreAnyOfTheseTilesMatching need.
TileList GameManager::GetMatchedTiles(bool shuffle, bool onlyCheck) {
    const bool normal = !shuffle && !onlyCheck;
    for (;;) {
        TileList list = MergeLists(RowCheck(true), ColCheck(true));
        if (normal) {
            int powers = 0;
            for (const Tile* t : list) powers += t->Specialty() == TS::Power ? 1 : 0;
            // The count covers the whole list, so three power tiles may still lie in different
            // runs; the check decides whether they are aligned. Each repair removes one power
            // tile, so the loop ends.
            if (powers >= 3 && CheckForPowerTileMatchBug()) {
                Log::Warning("FIXED POWERBUG");
                continue;
            }
            for (Tile* t : list) t->SetMatched(true);
        }
        return list;
    }
}

// Changes the first tile of the first aligned triple to exploding and returns at once.
// GetMatchedTiles calls it again until no triple is left, so four in a row take two passes.
bool GameManager::CheckForPowerTileMatchBug() {
    const Grid::TileArray tiles = Grid::AllTiles();
    auto aligned = [](const Tile* a, const Tile* b, const Tile* c) {
        return a && b && c && a->Specialty() == TS::Power && b->Specialty() == TS::Power &&
               c->Specialty() == TS::Power && a->TileType == b->TileType && a->TileType == c->TileType;
    };
    for (int row = 0; row < Grid::GridRows; ++row)
        for (int column = 0; column <= Grid::GridCols - 3; ++column)
            if (aligned(tiles[At(column, row)], tiles[At(column + 1, row)], tiles[At(column + 2, row)])) {
                tiles[At(column, row)]->SetSpecialty(TS::Exploding);
                return true;
            }
    for (int column = 0; column < Grid::GridCols; ++column)
        for (int row = 0; row <= Grid::GridRows - 3; ++row)
            if (aligned(tiles[At(column, row)], tiles[At(column, row + 1)], tiles[At(column, row + 2)])) {
                tiles[At(column, row)]->SetSpecialty(TS::Exploding);
                return true;
            }
    return false;
}

bool GameManager::IsThereAnyMatchOnBoard() { return !RowCheck(false).empty() || !ColCheck(false).empty(); }

bool GameManager::AreAnyOfTheseTilesMatching(const TileList& tiles) {
    const TileList matched = GetMatchedTiles(false, true);
    for (const Tile* t : tiles)
        if (std::find(matched.begin(), matched.end(), t) != matched.end()) return true;
    return false;
}

// Expects a non-empty list; an empty one is logged as an error and gives no groups.
std::vector<TileList> GameManager::GetListOfMatches(const TileList& matchedTiles) {
    if (matchedTiles.empty()) {
        Log::Error("NO MATCHES BUG");
        return {};
    }
    std::vector<TileList> groups;
    for (Tile* t : matchedTiles) {
        // Skipping grouped tiles keeps a tile collected with an earlier one from opening a second
        // group.
        if (t->Grouped) continue;
        TileList group;
        t->MatchList(group);
        groups.push_back(std::move(group));
    }
    return groups;
}

void GameManager::MatchTiles(const TileList& tiles) {
    for (Tile* t : tiles) {
        t->ToggleBridge(true);
        // Guards against a second shake routine on a tile that is already shaking.
        if (!t->Shaking) {
            t->Highlight();
            StartCoroutine(t->ShakeTile());
        }
        // A locked tile becomes standard here, before Claim looks at the specialty to choose how
        // the tile leaves.
        if (t->Specialty() == TS::Locked) {
            t->SetSpecialty(TS::Standard);
            t->PlayUnlockFXs();
        }
    }
}

bool GameManager::IsMatchSpecial(const TileList& group) {
    return static_cast<int>(group.size()) >= Tuning::PowerTileRequirement;
}

// Null counts as a single tile and gives 1. With a requirement of 4 and an increment of 2, sizes 4
// and 5 give 2 and size 6 gives 3, as the division drops the remainder. The increment must not be
// zero.
int GameManager::CalculatePower(const TileList* group) {
    const int n = group ? static_cast<int>(group->size()) : 1;
    if (n < Tuning::PowerTileRequirement) return 1;
    return (n - Tuning::PowerTileRequirement) / Tuning::PowerTileIncremental + 2;
}

Tile* GameManager::highestTile(const TileList& group) {
    if (group.empty()) {
        Log::Warning("HIGHEST TILE IS NULL");
        return nullptr;
    }
    Tile* best = group.front();
    for (Tile* t : group)
        if (t->MatchIndex >= best->MatchIndex) best = t;
    return best;
}

// The empty list makes the sequence search the board for runs itself.
void GameManager::ClaimTiles() {
    SelectionManager::CancelSelection();
    StartCoroutine(ClaimTilesCoroutine({}));
}

Routine GameManager::ClaimTilesCoroutine(HeldTiles forcedTiles) {
    // Must be read before the list is moved into Claim, which leaves it unspecified.
    const bool explosion = !forcedTiles.empty();
    return Claim(GetHandle<GameManager>(), std::move(forcedTiles), explosion);
}

Routine GameManager::ClaimExplodingTiles() { return Explode(GetHandle<GameManager>()); }

void GameManager::CheckForInfectionsNearby(const TileList& group) {
    const Grid::TileArray tiles = Grid::AllTiles();
    for (Tile* d : tiles) {
        if (!d || d->Specialty() != TS::Destructible) continue;
        // Works on the neighbours of the group, so it has to run while the group's tiles still
        // have their cells.
        for (Tile* t : group)
            if (t != d && d->IsAdjacentToTile(t)) StartCoroutine(d->DesinfectTile());
    }
}

void GameManager::GetNowClaimTilesTypeList(const std::vector<TileList>& groups) {
    // Adds to the running tally: groups of 3 red, 4 blue and 5 red add 8 to red and 4 to blue. A
    // group counts wholly under the colour of its first tile, and a new colour gets its own map.
    auto& tally = GeneralManager::colorList;
    for (const TileList& group : groups) {
        if (group.empty()) continue;
        const std::string key = Enums::ToString(group.front()->TileType);
        const int count = static_cast<int>(group.size());
        auto it = std::find_if(tally.begin(), tally.end(), [&](const auto& m) { return m.count(key) > 0; });
        if (it != tally.end()) (*it)[key] += count;
        else tally.push_back({{key, count}});
    }
}

}  // namespace qm
