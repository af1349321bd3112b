#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Handle.h"

namespace qm {

class GameObject;

// Object templates, built by code registered under a resource path
// ("UI/Popups/ShopPopup"), looked up without regard to letter case.
class Templates {
public:
    // Builds the template's content into root (root is named after the last path part).
    using Builder = std::function<void(GameObject& root)>;

    static void Register(std::string_view path, Builder builder);
    static bool Exists(std::string_view path);
    static std::vector<std::string> Paths();
    // A fresh copy named after the template plus "(Clone)", under parent (or the active scene).
    static Handle<GameObject> Instantiate(std::string_view path, GameObject* parent = nullptr);
    // The template's content without attaching it anywhere (callers attach it).
    static std::shared_ptr<GameObject> Build(std::string_view path);
    static std::string NameOf(std::string_view path);
    static void Reset();
};

}  // namespace qm
