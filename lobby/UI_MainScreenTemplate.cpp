// The lobby screen's template, drawn in code for the 720 x 1280 design screen: the village
// behind its fader, the stall scroll view, the blackout the arena borrows, and the bottom bar
// with its light and dark button sets. The bar stands at the camera's origin (the screen
// itself is placed 906 units above the bottom edge at set-up).
#include "arena/UI_ArenaWidget.h"
#include "lobby/LobbyArt.h"
#include "lobby/UI_MainScreen.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "shell/popups/PopupLayout.h"
#include "shell/text/LanguageManager.h"

namespace qm {

namespace {

struct Slot {
    const char* name;
    const char* icon;
    const char* key;
    const char* colour;
};
constexpr Slot kSlots[] = {
    {"PlayButton", "PlayIcon", "lobby_btn_play", "green"},
    {"HeroesButton", "HeroesIcon", "lobby_btn_heroes", "blue"},
    {"ShopButton", "ShopIcon", "lobby_btn_shop", "blue"},
    {"ChestsButton", "ChestsIcon", "lobby_btn_chests", "blue"},
    {"SettingsButton", "SettingsIcon", "lobby_btn_settings", "red"},
};

struct ButtonSet {
    GameObject* buttons[5] = {};
    Sprite* dots[5] = {};
    Widget* fader = nullptr;
};

// One set of five buttons, each with its icon, caption, a dot at its top right (Heroes, Shop,
// Chests) and the tutorial hand "HandScaler", hidden.
ButtonSet AddSet(GameObject& bar, const char* name, bool dark) {
    ButtonSet set;
    GameObject* group = LobbyArt::AddFader(bar, name, {0, 0, 0}, 720, 150, 60, dark ? 0.0f : 1.0f);
    set.fader = group->GetComponent<Widget>();
    for (int i = 0; i < 5; ++i) {
        const Slot& slot = kSlots[i];
        const std::string colour = std::string(slot.colour) + (dark ? "_dark" : "");
        const float x = -272.0f + 136.0f * static_cast<float>(i);
        GameObject* b = PopupLayout::AddButton(*group, slot.name, "", {x, 6, 0}, 126, 112, colour, 62);
        GameObject& face = *b->FindChild("Face");
        face.FindChild("Caption")->SetActive(false);
        LobbyArt::AddSprite(face, "Icon", slot.icon, {0, 14, 0}, 54, 54, 64);
        Label* caption = PopupLayout::AddLabel(face, "Label", LanguageManager::Get(slot.key), 22, {0, -34, 0}, 116,
                                               65, Color::White());
        caption->SetOverflow(Label::Overflow::ShrinkContent);
        caption->SetMaxLineCount(1);
        caption->SetDimensions(116, 30);
        caption->SetEffect(Label::Effect::Outline);
        caption->SetEffectColor({0.1f, 0.06f, 0.16f, 1});
        if (i >= 1 && i <= 3) {
            Sprite* dot = LobbyArt::AddSprite(*b, "Notification", "notification", {48, 44, 0}, 36, 36, 68);
            dot->gameObject().SetActive(false);
            set.dots[i] = dot;
        }
        GameObject* hand = &LobbyArt::AddSprite(*b, "HandScaler", "TipArrow", {0, 86, 0}, 56, 56, 69)->gameObject();
        hand->transform().SetLocalRotationZ(-90);
        hand->SetActive(false);
        set.buttons[i] = b;
    }
    return set;
}

}  // namespace

UI_MainScreen* UI_MainScreen::Build(GameObject& camera) {
    LobbyArt::Register();
    GameObject* screen = GameObject::Create("MainScreen", &camera).Get();
    auto* main = screen->AddComponent<UI_MainScreen>();

    // The village: the part of the lobby that other screens cover (the fader goes
    // transparent then). Its rows are placed from the bottom edge (906 units below the
    // screen's origin).
    GameObject* fader = LobbyArt::AddFader(*screen, "Fader", {0, 0, 0}, 720, 1280, 2);
    main->fader = fader->GetComponent<Widget>()->GetHandle<Widget>();
    LobbyArt::AddSprite(*fader, "Village", "VillageGround", {0, -906 + 130 + 410, 0}, 720, 820, 3);
    GameObject* darkVillage =
        &LobbyArt::AddSprite(*fader, "VillageDark", "VillageGround_dark", {0, -906 + 130 + 410, 0}, 720, 820, 4)
             ->gameObject();
    darkVillage->SetActive(false);
    main->villageDark = darkVillage->GetHandle();

    // The stall scroll view; the village stalls build their stalls on it.
    GameObject* rest = GameObject::Create("RestScroll", fader).Get();
    rest->transform().SetLocalPosition({0, -906 + 130 + 150, 0});
    auto* scroll = rest->AddComponent<ScrollView>();
    scroll->movement = ScrollView::Movement::Horizontal;
    scroll->SetEnabled(false);
    main->RestScroll = scroll->GetHandle<ScrollView>();
    Sprite* hand = LobbyArt::AddSprite(*fader, "TutorialStallHand", "TipArrow", {0, -906 + 330, 0}, 56, 56, 9);
    hand->transform().SetLocalRotationZ(-90);
    hand->gameObject().SetActive(false);
    main->tutorialStallHand = hand->gameObject().GetHandle();

    // The arena button; it removes itself for a player who may not enter the arena yet.
    UI_ArenaWidget::Build(*fader)->gameObject().transform().SetLocalPosition({-250, 120, 0});

    Sprite* blackout = PopupLayout::AddSpriteChild(*screen, "MainBlackout", "Blackout_black", {0, 0, 0}, 2000, 3000,
                                                   40, {0, 0, 0, 0});
    PopupLayout::HideArtName(*blackout);
    main->MainBlackout = blackout->GetHandle<Widget>();

    // The bottom bar at the camera's origin; set-up places it at the bottom edge.
    GameObject* bar = GameObject::Create("BottomNode", &camera).Get();
    main->bottomNode = bar->GetHandle();
    LobbyArt::AddSprite(*bar, "Bar", "LobbyBar", {0, 10, 0}, 720, 170, 58)->SetType(Sprite::Type::Sliced);
    const ButtonSet light = AddSet(*bar, "Buttons", false);
    const ButtonSet dark = AddSet(*bar, "ButtonsDark", true);
    main->buttonsFader = light.fader->GetHandle<Widget>();
    main->buttonsFaderDark = dark.fader->GetHandle<Widget>();
    main->playButton = light.buttons[0]->GetHandle();
    main->teamButton = light.buttons[1]->GetHandle();
    main->shopButton = light.buttons[2]->GetHandle();
    main->chestsButton = light.buttons[3]->GetHandle();
    main->settingsButton = light.buttons[4]->GetHandle();
    main->playButtonDark = dark.buttons[0]->GetHandle();
    main->teamButtonDark = dark.buttons[1]->GetHandle();
    main->shopButtonDark = dark.buttons[2]->GetHandle();
    main->chestsButtonDark = dark.buttons[3]->GetHandle();
    main->settingsButtonDark = dark.buttons[4]->GetHandle();
    main->teamNotification = light.dots[1]->GetHandle<Sprite>();
    main->shopNotification = light.dots[2]->GetHandle<Sprite>();
    main->chestNotification = light.dots[3]->GetHandle<Sprite>();
    main->teamNotificationDark = dark.dots[1]->GetHandle<Sprite>();
    main->shopNotificationDark = dark.dots[2]->GetHandle<Sprite>();
    main->chestNotificationDark = dark.dots[3]->GetHandle<Sprite>();
    main->heroesButtonSprite = light.buttons[1]->FindChild("Face")->GetComponent<Sprite>()->GetHandle<Sprite>();
    main->heroesButtonSpriteDark = dark.buttons[1]->FindChild("Face")->GetComponent<Sprite>()->GetHandle<Sprite>();
    return main;
}

}  // namespace qm
