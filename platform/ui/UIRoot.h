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

    Scaling GetScaling() const { return scaling_; }
    void SetScaling(Scaling s) { scaling_ = s; }
    int ManualWidth() const { return manualWidth_; }
    int ManualHeight() const { return manualHeight_; }
    void SetManualWidth(int w) { manualWidth_ = w; }
    void SetManualHeight(int h) { manualHeight_ = h; }
    bool FitWidth() const { return fitWidth_; }
    bool FitHeight() const { return fitHeight_; }
    void SetFitWidth(bool on) { fitWidth_ = on; }
    void SetFitHeight(bool on) { fitHeight_ = on; }
    int MinimumHeight() const { return minimumHeight_; }
    int MaximumHeight() const { return maximumHeight_; }
    void SetMinimumHeight(int h) { minimumHeight_ = h; }
    void SetMaximumHeight(int h) { maximumHeight_ = h; }
    float MatchWidthOrHeight() const { return match_; }
    void SetMatchWidthOrHeight(float m) { match_ = m; }
    float ScaleFactor() const { return scaleFactor_; }
    void SetScaleFactor(float f) { scaleFactor_ = f > 0 ? f : 1; }

    // Draw and hit order between roots: higher is above.
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    // Half the screen height in world units (the camera's orthographic size).
    float CameraSize() const { return cameraSize_; }
    void SetCameraSize(float s) { cameraSize_ = s > 0 ? s : 1; }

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
    Scaling scaling_ = Scaling::Constrained;
    int manualWidth_ = 720;
    int manualHeight_ = 1280;
    bool fitWidth_ = true;
    bool fitHeight_ = true;
    int minimumHeight_ = 320;
    int maximumHeight_ = 1536;
    float match_ = 0;
    float scaleFactor_ = 1;
    int sortingOrder_ = 0;
    float cameraSize_ = 1;
};

}  // namespace qm
