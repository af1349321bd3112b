#pragma once
#include <string>
#include <vector>

#include "data/Enums.h"
#include "platform/core/Handle.h"
#include "platform/core/Vec.h"
#include "platform/ui/Label.h"

namespace qm {

class GameObject;
class Sprite;

// Where the hero screens' pictures live and the few colours the hero art shares: the
// heroes' own atlas (tiles, slots, stars, pins, the team editor's frames) and the combatant
// atlas whose portraits, tile icons and tile frames the battle draws too.
class HeroArt {
public:
    static constexpr const char* kAtlas = "HeroesAtlas";
    static constexpr const char* kCombatantAtlas = "CombatantAtlas";
    static constexpr Color kInk{0.16f, 0.12f, 0.2f, 1};

    // "red", "yellow", ... for the progress bars' sprite names.
    static std::string ColourName(Enums::TileType colour);

    // A child sprite from `atlas` that draws no placeholder name where its picture is missing.
    static Sprite* AddSprite(GameObject& parent, const char* name, const std::string& sprite, const char* atlas, Vec3 pos,
                             int w, int h, int depth, Color colour = Color::White());
    // The hero screens' outlined text with its ink shadow one pixel right and two down, one
    // depth below: the text first, then its shadow, to be renamed together.
    static std::vector<Handle<Label>> ShadowedLabels(GameObject& parent, const std::string& name, const std::string& text,
                                                     int size, Vec3 pos, int width, int depth, Color colour = Color::White(),
                                                     Label::Alignment align = Label::Alignment::Automatic);
};

}  // namespace qm
