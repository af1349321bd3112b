#pragma once
#include <memory>

#include "platform/core/Behaviour.h"

namespace qm {

class Widget;

// Gives a particle effect its own material with a chosen render queue, so that it draws in
// the right order among the UI widgets. The widget toolkit draws everything in the
// transparent queue (3000) ordered by widget depth, so a material's queue q draws its
// renderer at depth q - 3000: the default queue 3020 is depth 20.
//
// Rules it keeps: the queue is the scene's _renderQueue when that is not 0, else 3020; the
// material copy is made on the first frame from the renderer's shared material (the
// object's own widget, else the widget of its particle system) and released when the
// component is destroyed; an object without a renderer is left alone.
class ParticleSortLayerScript : public Cloneable<ParticleSortLayerScript, Behaviour> {
public:
    // What the toolkit knows of a material: its render queue and the depth it came from.
    struct Material {
        int renderQueue = 3000;
        int sourceDepth = 0;
    };
    static constexpr int TransparentQueue = 3000;

    ParticleSortLayerScript() = default;
    // A copy has no material of its own until its own first frame.
    ParticleSortLayerScript(const ParticleSortLayerScript& other);

    int _renderQueue = 0;
    int renderQueue = 3020;
    std::unique_ptr<Material> mMat;

    // The renderer the material was applied to (null before the first frame or without one).
    Widget* Renderer() const;
    // Materials made and not yet released, over every component (tests).
    static int LiveMaterials();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    static inline int liveMaterials_ = 0;
};

}  // namespace qm
