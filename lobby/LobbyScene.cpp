#include "lobby/LobbyScene.h"

#include "heroes/HeroesLobby.h"
#include "lobby/UI_MainScreen.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UIRoot.h"
#include "shell/boot/CameraResolutionFixer.h"
#include "shell/state/Events.h"
#include "shell/text/LanguageManager.h"
#include "shell/popups/PopupHelper.h"
#include "shell/popups/PopupLayout.h"
#include "shell/popups/PopupManager.h"
#include "shell/boot/RestaurantLogoNest.h"
#include "shell/state/StateManager.h"
#include "shop/UI_ConfirmationPopup.h"

namespace qm {

namespace {
constexpr Color kTitleColour{1, 0.92f, 0.6f, 1};

void BuildQuitDialog(GameObject& parent) {
    GameObject* dialog = GameObject::Create("ConfirmationPopup", &parent).Get();
    PopupLayout::AddPanel(*dialog, 200);
    Sprite* shade = PopupLayout::AddSpriteChild(*dialog, "Blackout", "Blackout_black", {0, 0, 0}, 720, 1280, 0,
                                                {0, 0, 0, 0.6f});
    PopupLayout::HideArtName(*shade);
    GameObject* window = PopupLayout::AddWindow(*dialog, "", {0, 0, 0}, 600, 420, 1);
    auto* popup = dialog->AddComponent<UI_ConfirmationPopup>();
    popup->Title = window->FindChild("Header/Title")->GetComponent<Label>()->GetHandle<Label>();
    popup->Text = PopupLayout::AddLabel(*window, "Text", "", 32, {0, 40, 0}, 520, 3, PopupLayout::kInk)
                      ->GetHandle<Label>();
    GameObject* cancel = PopupLayout::AddButton(*window, "Cancel", "", {-140, -120, 0}, 240, 88, "green", 4);
    GameObject* quit = PopupLayout::AddButton(*window, "Quit", "", {140, -120, 0}, 240, 88, "red", 4);
    popup->CancelLabel = cancel->FindChild("Face/Caption")->GetComponent<Label>()->GetHandle<Label>();
    popup->ConfirmLabel = quit->FindChild("Face/Caption")->GetComponent<Label>()->GetHandle<Label>();
    Handle<UI_ConfirmationPopup> h = popup->GetHandle<UI_ConfirmationPopup>();
    PopupHelper::RegisterButton(cancel, [h] { if (auto* p = h.Get()) p->OnCancelClicked(); }, true);
    PopupHelper::RegisterButton(quit, [h] { if (auto* p = h.Get()) p->AndroidQuitConfirmed(); }, true);
}
}  // namespace

void LobbyScene::Register() {
    SceneManager::Register(kBuildIndex, "Lobby", [](Scene&) { Build(); });
}

void LobbyScene::Build() {
    GameObject::Create("Events")->AddComponent<Events>();
    GameObject::Create("PopupManager")->AddComponent<PopupManager>();
    GameObject* root = UIRoot::Create("UI Root").Get();
    GameObject* camera = GameObject::Create("Camera", root).Get();
    // Layout reads the UI's virtual size from here on (ScreenX).
    camera->AddComponent<CameraResolutionFixer>();
    Sprite* bg = PopupLayout::AddSpriteChild(*camera, "Background", "Background_green_dark", {0, 0, 0}, 720, 1280, -10);
    bg->SetType(Sprite::Type::Sliced);
    PopupLayout::HideArtName(*bg);
    GameObject* screen = GameObject::Create("MainScreen", camera).Get();
    screen->AddComponent<UI_MainScreen>();
    Label* title = PopupLayout::AddLabel(*screen, "Title", LanguageManager::Get("lobby_title"), 56, {0, 420, 0}, 600,
                                         2, kTitleColour);
    title->SetEffect(Label::Effect::Outline);
    title->SetEffectColor({0.1f, 0.08f, 0.2f, 1});
    PopupLayout::AddLabel(*screen, "Text", LanguageManager::Get("lobby_placeholder_text"), 30, {0, 300, 0}, 580, 2,
                          Color::White());
    HeroesLobby::Build(*camera);
    GameObject* nest = GameObject::Create("PopupNest", camera).Get();
    PopupHelper::SetPopupNest(nest);
    BuildQuitDialog(*camera);
    screen->AddComponent<LobbyScene>();
    GameObject::Create("LogoNest", camera)->AddComponent<RestaurantLogoNest>();
}

void LobbyScene::Start() {
    // The quit question waits hidden until the back key asks it.
    if (auto dialog = UI_ConfirmationPopup::Instance()) dialog->gameObject().SetActive(false);
    StateManager::GoTo(Enums::ScreenState::MainLobby);
}

}  // namespace qm
