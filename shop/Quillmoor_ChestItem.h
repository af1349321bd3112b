#pragma once
#include <vector>

#include "framework/time/LocalDateTime.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "platform/core/Signal.h"

namespace qm {

class GameObject;
class Label;

// The free video of a chests page: the golden chest (page 0) once a day and the gem chest
// (page 1) once every three days, counted apart for the light and the dark side. While the
// slot is available the page shows its video button; a watched video opens the page's chest
// as if it had been paid, and the page shows a countdown of the wait in its place until the
// wait is over. The slots (flag and next time) live in the rewarded-video counters.
//
// One video at a time: while a video or its chest opening is pending, further taps are
// ignored, so a late answer can never open two chests.
class Quillmoor_ChestItem : public Behaviour {
public:
    // Elements of the page's template (Build makes them).
    Handle<GameObject> Mask;         // blocks input while a video runs
    Handle<GameObject> videoButton;  // the free-video button
    Handle<GameObject> timerButton;  // the countdown shown while the wait runs
    std::vector<Handle<Label>> timeLabel;

    // Adds the video button, the countdown button and the mask to a chest page's object and
    // wires them to `item`.
    static void Build(GameObject& page, Quillmoor_ChestItem& item);

    // Set-up by the chests page for page 0 or 1; any other page has no video and the item
    // removes itself.
    void InitData(int index);
    // The video button's tap.
    void OpenADClicked();
    // The light/dark switch: the item shows the other side's slot.
    void OnDarkMode(bool isDark);
    // Recomputes the countdown and the buttons.
    void ResetData();

    int Index() const { return _index; }
    bool IsDark() const { return _isDark; }
    bool CountingDown() const { return _startCoolDown; }
    double SecondsLeft() const { return _timeCountDown; }
    // The video (or its chest opening) is still pending.
    bool VideoPending() const { return videoPending_; }

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool SlotAvailable() const;
    LocalDateTime SlotNextTime() const;
    void JudgeVideoState();
    void Reflash();
    void CalcuSubTime();
    void DealReflashData();
    void ReflashTime();
    void PlayVideo();
    void ShowMask(bool on);
    Routine OpenChest();

    bool _startCoolDown = false;
    bool _clicked = false;
    int _index = -1;
    bool _isDark = false;
    LocalDateTime _nextReflashTime;
    double _timeCountDown = 0;
    float _curTime = 1;
    bool videoPending_ = false;
    Subscription darkMode_;
};

}  // namespace qm
