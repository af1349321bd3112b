/*
 * Ties one static clean-up to the scene-unloaded notice; the subscription and the run counter live
 * in a static state that outlasts the components.
 */
#include "shell/boot/TestMemory.h"

#include "data/ArenaDB.h"
#include "data/EnemyDB.h"
#include "platform/core/Application.h"
#include "platform/core/SceneManager.h"
#include "shell/audio/SoundManager.h"

namespace qm {

namespace {
struct MemoryState {
    Subscription unloaded;
    int cleanUps = 0;
};
MemoryState& S() {
    static MemoryState s;
    return s;
}
}  // namespace

void TestMemory::Awake() {
    // A TestMemory in a later scene finds the subscription active and adds no second one.
    if (!S().unloaded.Active()) S().unloaded = SceneManager::SceneUnloaded().Subscribe(&TestMemory::OnSceneUnloaded);
}

void TestMemory::OnSceneUnloaded(int) {
    ++S().cleanUps;
    // A full collection has nothing to do here: memory is released as objects go.
    if (auto sound = SoundManager::Instance()) sound->ClearCache();
    ArenaDB::Clear();
    EnemyDB::Clear();
    // Calling an empty std::function would throw, so the hook is tested first.
    if (ClearStallCaches) ClearStallCaches();
    // Comes last, so assets that only the caches above were holding can go too.
    Application::UnloadUnusedAssets();
}

int TestMemory::CleanUps() { return S().cleanUps; }

void TestMemory::Reset() { S() = MemoryState{}; }

}  // namespace qm
