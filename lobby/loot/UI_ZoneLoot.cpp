/*
 * Decides which quick-loot buttons the open level's details show, starts a loot paid by energy or
 * by a rewarded video, and cleans up after it. Both ways set the GeneralManager flags and
 * LootClicked, then meet in QuickLoot, which launches the results popup. The popup answers through
 * the static QuickLootFinished hook set in Start, and FinishQuickLoot then unlocks the buttons and
 * brings up Collect. What shows is worked out in Redraw from shown_, _colToggle, _startCoolDown
 * and the drop's availability, so code that changes one of these calls Redraw for the change to be
 * seen.
 */
#include "lobby/loot/UI_ZoneLoot.h"

#include <cmath>
#include <cstdio>

#include "data/LevelData.h"
#include "data/Tuning.h"
#include "heroes/team/UI_TeamPopup.h"
#include "lobby/loot/UI_LootRefresh.h"
#include "lobby/map/UI_LevelInfo.h"
#include "lobby/map/UI_ZonePopup.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Signal.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"
#include "profile/UserProfile.h"
#include "reporting/analytics/AnalyticsManager.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "results/UI_ResultsPopup.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/boot/GeneralManager.h"
#include "shell/state/Events.h"
#include "shell/state/Quillmoor_LoadTime.h"
#include "shell/state/StateManager.h"
#include "shop/Quillmoor_VideoTime.h"
#include "shop/RewardedVideo.h"
#include "shop/UI_ConfirmationPopup.h"
#include "stalls/StoreManager.h"

