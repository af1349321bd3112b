#pragma once
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Signal.h"

namespace qm {

class GameObject;
class ScriptRunner;

// Writes the script of a battle by playing it. It watches a run of the game from the end of
// every frame and, whenever the board would take a swipe, picks a possible move (the board's
// own move search) and plays it through a script runner, exactly as the finished script will:
// each decision becomes the steps `frames N` (frames since the previous step ended) and
// `drag X1 Y1 X2 Y2 0.1` from the moving tile's centre to its neighbour's, in the pixels of
// the screen the run has (a new install plays at the rescaled size). The popups on the way
// (the revive offer, the results and their way back to the lobby) are taps on their buttons;
// the first battle's tutorial is played as it asks: a tap closes each of the fairy's lines once
// it has been read, and
// each swap it prescribes is the drag from the tile it names to the partner it names;
// the script ends once the lobby is the active scene (`expect-scene 1`) and has had 2 s to show.
//
// Rules it keeps:
// - It changes nothing the game reads: it only reads the board and the popups, and the move
//   search's shared list is put back as it was. So the same seed, options and script replay
//   the battle it saw, frame for frame.
// - One step at a time: the next decision waits until the runner has played the last one.
// - A run that does not reach its end (no move in a long time, too many frames, a step that
//   fails) is a failure with its reason; the steps so far stay readable in Script().
class BattleScriptGenerator {
public:
    // Which moves it prefers. Win: runs of the team's colours (the heroes strike), then
    // hearts. Lose: runs of colours no hero has, never hearts, so the enemies win; the revive
    // offer is given up. Skill: as Win, and between moves it taps one charged hero. Revive:
    // as Lose until the revive offer, which it takes, then as Win to the end. Pass: as Win
    // for the first turn, then it taps the battle's pass-level button once it has faded in
    // and plays no more moves (the level ends by the pass).
    enum class Strategy { Win, Lose, Skill, Revive, Pass };

    static bool ParseStrategy(const std::string& name, Strategy& out);
    static const char* StrategyName(Strategy strategy);

    // At most that many frames are played before the generation gives up.
    explicit BattleScriptGenerator(Strategy strategy, long long maxFrames = 60LL * 60 * 30);
    ~BattleScriptGenerator();
    BattleScriptGenerator(const BattleScriptGenerator&) = delete;
    BattleScriptGenerator& operator=(const BattleScriptGenerator&) = delete;

    // Steps played before the battle (e.g. the lobby's road to a level's Play) and after the
    // lobby is back (e.g. checks on the map); both are copied into the script as they are.
    // Comment lines and blank lines are left out. Each closing added after the first is played
    // at the next return to the lobby: the closing before it leads into another battle (the
    // onboarding's lobby steps start the next level), which is played like the first.
    void SetOpening(const std::string& text) { opening_ = StepLines(text); }
    void SetClosing(const std::string& text) { closings_.assign(1, StepLines(text)); }
    void AddClosing(const std::string& text) { closings_.push_back(StepLines(text)); }
    // Each of the fairy's lines that the generation taps away is photographed first, as
    // PREFIX_NN.png (NN from 01) in the folder the game runs in; empty: none.
    void SetLineShots(const std::string& prefix) { lineShots_ = prefix; }
    // The battles played to their results (one more for each closing that led into a battle).
    int Battles() const { return battles_; }
    // The results are left by their way back to the lobby even where Next is offered.
    void SetLeaveToLobby(bool lobby) { leaveToLobby_ = lobby; }
    // The step lines of a script text (no comments, no blank lines).
    static std::vector<std::string> StepLines(const std::string& text);

    // Watches the frames from now on (before the run's first frame).
    void Attach();
    void Detach();

    bool Finished() const { return finished_; }
    bool Failed() const { return !failure_.empty(); }
    const std::string& Failure() const { return failure_; }
    // The steps so far, one a line.
    std::string Script() const;
    // What was played: moves, skill taps, revives taken, frames.
    int Moves() const { return moves_; }
    int SkillTaps() const { return skillTaps_; }
    int Revives() const { return revives_; }
    long long Frames() const { return frame_; }

private:
    void OnFrameEnd();
    bool Decide();
    bool TryMove();
    bool TryTutorial();
    bool TrySkill();
    bool TryRevive();
    bool TryPass();
    bool TryResults();
    // The arena's results: Quit, the only way back to the lobby.
    bool TryArenaResults();
    // Plays the steps from the next frame on and adds them to the script after the frames
    // that pass until then.
    void Play(const std::vector<std::string>& steps, bool quitAtEnd = false);
    // A tap on an object's touch area: by path when the path finds it, else by its pixels.
    std::string TapStep(GameObject& object) const;
    void Fail(const std::string& why);

    Strategy strategy_;
    long long maxFrames_;
    Subscription hook_;
    std::unique_ptr<ScriptRunner> runner_;
    std::vector<std::string> lines_;
    long long frame_ = 0;
    // The frame whose input phase the next step of the script starts in.
    long long nextStepFrame_ = 1;
    long long lastProgressFrame_ = 0;
    int moves_ = 0, skillTaps_ = 0, revives_ = 0;
    bool revived_ = false, reviveTapped_ = false;
    int skillTappedAtMove_ = -1;
    // The pass-level button was tapped (Pass): no move follows.
    bool passTapped_ = false;
    bool quitTapped_ = false;
    long long quitTapFrame_ = 0;
    int quitTaps_ = 0;
    // The results' Next was tapped (the run ends when the next battle has started).
    bool nextTapped_ = false;
    // The last tap on the results before their buttons (continue, open the chest, collect).
    long long revealTapFrame_ = -1000;
    // The last step played for the tutorial (a line's tap or a prescribed drag).
    long long tutorialStepFrame_ = -1000;
    // The frame the fairy's line now open became ready for its tap (-1: none open).
    long long lineReadyFrame_ = -1;
    bool finishing_ = false, finished_ = false;
    // The board at the last drag, that drag, and the drags the same board did not take.
    std::string boardKey_, lastDrag_;
    std::vector<std::string> refused_;
    std::string failure_;
    // Clears what one battle's results left (the taps on them, the revive taken).
    void StartNextBattle();

    std::vector<std::string> opening_;
    std::vector<std::vector<std::string>> closings_;
    std::size_t closingsPlayed_ = 0;
    int battles_ = 1;
    std::string lineShots_;
    int lineShotsTaken_ = 0;
    bool openingPlayed_ = false, leaveToLobby_ = false;
};

}  // namespace qm
