#include "battle/flow/BattleScene.h"

#include <algorithm>

#include "battle/flow/BattleSceneContent.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UIRoot.h"
#include "shell/boot/CameraResolutionFixer.h"
#include "shell/boot/RetinaScaler.h"
#include "shell/popups/PopupLayout.h"
#include "shell/state/Events.h"
#include "tutorial/TutorialManager.h"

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
    // The first battle's lessons play over the whole battle, above its popups.
    TutorialManager::Build(*camera);
    // The pixel sizes the battle's texts take (its labels, the combo counter as it grows,
    // the multipliers as they pop, the banners and the results popup): each size's first
    // use costs far more than a frame, so it is paid while the scene loads.
    static constexpr int kTextSizes[] = {14, 16, 18, 20, 22, 24, 26, 28, 30, 31, 32, 33, 34, 35, 36,
                                         40, 44, 48, 52, 56, 58, 60, 64, 72};
    for (int size : kTextSizes) FontLibrary::Prepare(FontLibrary::kLatin, size);
}

}  // namespace qm
