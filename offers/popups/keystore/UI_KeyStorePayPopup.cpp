/*
 * Runs the key store: three tabs of pack cards, a countdown to the end of the tab's period, and
 * the purchase and advert flows. Start subscribes to the hub and builds the first tab; after that
 * Update drives the countdown and the taps drive the rest. A tap sets _clicked, which blocks
 * further taps until a short cooldown clears it. A purchase comes back through a hub event and an
 * advert through GeneralManager's flags, and both end in LaunchPurchasedKeyStoreGiftSuccessful,
 * which opens the reward popup. The pack's taken state is written with that grant, not at the tap.
 */
#include "offers/popups/keystore/UI_KeyStorePayPopup.h"

#include <algorithm>
#include <cstdio>

#include "offers/catalogue/grids/Quillmoor_LeftStoreGridWidget.h"
#include "offers/catalogue/grids/Quillmoor_StoreGridWidget.h"
#include "offers/catalogue/packs/Quillmoor_KeyStorePayDB.h"
#include "offers/catalogue/packs/Quillmoor_MonthCardPayDB.h"
#include "offers/catalogue/tables/Quillmoor_PayConfig.h"
#include "offers/catalogue/timers/Quillmoor_KeyStorePayOutTime.h"
#include "offers/popups/frame/OfferPopupFrame.h"
#include "offers/popups/keystore/UI_KeyStorePayItem.h"
#include "data/SpiritDB.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"
#include "profile/UserProfile.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "results/UI_RewardPopup.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/boot/Boot.h"
#include "shell/boot/GeneralManager.h"
#include "shell/hud/UI_HUD.h"
#include "shell/state/Events.h"
#include "shell/state/StateManager.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/ScreenX.h"
#include "shell/util/iPhoneXAutoOffset.h"
#include "shop/Purchaser.h"
#include "shop/Quillmoor_VideoTime.h"

