/*
 * Runs the battle pass screen: chapter tabs on top, a table of levels in the middle, and the tier
 * and claim-all buttons below. nowPassPayIndex selects the chapter; SetCurPageData rebuilds the
 * table for it and the Reflash methods redraw the rest from the stored states. Claims fill
 * GeneralManager's hand-over fields and go through OpenClaimReward, whose step marks rewards
 * during the grant. Purchases start in Buy, which opens a separate sheet, and come back as a
 * notice to OnPurchaseFinished. The flags allClicked, clicked and getAllRewardClicked block taps
 * during a slide, a purchase tap or back, and a claim of everything.
 */
#include "offers/popups/pass/UI_PassPayGiftPopup.h"

#include <algorithm>

#include "battle/flow/LevelManager.h"
#include "offers/catalogue/packs/Quillmoor_PassPayDB.h"
#include "offers/catalogue/grids/Quillmoor_LeftStoreGridWidget.h"
#include "offers/catalogue/tables/Quillmoor_PayConfig.h"
#include "offers/popups/frame/OfferPopupFrame.h"
#include "offers/popups/pass/UI_PassPayPayPopInsider.h"
#include "platform/core/Log.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "profile/UserProfile.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/boot/GeneralManager.h"
#include "shell/hud/UI_HUD.h"
#include "shell/state/Events.h"
#include "shell/state/StateManager.h"
#include "shell/util/Core.h"
#include "shell/util/TableView.h"
#include "shop/Purchaser.h"

namespace qm {

namespace {

using S = Enums::ScreenState;
using T = Enums::MatchDBPassPayGiftType;

Handle<UI_PassPayGiftPopup>& Current() {
    static Handle<UI_PassPayGiftPopup> h;
    return h;
}

void Show(const Handle<GameObject>& o, bool on) {
    if (GameObject* g = o.Get()) g->SetActive(on);
}

void SetLabels(const UI_PassPayGiftPopup::Labels& set, const std::string& text) {
    for (const Handle<Label>& h : set)
        if (Label* l = h.Get()) l->SetText(text);
}

int UnlockedLight() { return static_cast<int>(UserProfile::UnlockedStages_Light().size()); }

// Looks for the stage itself, whereas UnlockedLight gives only the number of unlocked stages.
bool LightUnlocked(int stage) {
    const std::vector<Enums::StageType> stages = UserProfile::UnlockedStages_Light();
    return std::find(stages.begin(), stages.end(), static_cast<Enums::StageType>(stage)) != stages.end();
}

int IndexIn(const Purchaser::List& list, const std::string& product) {
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == product) return static_cast<int>(i);
    return -1;
}

// A macro because the part that varies is the name of the member called; the progress arguments
// are the same for each report. It expands to an expression without a semicolon, so it can stand
// in an unbraced if and else.
#define QM_PASS_REPORT(call, id)                                                                          \
    Quillmoor_DataUpLoading::GetInstance().call(UserProfile::GetMaxLevelIndex(false),                     \
                                                UserProfile::GetMaxLevelIndex(true), UserProfile::LevelIDLast(), \
                                                UserProfile::LevelStarLast(), id)

}  // namespace

Handle<UI_PassPayGiftPopup> UI_PassPayGiftPopup::Instance() { return Current(); }

// The chapter is the product's place in its list plus one: the third product of the first list
// gives chapter 3 and the pay tier. When neither list has the product, the two output arguments
// are left untouched.
bool UI_PassPayGiftPopup::TierOfProduct(const std::string& product, int& chapter, Enums::MatchDBPassPayGiftType& tier) {
    if (const int i = IndexIn(Purchaser::kProductIDPassPayGiftStandard(), product); i >= 0) {
        chapter = i + 1;
        tier = T::pay;
        return true;
    }
    if (const int i = IndexIn(Purchaser::kProductIDSecPassPayGiftStandard(), product); i >= 0) {
        chapter = i + 1;
        tier = T::secpay;
        return true;
    }
    return false;
}

void UI_PassPayGiftPopup::Awake() { Current() = GetHandle<UI_PassPayGiftPopup>(); }

