#pragma once
#include <array>
#include <string>
#include <vector>

#include "data/Enums.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Vec.h"
#include "platform/tween/Ease.h"
#include "shell/popups/PopupHelper.h"

namespace qm {

class GameObject;
class Label;
class Sprite;
class SpriteAnimation;
class TextureWidget;
class TypewriterEffect;
class Widget;

// The tutorial overlay: made by TutorialManager::LoadTutorial over the real screens, it
// carries the fairy and her speech bubble, a dimming layer, a spotlight, a pulsing ring, a
// pointing hand and two invisible touch areas. On its first frame it picks one routine (the
// onboarding step, or the pending one-shot moment) and plays it as a timed sequence built
// from the step blocks below; the routine ends by destroying the overlay. Only one overlay
// lives at a time: a second one destroys itself at once and runs nothing.
//
// The routines live with their steps and moments; each puts itself in the routine tables
// at start-up (SetFlowRoutine, SetMomentRoutine). A routine is a free function on the
// overlay; its first step runs inside the set-up.
class Tutorial : public Cloneable<Tutorial, PopupHelper> {
public:
    using RoutineFn = Routine (*)(Handle<Tutorial>);

    static constexpr const char* kTemplate = "Prefabs/Tutorial";
    // The main touch area's resting size and place.
    static constexpr int kClickerWidth = 140;
    static constexpr int kClickerHeight = 180;
    static constexpr Vec3 kClickerPos{-262, 54, 0};
    // The bubble's label keeps this width and grows in height with its text.
    static constexpr int kLabelWidth = 374;

    // ---- Template parts, in the template's order ----
    Handle<GameObject> SwipeRightNode, tileCollider, tileCollider2, SwipeDownLeft;
    float _timerLength = 0;
    float _timerIncremental = 0;
    Handle<GameObject> Clicker, ClickerSec;
    Handle<Widget> fader, clickBlocker;
    Handle<Sprite> blackout;
    Handle<Sprite> speechBubble;
    Handle<Sprite> flash, highlight, bottomGradient;
    Handle<Label> fairyLabel;
    Handle<GameObject> fairyMover;
    Handle<SpriteAnimation> fairyAnimation;
    Handle<TextureWidget> vignette;
    Handle<GameObject> bottomAnchor, posRef;
    Handle<TypewriterEffect> tpEffect;
    Handle<GameObject> handScaler;

    // ---- State of the running routine ----
    Enums::TutorialFlow _tutState = Enums::TutorialFlow::Intro_00;
    // Written to the flow when the overlay is destroyed; None writes nothing.
    Enums::TutorialFlow _tutSaver = Enums::TutorialFlow::None;
    Vec3 bubblePos{};
    bool tutorialAniContinue = true;
    bool animatingFairy = false;
    bool endFairy = false;
    bool lineSkipped = false;
    bool holdFairyAccountable = false;

    // ---- Shared state ----
    // The live overlay, from its creation until it is destroyed.
    static Handle<Tutorial> Instance();
    // Hand-shake with other subsystems: the first battle's pointer loops stop and its fuse is
    // held while true; moments wait on other screens with it.
    static inline bool WaitTrigger = false;
    // While true the first battle keeps its fuse from burning out.
    static inline bool SafeTimer = false;
    // Sprites the first stall's zap effect collects and resets.
    static std::vector<Handle<Sprite>>& glowingAnimals();

    // ---- Routine tables ----
    static void SetFlowRoutine(Enums::TutorialFlow flow, RoutineFn routine);
    static void SetMomentRoutine(Enums::TutorialMoment moment, RoutineFn routine);
    static RoutineFn FlowRoutine(Enums::TutorialFlow flow);
    static RoutineFn MomentRoutine(Enums::TutorialMoment moment);
    // Both tables empty again, as before the tutorial's registration (tests).
    static void ClearRoutines();

