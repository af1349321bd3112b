#pragma once
#include "platform/core/Handle.h"
#include "platform/core/Vec.h"

namespace qm {

class Tile;

// A rectangle on the screen in pixels: its bottom-left corner, its width and its height.
struct ScreenRect {
    float x = 0, y = 0, width = 0, height = 0;
    // Inside or on the lower and left edges, outside on the upper and right ones.
    bool Contains(Vec2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    bool operator==(const ScreenRect&) const = default;
};

// One cell of the battle board: its row (0 at the bottom) and column (0 at the left), the
// world position of its tile taken once when the cell is made, the screen square in which a
// press selects its tile, and the tile it holds now (none while it is empty). Cells are made
// only by the board grid; a tile moves between cells only through Grid::SetCell.
class GridCell {
public:
    // Places the tile at the cell's local spot in the grid (column x TileSize, row x TileSize),
    // takes its world position, works out the touch square and gives the tile a random colour.
    GridCell(int row, int column, qm::Tile* tile);

    int Row = 0;
    int Column = 0;
    Vec3 Position{0, 0, 0};
    ScreenRect ClickArea;
    // Set only through Put and EmptyCell, which keep the identity Holds compares.
    Handle<qm::Tile> Tile;
    // Side of the touch square in pixels: 89 at construction, scaled once to the screen.
    int clickableSize = 89;

    // Column + Row x Grid::GridCols.
    int Index() const;

    // Scales the touch square by the screen's pixels per UI unit and centres it on the screen
    // point of the cell's position.
    void UpdateClickArea();
    // The cell holds this tile: compared by identity, without taking hold of the tile (the
    // board asks it for dozens of tiles a frame).
    bool Holds(const qm::Tile& tile) const { return held_ == &tile && !Tile.IsNull(); }
    // A tile put in place of another, like EmptyCell and the cell's end, leaves the tile it
    // held loose, which the board notes (Grid::TilesVacated).
    void Put(qm::Tile& tile);
    void EmptyCell();
    ~GridCell();
    GridCell(const GridCell&) = delete;
    GridCell& operator=(const GridCell&) = delete;

private:
    friend class Grid;
    // Lets go of the tile that moves on to another cell (Grid::SetCell): it is not loose.
    void Release();

    // The tile Tile refers to, only ever compared, never followed.
    const qm::Tile* held_ = nullptr;
};

}  // namespace qm
