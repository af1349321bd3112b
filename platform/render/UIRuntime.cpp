#include "platform/render/UIRuntime.h"

#include <algorithm>
#include <climits>
#include <cstddef>
#include <cstdint>
#include <cmath>
#include <exception>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/core/Application.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"
#include "platform/ui/Input.h"
#include "platform/core/Log.h"
#include "platform/ui/Panel.h"
#include "platform/ui/RectMask.h"
#include "platform/ui/TouchRouter.h"
#include "platform/ui/UIRoot.h"
#include "platform/ui/VectorPictures.h"
#include "platform/ui/Widget.h"

namespace qm {

namespace {
struct RuntimeState {
    std::weak_ptr<int> token;
    Subscription inputHook, renderHook;
    Signal<> inputSources;
    Signal<const RenderList&> renderTargets;
    RenderList list;
};
RuntimeState& S() {
    static RuntimeState s;
    return s;
}

void InputPhase() {
    try {
        S().inputSources.Raise();
    } catch (const std::exception& e) {
        Log::Error(std::string("INPUT SOURCE FAILED: ") + e.what());
    }
    Input::BeginFrame();
    TouchRouter::ProcessFrame();
}

void RenderPhase() {
    auto& s = S();
    if (s.renderTargets.Empty()) return;
    UIRuntime::BuildRenderList(s.list);
    s.renderTargets.Raise(s.list);
}

Transform::Affine CameraAffine(const UIRoot& root) {
    float w = static_cast<float>(root.ScreenPixelWidth()), h = static_cast<float>(root.ScreenPixelHeight());
    float k = h / (2 * root.CameraSize());
    Transform::Affine cam;
    cam.a = k;
    cam.d = -k;
    cam.tx = w * 0.5f;
    cam.ty = h * 0.5f;
    return cam;
}

ClipRect ScreenBox(const Transform::Affine& m, const ClipRegion& r) {
    float xs[2] = {r.x - r.w * 0.5f, r.x + r.w * 0.5f}, ys[2] = {r.y - r.h * 0.5f, r.y + r.h * 0.5f};
    float x0 = 1e30f, y0 = 1e30f, x1 = -1e30f, y1 = -1e30f;
    for (float x : xs)
        for (float y : ys) {
            Vec3 p = m.Apply({x, y, 0});
            x0 = std::min(x0, p.x);
            x1 = std::max(x1, p.x);
            y0 = std::min(y0, p.y);
            y1 = std::max(y1, p.y);
        }
    ClipRect c;
    c.enabled = true;
    c.x = x0;
    c.y = y0;
    c.w = x1 - x0;
    c.h = y1 - y0;
    return c;
}

// What a component is to the walk (a panel, a widget, a touch area, a mask, a root), found
// once per component class: where each of those parts sits inside an object of the class, as
// ComponentCast finds it. The walk asks this of every component of every object each time the
// UI is collected; one look-up instead of one per part keeps the walk's cost per object down.
struct ComponentParts {
    const std::type_info* type = nullptr;
    static constexpr std::ptrdiff_t kNone = PTRDIFF_MIN;
    std::ptrdiff_t panel = kNone, widget = kNone, collider = kNone, mask = kNone;
    bool root = false;

