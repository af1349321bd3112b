#include "battle/flow/BattleScene.h"

#include "battle/flow/BattleSceneContent.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UIRoot.h"
#include "shell/boot/CameraResolutionFixer.h"
#include "shell/popups/PopupLayout.h"
#include "shell/state/Events.h"

namespace qm {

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
    GameObject* battle = GameObject::Create("Battle", camera).Get();
    BattleSceneContent::Build(*root, *battle);
    GameObject::Create("LogoNest", camera);
}

}  // namespace qm
