#pragma once
#include <string>

#include "platform/core/Vec.h"

namespace qm {

class GameObject;
class Sprite;

// The pictures of the map's loot buttons, item finder and level-mode row ("LootAtlas", drawn
// by tools/gen_art.py), with their natural sizes.
class LootArt {
public:
    static constexpr const char* kAtlas = "LootAtlas";
    // Registers the atlas (again after an engine reset).
    static void Register();
    static Sprite* AddSprite(GameObject& parent, const std::string& name, const std::string& sprite, Vec3 pos, int w,
                             int h, int depth, Color color = Color::White());
};

}  // namespace qm