void UI_PassPayGiftPopup::OnDestroy() {
    // Another instance may have registered itself since; only the popup's own entry is removed.
    if (Current().Get() == this) Current() = Handle<UI_PassPayGiftPopup>();
    launchSub_ = {};
    purchaseSub_ = {};
    // The store grid is asked to redo its check button as the popup goes, since claims and
    // purchases made here may have changed what it shows.
    if (Handle<Quillmoor_LeftStoreGridWidget> grid = Quillmoor_LeftStoreGridWidget::Instance()) grid->UpdateCheckButton();
}

void UI_PassPayGiftPopup::Start() {
    Current() = GetHandle<UI_PassPayGiftPopup>();
    Handle<UI_PassPayGiftPopup> self = GetHandle<UI_PassPayGiftPopup>();
    if (Events* hub = Events::Instance().Get()) {
        launchSub_ = hub->UI_On_PassPay.Subscribe([self](bool on) {
            if (auto* p = self.Get()) p->OnLaunchPopup(on);
        });
        purchaseSub_ = hub->UI_On_PurchasePassPayGiftFinished.Subscribe([self](bool ok) {
            if (auto* p = self.Get()) p->OnPurchaseFinished(ok);
        });
    }
    // The inner callback copies the handle and the member pointer, because it outlives Start; the
    // reference captured by the outer lambda is used only while Start runs.
    auto bind = [&self](const Handle<GameObject>& button, void (UI_PassPayGiftPopup::*act)()) {
        RegisterButton(button.Get(), [self, act] {
            if (auto* p = self.Get()) (p->*act)();
        }, true);
    };
    bind(closeButton, &UI_PassPayGiftPopup::BackClicked);
    bind(getAllButton, &UI_PassPayGiftPopup::GetAllReward);
    bind(payButton, &UI_PassPayGiftPopup::PayPassPay);
    bind(secPayButton, &UI_PassPayGiftPopup::SecPayPassPay);
    for (const Handle<GameObject>* arrow : {&leftArrowButton, &rightArrowButton}) {
        GameObject* a = arrow->Get();
        if (!a) continue;
        // The handle is copied into the callback so that SwitchTopIndex can tell which of the two
        // arrows was tapped.
        Handle<GameObject> which = *arrow;
        RegisterButton(a, [self, which] {
            if (auto* p = self.Get()) p->SwitchTopIndex(which.Get());
        }, true);
    }
    if (Widget* panel = contentFader.Get()) OfferPopupFrame::FitToScreen(panel->gameObject());
    gameObject().transform().SetLocalScale({1, 1, 1});
    OfferPopupFrame::LaunchTween(blackout.Get(), contentFader.Get(), border.Get(), 0.8f);
    clicked = false;
    Setup();
}

// Gives null for a missing strip or an index outside it. The pointer is borrowed from the strip's
// own child list and is not to be kept or deleted.
GameObject* UI_PassPayGiftPopup::Tab(int index) const {
    GameObject* strip = topStageWidget.Get();
    if (!strip || index < 0 || index >= strip->ChildCount()) return nullptr;
    return strip->Children()[static_cast<std::size_t>(index)].get();
}

void UI_PassPayGiftPopup::Setup() {
    clicked = allClicked = getAllRewardClicked = false;
    GameObject* strip = topStageWidget.Get();
    // The number of tabs caps the index computed next: with 5 tabs, 3 unlocked stages give index 2
    // and 9 give index 4, while none gives -1, which is raised to 0.
    maxTopStageNum = strip ? strip->ChildCount() : 0;
    // The newest light stage reached, within the tabs; never before the first chapter (a
    // player with no stage unlocked yet still sees chapter 1).
    nowPassPayIndex = std::max(0, std::min(maxTopStageNum - 1, UnlockedLight() - 1));
    for (int i = 0; i < maxTopStageNum; ++i) {
        GameObject* tab = Tab(i);
        // Tab 0 carries "ZoneLabel1": the object names count from 1, the stage enumeration from 0.
        // Inactive labels are included, since hidden tabs need their text as well.
        if (GameObject* zone = Core::FindObject(tab, "ZoneLabel" + std::to_string(i + 1)))
            for (Label* l : zone->GetComponentsInChildren<Label>(true))
                l->SetText(LevelManager::GetStageName(static_cast<Enums::StageType>(i), false));
        tab->SetActive(i == nowPassPayIndex);
    }
    SetCurPageData();
    ReflashUI();
    // The strip jumps straight to the chosen tab here; only later changes of chapter slide.
    if (strip) strip->transform().SetLocalPosition({-static_cast<float>(nowPassPayIndex * stageOffsetX), 0, 0});
}

