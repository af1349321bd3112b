#pragma once
#include <string>
#include <vector>

#include "battle/board/SelectionMoves.h"
#include "data/Enums.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Vec.h"
#include "platform/tween/AnimationCurve.h"

namespace qm {

class GridCell;
class Sprite;
class SpriteAnimation;

// One piece of the battle board. The board makes one tile per cell from the template
// "Prefabs/Tile" and keeps it for the whole battle; a claimed tile leaves its cell, is
// re-initialised with a fresh colour and dropped back in. A tile carries its colour, its
// specialty, a power multiplier (1 to Tuning::TileMultiplierMAX), the marks matching uses
// (matched, grouped, match index, wobbling) and the sprites that show all of it.
//
// It holds no reference to its cell: the cell, row, column and board index are those of the
// board cell holding it (-1, and the zero position, while it is loose). Every random colour
// is drawn from the level's colour weights through the engine's generator.
//
// The timed reactions (entrance, fall, wobble, fades, gathering, power-tile forming and
// explosion, infection, cleansing, revive) are sequences that the board manager starts on
// itself; each raises the board's counters when it starts and lowers them when it ends, on
// every path, also when the sequence is stopped before its end.
class Tile : public Behaviour {
public:
    Tile() = default;

    // --- Fields ---
    SelectionState State = SelectionState::Normal;
    Enums::TileType TileType = Enums::TileType::Red;
    int ClaimTileGatheringCounter = 0;
    bool Shaking = false;
    Color GrayOutColor{0.7f, 0.7f, 0.7f, 1};
    // Wired by the template.
    Handle<Sprite> TileSprite;
    Handle<Sprite> Icon;
    Handle<Sprite> FrameGlow;
    Handle<Sprite> HighlightFrame;
    Handle<Sprite> BridgeUp;
    Handle<Sprite> BridgeLeft;
    Handle<Sprite> SpecialtySprite;
    Handle<Sprite> Slot;
    Handle<SpriteAnimation> SpecialtyTween;
    int tileSize = 46;
    int MatchIndex = 0;
    bool Grouped = false;
    AnimationCurve GatheringCurve;
    // Colour of the last tile that became a power tile (tints the effects of power tiles).
    static inline Enums::TileType LastType = Enums::TileType::Red;

    // --- Board position (through the board's cells) ---
    // The cell the board last put or found this tile in: only a place to look first, trusted
    // while that cell still holds the tile.
    mutable int CellHint = -1;
    // The board found this tile in no cell and has not put it in one since (GridCell::Put,
    // through which every tile enters a cell, clears it): a loose tile is known loose without
    // a scan.
    mutable bool KnownLoose = false;
    GridCell* Cell() const;
    void SetCell(GridCell* cell);
    int Row() const;
    int Column() const;
    int BoardIndex() const;
    Vec3 Position() const;
    bool IsLoose() const { return Cell() == nullptr; }

    // --- State ---
    bool Matched() const { return _matched; }
    void SetMatched(bool matched);
    int Multiplier() const { return _multiplier; }
    // The sprite name of this tile's icon (the hero table's name for its colour and
    // multiplier, lit when a hero of its colour fights in the battle).
    const std::string& IconPrefix(bool outlined) const;
    // Clamped to 1 ... Tuning::TileMultiplierMAX.
    void SetMultiplier(int value);
    Enums::TileSpecialties Specialty() const { return _specialty; }
    // Shows the specialty's look; setting the value it has changes nothing.
    void SetSpecialty(Enums::TileSpecialties specialty);
    // Standard, Power or Skill, and not matched.
    bool Selectable() const;
    // Neither Destructible nor Exploding, and a colour from Red to Pink.
    bool IsMatchable() const;
    // Neither Destructible nor Locked.
    bool IsMoveable() const;

