/*
 * Offers one free chest by video on a chest page, showing either a video button or a countdown
 * button. Availability and next times are held in Quillmoor_VideoTime, one slot per page and side;
 * the component keeps its own copy of the next time and counts down from it. Build must run before
 * InitData, which wires the tap to the button Build stored. A tap passes through OpenADClicked and
 * PlayVideo to OpenChest, which waits for the video's answer, uses up the slot and starts the
 * chest opening.
 */
#include "shop/Quillmoor_ChestItem.h"

#include <charconv>
#include <cmath>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "profile/UserProfile.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "sdk/SubscribeManager.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/boot/GeneralManager.h"
#include "shell/popups/PopupHelper.h"
#include "shell/popups/PopupLayout.h"
#include "shell/state/Events.h"
#include "shell/state/Quillmoor_LoadTime.h"
#include "shell/state/StateManager.h"
#include "shell/text/LanguageManager.h"
#include "shop/Quillmoor_VideoTime.h"
#include "shop/RewardedVideo.h"
#include "shop/UI_ChestPopup.h"

namespace qm {

namespace {

using VideoPoint = DataUpEnums::VideoPointID;

// The slot of a page and side in the video counters: 0 light golden, 1 dark golden, 2 light
// gem, 3 dark gem.
int Slot(int page, bool dark) { return page * 2 + (dark ? 1 : 0); }

// The table is in Slot order and must change with it: page 1 on the dark side gives 1 * 2 + 1 = 3,
// DarkGemChest. There is no range check, so the page has to be 0 or 1, which InitData ensures.
VideoPoint PointOf(int slot) {
    constexpr VideoPoint points[4] = {VideoPoint::KeyChest, VideoPoint::DarkKeyChest, VideoPoint::GemChest,
                                      VideoPoint::DarkGemChest};
    return points[slot];
}

// The seconds left in their shortest exact decimal form ("0", "86399.5").
std::string ShortestText(double value) {
    char text[32];
    // to_chars writes no terminating zero, so the string is built from the written range.
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return ec == std::errc() ? std::string(text, end) : std::to_string(value);
}

std::string TwoDigits(long long value) { return (value < 10 ? "0" : "") + std::to_string(value); }

void ReportVideo(VideoPoint point, DataUpEnums::CompleteOrNot result) {
    Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForWatchVideo(
        UserProfile::GetMaxLevelIndex(false), UserProfile::GetMaxLevelIndex(true), UserProfile::LevelIDLast(),
        UserProfile::LevelStarLast(), point, result);
}

}  // namespace

// Both buttons take the same place and size, since Reflash shows one of them at a time.
void Quillmoor_ChestItem::Build(GameObject& page, Quillmoor_ChestItem& item) {
    GameObject* video = PopupLayout::AddButton(page, "VideoButton", LanguageManager::Get("chest_free_video"),
                                               {0, -140, 0}, 190, 72, "blue", 4);
    item.videoButton = video->GetHandle();
    GameObject* timer = PopupLayout::AddButton(page, "TimerButton", "", {0, -140, 0}, 190, 72, "grey", 4);
    item.timerButton = timer->GetHandle();
    // Cleared first so that building again doesn't keep handles to earlier labels.
    item.timeLabel.clear();
    if (GameObject* caption = timer->FindChild("Face/Caption"))
        if (Label* l = caption->GetComponent<Label>()) item.timeLabel.push_back(l->GetHandle<Label>());
    // The mask covers the whole screen over the page: no tap reaches the store while it is up.
    Sprite* mask = PopupLayout::AddSpriteChild(page, "Mask", "Blackout_black", {0, 0, 0}, 2000, 3000, 30,
                                               Color{0, 0, 0, 0.01f});
    PopupLayout::HideArtName(*mask);
    PopupHelper::RegisterButton(&mask->gameObject(), [] {}, false);
    item.Mask = mask->gameObject().GetHandle();
    mask->gameObject().SetActive(false);
    timer->SetActive(false);
}

// Pages other than 0 and 1 have no slot, so the component removes itself before a tap is wired or
// an index stored.
void Quillmoor_ChestItem::InitData(int index) {
    _isDark = StateManager::DarkMode();
    if (index != 0 && index != 1) {
        Log::Warning("Quillmoor_ChestItem: chest page " + std::to_string(index) + " has no free video");
        Destroy(this);
        return;
    }
    // The callbacks hold a handle and resolve it on each call, so a tap or event that outlives the
    // item does nothing.
    Handle<Quillmoor_ChestItem> self = GetHandle<Quillmoor_ChestItem>();
    PopupHelper::RegisterButton(videoButton.Get(), [self] {
        if (Quillmoor_ChestItem* item = self.Get()) item->OpenADClicked();
    }, true);
    _index = index;
    _timeCountDown = 0;
    JudgeVideoState();
    Reflash();
}

// Judging comes before showing: JudgeVideoState may renew a slot whose wait is over, and Reflash
// then picks the button from the renewed state.
void Quillmoor_ChestItem::ResetData() {
    JudgeVideoState();
    Reflash();
}

void Quillmoor_ChestItem::Start() {
    if (StateManager::ScreenState() != Enums::ScreenState::Chests) return;
    if (Events* hub = Events::Instance().Get()) {
        Handle<Quillmoor_ChestItem> self = GetHandle<Quillmoor_ChestItem>();
        darkMode_ = hub->UI_On_DarkMode.Subscribe([self](bool on) {
            if (Quillmoor_ChestItem* item = self.Get()) item->OnDarkMode(on);
        });
    }
}

void Quillmoor_ChestItem::OnDisable() {
    if (StateManager::ScreenState() == Enums::ScreenState::Chests) darkMode_.Reset();
}

void Quillmoor_ChestItem::OnDestroy() { darkMode_.Reset(); }

bool Quillmoor_ChestItem::SlotAvailable() const {
    const Quillmoor_VideoTime& v = Quillmoor_VideoTime::GetInstance();
    switch (Slot(_index, _isDark)) {
        case 0: return v.GoldChestADTimeGet();
        case 1: return v.DarkGoldChestADTimeGet();
        case 2: return v.GemChestADTimeGet();
        default: return v.DarkGemChestADTimeGet();
    }
}

LocalDateTime Quillmoor_ChestItem::SlotNextTime() const {
    const Quillmoor_VideoTime& v = Quillmoor_VideoTime::GetInstance();
    switch (Slot(_index, _isDark)) {
        case 0: return v.GoldChestADNextTime();
        case 1: return v.DarkGoldChestADNextTime();
        case 2: return v.GemChestADNextTime();
        default: return v.DarkGemChestADNextTime();
    }
}

// An available slot returns early and leaves the countdown fields as they were; a caller that
// changes slot has to clear them itself.
void Quillmoor_ChestItem::JudgeVideoState() {
    if (_index < 0 || SlotAvailable()) return;
    _nextReflashTime = SlotNextTime();
    CalcuSubTime();
}

void Quillmoor_ChestItem::CalcuSubTime() {
    // Milliseconds become fractional seconds: 86399500 gives 86399.5. A next time already reached
    // gives zero or less and renews the slot at once, with no countdown.
    _timeCountDown = static_cast<double>(_nextReflashTime.MillisecondsSince(Quillmoor_LoadTime::Now())) / 1000.0;
    if (_timeCountDown <= 0) DealReflashData();
    else _startCoolDown = true;
}

void Quillmoor_ChestItem::DealReflashData() {
    _startCoolDown = false;
    Quillmoor_VideoTime& v = Quillmoor_VideoTime::GetInstance();
    switch (Slot(_index, _isDark)) {
        case 0: v.DealNewGoldChestAD(); break;
        case 1: v.DealNewDarkGoldChestAD(); break;
        case 2: v.DealNewGemChestAD(); break;
        default: v.DealNewDarkGemChestAD(); break;
    }
}

void Quillmoor_ChestItem::Reflash() {
    const bool available = _index >= 0 && SlotAvailable();
    if (GameObject* b = videoButton.Get()) b->SetActive(available);
    if (GameObject* b = timerButton.Get()) b->SetActive(!available);
}

void Quillmoor_ChestItem::Update() {
    if (_startCoolDown) ReflashTime();
}

// The remaining time falls every frame, but the text is rewritten only after a full second has
// built up. Resetting _curTime drops the overshoot, which affects the redraw rhythm and not the
// remaining time.
void Quillmoor_ChestItem::ReflashTime() {
    const float dt = Time::DeltaTime();
    _curTime += dt;
    _timeCountDown -= dt;
    if (_curTime < 1) return;
    // Whole seconds left, split; the hours run on past 24 (a fresh gem chest wait reads 71).
    const long long left = static_cast<long long>(std::trunc(_timeCountDown));
    // For 259199 seconds left this gives 2 days, 23 hours, 59 minutes and 59 seconds, shown as
    // 71:59:59.
    const long long days = left / 86400, hours = left / 3600 % 24, minutes = left / 60 % 60, seconds = left % 60;
    const std::string text = TwoDigits(days * 24 + hours) + ":" + TwoDigits(minutes) + ":" + TwoDigits(seconds);
    for (const Handle<Label>& h : timeLabel)
        if (Label* l = h.Get()) l->SetText(text);
    // The fraction is cut off, so the wait ends once less than one second is left.
    if (days <= 0 && hours <= 0 && minutes <= 0 && seconds <= 0) {
        DealReflashData();
        Reflash();
    }
    _curTime = 0;
}

// The old side's countdown is stopped before the side changes. Left running, it would end by
// renewing the slot of the new side.
void Quillmoor_ChestItem::OnDarkMode(bool isDark) {
    _timeCountDown = 0;
    _startCoolDown = false;
    _isDark = isDark;
    JudgeVideoState();
    Reflash();
    Log::Info("+++++++OnDarkMode.local:" + Quillmoor_VideoTime::DiagnosticTimes() +
              " _timeCountDown:" + ShortestText(_timeCountDown));
}

void Quillmoor_ChestItem::OpenADClicked() {
    if (_clicked || videoPending_ || _index < 0 || !SlotAvailable()) return;
    if (auto* page = dynamic_cast<UI_ChestPopup*>(UI_ChestPopup::Instance.Get()); page && page->isShowingChest()) return;
    // Blocks repeat taps for 0.1 seconds; videoPending_ can't do this yet, because it is set only
    // in PlayVideo.
    _clicked = true;
    Handle<Quillmoor_ChestItem> self = GetHandle<Quillmoor_ChestItem>();
    StartCoroutine([](Handle<Quillmoor_ChestItem> me) -> Routine {
        co_await Wait::Seconds(0.1f);
        if (Quillmoor_ChestItem* item = me.Get()) item->_clicked = false;
    }(self));
    RewardedVideo::OfferMonthCardOrPlay([self] {
        if (Quillmoor_ChestItem* item = self.Get()) item->PlayVideo();
    });
}

void Quillmoor_ChestItem::ShowMask(bool on) {
    if (GameObject* m = Mask.Get()) m->SetActive(on);
}

void Quillmoor_ChestItem::PlayVideo() {
    // Checked again because the offer calls back on its own terms, and the slot or a pending video
    // may have changed since the tap.
    if (videoPending_ || _index < 0 || !SlotAvailable()) return;
    videoPending_ = true;
    ShowMask(true);
    RewardedVideo::Request();
    // A slow answer lifts the mask but leaves videoPending_ set, so a second video still can't
    // start before OpenChest finishes.
    StartCoroutine(RewardedVideo::HideMaskIfSlow([self = GetHandle<Quillmoor_ChestItem>()] {
        if (Quillmoor_ChestItem* item = self.Get()) item->ShowMask(false);
    }));
    StartCoroutine(OpenChest());
}

Routine Quillmoor_ChestItem::OpenChest() {
    co_await RewardedVideo::AwaitAnswer();
    const int slot = Slot(_index, _isDark);
    auto* page = dynamic_cast<UI_ChestPopup*>(UI_ChestPopup::Instance.Get());
    // Without a completed video the slot stays unused, so the player can try again.
    if (!RewardedVideo::TakeAnswer()) {
        ReportVideo(PointOf(slot), DataUpEnums::CompleteOrNot::NotComplete);
        if (SoundManager* sound = SoundManager::Instance().Get()) sound->PlaySfx(AudioConfig::Error);
        ShowMask(false);
        videoPending_ = false;
        co_return;
    }
    ReportVideo(PointOf(slot), DataUpEnums::CompleteOrNot::Complete);
    Quillmoor_VideoTime& v = Quillmoor_VideoTime::GetInstance();
    switch (slot) {
        case 0: v.SetGoldChestADTimeGet(false); break;
        case 1: v.SetDarkGoldChestADTimeGet(false); break;
        case 2: v.SetGemChestADTimeGet(false); break;
        default: v.SetDarkGemChestADTimeGet(false); break;
    }
    // Whole minutes, remainder dropped: 86399500 ms gives 1439.
    const long long minutes = SlotNextTime().MillisecondsSince(Quillmoor_LoadTime::Now()) / 60000;
    SubscribeManager::Instance().SendChest(_index, "现在有免费开启的宝箱，快上线领取吧。", static_cast<int>(minutes));
    UI_ChestPopup::ChestsPage = static_cast<UI_ChestPopup::ChestsPages>(_index);
    // The page choice and the added chest are in place before BuyChest starts. The chest is
    // counted even when no page is there to open it.
    UserProfile::SetChestLastNum(_index, UserProfile::GetChestLastNum(_index, _isDark) + 1, true, _isDark);
    if (page) StartCoroutine(page->BuyChest());
    else Log::Warning("Quillmoor_ChestItem: no chests page to open the free chest in");
    // BuyChest runs as its own coroutine and isn't awaited, so the countdown, the buttons and the
    // mask are updated without waiting for the opening to end.
    JudgeVideoState();
    Reflash();
    ShowMask(false);
    videoPending_ = false;
}

}  // namespace qm
