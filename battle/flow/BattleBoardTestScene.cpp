/*
 * Builds a playable board without a real battle around it and reports its state as text. Build
 * sets the static tile rules, then creates the event hub, UI root, director, board and one idle
 * enemy, and wires their handles. Two behaviours then work from Update: one waits for the board to
 * open and replaces its tiles with a fixed layout a single time, the other rewrites the status
 * labels from the grid, the timer and the director. They share no fields and meet only through the
 * grid's tiles.
 */
#include "battle/flow/BattleBoardTestScene.h"

#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "battle/flow/BattleStatsProfile.h"
#include "battle/board/BoardArt.h"
#include "battle/flow/CinematicManager.h"
#include "battle/combatants/Enemy.h"
#include "battle/board/GameManager.h"
#include "battle/board/Grid.h"
#include "battle/flow/LevelManager.h"
#include "battle/board/SelectionManager.h"
#include "battle/board/Tile.h"
#include "battle/board/Timer.h"
#include "data/EnemyData.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UIRoot.h"
#include "shell/state/Events.h"
#include "shell/util/ScreenX.h"

namespace qm {

namespace {
using TT = Enums::TileType;
using TS = Enums::TileSpecialties;

// Top row first; a colour letter (R Y B P G, H heart, S slime, X brick) and a mark: a digit
// for a power tile, d destructible, l locked. No run stands; moving the blue of row 2,
// column 0 to the right makes a column of three blues, and moving the yellow of row 0,
// column 6 up makes none.
const char* const kShowcase[] = {
    "R Y B P G H Sd",
    "Y2 B3 P4 G5 R6 H2 B",
    "B P G R Y B P",
    "Y B P G R Y B",
    "R B B P G R Y",
};

TT ColourOf(char c) {
    switch (c) {
        case 'Y': return TT::Yellow;
        case 'B': return TT::Blue;
        case 'P': return TT::Purple;
        case 'G': return TT::Green;
        case 'H': return TT::Pink;
        case 'S': return TT::Slime;
        case 'X': return TT::Brick;
        default: return TT::Red;
    }
}

// Deals the showcase once the board has opened.
class Showcase : public Behaviour {
protected:
    void Update() override {
        // The check repeats until the intro is over and the board is Ready. dealt_ then keeps the
        // deal from happening twice, which would also hang a second multiplier label on each power
        // tile.
        if (dealt_ || !GameManager::GameHasStarted || GameManager::GameplayState() != Enums::GameplayState::Ready)
            return;
        dealt_ = true;
        const Grid::TileArray tiles = Grid::AllTiles();
        for (int line = 0; line < Grid::GridRows; ++line) {
            // kShowcase is indexed up to Grid::GridRows, so it needs at least that many lines. A
            // line with too few cells ends the inner loop early, and the remaining tiles of that
            // row keep what they had.
            std::istringstream in(kShowcase[line]);
            std::string cell;
            for (int column = 0; column < Grid::GridCols && in >> cell; ++column) {
                Tile* t = tiles[static_cast<std::size_t>(column + (Grid::GridRows - 1 - line) * Grid::GridCols)];
                if (!t) continue;
                const char mark = cell.size() > 1 ? cell[1] : ' ';
                t->SetSpecialty(TS::Standard);
                // The cell Y2 has the mark '2', so '2' - '0' = 2 and the tile becomes a yellow
                // power tile; a plain R has a blank mark and gets 1. The multiplier must be set
                // before MarkMultiplier, which reads it back from the tile.
                t->SetMultiplier(mark >= '2' && mark <= '6' ? mark - '0' : 1);
                t->SetTileType(ColourOf(cell[0]), true);
                if (mark >= '2' && mark <= '6') {
                    t->SetSpecialty(TS::Power);
                    MarkMultiplier(*t);
                } else if (mark == 'd') {
                    t->SetSpecialty(TS::Destructible);
                } else if (mark == 'l') {
                    t->SetSpecialty(TS::Locked);
                }
            }
        }
        Log::Info("BattleBoardTestScene: showcase dealt");
        // Cells 14 (row 2, column 0) and 6 (row 0, column 6) are where the two moves described at
        // kShowcase begin. ClickArea counts y from the bottom and the log from the top: a centre
        // at 400 on a screen 1280 high is logged as 880.
        for (int index : {14, 6}) {
            const ScreenRect& a = Grid::Cells[static_cast<std::size_t>(index)]->ClickArea;
            Log::Info("BattleBoardTestScene: cell " + std::to_string(index) + " centre at (" +
                      std::to_string(static_cast<int>(a.x + a.width / 2)) + ", " +
                      std::to_string(ScreenX::Height() - static_cast<int>(a.y + a.height / 2)) + ") from the top left");
        }
    }

private:
    static void MarkMultiplier(Tile& tile) {
        GameObject* o = GameObject::Create("Multiplier", &tile.gameObject()).Get();
        o->transform().SetLocalPosition({22, 24, 0});
        auto* label = o->AddComponent<Label>();
        label->SetFontSize(22);
        label->SetOverflow(Label::Overflow::ResizeFreely);
        label->SetEffect(Label::Effect::Outline);
        label->SetEffectColor({0, 0, 0, 1});
        label->SetText("x" + std::to_string(tile.Multiplier()));
        label->SetDepth(8);
    }
    bool dealt_ = false;
};
// The board in words, for scripts: "UI Root/Status" shows the state, the finished moves,
// the runs standing and the loose tiles; "UI Root/FuseStatus" whether the fuse burns;
// "UI Root/Rows/Row0" ... "Row4" the colours of each row, left to right.
class BoardStatus : public Behaviour {
public:
    Handle<Label> status, fuse;
    std::vector<Handle<Label>> rows;

protected:
    void Update() override {
        const CinematicManager* director = CinematicManager::Instance().Get();
        int loose = 0;
        for (const auto& h : Grid::TilesList) loose += h && h->IsLoose() ? 1 : 0;
        // The figure after "runs" is a flag, 1 or 0, not a number of runs; "moves" reads 0 while
        // there is no director.
        if (Label* l = status.Get())
            l->SetText(Enums::ToString(GameManager::GameplayState()) + " | moves " +
                       std::to_string(director ? director->ReceivedMatchCounts.size() : 0) + " | runs " +
                       std::to_string(GameManager::IsThereAnyMatchOnBoard() ? 1 : 0) + " | loose " + std::to_string(loose));
        const Timer* timer = Timer::Instance().Get();
        if (Label* l = fuse.Get()) l->SetText(timer && timer->ticking ? "fuse burning" : "fuse idle");
        const Grid::TileArray tiles = Grid::AllTiles();
        for (int row = 0; row < Grid::GridRows && row < static_cast<int>(rows.size()); ++row) {
            std::string text;
            for (int column = 0; column < Grid::GridCols; ++column) {
                const Tile* t = tiles[static_cast<std::size_t>(column + row * Grid::GridCols)];
                if (column) text += ' ';
                // Each tile is cut to the first two letters of its type's name, and a place
                // without a tile shows two dots, so a row keeps one entry per column.
                text += t ? Enums::ToString(t->TileType).substr(0, 2) : "..";
            }
            if (Label* l = rows[static_cast<std::size_t>(row)].Get()) l->SetText(text);
        }
    }
};

// The board alone has no enemies, but the turn ends a move only with an enemy in the pool
// still standing and a team with health left: a foe that never attacks, out of sight.
void AddStandingFoe() {
    auto data = std::make_shared<EnemyData>();
    // 1 << 30 is 1,073,741,824 turns, far more than a test plays, and still fits an int.
    data->AttackPace = 1 << 30;
    Enemy* foe = GameObject::Create("StandingFoe").Get()->AddComponent<Enemy>();
    foe->SetData(data);
    foe->Active = true;
    foe->SetAttackTurn(data->AttackPace);
    // The enemy list is static, so entries from an earlier scene are dropped and the foe becomes
    // the only one.
    LevelManager::Enemies.clear();
    LevelManager::Enemies.push_back(foe->GetHandle<Enemy>());
    BattleStatsProfile::TeamHealth = 1000;
    BattleStatsProfile::SetCurrentHealth(1000);
}

Label* AddLabel(GameObject& parent, const std::string& name, Vec3 position, int size) {
    GameObject* o = GameObject::Create(name, &parent).Get();
    o->transform().SetLocalPosition(position);
    auto* label = o->AddComponent<Label>();
    label->SetFontSize(size);
    label->SetOverflow(Label::Overflow::ResizeFreely);
    label->SetDepth(40);
    return label;
}
}  // namespace

void BattleBoardTestScene::Register(int buildIndex) {
    SceneManager::Register(buildIndex, "BattleBoardTestScene", [](Scene&) { Build(); });
}

void BattleBoardTestScene::Build() {
    BoardArt::Register();
    // Weights and unlocked colours are static state, set before the Grid is created below. Pink
    // carries 20 of the 520 points of weight, and the other five colours 100 each.
    LevelManager::SetTileWeights(
        {{TT::Pink, 20}, {TT::Red, 100}, {TT::Blue, 100}, {TT::Yellow, 100}, {TT::Purple, 100}, {TT::Green, 100}});
    LevelManager::SetUnlockedTiles({TT::Red, TT::Yellow, TT::Blue, TT::Purple, TT::Green, TT::Pink});
    GameObject::Create("Events").Get()->AddComponent<Events>();
    GameObject* root = UIRoot::Create("UI Root").Get();
    auto* background = GameObject::Create("Background", root).Get()->AddComponent<Sprite>();
    background->SetSpriteName("Background_dark_grey");
    background->SetDimensions(720, 1280);
    background->SetDepth(-10);
    GameObject::Create("Cinematic").Get()->AddComponent<CinematicManager>();
    GameObject* board = GameObject::Create("Grid", root).Get();
    auto* grid = board->AddComponent<Grid>();
    grid->uiCamera = root->GetComponent<UIRoot>()->GetHandle<UIRoot>();
    auto* manager = board->AddComponent<GameManager>();
    manager->Grid = grid->GetHandle<Grid>();
    board->AddComponent<SelectionManager>();
    board->AddComponent<Showcase>();
    AddStandingFoe();
    BoardArt::BuildFuse(*root, {0, 500, 0});
    BoardArt::BuildHint(*root, *manager);
    auto* status = root->AddComponent<BoardStatus>();
    // The object names form the paths that scripts look up, such as UI Root/Status, so renaming
    // one breaks those scripts.
    status->status = AddLabel(*root, "Status", {0, -420, 0}, 26)->GetHandle<Label>();
    status->fuse = AddLabel(*root, "FuseStatus", {0, 560, 0}, 22)->GetHandle<Label>();
    GameObject* rows = GameObject::Create("Rows", root).Get();
    // Row 0 sits lowest at y = -600 and row 4 at -600 + 120 = -480, the same way up as the board.
    // The push order matters, because BoardStatus writes grid row n to rows[n].
    for (int row = 0; row < Grid::GridRows; ++row)
        status->rows.push_back(
            AddLabel(*rows, "Row" + std::to_string(row), {0, -600 + 30.0f * static_cast<float>(row), 0}, 20)->GetHandle<Label>());
}

}  // namespace qm
