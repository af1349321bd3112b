/*
 * Works out how many UI units the screen's height stands for and scales the root's object so that
 * this height spans twice the camera size in world units. ActiveHeight holds the policy;
 * ActiveWidth, PixelSizeAdjustment and UpdateScale all derive from it. The scale is applied again
 * on every update, so changed settings or a resized screen need no notification. Constructors and
 * destructor keep a shared list of roots, which All filters and orders.
 */
#include "platform/ui/UIRoot.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Mathf.h"
#include "platform/ui/Panel.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneManager.h"
#include "platform/render/UIRuntime.h"

namespace qm {

std::vector<UIRoot*>& UIRoot::Made() {
    // A function-local static exists by the time the first root registers, whatever the order of
    // static initialisation.
    static std::vector<UIRoot*> made;
    return made;
}

UIRoot::UIRoot() { Made().push_back(this); }

// A clone must register itself too: without this it would be missing from All, while its
// destructor would still look for it.
UIRoot::UIRoot(const UIRoot& other) : Cloneable<UIRoot, Behaviour>(other), set_(other.set_) { Made().push_back(this); }

UIRoot::~UIRoot() {
    std::vector<UIRoot*>& made = Made();
    made.erase(std::remove(made.begin(), made.end(), this), made.end());
}

// At least 1, since width and height are used as divisors below.
int UIRoot::ScreenPixelWidth() const { return std::max(1, Application::ScreenWidth()); }
int UIRoot::ScreenPixelHeight() const { return std::max(1, Application::ScreenHeight()); }

int UIRoot::ActiveHeight() const {
    const float sw = static_cast<float>(ScreenPixelWidth()), sh = static_cast<float>(ScreenPixelHeight());
    const float aspect = sw / sh;
    Scaling s = set_.scaling;
    if (s == Scaling::ConstrainedOnMobiles) s = Application::IsMobile() ? Scaling::Constrained : Scaling::Flexible;
    switch (s) {
        case Scaling::Flexible:
            // The upper bound is raised to the minimum when set lower, because std::clamp requires
            // ordered bounds; the minimum then wins.
            return std::clamp(static_cast<int>(sh), set_.minimumHeight, std::max(set_.minimumHeight, set_.maximumHeight));
        case Scaling::Constrained: {
            const float design = static_cast<float>(set_.manualWidth) / std::max(1, set_.manualHeight);
            // The whole design area stays visible. For 720 x 1280, a 1080 x 2400 screen (aspect
            // 0.45) is narrower than the design, so the height grows to 720 / 0.45 = 1600; a 1440
            // x 1920 screen keeps 1280 and gets a width of 960.
            if (set_.fitWidth && set_.fitHeight)
                return aspect < design ? Mathf::RoundToInt(set_.manualWidth / aspect) : set_.manualHeight;
            if (set_.fitWidth) return Mathf::RoundToInt(set_.manualWidth / aspect);
            return set_.manualHeight;
        }
        case Scaling::ScaleWithScreen: {
            // Logarithmic blend of the width and height ratios.
            float lw = std::log2(sw / std::max(1, set_.manualWidth));
            float lh = std::log2(sh / std::max(1, set_.manualHeight));
            // Design 720 x 1280 on a 1440 x 1280 screen gives lw 1 and lh 0; a match of 0.5 makes
            // the factor 2^0.5, about 1.414, and the height 905.
            float factor = std::exp2(lw + (lh - lw) * Mathf::Clamp01(set_.match));
            return std::max(1, Mathf::RoundToInt(sh / factor));
        }
        case Scaling::ConstantPixelSize:
            return std::max(1, Mathf::RoundToInt(sh / set_.scaleFactor));
        // Already resolved to Constrained or Flexible before the switch.
        case Scaling::ConstrainedOnMobiles:
            break;
    }
    return set_.manualHeight;
}

int UIRoot::ActiveWidth() const {
    // The product is formed in double, so it cannot overflow an int.
    return Mathf::RoundToInt(static_cast<double>(ActiveHeight()) * ScreenPixelWidth() / ScreenPixelHeight());
}

float UIRoot::PixelSizeAdjustment() const { return static_cast<float>(ActiveHeight()) / ScreenPixelHeight(); }

Vec3 UIRoot::ScreenToWorld(Vec2 s) const {
    const float w = static_cast<float>(ScreenPixelWidth()), h = static_cast<float>(ScreenPixelHeight());
    // World units per pixel. Both axes use the height's factor, so pixels stay square; with camera
    // size 1 the top edge is at y = 1.
    const float k = 2 * set_.cameraSize / h;
    return {(s.x - w * 0.5f) * k, (s.y - h * 0.5f) * k, 0};
}

Vec2 UIRoot::WorldToScreen(Vec3 p) const {
    const float w = static_cast<float>(ScreenPixelWidth()), h = static_cast<float>(ScreenPixelHeight());
    const float k = h / (2 * set_.cameraSize);
    return {w * 0.5f + p.x * k, h * 0.5f + p.y * k};
}

void UIRoot::UpdateScale() {
    if (!HasOwner()) return;
    // With camera size 1 and 1280 units of height the scale is 0.0015625, which puts a child 640
    // units up at world y = 1.
    float s = 2 * set_.cameraSize / std::max(1, ActiveHeight());
    transform().SetLocalScale(Vec3{s, s, s});
    // A root under a parent keeps the position it was given.
    if (!gameObject().Parent()) transform().SetLocalPosition({0, 0, 0});
}

void UIRoot::Awake() {
    UIRuntime::Ensure();
    UpdateScale();
}

void UIRoot::Update() { UpdateScale(); }

UIRoot* UIRoot::Of(const GameObject* object) { return object ? object->GetComponentInParent<UIRoot>() : nullptr; }

std::vector<UIRoot*> UIRoot::All() {
    // The roots made, not the whole trees walked: a live root is enabled, not destroyed, on an
    // object active in a loaded scene. Equal sorting orders keep the trees' order (scene,
    // then each object before its children, children in order, then the object's
    // components in order), which is where each one stands: its path of places down the tree.
    const std::vector<Scene*> scenes = SceneManager::LoadedScenes();
    struct Found {
        UIRoot* root;
        std::vector<int> at;
    };
    std::vector<Found> found;
    for (UIRoot* u : Made()) {
        if (!u->HasOwner() || u->IsDestroyed() || !u->Enabled()) continue;
        const GameObject& obj = u->gameObject();
        if (!obj.ActiveInHierarchy()) continue;
        const auto scene = std::find(scenes.begin(), scenes.end(), obj.GetScene());
        if (scene == scenes.end()) continue;
        const auto& components = obj.Components();
        int component = 0;
        while (component < static_cast<int>(components.size()) && components[static_cast<std::size_t>(component)].get() != u)
            ++component;
        // Reversed: the component, before any child (-1), then the places up to the scene root.
        std::vector<int> at{component, -1};
        // For component 2 on the second child of the first object in the first scene, the reversed
        // path is {0, 0, 1, -1, 2}. The -1 sorts a root ahead of roots on its own children, whose
        // places start at 0.
        for (const GameObject* o = &obj; o; o = o->Parent()) at.push_back(o->SiblingIndex());
        at.push_back(static_cast<int>(scene - scenes.begin()));
        std::reverse(at.begin(), at.end());
        found.push_back({u, std::move(at)});
    }
    std::sort(found.begin(), found.end(), [](const Found& a, const Found& b) {
        if (a.root->SortingOrder() != b.root->SortingOrder()) return a.root->SortingOrder() < b.root->SortingOrder();
        // Paths differ for any two roots, so the order is fully settled even though std::sort is
        // not stable.
        return a.at < b.at;
    });
    std::vector<UIRoot*> out;
    out.reserve(found.size());
    for (const Found& f : found) out.push_back(f.root);
    return out;
}

Handle<GameObject> UIRoot::Create(std::string name, int sortingOrder, GameObject* parent) {
    Handle<GameObject> h = GameObject::Create(std::move(name), parent);
    UIRoot* root = h->AddComponent<UIRoot>();
    root->SetSortingOrder(sortingOrder);
    // Done here as well, so the scale fits the screen when the handle is returned, without waiting
    // for an update.
    root->UpdateScale();
    h->AddComponent<Panel>();
    return h;
}

}  // namespace qm
