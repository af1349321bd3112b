/*
 * Picks the age badge from the configured rating code and opens the age dialog on request. Awake
 * decides by scene whether the badge is active at all, then showAge turns the code into a sprite
 * name, where an empty name means no badge.
 */
#include "sdk/Quillmoor_UserMessage.h"

#include "framework/storage/OrsinaSDK_ConfigData.h"
#include "framework/ui/OrsinaSDK_CanvasDontDestory.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Templates.h"
#include "platform/ui/Sprite.h"
#include "sdk/compliance/OrsinaSDK_ageAppropriate.h"

namespace qm {

const char* Quillmoor_UserMessage::SpriteFor(int code) {
    if (code == 100 || code == -1) return "";
    if (code == 0 || code == 3) return "age16";
    if (code == 2) return "age12";
    // Unlisted codes such as 1 or 7 end up here, so a new rating needs its own test above.
    return "age8";
}

void Quillmoor_UserMessage::Awake() {
    if (SceneManager::ActiveSceneIndex() == kLobbyScene) {
        gameObject().SetActive(true);
        showAge();
    } else {
        gameObject().SetActive(false);
    }
}

void Quillmoor_UserMessage::showAge() {
    gameObject().SetActive(true);
    const int code = OrsinaSDK_ConfigData::orsina_AgeAppropriate();
    const char* sprite = SpriteFor(code);
    // The object was switched on at the top of this method, so the empty name has to switch it off
    // again.
    if (!*sprite) {
        gameObject().SetActive(false);
        Log::Info("服务器关闭适龄显示");
        return;
    }
    if (Sprite* s = gameObject().GetComponent<Sprite>()) s->SetSpriteName(sprite);
}

void Quillmoor_UserMessage::showPopUp() {
    // The scene's canvas for the publisher's dialogs is the SDK canvas.
    OrsinaSDK_CanvasDontDestory* canvas = OrsinaSDK_CanvasDontDestory::GetInstance();
    if (!canvas) {
        Log::Warning("AGE DIALOG NOT SHOWN: NO CANVAS");
        return;
    }
    OrsinaSDK_ageAppropriate::EnsureTemplate();
    Handle<GameObject> dialog = Templates::Instantiate(OrsinaSDK_ageAppropriate::kTemplate, &canvas->gameObject());
    if (GameObject* d = dialog.Get()) {
        // Resetting position and scale puts the dialog at the canvas origin in its plain size,
        // whatever the template's own transform holds.
        d->transform().SetLocalPosition(Vec3{0, 0, 0});
        d->transform().SetLocalScale(Vec3{1, 1, 1});
    }
}

}  // namespace qm