// A new vector is built on each call, so the table gets a fresh list instead of one changed under
// it. Each row is stored as ItemData, the exact type PassPayCell::SetData casts back to; a row of
// another type would be rejected there.
void UI_PassPayGiftPopup::SetCurPageData() {
    const int c = nowStageID();
    const int n = Quillmoor_PassPayDB::GetPassPayLevelItemReWardCountByID(c);
    _pageData = std::make_shared<std::vector<std::any>>();
    for (int id = 1; id <= n; ++id) _pageData->push_back(ItemData{c, id, Quillmoor_PassPayDB::GetPassPayLevelItemLevelNum(c, id)});
    if (TableView* view = _tableView.Get()) view->SetData(_pageData);
}

void UI_PassPayGiftPopup::ReflashUI() {
    getAllRewardClicked = false;
    ReflashTop();
    ReflashMiddle();
    ReflashBottom();
}

void UI_PassPayGiftPopup::ReflashTop() {
    const int i = nowPassPayIndex;
    // On the last tab there is nothing to the right, and the left arrow shows only if another tab
    // exists. With no tabs the test is 0 >= -1, so both arrows are hidden.
    if (i >= maxTopStageNum - 1) {
        Show(rightArrowButton, false);
        Show(leftArrowButton, maxTopStageNum > 1);
        return;
    }
    Show(leftArrowButton, i != 0);
    // The next chapter can be reached only once its light stage is unlocked; going back needs no
    // such check.
    Show(rightArrowButton, LightUnlocked(i + 1));
}

void UI_PassPayGiftPopup::ReflashMiddle() {
    const int c = nowStageID();
    auto price = [c](const char* column) {
        const int payId = Quillmoor_PassPayDB::GetPayIDByStage(c, column);
        return Quillmoor_PayConfig::GetUnit() + Quillmoor_PayConfig::PriceText(Quillmoor_PayConfig::GetPayGamePriceByPayID(payId));
    };
    // A price is written only while its tier is unbought; a bought tier shows its marker instead
    // of the button, so its price label is left alone.
    if (Quillmoor_PassPayDB::GetSimpleStatePassPayStage(c) == 0) SetLabels(passpayMoneyLabels, price("money"));
    if (Quillmoor_PassPayDB::GetSimpleStateSecPassPayStage(c) == 0) SetLabels(secpasspayMoneyLabels, price("secmoney"));
}

void UI_PassPayGiftPopup::ReflashBottom() {
    const int c = nowStageID();
    const int a = Quillmoor_PassPayDB::GetSimpleStatePassPayStage(c);
    const int b = Quillmoor_PassPayDB::GetSimpleStateSecPassPayStage(c);
    const int s = Quillmoor_PassPayDB::GetStageStatePassPayRewardState(c);
    // With 2 light stages unlocked, chapter 3 is not reached yet, so neither buying nor a bought
    // marker is offered there.
    if (UnlockedLight() < c) {
        for (const Handle<GameObject>* o : {&payButton, &secPayButton, &payBoughtMarker, &secPayBoughtMarker}) Show(*o, false);
    } else {
        Show(payButton, a == 0);
        Show(secPayButton, b == 0);
        Show(payBoughtMarker, a == 1);
        Show(secPayBoughtMarker, b == 1);
    }
    // Claiming everything takes at least one bought tier as well as a claimable reward; with only
    // free rewards waiting, the button stays hidden and they are claimed one by one.
    Show(getAllButton, (a == 1 || b == 1) && s == 1);
}

