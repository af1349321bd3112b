#pragma once

namespace qm {

class GameObject;

// The heroes' and enemies' placeholder art: the atlas "CombatantAtlas" with the sprites the
// slots name (portraits "profile_<prefix>" of every hero row and of the filler hero, attack
// icons "<colour>_tileicon_00_null", skill bars "progress_bar_<colour>", the slot
// background "HeroBg" and its "_dark" form, star rows "HeroStars" and "HeroSixthStar" with
// their "_dark" forms, enemy frames "<prefix>_idle_00" ... and "<prefix>_gethit" of every
// enemy row with the "dark_" forms, the enemy's bars, countdown, highlight, stun and
// tombstone), the hero slot built by BuildHero and the enemy template "Prefabs/Enemy".
// Art is drawn as placeholders coloured after the sprite names.
class CombatantArt {
public:
    static constexpr const char* AtlasName = "CombatantAtlas";
    static constexpr const char* EnemyTemplatePath = "Prefabs/Enemy";

    // Registers the atlas (from the hero and enemy tables as they are now) and the enemy
    // template (again, if called twice; a sheet the same as the one registered last, with no
    // reset of the atlases since, is left as it is).
    static void Register();
    // Builds a hero slot with every scene reference wired onto root (Hero component
    // included); the level set-up copies it for the team's other places.
    static void BuildHero(GameObject& root);
    static void BuildEnemy(GameObject& root);
};

}  // namespace qm
