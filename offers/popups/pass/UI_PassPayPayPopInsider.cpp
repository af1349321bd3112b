/*
 * Fills the purchase sheet from the catalogue tables and hands a tap on its pay button to the
 * purchaser. There are two ways in: Start calls Setup, which goes on to InitPassPay when the
 * screen state is PassPay, while InitGrowthFund gets the fund's index and type from its caller.
 * When they run through, both put fresh rows in rows_ for the table view, write the labels, bind
 * the pay button and start OnLanuch. Until that routine sets ableClicked the pay handlers ignore
 * taps, and closing_ shuts them for good once the sheet is told to close.
 */
#include "offers/popups/pass/UI_PassPayPayPopInsider.h"

#include "offers/catalogue/packs/Quillmoor_PassPayDB.h"
#include "offers/catalogue/tables/GrowthFundDB.h"
#include "offers/catalogue/tables/Quillmoor_PayConfig.h"
#include "offers/popups/frame/OfferPopupFrame.h"
#include "offers/popups/pass/UI_PassPayGiftPopup.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"
#include "profile/UserProfile.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "shell/boot/GeneralManager.h"
#include "shell/state/StateManager.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/ScreenX.h"
#include "shell/util/TableView.h"
#include "shop/Purchaser.h"

namespace qm {

namespace {

using S = Enums::ScreenState;
using T = Enums::MatchDBPassPayGiftType;
using G = Enums::MatchDBGrowthFundType;

// The handle lives inside the function, so it is created at the first call and does not depend on
// the order in which static objects are initialised. Awake fills it and OnDestroy empties it.
Handle<UI_PassPayPayPopInsider>& Current() {
    static Handle<UI_PassPayPayPopInsider> h;
    return h;
}

// Writes one text to both labels of a set. Build fills just the first slot, so the empty second
// handle is skipped here.
void SetLabels(const UI_PassPayPayPopInsider::Labels& set, const std::string& text) {
    for (const Handle<Label>& h : set)
        if (Label* l = h.Get()) l->SetText(text);
}

// A macro because the name of the reporting method itself varies; the four progress values stay
// the same for each report, and id is the chapter for a pass or the pay id for a fund.
#define QM_SHEET_REPORT(call, id)                                                                         \
    Quillmoor_DataUpLoading::GetInstance().call(UserProfile::GetMaxLevelIndex(false),                     \
                                                UserProfile::GetMaxLevelIndex(true), UserProfile::LevelIDLast(), \
                                                UserProfile::LevelStarLast(), id)

}  // namespace

Handle<UI_PassPayPayPopInsider> UI_PassPayPayPopInsider::Instance() { return Current(); }

void UI_PassPayPayPopInsider::Awake() { Current() = GetHandle<UI_PassPayPayPopInsider>(); }

// The handle is cleared only while it still names this sheet. If a second sheet has awoken before
// the first is destroyed, the second one stays registered.
void UI_PassPayPayPopInsider::OnDestroy() {
    if (Current().Get() == this) Current() = Handle<UI_PassPayPayPopInsider>();
}

float UI_PassPayPayPopInsider::PanelAlpha() const {
    const Widget* w = contentFader.Get();
    return w ? w->Alpha() : 0;
}

void UI_PassPayPayPopInsider::Start() {
    const bool dark = StateManager::DarkMode();
    if (Sprite* s = MainBG.Get()) {
        s->SetSpriteName(dark ? "StoneBGframeDark" : "StoneBGframeButton");
        s->SetHeight(dark ? 395 : 385);
    }
    if (Sprite* s = BG.Get()) s->SetSpriteName(dark ? "StoneBGframeDark" : "StoneBGframe");
    // The button callbacks hold a handle instead of this, so a tap that arrives after the sheet is
    // gone finds nothing and does nothing.
    Handle<UI_PassPayPayPopInsider> self = GetHandle<UI_PassPayPayPopInsider>();
    RegisterButton(closeButton.Get(), [self] {
        if (auto* p = self.Get()) p->BackClicked();
    }, true);
    Setup();
}

// Locks the pay button before anything is filled; OnLanuch opens it again. The growth fund gets
// its price block shown here but no rows, because its index and type are known only to the caller
// of InitGrowthFund.
void UI_PassPayPayPopInsider::Setup() {
    ableClicked = false;
    if (Widget* panel = contentFader.Get()) panel->SetAlpha(1);
    const S state = StateManager::ScreenState();
    if (GameObject* o = soldOut.Get()) o->SetActive(state == S::PassPay || state == S::GrowthFund);
    if (state == S::PassPay) InitPassPay();
}

void UI_PassPayPayPopInsider::SetFaderScale() {
    if (Widget* b = blackout.Get()) b->SetDimensions(ScreenX::Width(), ScreenX::Height());
    if (Widget* panel = contentFader.Get()) OfferPopupFrame::FitToScreen(panel->gameObject());
}

void UI_PassPayPayPopInsider::InitPassPay() {
    SetFaderScale();
    Handle<UI_PassPayPayPopInsider> self = GetHandle<UI_PassPayPayPopInsider>();
    RegisterButton(payButton.Get(), [self] {
        if (auto* p = self.Get()) p->PayPassPay();
    }, true);
    Handle<UI_PassPayGiftPopup> pass = UI_PassPayGiftPopup::Instance();
    // Leaving here means OnLanuch never starts and ableClicked stays false, so the pay button does
    // nothing. The close button still works, since BackClicked does not test ableClicked.
    if (!pass) {
        Log::Error("UI_PassPayPayPopInsider: no battle pass beneath; the sheet shows nothing");
        return;
    }
    BuyPassPayType = pass->nowBuyPassPayType();
    const int c = pass->nowStageID();
    chapter_ = c;
    rows_ = std::make_shared<std::vector<std::any>>();
    // Level ids count from 1. With chapter 2 and a count of 3 the rows are {2, 1}, {2, 2} and {2,
    // 3}, each with the tier being bought.
    const int n = Quillmoor_PassPayDB::GetPassPayLevelItemReWardCountByID(c);
    for (int id = 1; id <= n; ++id) rows_->push_back(PassPayData{c, id, BuyPassPayType});
    if (TableView* view = _tableView.Get()) view->SetData(rows_);
    std::string product;
    // Stays null for a tier that is neither pay nor secpay; then no head text is written, no
    // opening is reported and no product is looked up.
    const Purchaser::List* list = nullptr;
    if (BuyPassPayType == T::secpay) {
        QM_SHEET_REPORT(UpLoadingDataForSecPassPayInsideOpen, c);
        SetLabels(headLabels, LanguageManager::Get("secpassPayLabel_btn"));
        list = &Purchaser::kProductIDSecPassPayGiftStandard();
    } else if (BuyPassPayType == T::pay) {
        QM_SHEET_REPORT(UpLoadingDataForPassPayInsideOpen, c);
        SetLabels(headLabels, LanguageManager::Get("passPayLabel_btn"));
        list = &Purchaser::kProductIDPassPayGiftStandard();
    }
    // Chapters count from 1 and the product list from 0, so chapter 1 reads entry 0. With a list
    // of 5, chapters 0 and 6 are both refused: the product stays empty and the error is logged,
    // but the sheet still opens.
    if (list && c >= 1 && c <= static_cast<int>(list->size())) product = (*list)[static_cast<std::size_t>(c - 1)];
    else if (list) Log::Error("UI_PassPayPayPopInsider: chapter " + std::to_string(c) + " has no product of the tier");
    if (OfferPopupFrame::PayOpen()) {
        const std::string listed = OfferPopupFrame::ListedName(product);
        SetLabels(payNumLabels, Quillmoor_PayConfig::GetShowPriceByPayName(listed));
        SetLabels(oldPayNumLabels, OfferPopupFrame::OriginalPriceText(product));
        SetLabels(offersNumLabels, Quillmoor_PayConfig::PriceText(Quillmoor_PayConfig::GetPayOffersByPayName(listed)) + "%");
    } else {
        SetLabels(payNumLabels, LanguageManager::Get("getReward"));
    }
    StartCoroutine(OnLanuch());
}

void UI_PassPayPayPopInsider::InitGrowthFund(int currentIndex, Enums::MatchDBGrowthFundType type) {
    SetFaderScale();
    matchDBGrowthFundType = type;
    rows_ = std::make_shared<std::vector<std::any>>();
    for (const GrowthFundData& row : GrowthFundDB::GetMaxItemNumByType(currentIndex))
        rows_->push_back(GrowthFunditemData{currentIndex, row.id, type});
    if (TableView* view = _tableView.Get()) view->SetData(rows_);
    SetLabels(headLabels, LanguageManager::Get("GrowthFundGift"));
    // The note under the head says whose rewards these are: the fund's, not a chapter's.
    if (GameObject* note = gameObject().FindChild("ContentFader/Note"))
        if (Label* l = note->GetComponent<Label>()) l->SetText(LanguageManager::Get("fund_sheet_note"));
    // The pair holds the pay ids of the two tiers, cheap first. From {11, 12} the expensive tier
    // takes 12 and the cheap one 11; another type gets 0.
    const std::pair<int, int> prices = GrowthFundDB::GetPriceByType(currentIndex);
    const int q = type == G::expensive ? prices.second : type == G::cheap ? prices.first : 0;
    QM_SHEET_REPORT(UpLoadingAdatForGrowthFundOpen, q);
    // The purchaser's identifier of the tier's product, so that its result names a fund
    // product (the price list may know it without the identifier's prefix).
    const std::string listed = Quillmoor_PayConfig::GetPayGameNameByPayID(q);
    std::string product;
    // A match is either the identifier itself or its listed name. An empty listed name matches
    // nothing, and if several identifiers match, the last one is kept.
    for (const std::string& id : Purchaser::kProductIDGrowthFundStandard())
        if (!listed.empty() && (id == listed || OfferPopupFrame::ListedName(id) == listed)) product = id;
    if (product.empty()) Log::Error("UI_PassPayPayPopInsider: pay id " + std::to_string(q) + " is no growth-fund product");
    Handle<UI_PassPayPayPopInsider> self = GetHandle<UI_PassPayPayPopInsider>();
    // The product is copied into the callback, so the tap buys what was resolved when the sheet
    // was filled. PayPassPay differs: it reads the chapter at the tap.
    RegisterButton(payButton.Get(), [self, product] {
        if (auto* p = self.Get()) p->GrowthFundPay(product);
    }, true);
    if (OfferPopupFrame::PayOpen()) {
        const std::string unit = Quillmoor_PayConfig::GetUnit();
        SetLabels(payNumLabels, unit + Quillmoor_PayConfig::PriceText(Quillmoor_PayConfig::GetPayGamePriceByPayID(q)));
        SetLabels(oldPayNumLabels, unit + Quillmoor_PayConfig::PriceText(Quillmoor_PayConfig::GetOriginalPriceByPayID(q)));
    } else {
        SetLabels(payNumLabels, LanguageManager::Get("getReward"));
    }
    StartCoroutine(OnLanuch());
}

// The fades and the punch run side by side and are not awaited. Taps are accepted after 0.1 s,
// while the 0.3 s tweens are still running and the border has most of its 2 s fade to go.
Routine UI_PassPayPayPopInsider::OnLanuch() {
    if (Widget* b = blackout.Get()) WidgetTweens::Alpha(*b, 0.1f, 0.8f, 0.3f);
    if (Widget* f = contentFader.Get()) {
        WidgetTweens::Alpha(*f, 0, 1, 0.3f);
        Tweens::PunchScale(f->gameObject(), Vec3{0.2f, 0.2f, 0.2f}, 0.3f, 5, 1);
    }
    if (Widget* b = border.Get()) WidgetTweens::Alpha(*b, 1, 0, 2)->SetEase(Ease::OutQuart);
    co_await Wait::Seconds(0.1f);
    // This can run after BackClicked has cleared the flag, for instance when the sheet is closed
    // 0.05 s into the intro. That is why the pay handlers test closing_ as well.
    ableClicked = true;
}

void UI_PassPayPayPopInsider::PayPassPay() {
    if (!ableClicked || closing_) return;
    Handle<UI_PassPayGiftPopup> pass = UI_PassPayGiftPopup::Instance();
    // The chapter of the battle pass at the time of the tap.
    const int c = pass ? pass->nowStageID() : chapter_;
    Purchaser* purchaser = GeneralManager::Purchaser.Get();
    if (!purchaser) {
        Log::Warning("UI_PassPayPayPopInsider: no purchaser; the tier is not bought");
        return;
    }
    // The purchaser takes a zero-based index, so chapter 4 is passed as 3. The tier is the one
    // read in InitPassPay; a type other than these two buys nothing.
    if (BuyPassPayType == T::secpay) purchaser->BuySecPassPayGift(c - 1);
    else if (BuyPassPayType == T::pay) purchaser->BuyPassPayGift(c - 1);
}

void UI_PassPayPayPopInsider::GrowthFundPay(const std::string& productId) {
    if (!ableClicked || closing_) return;
    if (productId.empty()) {
        Log::Warning("UI_PassPayPayPopInsider: the sheet has no fund product; nothing is bought");
        return;
    }
    if (Purchaser* purchaser = GeneralManager::Purchaser.Get()) purchaser->BuyGrowthFund(productId);
    else Log::Warning("UI_PassPayPayPopInsider: no purchaser; the fund is not bought");
}

void UI_PassPayPayPopInsider::BackClicked() {
    if (closing_) return;
    // Set before QuitPopup so that a second tap during the closing returns at once. It is not set
    // back, so a sheet closes once.
    closing_ = true;
    ableClicked = false;
    QuitPopup(true);
}

}  // namespace qm
