#pragma once
#include <string>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Vec.h"

namespace qm {

class Label;
class Sprite;

// The lobby's atlas "LobbyAtlas" (pictures written by tools/gen_art.py): the bottom bar and
// its button icons, the notification dots, the light/dark switch and its flash and tickers,
// the golden chests, the XP reward icons and the tip strip; and the small layout helpers
// the lobby's templates share. It holds no state.
class LobbyArt {
public:
    static constexpr const char* kAtlas = "LobbyAtlas";

    // Registers the atlas with every sprite's natural size (again after an engine reset).
    static void Register();
    // A child sprite of the lobby's atlas.
    static Sprite* AddSprite(GameObject& parent, const std::string& name, const std::string& sprite, Vec3 pos, int w,
                             int h, int depth, Color color = Color::White());
    // A child sprite of another atlas of the lobby's screens.
    static Sprite* AddAtlasSprite(const char* atlas, GameObject& parent, const std::string& name,
                                  const std::string& sprite, Vec3 pos, int w, int h, int depth, Color color);
    // A child object with a plain widget of w x h (a fader whose alpha its children inherit).
    static GameObject* AddFader(GameObject& parent, const std::string& name, Vec3 pos, int w, int h, int depth,
                                float alpha = 1);
    // A layered label: a dark layer under the face layer, both children of parent named name.
    static std::vector<Handle<Label>> AddLayered(GameObject& parent, const std::string& name, Vec3 pos, int size,
                                                 int width, int depth, Color colour);
    // The sprite name of a golden chest of a chest level: "golden_chest_" and at least two digits.
    static std::string GoldenChest(int chestLevel);
};

}  // namespace qm
