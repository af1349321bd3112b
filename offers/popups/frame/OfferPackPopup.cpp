/*
 * Carries one pack popup from its showing to its close. Start hooks up the events, lets the
 * subclass fill the window and then plays the launch; a Buy tap goes through buyGift to
 * StartPurchase, and the answer returns through OnPurchaseFinished to Granted, from where the
 * subclass calls Deliver. Three flags link the steps: clicked holds off further taps, succeeded_
 * ends buying for good, and closing_ lets the popup quit once.
 */
#include "offers/popups/frame/OfferPackPopup.h"

#include "offers/popups/frame/OfferPopupFrame.h"
#include "platform/core/Log.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "results/UI_RewardPopup.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/boot/GeneralManager.h"
#include "shell/hud/UI_HUD.h"
#include "shell/state/Events.h"
#include "shell/state/StateManager.h"
#include "shop/Purchaser.h"

namespace qm {

namespace {

void SetTexts(const OfferPackPopup::Labels& labels, const std::string& text) {
    for (const Handle<Label>& h : labels)
        if (Label* l = h.Get()) l->SetText(text);
}

}  // namespace

void OfferPackPopup::TakeWindow(const OfferRewardArt::Window& w) {
    blackout = w.blackout;
    contentFader = w.contentFader;
    headLabels = w.headLabels;
    moneyLabels = w.moneyLabels;
    soldOutMoneyLabels = w.soldOutMoneyLabels;
    big = w.big;
    buyButton = w.buyButton;
    closeButton = w.closeButton;
    tileRow = w.tileRow;
}

void OfferPackPopup::Start() {
    BeforeShowing();
    if (Events* hub = Events::Instance().Get()) {
        Handle<OfferPackPopup> self = GetHandle<OfferPackPopup>();
        // The callbacks hold a handle instead of this, so an event that comes after the popup is
        // gone finds null and does nothing. A launch event of true is ignored.
        launchSub_ = SubscribeLaunch(*hub, [self](bool on) {
            if (auto* p = self.Get(); p && !on) p->CallItQuits();
        });
        purchaseSub_ = SubscribePurchase(*hub, [self](bool ok) {
            if (auto* p = self.Get()) p->OnPurchaseFinished(ok);
        });
    }
    // The fit sets the panel's resting scale, so it has to come before the launch tween, which
    // punches the scale of the same panel.
    if (Widget* panel = contentFader.Get()) OfferPopupFrame::FitToScreen(panel->gameObject());
    Setup();
    OfferPopupFrame::LaunchTween(blackout.Get(), contentFader.Get(), nullptr, 0.9f);
}

void OfferPackPopup::OnDestroy() {
    launchSub_ = {};
    purchaseSub_ = {};
}

void OfferPackPopup::RegisterButtons() {
    Handle<OfferPackPopup> self = GetHandle<OfferPackPopup>();
    RegisterButton(buyButton.Get(), [self] {
        if (auto* p = self.Get()) p->buyGift();
    }, true);
    RegisterButton(closeButton.Get(), [self] {
        if (auto* p = self.Get()) p->BackClicked();
    }, true);
}

// The label names mislead: soldOutMoneyLabels show what the player pays now, moneyLabels the
// struck list price. With payments off the first show the free-claim caption, while soldOutMoney
// still holds the listed price.
void OfferPackPopup::ShowPrices(const std::string& product) {
    SetTexts(soldOutMoneyLabels, OfferPopupFrame::PriceText(product));
    SetTexts(moneyLabels, OfferPopupFrame::OriginalPriceText(product));
    soldOutMoney = OfferPopupFrame::Price(product);
}

void OfferPackPopup::buyGift() {
    // One purchase at a time and none after a success: with payments off the grant runs inside
    // the tap, and a second tap would grant the pack again.
    if (clicked || succeeded_ || closing_ || !Sellable()) return;
    clicked = true;
    if (Purchaser* purchaser = GeneralManager::Purchaser.Get()) StartPurchase(*purchaser);
    else Log::Warning(Who() + ": no purchaser; pack " + std::to_string(nowGiftID) + " is not bought");
    // When the grant already ran inside StartPurchase, clicked stays true and Back is refused
    // until the popup closes itself. Otherwise both buttons answer again after the guard time.
    if (!succeeded_) StartCoroutine(CDForClicked());
}

Routine OfferPackPopup::CDForClicked() {
    co_await Wait::Seconds(OfferPopupFrame::kGuardSeconds);
    clicked = false;
}

void OfferPackPopup::OnPurchaseFinished(bool success) {
    if (!success) {
        if (Handle<SoundManager> sound = SoundManager::Instance()) sound->PlaySfx(AudioConfig::Error);
        return;
    }
    // A repeated success answer is dropped. The flag is set in Deliver, so a Granted that declines
    // to deliver leaves Buy usable.
    if (succeeded_) return;
    Granted();
}

// succeeded_ is set first, before anything that could lead back to Buy. The close is started
// whether or not the reward popup opened.
void OfferPackPopup::Deliver(Enums::MatchDBGiftType kind, int index, std::function<void()> payOut) {
    succeeded_ = true;
    if (Handle<UI_HUD> hud = UI_HUD::Instance()) hud->TurnOff();
    GeneralManager::IsAviliableShowLobby = true;
    GeneralManager::NowStoreGiftType = kind;
    GeneralManager::NowStoreGiftIndex = {index};
    if (!GeneralManager::OpenPurchaseReward(std::move(payOut), GeneralManager::GrantingUnpaid())) {
        Log::Error(Who() + ": the reward popup did not open; pack " + std::to_string(index) + " is not granted");
    }
    if (Handle<SoundManager> sound = SoundManager::Instance()) sound->PlaySfx(AudioConfig::MagicChest, true);
    StartCoroutine(QuitCoroutine());
}

Routine OfferPackPopup::QuitCoroutine() {
    co_await Wait::Seconds(OfferPopupFrame::kCloseDelaySeconds);
    CallItQuits();
}

// The launch event and the delayed close after a purchase can both ask for this; the second call
// changes nothing.
void OfferPackPopup::CallItQuits() {
    if (closing_) return;
    closing_ = true;
    QuitPopup(true);
}

// Shares clicked with Buy: a Back tap just after Buy is refused, and once Back is taken Buy no
// longer starts a purchase.
void OfferPackPopup::BackClicked() {
    if (StateManager::ScreenState() != ScreenState() || clicked || closing_) return;
    clicked = true;
    StateManager::GoTo(Enums::ScreenState::MainLobby);
}

void OfferPackPopup::ToLobby() {
    if (StateManager::ScreenState() != ScreenState() || closing_) return;
    StateManager::GoTo(Enums::ScreenState::MainLobby);
}

void OfferPackPopup::Update() {
    if (closing_) return;
    // While a reward popup exists, Escape does not act on the popup beneath it.
    if (Input::GetKeyDown(KeyCode::Escape) && !UI_RewardPopup::Instance) BackClicked();
    Tick();
}

}  // namespace qm