    // Lays the overlay's template out under root (the template "Prefabs/Tutorial").
    static void Build(GameObject& root);
    static void RegisterTemplate();

    // The choice of routine on the first frame.
    void Setup();

    // ---- Step blocks ----
    Routine TalkAction(std::string key, bool noClick, bool showBg);
    Routine _ShowFairyDialog(std::string text, bool holdFairy);
    Routine WaitClickAction(Handle<GameObject> btnObj, float scale, bool changeDepth, bool speech, bool AddHand);
    Routine WaitClickBtnAction(Handle<GameObject> btnObj, Vec3 vignettePos, Vec2 clickerScale, Vec3 clickerPos,
                               bool highLight, bool hideBg, bool AddHand);
    // A copy of source placed exactly over it under parent (the Clicker when null), at local
    // scale scalepre when that is 0 or more; null when there is no source.
    Handle<GameObject> CloneButtonItem(GameObject* source, GameObject* parent, float scalepre);
    // Lifts the sprites of go and its children just above the dimming layer, keeping their order.
    void ChangeButtonDepth(GameObject* go, bool resHide);
    static void RemoveItemBoxClider(GameObject* go);
    Routine WaitXpLevel();
    Routine WaitStallUnLock();
    Routine WaitAreanFinal();
    void DoBlackAni(bool isShow, float timer, int alphaIdx);
    Routine WaitAniContinue();
    void OnTutorialContinue();
    void SetTutorialHand(bool show);
    void SetTutorialLocalPos(Vec2 p);
    void PlayClickSound();
    static bool ShouldWait();

    // ---- The first battle's scripted swaps ----
    enum class Swap { Horizontal, Diagonal };
    // Whether a drag of (dx, dy) screen pixels (y up) held on the swap's first tile
    // (tileCollider) or its partner (tileCollider2) makes the swap. Strict thresholds.
    static bool SwipeMatches(Swap swap, bool onFirstTile, float dx, float dy);
    // Waits until the player drags the swap's way from one of the two tile touch areas; a
    // press that leaves them, or a release, starts the drag over.
    Routine WaitForSwipe(Swap swap);
    // The press origin of the drag under way; (0, 0, 0) when none.
    Vec3 pressOrigin{};

    // ---- The first battle (Tutorial_FirstBattle.cpp) ----
    // The first battle's routine: the fixed board, the fairy's lines, the two prescribed swaps
    // and the fuse held while she talks; then the battle goes on as an ordinary one.
    static Routine _Tut01(Handle<Tutorial> self);
    // The fixed board's colours, in board index order (row 0 at the bottom).
    static const std::array<Enums::TileType, 35>& TutorialBoard();
    // Gives the board tiles the fixed colours (up to 35 tiles; another count is logged).
    void SetupTutorialBoard();
    // The win (or the skip-level win): the flow moves on and the fuse values come back.
    void FinishTutorial01();
    void FinishTutorial01_Pass(int star);
    Routine FollowTicker();
    Routine CheckForPause();
    Routine IndicateSwipeRight(Vec3 pos);
    Routine IndicateSwipeDownLeft(Vec3 pos);
    // The swap the first battle waits for: its tile and partner board indexes (-1 when none).
    int swipeTile = -1, swipePartner = -1;
    // True while WaitForSwipe runs.
    bool WaitsForSwipe() const { return waitingSwipe_; }
    // True while a fairy line waits for the tap that closes it.
    bool WaitsForLineTap() const { return waitingLineTap_; }

    // ---- The onboarding in the lobby and over the results (Tutorial_Onboarding.cpp) ----
    // The intro (the first stall's star, then the first battle), the first stall opened and
    // the next battle chosen on the map, the first sale collected, the hero tokens talk over
    // the results popup and hero 0's first level-up.
    static Routine _Tut_00_Intro(Handle<Tutorial> self);
    static Routine _Tut_02_OpenStall(Handle<Tutorial> self);
    static Routine _Tut_03_Collect(Handle<Tutorial> self);
    static Routine _Tut_04_Tokens(Handle<Tutorial> self);
    static Routine _Tut_05_Upgrade(Handle<Tutorial> self);
    // Pulses the colour of two clones (the first stall's picture and its sign) while the player
    // is asked to tap the stall (on), or stops the pulse.
    void AniCloneStore(GameObject* go1, GameObject* go2, bool on, float intensity);
    // Puts the onboarding steps in the flow table.
    static void RegisterOnboarding();