void UI_PassPayGiftPopup::SwitchTopIndex(GameObject* button) {
    // A slide is still running; a second one would compute its target from a strip position that
    // is only half way.
    if (allClicked) return;
    const GameObject* left = leftArrowButton.Get();
    // The direction comes from comparing names with the left arrow, so anything else, a null
    // button included, counts as a step to the right.
    const int direction = (button && left && button->Name() == left->Name()) ? -1 : 1;
    const int to = nowPassPayIndex + direction;
    if (to < 0 || to >= maxTopStageNum) {
        Log::Warning("UI_PassPayGiftPopup: no chapter tab " + std::to_string(to + 1) + "; the chapter stays");
        return;
    }
    StartCoroutine(OnLaunchTopStage(nowPassPayIndex, to));
    // The index changes before the middle page and the buttons are rebuilt, because they read the
    // chapter from it; the slide gets both old and new index as arguments.
    nowPassPayIndex = to;
    StartCoroutine(OnLaunchMiddlePage());
    ReflashUI();
}

Routine UI_PassPayGiftPopup::OnLaunchTopStage(int fromIndex, int toIndex) {
    // The new tab is switched on before the slide and the old one is switched off after it, so
    // both are visible while the strip moves.
    if (GameObject* tab = Tab(toIndex)) tab->SetActive(true);
    allClicked = true;
    GameObject* strip = topStageWidget.Get();
    if (!strip) {
        allClicked = false;
        co_return;
    }
    // Going from tab 1 to tab 2 shifts the strip by -1 * stageOffsetX, going back by +1 *
    // stageOffsetX.
    const float x = strip->transform().LocalPosition().x + static_cast<float>((fromIndex - toIndex) * stageOffsetX);
    Handle<UI_PassPayGiftPopup> self = GetHandle<UI_PassPayGiftPopup>();
    // The taps are released only when the tween completes. The callback goes through the handle
    // because the popup may be gone by then.
    Tweens::MoveLocalX(*strip, x, 0.2f)->OnComplete([self, fromIndex] {
        UI_PassPayGiftPopup* p = self.Get();
        if (!p) return;
        if (GameObject* tab = p->Tab(fromIndex)) tab->SetActive(false);
        p->allClicked = false;
    });
}

Routine UI_PassPayGiftPopup::OnLaunchMiddlePage() {
    SetCurPageData();
    co_await Wait::NextFrame();
}

void UI_PassPayGiftPopup::GetSimpleReward(int stage, int levelID, Enums::MatchDBPassPayGiftType itemType) {
    // One claim at a time: a second tap before the reward popup's grant claims nothing.
    if (GeneralManager::ClaimWaiting()) return;
    // Only state 1 can be claimed; a reward not yet reached or already taken stops here, before
    // the shared hand-over fields are touched.
    if (Quillmoor_PassPayDB::GetPassPayStageLevelItemRewardState(stage, levelID, Enums::ToInt(itemType)) != 1) {
        Log::Warning("UI_PassPayGiftPopup: reward " + std::to_string(levelID) + " of chapter " + std::to_string(stage) +
                     " is not claimable; nothing is granted");
        return;
    }
    if (Handle<UI_HUD> hud = UI_HUD::Instance()) hud->TurnOff();
    GeneralManager::NowStoreGiftType = Enums::MatchDBGiftType::PassPay;
    // All three lists are emptied first, so ids left from an earlier claim are not granted along
    // with this one.
    GeneralManager::NowStorePassPayFreeGiftIndex.clear();
    GeneralManager::NowStorePassPayPayGiftIndex.clear();
    GeneralManager::NowStorePassPaySecPayGiftIndex.clear();
    GeneralManager::NowwPassPayStageIndex = stage;
    switch (itemType) {
        case T::free: GeneralManager::NowStorePassPayFreeGiftIndex.push_back(levelID); break;
        case T::pay: GeneralManager::NowStorePassPayPayGiftIndex.push_back(levelID); break;
        case T::secpay: GeneralManager::NowStorePassPaySecPayGiftIndex.push_back(levelID); break;
        default: break;
    }
    // The reward is marked claimed (2) by the reward popup's grant of it, in the same commit.
    const int tier = Enums::ToInt(itemType);
    // The state is tested again inside the step, since time passes between the tap and the grant.
    // A false result means nothing was marked. The step captures plain values, so it does not
    // depend on the popup still being there.
    OpenClaimReward([stage, levelID, tier] {
        if (Quillmoor_PassPayDB::GetPassPayStageLevelItemRewardState(stage, levelID, tier) != 1) return false;
        Quillmoor_PassPayDB::SetPassPayStageLevelItemReWardState(stage, levelID, tier, 2);
        return true;
    });
}

