#pragma once
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "reporting/events/DataUpEnums.h"

namespace qm {

class GameObject;
class Label;
class UI_LootRefresh;
class Widget;

// The quick loot of the map's level details, a part of the zone map's object: a level won
// with three stars shows the quick-loot group in place of Play and Team. Loot pays the
// level's energy and opens the results popup in quick-loot mode, which grants the level's
// rewards; video loot does the same without energy after a rewarded video, at most
// Tuning::LootADGetMaxNum times a day, after which a countdown to the next midnight of the
// server clock stands in place of the video button.
//
// Rules it keeps:
// - One quick loot at a time (LootClicked, until the results popup's reveal ends).
// - At most one video loot waits for its advert. A new video request replaces the waiting
//   one, and leaving the level details drops it: an answer that comes later (or another
//   screen's video) never loots, and one advert never loots twice.
// - The follow-up of a started loot is reported once, by the first Back, Collect, refresh
//   or video press after it.
class UI_ZoneLoot : public Behaviour {
public:
    // The one on the open map; null when none.
    static Handle<UI_ZoneLoot> Instance();

    // Parts (the template).
    Handle<Widget> quickLootGroup;  // loot, video, countdown and collect
    Handle<GameObject> lootButton, videoButton, countdownButton, collectButton, inputMask, backButton;
    Handle<Label> countdownLabel, energyLabel;
    Handle<GameObject> doneLabelsObj, refreshLabelsObj;
    Handle<UI_LootRefresh> refresh;

    bool LootClicked = false;
    bool CollectFlag() const { return _colToggle; }
    bool CountdownRunning() const { return _startCoolDown; }
    double SecondsToMidnight() const { return _timeCountDown; }
    bool VideoLootPending() const { return static_cast<bool>(videoRoutine_); }

    void OnLootClicked();
    void QuickLoot();
    void videoLootClicked();
    void ReflashLootVideo();
    void FinishQuickLoot();
    void FinishQuickLootOtherStore();
    void OnCollectClicked();
    void ToggleCollectButton(bool on, bool anim = false);
    void CloseMask();
    void DealReflashData();
    // Reports the follow-up of a started loot once and clears it; nothing when none started.
    static void ReportFollowUp(DataUpEnums::FleshOrCompeletID id);
    // The map shows the group in the level details of a level with three stars.
    void ShowGroup(bool on);
    // Which of the group's buttons show: loot and video (or the countdown) while the drop can
    // be taken, the refresh row once it is taken, Collect after a loot.
    void Redraw();

    // The countdown label: hours (days counted in), minutes and seconds, two digits each.
    static std::string CountdownText(double seconds);

    // Adds the loot to the zone map's object: its group on the bottom row, the refresh row and
    // label groups in the level details.
    static UI_ZoneLoot* Build(GameObject& zone, GameObject& buttons, GameObject& details);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void OnLevelDetails(bool on);
    void PlayVideo();
    void ShowMask(bool on);
    void CalcuLateTime();
    Routine VideoLoot();

    bool _clicked = false;
    bool _colToggle = false;
    bool _startCoolDown = false;
    double _timeCountDown = 0;
    float _curTime = 1;
    bool subscribed_ = false;
    bool shown_ = false;
    RoutineHandle videoRoutine_;
    RoutineHandle maskRoutine_;
};

}  // namespace qm
