#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Vec.h"

namespace qm {

class Sprite;
class Widget;

// The landscape behind the enemies and the board. On its first frame it dresses itself for
// the battle: the stage's sprites ("res_<stage>_grass", "_bush", "_trees", "_hills",
// "res_sky" and the back scenery "battle_bg_NN_k"), the dark book's variant (back scenery
// from the dark atlas, no trees), or the arena's forest at night. It slides in when the
// gameplay starts (and again whenever the wave start asks), the far layers dropping from
// above less far than the near pan node rises from below, and turns to night once, at the
// last wave: a campaign battle through TurnNight, an arena battle (already at night) through
// TurnToArenaBossNight. Missing art logs a warning and the set-up goes on with what it has.
class UI_BattleBackground : public Behaviour {
public:
    static constexpr const char* DarkAtlasPath = "Atlases/BattleAtlasDark";
    static constexpr const char* DarkBottomAtlasPath = "Atlases/guanqia_dark";

    Handle<Sprite> leftBg, rightBg, floor, bush, trees, hills, sky, bottomGradient;
    Handle<GameObject> parentNode, panNode;
    Color grassNightColor{0.55f, 0.6f, 0.8f, 1};
    Color arenaNightColor{0.5f, 0.5f, 0.7f, 1};
    std::vector<Handle<Sprite>> arenaSides;
    std::vector<Handle<GameObject>> arenaLastWaveObjs;
    std::vector<Handle<Widget>> arenaObjs;
    Handle<Sprite> bottom;
    // Name of the dark battles' atlas once loaded; empty otherwise.
    std::string battleDarkAtlas;
    Color sandOffColor{0.8f, 0.8f, 0.8235294f, 1};
    Color sandOnColor{0.98039216f, 1, 0.8980392f, 1};
    bool isDark = false;
    int treesPosY = 0, hillsPosY = 0, skyPosY = 0, panPosY = 0;

    // The gameplay-start handler: the slide-in after the tuned delay and duration.
    void OnGamePlayStart();
    // Starts the slide-in on this component: wait `delay`, then the layers slide to their
    // resting heights over `duration`.
    void AnimateIntroParallax(float delay, float duration);
    // Night for the last wave of a campaign battle (the arena's set-up uses it too); at
    // most once, and nothing in a dark battle.
    void TurnNight();
    // The arena's last wave: grey layers, tinted arena widgets, the last-wave objects.
    void TurnToArenaBossNight();
    bool IsNight() const { return night_; }

protected:
    void Start() override;
    void OnDestroy() override;

private:
    Routine Parallax(float delay, float duration);
    void Subscribe(bool on);
    bool subscribed_ = false;
    bool night_ = false;
};

}  // namespace qm