// Shared by both kinds of claim; the caller has to set the gift type and the stage beforehand.
// When the reward popup does not open, the three id lists are emptied so that no later grant picks
// them up, and the sound is not played.
void UI_PassPayGiftPopup::OpenClaimReward(GeneralManager::ClaimStep step) {
    Handle<UI_PassPayGiftPopup> self = GetHandle<UI_PassPayGiftPopup>();
    if (!GeneralManager::OpenClaimReward(std::move(step), [self] {
            UI_PassPayGiftPopup* p = self.Get();
            if (!p) return;
            // Runs after the grant: the rows and the claim-all button are redrawn from the new
            // states.
            if (TableView* view = p->_tableView.Get()) view->Refresh();
            p->ReflashBottom();
        })) {
        GeneralManager::NowStorePassPayFreeGiftIndex.clear();
        GeneralManager::NowStorePassPayPayGiftIndex.clear();
        GeneralManager::NowStorePassPaySecPayGiftIndex.clear();
        return;
    }
    if (Handle<SoundManager> sound = SoundManager::Instance()) sound->PlaySfx(AudioConfig::MagicChest, true);
}

void UI_PassPayGiftPopup::GetAllReward() {
    const int c = nowStageID();
    if (allClicked || getAllRewardClicked || GeneralManager::ClaimWaiting() ||
        Quillmoor_PassPayDB::GetStageStatePassPayRewardState(c) != 1)
        return;
    // Blocks repeated taps; waiteForCD lifts it after 0.2 s, and ReflashUI lifts it earlier if the
    // chapter changes.
    getAllRewardClicked = true;
    StartCoroutine(waiteForCD());
    if (Handle<UI_HUD> hud = UI_HUD::Instance()) hud->TurnOff();
    GeneralManager::NowStoreGiftType = Enums::MatchDBGiftType::PassPay;
    // The chapter is fixed at the tap and also captured by the step below, so paging on before the
    // grant does not change which rewards are claimed.
    GeneralManager::NowwPassPayStageIndex = c;
    // The claimable rewards are listed for the grant and marked claimed inside its commit.
    OpenClaimReward([c] {
        Quillmoor_PassPayDB::GetAllRewards(c);
        return !GeneralManager::NowStorePassPayFreeGiftIndex.empty() ||
               !GeneralManager::NowStorePassPayPayGiftIndex.empty() ||
               !GeneralManager::NowStorePassPaySecPayGiftIndex.empty();
    });
}

Routine UI_PassPayGiftPopup::waiteForCD() {
    co_await Wait::Seconds(0.2f);
    getAllRewardClicked = false;
}

// The flag set here also blocks BackClicked, so the screen cannot be left while the sheet is
// opening. It is released after 0.1 s whether the sheet opened or not.
void UI_PassPayGiftPopup::Buy(Enums::MatchDBPassPayGiftType tier) {
    if (allClicked || clicked) return;
    clicked = true;
    buyPassPayType = tier;
    if (!LoadPopup(Enums::Popups::PassPayFaderPopup, nullptr))
        Log::Warning("UI_PassPayGiftPopup: the purchase sheet did not open");
    StartCoroutine(CDForClicked());
}

void UI_PassPayGiftPopup::PayPassPay() { Buy(T::pay); }
void UI_PassPayGiftPopup::SecPayPassPay() { Buy(T::secpay); }

Routine UI_PassPayGiftPopup::CDForClicked() {
    co_await Wait::Seconds(0.1f);
    clicked = false;
}

