#pragma once

namespace qm {

// The engine-analytics reporter of game moments. Until event reporting is built it carries
// only the report the player profile sends when it unlocks a hero.
class AnalyticsManager {
public:
    // "Hero_Unlock" {"hero_name", "xp_level"}.
    static void ReportHeroUnlock(int heroIndex);
};

}  // namespace qm
