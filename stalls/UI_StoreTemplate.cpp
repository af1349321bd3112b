// One stall's template for a 720-wide page of the village strip: the picture (its widgets) and
// the information panel above it (name, stars, locked labels), the sale's clock and progress
// bar under the building, and the bubble counter beside the upgrade button below.
#include "platform/core/GameObject.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAnimation.h"
#include "platform/ui/Widget.h"
#include "shell/popups/PopupLayout.h"
#include "lobby/LobbyArt.h"
#include "stalls/UI_Store.h"
#include "stalls/visuals/StallSprites.h"
#include "stalls/visuals/UI_StoreWidgets.h"

namespace qm {

namespace {
Sprite* Add(GameObject& parent, const std::string& name, const char* atlas, const std::string& sprite, Vec3 pos, int w,
            int h, int depth) {
    return LobbyArt::AddAtlasSprite(atlas, parent, name, sprite, pos, w, h, depth, Color::White());
}
std::vector<Handle<Label>> Layered(GameObject& parent, const std::string& name, Vec3 pos, int size, int width, int depth,
                                   Color face) {
    Label* back = PopupLayout::AddLabel(parent, name + "Shadow", "", size, {pos.x + 2, pos.y - 3, 0}, width, depth,
                                        {0.12f, 0.07f, 0.15f, 1});
    Label* front = PopupLayout::AddLabel(parent, name, "", size, pos, width, depth + 1, face);
    front->SetEffect(Label::Effect::Outline);
    front->SetEffectColor({0.12f, 0.07f, 0.15f, 1});
    return {front->GetHandle<Label>(), back->GetHandle<Label>()};
}
}  // namespace

UI_Store* UI_Store::Build(GameObject& root) {
    StallSprites::Register();
    const char* stall = StallSprites::kAtlas;
    UI_StoreWidgets* widgets = UI_StoreWidgets::Build(root);
    auto* store = root.AddComponent<UI_Store>();
    store->Widgets = widgets->GetHandle<UI_StoreWidgets>();

    // The tap area over the building.
    Sprite* area = Add(root, "StatClickCollider", stall, "store_flash", {0, 236, 0}, 320, 280, 13);
    area->SetAlpha(0);
    PopupLayout::HideArtName(*area);
    area->gameObject().AddComponent<BoxCollider2D>()->SetFollowWidget(true);
    store->StatClickCollider = area->GetHandle<Sprite>();

    // The street in front of the stall, at twice the scale: the figure template every customer
    // and walker is copied from, the head of the queue and the paid coin's start.
    GameObject* street = GameObject::Create("Street", &root).Get();
    street->transform().SetLocalPosition({0, 70, 0});
    street->transform().SetLocalScale(2.0f);
    store->StreetNode = street->GetHandle();
    Sprite* figure = Add(*street, "PeasantTemplate", stall, "peasant_01_idle_00", {0, 0, 0}, 20, 30, 28);
    PopupLayout::HideArtName(*figure);
    auto* frames = figure->gameObject().AddComponent<SpriteAnimation>();
    frames->framesPerSecond = 7;
    // The figures keep the street's sizes rather than their pictures' natural ones.
    frames->snap = false;
    store->peasantTemplate = figure->gameObject().GetHandle();
    GameObject* spot = GameObject::Create("LineupSpot", street).Get();
    spot->transform().SetLocalPosition({-40, 0, 0});
    store->LineupSpot = spot->GetHandle();
    GameObject* coinStart = GameObject::Create("CoinStart", street).Get();
    coinStart->transform().SetLocalPosition({0, 30, 0});
    store->coinStarPos = coinStart->GetHandle();
    Sprite* coin = Add(*street, "Coin", stall, "sign_coin", {0, 30, 0}, 14, 14, 45);
    coin->gameObject().SetActive(false);
    store->coinSprite = coin->GetHandle<Sprite>();

    GameObject* panel = GameObject::Create("UINode", &root).Get();
    // The panel's fader: the stall popup fades the whole panel out and back.
    panel->AddComponent<Widget>();
    store->UINode = panel->GetHandle();
    Sprite* plate = Add(*panel, "NamePlate", stall, "sign_panel", {0, 470, 0}, 380, 70, 54);
    plate->SetColor({1, 1, 1, 0.92f});
    store->NameLabels = Layered(*panel, "Name", {0, 488, 0}, 32, 360, 55, Color::White());
    GameObject* stars = GameObject::Create("StarBar", panel).Get();
    stars->transform().SetLocalPosition({0, 420, 0});
    for (int i = 0; i < 6; ++i)
        store->StarSprites.push_back(
            Add(*stars, "Star" + std::to_string(i), stall, "stall_star_off", {-75.0f + 30.0f * i, 0, 0}, 30, 30, 56)
                ->GetHandle<Sprite>());
    store->StarBar = stars->GetHandle();

    GameObject* lockedNode = GameObject::Create("LockedNode", panel).Get();
    store->LockedLabels = Layered(*lockedNode, "Locked", {0, 430, 0}, 28, 360, 55, {0.85f, 0.8f, 0.9f, 1});
    store->LockedDetailLabels = Layered(*lockedNode, "LockedDetail", {0, 40, 0}, 26, 560, 55, {1, 0.92f, 0.7f, 1});
    store->LockedNode = lockedNode->GetHandle();

    GameObject* openNode = GameObject::Create("OpenNode", panel).Get();
    store->TimeLabels = Layered(*openNode, "Time", {0, 18, 0}, 28, 300, 55, Color::White());
    Add(*openNode, "BarBack", stall, "progress_bar_bg", {0, -16, 0}, 200, 20, 54);
    GameObject* barAnchor = GameObject::Create("BarAnchor", openNode).Get();
    barAnchor->transform().SetLocalPosition({-100, -16, 0});
    Sprite* bar = Add(*barAnchor, "ProgressBar", stall, "progress_bar_red", {0, 0, 0}, 200, 20, 55);
    bar->SetPivot(Pivot::Left);
    // Pinned at its left edge (the anchor): the bar grows to the right.
    bar->transform().SetLocalPosition({0, 0, 0});
    store->ProgressBar = bar->GetHandle<Sprite>();
    store->OpenNode = openNode->GetHandle();

    // Bubbles held against the opening cost, and the upgrade button over the thumbnail.
    GameObject* bubbles = GameObject::Create("Bubbles", panel).Get();
    bubbles->transform().SetLocalPosition({-60, -60, 0});
    Add(*bubbles, "Panel", stall, "sign_panel", {0, 0, 0}, 190, 56, 54);
    store->BubbleIcon = Add(*bubbles, "BubbleIcon", "CollectionFXAtlas", "blob_bubble", {-60, 0, 0}, 48, 48, 55)->GetHandle<Sprite>();
    for (Label* l : {PopupLayout::AddLabel(*bubbles, "BubbleCountShadow", "", 30, {22, 14, 0}, 140, 55, {0.12f, 0.07f, 0.15f, 1}),
                     PopupLayout::AddLabel(*bubbles, "BubbleCount", "", 30, {20, 17, 0}, 140, 56, Color::White())}) {
        l->SetSupportEncoding(true);
        store->BubbleLabels.insert(store->BubbleLabels.begin(), l->GetHandle<Label>());
    }
    GameObject* up = GameObject::Create("StorePopupButton", panel).Get();
    up->transform().SetLocalPosition({170, -58, 0});
    auto* upWidget = up->AddComponent<Widget>();
    upWidget->SetDimensions(110, 90);
    upWidget->SetDepth(54);
    Sprite* upShadow = Add(*up, "Shadow", stall, "sign_panel", {0, -5, 0}, 110, 84, 54);
    upShadow->SetColor({0.3f, 0.22f, 0.35f, 1});
    Add(*up, "Face", stall, "sign_panel", {0, 0, 0}, 110, 84, 55);
    store->MiniSprite = Add(*up, "MiniSprite", "HeroesAtlas", "store_00_00_mini", {0, 2, 0}, 88, 72, 56)->GetHandle<Sprite>();
    GameObject* arrow = &Add(*up, "MiniSpriteArrow", stall, "upgrade_arrow", {38, 28, 0}, 36, 40, 57)->gameObject();
    store->MiniSpriteArrow = arrow->GetHandle();
    store->StorePopupButton = up->GetHandle();
    return store;
}

}  // namespace qm
