/*
 * Turns a tile colour into its lower-case name and builds the child sprites and two-layer labels
 * shared by the hero screens. Both builders leave the object creation to PopupLayout and then
 * apply the atlas, alignment or outline themselves.
 */
#include "heroes/tiles/HeroArt.h"

#include <cctype>

#include "platform/core/GameObject.h"
#include "platform/ui/Sprite.h"
#include "shell/popups/PopupLayout.h"

namespace qm {

std::string HeroArt::ColourName(Enums::TileType colour) {
    std::string name = Enums::ToString(colour);
    // The cast to unsigned char is required because std::tolower is undefined for negative values,
    // which a plain char can hold.
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return name;
}

Sprite* HeroArt::AddSprite(GameObject& parent, const char* name, const std::string& sprite, const char* atlas, Vec3 pos, int w,
                           int h, int depth, Color colour) {
    Sprite* s = PopupLayout::AddSpriteChild(parent, name, sprite, pos, w, h, depth, colour);
    s->SetAtlas(atlas);
    PopupLayout::HideArtName(*s);
    return s;
}

std::vector<Handle<Label>> HeroArt::ShadowedLabels(GameObject& parent, const std::string& name, const std::string& text,
                                                   int size, Vec3 pos, int width, int depth, Color colour,
                                                   Label::Alignment align) {
    std::vector<Handle<Label>> out;
    for (int i = 0; i < 2; ++i) {
        Label* l = PopupLayout::AddLabel(parent, name + (i ? "Shadow" : ""), text, size,
                                         {pos.x + static_cast<float>(i), pos.y - 2.0f * static_cast<float>(i), 0}, width,
                                         depth - i, i ? kInk : colour);
        l->SetAlignment(align);
        // Only the front text gets the outline. The second pass, at depth 9 when the text is at
        // 10, is a flat ink copy.
        if (i == 0) {
            l->SetEffect(Label::Effect::Outline);
            l->SetEffectColor(kInk);
        }
        out.push_back(l->GetHandle<Label>());
    }
    return out;
}

}  // namespace qm
