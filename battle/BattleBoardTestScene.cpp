/*
 * Builds a small battle board without a level and puts a fixed set of tiles on it. Register stores
 * Build as the scene's builder; Build sets the static tile tables, then creates the events hub,
 * the background, the grid with its game manager, and Showcase. Showcase waits in Update until the
 * game has started and the board is Ready, then overwrites the dealt tiles once from the text
 * rows.
 */
#include "battle/BattleBoardTestScene.h"

#include <sstream>
#include <string>
#include <vector>

#include "battle/BoardArt.h"
#include "battle/CinematicManager.h"
#include "battle/GameManager.h"
#include "battle/Grid.h"
#include "battle/LevelManager.h"
#include "battle/Tile.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UIRoot.h"
#include "shell/Events.h"

namespace qm {

namespace {
using TT = Enums::TileType;
using TS = Enums::TileSpecialties;

// Top row first; a colour letter (R Y B P G, H heart, S slime, X brick) and a mark: a digit
// for a power tile, d destructible, l locked.
const char* const kShowcase[] = {
    "R Y B P G H Sd",
    "Y2 B3 P4 G5 R6 H2 B",
    "Bl Pl Gl Xd Xl R Y",
    "P G R Y B P G",
    "G R Y B P G R",
};

// R has no case of its own: it falls to the default, as does any letter not listed here.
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
        if (dealt_ || !GameManager::GameHasStarted || GameManager::GameplayState() != Enums::GameplayState::Ready)
            return;
        dealt_ = true;
        const Grid::TileArray tiles = Grid::AllTiles();
        // The text starts with the top row and the tile array with the bottom one, so the lines
        // are flipped: with 5 rows and 7 columns the first line starts at index 28. The text needs
        // at least GridRows lines.
        for (int line = 0; line < Grid::GridRows; ++line) {
            std::istringstream in(kShowcase[line]);
            std::string cell;
            for (int column = 0; column < Grid::GridCols && in >> cell; ++column) {
                Tile* t = tiles[static_cast<std::size_t>(column + (Grid::GridRows - 1 - line) * Grid::GridCols)];
                if (!t) continue;
                const char mark = cell.size() > 1 ? cell[1] : ' ';
                // The board's own deal may have left a specialty or multiplier, so both are reset
                // first. Y2 ends as a yellow power tile with multiplier 2; a tile marked d or l
                // keeps 1.
                t->SetSpecialty(TS::Standard);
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
        // With 7 columns, index 10 is column 3 of the second row from the bottom, the Y in the
        // fourth line.
        if (Tile* picked = tiles[10]) picked->SetState(SelectionState::Selected);
        Log::Info("BattleBoardTestScene: showcase dealt");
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
        // The text is written once, so this has to come after SetMultiplier and does not follow
        // later changes.
        label->SetText("x" + std::to_string(tile.Multiplier()));
        label->SetDepth(8);
    }
    bool dealt_ = false;
};
}  // namespace

void BattleBoardTestScene::Register(int buildIndex) {
    SceneManager::Register(buildIndex, "BattleBoardTestScene", [](Scene&) { Build(); });
}

void BattleBoardTestScene::Build() {
    BoardArt::Register();
    // These tables are static, and the scene adds no LevelManager component to fill them, so they
    // are set before the board is created.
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
    board->AddComponent<Showcase>();
}

}  // namespace qm
