#include "lobby/LobbyScene.h"

#include "battle/effects/FXArt.h"
#include "battle/effects/FXManager.h"
#include "heroes/HeroesLobby.h"
#include "lobby/LobbyArt.h"
#include "lobby/UI_DarkModeButton.h"
#include "lobby/UI_DarkModeTransition.h"
#include "lobby/UI_MainScreen.h"
#include "lobby/UI_TipTicker.h"
#include "platform/ui/Widget.h"
#include "lobby/map/UI_ZonePopup.h"
#include "offers/catalogue/grids/Quillmoor_LeftStoreGridWidget.h"
#include "offers/catalogue/grids/Quillmoor_StoreGridWidget.h"
#include "results/UI_GiftWidget.h"
#include "shop/CheckOrder.h"
#include "shell/boot/GameServicesManager.h"
#include "shell/hud/UI_HUDTemplate.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UIRoot.h"
#include "shell/boot/CameraResolutionFixer.h"
#include "shell/state/Events.h"
#include "shell/text/LanguageManager.h"
#include "shell/popups/PopupHelper.h"
#include "shell/popups/PopupLayout.h"
#include "shell/popups/PopupManager.h"
#include "shell/popups/PopupTemplates.h"
#include "shell/boot/RestaurantLogoNest.h"
#include "shell/state/StateManager.h"
#include "shop/UI_ConfirmationPopup.h"
#include "stalls/StoreManager.h"
#include "tutorial/TutorialManager.h"

namespace qm {

namespace {

}  // namespace

void LobbyScene::Register() {
    SceneManager::Register(kBuildIndex, "Lobby", [](Scene&) { Build(); });
}

void LobbyScene::Build() {
    // The stall manager forgets the screen of the previous scene when the lobby is made.
    StateManager::GoTo(Enums::ScreenState::Loading);
    PopupTemplates::EnsureRegistered();
    LobbyArt::Register();
    FXArt::Register();
    GameObject::Create("Events")->AddComponent<Events>();
    GameObject::Create("PopupManager")->AddComponent<PopupManager>();
    GameObject::Create("GameServicesManager")->AddComponent<GameServicesManager>();
    // Paid orders left undelivered may be re-issued once the lobby, which delivers them, runs.
    GameObject::Create("CheckOrder")->AddComponent<CheckOrder>();
    GameObject* root = UIRoot::Create("UI Root").Get();
    GameObject* camera = GameObject::Create("Camera", root).Get();
    // Layout reads the UI's virtual size from here on (ScreenX).
    camera->AddComponent<CameraResolutionFixer>();
    Sprite* bg = PopupLayout::AddSpriteChild(*camera, "Background", "Background_green", {0, 0, 0}, 720, 1700, -10);
    bg->SetType(Sprite::Type::Sliced);
    PopupLayout::HideArtName(*bg);
    UI_MainScreen* main = UI_MainScreen::Build(*camera);
    main->background = bg->GetHandle<Sprite>();
    if (auto* strip = main->RestScroll.Get()) StoreManager::Build(strip->gameObject());
    GameObject& screen = main->gameObject();
    // The tip strip hangs under the top bar (the screen's origin is 906 units above the
    // bottom edge, about 230 below the top), in the village's fader: the screens that cover
    // the village (the island map above all, whose titles stand there) cover it too.
    if (Widget* village = main->fader.Get()) UI_TipTicker::Build(village->gameObject(), {0, 120, 0}, true);
    // The offer grids stand at the village's sides, in its fader: the screens that cover the
    // village cover them too.
    if (Widget* village = main->fader.Get()) {
        Quillmoor_LeftStoreGridWidget::Build(village->gameObject());
        Quillmoor_StoreGridWidget::Build(village->gameObject());
        // The hourly free gift's button at the village's lower left, beside the bubble counter
        // (it takes itself away below the gift's XP level).
        UI_GiftWidget* gift = UI_GiftWidget::Build(village->gameObject());
        gift->transform().SetLocalPosition({-262, -500, 0});
        // Over the village's stall strip, as the grids.
        PopupLayout::AddPanel(gift->gameObject(), 2);
    }
    UI_ZonePopup::Build(*camera);
    HeroesLobby::Build(*camera);
    UI_DarkModeButton::Build(*camera);
    UI_DarkModeTransition::Build(*camera);
    UI_HUDTemplate::Create(camera);
    FXManager* fx = FXArt::CreateManager(camera, nullptr);
    fx->VillageInScene = true;
    GameObject* nest = GameObject::Create("PopupNest", camera).Get();
    PopupHelper::SetPopupNest(nest);
    main->popupNest = nest->GetHandle();
    UI_ConfirmationPopup::Build(*camera);
    TutorialManager::Build(*camera);
    screen.AddComponent<LobbyScene>();
    GameObject* logo = GameObject::Create("LogoNest", camera).Get();
    logo->AddComponent<RestaurantLogoNest>();
    main->logoNest = logo->GetHandle();
}

void LobbyScene::Start() {
    // The quit question waits hidden until the back key asks it.
    if (auto dialog = UI_ConfirmationPopup::Instance()) dialog->gameObject().SetActive(false);
}

}  // namespace qm
