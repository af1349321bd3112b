#include "battle/flow/BattleScene.h"

#include <string>

#include "battle/flow/BattleSceneContent.h"
#include "battle/flow/BattleStatsProfile.h"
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
#include "shell/boot/QuillmoorIntro.h"
#include "shell/state/StateManager.h"
#include "tutorial/TutorialManager.h"

namespace qm {

namespace {
constexpr Color kTitleColour{1, 0.92f, 0.6f, 1};

// A caption in the current language and, beside it, the value as plain text.
void Row(GameObject& parent, const char* name, const char* key, const std::string& value, float y) {
    Label* caption = PopupLayout::AddLabel(parent, std::string(name) + "Caption", LanguageManager::Get(key), 30,
                                           {-120, y, 0}, 360, 2, Color::White());
    caption->SetAlignment(Label::Alignment::Right);
    Label* v = PopupLayout::AddLabel(parent, name, value, 30, {190, y, 0}, 240, 2, kTitleColour);
    v->SetAlignment(Label::Alignment::Left);
}
}  // namespace

void BattleScene::Register() {
    SceneManager::Register(kBuildIndex, "Battle", [](Scene&) { Build(); });
}

void BattleScene::Build() {
    GameObject::Create("Events")->AddComponent<Events>();
    GameObject* root = UIRoot::Create("UI Root").Get();
    GameObject* camera = GameObject::Create("Camera", root).Get();
    // Layout reads the UI's virtual size from here on (ScreenX).
    camera->AddComponent<CameraResolutionFixer>();
    Sprite* bg = PopupLayout::AddSpriteChild(*camera, "Background", "Background_blue_dark", {0, 0, 0}, 720, 1280, -200);
    bg->SetType(Sprite::Type::Sliced);
    PopupLayout::HideArtName(*bg);
    GameObject* screen = GameObject::Create("BattleScreen", camera).Get();
    // The battle itself; what was handed over stays readable in a strip under the board.
    GameObject* battle = GameObject::Create("Battle", camera).Get();
    BattleSceneContent::Build(*root, *battle);
    screen->transform().SetLocalPosition({0, -600, 0});
    screen->transform().SetLocalScale({0.45f, 0.45f, 1});
    Row(*screen, "TeamHealth", "battle_team_health", std::to_string(BattleStatsProfile::TeamHealth), 40);
    Row(*screen, "TeamRecovery", "battle_team_recovery", std::to_string(BattleStatsProfile::TeamRecovery), 0);
    Row(*screen, "TutorialFlow", "battle_tutorial_flow", Enums::ToString(TutorialManager::TutorialFlow()), -40);
    GameObject* back =
        PopupLayout::AddButton(*screen, "Back", LanguageManager::Get("battle_back"), {560, 0, 0}, 300, 96, "green", 3);
    auto* scene = screen->AddComponent<BattleScene>();
    Handle<BattleScene> h = scene->GetHandle<BattleScene>();
    PopupHelper::RegisterButton(back, [h] { if (auto* s = h.Get()) s->OnBackClicked(); }, true);
    GameObject::Create("LogoNest", camera);
}

void BattleScene::Start() { StateManager::GoTo(Enums::ScreenState::Gameplay); }

void BattleScene::OnBackClicked() {
    if (leaving_) return;
    leaving_ = true;
    GameObject* nest = GameObject::Find("LogoNest");
    QuillmoorIntro::PlaceIntro(nest ? nest : &gameObject(), 1);
}

}  // namespace qm
