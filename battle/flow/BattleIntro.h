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

class Label;
class Particles;
class Sprite;
class Widget;

// The battle screen's opening and its wave titles, a part of the turn director's job kept on
// a component of its own. On its first frame it lays the screen out (anchors, the shuffle
// panel, the black screen the battle opens on, the wave title and counter, the dark book's
// colours). When the gameplay starts it raises the bottom panel and plays the level title
// ("Level N" and the stage's name, or the arena's floor and name), lifts the black screen and
// then shows the first wave's title. Every later wave's title is started by the wave flow
// through DisplayWaveTitle: "Wave w / n" or the final wave's title with the boss node, then
// the wave counter in the battle kind's colour tags. Missing optional widgets (the turn node,
// the dark icon) skip their steps.
class BattleIntro : public Behaviour {
public:
    static Handle<BattleIntro> Instance();

    // ---- Wiring (set by the scene) ----
    Handle<Sprite> GridBG;
    Handle<GameObject> Bottom;
    Handle<Widget> BottomPanNode;
    Handle<GameObject> BottomAnchor, LeftAnchor;
    // Layered labels: index 0 is the front layer.
    std::vector<Handle<Label>> WaveTitleLabels;
    Handle<GameObject> WaveTitleNode;
    Handle<GameObject> FeedbackLabel;
    Color tinterDarknessColor{0, 0, 0, 0.6f};
    Handle<Widget> ShuffleFader;
    Handle<Sprite> ShuffleBlackout;
    Handle<Widget> IntroTitleFader;
    Handle<Label> IntroTitleLabel, IntroSubTitleLabel;
    Handle<GameObject> BossTitleNode;
    std::vector<Handle<Label>> WaveHudLabels;
    Handle<GameObject> WaveHudNode;
    Handle<GameObject> TurnHudNode;  // may be absent
    Handle<GameObject> DarkIcon;     // may be absent
    Handle<Sprite> MainBlackout;
    Handle<Sprite> Tinter;

    // ---- Set by code ----
    bool isDark = false;
    Vec3 shufflePosOff{0, 0, 0};
    static inline Vec3 ShufflePos{0, 0, 0};
    Vec3 vignetteOff{1, 0, 1};
    // Whether a move has started since the last end of turn; the turn director keeps it
    // (a wave title shows the pass-level button only when none has).
    static inline bool MoveStartedSinceTurnEnd = false;

    // The level title's texts: campaign "Level N" and the stage's name; arena the floor as
    // "ARENA STAGE f[7A6F85FF]/floors" and "ARENA NAME <roman>".
    static std::string IntroTitle();
    static std::string IntroSubTitle();
    // The title of wave w (0-based) of n, and its counter with the battle kind's colour tags.
    static std::string WaveTitle(int w, int n);
    static std::string WaveCounter(int w, int n);

    // The text key of an enemy family's skill title ("skill_blob" ... "skill_bosspenguin");
    // empty for the types above the arena's bosses, whose title is the literal "Enemy Skill".
    static std::string EnemySkillKey(Enums::EnemyType type);
    // The title an enemy's skill shows: its family's text, or "Enemy Skill".
    static std::string EnemySkillTitle(Enums::EnemyType type);

    // ---- Presentation helpers (the turn director forwards to these) ----
    // A skill's name as a Colored text at the feedback label, the screen darkening behind it
    // for 0.5 s and then clearing over 1 s (unless something else tweens the tinter).
    Routine ShowSkillTitle(std::string skillName);
    // ShowSkillTitle with the enemy family's skill title.
    void ShowEnemySkillTitle(Enums::EnemyType enemyType);
    // The screen tinter flashes the tile colour's secondary colour (alpha 0.7) and fades
    // out over 1 s, ending as the darkness colour at alpha 0.
    void BlinkTinter(Enums::TileType type);
    // The bottom panel jumps to (pixels, -pixels / 2) and springs back over duration.
    void ShakeGrid(int pixels, float duration);
    // The shuffle panel slides up into place (on) or down and away (off).
    void ShowShuffleBoard(bool state);
    // Hides the bottom panel and the background while the results cover the battle.
    void HideAll();
    // Moves the pixel particles to position, in color, and emits `particles` of them;
    // nothing while the pause popup is open.
    void ShowPixelParticles(Vec3 position, Color color, int particles);
    Handle<GameObject> BattleBackground;
    Handle<Particles> PixelParticles;

    // The gameplay-start handler: the bottom panel's rise and the level title, together.
    void OnGamePlayStart();
    // Wave title and counter of the current wave (a resumable sequence; the wave flow starts
    // it for every wave after the first).
    Routine DisplayWaveTitle();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    void Start() override;

private:
    Routine RaiseBottomPanel();
    Routine PlayLevelTitle();
    void Subscribe(bool on);
    bool subscribed_ = false;
};

}  // namespace qm
