#pragma once
#include <vector>

#include "data/Enums.h"
#include "platform/core/Vec.h"

namespace qm {

// The effects that heroes and enemies ask for, in one place. Sprite-sheet effects, the
// coloured sparkles' colour and the camera shake go to the scene's effects manager (nothing
// happens without one); the colour, the shake and the multiplier label over an enemy are
// also noted here, newest last (the last 256 at least), so that the combatants' requests
// can be checked. The multiplier label is shown by the effects manager (nothing without one).
class CombatantFX {
public:
    struct Note {
        enum class Kind { ColouredSparklesColour, Multiplier, CameraShake };
        Kind kind = Kind::CameraShake;
        Enums::TileType colour = Enums::TileType::None;
        Color tint{1, 1, 1, 1};
        float value = 0;     // multiplier, or shake pixels
        float duration = 0;  // shake
        Vec3 position{0, 0, 0};
    };

    static void Animated(Enums::AnimatedFXtype type, Vec3 position);
    // The colour of the next SparklesColored / SparklesColoredSmall effects.
    static void SetCurrentColor(Color colour);
    static void Multiplier(Enums::TileType type, int multiplier, Vec3 position);
    static void ShakeCamera(float pixels, float duration);

    static const std::vector<Note>& Notes();
    static void Reset();
};

}  // namespace qm
