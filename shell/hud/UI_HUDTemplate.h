#pragma once
#include "platform/core/GameObject.h"

namespace qm {

class UI_HUD;

// The top bar's template "UI/HUD", drawn in code for the 720 x 1280 design screen with the
// sprites of the "HUDAtlas" (placeholder art draws them under their names).
//
// The row, left to right: the settings button and the XP counter (anchors at the left
// edge), then energy laid out after XP, with its countdown under it; at the right edge the
// gem counter (anchor), then the primary coin counter laid out before it. The secondary coin
// counter keeps its own place in a second row under the gems, inside its fade group. Above
// everything hangs the banner, hidden until a message shows. Texts are set by the bar
// (numbers); nothing here needs a translation.
class UI_HUDTemplate {
public:
    static constexpr const char* kAtlas = "HUDAtlas";
    static constexpr const char* kGemIcon = "GemIcon_green";
    static constexpr const char* kEnergyIcon = "EnergyIcon_yellow";
    static constexpr const char* kXpIcon = "XpStar_blue";
    static constexpr const char* kSettingsIcon = "Settings_grey";
    static constexpr const char* kBanner = "TopBanner_white";
    static constexpr const char* kAgeBadge = "AgeBadge_orange";
    static constexpr int kValueFont = 24;
    static constexpr int kRowHeight = 48;

    // Registers the atlas and the template (again after a reset).
    static void Register();
    // Builds the bar under root; returns the bar.
    static UI_HUD* Build(GameObject& root);
    // A copy of the template under parent; null when it cannot be made.
    static UI_HUD* Create(GameObject* parent);
};

}  // namespace qm
