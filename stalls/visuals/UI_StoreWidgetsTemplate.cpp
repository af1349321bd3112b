// The stall's picture, drawn in code for one 720-wide page of the village strip: y 0 is the
// strip's line, the scenery rises behind the building to the top of the village, the signs
// stand in front of it above the bottom bar.
#include "battle/effects/BattleBackgroundArt.h"
#include "heroes/tiles/HeroArt.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/ui/Widget.h"
#include "shell/popups/PopupLayout.h"
#include "shell/text/LanguageManager.h"
#include "lobby/LobbyArt.h"
#include "stalls/visuals/StallSprites.h"
#include "stalls/visuals/UI_StoreWidgets.h"

namespace qm {

namespace {
// Wraps the atlas helper with a white tint for the whole layout. The depth decides what covers
// what, and a higher number is drawn in front.
Sprite* Add(GameObject& parent, const std::string& name, const char* atlas, const std::string& sprite, Vec3 pos, int w,
            int h, int depth) {
    return LobbyArt::AddAtlasSprite(atlas, parent, name, sprite, pos, w, h, depth, Color::White());
}
// The position is set after the object has its parent, so it counts from that parent; whatever is
// placed under the node moves along with it.
GameObject* Node(GameObject& parent, const std::string& name, Vec3 pos) {
    GameObject* o = GameObject::Create(name, &parent).Get();
    o->transform().SetLocalPosition(pos);
    return o;
}
// Builds one text as two labels: a shadow 2 to the right and 3 down, and an outlined face one
// depth above it. GoldCounter at (20, 16) with depth 52 gets its shadow at (22, 13) on 52 and its
// face on 53. Both start empty and the face comes first in the result, so new text has to be
// written to both entries.
std::vector<Handle<Label>> Layered(GameObject& parent, const std::string& name, Vec3 pos, int size, int depth,
                                   Color face, Color shadow) {
    Label* back = PopupLayout::AddLabel(parent, name + "Shadow", "", size, {pos.x + 2, pos.y - 3, 0}, 300, depth, shadow);
    Label* front = PopupLayout::AddLabel(parent, name, "", size, pos, 300, depth + 1, face);
    front->SetEffect(Label::Effect::Outline);
    front->SetEffectColor({0.1f, 0.06f, 0.16f, 1});
    return {front->GetHandle<Label>(), back->GetHandle<Label>()};
}
}  // namespace

// Creates every object under root once and stores handles to those that change later. The pictures
// named here, such as store_locked and the 00 variants, are only the starting look. The component
// belongs to root, so the returned pointer must not be deleted.
UI_StoreWidgets* UI_StoreWidgets::Build(GameObject& root) {
    StallSprites::Register();
    // Registers the scenery only if its atlas is absent or has no res_sky. Once a stall has found
    // that sprite there, building further stalls skips the step.
    if (SpriteAtlas* a = SpriteAtlas::Get(BattleBackgroundArt::Atlas); !(a && a->HasSprite("res_sky")))
        BattleBackgroundArt::Register();
    const char* scenery = BattleBackgroundArt::Atlas;
    const char* stall = StallSprites::kAtlas;
    auto* w = root.AddComponent<UI_StoreWidgets>();
    GameObject* props = Node(root, "Props", {0, 0, 0});
    // The scenery is stacked from back to front by depth: sky 5, hills 6, trees 7, house and grass
    // 8, bush 9, path 10, side flags 11, lantern 12. The building starts at 13, so a new scenery
    // piece has to stay below that.
    w->sky = Add(*props, "Sky", scenery, "res_sky", {0, 560, 0}, 720, 240, 5)->GetHandle<Sprite>();
    w->mountains = Add(*props, "Mountains", scenery, "res_forest_hills", {0, 390, 0}, 720, 160, 6)->GetHandle<Sprite>();
    w->trees = Add(*props, "Trees", scenery, "res_forest_trees", {0, 320, 0}, 720, 110, 7)->GetHandle<Sprite>();
    w->house = Add(*props, "House", stall, "res_houses_00", {-238, 250, 0}, 200, 180, 8)->GetHandle<Sprite>();
    w->bush = Add(*props, "Bush", scenery, "res_forest_bush", {0, 222, 0}, 720, 60, 9)->GetHandle<Sprite>();
    w->grass = Add(*props, "Grass", scenery, "res_forest_grass", {0, 60, 0}, 720, 300, 8)->GetHandle<Sprite>();
    // The grass picture again as a strip 28 high, one depth above the house, so that the house's
    // foot sinks into the grass. Counted from their centres, both pieces end at the same height:
    // 60 + 150 and 196 + 14 are both 210.
    w->grassTop = Add(*props, "GrassTop", scenery, "res_forest_grass", {0, 196, 0}, 720, 28, 9)->GetHandle<Sprite>();
    w->Path = Add(*props, "Path", stall, "res_forest_path_00", {0, 66, 0}, 360, 110, 10)->GetHandle<Sprite>();
    w->sidepropLeft = Add(*props, "SidePropLeft", stall, "store_sideprop_00_00", {-300, 170, 0}, 44, 100, 11)->GetHandle<Sprite>();
    w->sidepropRight = Add(*props, "SidePropRight", stall, "store_sideprop_00_00", {300, 170, 0}, 44, 100, 11)->GetHandle<Sprite>();
    Sprite* lantern = Add(*props, "Lantern", stall, "store_lantern", {-160, 150, 0}, 40, 90, 12);
    // The lantern has no field of its own; this list is the only place that keeps it.
    w->dayNightObjs_ = {lantern->GetHandle<Sprite>()};
    // The list copies the handles, so it can be filled only after the sprites above have been
    // assigned; earlier it would hold empty ones.
    w->toDarken_ = {w->mountains, w->trees, w->house, w->bush, w->grass, w->Path, w->sidepropLeft, w->sidepropRight, w->sky};

    // Positions below count from this node at height 236: the locked sign at -110 hangs at 126 in
    // the stall's own space.
    GameObject* building = Node(root, "Building", {0, 236, 0});
    Sprite* store = Add(*building, "StoreSprite", stall, "store_locked", {0, 0, 0}, 300, 260, 14);
    w->StoreSprite = store->GetHandle<Sprite>();
    GameObject* vendorNode = Node(*building, "Vendor", {0, 0, 0});
    // Depth 13 puts the vendor behind the building's picture at 14, which covers him wherever it
    // is opaque.
    w->VendorSprite = Add(*vendorNode, "VendorSprite", stall, "worker_00_00_00", {0, -10, 0}, 90, 100, 13)->GetHandle<Sprite>();
    // Four goods from left to right at x -96, -32, 32 and 96, centred on the counter. Each is 56
    // wide on a step of 64, which leaves gaps of 8. The index in IngredientSprites follows this
    // order.
    for (int i = 0; i < 4; ++i)
        w->IngredientSprites.push_back(
            Add(*building, "Goods" + std::to_string(i), stall, "store_00_00_00_ingredients", {-96.0f + 64.0f * i, -62, 0}, 56, 44, 16)
                ->GetHandle<Sprite>());
    w->PadlockChain = Add(*building, "PadlockChain", stall, "padlock_chain", {0, -10, 0}, 190, 150, 17)->GetHandle<Sprite>();
    w->LockedSign = Add(*building, "LockedSign", stall, "store_00_00_locked", {0, -110, 0}, 150, 110, 18)->GetHandle<Sprite>();
    // Larger than the building by 10 on each side and above everything else on it. It stays active
    // but fully transparent, so a flash needs only its alpha.
    Sprite* flash = Add(*building, "Flasher", stall, "store_flash", {0, 0, 0}, 320, 280, 19);
    flash->SetAlpha(0);
    w->Flasher = flash->GetHandle<Sprite>();
    w->LockedProps = Node(root, "LockedProps", {0, 0, 0})->GetHandle();
    w->UnLockedProps = Node(root, "UnLockedProps", {0, 0, 0})->GetHandle();

    // The signs in front of the stall, faded together by signAlpha.
    GameObject* signs = Node(root, "Signs", {0, 0, 0});
    auto* signWidget = signs->AddComponent<Widget>();
    signWidget->SetDimensions(720, 300);
    w->signAlpha = signWidget->GetHandle<Widget>();
    // The closed board, ready sign, clock and collect sign share the same spot, (0, 54). All four
    // are active when Build returns, so they overlap until the code that sets the stall's state
    // switches off those that don't apply.
    GameObject* closed = Node(*signs, "ClosedUI", {0, 54, 0});
    Add(*closed, "Board", stall, "closed_board", {0, 0, 0}, 150, 90, 50);
    PopupLayout::AddLabel(*closed, "Label", LanguageManager::Get("stall_closed"), 24, {22, 12, 0}, 100, 51, Color::White())
        ->SetEffect(Label::Effect::Outline);
    w->ClosedUI = closed->GetHandle();
    GameObject* ready = Node(*signs, "ReadySign", {0, 54, 0});
    Add(*ready, "Board", stall, "ready_sign", {0, 0, 0}, 150, 90, 50);
    PopupLayout::AddLabel(*ready, "Label", LanguageManager::Get("stall_ready"), 24, {22, 12, 0}, 100, 51, Color::White())
        ->SetEffect(Label::Effect::Outline);
    w->ReadySign = ready->GetHandle();
    GameObject* clock = Node(*signs, "OpenClock", {0, 54, 0});
    Add(*clock, "Panel", stall, "sign_panel", {0, 0, 0}, 220, 64, 50);
    Add(*clock, "CoinIcon", stall, "sign_coin", {-70, 0, 0}, 40, 40, 51);
    w->GoldCounterLabels = Layered(*clock, "GoldCounter", {20, 16, 0}, 30, 52, {1, 0.9f, 0.45f, 1}, {0.2f, 0.1f, 0.05f, 1});
    w->OpenClock = clock->GetHandle();
    GameObject* collect = Node(*signs, "CollectNode", {0, 54, 0});
    // A widget of its own inside the common one, so the collect sign can fade out without touching
    // the other signs.
    auto* collectFader = collect->AddComponent<Widget>();
    collectFader->SetDimensions(240, 120);
    w->CollectFader = collectFader->GetHandle<Widget>();
    Add(*collect, "Panel", stall, "sign_panel", {0, 0, 0}, 240, 70, 50);
    w->CollectSignLabels = Layered(*collect, "CollectSign", {0, 64, 0}, 30, 52, {1, 0.61f, 0.48f, 1}, {0.2f, 0.1f, 0.05f, 1});
    Add(*collect, "CoinIcon", stall, "sign_coin", {-76, 0, 0}, 40, 40, 51);
    w->CollectCoinsLabel = Layered(*collect, "CollectCoins", {20, 18, 0}, 32, 52, {1, 0.9f, 0.45f, 1}, {0.2f, 0.1f, 0.05f, 1});
    w->CollectCoinsLabelDark = Layered(*collect, "CollectCoinsDark", {20, -24, 0}, 24, 52, {0.8f, 0.6f, 1, 1}, {0.1f, 0.05f, 0.2f, 1});
    // The dark gold line starts switched off, face and shadow alike. Showing it means activating
    // both objects; setting the text or alpha is not enough.
    for (auto& h : w->CollectCoinsLabelDark)
        if (Label* l = h.Get()) l->gameObject().SetActive(false);
    w->CollectNode = collect->GetHandle();
    // The evo items' row over the counter; the template stays hidden.
    GameObject* evoRow = Node(root, "EvoDrops", {0, UI_StoreWidgets::kEvoRowY, 0});
    Sprite* evo = LobbyArt::AddAtlasSprite(HeroArt::kAtlas, *evoRow, "EvoModel", "Evo_Red_00", {0, 0, 0}, 48, 48, 32,
                                           Color::White());
    w->evoModel = evo->GetHandle<Sprite>();
    evo->gameObject().SetActive(false);
    w->HoverFXLabels = Layered(*Node(root, "HoverFX", {0, 360, 0}), "HoverFX", {0, 0, 0}, 44, 30, {1, 0.95f, 0.6f, 1}, {0.2f, 0.1f, 0.05f, 1});
    // Unlike the dark gold line, these labels remain active and are hidden by alpha alone, so
    // raising the alpha of both layers is what shows them.
    for (auto& h : w->HoverFXLabels)
        if (Label* l = h.Get()) l->SetAlpha(0);
    return w;
}

}  // namespace qm
