#pragma once
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Vec.h"

namespace qm {

class Label;
class Sprite;

// The two pieces every offer popup's template is drawn from, so that all of them keep one look:
// a sliced picture from the offers' atlas and a label with the offers' dark purple outline.
class OfferArt {
public:
    // A sliced sprite of the offers' atlas under parent, its art name hidden.
    static Sprite* Art(GameObject& parent, const std::string& name, const std::string& sprite, Vec3 pos, int w, int h,
                       int depth, Color color = Color::White());
    // A label under parent showing text, outlined in the offers' dark purple.
    static Label* Text(GameObject& parent, const std::string& name, const std::string& text, int size, Vec3 pos,
                       int width, int depth, Color color = Color::White());
};

}  // namespace qm
