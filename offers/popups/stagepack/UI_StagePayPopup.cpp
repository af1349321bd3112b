/*
 * Takes one showing of the stage packs from the shared queue to its close. Awake filters
 * GeneralManager::NowStagePayIndex and settles whether one queued pack is forced, then Start
 * subscribes to the launch signal and Setup builds the pages, picks the starting index and starts
 * the intro. The queue has to stay filled until Setup has tested it, because its emptiness tells
 * browsing from a forced showing. From then on the pager drives the popup through two callbacks.
 * Leaving by Back only changes the screen state, while Close does the quitting and runs once.
 */
#include "offers/popups/stagepack/UI_StagePayPopup.h"

#include "offers/catalogue/packs/Quillmoor_StagePayDB.h"
#include "offers/popups/frame/OfferPager.h"
#include "offers/popups/frame/OfferPopupFrame.h"
#include "offers/popups/stagepack/UI_StagePayGiftSimplePop.h"
#include "platform/core/Log.h"
#include "platform/ui/Input.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"
#include "profile/UserProfile.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "results/UI_RewardPopup.h"
#include "shell/boot/GeneralManager.h"
#include "shell/state/Events.h"
#include "shell/state/StateManager.h"
#include "shop/Purchaser.h"

namespace qm {

namespace {

using S = Enums::ScreenState;

Handle<UI_StagePayPopup>& Current() {
    static Handle<UI_StagePayPopup> h;
    return h;
}

}  // namespace

Handle<UI_StagePayPopup> UI_StagePayPopup::Instance() { return Current(); }

// Keeps order and duplicates. Pack ids count from 1, so the product count itself is a valid id:
// with 3 products, {0, 2, 4} comes back as {2}, provided pack 2 is in the table and not bought.
std::vector<int> UI_StagePayPopup::SellableQueue(const std::vector<int>& queue) {
    std::vector<int> kept;
    const int products = static_cast<int>(Purchaser::kProductIDStagePayGiftStandard().size());
    for (int id : queue) {
        if (id < 1 || id > products || !Quillmoor_StagePayDB::Table().Has(id)) {
            Log::Warning("UI_StagePayPopup: queued stage pack " + std::to_string(id) + " does not exist; dropped");
            continue;
        }
        if (Quillmoor_StagePayDB::GetSimpleStateStagePay(id) == 1) {
            Log::Warning("UI_StagePayPopup: queued stage pack " + std::to_string(id) + " is bought already; dropped");
            continue;
        }
        kept.push_back(id);
    }
    return kept;
}

void UI_StagePayPopup::Awake() {
    nowGiftID = 0;
    isUpData = false;
    // The filtered queue is written back, so an entry dropped here cannot make Setup treat the
    // showing as forced.
    GeneralManager::NowStagePayIndex = SellableQueue(GeneralManager::NowStagePayIndex);
    if (!GeneralManager::NowStagePayIndex.empty()) {
        forced_ = true;
        nowGiftID = GeneralManager::NowStagePayIndex.back();
        Quillmoor_StagePayDB::SetSimpleShowStateStagePay(nowGiftID, 1);
    }
    Quillmoor_StagePayDB::SetNotification(1);
    Current() = GetHandle<UI_StagePayPopup>();
}

void UI_StagePayPopup::OnDestroy() {
    // Cleared only while it still points here; a popup that has registered itself since keeps its
    // handle.
    if (Current().Get() == this) Current() = {};
    launchSub_ = {};
}

void UI_StagePayPopup::Start() {
    if (Events* hub = Events::Instance().Get()) {
        Handle<UI_StagePayPopup> self = GetHandle<UI_StagePayPopup>();
        // The handle is captured instead of this, so a signal that comes after the popup is gone
        // finds null and does nothing.
        launchSub_ = hub->UI_On_StagePay.Subscribe([self](bool on) {
            if (auto* p = self.Get(); p && !on) p->Close();
        });
    }
    if (Widget* dim = blackout.Get()) WidgetTweens::Alpha(*dim, 0.1f, 0.8f, OfferPopupFrame::kLaunchSeconds);
    Setup();
}

void UI_StagePayPopup::Setup() {
    clicked = false;
    if (GameObject* fader = Fader.Get()) OfferPopupFrame::FitToScreen(*fader);
    CreatePopItem();
    OfferPager* p = pager.Get();
    if (canBuyCount == 0 || !p) {
        // No pack left to show (every pack bought, none in the player's range): back to the
        // lobby rather than an empty pager.
        Log::Warning("UI_StagePayPopup: no stage pack to show; back to the lobby");
        GeneralManager::NowStagePayIndex.clear();
        // BackClicked passes its own guard because clicked was reset at the top of Setup.
        BackClicked();
        return;
    }
    // Stays -1 when no page carries nowGiftID, as in browsing, where nowGiftID is still 0.
    p->nowGiftIndex = -1;
    for (const Handle<UI_StagePayGiftSimplePop>& h : _items)
        if (const UI_StagePayGiftSimplePop* page = h.Get(); page && page->NowGiftID() == nowGiftID) {
            // The index is the distance from the vector's first element, which works because h
            // refers to the element itself and not to a copy.
            p->nowGiftIndex = static_cast<int>(&h - _items.data());
            break;
        }
    if (p->nowGiftIndex == 0) p->strongToScreenSpecial = true;
    // Browsing starts on the last page, so 4 packs give index 3. This reads the queue and must
    // come before the clear below, which keeps the next showing from being forced to the same
    // pack.
    if (canBuyCount > 1 && GeneralManager::NowStagePayIndex.empty()) p->nowGiftIndex = canBuyCount - 1;
    GeneralManager::NowStagePayIndex.clear();
    Handle<OfferPager> ph = p->GetHandle<OfferPager>();
    for (const Handle<GameObject>& arrow : {p->leftArrowButton, p->rightArrowButton})
        RegisterButton(arrow.Get(), [ph](const std::any& o) {
            // The cast must name exactly the type stored in the std::any below, GameObject*, or it
            // throws std::bad_any_cast.
            if (OfferPager* pg = ph.Get()) pg->SwitchTopIndex(std::any_cast<GameObject*>(o));
        }, true, std::any(arrow.Get()));
    p->ReflashArrow();
    p->AnimateIntro();
}

void UI_StagePayPopup::CreatePopItem() {
    _items.clear();
    const std::vector<int> ids = forced_ ? std::vector<int>{nowGiftID} : Quillmoor_StagePayDB::GetReadStagePayList();
    canBuyCount = static_cast<int>(ids.size());
    std::vector<Handle<GameObject>> pages;
    GameObject* parent = stagePayItemParent.Get();
    for (int i = 0; parent && i < canBuyCount; ++i) {
        UI_StagePayGiftSimplePop* page = UI_StagePayGiftSimplePop::Build(*parent, "Page" + std::to_string(i));
        page->gameObject().transform().SetLocalPosition({OfferPager::PageX(i), -95, 0});
        page->InitData(ids[static_cast<std::size_t>(i)]);
        // _items and pages grow together, so an index from the pager picks the same page in both.
        _items.push_back(page->GetHandle<UI_StagePayGiftSimplePop>());
        pages.push_back(page->gameObject().GetHandle());
    }
    if (OfferPager* p = pager.Get()) {
        Handle<UI_StagePayPopup> self = GetHandle<UI_StagePayPopup>();
        p->startIntroOnlyOnFirstPage = true;
        p->onPageIntro = [self](int i) {
            UI_StagePayPopup* c = self.Get();
            if (!c || i < 0 || i >= static_cast<int>(c->_items.size())) return;
            if (UI_StagePayGiftSimplePop* page = c->_items[static_cast<std::size_t>(i)].Get()) page->LaunchPopup();
        };
        p->onPageChanged = [self](int i) {
            if (UI_StagePayPopup* c = self.Get()) c->OnPageChanged(i);
        };
        // Comes after both callbacks are set, so the pager has them from the moment it gets its
        // pages.
        p->Build(pages);
    }
}

void UI_StagePayPopup::OnPageChanged(int index) {
    if (index < 0 || index >= static_cast<int>(_items.size())) return;
    if (const UI_StagePayGiftSimplePop* page = _items[static_cast<std::size_t>(index)].Get()) nowGiftID = page->NowGiftID();
    Log::Info("改变当前索引:" + std::to_string(index) + "            礼物ID：" + std::to_string(nowGiftID));
    // Later page changes still update nowGiftID, but isUpData lets the report through once per
    // showing.
    if (!isUpData) {
        isUpData = true;
        Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForStageGiftPayOpen(
            UserProfile::GetMaxLevelIndex(false), UserProfile::GetMaxLevelIndex(true), UserProfile::LevelIDLast(),
            UserProfile::LevelStarLast(), nowGiftID);
    }
}

void UI_StagePayPopup::BackClicked() {
    if (StateManager::ScreenState() != S::StagePay || clicked || closing_) return;
    // Stays true until Setup runs again, so a second tap or Escape cannot ask for the lobby twice.
    clicked = true;
    StateManager::GoTo(S::MainLobby);
}

void UI_StagePayPopup::StartQuit() { StartCoroutine(QuitCoroutine()); }

Routine UI_StagePayPopup::QuitCoroutine() {
    co_await Wait::Seconds(OfferPopupFrame::kCloseDelaySeconds);
    // The popup may have been closed during the wait; closing_ then turns this call into nothing.
    Close();
}

void UI_StagePayPopup::CallItQuits() { Close(); }

void UI_StagePayPopup::Close() {
    if (closing_) return;
    closing_ = true;
    QuitPopup(true);
}

void UI_StagePayPopup::Update() {
    if (closing_) return;
    // Escape does nothing here while the reward popup is open, so it cannot close the packs
    // underneath it.
    if (Input::GetKeyDown(KeyCode::Escape) && !UI_RewardPopup::Instance) BackClicked();
}

}  // namespace qm