    template <class T>
    T* As(Component* c, std::ptrdiff_t at) const {
        return at == kNone ? nullptr : reinterpret_cast<T*>(reinterpret_cast<char*>(c) + at);
    }
    Panel* AsPanel(Component* c) const { return As<Panel>(c, panel); }
    Widget* AsWidget(Component* c) const { return As<Widget>(c, widget); }
    BoxCollider2D* AsCollider(Component* c) const { return As<BoxCollider2D>(c, collider); }
    RectMask* AsMask(Component* c) const { return As<RectMask>(c, mask); }
};

const ComponentParts& PartsOf(Component* c) {
    // Open addressing, a power of two in size, at most half full; per thread, as ComponentCast.
    static thread_local std::vector<ComponentParts> slots(64);
    static thread_local std::size_t used = 0;
    const std::type_info* type = &typeid(*c);
    auto home = [](const std::type_info* t, std::size_t size) {
        return (reinterpret_cast<std::uintptr_t>(t) >> 4) * 0x9E3779B97F4A7C15ull >> 7 & (size - 1);
    };
    std::size_t i = home(type, slots.size());
    for (;; i = (i + 1) & (slots.size() - 1)) {
        if (slots[i].type == type) return slots[i];
        if (!slots[i].type) break;
    }
    ComponentParts parts;
    parts.type = type;
    auto offset = [c](auto* part) {
        return part ? reinterpret_cast<char*>(part) - reinterpret_cast<char*>(c) : ComponentParts::kNone;
    };
    parts.panel = offset(ComponentCast<Panel>(c));
    parts.widget = offset(ComponentCast<Widget>(c));
    parts.collider = offset(ComponentCast<BoxCollider2D>(c));
    parts.mask = offset(ComponentCast<RectMask>(c));
    parts.root = ComponentCast<UIRoot>(c) != nullptr;
    if (2 * (used + 1) > slots.size()) {
        std::vector<ComponentParts> old(slots.size() * 2);
        old.swap(slots);
        for (const ComponentParts& e : old) {
            if (!e.type) continue;
            std::size_t j = home(e.type, slots.size());
            while (slots[j].type) j = (j + 1) & (slots.size() - 1);
            slots[j] = e;
        }
        i = home(type, slots.size());
        while (slots[i].type) i = (i + 1) & (slots.size() - 1);
    }
    ++used;
    slots[i] = parts;
    return slots[i];
}

// A set of objects by address, kept between walks with its storage: open addressing in a power
// of two of slots, at most half full, emptied by overwriting the slots.
class ObjectSet {
public:
    // The slots are as many as this walk needs: a set once grown for many objects does not
    // clear all of its storage again for a few.
    void Clear(std::size_t expected) {
        std::size_t size = 64;
        while (size < 2 * expected) size *= 2;
        slots_.assign(size, nullptr);
        used_ = 0;
    }
    // False when the object was in already.
    bool Insert(const GameObject* o) {
        if (2 * (used_ + 1) > slots_.size()) Grow();
        std::size_t i = Home(o);
        for (; slots_[i]; i = (i + 1) & (slots_.size() - 1))
            if (slots_[i] == o) return false;
        slots_[i] = o;
        ++used_;
        return true;
    }
    bool Contains(const GameObject* o) const {
        if (slots_.empty()) return false;
        for (std::size_t i = Home(o); slots_[i]; i = (i + 1) & (slots_.size() - 1))
            if (slots_[i] == o) return true;
        return false;
    }

private:
    std::size_t Home(const GameObject* o) const {
        return (reinterpret_cast<std::uintptr_t>(o) >> 4) * 0x9E3779B97F4A7C15ull >> 7 & (slots_.size() - 1);
    }
    void Grow() {
        std::vector<const GameObject*> old(std::max<std::size_t>(64, slots_.size() * 2), nullptr);
        old.swap(slots_);
        used_ = 0;
        for (const GameObject* o : old)
            if (o) Insert(o);
    }
    std::vector<const GameObject*> slots_;
    std::size_t used_ = 0;
};

struct Walker {
    UIScene& out;
    UIRoot* root;
    std::vector<int>& panelRoot;  // root rank per panel
    int rootRank;
    bool listWidgets = true;  // false: the widgets still give the touch areas their depths
    // Set: only the branches that lead to a touch area are walked, and the whole branch
    // below a listed touch area (its depth is the highest widget's below). The panels left
    // out hold no touch area, and the orders keep their sequence, so the touch areas come
    // out as the full walk sorts them.
    const ObjectSet* leads = nullptr;
    int order = 0;

    // The alpha that Widget::FinalAlpha and Panel::FinalAlpha take from an object's parents:
    // the first widget's (or else the panel's) final alpha of the nearest parent with either.
    static float AlphaAbove(const GameObject& obj) {
        for (const GameObject* o = obj.Parent(); o; o = o->Parent()) {
            if (Widget* w = o->GetComponent<Widget>()) return w->FinalAlpha();
            if (Panel* p = o->GetComponent<Panel>()) return p->FinalAlpha();
        }
        return 1;
    }

