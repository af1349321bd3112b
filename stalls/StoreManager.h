#pragma once
#include <array>
#include <vector>

#include "data/Enums.h"
#include "data/StallSelection.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"

namespace qm {

class StoreData;
class GameObject;
class BossPacer;
class UI_Store;
class UI_TrayDots;

// The lobby scene's village: one stall per shown record on a horizontal strip, the unlock
// repair of a lost save, the boss pacer in front of the next stall to unlock, the side
// notifications and the rain of some visits. Other screens reach it through Instance and its
// static queries; the queries that need no scene read the profile directly.
class StoreManager : public Cloneable<StoreManager, Behaviour> {
public:
    // The thirty stall types in village order (the profile's StoreData::StoreTypes).
    static const std::array<Enums::EnemyType, 30>& StoreTypes();

    // The selected stall's data: its base enemy type (kept below the level table that reads it).
    using SelectedStall = StallSelection;
    static SelectedStall& SelectedStore();

    // Builds the manager under the lobby's stall strip; its stalls come on its first frame.
    static StoreManager* Build(GameObject& strip);
    static Handle<StoreManager> Instance();
    static bool Exists() { return static_cast<bool>(Instance()); }

    // The records the village shows: every stall up to and including the first locked one.
    static std::vector<StoreData*> ShownRecords();
    // The starting stall among n shown records: the first 0-star one, else (n - 2) / 5 x 5.
    static int GetAutoScrollIndex(const std::vector<StoreData*>& shown);
    // Where the boss pacer stands: the first shown stall that is locked or has 0 stars; -1
    // for none. copy: a second pacer waits on the following stall.
    static int BossPacerIndex(const std::vector<StoreData*>& shown, bool* copy = nullptr);
    // Repairs the stalls and the Desert stage that beaten bosses should have unlocked; at
    // most once per run and mode (a dark pass counts as the light one). True when the
    // lobby must be loaded again (a stage was opened).
    static bool CheckForUnlockStoreFails();
    // The longest remaining sale of the shown stalls in seconds (0 for none).
    static int GetMaxGetDuration();
    // Draws this visit's rain: XP level above 4, a seeded draw under RainOdds, no tutorial.
    static bool DrawRain(bool dailyReady, bool hourlyReady);
    // The draw of this visit, with the gifts as the profile has them now.
    static bool DrawRain();

    // The built stalls, by stall index.
    const std::vector<Handle<UI_Store>>& Stores() const { return stores_; }
    Handle<UI_Store> SelectedStoreView() const;
    void SelectStore(int index);
    // Brings the stall at index to the middle of the strip (it becomes the selected one).
    void CenterOn(int index);
    Handle<UI_TrayDots> TrayDots() const { return dots_; }
    int AutoScroll() const { return autoscroll_; }
    static int PacerIndex() { return pacerIndex_; }
    Handle<BossPacer> Pacer() const { return pacer_; }
    Handle<BossPacer> PacerCopy() const { return pacerCopy_; }

    // Side notifications: the stall indexes that carry one, in slot order.
    static std::vector<int> Actives();
    static void AddNotification(Enums::EnemyType type);
    // Removes the stall's notification unless it is still notifiable; forced, in any case.
    static void RemoveNotification(Enums::EnemyType type, bool force = false);
    // Reconciles every built stall's notification with its record.
    static void UpdateNotifications();
    // Refreshes every stall (its stage and its upgrade arrow), every side button and then the
    // notifications.
    static void RefreshAllStatus();
    // The strip's swipe, off while a star upgrade plays.
    static void EnableStripScroll(bool on);

    static inline bool IsRaining = false;
    static inline bool RainAllowed = true;
    static inline bool ResumeRaining = false;
    static bool RainShowing() { return rainShowing_; }
    static void ToggleRain(bool state);
    // Popups of other screens pause the rain while they are open.
    static void CheckForRain(bool on);
    static void CeaseRainingMomentarily(bool state);
    static void SetupNextBossPacer(int index);

    // Shows the evo-material counter of a collected stall (completed: the grant that ends a
    // count); a stall that is not built is warned about.
    static void ShowEvoFeedback(Enums::Evos evo, bool completed);
    // Frees the stall arrays (scene clean-up).
    static void Clear();
    // Back to a fresh run (tests).
    static void Reset();

    void OnMainLobby(bool on);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void CreateStores();
    // Back from the heroes screen the rain starts again 0.4 s later, if still on the lobby.
    Routine RainAfterHeroes();
    // A pacer in front of the stall at index (none for -1), replacing the one in pacer.
    void PlacePacer(Handle<BossPacer>& pacer, int index);
    // The side bubbles' anchor above the strip and the pacer's place in front of its stall.
    static constexpr float kButtonsTop = 600;
    static constexpr float kPacerY = 20;
    Handle<BossPacer> pacer_, pacerCopy_;
    std::vector<Handle<UI_Store>> stores_;
    Handle<UI_TrayDots> dots_;
    int autoscroll_ = 0;
    int selected_ = -1;
    static inline bool rainShowing_ = false;
    static inline int pacerIndex_ = -1;
    static inline bool checkedForUnlocksFail = false;
    static inline bool checkedForUnlocksFailDark = false;
};

}  // namespace qm
