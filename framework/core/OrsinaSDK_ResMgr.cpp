/*
 * Loads object templates and texts by path, at once or through coroutines run by
 * OrsinaSDK_MonoMgr. Object loads of both kinds end in LoadObjectByPath, which makes a copy or
 * hands out the cached template; texts are read anew on each call. The asynchronous starters
 * refuse an empty callback before any routine starts.
 */
#include "framework/core/OrsinaSDK_ResMgr.h"

#include "framework/ui/OrsinaSDK_FrameworkTemplates.h"
#include "framework/storage/OrsinaSDK_GlobalValue.h"
#include "framework/core/OrsinaSDK_MonoMgr.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/core/Routine.h"
#include "platform/core/Templates.h"

namespace qm {
namespace {

// The parameters are taken by value because the routine outlives its caller: references would
// dangle after the first wait.
Routine LoadObjectRoutine(std::string path, std::string name, OrsinaSDK_ResMgr::Callback<GameObject> callback,
                          bool clone) {
    // Waiting first keeps the callback out of the LoadAsync call itself; the load that follows is
    // synchronous.
    co_await Wait::NextFrame();
    Handle<GameObject> obj = OrsinaSDK_ResMgr::GetInstance().LoadObjectByPath(path, clone);
    if (obj.IsNull()) {
        Log::Warning(OrsinaSDK_ResMgr::MissingText(name));
        co_return;
    }
    if (callback) callback(obj);
}

Routine LoadTextRoutine(std::string path, std::string name, OrsinaSDK_ResMgr::Callback<OrsinaSDK_TextAsset> callback) {
    auto request = Resources::LoadTextAsync(path);
    // The found flag and the text are read only after this wait, once the request is complete.
    co_await Wait::For(request);
    if (!request->found) {
        Log::Warning(OrsinaSDK_ResMgr::MissingText(name));
        co_return;
    }
    if (callback) callback(OrsinaSDK_TextAsset{path, request->text});
}

}  // namespace

std::string OrsinaSDK_ResMgr::ResolveName(std::string_view name, bool isSDKForder) {
    const std::string& folder = isSDKForder ? OrsinaSDK_GlobalValue::SdkForderName() : OrsinaSDK_GlobalValue::GameName();
    return folder + "/" + std::string(name);
}

std::string OrsinaSDK_ResMgr::MissingText(const std::string& name) { return name + "资源路径不存在 加载失败"; }

Handle<GameObject> OrsinaSDK_ResMgr::LoadObjectByPath(std::string_view path, bool isCloneGameObj, GameObject* parent) {
    // Must come before the Exists check, which could otherwise miss templates that are registered
    // here.
    OrsinaSDK_FrameworkTemplates::EnsureRegistered();
    if (!Templates::Exists(path)) return {};
    if (isCloneGameObj) return Templates::Instantiate(path, parent);
    // Paths that normalise to the same key share one template.
    std::string key = Resources::NormalizeKey(path);
    auto it = templateAssets_.find(key);
    if (it == templateAssets_.end() || !it->second) {
        auto built = Templates::Build(path);
        if (!built) return {};
        // An entry holding a null pointer counts as missing above, and insert_or_assign replaces
        // it where a plain insert would leave it. The map's shared_ptr keeps the template alive
        // after this call.
        it = templateAssets_.insert_or_assign(key, std::move(built)).first;
    }
    return it->second->GetHandle();
}

std::optional<OrsinaSDK_TextAsset> OrsinaSDK_ResMgr::LoadTextByPath(std::string_view path) {
    auto text = Resources::LoadText(path);
    if (!text) return std::nullopt;
    return OrsinaSDK_TextAsset{std::string(path), std::move(*text)};
}

std::vector<OrsinaSDK_TextAsset> OrsinaSDK_ResMgr::LoadAll(std::string_view path) {
    std::vector<OrsinaSDK_TextAsset> out;
    for (const std::string& p : Resources::ListUnder(ResolveName(path, false))) {
        // A listed path whose text cannot be loaded is left out without a message.
        if (auto text = Resources::LoadText(p)) out.push_back({p, std::move(*text)});
    }
    return out;
}

void OrsinaSDK_ResMgr::StartObjectAsync(std::string path, std::string name, Callback<GameObject> callback, bool clone) {
    if (!callback) {
        Log::Warning("ASYNC LOAD WITHOUT A CALLBACK: " + path);
        return;
    }
    OrsinaSDK_MonoMgr::GetInstance().StartCoroutine(
        LoadObjectRoutine(std::move(path), std::move(name), std::move(callback), clone));
}

void OrsinaSDK_ResMgr::StartTextAsync(std::string path, std::string name, Callback<OrsinaSDK_TextAsset> callback) {
    if (!callback) {
        Log::Warning("ASYNC LOAD WITHOUT A CALLBACK: " + path);
        return;
    }
    OrsinaSDK_MonoMgr::GetInstance().StartCoroutine(LoadTextRoutine(std::move(path), std::move(name), std::move(callback)));
}

}  // namespace qm