    // Randomize draws a colour by the level's weights; the colour is stored and drawn. With
    // includeHeart false the draw leaves hearts out (the refill's and the first board's heart
    // limits rely on it), unless the table holds nothing but hearts.
    void SetTileType(Enums::TileType type, bool includeHeart);
    // A colour drawn by the level's weights (LevelManager::TileWeights): the drawn colour's
    // weight falls by Tuning::TileBalanceModifier. An unusable table gives Red with the
    // warning "TILE WEIGHT PROBLEM". The flag is not used.
    static Enums::TileType RandomTile(bool includeHeal);
    // The weighted draw of RandomTile over the whole table, or over every colour but hearts.
    static Enums::TileType DrawColour(bool includeHeart);
    // The look of a colour: body, icon, highlight frame (the flag is not used).
    void UpdateTileSprites(Enums::TileType type, bool hideIcon);
    void SwapTile(Tile& other);
    void SetState(SelectionState state);
    bool IsSelected() const { return State == SelectionState::Selected; }
    // The pointer lies in the touch square of the tile's cell.
    bool IsHoveredOver() const;

    // --- Neighbours (null at the board's edges) ---
    Tile* RightTile() const;
    Tile* LeftTile() const;
    Tile* UpperTile() const;
    Tile* UnderTile() const;
    Tile* LeftUpperTile() const;
    Tile* RightUpperTile() const;
    Tile* LeftUnderTile() const;
    Tile* RightUnderTile() const;
    Tile* GetTileByMove(SelectionMoves move) const;
    // The neighbour exists and is selectable; diagonals only with the diagonal option on.
    bool CanSwipe(SelectionMoves move) const;
    bool CanSwipeRight() const { return CanSwipe(SelectionMoves::Right); }
    bool CanSwipeLeft() const { return CanSwipe(SelectionMoves::Left); }
    bool CanSwipeUp() const { return CanSwipe(SelectionMoves::Up); }
    bool CanSwipeDown() const { return CanSwipe(SelectionMoves::Down); }
    bool CanSwipeUpLeft() const { return CanSwipe(SelectionMoves::UpLeft); }
    bool CanSwipeUpRight() const { return CanSwipe(SelectionMoves::UpRight); }
    bool CanSwipeDownLeft() const { return CanSwipe(SelectionMoves::DownLeft); }
    bool CanSwipeDownRight() const { return CanSwipe(SelectionMoves::DownRight); }
    // An orthogonal neighbour or the tile itself.
    bool IsAdjacentToTile(const Tile* other) const;
    // Inside the 3 x 3 block around this tile (itself included).
    bool IsSurroundingTile(const Tile* other) const;
    // Upper, under, left and right neighbours, in this order, those that exist.
    std::vector<Tile*> AdjacentTiles() const;
    // Group flood fill: appends this tile, marks it grouped and recurses into each adjacent
    // tile that is not grouped, has this colour and is matched.
    std::vector<Tile*>& MatchList(std::vector<Tile*>& list);

    // --- Life cycle ---
    // Marks cleared, multiplier 1, plain, a fresh random colour, hidden until it drops.
    void Init();
    // Matched, grouped, wobble and match index cleared.
    void Refresh();
    // Empties the tile's cell and re-initialises it; a loose tile is left as it is.
    void DisableTile();
    // Leaves the cell background on the board while the tile moves.
    void DropSlotBG();

    // --- Looks ---
    void UpdateTileAttack(Enums::EnemyType enemyType);
    void ParalyzeTile(bool state);
    void GrayOut(float brightness, float seconds);
    void ToggleBridge(bool on);
    void CollectTile(int delay);
    void PlayUnlockFXs();
    // The matched look, all at once.
    void Highlight();

    // --- Timed reactions; the caller starts the sequence (Tile_Animations.cpp) ---
    Routine AnimateTileIntro();
    // The board has raised its falling counter before; the fall lowers it once.
    Routine Drop(bool skyFall);
    Routine ShakeTile();
    Routine FadeTile(int delay);
    Routine ClaimTileGathering(int power, Vec3 to, int delay);
    Routine CreatePowerTile(int power);
    Routine ClaimSkillTile(int delay);
    Routine ExplodeTile();
    Routine InfectTile(Enums::EnemyType enemyType);
    Routine DesinfectTile();
    // At once, no sequence.
    void AnimateRevive(float duration);

protected:
    void Awake() override;

private:
    Enums::TileSpecialties _specialty = Enums::TileSpecialties::Standard;
    bool _matched = false;
    int _multiplier = 1;
};

}  // namespace qm
