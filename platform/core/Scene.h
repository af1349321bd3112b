#pragma once
#include <memory>
#include <string>
#include <vector>

namespace qm {

class GameObject;

// A loaded scene: its root objects in order.
class Scene {
public:
    Scene(int buildIndex, std::string name) : buildIndex_(buildIndex), name_(std::move(name)) {}
    int BuildIndex() const { return buildIndex_; }
    const std::string& Name() const { return name_; }
    const std::vector<std::shared_ptr<GameObject>>& Roots() const { return roots_; }
    std::size_t RootCount() const { return roots_.size(); }

private:
    friend class GameObject;
    friend class SceneManager;
    friend class Lifecycle;
    int buildIndex_;
    std::string name_;
    std::vector<std::shared_ptr<GameObject>> roots_;
};

}  // namespace qm
