#pragma once
#include <vector>

#include "data/Enums.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Vec.h"

namespace qm {

// The battle's turn director. Until the turn (hero attacks, enemy replies, waves) is built it
// plays the least of it that the board needs: it listens to the move's start (greying the
// heroes out; a listener is what lets the hub open a move at all), takes the move's group
// count from the board's claims, ends the move one frame later (which opens the board
// again) and sets the board to Animating when a move finishes, before the board's own
// handler runs (it subscribes when enabled, before the board's first frame). Its pixel
// particles are only counted.
class CinematicManager : public Behaviour {
public:
    static Handle<CinematicManager> Instance();

    // The turn after the claims of a move, given the number of groups claimed.
    Routine StartCinematicCoroutine(int matchCount);
    // The highlight of the board around a turn's actions (nothing to show yet).
    Routine HighlightAction(bool on);
    void GrayOutAllHeroes(bool on) { HeroesGrayedOut = on; }
    static void ShowPixelParticles(Vec3 position, Color colour, int amount);
    // The battle's blackout (the popups' shared blackout) to alpha 1 (fadein) or 0 over
    // 0.15 s, in-quad, its running tweens completed first; used before a popup leaves the
    // battle. Nothing without a blackout.
    static void FadeBlackout(bool fadein);
    // An enemy's skill title, the screen tinter's blink in a tile colour and the board's
    // shake after an enemy hit; recorded in StandInCalls until the presentation is built
    // ("CinematicManager.ShowEnemySkillTitle Blob", "CinematicManager.BlinkTinter Red",
    // "CinematicManager.ShakeGrid 7 0.4").
    static void ShowEnemySkillTitle(Enums::EnemyType type);
    static void BlinkTinter(Enums::TileType colour);
    static void ShakeGrid(float pixels, float duration);
    // The shuffle display around a re-deal of the board (only remembered yet).
    void ShowShuffleBoard(bool on) { ShuffleBoardShown = on; }

    // World position the tiles gather at while the board is shuffled (a scene setting).
    Vec3 ShufflePos{0, 0, 0};
    bool ShuffleBoardShown = false;

    // The group counts handed over, one per finished claim, oldest first.
    std::vector<int> ReceivedMatchCounts;
    bool HeroesGrayedOut = false;
    // Particles asked for since the last reset.
    static inline int PixelParticles = 0;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void OnMoveStart();
    void OnMoveFinish();
    bool subscribed_ = false;
};

}  // namespace qm
