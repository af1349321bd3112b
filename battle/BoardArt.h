#pragma once

namespace qm {

// The board's placeholder art: the atlas "BattleAtlas" with every tile sprite the board
// names (bodies "Tile_<colour>[1][_dark][_diagonal]", "TileBlock", "splash_fx_08", icons
// "<colour>_tileicon_00[_off|_on]" and "tile_icon_special_<colour><n>[_on]", frames
// "TileHighlight[_special][_diagonal]", overlays "TileBloby_00" ... "TileBloby_03",
// "TileSingleChain", "TileDualChain", the cell slot, glow and bridges) at their natural
// sizes, and the tile template "Prefabs/Tile" built from them. Art is drawn as
// placeholders coloured after the sprite names.
class BoardArt {
public:
    static constexpr const char* AtlasName = "BattleAtlas";

    // Registers the atlas and the tile template (again, if called twice).
    static void Register();
};

}  // namespace qm
