#pragma once
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "framework/core/OrsinaSDK_BaseManager.h"
#include "framework/ui/OrsinaSDK_BasePanel.h"
#include "framework/core/OrsinaSDK_ResMgr.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace qm {

// Opens, finds and closes the framework's own panels by name, from the templates
// "prefab/layer/" + name. The open panels are registered under the name they were shown
// under until they close or are destroyed.
class OrsinaSDK_UIManager : public OrsinaSDK_BaseManager<OrsinaSDK_UIManager> {
public:
    static constexpr const char* kLayerFolder = "prefab/layer/";

    // A framework panel (template from the framework folder, no parent: the template
    // carries its own root). An open panel of that name is shown again and handed to
    // callBack instead.
    template <class T>
    void ShowSDKPanel(const std::string& panelName, std::function<void(T*)> callBack = nullptr) {
        ShowFrom<T>(panelName, callBack, /*sdk=*/true, nullptr);
    }
    // A game panel (template from the game folder) under tempFather, or under the game's
    // scene object "Canvas" when tempFather is absent, placed at its origin at scale 1.
    // isAsyn loads the template on a later frame.
    template <class T>
    void ShowPanel(const std::string& panelName, std::function<void(T*)> callBack = nullptr,
                   GameObject* tempFather = nullptr, bool isAsyn = false) {
        GameObject* parent = tempFather ? tempFather : GameCanvas();
        if (!isAsyn) {
            ShowFrom<T>(panelName, callBack, /*sdk=*/false, parent);
            return;
        }
        if (OrsinaSDK_BasePanel* open = Registered(panelName)) {
            ShowExisting<T>(open, callBack);
            return;
        }
        Handle<GameObject> parentHandle = parent ? parent->GetHandle() : Handle<GameObject>();
        OrsinaSDK_ResMgr::GetInstance().LoadAsync<GameObject>(
            std::string(kLayerFolder) + panelName,
            [panelName, callBack, parentHandle](Handle<GameObject> clone) {
                OrsinaSDK_UIManager::GetInstance().template Adopt<T>(clone.Get(), panelName, callBack, parentHandle.Get());
            },
            true, false);
    }
    // Closes and unregisters the panel of that name; nothing for an unknown name.
    void HidePanel(const std::string& panelName);
    // Unregisters only.
    void RemovePanel(const std::string& panelName);
    template <class T>
    T* GetPanel(const std::string& name) {
        return dynamic_cast<T*>(Registered(name));
    }
    OrsinaSDK_BasePanel* Registered(const std::string& name);
    std::size_t OpenCount() const { return panelDic_.size(); }

    // The game's scene object "Canvas", looked up once and kept.
    GameObject* GameCanvas();

private:
    friend class OrsinaSDK_BaseManager<OrsinaSDK_UIManager>;
    OrsinaSDK_UIManager() = default;

    template <class T>
    void ShowExisting(OrsinaSDK_BasePanel* open, const std::function<void(T*)>& callBack) {
        open->ShowMe();
        if (callBack) {
            if (T* t = dynamic_cast<T*>(open)) callBack(t);
        }
    }

    template <class T>
    void ShowFrom(const std::string& panelName, const std::function<void(T*)>& callBack, bool sdk, GameObject* parent) {
        if (OrsinaSDK_BasePanel* open = Registered(panelName)) {
            ShowExisting<T>(open, callBack);
            return;
        }
        Handle<GameObject> clone =
            OrsinaSDK_ResMgr::GetInstance().Load<GameObject>(std::string(kLayerFolder) + panelName, true, sdk);
        Adopt<T>(clone.Get(), panelName, callBack, parent);
    }

    template <class T>
    void Adopt(GameObject* clone, const std::string& panelName, const std::function<void(T*)>& callBack,
               GameObject* parent) {
        if (!clone) return;
        T* panel = clone->GetComponent<T>();
        if (!panel) {
            DestroyImmediate(clone);
            return;
        }
        if (parent) Place(*clone, *parent);
        if (callBack) callBack(panel);
        panel->panelKey = panelName;
        panel->ShowMe();
        panelDic_[panelName] = panel->template GetHandle<OrsinaSDK_BasePanel>();
    }

    static void Place(GameObject& clone, GameObject& parent);

    std::map<std::string, Handle<OrsinaSDK_BasePanel>, std::less<>> panelDic_;
    Handle<GameObject> canvas_;
};

}  // namespace qm
