/*
 * Runs the carousel of time-limited gift pages, from choosing the first page to closing. Start
 * subscribes to the launch notice and then calls Setup, which collects the visible pages, finds
 * the one to open on and starts the pager. Leaving goes through the screen state: BackClicked
 * changes it, the notice comes back with false, and Close quits the popup. Two flags guard this
 * path: clicked stops a second request to leave, and closing_ stops a second quit.
 */
#include "offers/popups/timegift/UI_TimeGiftPayPopup.h"

#include <limits>

#include "offers/popups/frame/OfferPager.h"
#include "offers/popups/frame/OfferPopupFrame.h"
#include "offers/popups/timegift/Quillmoor_TimeGiftItem.h"
#include "offers/popups/timegift/Quillmoor_TimeGiftPayIcon.h"
#include "platform/core/Log.h"
#include "platform/ui/Input.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"
#include "results/UI_RewardPopup.h"
#include "shell/boot/GeneralManager.h"
#include "shell/state/Events.h"
#include "shell/state/StateManager.h"

namespace qm {

namespace {

using S = Enums::ScreenState;

// The lobby pop's hand-over, None without a manager.
S HandedOver() {
    GeneralManager* gm = GeneralManager::Instance().Get();
    return gm ? gm->timeGiftScreen : S::None;
}

Handle<UI_TimeGiftPayPopup>& Current() {
    static Handle<UI_TimeGiftPayPopup> h;
    return h;
}

}  // namespace

Handle<UI_TimeGiftPayPopup> UI_TimeGiftPayPopup::Instance() { return Current(); }

void UI_TimeGiftPayPopup::Awake() { Current() = GetHandle<UI_TimeGiftPayPopup>(); }

void UI_TimeGiftPayPopup::OnDestroy() {
    if (Current().Get() == this) Current() = {};
    // Drops the launch subscription together with the popup.
    launchSub_ = {};
}

void UI_TimeGiftPayPopup::Start() {
    Current() = GetHandle<UI_TimeGiftPayPopup>();
    // Subscribed before Setup, because Setup may call BackClicked at once and the notice that
    // follows is what closes the popup.
    if (Events* hub = Events::Instance().Get()) {
        Handle<UI_TimeGiftPayPopup> self = GetHandle<UI_TimeGiftPayPopup>();
        launchSub_ = hub->UI_On_TimeGiftPay.Subscribe([self](bool on) {
            if (auto* p = self.Get(); p && !on) p->Close();
        });
    }
    if (Widget* dim = blackout.Get()) WidgetTweens::Alpha(*dim, 0.1f, 0.8f, OfferPopupFrame::kLaunchSeconds);
    Setup();
}

void UI_TimeGiftPayPopup::Setup() {
    clicked = false;
    if (GameObject* fader = Fader.Get()) OfferPopupFrame::FitToScreen(*fader);
    // Fills _items, which GetGiftIndex searches, so it has to run first.
    CreatePopItem();
    OfferPager* p = pager.Get();
    const int start = GetGiftIndex();
    // The hand-over is good for one opening. It is cleared after GetGiftIndex has read it;
    // clearing it earlier would lose the requested page, and leaving it would steer the next
    // opening.
    if (GeneralManager* gm = GeneralManager::Instance().Get()) gm->timeGiftScreen = S::None;
    if (!p) {
        Log::Error("UI_TimeGiftPayPopup: no pager; the carousel closes");
        BackClicked();
        return;
    }
    if (canBuyCount == 0) {
        // No gift left to show (the pop started one whose page is hidden, or the gifts ended
        // on the way here): back to the lobby rather than an empty carousel.
        Log::Warning("UI_TimeGiftPayPopup: no time-limited gift to show; back to the lobby");
        BackClicked();
        return;
    }
    p->nowGiftIndex = start;
    p->strongToScreenSpecial = true;
    Handle<OfferPager> ph = p->GetHandle<OfferPager>();
    for (const Handle<GameObject>& arrow : {p->leftArrowButton, p->rightArrowButton})
        RegisterButton(arrow.Get(), [ph](const std::any& o) {
            // any_cast needs the exact stored type, so the argument registered below must stay a
            // plain GameObject pointer; another type would throw.
            if (OfferPager* pg = ph.Get()) pg->SwitchTopIndex(std::any_cast<GameObject*>(o));
        }, true, std::any(arrow.Get()));
    p->ReflashArrow();
    p->AnimateIntro();
}

void UI_TimeGiftPayPopup::CreatePopItem() {
    _items.clear();
    std::vector<Handle<GameObject>> pages;
    for (const Handle<Quillmoor_TimeGiftItem>& h : pagesGosShop) {
        Quillmoor_TimeGiftItem* page = h.Get();
        // Hidden or destroyed pages take no index, so numbering has no gaps: with the first of
        // three pages hidden, the others get 0 and 1. _items and pages stay parallel, which lets
        // the pager's index be used on _items.
        if (!page || !page->IsShow()) continue;
        page->SetIndex(static_cast<int>(_items.size()));
        _items.push_back(h);
        pages.push_back(page->gameObject().GetHandle());
    }
    canBuyCount = static_cast<int>(_items.size());
    if (OfferPager* p = pager.Get()) {
        Handle<UI_TimeGiftPayPopup> self = GetHandle<UI_TimeGiftPayPopup>();
        p->onPageIntro = [self](int i) {
            UI_TimeGiftPayPopup* c = self.Get();
            // The index comes from the pager, so it is checked against the current _items before
            // use.
            if (!c || i < 0 || i >= static_cast<int>(c->_items.size())) return;
            if (Quillmoor_TimeGiftItem* page = c->_items[static_cast<std::size_t>(i)].Get()) page->LaunchPopup();
        };
        p->Build(pages);
    }
}

int UI_TimeGiftPayPopup::GetGiftIndex() const {
    std::string name;
    // A screen handed over by the lobby wins over the clock. A clock that exists but is stopped
    // leaves the name empty and does not fall through to the search by time left.
    if (const S handed = HandedOver(); handed != S::None) {
        name = Enums::ToString(handed);
    } else if (Quillmoor_TimeGiftPayIcon* clock = Quillmoor_TimeGiftPayIcon::Instance().Get()) {
        if (clock->Running()) name = clock->NowTimeDownName();
    } else {
        // No lobby clock to ask (a lobby without it): the page whose gift ends first.
        double least = std::numeric_limits<double>::max();
        // The strict comparison keeps the earlier page among equals: 500, 200 and 200 seconds
        // choose the second page.
        for (const Handle<Quillmoor_TimeGiftItem>& h : _items)
            if (const Quillmoor_TimeGiftItem* page = h.Get(); page && page->TimeLeft() < least) {
                least = page->TimeLeft();
                name = page->GiftName();
            }
    }
    for (const Handle<Quillmoor_TimeGiftItem>& h : _items)
        if (const Quillmoor_TimeGiftItem* page = h.Get(); page && page->GiftName() == name) return page->Index();
    // No visible page carries the name, for instance when the requested gift's page is hidden.
    return -1;
}

void UI_TimeGiftPayPopup::BackClicked() {
    // Ignored outside the carousel's own screen state, so a late tap cannot pull another screen
    // back to the lobby.
    if (StateManager::ScreenState() != S::TimeGiftPay || clicked || closing_) return;
    clicked = true;
    // Leaving the carousel's state raises its launch notice with false, which closes it.
    StateManager::GoTo(S::MainLobby);
}

void UI_TimeGiftPayPopup::StartQuit() { StartCoroutine(QuitCoroutine()); }

Routine UI_TimeGiftPayPopup::QuitCoroutine() {
    co_await Wait::Seconds(OfferPopupFrame::kCloseDelaySeconds);
    // If the popup was closed during the wait, closing_ makes this call do nothing.
    Close();
}

void UI_TimeGiftPayPopup::CallItQuits() { Close(); }

void UI_TimeGiftPayPopup::Close() {
    if (closing_) return;
    // Set before QuitPopup, so a further call from the notice, the coroutine or CallItQuits
    // returns early.
    closing_ = true;
    QuitPopup(true);
}

void UI_TimeGiftPayPopup::Update() {
    if (closing_) return;
    // While a reward popup is open, Escape is not taken as leaving the carousel.
    if (Input::GetKeyDown(KeyCode::Escape) && !UI_RewardPopup::Instance) BackClicked();
}

}  // namespace qm
