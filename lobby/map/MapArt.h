#pragma once
#include <string>

#include "data/Enums.h"
#include "data/LevelData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Vec.h"

namespace qm {

class Sprite;

// The island map's atlas "MapAtlas" (pictures written by tools/gen_art.py): the six islands in
// both books, the lock, the node frames, stars, lock and skull, the drop icons (named after the
// drop, as the node and the level info show them), the chapter banners, the star-reward bar,
// the page backing and the goal marks. It holds no state.
class MapArt {
public:
    static constexpr const char* kAtlas = "MapAtlas";
    // The chapter banners of the dark book, under the light banners' names.
    static constexpr const char* kDarkBannerAtlas = "bannerAtlasDark";

    // Registers the atlas with every sprite's natural size (again after an engine reset).
    static void Register();
    // Registers the dark banner atlas (once dark mode is unlocked, and in tests).
    static void RegisterDarkBanners();
    // A child sprite of the map's atlas.
    static Sprite* AddSprite(GameObject& parent, const std::string& name, const std::string& sprite, Vec3 pos, int w,
                             int h, int depth, Color color = Color::White());
    // The drop's sprite name on a node or the level info ("" for a row without a drop kind):
    // the multiplier drops by their name (shown on the second icon), gold_2x of a dark row as
    // "gold_2x_dark", other dark drops without "_DARK", light drops by their name.
    static std::string DropSprite(const LevelData& row);
    // True for the drops shown on the second icon ("gold_4x", "xp_4x", "gold_6x", "xp_6x").
    static bool IsMultiplierDrop(const LevelData& row);
    // The row's drop as a drop kind; None when it names an item kind or nothing.
    static Enums::LevelDrop DropOf(const LevelData& row);
};

}  // namespace qm
