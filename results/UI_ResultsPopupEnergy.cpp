// The results popup's energy panel (energy for gems or for a rewarded video), its message
// strip, the counters above the results and the share toast.
#include <string>

#include "data/Tuning.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "profile/UserProfile.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "results/UI_ResultsEnergy_Widget.h"
#include "results/UI_ResultsGems_Widget.h"
#include "results/UI_ResultsPopup.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/boot/GeneralManager.h"
#include "shell/text/LanguageManager.h"
#include "sdk/OrsinaSDKManager.h"
#include "shell/boot/Boot.h"
#include "shell/util/iPhoneXAutoOffset.h"
#include "shell/util/VelbrookTools.h"
#include "shop/Quillmoor_VideoTime.h"

namespace qm {

namespace {

using Add = DataUpEnums::AddPotID;
using Cost = DataUpEnums::CostPotID;

// Goes through the singleton, so with no sound manager alive the call plays nothing and the caller
// carries on.
void Sfx(const char* clip) {
    if (SoundManager* s = SoundManager::Instance().Get()) s->PlaySfx(clip);
}

void Flash(GameObject* button) {
    if (button) PopupHelper::AnimateButtonPress(button);
}

// The mask stands while the video is pending, at most 5 s of fixed steps counted once a frame
// from the start of the video.
Routine MaskGuard(Handle<GameObject> mask) {
    // At a fixed step of 0.02, 5 s comes to 250 frames, whatever time those frames really take.
    float left = 5;
    // WaitForAds is the same flag AdRoutine waits on. Running out of time here lifts the mask
    // only; the video's result is still awaited there.
    while (GeneralManager::WaitForAds && left > 0) {
        left -= Time::FixedDeltaTime();
        co_await Wait::NextFrame();
    }
    // The handle is resolved after the wait, not before it, because the object may be gone by
    // then.
    if (GameObject* m = mask.Get()) m->SetActive(false);
}

}  // namespace

void UI_ResultsPopup::RefreshEnergyTexts() {
    // With 2 videos watched and a limit of 5, the text reads "(2/5)" between the two translated
    // strings. The count comes from the shared video record, so it has to be refreshed after each
    // change.
    if (Label* l = EnergyInfoLabel.Get())
        l->SetText(LanguageManager::Get("free_energyVideo") + "(" + std::to_string(Quillmoor_VideoTime::GetInstance().EnergyADTime()) + "/" +
                   std::to_string(Tuning::EnergyADGetMaxNum) + ")" + LanguageManager::Get("timer"));
    if (Label* l = ADSEnergyLabel.Get()) l->SetText(std::to_string(ADGetEnergy));
    if (Label* l = BigEnergyGemLabel.Get()) l->SetText(std::to_string(GemsCostGetEnergy));
    if (Label* l = BigEnergyLabel.Get()) l->SetText(std::to_string(GemGetEnergy));
}

// Lowering IsExitEnergy arms the close again: BackEnergyClicked raises it on the first close and
// then ignores further ones. Opening the panel through OnLaunchGetEnergy alone would leave the
// flag as it was.
void UI_ResultsPopup::ShowGetEnergyPopup() {
    IsExitEnergy = false;
    OnLaunchGetEnergy();
}

// The opening is reported and the texts are filled even when the panel object is missing; only the
// animation depends on it.
void UI_ResultsPopup::OnLaunchGetEnergy() {
    Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForEnergyPopOpen(
        UserProfile::GetMaxLevelIndex(false), UserProfile::GetMaxLevelIndex(true), UserProfile::LevelIDLast(),
        UserProfile::LevelStarLast(), static_cast<DataUpEnums::WindowIDBeforeOpen>(1));
    RefreshEnergyTexts();
    GameObject* panel = EnergyFader.Get();
    if (!panel) return;
    panel->SetActive(true);
    // Full size is set first so that the punch below starts from 1, whatever scale the panel was
    // left at.
    panel->transform().SetLocalScale({1, 1, 1});
    if (GameObject* dim = panel->FindChild("Blackout"))
        if (Widget* w = dim->GetComponent<Widget>()) VelbrookTools::DOAlpha(*w, 0, 0.8f, 0.15f)->SetEase(Ease::OutQuad);
    Tweens::PunchScale(*panel, 0.3f, 0.3f, 5, 1);
}

// Swaps gems for energy in one step. The balance is tested before the click lock, so a tap without
// enough gems gives the error sound and leaves the lock untouched.
void UI_ResultsPopup::CostGemsEnergyButtonClicked() {
    Flash(BigEnergyButton.Get());
    if (UserProfile::Gems() < GemsCostGetEnergy) {
        Sfx(AudioConfig::Error);
        return;
    }
    // Both energy buttons test and set this one lock, so a quick second tap on either cannot buy
    // again while it is set.
    if (clicked) return;
    clicked = true;
    WaitClickedCD();
    // A positive amount tells BackEnergyClicked, called at the end, to play the collect sound and
    // highlight the counter.
    purchaseAmount = GemGetEnergy;
    Quillmoor_DataUpLoading& report = Quillmoor_DataUpLoading::GetInstance();
    // Both balances are read before anything is written, since the reports need the old and the
    // new value. With 100 gems and a price of 30, the gem report carries -30, 100 and 70.
    const int gems = UserProfile::Gems();
    const int energy = UserProfile::Energy();
    {
        // The scope holds the gem and the energy write together and closes before the counters and
        // buttons are refreshed.
        UserProfile::SaveScope oneSave;
        report.UpLoadingDataForGem(-GemsCostGetEnergy, Cost::CostGemsEnergy, Add::None, gems, gems - GemsCostGetEnergy);
        UserProfile::SetGems(gems - GemsCostGetEnergy);
        report.UpLoadingDataForEnergy(GemGetEnergy, Cost::None, Add::CostGemsEnergy, energy, energy + GemGetEnergy);
        report.UpLoadingDataForGemBuyEnergy(UserProfile::GetMaxLevelIndex(false), UserProfile::GetMaxLevelIndex(true),
                                            UserProfile::LevelIDLast(), UserProfile::LevelStarLast(),
                                            gems - GemsCostGetEnergy);
        UserProfile::SetEnergy(energy + GemGetEnergy);
    }
    Sfx(AudioConfig::SelectPotion);
    ResetLevelButton();
    ReflashTopAnchor();
    BackEnergyClicked();
}

// The daily limit is checked first, so a spent limit is explained even while the lock is set. With
// a limit of 5, a count of 4 still starts a video and a count of 5 shows the message.
void UI_ResultsPopup::ADEnergyButtonClicked() {
    Flash(ADSEnergyButton.Get());
    if (Quillmoor_VideoTime::GetInstance().EnergyADTime() >= Tuning::EnergyADGetMaxNum) {
        ShowTopMessage(LanguageManager::Get("error_DailyLimitMax"), true);
        return;
    }
    // One video at a time: a tap while one is pending starts nothing.
    if (clicked || adPending_) return;
    clicked = true;
    WaitClickedCD();
    // The click lock and this flag are separate: this one stays up for the whole wait, and
    // AdRoutine lowers it when the video has ended either way.
    adPending_ = true;
    StartCoroutine(AdRoutine());
}

// Plays the video, waits for its end and grants the energy only if it was successful. The mask is
// handled by MaskGuard beside it, so it can go while this routine is still waiting.
Routine UI_ResultsPopup::AdRoutine() {
    if (GameObject* m = Mask.Get()) m->SetActive(true);
    // Without a manager no video starts, so the flag is lowered here; left up, it would hold the
    // wait below and keep adPending_ set.
    if (Handle<GeneralManager> manager = GeneralManager::Instance()) manager->PlayAd();
    else GeneralManager::WaitForAds = false;
    // Started after PlayAd because the guard looks at WaitForAds first and would drop the mask at
    // once if the flag were down.
    StartCoroutine(MaskGuard(Mask));
    // The result is not looked at for at least one second, even if the flag is already down.
    co_await Wait::Seconds(1);
    co_await Wait::While([] { return GeneralManager::WaitForAds; });
    // Lowered before the result is examined, so a failed video also frees the button for another
    // try.
    adPending_ = false;
    Quillmoor_DataUpLoading& report = Quillmoor_DataUpLoading::GetInstance();
    const int light = UserProfile::GetMaxLevelIndex(false), dark = UserProfile::GetMaxLevelIndex(true);
    // A failure is reported and heard, but it neither uses up one of the day's videos nor closes
    // the panel.
    if (!GeneralManager::AdSuccessful) {
        report.UpLoadingDataForWatchVideo(light, dark, UserProfile::LevelIDLast(), UserProfile::LevelStarLast(),
                                          DataUpEnums::VideoPointID::Energy, DataUpEnums::CompleteOrNot::NotComplete);
        Sfx(AudioConfig::Error);
        co_return;
    }
    report.UpLoadingDataForWatchVideo(light, dark, UserProfile::LevelIDLast(), UserProfile::LevelStarLast(),
                                      DataUpEnums::VideoPointID::Energy, DataUpEnums::CompleteOrNot::Complete);
    // The day's energy videos are one count with the energy screen's.
    Quillmoor_VideoTime& video = Quillmoor_VideoTime::GetInstance();
    video.SetEnergyADTime(video.EnergyADTime() + 1);
    purchaseAmount = ADGetEnergy;
    // Read after the wait rather than before the video, so a change of energy made meanwhile is
    // kept in the sum.
    const int energy = UserProfile::Energy();
    report.UpLoadingDataForEnergy(ADGetEnergy, Cost::None, Add::VideoGetEnergy, energy, energy + ADGetEnergy);
    report.UpLoadingDataForADGetEnergy(light, dark, UserProfile::LevelIDLast(), UserProfile::LevelStarLast(), ADGetEnergy);
    UserProfile::SetEnergy(energy + ADGetEnergy);
    Sfx(AudioConfig::SelectPotion);
    ResetLevelButton();
    ReflashTopAnchor();
    BackEnergyClicked();
    RefreshEnergyTexts();
}

// Shared ending of both purchases and of a plain close. The amount is zeroed once celebrated, so a
// later close without a purchase stays quiet.
void UI_ResultsPopup::BackEnergyClicked() {
    if (purchaseAmount > 0) {
        Sfx(AudioConfig::Collect);
        HighlightEnergy();
        purchaseAmount = 0;
    }
    if (!IsExitEnergy) {
        IsExitEnergy = true;
        OnLaunchOutEnergy();
    }
}

namespace {

// The message strip's rest height: 250, lowered out of the notch band on notched screens.
float StripRestHeight() {
    return 250.0f + (Boot::IsiPhoneX() ? static_cast<float>(iPhoneXAutoOffset::OffsetSize) : 0.0f);
}

// The strip is its background and its label, moved and shown together.
void PlaceStrip(GameObject* bg, GameObject* label, float y, bool shown) {
    for (GameObject* o : {bg, label})
        if (o) {
            // A slide still running would overwrite the position set next, so it is ended first.
            // Only y is chosen here; x stays as laid out.
            Tweens::Kill(o);
            o->transform().SetLocalPosition({o->transform().LocalPosition().x, y, 0});
            o->SetActive(shown);
        }
}

}  // namespace

// Closing the panel also ends a message in progress. The routine is stopped before the strip is
// placed, otherwise it would resume and slide the hidden strip.
void UI_ResultsPopup::OnLaunchOutEnergy() {
    if (message_) StopCoroutine(message_);
    message_ = {};
    PlaceStrip(messagerBg ? &messagerBg->gameObject() : nullptr, messagerLabel ? &messagerLabel->gameObject() : nullptr,
               StripRestHeight(), false);
    if (GameObject* panel = EnergyFader.Get()) panel->SetActive(false);
}

void UI_ResultsPopup::ShowTopMessage(const std::string& text, bool isError) {
    Label* label = messagerLabel.Get();
    if (!label) return;
    label->SetText(text);
    label->SetEffectColor(isError ? Color{0.631f, 0, 0.275f, 1} : Color{0.188f, 0.286f, 0, 1});
    if (Sprite* bg = messagerBg.Get()) bg->SetColor(isError ? msgOffColor : msgOnColor);
    // A new message replaces the running one, whose remaining steps would otherwise move and hide
    // the strip too early.
    if (message_) StopCoroutine(message_);
    message_ = StartCoroutine(MessageRoutine());
}

// The strip starts at rest height, slides down 50 in 0.8 s, stays 1.5 s, returns in 0.4 s and is
// hidden: 250, 200, 250 on a screen without a notch, about 2.7 s in all.
Routine UI_ResultsPopup::MessageRoutine() {
    // Looked up afresh at each use, since either object may disappear during one of the waits.
    auto bg = [this] { return messagerBg ? &messagerBg->gameObject() : nullptr; };
    auto label = [this] { return messagerLabel ? &messagerLabel->gameObject() : nullptr; };
    const float y = StripRestHeight();
    PlaceStrip(bg(), label(), y, true);
    co_await Wait::NextFrame();
    for (GameObject* o : {bg(), label()})
        if (o) Tweens::MoveLocalY(*o, y - 50, 0.8f)->SetEase(Ease::OutQuart);
    co_await Wait::Seconds(0.8f);
    co_await Wait::Seconds(1.5f);
    for (GameObject* o : {bg(), label()})
        if (o) Tweens::MoveLocalY(*o, y, 0.4f)->SetEase(Ease::InQuint);
    co_await Wait::Seconds(0.4f);
    for (GameObject* o : {bg(), label()})
        if (o) o->SetActive(false);
}

void UI_ResultsPopup::ReflashTopAnchor() {
    if (UI_ResultsEnergy_Widget* e = EnergyCounter.Get()) e->ChangeValue();
    if (UI_ResultsGems_Widget* g = GemCounter.Get()) g->ChangeValue();
}

void UI_ResultsPopup::HighlightEnergy() {
    if (UI_ResultsEnergy_Widget* e = EnergyCounter.Get()) e->Highlight();
}

void UI_ResultsPopup::HighlightGems() {
    if (UI_ResultsGems_Widget* g = GemCounter.Get()) g->Highlight();
}

void UI_ResultsPopup::OnShowTTShare() {
    // The publisher's share is an empty operation on this platform: the first tap only asks
    // it to stop the screen recording, the later ones ask for the share.
    if (IsFirstOpenShare) {
        OrsinaSDKManager::GetInstance()->StopLuPing();
        IsFirstOpenShare = false;
        return;
    }
    GeneralManager::shareTouTiao();
}

void UI_ResultsPopup::ShowShareToast(const std::string& text) {
    if (Label* l = GetRewardInPopShare.Get()) {
        l->gameObject().SetActive(true);
        l->SetText(text);
        // An earlier toast leaves the label faded to 0.4, so full opacity is restored before the
        // next fade.
        l->SetAlpha(1);
        VelbrookTools::DOAlpha(*l, 0.4f, 3);
        GameObject& toast = l->gameObject();
        toast.transform().SetLocalPosition({toast.transform().LocalPosition().x, 515, 0});
        // The completion runs 3 s later, when the toast may no longer exist; it therefore keeps a
        // handle and resolves it then.
        Handle<GameObject> h = toast.GetHandle();
        Tweens::MoveLocalY(toast, 560, 3)->OnComplete([h] {
            if (GameObject* o = h.Get()) {
                o->SetActive(false);
                // The rise of 45 units is undone so that the hidden label rests at its starting
                // height.
                o->transform().SetLocalPosition({o->transform().LocalPosition().x, 515, 0});
            }
        });
    }
    ResetLevelButton();
    ReflashTopAnchor();
    if (GameObject* s = shareButton.Get()) s->SetActive(false);
}

}  // namespace qm
