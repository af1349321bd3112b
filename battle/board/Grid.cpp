#include "battle/board/Grid.h"

#include <algorithm>
#include <string>

#include "battle/board/GridCell.h"
#include "battle/board/Tile.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Templates.h"
#include "platform/ui/UIRoot.h"
#include "shell/util/Core.h"

namespace qm {

void Grid::Awake() {
    UIcamera = uiCamera;
    TileSize = 630 / (GridRows > GridCols ? GridRows : GridCols);
}

void Grid::Start() { transform().SetLocalPosition(GridPosition); }

void Grid::CalculateResizeScale() {
    UIRoot* root = UIcamera.Get();
    const int design = root ? root->ManualHeight() : 0;
    if (design <= 0) {
        Log::Warning("Grid: no UI root with a design height; touch squares keep their size");
        return;
    }
    // The touch squares are screen pixels, so the scale is taken from the screen's pixel
    // height: ScreenX reports the UI's virtual size once the scene's resolution fixer has
    // run, which would keep the squares at their design size on every screen.
    ResSizeScale = static_cast<float>(root->ScreenPixelHeight()) / static_cast<float>(design);
}

void Grid::Init() {
    TilesList.clear();
    PoolSearchFrom = 0;
    CalculateResizeScale();
    Cells.clear();
    Cells.resize(CellCount);
    if (!Templates::Exists(TileTemplatePath)) return;
    for (int row = 0; row < GridRows; ++row) {
        for (int column = 0; column < GridCols; ++column) {
            GameObject* object = Templates::Instantiate(TileTemplatePath, &gameObject()).Get();
            Tile* tile = object ? object->GetComponent<Tile>() : nullptr;
            if (!tile) {
                Log::Error("Grid: the tile template has no tile");
                if (object) Destroy(object);
                continue;
            }
            object->SetName("Tile_" + std::to_string(row) + "_" + std::to_string(column));
            object->transform().SetLocalScale(1.0f);
            Cells[static_cast<std::size_t>(column + row * GridCols)] = std::make_unique<GridCell>(row, column, tile);
            TilesList.push_back(tile->GetHandle<Tile>());
            tile->DropSlotBG();
        }
    }
}

Grid::TileArray Grid::AllTiles() {
    TileArray tiles{};
    for (std::size_t i = 0; i < tiles.size(); ++i) tiles[i] = TileAt(static_cast<int>(i));
    return tiles;
}

Tile* Grid::TileAt(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= Cells.size() || index >= CellCount) return nullptr;
    const auto& cell = Cells[static_cast<std::size_t>(index)];
    return cell ? cell->Tile.Get() : nullptr;
}

Tile* Grid::GetNewTile() {
    // The tiles before the last search's stop were on the board then; none has left it since
    // unless a cell let go of one. The tile found last is looked at again (it may not have been
    // put in a cell).
    std::size_t i = PoolSearchVacated == TilesVacated ? std::min(PoolSearchFrom, TilesList.size()) : 0;
    PoolSearchVacated = TilesVacated;
    for (; i < TilesList.size(); ++i) {
        Tile* tile = TilesList[i].Get();
        if (tile && tile->IsLoose()) {
            PoolSearchFrom = i;
            tile->Init();
            return tile;
        }
    }
    PoolSearchFrom = TilesList.size();
    Core::LogWarning("LOOSE TILE IS NOWHERE TO BE FOUND");
    return nullptr;
}

GridCell* Grid::GetCell(const Tile& tile) {
    if (!tile.HasOwner()) return nullptr;
    // A tile sits in at most one cell: the one it was last put or found in, while it still
    // holds it, is its cell; a tile found in none stays loose until it is put in one;
    // otherwise every cell is looked at.
    if (tile.KnownLoose) return nullptr;
    if (tile.CellHint >= 0 && static_cast<std::size_t>(tile.CellHint) < Cells.size())
        if (const auto& hinted = Cells[static_cast<std::size_t>(tile.CellHint)]; hinted && hinted->Holds(tile))
            return hinted.get();
    for (std::size_t i = 0; i < Cells.size(); ++i)
        if (const auto& cell = Cells[i]; cell && cell->Holds(tile)) {
            tile.CellHint = static_cast<int>(i);
            return cell.get();
        }
    tile.KnownLoose = true;
    return nullptr;
}

void Grid::SetCell(GridCell* cell, Tile* tile) {
    if (!cell || !tile) return;
    // The tile moves on: its former cell lets go of it without it becoming loose.
    if (GridCell* former = GetCell(*tile)) former->Release();
    cell->Put(*tile);
}

std::vector<Tile*> Grid::GetTilesByType(Enums::TileType type) {
    std::vector<Tile*> out;
    for (Tile* tile : AllTiles())
        if (tile && tile->TileType == type) out.push_back(tile);
    return out;
}

void Grid::Reset() {
    Cells.clear();
    TilesList.clear();
    PoolSearchFrom = 0;
    ResSizeScale = 1;
    UIcamera.Reset();
    TileSize = 630 / (GridRows > GridCols ? GridRows : GridCols);
}

}  // namespace qm
