/*
 * Sets up the persistent canvas object on the first GetCanvas call and returns that same object
 * afterwards. The stored root handle marks the setup as done, so it is filled in last.
 */
#include "framework/ui/OrsinaSDK_CanvasDontDestory.h"

#include "framework/storage/OrsinaSDK_ConfigData.h"
#include "framework/ui/OrsinaSDK_FrameworkCamera.h"
#include "platform/ui/Panel.h"
#include "platform/ui/UIRoot.h"

namespace qm {

GameObject* OrsinaSDK_CanvasDontDestory::GetCanvas() {
    GameObject& obj = gameObject();
    if (!canvas_.IsNull()) return &obj;
    obj.SetLayer(kLayer);
    UIRoot* root = obj.GetOrAddComponent<UIRoot>();
    root->SetSortingOrder(kSortingOrder);
    root->SetScaling(UIRoot::Scaling::ScaleWithScreen);
    // The short side is 720 units in both orientations, and the match value ties scaling to that
    // side: 0 for width, 1 for height.
    if (OrsinaSDK_ConfigData::isVertical()) {
        root->SetManualWidth(720);
        root->SetManualHeight(1280);
        root->SetMatchWidthOrHeight(0);
    } else {
        root->SetManualWidth(1280);
        root->SetManualHeight(720);
        root->SetMatchWidthOrHeight(1);
    }
    if (OrsinaSDK_ConfigData::isCreatorSDKCamera()) {
        Handle<GameObject> camObj = GameObject::Create(kCameraName);
        // The camera is a separate top-level object, so it needs its own exemption from scene
        // unloading.
        SceneManager::DontDestroyOnLoad(camObj.Get());
        camObj->SetLayer(kLayer);
        auto* cam = camObj->AddComponent<OrsinaSDK_FrameworkCamera>();
        cam->cullingMask = 1 << kLayer;
        root->SetCameraSize(cam->orthographicSize);
        camer_ = cam->GetHandle<OrsinaSDK_FrameworkCamera>();
    }
    obj.GetOrAddComponent<Panel>();
    root->UpdateScale();
    canvas_ = root->GetHandle<UIRoot>();
    return &obj;
}

}  // namespace qm
