#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "data/Enums.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Vec.h"

namespace qm {

class GameObject;
class Label;
class Sprite;
class SpriteAnimation;
class StoreData;
class UI_EvoTopFeedback;
class UI_StoreWidgets;

// One stall of the lobby's village: it derives its stage from its record, runs the countdown
// of a running sale and answers taps (collect a finished sale, offer the gem speed-up, open a
// sale with captured bubbles, refuse a locked stall, collect dropped evo materials). The
// record is found in the profile by the stall's type on every use, so a profile reload never
// leaves the stall holding a stale record.
class UI_Store : public Cloneable<UI_Store, Behaviour> {
public:
    enum class StoreStage { ToUnlock = 0, ToCollect = 1, Open = 2, Closed = 3, Locked = 4, EvoDropped = 5, None = 6 };

    // A star-upgrade sequence plays: every stall ignores taps and finishing timers skip
    // their refresh.
    static inline bool IsUpgrading = false;
    // The next StoreClicked skips its screen and upgrade guard once.
    static inline bool forceClick = false;

    Enums::EnemyType StallType = Enums::EnemyType::None;
    StoreStage State = StoreStage::None;
    bool AnimatingEvos = false;
    bool quickRecovery = false;
    bool alreadyunlocked = false;

    // Template parts: the information panel (name, stars, bubble counter, time, the sale's
    // progress bar, the upgrade button over the stall's thumbnail), the locked labels, the
    // tap area and the stall's picture.
    Handle<GameObject> UINode, StorePopupButton, MiniSpriteArrow, OpenNode, LockedNode, StarBar;
    Handle<Sprite> MiniSprite, ProgressBar, BubbleIcon, StatClickCollider;
    std::vector<Handle<Sprite>> StarSprites;
    std::vector<Handle<Label>> NameLabels, BubbleLabels, TimeLabels, LockedLabels, LockedDetailLabels;
    Handle<UI_StoreWidgets> Widgets;
    // The evo banner over the stall and the evo counter its items fly to.
    Handle<UI_EvoTopFeedback> EvoFeedback;
    int fullbar = 0;
    static constexpr int kBarMinWidth = 16;

    // Street life: while the stall sells a queue of customers stands in front of it (the head
    // one walks up, orders, pays a coin and comes back at the end of the queue); while it
    // does not, animals cross the road, or the stall's own enemies in front of a locked stall
    // until the tutorial zaps them. Every draw goes through the seeded Random, and the
    // figures hold still while a screen or a dialog is open over the lobby.
    Handle<GameObject> peasantTemplate, LineupSpot, StreetNode;
    Vec3 LineupSpotPos{};
    std::vector<Handle<SpriteAnimation>> lineupPeasants, animalPeasants;
    std::vector<int> activePeasants;
    std::vector<int> possiblePeasants, leftPeasants;
    int peasantsAmount = 0;
    int roadHeight = 20;
    int peasantspeed = 40, peasantspeedIncremental = 8;
    int lineupGap = 24;
    bool lineupIsShowing = false, animalIsShowing = false;
    bool moveLine = false;
    bool lineFirstsy = true;
    int endOfLine = 0;
    bool prewarm = false;
    bool zapped = false;
    Handle<Sprite> coinSprite;
    Handle<GameObject> coinStarPos;
    // The street's width (one page of the village, in the street's own units) and the gap
    // between two pages.
    static constexpr int kStreetWidth = 720;
    static constexpr int kDividerGap = 40;

    // Lays the stall's template out under root: its picture and its panel.
    static UI_Store* Build(GameObject& root);
    // The full set-up with the stall's record (nothing without one): the picture, the taps,
    // the labels, the stage.
    void InitStore();
    // The sale's progress bar at a fraction 0..1 of its width (never below its minimum).
    void UpdateBar(float value);
    // The upgrade button: the stall popup over this stall (a tap on the stall for a locked one).
    void OpenStorePopupUpgrade();
    // The unlock hint of a locked stall: the boss that opens it.
    static std::string UnlockHint(const StoreData& data);

    // The stall's record; null when the profile has none.
    StoreData* Data() const;
    // Binds the stall to its record's type and records the panel's resting height.
    void SetData(Enums::EnemyType type);