namespace qm {

namespace {
using SS = Enums::ScreenState;

// Set in Awake and cleared in OnDestroy. Static callbacks reach the loot through it, so they must
// test the handle for null at each call.
Handle<UI_ZoneLoot>& Current() {
    static Handle<UI_ZoneLoot> h;
    return h;
}
Subscription& LevelDetailsSubscription() {
    static Subscription s;
    return s;
}
void SetShown(const Handle<GameObject>& h, bool on) {
    if (GameObject* o = h.Get()) o->SetActive(on);
}
// Off and on again, so that the group's appearance plays again.
void Replay(const Handle<GameObject>& h) {
    if (GameObject* o = h.Get(); o && o->ActiveSelf()) {
        o->SetActive(false);
        o->SetActive(true);
    }
}
}  // namespace

Handle<UI_ZoneLoot> UI_ZoneLoot::Instance() { return Current(); }

// Fractions are cut and a negative time counts as zero. For 90061.9 the total is 90061: one day,
// one hour, one minute and one second, written as "25:01:01".
std::string UI_ZoneLoot::CountdownText(double seconds) {
    const long long total = seconds > 0 ? static_cast<long long>(seconds) : 0;
    const long long days = total / 86400;
    const long long hours = total % 86400 / 3600;
    const long long minutes = total % 3600 / 60;
    const long long secs = total % 60;
    char text[48];
    std::snprintf(text, sizeof text, "%02lld:%02lld:%02lld", days * 24 + hours, minutes, secs);
    return text;
}

void UI_ZoneLoot::Awake() { Current() = GetHandle<UI_ZoneLoot>(); }

void UI_ZoneLoot::Start() {
    if (Events* hub = Events::Instance().Get()) {
        // The callback holds a handle instead of this, so an event that arrives after the
        // component is gone finds null and does nothing.
        Handle<UI_ZoneLoot> self = GetHandle<UI_ZoneLoot>();
        LevelDetailsSubscription() = hub->UI_On_LevelDetails.Subscribe([self](bool on, std::shared_ptr<StarNodeData>) {
            if (UI_ZoneLoot* loot = self.Get()) loot->OnLevelDetails(on);
        });
        subscribed_ = true;
    }
    // The hook looks the loot up when it is called, so it serves whichever one is current at the
    // end of the reveal, not the one that set it.
    UI_ResultsPopup::QuickLootFinished = [] {
        if (UI_ZoneLoot* loot = Instance().Get()) loot->FinishQuickLoot();
    };
    UI_LootRefresh::ListenToGems();
    if (UI_LootRefresh* r = refresh.Get()) r->ResetRefreshConfirmation();
    ShowMask(false);
}

void UI_ZoneLoot::OnDestroy() {
    if (subscribed_) LevelDetailsSubscription() = Subscription();
    // When a newer loot has already taken Current in its Awake, the old one leaves both the handle
    // and the hook to it.
    if (Current().Get() == this) {
        Current() = Handle<UI_ZoneLoot>();
        UI_ResultsPopup::QuickLootFinished = nullptr;
    }
}

void UI_ZoneLoot::OnLevelDetails(bool on) {
    if (on) {
        ReflashLootVideo();
        if (UI_LootRefresh* r = refresh.Get()) r->UpdateRefreshPrice();
        return;
    }
    // Leaving the details: a video still waiting for its advert is dropped, so that its late
    // answer (or another screen's video) cannot loot this level.
    if (videoRoutine_) {
        StopCoroutine(videoRoutine_);
        videoRoutine_ = RoutineHandle();
        ShowMask(false);
    }
    // Only the flags are cleared here; the objects change at the next Redraw. Without this the
    // next level opened would still offer Collect in place of its loot buttons.
    if (_colToggle) _colToggle = false;
    shown_ = false;
}

void UI_ZoneLoot::ShowGroup(bool on) {
    shown_ = on;
    if (Widget* group = quickLootGroup.Get()) {
        group->gameObject().SetActive(on);
        // OnCollectClicked leaves the group at alpha 0, so showing it again has to restore the
        // alpha as well as the active flag.
        if (on) group->SetAlpha(1);
    }
    Redraw();
}

void UI_ZoneLoot::Redraw() {
    const bool available = UserProfile::GetCurrentLevelProgress().DropAvailable;
    // While _colToggle is set the offer stays off even if the drop becomes available again, so
    // Collect and the loot buttons never show together. With the offer on, the video button and
    // the countdown exclude each other through _startCoolDown.
    const bool offer = shown_ && available && !_colToggle;
    SetShown(lootButton, offer);
    SetShown(videoButton, offer && !_startCoolDown);
    SetShown(countdownButton, offer && _startCoolDown);
    SetShown(collectButton, shown_ && _colToggle);
    if (UI_LootRefresh* r = refresh.Get()) r->gameObject().SetActive(shown_ && !available);
    SetShown(doneLabelsObj, shown_ && !available);
    if (Label* energy = energyLabel.Get(); energy && UI_ZonePopup::SelectedLevelData)
        energy->SetText(std::to_string(UI_ZonePopup::SelectedLevelData->EnergyCost));
    if (offer && _startCoolDown)
        if (Label* label = countdownLabel.Get()) label->SetText(CountdownText(_timeCountDown));
}

void UI_ZoneLoot::ShowMask(bool on) { SetShown(inputMask, on); }
void UI_ZoneLoot::CloseMask() { ShowMask(false); }

// ---- Quick loot with energy ----

void UI_ZoneLoot::OnLootClicked() {
    // LootClicked stays set until the results popup reports its end, which stops a second press
    // from starting another loot over the first.
    if (StateManager::ScreenState() != SS::LevelDetails || LootClicked) return;
    const std::shared_ptr<LevelData> row = UI_ZonePopup::SelectedLevelData;
    if (!row) {
        Log::Warning("Quick loot: no level selected");
        return;
    }
    // Energy equal to the cost is enough: 5 held against a cost of 5 goes on. When it falls short,
    // the popup gets a callback that runs this method from the top, so the screen, the level and
    // the energy are all tested again.
    if (UserProfile::Energy() < row->EnergyCost) {
        Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForEnergyPopOpen(
            UserProfile::GetMaxLevelIndex(false), UserProfile::GetMaxLevelIndex(true), UserProfile::LevelIDLast(),
            UserProfile::LevelStarLast(), DataUpEnums::WindowIDBeforeOpen::QuickLoot);
        Handle<UI_ZoneLoot> self = GetHandle<UI_ZoneLoot>();
        UI_ConfirmationPopup::LaunchOutOfEnergy([self] {
            if (UI_ZoneLoot* loot = self.Get()) loot->OnLootClicked();
        });
        return;
    }
    // These are set before the launch. IsLoot also arms ReportFollowUp, which later sends
    // NormalOrVideo with its report.
    GeneralManager::NormalOrVideo = DataUpEnums::NormalOrVideo::Normal;
    GeneralManager::IsLoot = true;
    LootClicked = true;
    QuickLoot();
}

void UI_ZoneLoot::QuickLoot() {
    // A results popup left from an earlier run is told to go before the hub launches the new one.
    if (UI_ResultsPopup* open = static_cast<UI_ResultsPopup*>(UI_ResultsPopup::Instance.Get())) open->DestroyMyself();
    AnalyticsManager::ReportQuickLootAnalytics();
    if (Events* hub = Events::Instance().Get()) hub->UI_LAUNCH_RESULTS(true);
}

// ---- Video loot ----

void UI_ZoneLoot::videoLootClicked() {
    // A press within 0.1 s of the last accepted one is ignored. The follow-up of the previous loot
    // goes out before the new video can overwrite NormalOrVideo.
    if (_clicked) return;
    ReportFollowUp(DataUpEnums::FleshOrCompeletID::WatchVideo);
    _clicked = true;
    Tweens::Delay(0.1f, [self = GetHandle<UI_ZoneLoot>()] {
        if (UI_ZoneLoot* loot = self.Get()) loot->_clicked = false;
    });
    RewardedVideo::OfferMonthCardOrPlay([self = GetHandle<UI_ZoneLoot>()] {
        if (UI_ZoneLoot* loot = self.Get()) loot->PlayVideo();
    });
}

void UI_ZoneLoot::PlayVideo() {
    // One video loot waits at a time: a new request replaces the waiting one.
    if (videoRoutine_) StopCoroutine(videoRoutine_);
    // The old mask timer must stop too, or it could lift the mask that belongs to the new request.
    if (maskRoutine_) StopCoroutine(maskRoutine_);
    ShowMask(true);
    RewardedVideo::Request();
    maskRoutine_ = StartCoroutine(RewardedVideo::HideMaskIfSlow([self = GetHandle<UI_ZoneLoot>()] {
        if (UI_ZoneLoot* loot = self.Get()) loot->ShowMask(false);
    }));
    videoRoutine_ = StartCoroutine(VideoLoot());
}

Routine UI_ZoneLoot::VideoLoot() {
    co_await RewardedVideo::AwaitAnswer();
    // Cleared as soon as the answer is in, so VideoLootPending turns false and leaving the details
    // no longer tries to stop a routine that is already past its wait.
    videoRoutine_ = RoutineHandle();
    Quillmoor_DataUpLoading& report = Quillmoor_DataUpLoading::GetInstance();
    const int light = UserProfile::GetMaxLevelIndex(false), dark = UserProfile::GetMaxLevelIndex(true);
    // Without a completed video nothing is counted or granted: the failure is reported, the error
    // sound plays and the mask goes. On success the mask is left for FinishQuickLoot or the
    // slow-advert timer to hide.
    if (!RewardedVideo::TakeAnswer()) {
        report.UpLoadingDataForWatchVideo(light, dark, UserProfile::LevelIDLast(), UserProfile::LevelStarLast(),
                                          DataUpEnums::VideoPointID::Loot, DataUpEnums::CompleteOrNot::NotComplete);
        if (SoundManager* sound = SoundManager::Instance().Get()) sound->PlaySfx(AudioConfig::Error);
        ShowMask(false);
        co_return;
    }
    GeneralManager::NormalOrVideo = DataUpEnums::NormalOrVideo::Video;
    GeneralManager::IsLoot = true;
    GeneralManager::IsVideoLoot = true;
    Quillmoor_VideoTime& video = Quillmoor_VideoTime::GetInstance();
    // The count goes up before the buttons are refreshed, so the day's last video switches to the
    // countdown at once. With a limit of 3, the third video makes the count 3, and 3 < 3 fails.
    video.SetLootADTime(video.LootADTime() + 1);
    ReflashLootVideo();
    report.UpLoadingDataForWatchVideo(light, dark, UserProfile::LevelIDLast(), UserProfile::LevelStarLast(),
                                      DataUpEnums::VideoPointID::Loot, DataUpEnums::CompleteOrNot::Complete);
    LootClicked = true;
    QuickLoot();
}

// Works with DealReflashData, which deals with the new day and calls back here. The pair ends once
// the count is under the limit or some time is left on the countdown.
void UI_ZoneLoot::ReflashLootVideo() {
    if (Quillmoor_VideoTime::GetInstance().LootADTime() < Tuning::LootADGetMaxNum) {
        _startCoolDown = false;
        Redraw();
        return;
    }
    CalcuLateTime();
    if (_timeCountDown <= 0) {
        DealReflashData();
        return;
    }
    _startCoolDown = true;
    // A full second on the timer makes the next Update write the label without waiting.
    _curTime = 1;
    Redraw();
}

void UI_ZoneLoot::CalcuLateTime() {
    const LocalDateTime now = Quillmoor_LoadTime::Now();
    // Adding a day and then cutting the time gives the next midnight. At 22:30 this is 00:00 of
    // the following day, so the countdown starts at 5400 seconds.
    const LocalDateTime midnight = now.AddSeconds(86400).Date();
    _timeCountDown = static_cast<double>(midnight.MillisecondsSince(now)) / 1000.0;
}

void UI_ZoneLoot::DealReflashData() {
    Quillmoor_VideoTime::GetInstance().DealNewDayLootADTime();
    ReflashLootVideo();
}

// The remaining time falls every frame, but the label and the end of the day are looked at only
// about once a second. With less than a second left on such a tick, the new day is dealt with.
void UI_ZoneLoot::Update() {
    if (!_startCoolDown) return;
    const float dt = Time::DeltaTime();
    _curTime += dt;
    _timeCountDown -= dt;
    if (_curTime < 1) return;
    _curTime = 0;
    if (Label* label = countdownLabel.Get()) label->SetText(CountdownText(_timeCountDown));
    if (_timeCountDown < 1) DealReflashData();
}

// ---- End of a loot, collect ----

void UI_ZoneLoot::FinishQuickLoot() {
    ShowMask(false);
    LootClicked = false;
    ToggleCollectButton(true);
    FinishQuickLootOtherStore();
}

// Clears LootClicked itself, so it can also be called without FinishQuickLoot when no Collect
// button is wanted.
void UI_ZoneLoot::FinishQuickLootOtherStore() {
    LootClicked = false;
    if (UI_ZonePopup* map = UI_ZonePopup::Instance().Get())
        if (UI_LevelInfo* info = map->LevelInfo.Get()) info->FinishQuickLoot();
    if (Events* hub = Events::Instance().Get()) hub->UI_QUICKLOOT_REFRESH();
    StoreManager::RefreshAllStatus();
    if (UI_TeamPopup* team = UI_TeamPopup::Instance().Get()) team->RefreshAllStatus(false);
    Redraw();
    // Comes after Redraw, which settles whether the done labels are active; Replay leaves an
    // inactive group hidden.
    Replay(doneLabelsObj);
    Replay(refreshLabelsObj);
}

void UI_ZoneLoot::ToggleCollectButton(bool on, bool) {
    if (_colToggle == on) return;
    _colToggle = on;
    if (Widget* group = quickLootGroup.Get()) {
        // Running tweens are killed first, so an older fade cannot work against the new one.
        Tweens::Kill(&group->gameObject());
        WidgetTweens::Alpha(*group, 1, 0.1f)->SetEase(Ease::InExpo);
    }
    if (GameObject* back = backButton.Get()) {
        Tweens::Kill(back);
        if (Widget* w = back->GetComponent<Widget>()) WidgetTweens::Alpha(*w, 1, 0.1f)->SetEase(Ease::InExpo);
    }
    if (GameObject* collect = collectButton.Get()) Tweens::Kill(collect);
    Redraw();
    if (UI_LootRefresh* r = refresh.Get()) {
        r->ResetRefreshConfirmation();
        // The price is written 0.1 s later, the length of the fades above. The copied handle
        // covers a refresh row destroyed in the meantime.
        Tweens::Delay(0.1f, [h = refresh] {
            if (UI_LootRefresh* rr = h.Get()) rr->UpdateRefreshPrice();
        });
    }
}

void UI_ZoneLoot::OnCollectClicked() {
    if (!_colToggle) return;
    // Cleared before the map is sent back, so a second press stops at the test above.
    _colToggle = false;
    Redraw();
    if (UI_ZonePopup* map = UI_ZonePopup::Instance().Get()) map->BackClicked();
    if (Widget* group = quickLootGroup.Get()) group->SetAlpha(0);
    if (UI_LootRefresh* r = refresh.Get()) r->ResetRefreshConfirmation();
}

void UI_ZoneLoot::ReportFollowUp(DataUpEnums::FleshOrCompeletID id) {
    // IsLoot works as a one-shot latch: the first call after a loot clears it and reports, and
    // later calls return here until another loot sets it.
    if (!GeneralManager::IsLoot) return;
    GeneralManager::IsLoot = false;
    const bool dark = StateManager::DarkMode();
    Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForQuickLoot(
        UserProfile::GetCurrentLevelIndex(dark, Enums::LevelMode::Easy), dark, GeneralManager::QuickLootEnterPointID, id,
        GeneralManager::NormalOrVideo);
}

}  // namespace qm
