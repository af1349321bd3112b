/*
 * Ties a cell to its tile, its touch square and the pool's bookkeeping. Construction fixes the
 * position first, projects the square from it, then takes the tile. Put, EmptyCell and destruction
 * raise Grid::TilesVacated when a held tile is left behind, which sends the next Grid::GetNewTile
 * search back to the start.
 */
#include "battle/board/GridCell.h"

#include "battle/board/Grid.h"
#include "battle/board/Tile.h"
#include "platform/core/GameObject.h"
#include "platform/ui/UIRoot.h"

namespace qm {

GridCell::GridCell(int row, int column, qm::Tile* tile) : Row(row), Column(column) {
    clickableSize = 89;
    if (tile) {
        const float size = static_cast<float>(Grid::TileSize);
        tile->transform().SetLocalPosition({static_cast<float>(column) * size, static_cast<float>(row) * size, 0});
        Position = tile->transform().Position();
    }
    UpdateClickArea();
    if (tile) {
        Put(*tile);
        tile->SetTileType(Enums::TileType::Randomize, true);
    }
}

int GridCell::Index() const { return Column + Row * Grid::GridCols; }

void GridCell::UpdateClickArea() {
    // The result replaces its own input, so a second call would scale twice; at scale 1.5, 89
    // becomes 133 and the half-side 66.
    clickableSize = static_cast<int>(Grid::ResSizeScale * static_cast<float>(clickableSize));
    Vec2 p{0, 0};
    if (UIRoot* camera = Grid::UIcamera.Get()) p = camera->WorldToScreen(Position);
    const int h = clickableSize / 2;
    ClickArea = {p.x - static_cast<float>(h), p.y - static_cast<float>(h), static_cast<float>(clickableSize),
                 static_cast<float>(clickableSize)};
}

GridCell::~GridCell() {
    if (held_) ++Grid::TilesVacated;
}

void GridCell::Put(qm::Tile& tile) {
    // Putting the same tile again frees nothing, so it is not counted.
    if (held_ && held_ != &tile) ++Grid::TilesVacated;
    Tile = tile.GetHandle<qm::Tile>();
    held_ = &tile;
    tile.KnownLoose = false;
    tile.CellHint = Index();
}

void GridCell::EmptyCell() {
    if (held_) ++Grid::TilesVacated;
    Release();
}

void GridCell::Release() {
    Tile.Reset();
    held_ = nullptr;
}

}  // namespace qm
