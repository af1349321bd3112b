#pragma once

namespace qm {

class FXManager;
class GameObject;

// The effects' placeholder art and templates. Atlases: "AdditiveFXAtlas" and
// "PointFXAtlas" (and "RestaurantFXAtlas" for the lobby) with the frames
// <prefix>_fx_00 ... <prefix>_fx_07 of every sprite-sheet effect (splash, damage, sparks,
// poof, puffs, red_slash, plin, death, E00_slime, slash, mage_hit, lightning, SpikedBall,
// heal, sparkles, sprinkles, enemy_hit); "CollectionFXAtlas" with the flying icons (coins
// "CoinIconUIbig[_dark]", "skull_coin", "CoinIconUI3_1.5x[_dark]", "icon_gems", "icon_xp",
// "icon_energy", "Skill_<colour>", the tile icons "<colour>_tileicon_00[_off|_on]" and
// "tile_icon_special_<colour><n>[_on]", the bubbles "<enemy prefix>_bubble" of the enemy
// table and "token_<prefix>" and "fig_<prefix>" of the heroes loaded when it is
// registered), their glow "FXGlow" and shadow "FXShadow";
// "FairyAtlas" with "Fairy_idle_00" ... "_03", "Fairy_attack_00" ... "_05" and the fairy's
// glow. Templates: "Prefabs/AnimatedFXobj", "Prefabs/CollectionFXobj", the battle's label
// effects "Prefabs/MultiplierFXobj", "Prefabs/DamageFXobj" and "Prefabs/TextFXobj" (a front
// and a back label over a glow), and "Prefabs/Fairy".
class FXArt {
public:
    static constexpr const char* AdditiveAtlas = "AdditiveFXAtlas";
    static constexpr const char* PointAtlas = "PointFXAtlas";
    static constexpr const char* RestaurantAtlas = "RestaurantFXAtlas";
    static constexpr const char* CollectionAtlas = "CollectionFXAtlas";
    static constexpr const char* FairyAtlas = "FairyAtlas";
    static constexpr const char* FairyTemplate = "Prefabs/Fairy";

    // Registers the atlases and templates (again, if called twice).
    static void Register();
    // A scene's effects manager "FXManager" under parent, with its nest of pooled objects
    // "FxNest" and the object its camera shake moves (the parent itself when none is given).
    static FXManager* CreateManager(GameObject* parent, GameObject* cameraShaker);
};

}  // namespace qm
