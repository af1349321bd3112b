/*
 * Keeps a board tile's colour, specialty, marks and sprites in step, and finds its place among its
 * neighbours. Position is looked up through Grid each time it is asked for, so moving a tile means
 * changing cells, and the neighbour getters build on BoardIndex. Awake prepares the sprites, Init
 * draws a fresh colour, and DisableTile empties the cell and runs Init again. The draws share
 * LevelManager::TileWeights, and a successful one lowers the weight it picked. Setters of the
 * colour or multiplier have to run before UpdateTileSprites, which reads them for the look.
 */
#include "battle/board/Tile.h"

#include <cstdint>
#include <cstdlib>
#include <optional>
#include <type_traits>
#include <unordered_map>

#include "battle/effects/BattleSound.h"
#include "battle/effects/FXManager.h"
#include "battle/board/Grid.h"
#include "battle/board/GridCell.h"
#include "battle/flow/LevelManager.h"
#include "data/ColorList.h"
#include "data/HeroDB.h"
#include "data/Tuning.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/Random.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimation.h"
#include "platform/ui/WidgetTweens.h"
#include "profile/UserProfile.h"
#include "shell/audio/AudioConfig.h"
#include "shell/util/PressUtil.h"
#include "shell/state/StateManager.h"

namespace qm {

namespace {
using TT = Enums::TileType;
using TS = Enums::TileSpecialties;
using ET = Enums::EnemyType;

// The base kind of an enemy: bosses stay, others lose their variant (2, 3).
int BaseEnemy(ET type) {
    const int v = Enums::ToInt(type);
    // Below 90 the kinds come in threes, and integer division finds the first of the three: 7 / 3
    // * 3 gives 6. From 120 to 134 the same grouping counts from 120: 124 has remainder 1 and
    // gives 123. Other values are their own base.
    if (v < 90) return v / 3 * 3;
    if (v >= 120 && v < 135) return v - (v - 120) % 3;
    return v;
}

// Tests the base kind, so the three variants of an enemy share one case. An enemy listed neither
// here nor in ChainEnemy makes UpdateTileAttack leave the tile as it is.
bool SlimeEnemy(ET type) {
    switch (static_cast<ET>(BaseEnemy(type))) {
        case ET::Blob: case ET::Spider: case ET::Shell: case ET::Octopus: case ET::Rat: case ET::Ox:
        case ET::Ermine: case ET::Frog: case ET::Ptero: case ET::Boss_Blob: case ET::Boss_Spider:
        case ET::Boss_Shell: case ET::Boss_Octopus: case ET::Boss_Rat: case ET::Boss_Ox: case ET::Boss_Ermine:
        case ET::Boss_Frog: case ET::Boss_Ptero: case ET::ArenaDuck: case ET::ArenaBoss_Fish:
            return true;
        default:
            return false;
    }
}

bool ChainEnemy(ET type) {
    switch (static_cast<ET>(BaseEnemy(type))) {
        case ET::Snake: case ET::Crab: case ET::Monkey: case ET::Owl: case ET::Croc: case ET::Stego:
        case ET::Boss_Snake: case ET::Boss_Crab: case ET::Boss_Monkey: case ET::Boss_Owl: case ET::Boss_Croc:
        case ET::Boss_Stego: case ET::ArenaCat: case ET::ArenaBoss_Dog:
            return true;
        default:
            return false;
    }
}

void SetAlpha(const Handle<Sprite>& h, float alpha) {
    if (Sprite* s = h.Get()) s->SetAlpha(alpha);
}

void ShowSprite(Sprite& s, const std::string& name) {
    s.gameObject().SetActive(true);
    s.SetSpriteName(name);
}

// The body's sprite name of a colour and look ("Tile_Red1_dark_diagonal"): a refill sets dozens
// a frame, so each is made the first time it is asked for.
const std::string& BodyName(TT type, bool special, bool dark, bool diagonal) {
    static std::unordered_map<std::uint64_t, std::string> made;
    // The low three bits hold the flags and the colour sits above them, so no two looks share a
    // key: colour 2, special and diagonal, gives 2 * 8 + 4 + 1 = 21. A new flag needs a wider
    // shift.
    const std::uint64_t key = static_cast<std::uint64_t>(static_cast<std::uint32_t>(Enums::ToInt(type))) << 3 |
                              (special ? 4u : 0u) | (dark ? 2u : 0u) | (diagonal ? 1u : 0u);
    auto [entry, added] = made.try_emplace(key);
    if (added)
        entry->second = "Tile_" + Enums::ToString(type) + (special ? "1" : "") + (dark ? "_dark" : "") +
                        (diagonal ? "_diagonal" : "");
    // A reference into the map stays valid when later names are added, since an unordered_map does
    // not move its elements on a rehash. Erasing entries would break that for callers.
    return entry->second;
}

// The highlight frame's sprite name ("TileHighlight_special_diagonal").
const std::string& HighlightName(bool special, bool diagonal) {
    static const std::string names[4] = {"TileHighlight", "TileHighlight_diagonal", "TileHighlight_special",
                                         "TileHighlight_special_diagonal"};
    // The index is 2 for special plus 1 for diagonal, so the order of the names above must match:
    // special and diagonal reads entry 3.
    return names[(special ? 2 : 0) + (diagonal ? 1 : 0)];
}

// Splits the row-major index into column and row and checks each on its own. Adding a step to the
// index alone would let the right neighbour of the last column wrap to the first column of the
// next row. A loose tile has index -1 and gets null.
Tile* Neighbour(const Tile& tile, int dColumn, int dRow) {
    const int index = tile.BoardIndex();
    if (index < 0) return nullptr;
    const int column = index % Grid::GridCols, row = index / Grid::GridCols;
    const int c = column + dColumn, r = row + dRow;
    if (c < 0 || c >= Grid::GridCols || r < 0 || r >= Grid::GridRows) return nullptr;
    return Grid::TileAt(c + r * Grid::GridCols);
}
}  // namespace

void Tile::Awake() {
    State = SelectionState::Normal;
    if (Sprite* s = SpecialtySprite.Get()) {
        s->gameObject().SetActive(false);
        // Where there is an overlay, the handle is taken anew from the overlay's own object, and
        // stays empty if that object has no frame animation.
        SpecialtyTween = Handle<SpriteAnimation>();
        if (auto* a = s->gameObject().GetComponent<SpriteAnimation>()) SpecialtyTween = a->GetHandle<SpriteAnimation>();
    }
    SetAlpha(TileSprite, 0);
    SetAlpha(HighlightFrame, 0);
    // The suffix is added to whatever name the sprite has now, so this must run once per tile: a
    // second pass would add it twice.
    if (UserProfile::IsDiagonals()) {
        if (Sprite* s = Slot.Get()) {
            s->SetSpriteName(s->SpriteName() + "_diagonal");
            s->SetDimensions(42, 44);
        }
        if (Sprite* s = HighlightFrame.Get()) s->SetSpriteName(s->SpriteName() + "_diagonal");
    }
}

// --- Board position ---

GridCell* Tile::Cell() const { return Grid::GetCell(*this); }

void Tile::SetCell(GridCell* cell) { Grid::SetCell(cell, this); }

int Tile::Row() const {
    const GridCell* c = Cell();
    return c ? c->Row : -1;
}

int Tile::Column() const {
    const GridCell* c = Cell();
    return c ? c->Column : -1;
}

int Tile::BoardIndex() const {
    const GridCell* c = Cell();
    return c ? c->Index() : -1;
}

Vec3 Tile::Position() const {
    const GridCell* c = Cell();
    return c ? c->Position : Vec3{0, 0, 0};
}

// --- State ---

void Tile::SetMatched(bool matched) {
    if (_matched != matched) _matched = matched;
}

// Only stores the value, with 0 raised to 1. The look follows at the next UpdateTileSprites.
void Tile::SetMultiplier(int value) { _multiplier = Mathf::Clamp(value, 1, Tuning::TileMultiplierMAX); }

// Changes the overlay for the new specialty and stores the value last. The early return keeps a
// running overlay animation from starting again when the same value is set twice.
void Tile::SetSpecialty(Enums::TileSpecialties specialty) {
    if (specialty == _specialty) return;
    Sprite* overlay = SpecialtySprite.Get();
    SpriteAnimation* frames = SpecialtyTween.Get();
    switch (specialty) {
        case TS::Standard:
            if (overlay) {
                overlay->SetAlpha(0);
                overlay->gameObject().SetActive(false);
            }
            break;
        case TS::Power:
            // A power tile shows itself through its body and icon, which depend on the multiplier,
            // so the multiplier must be set before this specialty.
            UpdateTileSprites(TileType, false);
            break;
        case TS::Destructible:
            if (overlay) {
                overlay->SetAlpha(1);
                ShowSprite(*overlay, "TileBloby_00");
            }
            if (frames) {
                // Locked switches the frame animation off, so it has to be enabled again before it
                // can play.
                frames->SetEnabled(true);
                frames->SetNamePrefix("TileBloby_");
                frames->loop = true;
                frames->ResetToBeginning();
                frames->Play();
            }
            break;
        case TS::Locked:
            // The chain is a still picture: the frame animation is stopped first so that its next
            // frame does not replace the sprite name.
            if (frames) frames->SetEnabled(false);
            if (overlay) {
                overlay->SetAlpha(1);
                ShowSprite(*overlay, "TileSingleChain");
            }
            break;
        case TS::Skill:
        // These two change what the tile may do and have no overlay of their own.
        case TS::Exploding:
            break;
    }
    if (overlay) overlay->MakePixelPerfect();
    _specialty = specialty;
}

bool Tile::Selectable() const {
    return (_specialty == TS::Standard || _specialty == TS::Power || _specialty == TS::Skill) && !_matched;
}

bool Tile::IsMatchable() const {
    // Colours 0 to 5 can match. Locked is not excluded, so a chained tile may still be part of a
    // match although IsMoveable refuses to move it.
    const int colour = Enums::ToInt(TileType);
    return _specialty != TS::Destructible && _specialty != TS::Exploding && colour >= 0 && colour <= 5;
}

bool Tile::IsMoveable() const { return _specialty != TS::Destructible && _specialty != TS::Locked; }

void Tile::SetTileType(Enums::TileType type, bool includeHeart) {
    // Randomize is resolved before it is stored, so TileType receives a real colour. RandomTile
    // ignores its argument and draws hearts too; leaving them out is done by calling
    // DrawColour(false) directly. A given colour leaves the weights untouched.
    if (type == TT::Randomize) type = includeHeart ? RandomTile(false) : DrawColour(false);
    TileType = type;
    UpdateTileSprites(type, false);
}

Enums::TileType Tile::RandomTile(bool) { return DrawColour(true); }

namespace {
// An unusable table gives every draw the same answer: it is told once for each table, until a
// draw works again (a board without a level set-up draws thousands of tiles from an empty one).
using WeightTable = std::decay_t<decltype(LevelManager::TileWeights)>;
std::optional<WeightTable> tileWeightProblemTold;
void WeightProblem() {
    // Compares contents with a stored copy, so an edited table counts as a new one and is reported
    // again.
    if (tileWeightProblemTold && *tileWeightProblemTold == LevelManager::TileWeights) return;
    tileWeightProblemTold = LevelManager::TileWeights;
    Log::Warning("TILE WEIGHT PROBLEM");
}
}  // namespace

Enums::TileType Tile::DrawColour(bool includeHeart) {
    // Bound by reference because the picked weight is written back below, which changes the odds
    // of later draws for the whole board.
    auto& table = LevelManager::TileWeights;
    auto counts = [includeHeart](const std::pair<TT, int>& entry) { return includeHeart || entry.first != TT::Pink; };
    // Sums just the entries that may be drawn. The fallback to DrawColour(true) can happen once at
    // most, since that call does not meet the condition again.
    int total = 0;
    for (const auto& entry : table)
        if (counts(entry)) total += entry.second;
    // A table of hearts alone cannot hold them back: the ordinary draw decides.
    if (!includeHeart && total <= 0) return DrawColour(true);
    const int r = Random::Range(0, total);
    int sum = 0;
    // Walks the running sum until it passes r. With weights 10, 30 and 20 the total is 60; r = 25
    // skips the first entry (sum 10) and picks the second (sum 40). An entry of weight 0 does not
    // raise the sum and so cannot be picked. The same filter as in the total must apply here, or r
    // would land on the wrong entry.
    for (auto& entry : table) {
        if (!counts(entry)) continue;
        sum += entry.second;
        if (sum <= r) continue;
        if (entry.first == TT::Randomize) {
            WeightProblem();
            return TT::Red;
        }
        // Makes a repeat of this colour less likely. With a modifier of 0.1 a weight of 30 falls
        // to 27, while 4 gives 3.6 and rounds back to 4, so small weights may stop falling.
        entry.second = Mathf::RoundToInt((1.0f - Tuning::TileBalanceModifier) * static_cast<float>(entry.second));
        tileWeightProblemTold.reset();
        return entry.first;
    }
    // Reached when no sum passes r, as with an empty table.
    WeightProblem();
    return TT::Red;
}

// The body, glow and frame follow the argument, but the icon comes from IconPrefix, which reads
// TileType. Callers therefore store the colour first and pass the same value.
void Tile::UpdateTileSprites(Enums::TileType type, bool) {
    if (Sprite* glow = FrameGlow.Get()) glow->SetColor(ColorList::GetHighlightColor(type, 0));
    Sprite* body = TileSprite.Get();
    Sprite* icon = Icon.Get();
    if (type == TT::Slime || type == TT::Brick) {
        if (icon) icon->gameObject().SetActive(false);
        if (body) body->SetSpriteName(type == TT::Slime ? "splash_fx_08" : "TileBlock");
        // Redrawing a slime tile is audible: each call with this type plays the sound again.
        if (type == TT::Slime) BattleSound::Play(AudioConfig::SpitImpact);
    } else {
        const bool special = _multiplier > 1;
        const bool diagonal = UserProfile::IsDiagonals();
        if (icon) icon->gameObject().SetActive(true);
        if (body) {
            body->SetSpriteName(BodyName(type, special, StateManager::IsDarkBattle(), diagonal));
            body->SetDimensions(tileSize, tileSize);
        }
        if (icon) {
            icon->SetSpriteName(IconPrefix(false));
            icon->MakePixelPerfect();
        }
        if (Sprite* frame = HighlightFrame.Get()) {
            frame->SetSpriteName(HighlightName(special, diagonal));
            frame->MakePixelPerfect();
            // Has to follow MakePixelPerfect, which would otherwise replace this size with the
            // sprite's own.
            if (special && diagonal) frame->SetDimensions(44, 44);
        }
    }
    if (body) body->MakePixelPerfect();
}

// Both cells are read before either changes, because the first SetCell alters what Cell() answers.
// A side without a cell gives the other nothing to move into, and that step is skipped.
void Tile::SwapTile(Tile& other) {
    GridCell* mine = Cell();
    GridCell* theirs = other.Cell();
    if (theirs) SetCell(theirs);
    if (mine) other.SetCell(mine);
}

void Tile::SetState(SelectionState state) {
    if (state == State) return;
    // Normal hides the frame and Selected colours it at full alpha. Unselected is only recorded.
    if (state == SelectionState::Normal) SetAlpha(HighlightFrame, 0);
    else if (state == SelectionState::Selected) {
        if (Sprite* frame = HighlightFrame.Get()) frame->SetColor(ColorList::GetHighlightColor(TileType, 1));
    }
    State = state;
}

bool Tile::IsHoveredOver() const {
    const GridCell* cell = Cell();
    if (!cell) return false;
    const Vec3 p = PressUtil::PressPosition();
    return cell->ClickArea.Contains({p.x, p.y});
}

// --- Neighbours ---

Tile* Tile::RightTile() const { return Neighbour(*this, 1, 0); }
Tile* Tile::LeftTile() const { return Neighbour(*this, -1, 0); }
Tile* Tile::UpperTile() const { return Neighbour(*this, 0, 1); }
Tile* Tile::UnderTile() const { return Neighbour(*this, 0, -1); }
Tile* Tile::LeftUpperTile() const { return Neighbour(*this, -1, 1); }
Tile* Tile::RightUpperTile() const { return Neighbour(*this, 1, 1); }
Tile* Tile::LeftUnderTile() const { return Neighbour(*this, -1, -1); }
Tile* Tile::RightUnderTile() const { return Neighbour(*this, 1, -1); }

// The directions must agree with StepOf in SelectionMoves.h. Cancel and None give null.
Tile* Tile::GetTileByMove(SelectionMoves move) const {
    switch (move) {
        case SelectionMoves::Right: return RightTile();
        case SelectionMoves::Left: return LeftTile();
        case SelectionMoves::Up: return UpperTile();
        case SelectionMoves::Down: return UnderTile();
        case SelectionMoves::UpLeft: return LeftUpperTile();
        case SelectionMoves::UpRight: return RightUpperTile();
        case SelectionMoves::DownLeft: return LeftUnderTile();
        case SelectionMoves::DownRight: return RightUnderTile();
        default: return nullptr;
    }
}

// Judges only the target of the swipe. Whether this tile itself may be picked is for the caller to
// check with Selectable.
bool Tile::CanSwipe(SelectionMoves move) const {
    switch (move) {
        case SelectionMoves::UpLeft:
        case SelectionMoves::UpRight:
        case SelectionMoves::DownLeft:
        case SelectionMoves::DownRight:
            if (!UserProfile::IsDiagonals()) return false;
            break;
        case SelectionMoves::Cancel:
        case SelectionMoves::None:
            return false;
        default:
            break;
    }
    const Tile* other = GetTileByMove(move);
    return other && other->Selectable();
}

bool Tile::IsAdjacentToTile(const Tile* other) const {
    if (!other) return false;
    const int dr = std::abs(Row() - other->Row()), dc = std::abs(Column() - other->Column());
    // The sum rules out corners: a step of one row and one column gives 2 and fails, while a
    // single step gives 1 and the tile itself 0. Both tiles should be on the board, since a loose
    // one reads as row -1, column -1.
    return dr <= 1 && dc <= 1 && dr + dc < 2;
}

bool Tile::IsSurroundingTile(const Tile* other) const {
    if (!other) return false;
    return std::abs(Row() - other->Row()) <= 1 && std::abs(Column() - other->Column()) <= 1;
}

std::vector<Tile*> Tile::AdjacentTiles() const {
    std::vector<Tile*> out;
    out.reserve(4);
    for (Tile* t : {UpperTile(), UnderTile(), LeftTile(), RightTile()})
        if (t) out.push_back(t);
    return out;
}

// Grouped is set before the recursion, which stops two neighbours from calling each other without
// end. The marks outlast the call, so they must be cleared (Refresh or Init) before a new
// grouping. The starting tile is added without a test of its own. From the middle of three matched
// tiles in a row the list is middle, left, right.
std::vector<Tile*>& Tile::MatchList(std::vector<Tile*>& list) {
    list.push_back(this);
    Grouped = true;
    for (Tile* t : AdjacentTiles())
        if (!t->Grouped && t->TileType == TileType && t->Matched()) t->MatchList(list);
    return list;
}

// --- Life cycle ---

void Tile::Init() {
    Shaking = false;
    _matched = false;
    Grouped = false;
    MatchIndex = 0;
    // The multiplier is reset before the sprites are drawn, otherwise a former power tile would
    // keep its special body.
    SetMultiplier(1);
    SetSpecialty(TS::Standard);
    TileType = RandomTile(false);
    UpdateTileSprites(TileType, false);
    // Hidden last; Intro, or a fall from the sky, fades the body in again.
    SetAlpha(TileSprite, 0);
}

// Unlike Init, keeps the colour, multiplier and specialty, and leaves the level's weights alone.
void Tile::Refresh() {
    Shaking = false;
    _matched = false;
    Grouped = false;
    MatchIndex = 0;
}

void Tile::DisableTile() {
    GridCell* cell = Cell();
    // Returning here for a loose tile also keeps a repeated call from spending another draw on the
    // level's weights.
    if (!cell) return;
    cell->EmptyCell();
    Init();
}

void Tile::DropSlotBG() {
    Sprite* slot = Slot.Get();
    if (!slot || !HasOwner()) return;
    // The slot becomes a sibling of the tile and no longer follows its movement.
    slot->gameObject().SetParent(gameObject().Parent(), true);
}

// --- Looks ---

void Tile::UpdateTileAttack(Enums::EnemyType enemyType) {
    // Slime replaces the colour, while a chain keeps it. The body is not redrawn here: the caller
    // does that with UpdateTileSprites, as Infection does.
    if (SlimeEnemy(enemyType)) {
        TileType = TT::Slime;
        SetSpecialty(TS::Destructible);
    } else if (ChainEnemy(enemyType)) {
        SetSpecialty(TS::Locked);
        if (Sprite* overlay = SpecialtySprite.Get()) {
            // Must come after SetSpecialty, which puts the single chain on the overlay.
            overlay->SetSpriteName("TileDualChain");
            overlay->MakePixelPerfect();
        }
    }
}

void Tile::ParalyzeTile(bool state) {
    if (Sprite* icon = Icon.Get()) {
        icon->SetSpriteName(state ? Enums::ToString(TileType) + "_tileicon_00_off" : IconPrefix(false));
        icon->MakePixelPerfect();
    }
    // Running tweens are brought to their end first, so that the body is not left half faded and
    // the glow flash does not compete with an older one.
    if (Sprite* body = TileSprite.Get()) Tweens::Complete(&body->gameObject());
    if (Sprite* glow = FrameGlow.Get()) {
        Tweens::Complete(&glow->gameObject());
        WidgetTweens::Alpha(*glow, 0.3f, 0, 1)->SetEase(Ease::OutQuad);
    }
}

void Tile::GrayOut(float brightness, float seconds) {
    const Color target{brightness, brightness, brightness, 1};
    // The time grows with the board index, so the grey sweeps over the board from index 0. With 40
    // cells and 2 seconds, index 20 takes 1 second. The casts avoid an integer division, which
    // would give 0.
    const float duration =
        static_cast<float>(BoardIndex()) / static_cast<float>(Grid::GridRows * Grid::GridCols) * seconds;
    for (const Handle<Sprite>* h : {&TileSprite, &Icon, &SpecialtySprite}) {
        Sprite* s = h->Get();
        if (!s) continue;
        // Killed and not completed, so the new tween goes on from the colour shown now without a
        // jump.
        Tweens::Kill(&s->gameObject());
        // A part not shown (a plain tile's specialty overlay) takes the colour at once: no
        // frame shows its steps, and a board's sweep starts a hundred tweens without it.
        if (seconds != 0 && s->gameObject().ActiveInHierarchy())
            WidgetTweens::ColorTo(*s, target, duration)->SetEase(Ease::OutQuad);
        else
            s->SetColor(target);
    }
}

void Tile::ToggleBridge(bool on) {
    if (!on) {
        // Hiding does not depend on the matched mark, so it works after the mark has been cleared.
        for (const Handle<Sprite>* h : {&BridgeUp, &BridgeLeft})
            if (Sprite* s = h->Get(); s && s->Alpha() != 0) s->SetAlpha(0);
        return;
    }
    if (!_matched) return;
    auto bridge = [this](Tile* other, const Handle<Sprite>& h) {
        Sprite* s = h.Get();
        if (other && s && other->Matched() && other->TileType == TileType && s->Alpha() != 1)
            s->SetColor(ColorList::GetFontColor(TileType, 1));
    };
    // Each tile draws only its upper and left link, so a pair shares one bridge. A link to the
    // right or below belongs to that neighbour, and the call has to reach every tile of a group.
    bridge(UpperTile(), BridgeUp);
    bridge(LeftTile(), BridgeLeft);
}

void Tile::CollectTile(int delay) {
    FXManager::ShowFlyingItemFX(*this, delay);
    // Ends the loop in Wobble at its next pass; the redraw below then replaces the outlined icon
    // that the wobble had set.
    Shaking = false;
    ToggleBridge(false);
    UpdateTileSprites(TileType, false);
}

void Tile::PlayUnlockFXs() {
    // Only the look changes here: the specialty stays until SetSpecialty is called. A tile without
    // an owner has no transform to ask, so the effect plays at the origin.
    FXManager::ShowAnimatedFX(Enums::AnimatedFXtype::BigPoof, HasOwner() ? transform().Position() : Vec3{0, 0, 0});
    SetAlpha(SpecialtySprite, 0);
}

const std::string& Tile::IconPrefix(bool outlined) const {
    return HeroDB::GetTileIconPrefix(TileType, Multiplier(), outlined, LevelManager::IsTileUnlocked(TileType));
}

}  // namespace qm
