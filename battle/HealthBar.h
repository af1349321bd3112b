#pragma once
#include "platform/core/Handle.h"

namespace qm {

class Sprite;

// The team's health bar. Until it is built this holds only the icon that claimed hearts fly
// to (null when the battle shows no health bar).
class HealthBar {
public:
    static inline Handle<Sprite> HealthBarIcon;

    static void Reset() { HealthBarIcon.Reset(); }
};

}  // namespace qm