namespace qm {

namespace {

using S = Enums::ScreenState;
using Gift = Enums::MatchDBGiftType;

// One handle for the whole program, which the cards use to reach the open store. A function-local
// static is created at its first use, so it does not depend on start-up order.
Handle<UI_KeyStorePayPopup>& Current() {
    static Handle<UI_KeyStorePayPopup> h;
    return h;
}

void Show(const Handle<GameObject>& o, bool on) {
    if (GameObject* g = o.Get()) g->SetActive(on);
}

// The four progress values that the report calls here start with. It expands to a bare argument
// list, so it only works inside a call's parentheses.
#define QM_KEYSTORE_CONTEXT                                                                        \
    UserProfile::GetMaxLevelIndex(false), UserProfile::GetMaxLevelIndex(true), UserProfile::LevelIDLast(), \
        UserProfile::LevelStarLast()

// The product names of the price list carry no purchaser prefix.
std::string Unprefixed(const std::string& product) {
    // rfind with position 0 matches only at the very start, so a prefix text further inside a name
    // is left alone. A name without the prefix comes back as it is, which lets both forms be
    // compared.
    const std::string& prefix = Purchaser::ProductIdPrefix();
    return product.rfind(prefix, 0) == 0 ? product.substr(prefix.size()) : product;
}

}  // namespace

Handle<UI_KeyStorePayPopup> UI_KeyStorePayPopup::Instance() { return Current(); }

void UI_KeyStorePayPopup::Awake() { Current() = GetHandle<UI_KeyStorePayPopup>(); }

void UI_KeyStorePayPopup::OnDestroy() {
    // Cleared only when the handle still points here: a newer popup may have registered before
    // this one is destroyed, and it has to stay reachable.
    if (Current().Get() == this) Current() = Handle<UI_KeyStorePayPopup>();
    launchSub_ = {};
    purchaseSub_ = {};
}

void UI_KeyStorePayPopup::Start() {
    Current() = GetHandle<UI_KeyStorePayPopup>();
    Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForKeyStorePopOpen(QM_KEYSTORE_CONTEXT);
    if (Events* hub = Events::Instance().Get()) {
        // The callbacks hold a handle, so an event that comes after the popup is gone does
        // nothing.
        Handle<UI_KeyStorePayPopup> self = GetHandle<UI_KeyStorePayPopup>();
        launchSub_ = hub->UI_On_KeyStorePay.Subscribe([self](bool on) {
            if (auto* p = self.Get(); p && !on) p->Close();
        });
        purchaseSub_ = hub->UI_On_PurchaseKeyStoreGiftFinished.Subscribe([self](bool ok) {
            if (auto* p = self.Get()) p->OnPurchaseFinished(ok);
        });
    }
    // Set-up.
    UserProfile::SetIsFirstPopKeyStorePayOver(true);
    // Both lobby offer grids refresh their buttons.
    if (UI_HUD::RefreshOfferButtons) UI_HUD::RefreshOfferButtons();
    _clicked = false;
    if (GameObject* panel = contentFader.Get()) OfferPopupFrame::FitToScreen(*panel);
    _items.clear();
    if (GameObject* back = backButton.Get(); back && back->Parent()) backButtonNode = back->Parent()->GetHandle();
    // The Back button rests a quarter of the screen left of and below the centre, raised by half
    // the offset on an iPhone X. For a width of 800 and a height of 1200 on another device that is
    // (-200, -300), and it slides in from 75 lower, at (-200, -375).
    const int c = Boot::IsiPhoneX() ? iPhoneXAutoOffset::OffsetSize / 2 : 0;
    _buttonPos = {-0.25f * static_cast<float>(ScreenX::Width()),
                  -0.25f * static_cast<float>(ScreenX::Height()) + static_cast<float>(c), 0};
    _buttonPosOut = _buttonPos + Vec3{0, Boot::IsiPhoneX() ? -175.0f : -75.0f, 0};
    Handle<UI_KeyStorePayPopup> self = GetHandle<UI_KeyStorePayPopup>();
    // bind itself uses self by reference and lives only during Start. The inner handler outlives
    // it and therefore copies both the handle and the action.
    auto bind = [&self](const Handle<GameObject>& button, std::function<void(UI_KeyStorePayPopup&)> act) {
        RegisterButton(button.Get(), [self, act] {
            if (auto* p = self.Get()) act(*p);
        }, true);
    };
    bind(backButton, [](UI_KeyStorePayPopup& p) { p.BackClicked(); });
    // Both faces of a tab button get the same action. A tap on the face of the open tab ends in
    // UpdateGiftClick, which ignores the current tab.
    for (const auto& [button, tab] : {std::pair{dayCheck, 1}, {dayUnCheck, 1}, {weekCheck, 2}, {weekUnCheck, 2},
                                       {monthCheck, 3}, {monthUnCheck, 3}})
        bind(button, [tab = tab](UI_KeyStorePayPopup& p) { p.UpdateGiftClick(tab); });
    if (GameObject* anchor = buttonAnchor.Get()) anchor->transform().SetLocalPosition(_buttonPosOut);
    AnimateIntro(0);
    SetUpBtns();
    RestScrowView();
    // The argument only gives the number of packs, while their ids come from curClickType, so the
    // two have to name the same tab; here that means curClickType is still 1.
    CreateKeyStoreItem(1);
    // The period resets, then the cards show the states after them.
    Quillmoor_KeyStorePayDB::DealNewDay();
    ReflashItem();
    UpdateDayPin();
}

void UI_KeyStorePayPopup::AnimateIntro(float delay) { StartCoroutine(Intro(delay)); }

Routine UI_KeyStorePayPopup::Intro(float delay) {
    if (Widget* f = fader.Get()) f->SetAlpha(0);
    // Even without a delay one frame passes, so the moves begin after Start has placed the button
    // and made the cards.
    if (delay > 0) co_await Wait::Seconds(delay);
    else co_await Wait::NextFrame();
    if (GameObject* anchor = buttonAnchor.Get()) Tweens::MoveLocal(*anchor, _buttonPos, 0.6f)->SetEase(Ease::InOutQuart);
    if (Widget* f = fader.Get()) {
        Tweens::PunchScale(f->gameObject(), 0.12f, 0.3f, 10, 1);
        WidgetTweens::Alpha(*f, 1, 0.2f);
    }
}

// The place in the price list is the pack id minus one: a match at index 4 is pack 5, so the lists
// must stay in id order. The light list is searched first and wins if a name is in both. On 0
// isDark is left unchanged.
int UI_KeyStorePayPopup::PackOfProduct(const std::string& product, bool& isDark) {
    const std::string name = Unprefixed(product);
    for (bool dark : {false, true}) {
        const Purchaser::List& list =
            dark ? Purchaser::kDarkProductIDKeyStorePayGiftStandard() : Purchaser::kProductIDKeyStorePayGiftStandard();
        for (std::size_t i = 0; i < list.size(); ++i)
            if (Unprefixed(list[i]) == name) {
                isDark = dark;
                return static_cast<int>(i) + 1;
            }
    }
    return 0;
}

std::string UI_KeyStorePayPopup::CountdownText(std::int64_t milliseconds) {
    // A negative span counts as 0 and part seconds are dropped. 93784000 ms are 93784 s: 1 day and
    // 7384 s over, shown as 1, the word for day and 02:03:04.
    const std::int64_t total = std::max<std::int64_t>(0, milliseconds) / 1000;
    const std::int64_t days = total / 86400;
    char clock[32];
    std::snprintf(clock, sizeof clock, "%02d:%02d:%02d", static_cast<int>(total / 3600 % 24),
                  static_cast<int>(total / 60 % 60), static_cast<int>(total % 60));
    return std::to_string(days) + LanguageManager::Get("day") + " " + clock;
}

std::int64_t UI_KeyStorePayPopup::PeriodLeft(int tab) {
    std::int64_t left = 0;
    switch (tab) {
        case 1: left = Quillmoor_KeyStorePayDB::DayTimeLeft(); break;
        case 2: left = Quillmoor_KeyStorePayDB::WeekTimeLeft(); break;
        // A tab other than 1 and 2 counts as the month.
        default: left = Quillmoor_KeyStorePayDB::MonthTimeLeft(); break;
    }
    return std::max<std::int64_t>(0, left);
}

void UI_KeyStorePayPopup::HideItems() {
    // Hidden cards stay in _items, and CreateKeyStoreItem fills them again instead of building new
    // ones.
    for (const Handle<UI_KeyStorePayItem>& h : _items)
        if (UI_KeyStorePayItem* item = h.Get()) item->gameObject().SetActive(false);
}

void UI_KeyStorePayPopup::CreateKeyStoreItem(int index) {
    const int n = Quillmoor_KeyStorePayDB::GetCurrentGiftNum(index);
    HideItems();
    // k counts the cells in use and p the positions in the tab. If position 2 is left out,
    // position 3 moves up into the second cell, so the grid has no holes.
    std::size_t k = 0;
    for (int p = 1; p <= n; ++p) {
        const int id = UI_KeyStorePayItem::RealGetIndex(p, curClickType);
        const float price = OfferPopupFrame::Price(Quillmoor_KeyStorePayDB::GetPayNameTextId(id));
        // The same limit as in the card's Setup. It has to be tested here as well, before the pack
        // takes a cell, because a card that hides itself would still use one up.
        if (price > 300 && UserProfile::TotalPay() < 98 && (curClickType == 1 || curClickType == 2)) continue;
        if (!SpiritDB::GetIsLockSpirite() && Quillmoor_KeyStorePayDB::GetIsHasDew(id)) continue;
        // A cell can be new, or its handle can point to a card that no longer exists. In both
        // cases a card is built, and it takes over the old entry where there is one.
        UI_KeyStorePayItem* card = k < _items.size() ? _items[k].Get() : nullptr;
        if (!card) {
            GameObject* parent = keyStoreItemParent.Get();
            if (!parent) {
                Log::Error("UI_KeyStorePayPopup: no card grid; tab " + std::to_string(index) + " shows no packs");
                return;
            }
            card = UI_KeyStorePayItem::Build(*parent);
            card->gameObject().transform().SetLocalScale({1, 1, 1});
            if (k < _items.size()) _items[k] = card->GetHandle<UI_KeyStorePayItem>();
            else _items.push_back(card->GetHandle<UI_KeyStorePayItem>());
        }
        // Three cards to a row, filled from the left: the fifth card (k = 4) goes to column 1, row
        // 1, one offset right and one down.
        card->gameObject().transform().SetLocalPosition({_startX + _offsetX * static_cast<float>(k % 3),
                                                         _startY - _offsetY * static_cast<float>(k / 3), 0});
        // Named by grid cell, so that a cell can be found by its path.
        card->gameObject().SetName("Card" + std::to_string(k + 1));
        // HideItems switched the card off, and Init starts its intro, so it goes on first. Doing
        // it after Init would also undo the hiding that Setup can decide on.
        card->gameObject().SetActive(true);
        card->Init(p, curClickType);
        ++k;
    }
    for (int t = 1; t <= 3; ++t)
        if (GameObject* tick = gameObject().FindChild("Fader/bottomTick/TokenCountLabelName_" + std::to_string(t)))
            tick->SetActive(t == curClickType);
}

void UI_KeyStorePayPopup::ReflashItem() {
    // Hidden cards are passed over: they belong to no cell of the open tab and may still hold a
    // pack of another one.
    for (const Handle<UI_KeyStorePayItem>& h : _items)
        if (UI_KeyStorePayItem* item = h.Get(); item && item->gameObject().ActiveSelf()) item->ReflashUI();
}

void UI_KeyStorePayPopup::UpdateDayPin() {
    if (GameObject* day = dayBtn.Get())
        if (GameObject* pin = day->FindChild("DayNotificationPin"))
            pin->SetActive(Quillmoor_KeyStorePayDB::GetSimpleStateKeyStore(1) == 0 && !StateManager::DarkMode());
}

void UI_KeyStorePayPopup::SetUpBtns() {
    Show(dayCheck, curClickType == 1);
    Show(dayUnCheck, curClickType != 1);
    Show(weekCheck, curClickType == 2);
    Show(weekUnCheck, curClickType != 2);
    Show(monthCheck, curClickType == 3);
    Show(monthUnCheck, curClickType != 3);
    UpdateDayPin();
}

void UI_KeyStorePayPopup::RestScrowView() {
    if (ScrollView* view = scrollview.Get()) {
        view->ResetPosition();
        view->gameObject().transform().SetLocalPosition(scrowViewPos);
    }
}

void UI_KeyStorePayPopup::UpdateGiftClick(int click) {
    // Besides a locked popup, a tap on the open tab is ignored, so its cards do not play their
    // intro again.
    if (_clicked || click == curClickType) return;
    if (click < 1 || click > 3) {
        Log::Warning("UI_KeyStorePayPopup: no tab " + std::to_string(click));
        return;
    }
    RestScrowView();
    _clicked = true;
    // Has to change before CreateKeyStoreItem and SetUpBtns, as both read the tab from it.
    curClickType = click;
    StartCoroutine(CDForClicked(0.2f));
    CreateKeyStoreItem(click);
    SetUpBtns();
}

Routine UI_KeyStorePayPopup::CDForClicked(float seconds) {
    co_await Wait::Seconds(seconds);
    _clicked = false;
}

void UI_KeyStorePayPopup::DrawCountdown() {
    // The span is kept as well as drawn: ReflashTime compares it with the one before to notice a
    // new period.
    spanCountDown = PeriodLeft(curClickType);
    const std::string text = CountdownText(spanCountDown);
    for (const Handle<Label>& h : timeLabels)
        if (Label* l = h.Get()) l->SetText(text);
}

void UI_KeyStorePayPopup::ReflashTime() {
    // Frame times add up to one tick a second. The sum is put back to 0 instead of lowered by 1,
    // so one long frame causes one tick and not several in a row.
    _nowTime += Time::DeltaTime();
    if (_nowTime < 1) return;
    const std::int64_t before = spanCountDown;
    const int tab = curClickType;
    DrawCountdown();
    // At one second or less: the periods reset (at most once in this tick), then the label is
    // drawn again from the new span. A span that grew since the last tick of the same tab means
    // the period ended between two ticks (a clock resync, a paused game): the reset runs too,
    // so an ended period's taken packs do not stay taken.
    const bool rolledOver = tab == countdownTab_ && spanCountDown > before + 1500;
    countdownTab_ = tab;
    // The division drops the fraction, so this already holds below 2000 ms: 1999 / 1000 is 1. On a
    // tab change the span may jump from hours to weeks; rolledOver stays false then, because
    // countdownTab_ still held the old tab when it was compared.
    if (spanCountDown / 1000 <= 1 || rolledOver) DealReflashData();
    _nowTime = 0;
}

void UI_KeyStorePayPopup::DealReflashData() {
    // The data is reset before anything is redrawn, or the cards would show the old period's
    // states. Drawing the countdown last stores the new span, so the next tick does not take the
    // longer time for another rollover.
    Quillmoor_KeyStorePayDB::ReflashData();
    Quillmoor_KeyStorePayOutTime::CalcuSubTime();
    ReflashItem();
    UpdateDayPin();
    DrawCountdown();
}

void UI_KeyStorePayPopup::buyGift(int nowID) {
    if (_clicked) return;
    _clicked = true;
    _nowGiftID = nowID;
    Show(Mask, true);
    // Kept in cor before the purchase starts, so that even an answer arriving during the call can
    // stop it. If no answer comes, this coroutine lifts the mask and frees the taps.
    cor = StartCoroutine(WaitADCD(true));
    if (Purchaser* purchaser = GeneralManager::Purchaser.Get()) purchaser->BuyKeyStorePayGift(nowID);
    else Log::Warning("UI_KeyStorePayPopup: no purchaser; pack " + std::to_string(nowID) + " is not bought");
    Quillmoor_KeyStorePayDB::SetKeyStoreReflashTimeData();
}

Routine UI_KeyStorePayPopup::WaitADCD(bool isNotAd) {
    // Counts frames, not real time: the fixed step is taken off once per frame. With a step of
    // 0.02 that makes about 300 frames, which is 5 seconds at 60 frames a second and 10 at 30.
    float counter = 6;
    for (;;) {
        if (counter <= 0) {
            Show(Mask, false);
            StartCoroutine(CDForClicked(0.2f));
            co_return;
        }
        // For an advert that has ended, this stops without touching the mask or the lock, because
        // OpenChest clears both itself.
        if (!GeneralManager::WaitForAds && !isNotAd) co_return;
        counter -= Time::FixedDeltaTime();
        co_await Wait::NextFrame();
    }
}

void UI_KeyStorePayPopup::OpenADClicked(int nowID) {
    if (_clicked) return;
    _clicked = true;
    // AdvertFlow may run only after the prompt is answered, so the pack is kept here for OpenChest
    // to pick up.
    _nowGiftID = nowID;
    if (!Quillmoor_VideoTime::GetInstance().IsMonthADPop() || Quillmoor_MonthCardPayDB::getMonthCardPayState()) {
        AdvertFlow();
    } else {
        Handle<UI_KeyStorePayPopup> self = GetHandle<UI_KeyStorePayPopup>();
        Component* prompt = nullptr;
        if (GeneralManager* gm = GeneralManager::Instance().Get())
            prompt = gm->CreatBuyMonthADPop([] {}, [self] {
                if (auto* p = self.Get()) p->AdvertFlow();
            });
        // Without the prompt the video plays as it would after declining it.
        if (!prompt) AdvertFlow();
    }
    Quillmoor_KeyStorePayDB::SetKeyStoreReflashTimeData();
}

void UI_KeyStorePayPopup::AdvertFlow() {
    Show(Mask, true);
    // Comes before the coroutines because both read WaitForAds. Without a manager both flags are
    // set to false, so OpenChest stops waiting and reports an advert that was not completed.
    if (GeneralManager* gm = GeneralManager::Instance().Get()) gm->PlayAd();
    else GeneralManager::AdSuccessful = GeneralManager::WaitForAds = false;
    cor = StartCoroutine(WaitADCD(false));
    StartCoroutine(OpenChest());
}

Routine UI_KeyStorePayPopup::OpenChest() {
    // Copied before the first wait: the time limit can free the taps while the advert still runs,
    // and another tap would overwrite _nowGiftID. The side is fixed here for the same reason.
    const int id = _nowGiftID;
    const bool dark = Quillmoor_KeyStorePayDB::GetIsDark();
    co_await Wait::Seconds(1);
    co_await Wait::While([] { return GeneralManager::WaitForAds; });
    auto& report = Quillmoor_DataUpLoading::GetInstance();
    if (GeneralManager::AdSuccessful) {
        report.UpLoadingDataForWatchVideo(QM_KEYSTORE_CONTEXT, DataUpEnums::VideoPointID::KeySotre,
                                          DataUpEnums::CompleteOrNot::Complete);
        // A free pack adds nothing to the total paid.
        LaunchPurchasedKeyStoreGiftSuccessful(id, dark, 0);
        if (Events* hub = Events::Instance().Get()) hub->UI_MARKET_PURCHASED();
    } else {
        report.UpLoadingDataForWatchVideo(QM_KEYSTORE_CONTEXT, DataUpEnums::VideoPointID::KeySotre,
                                          DataUpEnums::CompleteOrNot::NotComplete);
    }
    // Reached with and without a grant. The time limit is stopped too, so it cannot lift the mask
    // of a later tap.
    Show(Mask, false);
    StopCoroutine(cor);
    StartCoroutine(CDForClicked(0.2f));
}

void UI_KeyStorePayPopup::OnPurchaseFinished(bool success) {
    if (success) {
        // The answer's own product names the pack: a late answer after the safety timeout, or
        // one for a pack tapped before the tab changed, grants what was bought.
        bool dark = false;
        const int id = PackOfProduct(GeneralManager::payoutRewardPrpoName, dark);
        if (id <= 0) {
            Log::Error("UI_KeyStorePayPopup: the purchase answer names " + Log::Printable(GeneralManager::payoutRewardPrpoName) +
                       ", no key-store pack; nothing is granted here");
        } else {
            Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForKeyStorePopBuy(QM_KEYSTORE_CONTEXT, id);
            // Uses the side found from the answer, not the one now shown. The table's payGameName,
            // where it is filled in, is the name the price is looked up by; otherwise the answer's
            // own name without prefix serves.
            const OfferTable& table = Quillmoor_KeyStorePayDB::Table(dark);
            std::string product = Unprefixed(GeneralManager::payoutRewardPrpoName);
            if (table.Has(id)) {
                const Json name = table.Value(id, "payGameName");
                if (name.is_string() && !name.get<std::string>().empty()) product = name.get<std::string>();
            }
            LaunchPurchasedKeyStoreGiftSuccessful(id, dark, OfferPopupFrame::Price(product));
            if (Events* hub = Events::Instance().Get()) hub->UI_MARKET_PURCHASED();
        }
    } else if (Handle<SoundManager> sound = SoundManager::Instance()) {
        sound->PlaySfx(AudioConfig::Error);
    }
    // A failed or unknown purchase comes through here as well, so the store can be used again
    // after any answer.
    Show(Mask, false);
    StopCoroutine(cor);
    StartCoroutine(CDForClicked(0.2f));
}

void UI_KeyStorePayPopup::LaunchPurchasedKeyStoreGiftSuccessful(int id, bool isDark, float price) {
    if (Handle<UI_HUD> hud = UI_HUD::Instance()) hud->TurnOff();
    // Type and index tell the reward popup which pack to pay out, so they are set before it is
    // opened.
    GeneralManager::NowStoreGiftType = isDark ? Gift::DarkKeyStorePay : Gift::KeyStorePay;
    GeneralManager::NowStoreGiftIndex = {id};
    // The pack's state and price are written with the reward popup's grant, in its commit: a
    // replayed order that the ledger holds as granted writes neither again, and no state says
    // "taken" for a pack whose reward was never granted.
    auto step = [id, isDark, price] {
        // Runs later, inside the grant, when this method has long returned; that is why the values
        // are captured by copy. State 1 is what the cards show as sold out, and an advert pack,
        // with price 0, leaves the total paid unchanged.
        Quillmoor_KeyStorePayDB::SetSimpleStateKeyStore(id, 1, isDark);
        if (price > 0) UserProfile::SetTotalPay(UserProfile::TotalPay() + price);
    };
    if (GeneralManager::OpenPurchaseReward(step, GeneralManager::GrantingUnpaid())) {
        rewardOpen_ = true;
    } else {
        Log::Error("UI_KeyStorePayPopup: the reward popup did not open; pack " + std::to_string(id) + " is not granted");
    }
    if (Handle<SoundManager> sound = SoundManager::Instance()) sound->PlaySfx(AudioConfig::MagicChest, true);
    ReflashItem();
    UpdateDayPin();
}

void UI_KeyStorePayPopup::BackClicked() {
    // The lock is set and not released, as the popup is on its way out; a second press does not
    // ask for the lobby again.
    if (StateManager::ScreenState() != S::KeyStorePay || _clicked || closing_) return;
    _clicked = true;
    // Leaving the key store raises its launch notice with false, which closes the popup.
    StateManager::GoTo(S::MainLobby);
}

void UI_KeyStorePayPopup::Close() {
    // The launch notice may come more than once, but the popup quits only once. The flag also
    // stops Update from working on a closing popup.
    if (closing_) return;
    closing_ = true;
    QuitPopup(true);
}

void UI_KeyStorePayPopup::Update() {
    if (closing_) return;
    if (rewardOpen_) {
        // The reward popup grants on its first frame: the cards follow while it is open and once
        // more when it closes.
        ReflashItem();
        UpdateDayPin();
        // Cleared only after the refresh above, so the frame in which the reward popup is found
        // gone still redraws the cards.
        if (!UI_RewardPopup::Instance) rewardOpen_ = false;
    }
    // While the reward popup is open, Escape does not close the store behind it.
    if (Input::GetKeyDown(KeyCode::Escape) && !UI_RewardPopup::Instance) BackClicked();
    ReflashTime();
}

}  // namespace qm
