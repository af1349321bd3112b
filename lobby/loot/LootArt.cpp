/*
 * Registers the loot atlas's sprite names and sizes and creates sprites that draw from it.
 * Register has to run before the sprites are needed, which is why the template builders call it
 * first; repeated calls are cheap.
 */
#include "lobby/loot/LootArt.h"

#include <vector>

#include "platform/core/GameObject.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAtlas.h"

namespace qm {

void LootArt::Register() {
    // The check asks for a sprite as well as the atlas, so an atlas of this name without VideoIcon
    // is registered again with the full list.
    if (SpriteAtlas* existing = SpriteAtlas::Get(kAtlas); existing && existing->HasSprite("VideoIcon")) return;
    std::vector<SpriteData> sprites;
    auto add = [&sprites](const std::string& name, int w, int h) {
        SpriteData d;
        d.name = name;
        d.width = w;
        d.height = h;
        sprites.push_back(d);
    };
    add("StoneBGframeButton3", 120, 68);
    add("StoneBGframeButtonLight", 120, 68);
    add("StoneBGframeButtonVolume", 120, 68);
    add("ModeLock", 28, 32);
    add("VideoIcon", 48, 40);
    add("LootIcon", 48, 48);
    add("RefreshIcon", 44, 44);
    add("GemIcon", 36, 36);
    add("CountdownClock", 40, 40);
    add("InputMask", 16, 16);
    add("FinderBanner", 480, 70);
    add("StoneBGframe", 200, 120);
    add("StoneBGframeDark", 200, 120);
    SpriteAtlas::Register(kAtlas, sprites);
}

// The drawn size is the caller's and need not match the registered one: GemIcon is listed as 36 by
// 36 but drawn at 30 by 30 on the refresh buttons.
Sprite* LootArt::AddSprite(GameObject& parent, const std::string& name, const std::string& sprite, Vec3 pos, int w,
                           int h, int depth, Color color) {
    GameObject* o = GameObject::Create(name, &parent).Get();
    o->transform().SetLocalPosition(pos);
    auto* s = o->AddComponent<Sprite>();
    s->SetAtlas(kAtlas);
    s->SetSpriteName(sprite);
    s->SetDimensions(w, h);
    s->SetDepth(depth);
    s->SetColor(color);
    return s;
}

}  // namespace qm
