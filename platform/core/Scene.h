#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/SiblingList.h"

namespace qm {

class GameObject;

// A loaded scene: its root objects in order.
class Scene {
public:
    Scene(int buildIndex, std::string name) : buildIndex_(buildIndex), name_(std::move(name)) {}
    int BuildIndex() const { return buildIndex_; }
    const std::string& Name() const { return name_; }
    // In order. Do not keep the reference across a change of the roots.
    const std::vector<std::shared_ptr<GameObject>>& Roots() const { return roots_.Items(); }
    std::size_t RootCount() const { return roots_.Size(); }

private:
    friend class GameObject;
    friend class SceneManager;
    friend class Lifecycle;
    int buildIndex_;
    std::string name_;
    SiblingList roots_;
};

}  // namespace qm
