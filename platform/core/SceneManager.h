#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/AsyncOperation.h"
#include "platform/core/Signal.h"

namespace qm {

class GameObject;
class Scene;

// Scenes by build index, each built by a registered builder. Loads switch at the end
// of the frame; asynchronous loads rise to 0.9 and wait until activation is allowed.
// A newer load overtakes a pending one; an overtaken asynchronous load ends at once: it
// reads done without switching, so nothing waits on it for ever.
class SceneManager {
public:
    // The builder creates the scene's objects (GameObject::Create puts roots into it). They
    // wake (Awake, OnEnable) once the builder has returned, in creation order, before
    // SceneLoaded is raised.
    using Builder = std::function<void(Scene&)>;

    static void Register(int buildIndex, std::string name, Builder builder);
    static bool IsRegistered(int buildIndex);

    static void LoadScene(int buildIndex);
    static void LoadScene(std::string_view name);
    static AsyncOperationPtr LoadSceneAsync(int buildIndex);
    static void ReloadActiveScene();
    // Switches at once (start-up and tests).
    static void LoadSceneNow(int buildIndex);

    static Scene* ActiveScene();
    static int ActiveSceneIndex();
    static const std::string& ActiveSceneName();
    // The scene of objects that survive loads.
    static Scene* PersistentScene();
    static std::vector<Scene*> LoadedScenes();
    static void DontDestroyOnLoad(GameObject* object);

    static Signal<int>& SceneLoaded();
    static Signal<int>& SceneUnloaded();

    // Frame loop: advances asynchronous loads and performs a pending switch.
    static void ProcessEndOfFrame();
    // Destroys every scene and forgets the builders (tests, shutdown).
    static void Reset();
    static void UnloadAll();
};

}  // namespace qm
