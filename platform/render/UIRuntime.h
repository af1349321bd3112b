#pragma once
#include <functional>
#include <vector>

#include "platform/render/RenderList.h"
#include "platform/core/Signal.h"
#include "platform/core/Transform.h"

namespace qm {

class BoxCollider2D;
class GameObject;
class Panel;
class UIRoot;
class Widget;

// The widget trees as one ordered picture: roots by sorting order, panels by depth, widgets
// by depth and then tree order. The same order serves drawing and, reversed, hit testing.
struct UIPanelEntry {
    UIRoot* root = nullptr;
    Panel* panel = nullptr;       // nullptr: a root without a panel of its own
    GameObject* object = nullptr;
    int depth = 0;
    int order = 0;                // tree order
    ClipRect clip;                // screen clip, intersected with the panels above
};

struct UIWidgetEntry {
    Widget* widget = nullptr;
    int panel = 0;                // index into panels
    int order = 0;
    Transform::Affine toScreen;   // local units -> screen pixels (origin top-left)
    float alpha = 1;              // the widget's final alpha (Widget::FinalAlpha) when collected
    int depth = 0;                // the widget's depth when collected
    ClipRect clip;                // its panel's clip cut by the masks above it (RectMask)
};

struct UITouchEntry {
    BoxCollider2D* collider = nullptr;
    int panel = 0;
    int depth = 0;                // own widget's depth, or the highest below it in its panel
    int order = 0;
};

struct UIScene {
    std::vector<UIPanelEntry> panels;   // in draw order
    std::vector<UIWidgetEntry> widgets; // in draw order
    std::vector<UITouchEntry> touches;  // in draw order (topmost last)
};

// Runs the UI's share of each frame: before game code, the input sources (window events,
// scripted input), the input state and the touch routing; after LateUpdate, the draw list
// for every render target. Installs its frame hooks on first use and again after an engine
// reset.
class UIRuntime {
public:
    static void Ensure();

    // Called at the start of the input phase, in the order added.
    [[nodiscard]] static Subscription AddInputSource(std::function<void()> source);
    // Called with each frame's draw list.
    [[nodiscard]] static Subscription AddRenderTarget(std::function<void(const RenderList&)> target);
    static bool HasRenderTargets();

    static UIScene Collect();
    // The touch areas of Collect (the same, in the same order, with the same depths and
    // panels' clips), without the widgets' list: what finding the touched object needs, each
    // frame a finger is down. Only the branches that lead to a touch area are walked, so the
    // panels are those that hold one (in Collect's order; the tree orders keep their sequence,
    // not their values). The storage is kept from call to call (so a touch allocates little):
    // the answer holds until the next call on the same thread.
    static const UIScene& CollectTouches();
    // The draw list of the current state of the widget trees, for a screen of the given size.
    static void BuildRenderList(RenderList& out);
    // Local units of an object -> screen pixels (origin top-left) through its root's camera.
    static bool ToScreenAffine(const GameObject& object, Transform::Affine& out);
};

}  // namespace qm
