/*
 * Load requests are only noted here as a pending index. ProcessEndOfFrame later carries them out
 * through Switch, which destroys the old scene's roots, raises SceneUnloaded, builds the new scene
 * and raises SceneLoaded. Requests and switches share the one SceneState behind S(). An index must
 * be registered before it can be loaded. Switch clears just the active scene, so roots moved to
 * the persistent scene outlast it.
 */
#include "platform/core/SceneManager.h"

#include <algorithm>
#include <map>

#include "platform/core/GameObject.h"
#include "platform/core/Lifecycle.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"

namespace qm {

namespace {

struct SceneEntry {
    std::string name;
    SceneManager::Builder builder;
};

// pendingIndex counts only while pending is true. A pending load with a null pendingOp is a plain
// one, which waits for no progress or activation.
struct SceneState {
    std::map<int, SceneEntry> registry;
    std::unique_ptr<Scene> active;
    std::unique_ptr<Scene> persistent;
    int pendingIndex = -1;
    bool pending = false;
    AsyncOperationPtr pendingOp;
    bool switching = false;
};

// Built on the first call, so scenes can be registered during static initialisation, whatever
// order the files start in.
SceneState& S() {
    static SceneState s;
    return s;
}

// Walks a copy of the list, last root first: destroying a root may change the scene's own list,
// and the copied pointers keep each root alive until the loop ends.
void DestroyRoots(Scene& scene) {
    auto roots = scene.Roots();
    for (auto it = roots.rbegin(); it != roots.rend(); ++it) Lifecycle::DestroyNow(**it);
}

// An unregistered index leaves the current scene standing, because the check comes before any
// teardown.
void Switch(int index) {
    auto& s = S();
    auto found = s.registry.find(index);
    if (found == s.registry.end()) {
        Log::Error("SCENE NOT REGISTERED: " + std::to_string(index));
        return;
    }
    s.switching = true;
    if (s.active) {
        // Read now, because the Scene holding the index is gone by the time SceneUnloaded is
        // raised.
        int old = s.active->BuildIndex();
        DestroyRoots(*s.active);
        s.active.reset();
        SceneManager::SceneUnloaded().Raise(old);
    }
    s.active = std::make_unique<Scene>(index, found->second.name);
    // A copy, so a builder that registers its own index again does not replace the function that
    // is running.
    auto builder = found->second.builder;
    const std::string name = found->second.name;
    // The scene wakes as a whole once its builder has returned (see Lifecycle).
    Lifecycle::BeginSceneBuild();
    if (builder) {
        // A builder that throws does not stop the switch: the scene stays active with what was
        // built so far, EndSceneBuild still pairs with BeginSceneBuild, and SceneLoaded is still
        // raised.
        try {
            builder(*s.active);
        } catch (const std::exception& e) {
            Log::Error("SCENE BUILD FAILED: " + name + ": " + e.what());
        } catch (...) {
            Log::Error("SCENE BUILD FAILED: " + name);
        }
    }
    Lifecycle::EndSceneBuild();
    s.switching = false;
    SceneManager::SceneLoaded().Raise(index);
}

// A newer load replaces the pending one. A replaced asynchronous load ends there: it reads
// done and whatever waits on it goes on, instead of waiting for a switch that never comes.
void ReplacePending(bool pending, int index, AsyncOperationPtr op) {
    auto& s = S();
    AsyncOperationPtr overtaken = std::move(s.pendingOp);
    s.pending = pending;
    s.pendingIndex = index;
    s.pendingOp = std::move(op);
    // Completed last, once the new request is stored, so a load requested as a result of the
    // completion is not overwritten.
    if (overtaken && overtaken != s.pendingOp && !overtaken->isDone) overtaken->Complete();
}

}  // namespace

void SceneManager::Register(int buildIndex, std::string name, Builder builder) {
    S().registry[buildIndex] = SceneEntry{std::move(name), std::move(builder)};
}

bool SceneManager::IsRegistered(int buildIndex) { return S().registry.count(buildIndex) > 0; }

void SceneManager::LoadScene(int buildIndex) {
    if (!IsRegistered(buildIndex)) {
        Log::Error("SCENE NOT REGISTERED: " + std::to_string(buildIndex));
        return;
    }
    ReplacePending(true, buildIndex, nullptr);
}

// The first match in ascending index order wins: a name registered under 2 and 5 loads 2.
void SceneManager::LoadScene(std::string_view name) {
    for (auto& [index, e] : S().registry) {
        if (e.name == name) {
            LoadScene(index);
            return;
        }
    }
    Log::Error("SCENE NOT REGISTERED: " + std::string(name));
}

AsyncOperationPtr SceneManager::LoadSceneAsync(int buildIndex) {
    auto op = std::make_shared<AsyncOperation>();
    if (!IsRegistered(buildIndex)) {
        Log::Error("SCENE NOT REGISTERED: " + std::to_string(buildIndex));
        // Completed at once so that a caller waiting on it goes on; an earlier pending load is
        // left alone.
        op->Complete();
        return op;
    }
    ReplacePending(true, buildIndex, op);
    return op;
}

void SceneManager::ReloadActiveScene() { LoadScene(ActiveSceneIndex()); }

void SceneManager::LoadSceneNow(int buildIndex) {
    // Dropped before the switch, so an older request cannot replace this scene at the end of the
    // frame, while a load requested by the builder stays pending.
    ReplacePending(false, -1, nullptr);
    Switch(buildIndex);
}

// Does not return null: without an active scene it makes an empty placeholder with index -1.
Scene* SceneManager::ActiveScene() {
    auto& s = S();
    if (!s.active) s.active = std::make_unique<Scene>(-1, "Untitled");
    return s.active.get();
}

int SceneManager::ActiveSceneIndex() { return ActiveScene()->BuildIndex(); }
const std::string& SceneManager::ActiveSceneName() { return ActiveScene()->Name(); }

Scene* SceneManager::PersistentScene() {
    auto& s = S();
    if (!s.persistent) s.persistent = std::make_unique<Scene>(-2, "DontDestroyOnLoad");
    return s.persistent.get();
}

std::vector<Scene*> SceneManager::LoadedScenes() {
    std::vector<Scene*> out;
    out.push_back(ActiveScene());
    if (S().persistent) out.push_back(S().persistent.get());
    return out;
}

// Moves the whole tree, since it works on the root even when given a child. The pointer from
// Remove owns the root between the two lists.
void SceneManager::DontDestroyOnLoad(GameObject* object) {
    if (!object) return;
    GameObject* root = object->Root();
    Scene* from = root->GetScene();
    Scene* to = PersistentScene();
    if (!from || from == to) return;
    auto keep = from->roots_.Remove(*root);
    if (!keep) return;
    keep->scene_ = to;
    to->roots_.PushBack(std::move(keep));
}

Signal<int>& SceneManager::SceneLoaded() {
    static Signal<int> s;
    return s;
}

Signal<int>& SceneManager::SceneUnloaded() {
    static Signal<int> s;
    return s;
}

void SceneManager::ProcessEndOfFrame() {
    auto& s = S();
    if (!s.pending) return;
    if (s.pendingOp) {
        auto op = s.pendingOp;
        // One step a call: from 0, progress reads 0.3, 0.6 and 0.9 after three calls, and the
        // fourth may switch.
        if (op->progress < 0.9f) {
            op->progress = std::min(0.9f, op->progress + 0.3f);
            return;
        }
        if (!op->allowSceneActivation) return;
        // Cleared before Switch, so a load requested by a builder or handler during it is kept for
        // the next call.
        s.pending = false;
        s.pendingOp.reset();
        Switch(s.pendingIndex);
        // Completed after the switch, so whoever waits on it finds the new scene in place.
        op->Complete();
        return;
    }
    s.pending = false;
    Switch(s.pendingIndex);
}

// Raises no SceneUnloaded, and keeps the registry so that scenes can be loaded again.
void SceneManager::UnloadAll() {
    auto& s = S();
    s.pending = false;
    s.pendingOp.reset();
    if (s.active) {
        DestroyRoots(*s.active);
        s.active.reset();
    }
    if (s.persistent) {
        DestroyRoots(*s.persistent);
        s.persistent.reset();
    }
}

void SceneManager::Reset() {
    UnloadAll();
    S().registry.clear();
}

}  // namespace qm
