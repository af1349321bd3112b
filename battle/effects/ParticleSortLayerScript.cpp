/*
 * Moves a renderer to the depth matching its render queue and counts the material records held.
 * Awake settles the queue before Start applies it, and OnDestroy gives the record back.
 */
#include "battle/effects/ParticleSortLayerScript.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Particles.h"
#include "platform/ui/Widget.h"

namespace qm {

ParticleSortLayerScript::ParticleSortLayerScript(const ParticleSortLayerScript& other)
    : Cloneable<ParticleSortLayerScript, Behaviour>(other), _renderQueue(other._renderQueue),
      renderQueue(other.renderQueue) {}

int ParticleSortLayerScript::LiveMaterials() { return liveMaterials_; }

Widget* ParticleSortLayerScript::Renderer() const {
    if (!HasOwner()) return nullptr;
    if (Widget* own = gameObject().GetComponent<Widget>()) return own;
    return gameObject().GetComponentInChildren<Particles>(true);
}

void ParticleSortLayerScript::Awake() {
    if (_renderQueue != 0) renderQueue = _renderQueue;
}

void ParticleSortLayerScript::Start() {
    Widget* renderer = Renderer();
    if (!renderer) return;
    // Counted only when none is held, so replacing a record leaves the total right.
    if (!mMat) ++liveMaterials_;
    mMat = std::make_unique<Material>();
    // Read before SetDepth below, which overwrites the original depth.
    mMat->sourceDepth = renderer->Depth();
    mMat->renderQueue = renderQueue;
    renderer->SetDepth(renderQueue - TransparentQueue);
}

void ParticleSortLayerScript::OnDestroy() {
    // A component destroyed before its Start was never counted.
    if (!mMat) return;
    mMat.reset();
    --liveMaterials_;
}

}  // namespace qm
