#pragma once
#include <string>

#include "framework/core/OrsinaSDK_SingletonAutoMono.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace qm {

class UIRoot;
class OrsinaSDK_FrameworkCamera;

// The framework's persistent canvas: one object named "OrsinaSDK_CanvasDontDestory" for
// the whole run, kept across scene loads, carrying a widget root drawn and hit-tested above
// the game's screens (sorting order 100) and the framework's service components. The root
// holds no touch area of its own, so touches reach the game wherever no framework element
// lies.
class OrsinaSDK_CanvasDontDestory : public OrsinaSDK_SingletonAutoMono<OrsinaSDK_CanvasDontDestory> {
public:
    static constexpr const char* kLayerName = "OrsinaSDKThs";
    static constexpr int kLayer = 8;
    static constexpr int kSortingOrder = 100;
    static constexpr const char* kCameraName = "myCamera";

    // The canvas object, set up on the first call.
    GameObject* GetCanvas();
    UIRoot* canvas() const { return canvas_.Get(); }
    OrsinaSDK_FrameworkCamera* camer() const { return camer_.Get(); }

    // The canvas object's T, added when it has none.
    template <class T>
    T* GetOtherInstance() {
        GameObject* obj = GetCanvas();
        return obj->GetOrAddComponent<T>();
    }
    // The T of the canvas's child called name; when there is none, a new object called name
    // under pa (or at the top level), kept across scene loads, is given a T.
    template <class T>
    T* GetOtherInstance(const std::string& name, GameObject* pa) {
        GameObject* canvasObj = GetCanvas();
        GameObject* obj = canvasObj->FindChild(name);
        if (!obj) {
            Handle<GameObject> created = GameObject::Create(name, pa);
            obj = created.Get();
            if (!pa) SceneManager::DontDestroyOnLoad(obj);
        }
        return obj->GetOrAddComponent<T>();
    }
    // Destroys the canvas object's T at once.
    template <class T>
    void RemoveOtherInstance() {
        if (T* t = gameObject().GetComponent<T>()) DestroyImmediate(t);
    }

private:
    Handle<UIRoot> canvas_;
    Handle<OrsinaSDK_FrameworkCamera> camer_;
};

}  // namespace qm
