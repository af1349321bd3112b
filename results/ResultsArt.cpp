/*
 * Wraps the shared popup layout helpers so that the results and gift screens get sprites, outlined
 * labels and bare nodes in one call each, returned as handles or, for a node, as a raw pointer.
 */
#include "results/ResultsArt.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "shell/popups/PopupLayout.h"

namespace qm {

Handle<Sprite> ResultsArt::AddSprite(GameObject& parent, const std::string& name, const std::string& atlas,
                                     const std::string& sprite, Vec3 pos, int w, int h, int depth, Color color) {
    Sprite* s = PopupLayout::AddSpriteChild(parent, name, sprite, pos, w, h, depth, color);
    // AddSpriteChild takes no atlas, so the atlas is set afterwards and the sprite name is set
    // again against it.
    s->SetAtlas(atlas);
    s->SetSpriteName(sprite);
    PopupLayout::HideArtName(*s);
    return s->GetHandle<Sprite>();
}

Handle<Label> ResultsArt::AddLabel(GameObject& parent, const std::string& name, const std::string& text, int size,
                                   Vec3 pos, int width, int depth, Color color) {
    Label* l = PopupLayout::AddLabel(parent, name, text, size, pos, width, depth, color);
    l->SetEffect(Label::Effect::Outline);
    l->SetEffectColor({0.17f, 0.1f, 0.2f, 1});
    return l->GetHandle<Label>();
}

GameObject* ResultsArt::AddNode(GameObject& parent, const std::string& name, Vec3 pos) {
    // The parent is passed at creation, so the position set next is relative to it.
    GameObject* o = GameObject::Create(name, &parent).Get();
    o->transform().SetLocalPosition(pos);
    return o;
}

}  // namespace qm
