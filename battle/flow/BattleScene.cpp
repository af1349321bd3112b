#include "battle/flow/BattleScene.h"

#include <algorithm>

#include "battle/flow/BattleSceneContent.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UIRoot.h"
#include "shell/boot/CameraResolutionFixer.h"
#include "shell/boot/RetinaScaler.h"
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
    // Behind everything, as tall as the screen.
    Sprite* bg = PopupLayout::AddSpriteChild(*camera, "Background", "Background_blue_dark", {0, 0, 0}, 720,
                                             std::max(1280, root->GetComponent<UIRoot>()->ActiveHeight()), -200);
    // Very large screens are halved before a scene is laid out; behind the fixer the scene
    // reads the UI's own size, which no screen makes too large.
    camera->AddComponent<RetinaScaler>();
    bg->SetType(Sprite::Type::Sliced);
    PopupLayout::HideArtName(*bg);
    GameObject* battle = GameObject::Create("Battle", camera).Get();
    BattleSceneContent::Build(*root, *battle);
    GameObject::Create("LogoNest", camera);
}

}  // namespace qm
