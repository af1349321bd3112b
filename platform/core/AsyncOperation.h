#pragma once
#include <functional>
#include <memory>

namespace qm {

// An operation that completes over several frames (scene and resource loads).
struct AsyncOperation {
    float progress = 0.0f;
    bool isDone = false;
    // Scene loads stop at progress 0.9 until this is true.
    bool allowSceneActivation = true;
    std::function<void()> completed;

    void Complete() {
        progress = 1.0f;
        isDone = true;
        if (completed) {
            auto f = std::move(completed);
            completed = nullptr;
            f();
        }
    }
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

}  // namespace qm
