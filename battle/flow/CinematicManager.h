#pragma once
#include <string>
#include <vector>

#include "data/Enums.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Vec.h"

namespace qm {

class BattleGemPurchase;
class Enemy;
class Label;
class Sprite;
class UI_BattleBackground;

// The battle's turn director, one per battle scene. When a move's claims are over it plays
// the rest of the turn as one sequence: the board's highlight, the combo text, the heroes'
// attacks, the attacks of the enemies whose countdown has run out (1.3 s apart) and the end
// of turn, which opens the next move, ends the wave or ends the game; then it sends the round
// report and resets its lists. It also runs the battle's transitions: the start and end of a
// wave, victory, defeat, revive, the purchase answer of the battle's shop. Every wait on a
// flag also holds while the pause popup is open; fixed waits run on in frame time. It
// subscribes to the event hub when enabled, before the components that subscribe on their
// first frame, so its handlers of shared events run first.
class CinematicManager : public Behaviour {
public:
    static Handle<CinematicManager> Instance();

    // ---- Scene settings ----
    Handle<Sprite> Tinter;       // full-screen tint
    Handle<Sprite> GridBG;       // the board's background
    Handle<Sprite> Bottom;       // the bottom panel
    Handle<GameObject> VignetteTop, VignetteBottom;
    Color GridIdleColor{0.75f, 0.75f, 0.75f, 1};
    Handle<GameObject> FeedbackLabel;  // its position places the feedback texts
    Handle<GameObject> WaveHudNode, TurnHudNode;  // the turn node may be absent
    Handle<UI_BattleBackground> BattleBackground;
    Handle<Sprite> MainBlackout;
    // World position the tiles gather at while the board is shuffled.
    Vec3 ShufflePos{0, 0, 0};

    // ---- Set by code ----
    bool isDark = false;
    Vec3 vignetteOff{1, 0, 1};
    bool _isMoveStart = false;
    bool attempting = false;

    // ---- The turn ----
    // The turn after the claims of a move, given the number of groups claimed.
    Routine StartCinematicCoroutine(int matchCount);
    // The end-of-turn decision and the round report (started by the turn only).
    Routine CheckForEndOfTurn();
    // Darkens (true) or restores (false) the board and the vignettes over 0.3 s.
    Routine HighlightAction(bool state);
    // Greys out (true) or lights every hero of the team.
    void GrayOutAllHeroes(bool state);

    // ---- Transitions ----
    // The month-card skip's wave end.
    void FinishWave_Pass();
    // Buys gem pack `index` from the battle's shop (ignored while an answer is pending).
    void AttemptGemsPurchase(int index);

    // ---- Presentation (forwarded to the battle intro; nothing without one) ----
    static void ShowSkillTitle(const std::string& skillName);
    static void ShowEnemySkillTitle(Enums::EnemyType type);
    static void BlinkTinter(Enums::TileType colour);
    static void ShakeGrid(float pixels, float duration);
    static void ShowPixelParticles(Vec3 position, Color colour, int amount);
    void ShowShuffleBoard(bool on);
    // Hides the bottom panel and the background while the results cover the battle.
    static void HideAll();
    // The battle's blackout (the popups' shared blackout) to alpha 1 (fadein) or 0 over
    // 0.15 s, in-quad, its running tweens completed first; used before a popup leaves the
    // battle. Nothing without a blackout.
    static void FadeBlackout(bool fadein);

    // Particles asked for since the last reset (read by tests).
    static inline int PixelParticles = 0;
    // The group counts handed over by the board, one per turn, oldest first.
    std::vector<int> ReceivedMatchCounts;
    bool HeroesGrayedOut = false;
    bool ShuffleBoardShown = false;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    // The turn's steps after the heroes: the attacks of the enemies on countdown 1.
    Routine EnemiesAttack(std::vector<Handle<Enemy>> attackers);
    // The round report of the turn that ended, and the lists set back for the next one.
    void ReportRound();
    // The transitions' sequences (CinematicManager_Transitions.cpp).
    Routine WaveEnd();
    Routine Victory(bool pass);
    Routine Defeat(bool pass);
    // The wave's end on the top bar: the wave counter up, the turn counter out, the
    // pass-level button out.
    void HideWaveHud();
    // A feedback text by key at the feedback label (or at `at`), through the effects manager.
    void ShowFeedback(const std::string& key, Enums::TextTypes type);
    void ShowFeedbackAt(const std::string& key, Enums::TextTypes type, Vec3 at);
    // The gem purchase component whose answers this director forwards (made on first use).
    BattleGemPurchase* Purchase();
    void Subscribe(bool on);
    // Handlers, subscribed in this order.
    void OnGameplayStart();
    void OnWaveStart();
    void OnWaveFinish();
    void OnMoveStart();
    void OnMoveFinish();
    void OnSublevelBeat();
    void OnSublevelBeatPass(int star);
    void OnGameOver();
    void OnGameOverPass();
    void OnRevived();
    void OnPurchaseFinished(int index, bool success, bool bundle, bool isDark);
    bool subscribed_ = false;
};

}  // namespace qm
