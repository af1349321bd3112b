#pragma once
#include "platform/core/Vec.h"

namespace qm {

class GameManager;
class GameObject;
class Timer;

// The board's placeholder art: the atlas "BattleAtlas" with every tile sprite the board
// names (bodies "Tile_<colour>[1][_dark][_diagonal]", "TileBlock", "splash_fx_08", icons
// "<colour>_tileicon_00[_off|_on]" and "tile_icon_special_<colour><n>[_on]", frames
// "TileHighlight[_special][_diagonal]", overlays "TileBloby_00" ... "TileBloby_03",
// "TileSingleChain", "TileDualChain", the cell slot, glow and bridges) at their natural
// sizes, the fuse's and the move hint's sprites, and the tile template "Prefabs/Tile" built
// from them. Art is drawn as
// placeholders coloured after the sprite names.
class BoardArt {
public:
    static constexpr const char* AtlasName = "BattleAtlas";

    // Registers the atlas and the tile template (again, if called twice).
    static void Register();
    // The fuse under parent: background, rope, burnt part (a filled sprite), frame, wick with
    // its sparks and the end flash, wired into a new Timer.
    static Timer* BuildFuse(GameObject& parent, Vec3 localPosition);
    // The move hint under parent (hidden): a widget with the glow and a rotator holding the
    // arrow, wired into the board manager.
    static void BuildHint(GameObject& parent, GameManager& board);
};

}  // namespace qm
