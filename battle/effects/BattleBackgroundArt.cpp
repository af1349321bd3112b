/*
 * Registers three atlases of named, sized placeholder sprites and builds the background's node
 * tree from the main one. Create lays out the forest's unsuffixed sprites as a starting look and
 * passes each layer to the UI_BattleBackground component as a handle, so the component can dress
 * the layers without searching the tree. What covers what is set by the depth numbers, from the
 * sky at -120 to the board's bottom at -85, and not by the order of creation.
 */
#include "battle/effects/BattleBackgroundArt.h"

#include <string>
#include <vector>

#include "battle/effects/UI_BattleBackground.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAtlas.h"

namespace qm {

namespace {
void Add(std::vector<SpriteData>& sprites, std::string name, int w, int h) {
    SpriteData d;
    d.name = std::move(name);
    d.width = w;
    d.height = h;
    sprites.push_back(std::move(d));
}

// These names become part of the sprite names, so renaming one also means changing the literals in
// Create, such as "res_forest_hills".
const char* const kStages[] = {"forest", "beach", "mountains", "snow", "swamp", "desert"};

// Pads to two digits to match the scenery names: 3 gives "03" and 12 gives "12". Meant for numbers
// from 0 up.
std::string Digits(int i) { return (i < 10 ? "0" : "") + std::to_string(i); }

// Adds a child sprite at height y, centred sideways on its parent. The atlas and sprite name are
// set before MakePixelPerfect because the widget takes its size from the chosen sprite.
Sprite* Layer(GameObject& parent, const char* name, const char* sprite, int depth, float y) {
    GameObject* o = GameObject::Create(name, &parent).Get();
    o->transform().SetLocalPosition({0, y, 0});
    auto* s = o->AddComponent<Sprite>();
    s->SetAtlas(BattleBackgroundArt::Atlas);
    s->SetSpriteName(sprite);
    s->SetDepth(depth);
    s->MakePixelPerfect();
    return s;
}
}  // namespace

void BattleBackgroundArt::Register() {
    // The main atlas gets 92 sprites: 72 stage layers (6 stages, 3 variants, 4 layers), 3 skies,
    // 13 pieces of back scenery and 4 single pieces.
    std::vector<SpriteData> light;
    for (const char* stage : kStages) {
        const std::string key = std::string("res_") + stage;
        for (const char* variant : {"", "_dark", "_off"}) {
            Add(light, key + "_grass" + variant, 360, 90);
            Add(light, key + "_bush" + variant, 720, 50);
            Add(light, key + "_trees" + variant, 720, 100);
            Add(light, key + "_hills" + variant, 720, 110);
        }
    }
    for (const char* variant : {"", "_dark", "_off"}) Add(light, std::string("res_sky") + variant, 720, 150);
    // Scenery 00 has three pieces here and the others two, which is why the loop after it starts
    // at 1.
    for (int k = 0; k < 3; ++k) Add(light, "battle_bg_00_" + std::to_string(k), 360, 260);
    for (int stage = 1; stage < 6; ++stage)
        for (int k = 0; k < 2; ++k) Add(light, "battle_bg_" + Digits(stage) + "_" + std::to_string(k), 360, 260);
    Add(light, "BottomGradient", 360, 40);
    Add(light, "main", 720, 60);
    Add(light, "arena_side", 180, 260);
    Add(light, "arena_torches", 640, 60);
    SpriteAtlas::Register(Atlas, light);

    std::vector<SpriteData> dark;
    // In the dark atlas scenery 00 has two pieces like the rest, so one loop from 0 covers the
    // six.
    for (int stage = 0; stage < 6; ++stage)
        for (int k = 0; k < 2; ++k) Add(dark, "battle_bg_" + Digits(stage) + "_" + std::to_string(k), 360, 260);
    SpriteAtlas::Register("BattleAtlasDark", dark);
    std::vector<SpriteData> bottom;
    Add(bottom, "main_dark", 720, 60);
    SpriteAtlas::Register("guanqia_dark", bottom);
}

UI_BattleBackground* BattleBackgroundArt::Create(GameObject* parent, bool arena) {
    GameObject* root = GameObject::Create("BattleBackground", parent).Get();
    GameObject* land = GameObject::Create("Landscape", root).Get();
    // Heights above the landscape node, which sits at the screen's bottom edge: the scene
    // fills the upper half, above the board, in bands that leave every name readable; the
    // board's bottom sits at the foot of the screen.
    Sprite* sky = Layer(*land, "Sky", "res_sky", -120, 1205);
    // This node carries the height of the back scenery, so the two halves and the arena sides can
    // sit at y 0 within it.
    GameObject* scenery = GameObject::Create("Scenery", land).Get();
    scenery->transform().SetLocalPosition({0, 1000, 0});
    Sprite* left = Layer(*scenery, "LeftBg", "battle_bg_00_1", -115, 0);
    Sprite* right = Layer(*scenery, "RightBg", "battle_bg_00_0", -115, 0);
    Sprite* hills = Layer(*land, "Hills", "res_forest_hills", -110, 815);
    Sprite* trees = Layer(*land, "Trees", "res_forest_trees", -105, 710);
    // Children of this node are placed relative to its height of 610: the bush at -75 ends up at
    // 535 above the landscape node and the gradient at -125 at 485. Moving the node moves the
    // three together.
    GameObject* pan = GameObject::Create("PanNode", land).Get();
    pan->transform().SetLocalPosition({0, 610, 0});
    Sprite* floor = Layer(*pan, "Floor", "res_forest_grass", -100, 0);
    floor->transform().SetLocalScale(Vec3{2, 1, 1});  // the floor's art is half the width
    Sprite* bush = Layer(*pan, "Bush", "res_forest_bush", -95, -75);
    Sprite* gradient = Layer(*pan, "BottomGradient", "BottomGradient", -90, -125);
    // The gradient's art is 360 wide like the floor's, so doubling x makes it span 720.
    gradient->transform().SetLocalScale(Vec3{2, 1, 1});
    // Hangs from the root and not from the landscape node, so moving the landscape leaves it in
    // place and its height is measured from the root.
    Sprite* bottom = Layer(*root, "Bottom", "main", -85, -610);

    // The component reads these handles when it dresses the scene on its first frame, so they must
    // be filled in before then.
    auto* bg = root->AddComponent<UI_BattleBackground>();
    bg->parentNode = land->GetHandle();
    bg->panNode = pan->GetHandle();
    bg->sky = sky->GetHandle<Sprite>();
    bg->leftBg = left->GetHandle<Sprite>();
    bg->rightBg = right->GetHandle<Sprite>();
    bg->hills = hills->GetHandle<Sprite>();
    bg->trees = trees->GetHandle<Sprite>();
    bg->floor = floor->GetHandle<Sprite>();
    bg->bush = bush->GetHandle<Sprite>();
    bg->bottomGradient = gradient->GetHandle<Sprite>();
    bg->bottom = bottom->GetHandle<Sprite>();
    // Only the two scenery halves are tinted, from a pale blue at the top to a dark blue at the
    // bottom.
    for (Sprite* s : {left, right}) {
        s->SetGradientTop({0.75f, 0.8f, 1, 1});
        s->SetGradientBottom({0.3f, 0.32f, 0.55f, 1});
    }
    if (arena) {
        // The side art is 180 wide, so centred at 270 it covers x from 180 to 360, the outer edge
        // of a 720-wide scene, and the other side mirrors it. Depth -112 puts both in front of the
        // back scenery (-115) and behind the hills (-110).
        for (float x : {-270.0f, 270.0f}) {
            Sprite* side = Layer(*scenery, "ArenaSide", "arena_side", -112, 0);
            side->transform().SetLocalPosition({x, 0, 0});
            bg->arenaSides.push_back(side->GetHandle<Sprite>());
            // The same object goes into both lists, once as a sprite and once as a plain widget.
            bg->arenaObjs.push_back(side->GetHandle<Widget>());
        }
        Sprite* torches = Layer(*land, "ArenaTorches", "arena_torches", -108, 765);
        // The torches start inactive and are reached through arenaLastWaveObjs. Their depth of
        // -108 lies between the hills and the trees.
        torches->gameObject().SetActive(false);
        bg->arenaLastWaveObjs.push_back(torches->gameObject().GetHandle());
    }
    return bg;
}

}  // namespace qm
