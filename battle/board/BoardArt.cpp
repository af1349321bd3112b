/*
 * Supplies the board's sprites by name and size, and builds the object trees that use them: the
 * tile, the fuse and the move hint. Each builder makes its children through Part, then hands
 * handles to the component that will drive them. The names given to Part must match those in the
 * sprite table. Register passes on the table and the tile builder, while the fuse and hint are
 * built directly under a given parent.
 */
#include "battle/board/BoardArt.h"

#include <string>
#include <vector>

#include "battle/board/GameManager.h"
#include "battle/board/Grid.h"
#include "battle/board/Tile.h"
#include "battle/board/Timer.h"
#include "data/Enums.h"
#include "platform/core/GameObject.h"
#include "platform/core/Templates.h"
#include "platform/ui/Particles.h"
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
    // Each colour yields 21 sprites: 8 bodies (power, dark and diagonal on or off), 3 plain icons
    // and 10 special icons. The six colours make 126, with names such as
    // "Tile_Red1_dark_diagonal".
    for (const char* colour : colours) {
        const std::string c = colour;
        for (const char* power : {"", "1"})
            for (const char* dark : {"", "_dark"})
                for (const char* diagonal : {"", "_diagonal"}) add("Tile_" + c + power + dark + diagonal, 84, 84);
        for (const char* suffix : {"", "_off", "_on"}) add(c + "_tileicon_00" + suffix, 40, 34);
        // n runs from 1 to 5, so Red gives "tile_icon_special_Red1" up to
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
    // The fuse and the move hint.
    add("TimerBG", 600, 44);
    add("TimerRope", 560, 14);
    add("TimerBurnt", 560, 14);
    add("TimerFrame", 600, 44);
    add("TimerEndFX", 80, 80);
    add("TimerWick", 24, 24);
    add("SuggestionArrow", 56, 40);
    add("SuggestionGlow", 96, 96);
    add("SuggestionGlow_diagonal", 96, 96);
    return sprites;
}

// Makes one child object with one sprite. The atlas and name are set before MakePixelPerfect,
// because the size is taken from the chosen sprite; the sprite is returned so that the caller can
// tint, fade or wire it.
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

// Fills the template's root with the layers of a tile, from the slot at depth 0 up to the bridges
// at depth 6, and adds the Tile component last, when all its parts exist.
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
    // The animation starts disabled, so the overlay keeps a still picture until other code enables
    // it.
    frames->SetEnabled(false);
    // The bridges lie 45 from the centre, 3 beyond the edge of the 84 wide body (42), which puts
    // them on the border to the next cell.
    Sprite* up = Part(root, "BridgeUp", "TileBridgeUp", 6, {0, 45, 0});
    Sprite* left = Part(root, "BridgeLeft", "TileBridgeLeft", 6, {-45, 0, 0});
    up->SetAlpha(0);
    left->SetAlpha(0);
    glow->SetAlpha(0);
    auto* tile = root.AddComponent<Tile>();
    tile->Slot = slot->GetHandle<Sprite>();
    tile->FrameGlow = glow->GetHandle<Sprite>();
    tile->TileSprite = body->GetHandle<Sprite>();
    tile->Icon = icon->GetHandle<Sprite>();
    tile->SpecialtySprite = overlay->GetHandle<Sprite>();
    tile->HighlightFrame = frame->GetHandle<Sprite>();
    tile->BridgeUp = up->GetHandle<Sprite>();
    tile->BridgeLeft = left->GetHandle<Sprite>();
    // Equal to the width and height of the body sprites in the table; change them together.
    tile->tileSize = 84;
    tile->GatheringCurve = AnimationCurve::Named("Gathering");
}
}  // namespace

