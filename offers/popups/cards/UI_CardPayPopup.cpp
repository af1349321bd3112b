/*
 * Runs the card popup from opening to leaving: it fills the labels, shows the button that fits
 * each card's state, and turns taps and purchase events into reward popups. A buy tap only starts
 * a purchase; the result comes back through the Events hub, and its handler leaves the card's
 * activation in GeneralManager::PayOutStep for OpenReward to hand on. Daily claims skip the hub
 * and pass their own step through ClaimDay. Both paths set rewardOpen_, by which Update refreshes
 * the buttons and then leaves once the reward popup is gone. Leaving goes through StateManager,
 * whose notice calls Close.
 */
#include "offers/popups/cards/UI_CardPayPopup.h"

#include <functional>
#include <string>
#include <utility>

#include "heroes/growth/UI_AmuletPopup.h"
#include "heroes/roster/UI_HeroesPopup.h"
#include "offers/catalogue/packs/Quillmoor_MonthCardPayDB.h"
#include "offers/catalogue/tables/Quillmoor_PayConfig.h"
#include "offers/catalogue/packs/Quillmoor_WeekCardPayDB.h"
#include "offers/popups/frame/OfferPopupFrame.h"
#include "data/Tuning.h"
#include "platform/core/Log.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "profile/UserProfile.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "results/UI_RewardPopup.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/boot/GeneralManager.h"
#include "shell/hud/UI_HUD.h"
#include "shell/state/Events.h"
#include "shell/state/StateManager.h"
#include "shell/text/LanguageManager.h"
#include "shop/Purchaser.h"

