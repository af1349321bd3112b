/*
 * Runs the spend-milestone popup from opening to closing. Setup feeds the table view a list of
 * ids, and the rows built from it call back through Instance(): OutPopup for a claim, GoGems for
 * the shop. A claim is handed to GeneralManager with one callback that writes the claimed state
 * and another that refreshes the rows. Closing can be set off by the screen state's launch notice,
 * by the short delay after GoGems or by CallItQuits, and these meet in Close, which acts once.
 */
#include "offers/popups/totalpay/UI_TotalPayGiftPopup.h"

#include "data/EnemyDB.h"
#include "offers/catalogue/packs/Quillmoor_TotalPayDB.h"
#include "offers/popups/frame/OfferPopupFrame.h"
#include "platform/core/Log.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Input.h"
#include "platform/ui/SpriteAnimation.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"
#include "profile/UserProfile.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/boot/GeneralManager.h"
#include "shell/hud/UI_HUD.h"
#include "shell/state/Events.h"
#include "shell/state/ShopPages.h"
#include "shell/state/StateManager.h"
#include "shell/util/TableView.h"
#include "shop/UI_ShopPopup.h"

namespace qm {

namespace {

using S = Enums::ScreenState;

// A function-local static is built on first use, so it does not depend on the initialisation order
// of other files.
Handle<UI_TotalPayGiftPopup>& Current() {
    static Handle<UI_TotalPayGiftPopup> h;
    return h;
}

// Each report starts with the same four progress values. __VA_OPT__ adds the comma only when a
// call passes extra arguments, as the shop report does with its source window.
#define QM_TOTAL_PAY_REPORT(call, ...)                                                                    \
    Quillmoor_DataUpLoading::GetInstance().call(UserProfile::GetMaxLevelIndex(false),                     \
                                                UserProfile::GetMaxLevelIndex(true), UserProfile::LevelIDLast(), \
                                                UserProfile::LevelStarLast() __VA_OPT__(, ) __VA_ARGS__)

}  // namespace

Handle<UI_TotalPayGiftPopup> UI_TotalPayGiftPopup::Instance() { return Current(); }

void UI_TotalPayGiftPopup::Awake() { Current() = GetHandle<UI_TotalPayGiftPopup>(); }

void UI_TotalPayGiftPopup::OnDestroy() {
    // Only the popup that is still registered clears the entry; if a newer one has already run
    // Awake, its handle must survive this destruction.
    if (Current().Get() == this) Current() = Handle<UI_TotalPayGiftPopup>();
    launchSub_ = {};
    if (UI_HUD::RefreshOfferButtons) UI_HUD::RefreshOfferButtons();
}

void UI_TotalPayGiftPopup::Start() {
    QM_TOTAL_PAY_REPORT(UpLoadingDataForTotalPayOpen);
    Handle<UI_TotalPayGiftPopup> self = GetHandle<UI_TotalPayGiftPopup>();
    // The callback holds a handle instead of this, so a notice that arrives after the popup is
    // gone finds nothing to close.
    if (Events* hub = Events::Instance().Get())
        launchSub_ = hub->UI_On_TotalPay.Subscribe([self](bool on) {
            if (auto* p = self.Get()) p->OnLaunchPopup(on);
        });
    if (Widget* panel = contentFader.Get()) OfferPopupFrame::FitToScreen(panel->gameObject());
    Setup();
    OfferPopupFrame::LaunchTween(blackout.Get(), contentFader.Get(), border.Get(), 0.8f);
}

void UI_TotalPayGiftPopup::Setup() {
    const std::shared_ptr<EnemyData> mushroom = EnemyDB::GetEnemyData(Enums::EnemyType::Mushroom);
    for (const Handle<SpriteAnimation>& h : mushRoomAni)
        if (SpriteAnimation* anim = h.Get()) {
            // The animation picks its frames by name prefix, the enemy's own followed by "_idle_".
            // Without enemy data only "_idle_" remains.
            anim->SetNamePrefix((mushroom ? mushroom->Prefix : std::string()) + "_idle_");
            anim->Play();
        }
    clicked = false;
    ids_ = std::make_shared<std::vector<std::any>>();
    // Ids run from 1 to the count, so 5 milestones give 1, 2, 3, 4, 5. They must go in as plain
    // int, because the row's SetData accepts no other type.
    for (int id = 1; id <= Quillmoor_TotalPayDB::GetTotalPayReWardCountByID(); ++id) ids_->push_back(id);
    if (TableView* view = _tableView.Get()) view->SetData(ids_);
    Handle<UI_TotalPayGiftPopup> self = GetHandle<UI_TotalPayGiftPopup>();
    RegisterButton(closeButton.Get(), [self] {
        if (auto* p = self.Get()) p->BackClicked();
    }, true);
}

void UI_TotalPayGiftPopup::OutPopup(int giftID) {
    // One claim at a time: a second tap before the reward popup's grant claims nothing.
    if (GeneralManager::ClaimWaiting()) return;
    // The row has checked this too, but OutPopup is public and nothing may be reported or opened
    // for a milestone that is not in state 1.
    if (Quillmoor_TotalPayDB::GetSimpleStateTotalPayReward(giftID) != 1) {
        Log::Warning("UI_TotalPayGiftPopup: milestone " + std::to_string(giftID) + " is not claimable; nothing is granted");
        return;
    }
    QM_TOTAL_PAY_REPORT(UpLoadingDataForTotalPayGet);
    if (Handle<UI_HUD> hud = UI_HUD::Instance()) hud->TurnOff();
    // Type and index tell the reward flow which gift is being claimed, so both are set before it
    // opens. The index is emptied again below if it does not open.
    GeneralManager::NowStoreGiftType = Enums::MatchDBGiftType::TotalPay;
    GeneralManager::NowStoreGiftIndex = {giftID};
    // The milestone is marked claimed by the reward popup's grant of it, in the same commit;
    // without the popup nothing grants it, and it stays claimable.
    Handle<UI_TotalPayGiftPopup> self = GetHandle<UI_TotalPayGiftPopup>();
    const bool opened = GeneralManager::OpenClaimReward(
        [giftID] {
            // The state is tested again when the grant happens, not when the popup opens. Once it
            // is 2, another run returns false and writes nothing. The id is captured by value, so
            // this step does not need the popup to be alive.
            if (Quillmoor_TotalPayDB::GetSimpleStateTotalPayReward(giftID) != 1) return false;
            Quillmoor_TotalPayDB::SetTotalPayReWard(giftID, 2);
            return true;
        },
        [self] {
            // The refresh lets the rows show the new state; it is skipped if this popup has closed
            // in the meantime.
            if (UI_TotalPayGiftPopup* p = self.Get())
                if (TableView* view = p->_tableView.Get()) view->Refresh();
        });
    if (!opened) {
        GeneralManager::NowStoreGiftIndex.clear();
        return;
    }
    if (Handle<SoundManager> sound = SoundManager::Instance()) sound->PlaySfx(AudioConfig::MagicChest, true);
}

void UI_TotalPayGiftPopup::GoGems() {
    QM_TOTAL_PAY_REPORT(UpLoadingDataForTotalPayGoShop);
    QM_TOTAL_PAY_REPORT(UpLoadingDataForShopOpen, DataUpEnums::WindowIDBeforeOpen::TotalPay);
    // The page is chosen before the state changes, so that it is already in place when the shop
    // reacts to GoTo.
    UI_ShopPopup::ShopPage = ShopPages::BuyGems;
    StateManager::GoTo(S::Shop);
    if (Handle<UI_HUD> hud = UI_HUD::Instance()) hud->ShowAllTops(true);
    if (Widget* b = blackout.Get()) {
        WidgetTweens::Alpha(*b, 0, 0.3f);
        WidgetTweens::Alpha(*b, 0, 0.25f)->SetEase(Ease::InQuart);
    }
    if (Widget* f = contentFader.Get()) WidgetTweens::Alpha(*f, 0, 0.1f)->SetEase(Ease::InQuart);
    if (Handle<SoundManager> sound = SoundManager::Instance()) sound->PlaySfx(AudioConfig::SlideSoftReverse);
    StartCoroutine(CloseSoon());
}

Routine UI_TotalPayGiftPopup::CloseSoon() {
    // The wait is as long as the content's 0.1 s fade. If the launch notice has closed the popup
    // first, the Close after it does nothing.
    co_await Wait::Seconds(0.1f);
    Close();
}

void UI_TotalPayGiftPopup::BackClicked() {
    // Back works only while TotalPay is the current screen, so it cannot pull the player out of a
    // screen opened since, such as the shop. The clicked flag stops a second tap from changing the
    // state again.
    if (StateManager::ScreenState() != S::TotalPay || clicked) return;
    clicked = true;
    // Leaving TotalPay raises its launch notice with false, which closes the popup.
    StateManager::GoTo(S::MainLobby);
}

void UI_TotalPayGiftPopup::OnLaunchPopup(bool on) {
    if (!on) Close();
}

void UI_TotalPayGiftPopup::CallItQuits() { Close(); }

void UI_TotalPayGiftPopup::Close() {
    // Several paths can arrive here for one closing, for example the launch notice and then
    // CloseSoon; the flag lets QuitPopup run once.
    if (closing_) return;
    closing_ = true;
    QuitPopup(true);
}

void UI_TotalPayGiftPopup::Update() {
    // Escape takes the same path as the close button and so obeys the same guards.
    if (!closing_ && Input::GetKeyDown(KeyCode::Escape)) BackClicked();
}

}  // namespace qm
