/*
 * Wraps the shared popup layout helpers and then applies the offers' own atlas, slicing and
 * outline, so templates that draw through it need not repeat those settings.
 */
#include "offers/popups/frame/OfferArt.h"

#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "shell/popups/PopupLayout.h"

namespace qm {

Sprite* OfferArt::Art(GameObject& parent, const std::string& name, const std::string& sprite, Vec3 pos, int w, int h,
                      int depth, Color color) {
    Sprite* s = PopupLayout::AddSpriteChild(parent, name, sprite, pos, w, h, depth, color);
    // The name is set again after the atlas, so that the picture is looked up in the offers'
    // atlas.
    s->SetAtlas("OffersAtlas");
    s->SetSpriteName(sprite);
    s->SetType(Sprite::Type::Sliced);
    PopupLayout::HideArtName(*s);
    return s;
}

Label* OfferArt::Text(GameObject& parent, const std::string& name, const std::string& text, int size, Vec3 pos,
                      int width, int depth, Color color) {
    Label* l = PopupLayout::AddLabel(parent, name, text, size, pos, width, depth, color);
    l->SetEffect(Label::Effect::Outline);
    l->SetEffectColor({0.17f, 0.1f, 0.2f, 1});
    return l;
}

}  // namespace qm
