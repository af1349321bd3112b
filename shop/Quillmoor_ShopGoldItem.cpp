/*
 * Runs the shop tile that hands out gold, free or for a video. CurrentState derives the tile's
 * state from the shared video counters on each call, so the tile keeps no copy that could go
 * stale. A tap enters FreeOrADGetGold, which either pays through GetReward at once or goes by way
 * of the month-card offer to PlayVideo and the ADGoldClicked routine, which pays once the answer
 * is in. Both paths update the counter before they call GetReward, because GetReward ends in
 * Reflash, which redraws the tile from those counters. Build must run before InitData, which shows
 * and hides the elements Build wires.
 */
#include "shop/Quillmoor_ShopGoldItem.h"

#include <string>

#include "battle/effects/FXManager.h"
#include "data/Tuning.h"
#include "lobby/UI_MainScreen.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "profile/UserProfile.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/boot/GeneralManager.h"
#include "shell/hud/UI_HUD.h"
#include "shell/popups/PopupHelper.h"
#include "shell/popups/PopupLayout.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/PunchScaleHelp.h"
#include "shell/util/VelbrookTools.h"
#include "shop/Quillmoor_VideoTime.h"
#include "shop/RewardedVideo.h"

namespace qm {

namespace {

// Does nothing for an empty handle or an object that is gone, so callers need not check optional
// elements such as gemPrice.
void SetShown(const Handle<GameObject>& h, bool on) {
    if (GameObject* o = h.Get()) o->SetActive(on);
}

// Sends the player's progress on both sides along with the outcome. Called for watched and failed
// videos alike, but not for the free claim.
void ReportVideo(DataUpEnums::CompleteOrNot result) {
    Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForWatchVideo(
        UserProfile::GetMaxLevelIndex(false), UserProfile::GetMaxLevelIndex(true), UserProfile::LevelIDLast(),
        UserProfile::LevelStarLast(), DataUpEnums::VideoPointID::Gold, result);
}

}  // namespace

// The badges and captions hang under the price background, so hiding that background in the
// exhausted state takes them off the screen with it. The count, the no-more text, the pin and the
// mask are children of the tile itself and are switched one by one.
void Quillmoor_ShopGoldItem::Build(GameObject& tile, Quillmoor_ShopGoldItem& item, GameObject* tileGemPrice) {
    if (tileGemPrice) item.gemPrice = tileGemPrice->GetHandle();
    Sprite* back = PopupLayout::AddSpriteChild(tile, "PriceBackground", "Button_green", {0, -46, 0}, 170, 56, 5);
    PopupLayout::HideArtName(*back);
    item.priceBackground = back->gameObject().GetHandle();
    item.freeBadge = PopupLayout::AddLabel(back->gameObject(), "FreeBadge", LanguageManager::Get("shop_gold_free"), 30,
                                           {0, 2, 0}, 160, 6, Color::White())
                         ->gameObject()
                         .GetHandle();
    GameObject* video = GameObject::Create("VideoBadge", &back->gameObject()).Get();
    item.videoBadge = video->GetHandle();
    PopupLayout::AddSpriteChild(*video, "Icon", "shop_video_icon", {-50, 0, 0}, 40, 32, 6);
    PopupLayout::AddLabel(*video, "Caption", LanguageManager::Get("shop_gold_video"), 26, {18, 1, 0}, 110, 6,
                          Color::White());
    // Emptied first so that building again leaves no handles to the labels of an earlier build.
    item.freeADGoldInfoLabel.clear();
    Label* count = PopupLayout::AddLabel(tile, "VideoCount", "", 19, {0, -80, 0}, 210, 6, Color::White());
    item.freeADGoldInfoLabel.push_back(count->GetHandle<Label>());
    item.noMoreState = PopupLayout::AddLabel(tile, "NoMore", LanguageManager::Get("shop_gold_nomore"), 26,
                                             {0, -44, 0}, 200, 6, Color{0.85f, 0.85f, 0.9f, 1})
                           ->gameObject()
                           .GetHandle();
    Sprite* pin = PopupLayout::AddSpriteChild(tile, "NotificationPin", "shop_pin", {86, 106, 0}, 30, 30, 7);
    item.ShopNotificationPin = pin->gameObject().GetHandle();
    // The mask covers the whole screen over the tile: no tap reaches the shop while it is up.
    Sprite* mask = PopupLayout::AddSpriteChild(tile, "Mask", "Blackout_black", {0, 0, 0}, 2000, 3000, 30,
                                               Color{0, 0, 0, 0.01f});
    PopupLayout::HideArtName(*mask);
    // The empty handler is deliberate: the mask is a button so that it takes the taps itself, and
    // it has nothing to do with them.
    PopupHelper::RegisterButton(&mask->gameObject(), [] {}, false);
    item.Mask = mask->gameObject().GetHandle();
    mask->gameObject().SetActive(false);
}

// The free claim is tested first, so an unspent one wins whatever the video count is. After that
// the limit is exclusive: with a limit of 5, a count of 4 still gives Video and a count of 5 gives
// Exhausted.
Quillmoor_ShopGoldItem::State Quillmoor_ShopGoldItem::CurrentState() {
    const Quillmoor_VideoTime& v = Quillmoor_VideoTime::GetInstance();
    if (v.GoldFreeGet()) return State::Free;
    return v.GoldADTime() < Tuning::GoldADGetMaxNum ? State::Video : State::Exhausted;
}

void Quillmoor_ShopGoldItem::InitData(int index) {
    _index = index;
    const Tuning::IntArray packages = Tuning::ShopCoinPackages();
    // An empty package list must not be indexed. The amount is then 0, and a claim still runs its
    // whole course but adds nothing.
    _goldNum = packages.empty() ? 0 : packages[0];
    if (packages.empty()) Log::Error("Quillmoor_ShopGoldItem: no gold packages; the free tile grants nothing");
    SetShown(gemPrice, false);
    SetShown(ShopNotificationPin, Quillmoor_VideoTime::GetInstance().GoldFreeGet());
    // The tap handler keeps a handle instead of `this`, so a tap that arrives after the tile is
    // destroyed finds nothing and ends there.
    Handle<Quillmoor_ShopGoldItem> self = GetHandle<Quillmoor_ShopGoldItem>();
    PopupHelper::RegisterButton(&gameObject(), [self, index] {
        if (Quillmoor_ShopGoldItem* item = self.Get()) item->FreeOrADGetGold(index);
    }, false);
    Reflash();
}

// Rewrites every state-dependent element from one reading of the state, so exactly one of the free
// badge, video badge and no-more text is switched on. The pin is left out: InitData and the free
// claim set it.
void Quillmoor_ShopGoldItem::Reflash() {
    const State state = CurrentState();
    SetShown(priceBackground, state != State::Exhausted);
    SetShown(freeBadge, state == State::Free);
    SetShown(noMoreState, state == State::Exhausted);
    SetShown(videoBadge, state == State::Video);
    const std::string text = LanguageManager::Get("free_energyVideo") + "(" +
                             std::to_string(Quillmoor_VideoTime::GetInstance().GoldADTime()) + "/" +
                             std::to_string(Tuning::GoldADGetMaxNum) + ")" + LanguageManager::Get("timer");
    // With 2 videos watched and a limit of 5 the middle of the text reads "(2/5)". The text is set
    // in all states, but the label shows only in the video state.
    for (const Handle<Label>& h : freeADGoldInfoLabel)
        if (Label* l = h.Get()) {
            l->SetText(text);
            l->gameObject().SetActive(state == State::Video);
        }
}

void Quillmoor_ShopGoldItem::FreeOrADGetGold(int) {
    // Two separate locks: `clicked` swallows a double tap for a tenth of a second, while
    // `videoPending_` holds for as long as a video is unanswered.
    if (clicked || videoPending_) return;
    clicked = true;
    // The handle is passed as a parameter and not captured: a coroutine copies its parameters into
    // its own frame, whereas captures stay in the lambda object, which dies at the end of this
    // statement, before the wait is over.
    StartCoroutine([](Handle<Quillmoor_ShopGoldItem> me) -> Routine {
        co_await Wait::Seconds(0.1f);
        if (Quillmoor_ShopGoldItem* item = me.Get()) item->clicked = false;
    }(GetHandle<Quillmoor_ShopGoldItem>()));
    Quillmoor_VideoTime& v = Quillmoor_VideoTime::GetInstance();
    switch (CurrentState()) {
        case State::Free:
            // The claim is spent before it is paid. GetReward redraws the tile, and with the flag
            // still set it would draw the free badge again.
            v.SetGoldFreeGet(false);
            SetShown(ShopNotificationPin, false);
            GetReward();
            if (UI_MainScreen* lobby = UI_MainScreen::Instance().Get()) lobby->CheckForShopAndChest();
            break;
        case State::Video:
            // Nothing is counted or paid here. The offer may call back much later, so the callback
            // looks the tile up again through its handle.
            RewardedVideo::OfferMonthCardOrPlay([self = GetHandle<Quillmoor_ShopGoldItem>()] {
                if (Quillmoor_ShopGoldItem* item = self.Get()) item->PlayVideo();
            });
            break;
        case State::Exhausted: break;
    }
    AnimateClick();
}

void Quillmoor_ShopGoldItem::AnimateClick() {
    if (PunchScaleHelp* punch = gameObject().GetComponent<PunchScaleHelp>()) punch->Play({0.05f, 0.05f, 0.05f}, 0.2f, 3, 0.5f);
    Sprite* sprite = gameObject().GetComponent<Sprite>();
    // Falls back to a child named "ItemButton" when the tile has no sprite of its own. With
    // neither, the flash is skipped.
    if (!sprite)
        if (GameObject* button = gameObject().FindChild("ItemButton")) sprite = button->GetComponent<Sprite>();
    if (!sprite) return;
    // A flash still running is finished before the colour is read. Otherwise a quick second tap
    // would take a half-faded colour as the base, and the tile would stay too bright.
    Tweens::Complete(&sprite->gameObject(), TweenPart::Color);
    const Color base = sprite->GetColor();
    VelbrookTools::DoColor(*sprite, base * 3.0f, base, 0.25f);
}

void Quillmoor_ShopGoldItem::ShowMask(bool on) { SetShown(Mask, on); }

void Quillmoor_ShopGoldItem::PlayVideo() {
    // Checked again because the month-card offer can sit between the tap and this call, and the
    // counters may have changed meanwhile.
    if (videoPending_ || CurrentState() != State::Video) return;
    videoPending_ = true;
    ShowMask(true);
    // The request goes out before the two routines start, since both watch the wait flag that
    // belongs to it.
    RewardedVideo::Request();
    // This lowers the mask only. `videoPending_` stays set until the answer is in, so this tile
    // still ignores taps after the mask has gone.
    StartCoroutine(RewardedVideo::HideMaskIfSlow([self = GetHandle<Quillmoor_ShopGoldItem>()] {
        if (Quillmoor_ShopGoldItem* item = self.Get()) item->ShowMask(false);
    }));
    StartCoroutine(ADGoldClicked());
}

// Waits for the answer, then counts and pays a watched video, or plays the error sound for a
// failed one. A failed video leaves the count as it was, so it uses up none of the day's
// allowance.
Routine Quillmoor_ShopGoldItem::ADGoldClicked() {
    co_await RewardedVideo::AwaitAnswer();
    if (RewardedVideo::TakeAnswer()) {
        Quillmoor_VideoTime& v = Quillmoor_VideoTime::GetInstance();
        // Counted before GetReward, so the redraw shows the new count and turns to the no-more
        // state when this was the last video.
        v.SetGoldADTime(v.GoldADTime() + 1);
        ReportVideo(DataUpEnums::CompleteOrNot::Complete);
        GetReward();
    } else {
        ReportVideo(DataUpEnums::CompleteOrNot::NotComplete);
        if (SoundManager* sound = SoundManager::Instance().Get()) sound->PlaySfx(AudioConfig::Error);
    }
    // Runs after either outcome. Without it the tile would refuse taps for good.
    ShowMask(false);
    videoPending_ = false;
}

void Quillmoor_ShopGoldItem::GetReward() {
    // The gold is in the profile before any effect starts, so a missing effects manager or HUD
    // costs only the animation.
    UserProfile::SetGold(UserProfile::Gold() + _goldNum);
    FXManager* fx = FXManager::Instance().Get();
    UI_HUD* hud = UI_HUD::Instance().Get();
    if (fx && hud) fx->ShowFlyingItemFX(Vec3{0, 0, 0}, hud->GetGoldPos(), _goldNum, Enums::ItemType::Gold);
    Reflash();
}

}  // namespace qm
