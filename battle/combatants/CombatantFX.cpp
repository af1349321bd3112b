/*
 * Passes combatants' effect requests to FXManager and keeps a record of the colour, multiplier and
 * shake requests in one process-wide list. A request is noted whether or not a manager exists to
 * show it; animated effects are passed on without a note.
 */
#include "battle/combatants/CombatantFX.h"

#include "battle/effects/FXManager.h"

namespace qm {

namespace {
std::vector<CombatantFX::Note>& Store() {
    static std::vector<CombatantFX::Note> notes;
    return notes;
}
void Keep(CombatantFX::Note note) {
    auto& s = Store();
    // Trims in blocks, so that the front is not erased on every call: at 512 notes the oldest 256
    // go, and the push leaves 257.
    if (s.size() >= 512) s.erase(s.begin(), s.begin() + 256);
    s.push_back(note);
}
}  // namespace

void CombatantFX::Animated(Enums::AnimatedFXtype type, Vec3 position) { FXManager::ShowAnimatedFX(type, position); }

void CombatantFX::SetCurrentColor(Color colour) {
    FXManager::CurrentColor = colour;
    Note n;
    n.kind = Note::Kind::ColouredSparklesColour;
    n.tint = colour;
    Keep(n);
}

void CombatantFX::Multiplier(Enums::TileType type, int multiplier, Vec3 position) {
    if (FXManager* fx = FXManager::Instance().Get()) fx->ShowMultiplierFX(type, multiplier, position);
    Note n;
    n.kind = Note::Kind::Multiplier;
    n.colour = type;
    n.value = static_cast<float>(multiplier);
    n.position = position;
    Keep(n);
}

void CombatantFX::ShakeCamera(float pixels, float duration) {
    if (FXManager* fx = FXManager::Instance().Get()) fx->ShakeCamera(pixels, duration);
    Note n;
    n.kind = Note::Kind::CameraShake;
    n.value = pixels;
    n.duration = duration;
    Keep(n);
}

// The reference is to the live list: later requests show up in it and may invalidate iterators or
// element references taken from it.
const std::vector<CombatantFX::Note>& CombatantFX::Notes() { return Store(); }

void CombatantFX::Reset() { Store().clear(); }

}  // namespace qm
