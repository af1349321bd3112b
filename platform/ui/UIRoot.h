#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Vec.h"

namespace qm {

class GameObject;

// The top of a widget tree: fits the design size to the screen and maps UI units to screen
// pixels. Everything below a root is laid out in UI units; the root scales its own object so
// that its world space is the camera's (screen height = 2 x camera size, origin at the
// centre of the screen). The game's screens hang below one root; the framework's own canvas
// is a second root with a higher sorting order, drawn and hit-tested above the first.
class UIRoot : public Cloneable<UIRoot, Behaviour> {
public:
    enum class Scaling {
        Flexible,              // one UI unit per screen pixel (within minimum/maximum height)
        Constrained,           // the design size fitted to the screen
        ConstrainedOnMobiles,  // constrained on phones, flexible elsewhere
        ScaleWithScreen,       // reference size, matching width (0) ... height (1)
        ConstantPixelSize,     // a fixed scale factor
    };

    UIRoot();
    UIRoot(const UIRoot& other);
    ~UIRoot() override;

    Scaling GetScaling() const { return set_.scaling; }
    void SetScaling(Scaling s) { set_.scaling = s; }
    int ManualWidth() const { return set_.manualWidth; }
    int ManualHeight() const { return set_.manualHeight; }
    void SetManualWidth(int w) { set_.manualWidth = w; }
    void SetManualHeight(int h) { set_.manualHeight = h; }
    bool FitWidth() const { return set_.fitWidth; }
    bool FitHeight() const { return set_.fitHeight; }
    void SetFitWidth(bool on) { set_.fitWidth = on; }
    void SetFitHeight(bool on) { set_.fitHeight = on; }
    int MinimumHeight() const { return set_.minimumHeight; }
    int MaximumHeight() const { return set_.maximumHeight; }
    void SetMinimumHeight(int h) { set_.minimumHeight = h; }
    void SetMaximumHeight(int h) { set_.maximumHeight = h; }
    float MatchWidthOrHeight() const { return set_.match; }
    void SetMatchWidthOrHeight(float m) { set_.match = m; }
    float ScaleFactor() const { return set_.scaleFactor; }
    void SetScaleFactor(float f) { set_.scaleFactor = f > 0 ? f : 1; }

    // Draw and hit order between roots: higher is above.
    int SortingOrder() const { return set_.sortingOrder; }
    void SetSortingOrder(int order) { set_.sortingOrder = order; }
    // Half the screen height in world units (the camera's orthographic size).
    float CameraSize() const { return set_.cameraSize; }
    void SetCameraSize(float s) { set_.cameraSize = s > 0 ? s : 1; }

    // The screen's height and width in UI units.
    int ActiveHeight() const;
    int ActiveWidth() const;
    // UI units per screen pixel.
    float PixelSizeAdjustment() const;
    int ScreenPixelWidth() const;
    int ScreenPixelHeight() const;

    // Screen pixels (origin bottom-left, y up) <-> world space of this root's camera.
    Vec3 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec3 world) const;

    // Applies the current screen size to the root's scale (done every frame).
    void UpdateScale();

    // The root above an object, or nullptr.
    static UIRoot* Of(const GameObject* object);
    // Live roots in the loaded scenes, lowest sorting order first.
    static std::vector<UIRoot*> All();
    // A new root object with a panel, under parent or as a scene root.
    static Handle<GameObject> Create(std::string name, int sortingOrder = 0, GameObject* parent = nullptr);

protected:
    void Awake() override;
    void Update() override;

private:
    // Every root made and not yet destroyed, in no order (UIRoot::All picks the live ones).
    static std::vector<UIRoot*>& Made();
    struct Settings {
        Scaling scaling = Scaling::Constrained;
        int manualWidth = 720;
        int manualHeight = 1280;
        bool fitWidth = true;
        bool fitHeight = true;
        int minimumHeight = 320;
        int maximumHeight = 1536;
        float match = 0;
        float scaleFactor = 1;
        int sortingOrder = 0;
        float cameraSize = 1;
    };
    Settings set_;
};

}  // namespace qm
