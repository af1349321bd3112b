#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/core/OrsinaSDK_BaseManager.h"
#include "framework/core/OrsinaSDK_TextAsset.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"

namespace qm {

// Loads what ships inside the application by resource path: object templates
// (Load<GameObject>) and text resources (Load<OrsinaSDK_TextAsset>). Framework resources
// are named folder + "/" + name, the folder being the game folder (the framework game
// name, "Quillmoor" once the publisher start-up has run) or the framework folder
// ("OrsinaSDK"). Object templates are copied when cloning is asked (the copy goes to the
// active scene, or under parent); otherwise the template itself is handed out, kept by the
// loader outside every scene. Text resources are never cloned. Nothing is returned for a
// missing resource.
class OrsinaSDK_ResMgr : public OrsinaSDK_BaseManager<OrsinaSDK_ResMgr> {
public:
    template <class T>
    using Result = std::conditional_t<std::is_same_v<T, GameObject>, Handle<GameObject>, std::optional<OrsinaSDK_TextAsset>>;
    template <class T>
    using Callback = std::function<void(Result<T>)>;

    // folder + "/" + name.
    static std::string ResolveName(std::string_view name, bool isSDKForder);

    template <class T>
    Result<T> Load(std::string_view name, bool isCloneGameObj = false, bool isSDKForder = false,
                   GameObject* parent = nullptr) {
        return LoadByPath<T>(ResolveName(name, isSDKForder), isCloneGameObj, parent);
    }
    template <class T>
    Result<T> LoadByPath(std::string_view path, bool isCloneGameObj = false, GameObject* parent = nullptr) {
        static_assert(std::is_same_v<T, GameObject> || std::is_same_v<T, OrsinaSDK_TextAsset>);
        if constexpr (std::is_same_v<T, GameObject>)
            return LoadObjectByPath(path, isCloneGameObj, parent);
        else
            return LoadTextByPath(path);
    }
    // Every text resource under game folder + "/" + path.
    std::vector<OrsinaSDK_TextAsset> LoadAll(std::string_view path);

    // Asynchronous loads, completed by the frame loop on the framework's controller; a
    // missing resource is logged (name + "资源路径不存在 加载失败") and the callback not called.
    template <class T>
    void LoadAsync(std::string_view name, Callback<T> callback, bool isCloneGameObj = false, bool isSDKForder = false) {
        if constexpr (std::is_same_v<T, GameObject>)
            StartObjectAsync(ResolveName(name, isSDKForder), std::string(name), std::move(callback), isCloneGameObj);
        else
            StartTextAsync(ResolveName(name, isSDKForder), std::string(name), std::move(callback));
    }
    template <class T>
    void LoadAsyncByPath(std::string_view path, Callback<T> callback, bool isCloneGameObj = false) {
        if constexpr (std::is_same_v<T, GameObject>)
            StartObjectAsync(std::string(path), std::string(), std::move(callback), isCloneGameObj);
        else
            StartTextAsync(std::string(path), std::string(), std::move(callback));
    }

    Handle<GameObject> LoadObjectByPath(std::string_view path, bool isCloneGameObj, GameObject* parent = nullptr);
    std::optional<OrsinaSDK_TextAsset> LoadTextByPath(std::string_view path);

    static std::string MissingText(const std::string& name);

private:
    friend class OrsinaSDK_BaseManager<OrsinaSDK_ResMgr>;
    OrsinaSDK_ResMgr() = default;

    void StartObjectAsync(std::string path, std::string name, Callback<GameObject> callback, bool clone);
    void StartTextAsync(std::string path, std::string name, Callback<OrsinaSDK_TextAsset> callback);

    std::map<std::string, std::shared_ptr<GameObject>> templateAssets_;
};

}  // namespace qm
