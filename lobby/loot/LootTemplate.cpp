// The map's loot parts as the zone map's template builds them: the quick-loot group on the
// bottom row (loot, video loot or its countdown, collect), the refresh row under the level
// info, the input mask over the whole screen.
#include "lobby/loot/LootArt.h"
#include "lobby/loot/UI_LootRefresh.h"
#include "lobby/loot/UI_ZoneLoot.h"
#include "lobby/map/MapArt.h"
#include "platform/core/GameObject.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "shell/popups/PopupHelper.h"
#include "shell/popups/PopupLayout.h"
#include "shell/text/LanguageManager.h"

namespace qm {

namespace {
// Panel depth shared by the quick-loot group and the refresh row; the input mask takes one more,
// 46, to lie over both.
constexpr int kOverResults = 45;

GameObject* Group(GameObject& parent, const std::string& name, Vec3 pos = {0, 0, 0}) {
    GameObject* o = GameObject::Create(name, &parent).Get();
    o->transform().SetLocalPosition(pos);
    return o;
}
// The button keeps a handle rather than a pointer, so a tap after the component is destroyed finds
// null and calls nothing.
template <class T>
void Bind(GameObject* button, Handle<T> self, void (T::*method)()) {
    PopupHelper::RegisterButton(button, [self, method] {
        if (T* t = self.Get()) (t->*method)();
    }, true);
}
}  // namespace

// Builds the row hidden parts and all, then binds the two buttons: the first refreshes on a single
// tap, the second goes through the confirmation. The component is filled with handles to what is
// built here, so the object names matter less than the order of the price labels.
UI_LootRefresh* UI_LootRefresh::Build(GameObject& parent) {
    LootArt::Register();
    GameObject* root = Group(parent, "Refresh", {0, -235, 0});
    PopupLayout::AddPanel(*root, kOverResults);
    auto* refresh = root->AddComponent<UI_LootRefresh>();
    Handle<UI_LootRefresh> self = refresh->GetHandle<UI_LootRefresh>();
    GameObject* now = PopupLayout::AddButton(*root, "RefreshButton", LanguageManager::Get("level_refresh"), {-150, 0, 0},
                                             220, 76, "green", 60);
    GameObject* twice = PopupLayout::AddButton(*root, "RefreshButton2", LanguageManager::Get("level_refresh"), {150, 0, 0},
                                               220, 76, "green", 60);
    refresh->refreshButton = now->GetHandle();
    refresh->refreshButton2 = twice->GetHandle();
    // Price labels: 0 and 3 carry the colour (the faces), 1 and 2 their under-layers.
    Label* price0 = PopupLayout::AddLabel(*now, "Price", "", 28, {30, -52, 0}, 100, 66, Color::White());
    // The under-layer is the same text in half-transparent black, moved by 2 and -3 and one depth
    // lower than the face (65 against 66), which makes it a drop shadow. It keeps this colour when
    // the face turns red.
    Label* price1 = PopupLayout::AddLabel(*now, "PriceUnder", "", 28, {32, -55, 0}, 100, 65, Color{0, 0, 0, 0.5f});
    Label* price2 = PopupLayout::AddLabel(*twice, "PriceUnder", "", 28, {32, -55, 0}, 100, 65, Color{0, 0, 0, 0.5f});
    Label* price3 = PopupLayout::AddLabel(*twice, "Price", "", 28, {30, -52, 0}, 100, 66, Color::White());
    // The push order sets the indices that ColorLabels and UpdateRefreshPrice use, so the faces
    // must land at 0 and 3. Swapping two entries here would colour a shadow instead of a price.
    for (Label* l : {price0, price1, price2, price3}) refresh->gemCostLabels.push_back(l->GetHandle<Label>());
    LootArt::AddSprite(*now, "Gem", "GemIcon", {-30, -52, 0}, 30, 30, 66);
    LootArt::AddSprite(*twice, "Gem", "GemIcon", {-30, -52, 0}, 30, 30, 66);
    Label* confirm = PopupLayout::AddLabel(*root, "Confirmation", LanguageManager::Get("level_refresh_confirm"), 28,
                                           {150, 70, 0}, 320, 67, Color{1, 0.95f, 0.7f, 1});
    // Hidden by alpha and not by deactivating, because RefreshLootSecondary fades it in and out
    // through alpha alone.
    confirm->SetAlpha(0);
    refresh->refreshConfirmation = confirm->GetHandle<Label>();
    Bind(now, self, &UI_LootRefresh::RefreshLoot);
    Bind(twice, self, &UI_LootRefresh::RefreshLootSecondary);
    return refresh;
}

// Spreads the loot over three parents: the component and the mask on the zone, the buttons in the
// bottom row, the taken label and refresh row in the level details. With the component on the
// zone, hiding the button group does not deactivate it.
UI_ZoneLoot* UI_ZoneLoot::Build(GameObject& zone, GameObject& buttons, GameObject& details) {
    LootArt::Register();
    auto* loot = zone.AddComponent<UI_ZoneLoot>();
    Handle<UI_ZoneLoot> self = loot->GetHandle<UI_ZoneLoot>();
    GameObject* group = Group(buttons, "QuickLoot");
    // Above the results popup of the quick loot (panel 40): Collect and the refresh stay at hand.
    PopupLayout::AddPanel(*group, kOverResults);
    auto* fade = group->AddComponent<Widget>();
    fade->SetDimensions(720, 120);
    loot->quickLootGroup = fade->GetHandle<Widget>();
    // The loot button is 210 wide at 170, so it covers 65 to 275; the video button at -50 covers
    // -155 to 55, which leaves a gap of 10 between them.
    GameObject* lootButton = PopupLayout::AddButton(*group, "LootButton", LanguageManager::Get("level_quickloot"),
                                                    {170, 0, 0}, 210, 96, "green", 60);
    LootArt::AddSprite(*lootButton, "Icon", "LootIcon", {-78, 4, 0}, 40, 40, 63);
    loot->lootButton = lootButton->GetHandle();
    // The loot's energy price over the button, with its icon.
    loot->energyLabel = PopupLayout::AddLabel(*lootButton, "Energy", "", 28, {40, 62, 0}, 100, 64, Color::White())
                            ->GetHandle<Label>();
    MapArt::AddSprite(*lootButton, "EnergyIcon", "energy_small", {12, 62, 0}, 24, 30, 64);
    GameObject* video = PopupLayout::AddButton(*group, "VideoButton", LanguageManager::Get("level_videoloot"),
                                               {-50, 0, 0}, 210, 96, "red", 60);
    LootArt::AddSprite(*video, "Icon", "VideoIcon", {-84, 4, 0}, 36, 30, 63);
    // The caption stands right of the icon.
    if (GameObject* caption = video->FindChild("Face/Caption")) {
        Label* l = caption->GetComponent<Label>();
        // The shift is relative to where the button put its caption. For a caption starting at 0,
        // the 150 width set below then covers -57 to 93, clear of the icon, whose right edge is at
        // -66. The single shrinking line keeps long translations inside that space.
        caption->transform().SetLocalPosition(caption->transform().LocalPosition() + Vec3{18, 0, 0});
        l->SetOverflow(Label::Overflow::ShrinkContent);
        l->SetMaxLineCount(1);
        l->SetDimensions(150, 44);
    }
    loot->videoButton = video->GetHandle();
    // Takes exactly the video button's place and size, so only one of the two should be active at
    // a time; it starts as the hidden one.
    GameObject* countdown = PopupLayout::AddButton(*group, "CountdownButton", "", {-50, 0, 0}, 210, 96, "grey", 60);
    LootArt::AddSprite(*countdown, "Clock", "CountdownClock", {-78, 2, 0}, 34, 34, 63);
    // The button is made with an empty caption, and that caption itself becomes countdownLabel, so
    // no separate label is laid over it.
    if (GameObject* caption = countdown->FindChild("Face/Caption"))
        loot->countdownLabel = caption->GetComponent<Label>()->GetHandle<Label>();
    countdown->SetActive(false);
    loot->countdownButton = countdown->GetHandle();
    // Left of the results' Share button (its left edge stands 220 right of the centre).
    GameObject* collect = PopupLayout::AddButton(*group, "CollectButton", LanguageManager::Get("btn_collect"),
                                                 {40, 0, 0}, 210, 96, "green", 61);
    collect->SetActive(false);
    loot->collectButton = collect->GetHandle();
    // Found by name, so the back button must already stand in the row when this runs; otherwise
    // the handle is left unset.
    if (GameObject* back = buttons.FindChild("BackButton")) loot->backButton = back->GetHandle();

    // The label groups whose appearance plays again after a loot.
    GameObject* done = Group(details, "DoneLabels", {0, -205, 0});
    PopupLayout::AddLabel(*done, "Taken", LanguageManager::Get("level_drop_taken"), 26, {0, 0, 0}, 300, 66,
                          Color{0.8f, 1, 0.8f, 1});
    loot->doneLabelsObj = done->GetHandle();
    UI_LootRefresh* refresh = UI_LootRefresh::Build(details);
    // UI_LootRefresh::Instance falls back on this handle while the row has not been awake yet, so
    // it must be set even though the row can find itself later.
    loot->refresh = refresh->GetHandle<UI_LootRefresh>();
    loot->refreshLabelsObj = refresh->gameObject().GetHandle();

    // The input mask: a full-screen touch sink over everything while a video is asked for.
    GameObject* mask = Group(zone, "LootMask");
    PopupLayout::AddPanel(*mask, kOverResults + 1);
    Sprite* shade = LootArt::AddSprite(*mask, "Shade", "InputMask", {0, 0, 0}, 720, 2600, 95);
    // Sliced drawing lets the 16 by 16 picture cover 720 by 2600.
    shade->SetType(Sprite::Type::Sliced);
    // The empty handler is deliberate: registering the mask makes it receive the touch, and doing
    // nothing with it keeps the tap from the buttons below.
    PopupHelper::RegisterButton(mask, [] {}, false);
    mask->SetActive(false);
    loot->inputMask = mask->GetHandle();

    // The countdown button is given no action here, unlike the other three.
    Bind(lootButton, self, &UI_ZoneLoot::OnLootClicked);
    Bind(video, self, &UI_ZoneLoot::videoLootClicked);
    Bind(collect, self, &UI_ZoneLoot::OnCollectClicked);
    // Hidden last, once its children are built and bound; the loot component decides when it
    // appears.
    group->SetActive(false);
    return loot;
}

}  // namespace qm