    // ---- The one-shot moments (Tutorial_Moments.cpp and the moment files) ----
    // Each moment is one timed sequence on the live overlay, started by Setup for the pending
    // moment bit; each ends by destroying the overlay.
    static Routine _Tut_06_TreasureChest(Handle<Tutorial> self);
    static Routine _Tut_07_UnlockPrimm(Handle<Tutorial> self);
    static Routine _Tut_08_MagicChest(Handle<Tutorial> self);
    static Routine _Tut_17_UnLockSpriter(Handle<Tutorial> self);
    static Routine _Tut_10_StallUpgrade(Handle<Tutorial> self);
    static Routine _Tut_12_Evo(Handle<Tutorial> self);
    static Routine _Tut_16_SixStarShop(Handle<Tutorial> self);
    static Routine _Tut_11_Market(Handle<Tutorial> self);
    static Routine _Tut_15_Amulets(Handle<Tutorial> self);
    static Routine _Tut_14_DarkMode_Heroes(Handle<Tutorial> self);
    static Routine _Tut_09_HeroSkill(Handle<Tutorial> self);
    static Routine _Tut_13_Quickloot(Handle<Tutorial> self);
    static Routine _Tut_14_DarkMode_Intro(Handle<Tutorial> self);
    static Routine _Tut_18_UnLockNormal(Handle<Tutorial> self);
    // Grants heroes 63 and 64 five figurines each and flies them to the heroes button.
    void RewardFigurines();
    // Puts every built moment in the moment table.
    static void RegisterMoments();

    // The steps the moments share. Talk: a line closed by the player's tap. SayHeld: a line
    // kept until Release. SayTap: a line, then the tap that closes it.
    Routine Talk(std::string key);
    void SayHeld(const std::string& key);
    Routine SayTap(std::string key);
    void Release(bool clickSound);
    // Waits while the fairy still types (unless atOnce), then for a press on a touch area.
    Routine Click(Handle<GameObject> button, float scale, bool changeDepth, bool speech, bool hand,
                  bool atOnce = false);
    enum class Ring { Once, Looping };
    // The spotlight at a world position: vignette, blackout, touch area and the ring.
    void Spotlight(Vec3 world, float alpha, Enums::TileType colour, Ring ring, int width = 2200);
    // A local position of the overlay as a world position.
    Vec3 LocalToWorld(Vec2 local) const;
    void Focus(Vec2 local, int width, float alpha, float over = 0.2f);
    Routine RiseEntrance();
    Routine PopInEntrance(float wait);
    void LowEntrance(float blackoutTo);
    void FairyToY(float y, float duration, Ease ease, bool jump);
    void VignetteOut(float duration);
    void FaderTo(float alpha, float duration);
    void ClickerAt(Vec3 world, int width, int height);
    // Fairy away, fader out, the wait, then the overlay is destroyed.
    Routine Exit(float fairyDuration, float wait);
    Routine PopupGate();

    // The line spacing the bubble's label takes for a text of this height.
    static int SpacingForHeight(float height);

    // No live overlay, both class flags down, empty tables are kept (tests).
    static void Reset();

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    Routine WaitPopup(bool (*open)());
    void StartRoutine(RoutineFn routine);
    bool duplicate_ = false;
    bool waitingSwipe_ = false;
    bool waitingLineTap_ = false;
    bool finishSubscribed_ = false;
    Handle<GameObject> timerParent_;
};

}  // namespace qm