namespace qm {

namespace {

using S = Enums::ScreenState;
using Gift = Enums::MatchDBGiftType;

Handle<UI_CardPayPopup>& Current() {
    static Handle<UI_CardPayPopup> h;
    return h;
}

// Empty handles are skipped: the template fills just the first of the two slots.
void SetLabels(const UI_CardPayPopup::Labels& set, const std::string& text) {
    for (const Handle<Label>& h : set)
        if (Label* l = h.Get()) l->SetText(text);
}

void Show(const Handle<GameObject>& object, bool on) {
    if (GameObject* o = object.Get()) o->SetActive(on);
}

void PlayMagicChest() {
    if (Handle<SoundManager> sound = SoundManager::Instance()) sound->PlaySfx(AudioConfig::MagicChest, true);
}

void TurnOffHud() {
    if (Handle<UI_HUD> hud = UI_HUD::Instance()) hud->TurnOff();
}

// Pastes the name of a report method and gives it the four progress values. It has no trailing
// semicolon, so a use still forms one statement in an if/else without braces.
#define QM_CARD_REPORT(call)                                                                              \
    Quillmoor_DataUpLoading::GetInstance().call(UserProfile::GetMaxLevelIndex(false),                     \
                                                UserProfile::GetMaxLevelIndex(true), UserProfile::LevelIDLast(), \
                                                UserProfile::LevelStarLast())

}  // namespace

Handle<UI_CardPayPopup> UI_CardPayPopup::Instance() { return Current(); }

void UI_CardPayPopup::Awake() { Current() = GetHandle<UI_CardPayPopup>(); }

void UI_CardPayPopup::OnDestroy() {
    if (Current().Get() == this) Current() = Handle<UI_CardPayPopup>();
    launchSub_ = {};
    monthSub_ = {};
    weekSub_ = {};
}

void UI_CardPayPopup::Start() {
    Current() = GetHandle<UI_CardPayPopup>();
    const bool chinese = LanguageManager::Language() == LanguageManager::Locations::ChineseSimplified;
    Show(monthInfo1, chinese);
    Show(weekInfo1, chinese);
    Show(freeInfo1, chinese);
    if (GameObject* caption = freeInfo2.Get()) {
        Vec3 p = caption->transform().LocalPosition();
        // Without Chinese the caption keeps the template's -52.5; in Chinese, where freeInfo1 is
        // shown too, it moves to -31.8. Only x changes.
        p.x = chinese ? -31.8f : -52.5f;
        caption->transform().SetLocalPosition(p);
    }
    QM_CARD_REPORT(UpLoadingDataForCardPayPopOpen);
    // Without a hub the popup still opens, but no launch notice or purchase result reaches it.
    if (Events* hub = Events::Instance().Get()) {
        Handle<UI_CardPayPopup> self = GetHandle<UI_CardPayPopup>();
        launchSub_ = hub->UI_On_CardPay.Subscribe([self](bool on) {
            if (auto* p = self.Get()) p->OnLaunchPopup(on);
        });
        monthSub_ = hub->UI_On_PurchaseMonthCardFinished.Subscribe([self](bool ok) {
            if (auto* p = self.Get()) p->OnPurchaseMonthFinished(ok);
        });
        weekSub_ = hub->UI_On_PurchaseWeekCardFinished.Subscribe([self](bool ok) {
            if (auto* p = self.Get()) p->OnPurchaseWeekFinished(ok);
        });
    }
    if (Widget* panel = contentFader.Get()) OfferPopupFrame::FitToScreen(panel->gameObject());
    Setup();
    LaunchPopup();
}

void UI_CardPayPopup::Setup() {
    clicked = false;
    const std::string month = Purchaser::kProductIDMonthCadSale();
    const std::string week = Purchaser::kProductIDWeekCadSale();
    if (OfferPopupFrame::PayOpen()) {
        // Empty for a product the price list does not know.
        SetLabels(monthBuyPriceLabels, Quillmoor_PayConfig::GetShowPriceByPayName(OfferPopupFrame::ListedName(month)));
        SetLabels(weekBuyPriceLabels, Quillmoor_PayConfig::GetShowPriceByPayName(OfferPopupFrame::ListedName(week)));
    } else {
        SetLabels(monthBuyPriceLabels, LanguageManager::Get("getReward"));
        SetLabels(weekBuyPriceLabels, LanguageManager::Get("getReward"));
    }
    SetLabels(monthDailyGemLabels, std::to_string(Tuning::MonthCardReward_Daily));
    SetLabels(monthBuyGetGemLabels, std::to_string(Tuning::MonthCardReward_Free));
    SetLabels(weekDailyGemLabels, std::to_string(Tuning::WeekCardReward_Daily));
    SetLabels(weekBuyGetGemLabels, std::to_string(Tuning::WeekCardReward_Free));
    SetLabels(freeDailyGemLabels, std::to_string(Tuning::FreeCard_Daily));
    // The number is joined straight to the text: with " days" it gives "30 days". It is fixed
    // here, so another card length has to be changed here as well.
    const std::string days = "30" + LanguageManager::Get("daytitle");
    SetLabels(monthDayLabels, days);
    SetLabels(weekDayLabels, days);
    ReflashButton();

    Handle<UI_CardPayPopup> self = GetHandle<UI_CardPayPopup>();
    // Takes the method as a member pointer and calls it through the handle, so a tap after the
    // popup's destruction does nothing.
    auto bind = [&self](const Handle<GameObject>& button, void (UI_CardPayPopup::*act)(), bool animated) {
        RegisterButton(button.Get(), [self, act] {
            if (auto* p = self.Get()) (p->*act)();
        }, animated);
    };
    bind(closeButton, &UI_CardPayPopup::BackClicked, true);
    bind(monthBuyButton, &UI_CardPayPopup::MonthPayClicked, true);
    bind(weekBuyButton, &UI_CardPayPopup::WeekPayClicked, true);
    bind(monthGetButton, &UI_CardPayPopup::MonthGetRewardClicked, true);
    bind(weekGetButton, &UI_CardPayPopup::WeekGetRewardClicked, true);
    bind(freeGetButton, &UI_CardPayPopup::FreeGetRewardClicked, true);
    bind(monthRewardBg, &UI_CardPayPopup::ShowItemInfo, false);
    bind(weekRewardBg, &UI_CardPayPopup::ShowItemInfo, false);
    bind(freeRewardBg, &UI_CardPayPopup::ShowItemInfo, false);
}

void UI_CardPayPopup::LaunchPopup() { OfferPopupFrame::LaunchTween(blackout.Get(), contentFader.Get(), border.Get(), 0.8f); }

// Reads the stored card states anew on each call and shows one of three buttons per paid card: buy
// when inactive, claim when active with the day open, claimed when active with the day used. For
// example, active = true with claim = false shows the unlock mark and the claimed marker and hides
// the lock, buy and claim.
void UI_CardPayPopup::ReflashButton() {
    struct Side {
        bool active, claim;
        const Handle<GameObject>&lock, &unlock, &buy, &get, &got;
    };
    const Side sides[] = {
        {Quillmoor_MonthCardPayDB::getMonthCardPayState(), Quillmoor_MonthCardPayDB::getCanGetMonthCardDay(),
         monthLockGameObject, monthUnLockGameObject, monthBuyButton, monthGetButton, monthAlreadGetButton},
        {Quillmoor_WeekCardPayDB::getWeekCardPayState(), Quillmoor_WeekCardPayDB::getCanGetWeekCardDay(),
         weekLockGameObject, weekUnLockGameObject, weekBuyButton, weekGetButton, weekAlreadGetButton},
    };
    for (const Side& s : sides) {
        Show(s.lock, !s.active);
        Show(s.unlock, s.active);
        Show(s.buy, !s.active);
        Show(s.get, s.active && s.claim);
        Show(s.got, s.active && !s.claim);
    }
    const bool free = UserProfile::CanGetFreeCardDay();
    Show(freeGetButton, free);
    Show(freeAlreadGetButton, !free);
}

void UI_CardPayPopup::ShowItemInfo() {
    if (GeneralManager::CreateItemForGameInfoPopup) GeneralManager::CreateItemForGameInfoPopup(Enums::ItemType::Gems, -1, false);
}

void UI_CardPayPopup::Buy(bool month) {
    // Blocks Back, which checks clicked, so the popup stays while the purchase starts.
    clicked = true;
    if (Purchaser* purchaser = GeneralManager::Purchaser.Get()) {
        if (month) purchaser->BuyMonthCardPayGift();
        else purchaser->BuyWeekCardPayGift();
    } else {
        Log::Warning("UI_CardPayPopup: no purchaser; the card is not bought");
    }
    // The pay switch off may have closed the popup inside the call.
    if (!closing_) StartCoroutine(CDForClicked());
}

Routine UI_CardPayPopup::CDForClicked() {
    co_await Wait::Seconds(OfferPopupFrame::kGuardSeconds);
    // Back works again after the wait, even when no purchase result has come.
    clicked = false;
}

void UI_CardPayPopup::MonthPayClicked() { Buy(true); }
void UI_CardPayPopup::WeekPayClicked() { Buy(false); }

void UI_CardPayPopup::MonthGetRewardClicked() {
    // A tap is dropped when the day is used up or another claim is still waiting, before any
    // report is sent.
    if (!Quillmoor_MonthCardPayDB::getCanGetMonthCardDay() || GeneralManager::ClaimWaiting()) return;
    QM_CARD_REPORT(UpLoadingDataForMonthCardDailyGet);
    // The day is closed by the reward popup's grant of its gems, in the same commit.
    ClaimDay(Gift::MonthDailyCardGet, [] {
        // Checked again because the step runs later than the tap: on a day closed in between it
        // writes nothing and returns false.
        if (!Quillmoor_MonthCardPayDB::getCanGetMonthCardDay()) return false;
        Quillmoor_MonthCardPayDB::setCanGetMonthCardDay(false);
        return true;
    });
}

void UI_CardPayPopup::WeekGetRewardClicked() {
    if (!Quillmoor_WeekCardPayDB::getCanGetWeekCardDay() || GeneralManager::ClaimWaiting()) return;
    QM_CARD_REPORT(UpLoadingDataForWeekCardDailyGet);
    ClaimDay(Gift::WeekDailyCardGet, [] {
        if (!Quillmoor_WeekCardPayDB::getCanGetWeekCardDay()) return false;
        Quillmoor_WeekCardPayDB::setCanGetWeekCardDay(false);
        return true;
    });
}

void UI_CardPayPopup::FreeGetRewardClicked() {
    if (!UserProfile::CanGetFreeCardDay() || GeneralManager::ClaimWaiting()) return;
    QM_CARD_REPORT(UpLoadingDataForFreeCardDailyGet);
    LaunchFreeGiftSuccessful();
}

// Makes no check of its own before opening; the step still refuses a day already used.
void UI_CardPayPopup::LaunchFreeGiftSuccessful() {
    ClaimDay(Gift::FreeCardGet, [] {
        if (!UserProfile::CanGetFreeCardDay()) return false;
        UserProfile::SetCanGetFreeCardDay(false);
        return true;
    });
}

void UI_CardPayPopup::ClaimDay(Gift kind, GeneralManager::ClaimStep step) {
    TurnOffHud();
    // The kind and the row list are shared state and are set before the reward popup is opened; a
    // daily claim names no row, so a purchase's {1} must not stay behind.
    GeneralManager::NowStoreGiftType = kind;
    GeneralManager::NowStoreGiftIndex.clear();
    Handle<UI_CardPayPopup> self = GetHandle<UI_CardPayPopup>();
    if (GeneralManager::OpenClaimReward(std::move(step), [self] {
            if (UI_CardPayPopup* p = self.Get()) p->ReflashButton();
        })) {
        // Set only when the popup did open. Otherwise Update would find no reward popup on the
        // next frame and take that for a closed one, and the card popup would leave.
        rewardOpen_ = true;
    }
    PlayMagicChest();
}

void UI_CardPayPopup::OnPurchaseMonthFinished(bool success) { OnPurchaseFinished(true, success); }
void UI_CardPayPopup::OnPurchaseWeekFinished(bool success) { OnPurchaseFinished(false, success); }

// On failure it plays the error sound and writes nothing, so the card can be tried again. On
// success the order matters: PayOutStep is filled first, because the launch method below empties
// it when opening the reward popup.
void UI_CardPayPopup::OnPurchaseFinished(bool month, bool success) {
    if (!success) {
        if (Handle<SoundManager> sound = SoundManager::Instance()) sound->PlaySfx(AudioConfig::Error);
        return;
    }
    // The card of the event is the one bought, whichever side was tapped last.
    if (month) QM_CARD_REPORT(UpLoadingDataForMonthCardPayBuy);
    else QM_CARD_REPORT(UpLoadingDataForWeekCardPayBuy);
    const std::string product = month ? Purchaser::kProductIDMonthCadSale() : Purchaser::kProductIDWeekCadSale();
    const float price = OfferPopupFrame::Price(product);
    // The card's activation and the price go with the reward popup's grant of the purchase
    // gems and the order's ledger record, in one commit: a kill before it leaves the order
    // for the payer to offer again with nothing of it written, a kill after it keeps all,
    // and an order granted before writes neither again.
    GeneralManager::PayOutStep = [month, price] {
        // month and price are held by value and the popup is not captured, so the step works even
        // if the popup is gone. A total of 10 and a price of 5 give 15.
        UserProfile::SetTotalPay(UserProfile::TotalPay() + price);
        if (month) Quillmoor_MonthCardPayDB::BuyMonthCard();
        else Quillmoor_WeekCardPayDB::BuyWeekCard();
    };
    if (month) LaunchPurchasedMonthGiftSuccessful();
    else LaunchPurchasedWeekGiftSuccessful();
    if (Events* hub = Events::Instance().Get()) hub->UI_MARKET_PURCHASED();
}

void UI_CardPayPopup::LaunchPurchasedMonthGiftSuccessful() {
    TurnOffHud();
    GeneralManager::NowStoreGiftType = Gift::MonthCardPay;
    GeneralManager::NowStoreGiftIndex = {1};
    OpenReward();
    // The card may not be active yet here, as the step runs with the grant; Update repeats the
    // refresh while the reward popup is open.
    ReflashButton();
}

void UI_CardPayPopup::LaunchPurchasedWeekGiftSuccessful() {
    TurnOffHud();
    GeneralManager::NowStoreGiftType = Gift::WeekCardPay;
    GeneralManager::NowStoreGiftIndex = {1};
    OpenReward();
    ReflashButton();
}

// Takes the step out of PayOutStep and leaves null there, so one purchase's record cannot be
// handed to a later reward popup.
void UI_CardPayPopup::OpenReward() {
    // A purchase's record waits in PayOutStep, written by its success; nothing else opens
    // the reward popup here.
    std::function<void()> step = std::exchange(GeneralManager::PayOutStep, nullptr);
    if (GeneralManager::OpenPurchaseReward(std::move(step), GeneralManager::GrantingUnpaid())) {
        rewardOpen_ = true;
    } else {
        // Nothing grants the purchase then: its state is not written and its order is left
        // unconfirmed, for the payer to offer again.
        Log::Warning("UI_CardPayPopup: the reward popup did not open; nothing of a purchase is written");
    }
    PlayMagicChest();
}

void UI_CardPayPopup::OnLaunchPopup(bool on) {
    if (!on) Close();
}

// Works only while CardPay is the screen state, and sets clicked against a second tap. The target
// is picked in steps: from LevelDetails it is LevelDetails, from the lobby MainLobby. From Levels
// with ToMonthADCancelScreen set, LevelDetails is chosen first and Levels then replaces it.
void UI_CardPayPopup::BackClicked() {
    if (StateManager::ScreenState() != S::CardPay || clicked) return;
    clicked = true;
    S target = S::MainLobby;
    if (StateManager::PreviousState() == S::LevelDetails || GeneralManager::ToMonthADCancelScreen != S::None) {
        // Used up here so that it does not steer a later visit.
        GeneralManager::ToMonthADCancelScreen = S::None;
        target = S::LevelDetails;
    } else {
        if (Handle<UI_HeroesPopup> heroes = UI_HeroesPopup::Instance()) heroes->MonthADBack();
        if (Handle<UI_AmuletPopup> amulets = UI_AmuletPopup::Instance()) amulets->CallItQuits();
    }
    if (StateManager::PreviousState() == S::Levels) target = S::Levels;
    // Leaving CardPay raises its launch notice with false, which closes the popup.
    StateManager::GoTo(target);
}

void UI_CardPayPopup::ClosePop() { BackClicked(); }

void UI_CardPayPopup::CallItQuits() { Close(); }

void UI_CardPayPopup::Close() {
    // Both the launch notice and CallItQuits lead here; QuitPopup must start once.
    if (closing_) return;
    closing_ = true;
    QuitPopup(true);
}

void UI_CardPayPopup::Update() {
    if (closing_) return;
    // A purchase's card is written when the reward popup grants it, on its first frame.
    if (rewardOpen_) ReflashButton();
    if (rewardOpen_ && !UI_RewardPopup::Instance) {
        // The reward popup a purchase or claim opened was closed: the card popup leaves too.
        rewardOpen_ = false;
        ClosePop();
        // Ends the frame here, so an Escape pressed in it is not taken as a second Back.
        return;
    }
    if (Input::GetKeyDown(KeyCode::Escape)) BackClicked();
}

}  // namespace qm