    // The stage a record shows.
    static StoreStage DeriveStage(const StoreData& data);
    // The gem price of speeding a sale up now: GetSpeedUpCost of the coins still to come,
    // 1 when that is 0, 0 for a finished sale.
    static int SpeedUpPrice(const StoreData& data);

    // Derives the stage (unless an evo drop waits) and restarts the sale timer of a running
    // sale.
    void UpdateStatus();
    // The click table.
    void StoreClicked();
    // Pays a finished sale out: gold, XP, dark gold at 6 stars, the evo counter; then no sale.
    void CollectSales(bool instantly);
    // Starts a sale with the stall's bubbles.
    void OpenStore(bool animate);
    // The speed-up dialog's callback: pays the price recomputed now and collects.
    void SpeedUpStoreSales();
    // The waiting evo items fly to the counter; the stall goes back to its own stage.
    void CollectEvos();
    // The evo banner after a collection: count collections of the requirement (completed:
    // the grant that ended a count).
    void ShowEvoProgression(int count, bool completed);
    // Whole seconds left in the running sale.
    int GetRemainingTime() const;
    // The star-upgrade sequence after the stall popup paid the upgrade: taps are ignored
    // (IsUpgrading) while it plays, a new free sale starts (the old sale was settled by the
    // popup, never paid a second time), the star is shown, and the lobby comes back.
    void AnimateStarLevelUp();
    // While the stall popup shows, the information panel moves 160 below its resting height and
    // fades out; it comes back when the popup closes.
    void OnStallPopup(bool on);
    // Resting height of the information panel, recorded when the stall is bound.
    int storeUIY = 0;
    // The name's colours: a locked stall's those of its locked label, without gradient; an
    // unlocked stall's the tile font colour over the tile idle colour, outlined in outlineColor.
    void UpdateStallNameLabels();
    static constexpr Color checkColor{0.4745098f, 0.84313726f, 0.65882355f, 1};
    static constexpr Color nopeColor{0.8f, 0.35686275f, 0.34117648f, 1};
    static constexpr Color outlineColor{0.16470589f, 0.16862746f, 0.20784314f, 1};
    // Once set up, the upgrade arrow shows exactly when the stall is ready to upgrade.
    void UpdateUpgradeUI();
    // The inauguration of a 0-star stall: one star and its first sale, free.
    void Inaugurate();
    // Stops the running sale's countdown (the tutorial finishes the sale itself).
    void CancelTimer();
    // On: unless the stall's picture already pulses, its picture and locked sign pulse between
    // white and (intensity, intensity, intensity) every 0.3 s without end. Off: the pulse stops
    // at its end colour.
    void GlowStore(bool on, float intensity);

    // Street life (built once at set-up; shown by the status refresh).
    void CreatePeasants();
    int GetPeasantID();
    void ChangePeasantState(SpriteAnimation& figure, const std::string& action, int look);
    void ShowLineUp(bool state);
    void ShowAnimals(bool state);
    void AnimateCoinPurchase();
    // The walker sprite prefix drawn for r (animals) and whether it stops to peck.
    static std::string AnimalPrefix(float r);
    // The street holds still: a screen or a dialog over the lobby.
    static bool StreetPaused();

    static void Reset() {
        IsUpgrading = false;
        forceClick = false;
    }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void ShowStage();
    // The hub's quick-loot and stall-popup notices, attached once while the stall is enabled.
    void SubscribeEvents(bool on);
    void OnQuickLoot() { UpdateStatus(); }
    bool eventsSubscribed = false;
    // The unlock moment of a 0-star stall: its tutorial moments, then the inauguration, which
    // waits for the player's press and gives the stall its first star and a free first sale.
    void UnlockMoment();
    Routine Inauguration();
    Routine SaleTimer();
    Routine StarLevelUp();
    Routine CustomerSequence(int figure, int place);
    Routine WalkerSequence(float delay);
    Routine MoveLineSignal();
    Routine ClearPrewarm();
    Routine StreetWait(float seconds);
    Routine StreetMove(Handle<GameObject> figure, Vec3 from, Vec3 to, float seconds);
    void StartWalker(float delay);
    void StopStreet();
    std::vector<RoutineHandle> customerRoutines_, walkerRoutines_;
    bool initialised_ = false;
    RoutineHandle saleTimer_;
    int shownRemaining_ = -1;
};

}  // namespace qm
