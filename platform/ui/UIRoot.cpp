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

UIRoot::UIRoot() = default;

int UIRoot::ScreenPixelWidth() const { return std::max(1, Application::ScreenWidth()); }
int UIRoot::ScreenPixelHeight() const { return std::max(1, Application::ScreenHeight()); }

int UIRoot::ActiveHeight() const {
    const float sw = static_cast<float>(ScreenPixelWidth()), sh = static_cast<float>(ScreenPixelHeight());
    const float aspect = sw / sh;
    Scaling s = scaling_;
    if (s == Scaling::ConstrainedOnMobiles) s = Application::IsMobile() ? Scaling::Constrained : Scaling::Flexible;
    switch (s) {
        case Scaling::Flexible:
            return std::clamp(static_cast<int>(sh), minimumHeight_, std::max(minimumHeight_, maximumHeight_));
        case Scaling::Constrained: {
            const float design = static_cast<float>(manualWidth_) / std::max(1, manualHeight_);
            if (fitWidth_ && fitHeight_)
                return aspect < design ? Mathf::RoundToInt(manualWidth_ / aspect) : manualHeight_;
            if (fitWidth_) return Mathf::RoundToInt(manualWidth_ / aspect);
            return manualHeight_;
        }
        case Scaling::ScaleWithScreen: {
            // Logarithmic blend of the width and height ratios.
            float lw = std::log2(sw / std::max(1, manualWidth_));
            float lh = std::log2(sh / std::max(1, manualHeight_));
            float factor = std::exp2(lw + (lh - lw) * Mathf::Clamp01(match_));
            return std::max(1, Mathf::RoundToInt(sh / factor));
        }
        case Scaling::ConstantPixelSize:
            return std::max(1, Mathf::RoundToInt(sh / scaleFactor_));
        case Scaling::ConstrainedOnMobiles:
            break;
    }
    return manualHeight_;
}

int UIRoot::ActiveWidth() const {
    return Mathf::RoundToInt(static_cast<double>(ActiveHeight()) * ScreenPixelWidth() / ScreenPixelHeight());
}

float UIRoot::PixelSizeAdjustment() const { return static_cast<float>(ActiveHeight()) / ScreenPixelHeight(); }

Vec3 UIRoot::ScreenToWorld(Vec2 s) const {
    const float w = static_cast<float>(ScreenPixelWidth()), h = static_cast<float>(ScreenPixelHeight());
    const float k = 2 * cameraSize_ / h;
    return {(s.x - w * 0.5f) * k, (s.y - h * 0.5f) * k, 0};
}

Vec2 UIRoot::WorldToScreen(Vec3 p) const {
    const float w = static_cast<float>(ScreenPixelWidth()), h = static_cast<float>(ScreenPixelHeight());
    const float k = h / (2 * cameraSize_);
    return {w * 0.5f + p.x * k, h * 0.5f + p.y * k};
}

void UIRoot::UpdateScale() {
    if (!HasOwner()) return;
    float s = 2 * cameraSize_ / std::max(1, ActiveHeight());
    transform().SetLocalScale(Vec3{s, s, s});
    if (!gameObject().Parent()) transform().SetLocalPosition({0, 0, 0});
}

void UIRoot::Awake() {
    UIRuntime::Ensure();
    UpdateScale();
}

void UIRoot::Update() { UpdateScale(); }

UIRoot* UIRoot::Of(const GameObject* object) { return object ? object->GetComponentInParent<UIRoot>() : nullptr; }

std::vector<UIRoot*> UIRoot::All() {
    std::vector<UIRoot*> out;
    for (Scene* s : SceneManager::LoadedScenes())
        for (const auto& r : s->Roots()) {
            if (!r->ActiveInHierarchy()) continue;
            for (UIRoot* u : r->GetComponentsInChildren<UIRoot>())
                if (u->Enabled()) out.push_back(u);
        }
    std::stable_sort(out.begin(), out.end(), [](UIRoot* a, UIRoot* b) { return a->SortingOrder() < b->SortingOrder(); });
    return out;
}

Handle<GameObject> UIRoot::Create(std::string name, int sortingOrder, GameObject* parent) {
    Handle<GameObject> h = GameObject::Create(std::move(name), parent);
    UIRoot* root = h->AddComponent<UIRoot>();
    root->SetSortingOrder(sortingOrder);
    root->UpdateScale();
    h->AddComponent<Panel>();
    return h;
}

}  // namespace qm