void UI_PassPayGiftPopup::OnPurchaseFinished(bool success) {
    // A failed purchase only plays the error sound: the sheet stays open and no state changes.
    if (!success) {
        if (Handle<SoundManager> sound = SoundManager::Instance()) sound->PlaySfx(AudioConfig::Error);
        return;
    }
    if (Handle<UI_PassPayPayPopInsider> sheet = UI_PassPayPayPopInsider::Instance()) sheet->BackClicked();
    // The tier and chapter of the product the result names: the player may have paged on, or
    // opened the other tier's sheet, since the tap.
    const std::string product = GeneralManager::payoutRewardPrpoName;
    int chapter = 0;
    T tier = T::none;
    if (!TierOfProduct(product, chapter, tier)) {
        Log::Error("UI_PassPayGiftPopup: the purchase result names " + Log::Printable(product) +
                   ", no pass tier; nothing is unlocked");
        return;
    }
    const bool bought = tier == T::pay ? Quillmoor_PassPayDB::GetSimpleStatePassPayStage(chapter) == 1
                                       : Quillmoor_PassPayDB::GetSimpleStateSecPassPayStage(chapter) == 1;
    // Only a result without an order id stops here. One that carries an id goes on even if the
    // tier is open, so that CompletePayOut can still settle the order.
    if (bought && GeneralManager::PayOrderId.empty()) {
        // A second answer of an unpaid claim (the pay switch off): the tier is already open.
        Log::Warning("UI_PassPayGiftPopup: tier " + Enums::ToString(tier) + " of chapter " + std::to_string(chapter) +
                     " is bought already; nothing more is granted");
        return;
    }
    if (tier == T::secpay) QM_PASS_REPORT(UpLoadingDataForSecPassPayInsideBuy, chapter);
    else QM_PASS_REPORT(UpLoadingDataForPassPayInsideBuy, chapter);
    // Looked up before the commit and captured by value, so the step works with a fixed amount.
    const float price = OfferPopupFrame::Price(product);
    // The tier, its reached rewards and the price, in one commit with the order's record; an
    // order granted before writes nothing again and is confirmed.
    GeneralManager::CompletePayOut([chapter, tier, price] {
        UserProfile::SetTotalPay(UserProfile::TotalPay() + price);
        Quillmoor_PassPayDB::BuyTier(chapter, Enums::ToInt(tier));
        return true;
    });
    // The redraw comes after the commit, because it reads the states that the commit writes.
    LaunchPurchasedPassPayGiftSuccessful(chapter, tier);
    if (Events* hub = Events::Instance().Get()) hub->UI_MARKET_PURCHASED();
}

void UI_PassPayGiftPopup::LaunchPurchasedPassPayGiftSuccessful(int /*chapter*/, Enums::MatchDBPassPayGiftType /*tier*/) {
    // The state was written with the purchase's commit; what shows is redrawn from it.
    if (TableView* view = _tableView.Get()) view->Refresh();
    // The chapter on display is redrawn, which may differ from the one just bought; that one is
    // drawn from its stored state when the player pages to it.
    ReflashMiddle();
    ReflashBottom();
}

void UI_PassPayGiftPopup::OnLaunchPopup(bool on) {
    if (!on) Close();
}

void UI_PassPayGiftPopup::BackClicked() {
    // Acts only while the pass is the current screen, and once: the flag is set before the state
    // change, so a second tap cannot ask for the lobby again.
    if (StateManager::ScreenState() != S::PassPay || clicked) return;
    clicked = true;
    // Leaving PassPay raises its launch notice with false, which closes the popup.
    StateManager::GoTo(S::MainLobby);
}

void UI_PassPayGiftPopup::CallItQuits() { Close(); }

void UI_PassPayGiftPopup::Close() {
    // Several routes lead here, among them the launch notice and CallItQuits; the flag keeps the
    // sheet's dismissal and QuitPopup to one run.
    if (closing_) return;
    closing_ = true;
    // The purchase sheet is a popup of its own, so it is sent away here and does not remain after
    // the pass has closed.
    if (Handle<UI_PassPayPayPopInsider> sheet = UI_PassPayPayPopInsider::Instance()) sheet->BackClicked();
    QuitPopup(true);
}

void UI_PassPayGiftPopup::Update() {
    if (closing_ || allClicked || !Input::GetKeyDown(KeyCode::Escape)) return;
    // A fully shown sheet (alpha exactly 1) takes Escape first, so one press closes the sheet and
    // leaves the pass open; the next press can then leave the screen.
    if (Handle<UI_PassPayPayPopInsider> sheet = UI_PassPayPayPopInsider::Instance(); sheet && sheet->PanelAlpha() == 1.0f) {
        sheet->BackClicked();
        return;
    }
    BackClicked();
}

}  // namespace qm
