/*
 * Lists the names and sizes of the board's sprites and assembles the tile object that displays
 * them. Register hands the finished list to the atlas registry and passes BuildTile on as a
 * function for the template path. Part looks sprites up by plain strings under the same atlas
 * name, so a name used in BuildTile has to be spelled as AtlasSprites composes it.
 */
#include "battle/BoardArt.h"

#include <string>
#include <vector>

#include "battle/Grid.h"
#include "battle/Tile.h"
#include "data/Enums.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimation.h"
#include "platform/ui/SpriteAtlas.h"

namespace qm {

namespace {
std::vector<SpriteData> AtlasSprites() {
    std::vector<SpriteData> sprites;
    auto add = [&](std::string name, int w, int h) {
        SpriteData d;
        d.name = std::move(name);
        d.width = w;
        d.height = h;
        sprites.push_back(std::move(d));
    };
    const char* colours[] = {"Red", "Yellow", "Blue", "Purple", "Green", "Pink"};
    for (const char* colour : colours) {
        const std::string c = colour;
        // Eight bodies per colour, with the suffixes in a fixed order: Red with all three becomes
        // "Tile_Red1_dark_diagonal", and with none "Tile_Red".
        for (const char* power : {"", "1"})
            for (const char* dark : {"", "_dark"})
                for (const char* diagonal : {"", "_diagonal"}) add("Tile_" + c + power + dark + diagonal, 84, 84);
        for (const char* suffix : {"", "_off", "_on"}) add(c + "_tileicon_00" + suffix, 40, 34);
        // n runs from 1 to 5, which gives ten names per colour, "tile_icon_special_Red1" to
        // "tile_icon_special_Red5_on".
        for (int n = 1; n < 6; ++n)
            for (const char* suffix : {"", "_on"}) add("tile_icon_special_" + c + std::to_string(n) + suffix, 46, 38);
    }
    add("TileBlock", 84, 84);
    add("splash_fx_08", 84, 84);
    for (const char* special : {"", "_special"})
        for (const char* diagonal : {"", "_diagonal"}) add(std::string("TileHighlight") + special + diagonal, 90, 90);
    for (int i = 0; i < 4; ++i) add("TileBloby_0" + std::to_string(i), 70, 70);
    add("TileSingleChain", 88, 26);
    add("TileDualChain", 88, 46);
    add("TileSlot", 88, 88);
    add("TileSlot_diagonal", 88, 88);
    add("TileGlow", 96, 96);
    add("TileBridgeUp", 22, 16);
    add("TileBridgeLeft", 16, 22);
    return sprites;
}

// Adds one child with a sprite under root; position is relative to root. Atlas and name are set
// before MakePixelPerfect, which needs a sprite to take its size from.
Sprite* Part(GameObject& root, const char* name, const char* sprite, int depth, Vec3 position = {0, 0, 0}) {
    GameObject* o = GameObject::Create(name, &root).Get();
    o->transform().SetLocalPosition(position);
    auto* s = o->AddComponent<Sprite>();
    s->SetAtlas(BoardArt::AtlasName);
    s->SetSpriteName(sprite);
    s->SetDepth(depth);
    s->MakePixelPerfect();
    return s;
}

// Depths 0 to 6 stack the parts from the slot up to the bridges. The Red body and icon are only
// starting values.
void BuildTile(GameObject& root) {
    Sprite* slot = Part(root, "Slot", "TileSlot", 0);
    slot->SetColor({1, 1, 1, 0.35f});
    Sprite* glow = Part(root, "FrameGlow", "TileGlow", 1);
    // The frame sits behind the body, so that it shows as a rim around it.
    Sprite* frame = Part(root, "HighlightFrame", "TileHighlight", 2);
    Sprite* body = Part(root, "TileSprite", "Tile_Red", 3);
    Sprite* icon = Part(root, "Icon", "Red_tileicon_00", 4, {0, 12, 0});
    Sprite* overlay = Part(root, "SpecialtySprite", "TileBloby_00", 5);
    auto* frames = overlay->gameObject().AddComponent<SpriteAnimation>();
    frames->framesPerSecond = 8;
    frames->SetEnabled(false);
    // The bridges sit 45 from the centre, 3 beyond the body's edge at 84 / 2 = 42, so they lie
    // over the border to the neighbouring tile.
    Sprite* up = Part(root, "BridgeUp", "TileBridgeUp", 6, {0, 45, 0});
    Sprite* left = Part(root, "BridgeLeft", "TileBridgeLeft", 6, {-45, 0, 0});
    // Bridges and glow exist from the start but stay invisible until their alpha is raised.
    up->SetAlpha(0);
    left->SetAlpha(0);
    glow->SetAlpha(0);
    auto* tile = root.AddComponent<Tile>();
    // Tile reaches its parts through these handles, so a part added above also needs its line
    // here.
    tile->Slot = slot->GetHandle<Sprite>();
    tile->FrameGlow = glow->GetHandle<Sprite>();
    tile->TileSprite = body->GetHandle<Sprite>();
    tile->Icon = icon->GetHandle<Sprite>();
    tile->SpecialtySprite = overlay->GetHandle<Sprite>();
    tile->HighlightFrame = frame->GetHandle<Sprite>();
    tile->BridgeUp = up->GetHandle<Sprite>();
    tile->BridgeLeft = left->GetHandle<Sprite>();
    tile->tileSize = 84;
    tile->GatheringCurve = AnimationCurve::Named("Gathering");
}
}  // namespace

void BoardArt::Register() {
    SpriteAtlas::Register(AtlasName, AtlasSprites());
    Templates::Register(Grid::TileTemplatePath, BuildTile);
}

}  // namespace qm
