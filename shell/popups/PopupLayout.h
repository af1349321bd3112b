#pragma once
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Vec.h"

namespace qm {

class Label;
class Panel;
class Sprite;

// Building blocks of the popup templates drawn in code for the 720 x 1280 design screen:
// sprites of the shell's atlas (placeholder art draws them under their names), labels,
// two-layer buttons (a face over its shadow, with a caption), and a titled window. Texts
// handed in are already localised. It holds no state.
class PopupLayout {
public:
    static constexpr const char* kAtlas = "ShellAtlas";

    // The shell's atlas: the sprite names the popups use, with their natural sizes.
    static void RegisterAtlas();

    static Panel* AddPanel(GameObject& object, int depth);
    // Placeholder art writes a sprite's name on it unless the sprite carries text: an empty
    // label keeps backdrops and half-hidden layers (shadows) free of stray names.
    static void HideArtName(Sprite& sprite);
    // A sprite on object itself.
    static Sprite* AddSprite(GameObject& object, const std::string& sprite, int w, int h, int depth,
                             Color color = Color::White());
    // A child object with a sprite.
    static Sprite* AddSpriteChild(GameObject& parent, const std::string& name, const std::string& sprite, Vec3 pos,
                                  int w, int h, int depth, Color color = Color::White());
    // A child object with a centred label that grows downwards with its text.
    static Label* AddLabel(GameObject& parent, const std::string& name, const std::string& text, int size, Vec3 pos,
                           int width, int depth, Color color);
    // A two-layer button "name" (widget w x h) with "Shadow", "Face" (sprite "Button_<colour>")
    // and the caption "Face/Caption"; its touch area is set up by PopupHelper::RegisterButton.
    static GameObject* AddButton(GameObject& parent, const std::string& name, const std::string& caption, Vec3 pos,
                                 int w, int h, const std::string& colour, int depth);
    // A window "Window" of w x h at pos: parchment frame, coloured header band "Window/Header"
    // and its title label "Window/Header/Title".
    static GameObject* AddWindow(GameObject& parent, const std::string& title, Vec3 pos, int w, int h, int depth);

    static constexpr Color kInk{0.24f, 0.16f, 0.09f, 1};
    static constexpr Color kParchment{0.97f, 0.93f, 0.83f, 1};
};

}  // namespace qm
