/*
 * Maps normalised paths to builders, and runs a builder afresh for each Build. Instantiate adds
 * the clone suffix and attaches the result, while Build hands the detached root to its caller.
 */
#include "platform/core/Templates.h"

#include <map>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"

namespace qm {

namespace {
// Keeps the path as it was registered, since the map key is normalised; Paths and the root's name
// use this spelling.
struct TemplateEntry {
    std::string path;
    Templates::Builder builder;
};
std::map<std::string, TemplateEntry>& Registry() {
    static std::map<std::string, TemplateEntry> r;
    return r;
}
}  // namespace

void Templates::Register(std::string_view path, Builder builder) {
    Registry()[Resources::NormalizeKey(path)] = TemplateEntry{std::string(path), std::move(builder)};
}

bool Templates::Exists(std::string_view path) { return Registry().count(Resources::NormalizeKey(path)) > 0; }

std::vector<std::string> Templates::Paths() {
    std::vector<std::string> out;
    for (auto& [k, e] : Registry()) out.push_back(e.path);
    return out;
}

// "UI/Popups/ShopPopup" gives "ShopPopup"; a path without a slash is returned whole.
std::string Templates::NameOf(std::string_view path) {
    auto slash = path.find_last_of('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

std::shared_ptr<GameObject> Templates::Build(std::string_view path) {
    auto it = Registry().find(Resources::NormalizeKey(path));
    if (it == Registry().end()) {
        Log::Error("TEMPLATE NOT FOUND: " + std::string(path));
        return nullptr;
    }
    auto root = GameObject::CreateDetached(NameOf(it->second.path));
    try {
        // An empty builder gives a bare root. If a builder throws a std::exception, the half-built
        // root is released and the caller gets null.
        if (it->second.builder) it->second.builder(*root);
    } catch (const std::exception& e) {
        Log::Error("TEMPLATE BUILD FAILED: " + std::string(path) + ": " + e.what());
        return nullptr;
    }
    return root;
}

Handle<GameObject> Templates::Instantiate(std::string_view path, GameObject* parent) {
    auto root = Build(path);
    if (!root) return {};
    // Renamed before attaching, so the object enters its parent or scene under its final name.
    root->SetName(root->Name() + "(Clone)");
    return GameObject::Attach(std::move(root), parent);
}

void Templates::Reset() { Registry().clear(); }

}  // namespace qm
