#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "battle/board/GridCell.h"
#include "data/Enums.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Vec.h"

namespace qm {

class Tile;
class UIRoot;

// The battle board: 5 rows by 7 columns of cells, each holding at most one tile. The board is
// built once per battle by Init, which makes the cells and one tile per cell; every tile it
// made stays in TilesList for the whole battle (tiles are never destroyed, a tile that leaves
// the board is loose until the refill takes it again). Everything the board code shares is
// class-wide: the cells in row-major order (cell of row r, column c at c + r x GridCols; row
// 0 is the bottom row, column 0 the left one), the tile pool and the sizes. A tile keeps no
// reference to its cell: its cell is the one of Cells holding it, so a tile sits in at most one
// cell and the number of loose tiles always equals the number of empty cells. To find it
// without scanning the board, a tile notes the cell it was last put in or found in (trusted
// only while that cell still holds it) and that a scan found it in no cell (trusted until it
// is put in a cell, which only SetCell and a cell's constructor do, through GridCell::Put).
class Grid : public Behaviour {
public:
    static constexpr int GridRows = 5;
    static constexpr int GridCols = 7;
    static constexpr int CellCount = GridRows * GridCols;
    static constexpr const char* TileTemplatePath = "Prefabs/Tile";

    using TileArray = std::array<Tile*, CellCount>;

    // GridRows x GridCols entries after Init (null entries when the tile template is missing).
    static inline std::vector<std::unique_ptr<GridCell>> Cells;
    // Every tile Init made, in creation order: the pool free tiles are taken from.
    static inline std::vector<Handle<Tile>> TilesList;
    // Cell pitch in UI units, 630 / max(GridRows, GridCols) = 90, set when a grid is created.
    static inline int TileSize = 630 / (GridRows > GridCols ? GridRows : GridCols);
    // Screen pixels per UI unit: 1 until Init, then the screen height over the UI root's
    // design height.
    static inline float ResSizeScale = 1;
    // The UI root through which cell positions are seen on the screen.
    static inline Handle<UIRoot> UIcamera;
    // Raised whenever a cell lets go of a tile other than to move it to another cell (emptied,
    // given another tile, or gone), which is how a tile on the board becomes loose. While it
    // holds, the tiles of TilesList before the one the pool search last stopped at are still
    // on the board, so a refill taking a dozen new tiles looks at each tile of the pool once.
    static inline std::uint64_t TilesVacated = 0;

    // Where GetNewTile last stopped in TilesList and the TilesVacated it saw then.
    static inline std::size_t PoolSearchFrom = 0;
    static inline std::uint64_t PoolSearchVacated = 0;

    // Scene settings.
    Handle<UIRoot> uiCamera;
    Vec3 GridPosition{-268, 62, 0};

    // Empties the pool, builds GridRows x GridCols cells in row-major order, each with a
    // fresh tile "Tile_{row}_{column}" from the template "Prefabs/Tile" (a missing template
    // leaves every cell entry empty and makes no tile).
    void Init();
    // ResSizeScale := the screen's pixel height / the UI root's design height (the real
    // screen, also after a resolution fixer made ScreenX report the UI's virtual size).
    static void CalculateResizeScale();

    // Entry i is the tile of Cells[i], null where the cell is empty or missing.
    static TileArray AllTiles();
    // The tile of Cells[index], null where the cell is empty or missing or index is off the board.
    static Tile* TileAt(int index);
    // The first loose tile of TilesList, re-initialised (Tile::Init); null with a warning when
    // every tile is on the board.
    static Tile* GetNewTile();
    // The first cell, in index order, holding the tile; null for a loose tile.
    static GridCell* GetCell(const Tile& tile);
    // Takes the tile out of the cell it is in (if any), then puts it into cell. A null cell or
    // tile changes nothing.
    static void SetCell(GridCell* cell, Tile* tile);
    // The board's tiles of that colour, in index order.
    static std::vector<Tile*> GetTilesByType(Enums::TileType type);

    // No cells, no tiles, scale 1 (tests and the next battle).
    static void Reset();

protected:
    void Awake() override;
    void Start() override;
};

}  // namespace qm
