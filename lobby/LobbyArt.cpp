/*
 * Registers the lobby's sprite names with their natural sizes and makes the small child objects
 * its layouts are put together from. The sprite helpers name an atlas and a sprite by string, so a
 * name passed to AddSprite has to match one added in Register.
 */
#include "lobby/LobbyArt.h"

#include <cstdio>
#include <vector>

#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/Widget.h"
#include "shell/popups/PopupLayout.h"

namespace qm {

void LobbyArt::Register() {
    // One sprite stands for the whole set: if the atlas already has LobbyBar, the list below is
    // not built again.
    if (SpriteAtlas* existing = SpriteAtlas::Get(kAtlas); existing && existing->HasSprite("LobbyBar")) return;
    std::vector<SpriteData> sprites;
    auto add = [&sprites](const std::string& name, int w, int h) { sprites.push_back(SpriteData::Sized(name, w, h)); };
    add("LobbyBar", 720, 170);
    add("LobbyBar_dark", 720, 170);
    add("VillageGround", 720, 820);
    add("VillageGround_dark", 720, 820);
    for (const char* icon : {"PlayIcon", "HeroesIcon", "ShopIcon", "ChestsIcon", "SettingsIcon", "AttackIcon"})
        add(icon, 64, 64);
    add("notification", 36, 36);
    add("notification_levelup", 36, 36);
    add("LightModeIcon", 72, 72);
    add("DarkModeIcon", 72, 72);
    add("ModeGlow", 120, 120);
    add("ModeFire", 60, 70);
    add("DarkModeToggle", 120, 120);
    add("LightModeToggle", 120, 120);
    add("Flash_white", 16, 16);
    add("DarkTicker", 300, 80);
    add("LightTicker", 300, 80);
    // Covers chest levels 0 to 4, golden_chest_00 to golden_chest_04. A higher level needs this
    // range widened along with its picture.
    for (int level = 0; level <= 4; ++level) add(GoldenChest(level), 220, 190);
    add("Starburst", 400, 400);
    add("AnswerLight", 240, 240);
    add("AnswerDark", 240, 240);
    add("AnswerHighlight", 260, 260);
    add("TipStrip", 390, 80);
    add("TipArrow", 56, 56);
    SpriteAtlas::Register(kAtlas, sprites);
}

Sprite* LobbyArt::AddSprite(GameObject& parent, const std::string& name, const std::string& sprite, Vec3 pos, int w,
                            int h, int depth, Color color) {
    return AddAtlasSprite(kAtlas, parent, name, sprite, pos, w, h, depth, color);
}

// The size drawn is w by h, whatever natural size was registered: Starburst, listed at 400 x 400,
// can be shown at 200 x 200.
Sprite* LobbyArt::AddAtlasSprite(const char* atlas, GameObject& parent, const std::string& name,
                                 const std::string& sprite, Vec3 pos, int w, int h, int depth, Color color) {
    GameObject* o = GameObject::Create(name, &parent).Get();
    o->transform().SetLocalPosition(pos);
    auto* s = o->AddComponent<Sprite>();
    s->SetAtlas(atlas);
    s->SetSpriteName(sprite);
    s->SetDimensions(w, h);
    s->SetDepth(depth);
    s->SetColor(color);
    return s;
}

GameObject* LobbyArt::AddFader(GameObject& parent, const std::string& name, Vec3 pos, int w, int h, int depth,
                               float alpha) {
    GameObject* o = GameObject::Create(name, &parent).Get();
    o->transform().SetLocalPosition(pos);
    auto* widget = o->AddComponent<Widget>();
    widget->SetDimensions(w, h);
    widget->SetDepth(depth);
    widget->SetAlpha(alpha);
    return o;
}

// The under-layer lies 2 units right and 3 down, one depth below the face, so a label made at
// depth 5 takes up 5 and 6. The face comes first in the result although it is made second. Both
// start empty, so the caller must set the text on each handle.
std::vector<Handle<Label>> LobbyArt::AddLayered(GameObject& parent, const std::string& name, Vec3 pos, int size,
                                                int width, int depth, Color colour) {
    Label* under = PopupLayout::AddLabel(parent, name, "", size, pos + Vec3{2, -3, 0}, width, depth, {0, 0, 0, 0.55f});
    Label* face = PopupLayout::AddLabel(parent, name, "", size, pos, width, depth + 1, colour);
    return {face->GetHandle<Label>(), under->GetHandle<Label>()};
}

// Pads to two digits: 3 gives golden_chest_03 and 12 gives golden_chest_12. A 32-bit int needs at
// most 12 characters with its sign and terminator, so 16 are enough.
std::string LobbyArt::GoldenChest(int chestLevel) {
    char digits[16];
    std::snprintf(digits, sizeof digits, "%02d", chestLevel);
    return std::string("golden_chest_") + digits;
}

}  // namespace qm
