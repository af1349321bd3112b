#pragma once
#include <string>

#include "platform/core/Handle.h"
#include "platform/core/Vec.h"


namespace qm {

class GameObject;
class Label;
class Sprite;

// Building blocks of the results, reward and gift templates drawn in code for the 720 x 1280
// design screen: sprites of any atlas (the results' own pictures are in "ResultsAtlas") and
// centred labels. Texts handed in are already localised. It holds no state.
class ResultsArt {
public:
    static constexpr const char* kAtlas = "ResultsAtlas";

    // A child "name" with a sprite of atlas at pos, w x h, drawn at depth.
    static Handle<Sprite> AddSprite(GameObject& parent, const std::string& name, const std::string& atlas,
                                    const std::string& sprite, Vec3 pos, int w, int h, int depth,
                                    Color color = Color::White());
    // A child "name" with a centred label that grows downwards with its text.
    static Handle<Label> AddLabel(GameObject& parent, const std::string& name, const std::string& text, int size,
                                  Vec3 pos, int width, int depth, Color color);
    // A child "name" holding nothing but its place.
    static GameObject* AddNode(GameObject& parent, const std::string& name, Vec3 pos);
};

}  // namespace qm