    // What Walk returns for a branch with no touch area, without its transforms, alphas and
    // masks: the highest depth of its live enabled widgets, down to (not into) a nested panel or
    // a root of its own, which give nothing to the panel above.
    static int DepthOf(GameObject& obj) {
        int best = INT_MIN;
        bool panelSeen = false;
        for (const auto& c : obj.Components()) {
            if (c->IsDestroyed()) continue;
            const ComponentParts& parts = PartsOf(c.get());
            if (parts.root) return INT_MIN;
            if (Panel* p = parts.AsPanel(c.get()); p && !panelSeen) {
                // The first panel decides, as in Walk.
                if (p->Enabled()) return INT_MIN;
                panelSeen = true;
            }
            if (Widget* w = parts.AsWidget(c.get()); w && w->Enabled()) best = std::max(best, w->Depth());
        }
        for (const auto& ch : obj.Children()) {
            if (!ch->ActiveInHierarchy() || ch->IsDestroyRequested()) continue;
            best = std::max(best, DepthOf(*ch));
        }
        return best;
    }

    // Returns the highest widget depth in the subtree that belongs to panel `panel`. `above`:
    // the alpha the object takes from its parents (AlphaAbove), worked out on the way down with
    // the same products as the widgets' own FinalAlpha. `mask`: the rectangle of the masks
    // above (RectMask), in screen pixels; not enabled without one.
    int Walk(GameObject& obj, const Transform::Affine& parent, int panel, float above, ClipRect mask = {},
             bool whole = true) {
        Transform::Affine m = parent.Then(obj.transform().LocalAffine());
        // The object's first panel, widget and collider (live ones), in one pass over its
        // components, as GetComponent finds them.
        Panel* anyPanel = nullptr;
        Widget* first = nullptr;
        BoxCollider2D* col = nullptr;
        for (const auto& c : obj.Components()) {
            if (c->IsDestroyed()) continue;
            const ComponentParts& parts = PartsOf(c.get());
            // A child that is a root of its own is drawn by its root: skipped.
            if (panel >= 0 && parts.root) return INT_MIN;
            if (!anyPanel) anyPanel = parts.AsPanel(c.get());
            if (!first) first = parts.AsWidget(c.get());
            if (!col) col = parts.AsCollider(c.get());
            if (auto* rm = parts.AsMask(c.get()); rm && rm->Enabled()) mask = mask.Intersect(ScreenBox(m, rm->Region()));
        }
        const float panelAlpha = anyPanel ? anyPanel->Alpha() * above : above;
        const float carried = first ? first->Alpha() * panelAlpha : panelAlpha;
        int myPanel = panel;
        Panel* p = anyPanel;
        if (p && !p->Enabled()) p = nullptr;
        if (p || panel < 0) {
            UIPanelEntry e;
            e.root = root;
            e.panel = p;
            e.object = &obj;
            e.depth = p ? p->Depth() : 0;
            e.order = order++;
            e.clip = panel >= 0 ? out.panels[static_cast<std::size_t>(panel)].clip : ClipRect{};
            if (p && p->Clips()) e.clip = e.clip.Intersect(ScreenBox(m, p->FinalClipRegion()));
            out.panels.push_back(e);
            panelRoot.push_back(rootRank);
            myPanel = static_cast<int>(out.panels.size()) - 1;
        }
        int best = INT_MIN;
        Widget* own = nullptr;
        float ownAlpha = 1;
        if (first)
            for (const auto& c : obj.Components()) {
                auto* w = c->IsDestroyed() ? nullptr : PartsOf(c.get()).AsWidget(c.get());
                if (!w || !w->Enabled()) continue;
                const float alpha = w->Alpha() * panelAlpha;
                if (!own) own = w, ownAlpha = alpha;
                const int depth = w->Depth();
                if (listWidgets) {
                    out.widgets.push_back({w, myPanel, order++, m, alpha, depth,
                                           out.panels[static_cast<std::size_t>(myPanel)].clip.Intersect(mask)});
                } else {
                    ++order;
                }
                best = std::max(best, depth);
            }
        std::size_t touchIndex = SIZE_MAX;
        if (col && col->Enabled() && !(own && !(ownAlpha > 0.001f))) {  // as Widget::IsVisible
            out.touches.push_back({col, myPanel, 0, order++});
            touchIndex = out.touches.size() - 1;
        }
        int below = INT_MIN;
        const bool wholeBelow = whole || touchIndex != SIZE_MAX;
        for (const auto& ch : obj.Children()) {
            // Told by the address alone: a child off the areas' paths is passed over without
            // reading it, unless below a listed area, where only its depths count.
            const bool lead = !leads || leads->Contains(ch.get());
            if (!lead && !wholeBelow) continue;
            if (!ch->ActiveInHierarchy() || ch->IsDestroyRequested()) continue;
            if (!lead) {
                below = std::max(below, DepthOf(*ch));
                continue;
            }
            int d = Walk(*ch, m, myPanel, carried, mask, wholeBelow);
            below = std::max(below, d);
        }
        if (touchIndex != SIZE_MAX) {
            int d = std::max(best, below);
            out.touches[touchIndex].depth = d == INT_MIN ? 0 : d;
        }
        // Depths below a nested panel do not count for the panel above.
        if (myPanel != panel) return INT_MIN;
        return std::max(best, below);
    }
};
}  // namespace

void UIRuntime::Ensure() {
    auto& s = S();
    if (!s.token.expired()) return;
    // First use, or the engine was reset: start from a clean input state.
    Input::Reset();
    TouchRouter::Reset();
    auto token = std::make_shared<int>(0);
    s.token = token;
    s.inputHook = Engine::AddPhaseHook(FramePhase::Input, [token] { InputPhase(); });
    s.renderHook = Engine::AddPhaseHook(FramePhase::Render, [token] { RenderPhase(); });
}

Subscription UIRuntime::AddInputSource(std::function<void()> source) {
    Ensure();
    return S().inputSources.Subscribe([src = std::move(source)] { src(); });
}

Subscription UIRuntime::AddRenderTarget(std::function<void(const RenderList&)> target) {
    Ensure();
    return S().renderTargets.Subscribe(std::move(target));
}

bool UIRuntime::HasRenderTargets() { return !S().renderTargets.Empty(); }

namespace {
// Per-frame working storage, kept so that building each frame's list allocates little.
struct CollectScratch {
    std::vector<int> panelRoot, idx, rankOf;
    std::vector<UIPanelEntry> sorted;
    std::vector<const GameObject*> owners;
    ObjectSet leads;  // the touch areas' objects and their parents
};

// The objects that hold a touch area and every parent of theirs.
void FindLeads(CollectScratch& k) {
    k.owners.clear();
    BoxCollider2D::AppendOwners(k.owners);
    // Each area adds its object and the parents not yet in, about a handful each.
    k.leads.Clear(8 * k.owners.size());
    for (const GameObject* o : k.owners)
        for (; o && k.leads.Insert(o); o = o->Parent()) {
        }
}

void CollectInto(UIScene& scene, CollectScratch& k, bool listWidgets = true) {
    scene.panels.clear();
    scene.widgets.clear();
    scene.touches.clear();
    std::vector<int>& panelRoot = k.panelRoot;
    panelRoot.clear();
    std::vector<UIRoot*> roots = UIRoot::All();
    if (!listWidgets) FindLeads(k);
    int rank = 0;
    for (UIRoot* r : roots) {
        GameObject& obj = r->gameObject();
        if (obj.Parent() && UIRoot::Of(obj.Parent())) continue;  // drawn by the root above
        if (!obj.ActiveInHierarchy()) continue;
        Transform::Affine start = CameraAffine(*r);
        if (GameObject* p = obj.Parent()) start = start.Then(p->transform().LocalToWorld());
        Walker w{scene, r, panelRoot, rank++, listWidgets, listWidgets ? nullptr : &k.leads};
        w.Walk(obj, start, -1, Walker::AlphaAbove(obj), {}, listWidgets);
    }
    // Panels: by root, depth, tree order.
    std::vector<int>& idx = k.idx;
    idx.resize(scene.panels.size());
    for (std::size_t i = 0; i < idx.size(); ++i) idx[i] = static_cast<int>(i);
    std::stable_sort(idx.begin(), idx.end(), [&](int a, int b) {
        const auto& pa = scene.panels[static_cast<std::size_t>(a)];
        const auto& pb = scene.panels[static_cast<std::size_t>(b)];
        int ra = panelRoot[static_cast<std::size_t>(a)], rb = panelRoot[static_cast<std::size_t>(b)];
        if (ra != rb) return ra < rb;
        if (pa.depth != pb.depth) return pa.depth < pb.depth;
        return pa.order < pb.order;
    });
    std::vector<int>& rankOf = k.rankOf;
    rankOf.resize(idx.size());
    std::vector<UIPanelEntry>& sorted = k.sorted;
    sorted.clear();
    sorted.reserve(idx.size());
    for (std::size_t i = 0; i < idx.size(); ++i) {
        rankOf[static_cast<std::size_t>(idx[i])] = static_cast<int>(i);
        sorted.push_back(scene.panels[static_cast<std::size_t>(idx[i])]);
    }
    scene.panels.swap(sorted);
    for (auto& w : scene.widgets) w.panel = rankOf[static_cast<std::size_t>(w.panel)];
    for (auto& t : scene.touches) t.panel = rankOf[static_cast<std::size_t>(t.panel)];
    // Tree orders are all different, so these orders are total.
    std::sort(scene.widgets.begin(), scene.widgets.end(), [](const UIWidgetEntry& a, const UIWidgetEntry& b) {
        if (a.panel != b.panel) return a.panel < b.panel;
        if (a.depth != b.depth) return a.depth < b.depth;
        return a.order < b.order;
    });
    std::sort(scene.touches.begin(), scene.touches.end(), [](const UITouchEntry& a, const UITouchEntry& b) {
        if (a.panel != b.panel) return a.panel < b.panel;
        if (a.depth != b.depth) return a.depth < b.depth;
        return a.order < b.order;
    });
}
}  // namespace

UIScene UIRuntime::Collect() {
    UIScene scene;
    CollectScratch scratch;
    CollectInto(scene, scratch);
    return scene;
}

const UIScene& UIRuntime::CollectTouches() {
    static thread_local UIScene scene;
    static thread_local CollectScratch scratch;
    CollectInto(scene, scratch, false);
    return scene;
}

namespace {
// The list of a build past this many is drawn as it stands, a picture refused in it left out.
constexpr int kMaxBuilds = 8;

void BuildOnce(RenderList& out) {
    out.Clear();
    out.width = std::max(1, Application::ScreenWidth());
    out.height = std::max(1, Application::ScreenHeight());
    // The storage of the last frame's scene is reused (not while a widget's drawing builds a
    // list of its own).
    static UIScene kept;
    static CollectScratch keptScratch;
    static bool busy = false;
    UIScene fresh;
    CollectScratch freshScratch;
    const bool reuse = !busy;
    UIScene& scene = reuse ? kept : fresh;
    CollectInto(scene, reuse ? keptScratch : freshScratch);
    busy = true;
    struct Release {
        bool reuse;
        ~Release() {
            if (reuse) busy = false;
        }
    } release{reuse};
    for (const auto& e : scene.widgets) {
        const float alpha = e.alpha;
        if (alpha <= 0.001f) continue;
        const ClipRect& clip = e.clip;
        if (clip.enabled && (clip.w <= 0 || clip.h <= 0)) continue;
        DrawContext ctx(out, e.toScreen, clip, alpha);
        try {
            e.widget->Fill(ctx);
        } catch (const std::exception& ex) {
            Log::Error(std::string("WIDGET DRAW FAILED: ") + e.widget->gameObject().Name() + ": " + ex.what());
        }
    }
}
}  // namespace

void UIRuntime::BuildRenderList(RenderList& out) {
    // The vector pictures the widgets ask for are drawn on other threads meanwhile; once they
    // are waited for, a picture that did not read has the list built again, where it draws as
    // placeholder art (each file refuses once, so this ends).
    for (int attempt = 0;; ++attempt) {
        BuildOnce(out);
        if (VectorPictures::Settle(out) || attempt == kMaxBuilds - 1) return;
    }
}

bool UIRuntime::ToScreenAffine(const GameObject& object, Transform::Affine& out) {
    UIRoot* root = UIRoot::Of(&object);
    if (!root) return false;
    out = CameraAffine(*root).Then(object.transform().LocalToWorld());
    return true;
}

}  // namespace qm
