#pragma once

namespace qm {

// One owned hero as the player's record holds it: its stars and level. The hero table is
// brought up to a map of these (HeroDB::UpdateStats); the profile stores them
// (UserProfile::HeroProgress names this type).
struct HeroProgress {
    int Stars = 0;
    int Level = 1;

    HeroProgress() = default;
    HeroProgress(int stars, int level) : Stars(stars), Level(level) {}
    bool operator==(const HeroProgress&) const = default;
};

}  // namespace qm
