/*
 * Builds the common pieces of popup templates: sprites, labels, buttons and titled windows.
 * AddButton and AddWindow are put together from AddSpriteChild and AddLabel, which create a named
 * child at a local position and fill in its component. Sprites are looked up by name in one shared
 * atlas, to which RegisterAtlas supplies icons. Each composite takes a base depth and stacks its
 * parts on the depths just above it.
 */
#include "shell/popups/PopupLayout.h"

#include <vector>

#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/Widget.h"

namespace qm {

void PopupLayout::RegisterAtlas() {
    // "music_icon" stands for the whole set: if the atlas already has it, nothing is registered,
    // so repeated calls are harmless.
    if (SpriteAtlas* existing = SpriteAtlas::Get(kAtlas); existing && existing->HasSprite("music_icon")) return;
    std::vector<SpriteData> sprites;
    auto add = [&sprites](const char* name, int w, int h) {
        SpriteData d;
        d.name = name;
        d.width = w;
        d.height = h;
        sprites.push_back(d);
    };
    for (const char* icon : {"music_icon", "music_icon_off", "sfx_icon", "sfx_icon_off", "suggestion_on", "suggestion_off",
                             "diagonals_on", "diagonals_off"})
        add(icon, 72, 72);
    add("Info_icon_blue", 64, 64);
    add("Blackout_black", 16, 16);
    SpriteAtlas::Register(kAtlas, sprites);
}

void PopupLayout::HideArtName(Sprite& sprite) {
    GameObject::Create("Blank", &sprite.gameObject())->AddComponent<Label>()->SetText("");
}

Panel* PopupLayout::AddPanel(GameObject& object, int depth) {
    auto* panel = object.AddComponent<Panel>();
    panel->SetDepth(depth);
    return panel;
}

Sprite* PopupLayout::AddSprite(GameObject& object, const std::string& sprite, int w, int h, int depth, Color color) {
    auto* s = object.AddComponent<Sprite>();
    s->SetAtlas(kAtlas);
    s->SetSpriteName(sprite);
    s->SetDimensions(w, h);
    s->SetDepth(depth);
    s->SetColor(color);
    return s;
}

Sprite* PopupLayout::AddSpriteChild(GameObject& parent, const std::string& name, const std::string& sprite, Vec3 pos,
                                    int w, int h, int depth, Color color) {
    GameObject* o = GameObject::Create(name, &parent).Get();
    o->transform().SetLocalPosition(pos);
    return AddSprite(*o, sprite, w, h, depth, color);
}

Label* PopupLayout::AddLabel(GameObject& parent, const std::string& name, const std::string& text, int size, Vec3 pos,
                             int width, int depth, Color color) {
    GameObject* o = GameObject::Create(name, &parent).Get();
    o->transform().SetLocalPosition(pos);
    auto* l = o->AddComponent<Label>();
    // The height starts at the font size plus 8, so size 34 gives 42, and then follows the text.
    // Callers that need a fixed box set the overflow and dimensions again afterwards.
    l->SetDimensions(width, size + 8);
    l->SetOverflow(Label::Overflow::ResizeHeight);
    l->SetAlignment(Label::Alignment::Center);
    l->SetFontSize(size);
    l->SetText(text);
    l->SetDepth(depth);
    l->SetColor(color);
    return l;
}

// Uses three depths: shadow at depth, face at depth + 1, caption at depth + 2. The shadow sits 8
// below the face, and PopupHelper's press animation depends on this, since it tells the two layers
// apart by height. The caption is a child of the face and so moves with it.
GameObject* PopupLayout::AddButton(GameObject& parent, const std::string& name, const std::string& caption, Vec3 pos,
                                   int w, int h, const std::string& colour, int depth) {
    GameObject* button = GameObject::Create(name, &parent).Get();
    button->transform().SetLocalPosition(pos);
    button->AddComponent<Widget>()->SetDimensions(w, h);
    // The blue button's picture is the square-ish one of the pause button: a wide blue button
    // takes the wide picture, so it fills its place instead of drawing squashed in the middle.
    const std::string art = colour == "blue" && w * 5 > h * 8 ? std::string("bluewide") : colour;
    HideArtName(*AddSpriteChild(*button, "Shadow", "Button_" + art + "_dark", {0, -8, 0}, w, h - 4, depth));
    Sprite* face = AddSpriteChild(*button, "Face", "Button_" + art, {0, 0, 0}, w, h - 4, depth + 1);
    face->SetApplyGradient(true);
    face->SetGradientBottom({0.82f, 0.82f, 0.82f, 1});
    Label* text = AddLabel(face->gameObject(), "Caption", caption, 34, {0, 0, 0}, w - 24, depth + 2, Color::White());
    // Replaces AddLabel's growing height: a long caption shrinks to one line inside a box with 12
    // free on either side.
    text->SetOverflow(Label::Overflow::ShrinkContent);
    text->SetMaxLineCount(1);
    text->SetDimensions(w - 24, 44);
    text->SetEffect(Label::Effect::Shadow);
    text->SetEffectColor({0, 0, 0, 0.45f});
    return button;
}

GameObject* PopupLayout::AddWindow(GameObject& parent, const std::string& title, Vec3 pos, int w, int h, int depth) {
    GameObject* window = GameObject::Create("Window", &parent).Get();
    window->transform().SetLocalPosition(pos);
    AddSprite(*window, "Popup_frame_white", w, h, depth, kParchment)->SetType(Sprite::Type::Sliced);
    // Positions count from the window's centre. For h = 800 the top edge is at 400 and the
    // header's centre at 356; being 76 high, it ends 6 below the edge.
    const float top = static_cast<float>(h) / 2;
    Sprite* header = AddSpriteChild(*window, "Header", "Popup_header_blue", {0, top - 44, 0}, w - 40, 76, depth + 1);
    Label* t = AddLabel(header->gameObject(), "Title", title, 40, {0, 0, 0}, w - 80, depth + 2, Color::White());
    t->SetOverflow(Label::Overflow::ShrinkContent);
    t->SetDimensions(w - 80, 52);
    t->SetEffect(Label::Effect::Outline);
    t->SetEffectColor({0.08f, 0.12f, 0.3f, 1});
    return window;
}

}  // namespace qm