Timer* BoardArt::BuildFuse(GameObject& parent, Vec3 localPosition) {
    GameObject* root = GameObject::Create("Timer", &parent).Get();
    root->transform().SetLocalPosition(localPosition);
    Sprite* bg = Part(*root, "TimerBG", "TimerBG", 20);
    Sprite* rope = Part(*root, "TimerRope", "TimerRope", 21);
    Sprite* burnt = Part(*root, "TimerSprite", "TimerBurnt", 22);
    burnt->SetType(Sprite::Type::Filled);
    burnt->SetFillDirection(Sprite::FillDirection::Horizontal);
    // The rope burns from its right end towards the left, where the wick's fill reaches 0.
    burnt->SetInvert(true);
    // At 0 nothing looks burnt; at 0.25 the rightmost 140 of the 560 wide strip would be covered.
    burnt->SetFillAmount(0);
    burnt->SetColor({0.2f, 0.2f, 0.2f, 1});
    Sprite* frame = Part(*root, "TimerFrame", "TimerFrame", 23);
    frame->SetColor({0, 0, 0, 1});
    // The alpha comes after the colour, which carries an alpha of 1 of its own that would replace
    // it.
    frame->SetAlpha(0.6f);
    // The wick travels from the rope's left end (its x is a distance along the rope).
    GameObject* track = GameObject::Create("WickTrack", root).Get();
    // Half of the rope's 560 to the left, so a wick at local x 0 is at the left end and at 560 at
    // the right end.
    track->transform().SetLocalPosition({-280, 0, 0});
    Sprite* wick = Part(*track, "TimerWick", "TimerWick", 24);
    // The sparks and their emitter hang under the wick, so they are switched off and on with it.
    wick->gameObject().SetActive(false);
    auto* sparks = GameObject::Create("Sparks", &wick->gameObject()).Get()->AddComponent<Particles>();
    sparks->startColor = {1, 0.8f, 0.3f, 1};
    sparks->emissionRate = 30;
    sparks->startLifetime = 0.4f;
    sparks->startSpeed = 80;
    sparks->SetDepth(25);
    Sprite* flash = Part(*track, "TimerEndFX", "TimerEndFX", 26);
    flash->SetAlpha(0);
    auto* fuse = root->AddComponent<Timer>();
    fuse->TimerSprite = burnt->GetHandle<Sprite>();
    fuse->TimerRope = rope->GetHandle<Sprite>();
    fuse->TimerFrame = frame->GetHandle<Sprite>();
    fuse->TimerBG = bg->GetHandle<Sprite>();
    fuse->TimerEndFX = flash->GetHandle<Sprite>();
    fuse->TimerWick = wick->gameObject().GetHandle();
    fuse->TimerWickParticles = sparks->GetHandle<Particles>();
    return fuse;
}

void BoardArt::BuildHint(GameObject& parent, GameManager& board) {
    GameObject* root = GameObject::Create("Suggestion", &parent).Get();
    auto* widget = root->AddComponent<Widget>();
    widget->SetDepth(30);
    widget->SetAlpha(0);
    // The glow sits behind the board's tiles, so that it shows as a rim around the tile.
    Sprite* glow = Part(*root, "SuggestionGlow", "SuggestionGlow", -5);
    // Turning this object swings the arrow around the tile's centre: a quarter turn takes it from
    // (45, 0) to (0, 45).
    GameObject* rotator = GameObject::Create("Rotator", root).Get();
    // The arrow points along the rotator's x axis, half a cell out from the tile.
    Sprite* arrow = Part(*rotator, "SuggestionArrow", "SuggestionArrow", 31, {45, 0, 0});
    // The hint is hidden in two ways, inactive here and with alpha 0 above, so showing it means
    // undoing both.
    root->SetActive(false);
    board.SuggestionWidget = widget->GetHandle<Widget>();
    board.SuggestionRotator = rotator->GetHandle();
    board.SuggestionArrow = arrow->GetHandle<Sprite>();
    board.SuggestionGlow = glow->GetHandle<Sprite>();
}

void BoardArt::Register() {
    SpriteAtlas::Register(AtlasName, AtlasSprites());
    Templates::Register(Grid::TileTemplatePath, BuildTile);
}

}  // namespace qm
