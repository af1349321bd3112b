/*
 * Builds the gift grid by cloning a hidden cell and turns taps into claims that the reward popup
 * carries out. Start subscribes to the launch notice, fits the panel and calls Setup; from then on
 * Update moves the countdown along each frame and polls Escape. Both ways of claiming write
 * NowStoreGiftType and NowStoreGiftIndex in GeneralManager before they open the reward popup, and
 * pass it a step that moves gift states from 1 to 2. Leaving the screen and claiming everything
 * both end in Close, which acts once.
 */
#include "offers/popups/online/UI_OnLineGiftPopup.h"

#include "offers/catalogue/tables/Quillmoor_OnLineDB.h"
#include "offers/popups/frame/OfferPopupFrame.h"
#include "offers/popups/online/UI_OnLineGiftItem.h"
#include "platform/core/Log.h"
#include "platform/ui/Input.h"
#include "platform/ui/Widget.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/boot/GeneralManager.h"
#include "shell/hud/UI_HUD.h"
#include "shell/state/Events.h"
#include "shell/state/StateManager.h"
#include "shell/util/Core.h"
#include "shell/util/ScreenX.h"

namespace qm {

namespace {

using S = Enums::ScreenState;

Handle<UI_OnLineGiftPopup>& Current() {
    static Handle<UI_OnLineGiftPopup> h;
    return h;
}

void PlayMagicChest() {
    if (Handle<SoundManager> sound = SoundManager::Instance()) sound->PlaySfx(AudioConfig::MagicChest, true);
}

}  // namespace

Handle<UI_OnLineGiftPopup> UI_OnLineGiftPopup::Instance() { return Current(); }

void UI_OnLineGiftPopup::Awake() { Current() = GetHandle<UI_OnLineGiftPopup>(); }

void UI_OnLineGiftPopup::OnDestroy() {
    // Cleared only while it still points here, so a newer popup that registered itself in the
    // meantime stays reachable through Instance.
    if (Current().Get() == this) Current() = Handle<UI_OnLineGiftPopup>();
    launchSub_ = {};
}

void UI_OnLineGiftPopup::Start() {
    // The callbacks hold a handle instead of this and test it on each call, so a notice or tap
    // that arrives after the popup is gone does nothing.
    Handle<UI_OnLineGiftPopup> self = GetHandle<UI_OnLineGiftPopup>();
    if (Events* hub = Events::Instance().Get())
        launchSub_ = hub->UI_On_OnLine.Subscribe([self](bool on) {
            if (auto* p = self.Get()) p->OnLaunchPopup(on);
        });
    if (Widget* b = blackout.Get()) b->SetDimensions(ScreenX::Width(), ScreenX::Height());
    if (Widget* panel = contentFader.Get()) OfferPopupFrame::FitToScreen(panel->gameObject());
    Setup();
    OfferPopupFrame::LaunchTween(blackout.Get(), contentFader.Get(), border.Get(), 0.8f);
}

// Clearing childItems drops only the handles, not the cell objects, so cells of an earlier call
// would stay in the grid. With no template the loop is skipped, but the buttons are still
// registered.
void UI_OnLineGiftPopup::Setup() {
    childItems.clear();
    UI_OnLineGiftItem* templ = onLineGiftItem.Get();
    const int n = Quillmoor_OnLineDB::GetOnLineReWardCountByID();
    for (int i = 0; i < n && templ; ++i) {
        UI_OnLineGiftItem* cell = Core::Duplicate(templ);
        if (!cell) break;
        GameObject& o = cell->gameObject();
        if (GameObject* parent = itemParent.Get()) o.SetParent(parent, false);
        // The template is kept inactive, so a copy has to be switched on here to be seen.
        o.SetActive(true);
        o.transform().SetLocalScale(templ->gameObject().transform().LocalScale());
        // Columns run right and rows run down: with the default offsets, i = 4 is column 1 of row
        // 1 and lands at x = 90, y = -95.
        o.transform().SetLocalPosition(
            {static_cast<float>(i % 3) * offsetItemX, -static_cast<float>(i / 3) * offsetItemY, 0});
        o.SetName("Gift" + std::to_string(i + 1));
        // Gift ids start at 1 while the loop starts at 0; the id loop in Clicked counts the same
        // way.
        cell->Init(i + 1);
        childItems.push_back(cell->GetHandle<UI_OnLineGiftItem>());
    }
    Handle<UI_OnLineGiftPopup> self = GetHandle<UI_OnLineGiftPopup>();
    RegisterButton(allGetButton.Get(), [self] {
        if (auto* p = self.Get()) p->Clicked();
    }, true);
    RegisterButton(closeButton.Get(), [self] {
        if (auto* p = self.Get()) p->BackClicked();
    }, true);
}

// The first cell in state 0 is allowed to show its time, and only then are the labels refreshed,
// so the change is visible in the same frame. With states 2, 1, 0, 0 the third cell is chosen and
// the fourth has to wait.
void UI_OnLineGiftPopup::UpdateShowGiftItem() {
    for (const Handle<UI_OnLineGiftItem>& h : childItems) {
        UI_OnLineGiftItem* cell = h.Get();
        if (cell && Quillmoor_OnLineDB::GetSimpleStateOnLineReward(cell->giftID) == 0) {
            cell->AbleShowTime();
            break;
        }
    }
    for (const Handle<UI_OnLineGiftItem>& h : childItems)
        if (UI_OnLineGiftItem* cell = h.Get()) cell->UpdateTimeLabel();
}

void UI_OnLineGiftPopup::Update() {
    UpdateShowGiftItem();
    if (!closing_ && Input::GetKeyDown(KeyCode::Escape)) BackClicked();
}

// The step of a claim of online gifts: those still claimable are marked claimed (2), in the
// reward popup's commit of their grant; the claim holds when one was.
namespace {
// States are read when the step runs, not when it is made, so a gift claimed in between is
// skipped. For ids 2 and 3 in states 2 and 1, only gift 3 is written and the result is true.
GeneralManager::ClaimStep ClaimGifts(std::vector<int> ids) {
    return [ids = std::move(ids)] {
        bool any = false;
        for (int id : ids)
            if (Quillmoor_OnLineDB::GetSimpleStateOnLineReward(id) == 1) {
                Quillmoor_OnLineDB::setOnLineReWard(id, 2);
                any = true;
            }
        return any;
    };
}
}  // namespace

void UI_OnLineGiftPopup::OutPopup(int giftID) {
    if (Quillmoor_OnLineDB::GetSimpleStateOnLineReward(giftID) != 1 || GeneralManager::ClaimWaiting()) return;
    if (Handle<UI_HUD> hud = UI_HUD::Instance()) hud->TurnOff();
    GeneralManager::NowStoreGiftType = Enums::MatchDBGiftType::OnLine;
    GeneralManager::NowStoreGiftIndex = {giftID};
    // Without the reward popup nothing grants the gift, which then stays claimable; once it
    // is granted the cells show it claimed.
    Handle<UI_OnLineGiftPopup> self = GetHandle<UI_OnLineGiftPopup>();
    if (!GeneralManager::OpenClaimReward(ClaimGifts({giftID}), [self] {
            if (UI_OnLineGiftPopup* p = self.Get())
                for (const Handle<UI_OnLineGiftItem>& h : p->childItems)
                    if (UI_OnLineGiftItem* cell = h.Get()) cell->UpdateItemState();
        })) {
        // The reward popup did not open, so the id is taken back out of the shared list and does
        // not linger for a later grant.
        GeneralManager::NowStoreGiftIndex.clear();
        return;
    }
    PlayMagicChest();
}

void UI_OnLineGiftPopup::Clicked() {
    // The flag is not reset in this class: the claim it starts ends by closing the popup, and
    // until then it also blocks BackClicked.
    if (clicked || Quillmoor_OnLineDB::GetStateAllOnLineReward() != 1) return;
    clicked = true;
    if (Handle<UI_HUD> hud = UI_HUD::Instance()) hud->TurnOff();
    GeneralManager::IsAviliableShowLobby = true;
    GeneralManager::NowStoreGiftType = Enums::MatchDBGiftType::OnLine;
    std::vector<int> ids;
    for (int id = 1; id <= Quillmoor_OnLineDB::GetOnLineReWardCountByID(); ++id)
        if (Quillmoor_OnLineDB::GetSimpleStateOnLineReward(id) == 1) ids.push_back(id);
    GeneralManager::NowStoreGiftIndex = ids;
    StartCoroutine(ClaimAll(std::move(ids)));
}

// The ids are taken by value because the routine outlives the call that started it. After Close it
// touches only this list and GeneralManager's static state, no member of the popup.
Routine UI_OnLineGiftPopup::ClaimAll(std::vector<int> ids) {
    co_await Wait::Seconds(0.1f);
    Close();
    // The claimed states are written by the reward popup's grant, in its commit: a run that
    // ends before it keeps the gifts claimable. The hand-over is written again with the popup:
    // a paid order's grant may have used it during the delay.
    GeneralManager::NowStoreGiftType = Enums::MatchDBGiftType::OnLine;
    // Copied here before the next statement moves the list away.
    GeneralManager::NowStoreGiftIndex = ids;
    if (!GeneralManager::OpenClaimReward(ClaimGifts(std::move(ids)))) {
        GeneralManager::NowStoreGiftIndex.clear();
        co_return;
    }
    PlayMagicChest();
}

void UI_OnLineGiftPopup::BackClicked() {
    if (StateManager::ScreenState() != S::OnLine || clicked) return;
    clicked = true;
    // Leaving OnLine raises its launch notice with false, which closes the popup.
    StateManager::GoTo(S::MainLobby);
}

void UI_OnLineGiftPopup::OnLaunchPopup(bool on) {
    if (!on) Close();
}

void UI_OnLineGiftPopup::CallItQuits() { Close(); }

void UI_OnLineGiftPopup::Close() {
    // A claim of all gifts closes the popup itself, and a later launch notice with false may ask
    // again; the flag keeps QuitPopup to one call.
    if (closing_) return;
    closing_ = true;
    QuitPopup(true);
}

}  // namespace qm
