#include "battle/flow/BattleScene.h"

#include <algorithm>
#include <string>

#include "battle/flow/BattleSceneContent.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/FontLibrary.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UIRoot.h"
#include "shell/boot/CameraResolutionFixer.h"
#include "shell/boot/RetinaScaler.h"
#include "shell/popups/PopupHelper.h"
#include "shell/popups/PopupLayout.h"
#include "shell/state/Events.h"
#include "shell/state/StateManager.h"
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
    static constexpr int kLessonTextSize = 28;
    static constexpr int kTextSizes[] = {14, 16, 18, 20, 22, 24, 26, 28, 30, 31, 32, 33, 34, 35, 36,
                                         40, 44, 48, 52, 56, 58, 60, 64, 72};
    for (int size : kTextSizes) FontLibrary::Prepare(FontLibrary::kLatin, size);
    // Each character's first use at a size costs too (a popup full of new texts, the results
    // popup's, passes a frame's budget): the printable Latin characters, the digits first, are
    // measured a few a frame while the battle is played, long before the results show.
    static const std::u32string kGlyphs = [] {
        std::u32string g = U"0123456789+-x%/:.,!? ";
        for (char32_t c = 0x21; c < 0x7F; ++c)
            if (g.find(c) == std::u32string::npos) g += c;
        return g;
    }();
    // The first battle's lessons speak from its first seconds, in the fairy's 28-pixel bubble,
    // long before the measuring below reaches that size: its characters are measured now.
    for (char32_t c : kGlyphs) FontLibrary::Advance(FontLibrary::kLatin, kLessonTextSize, c);
    for (int size : kTextSizes) FontLibrary::PrepareGlyphsLater(FontLibrary::kLatin, size, kGlyphs);
    // The campaign's results popup is built now, its texts laid out, and kept unattached until
    // the battle ends: its build (some 300 objects) is more than a frame's budget.
    if (!StateManager::IsArenaBattle()) PopupHelper::BuildAhead(Enums::Popups::ResultsPopup, *battle);
    // The prize cards name their kinds: the kinds' name table is made on its first use.
    (void)Enums::ToString(Enums::ItemType::Gold);
}

}  // namespace qm
