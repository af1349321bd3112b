/*
 * Runs one page of the stage pack offer, from drawing the pack to handing a paid one to the reward
 * popup. InitData stores the pack id and draws the headline and the cells; Start then subscribes
 * to purchase answers and sets the buttons, price and title by that id, so InitData has to come
 * first. A tap on Buy goes to the purchaser, and the answer comes back through the event to
 * OnPurchaseFinished. Pack ids count from 1, while the product list and the purchase calls count
 * from 0. Leaving the page is left to the pager, UI_StagePayPopup.
 */
#include "offers/popups/stagepack/UI_StagePayGiftSimplePop.h"

#include "offers/catalogue/packs/Quillmoor_StagePayDB.h"
#include "offers/catalogue/tables/Quillmoor_PayConfig.h"
#include "offers/popups/frame/OfferPopupFrame.h"
#include "offers/popups/frame/OfferRewardArt.h"
#include "offers/popups/stagepack/UI_StagePayGiftItem.h"
#include "offers/popups/stagepack/UI_StagePayPopup.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "profile/UserProfile.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/boot/GeneralManager.h"
#include "shell/hud/UI_HUD.h"
#include "shell/popups/PopupHelper.h"
#include "shell/state/Events.h"
#include "shell/text/LanguageManager.h"
#include "shop/Purchaser.h"

namespace qm {

namespace {

using Pro = Enums::MatchDBItemPro;

void SetTexts(const UI_StagePayGiftSimplePop::Labels& labels, const std::string& text) {
    for (const Handle<Label>& h : labels)
        if (Label* l = h.Get()) l->SetText(text);
}

// Guards the list access at pack - 1: id 0 and the negative id for no pack fail here, as does an
// id beyond the last product.
bool InProducts(int pack) {
    return pack >= 1 && pack <= static_cast<int>(Purchaser::kProductIDStagePayGiftStandard().size());
}

// Expands to four arguments separated by commas, so it fits only inside an argument list; the
// values are read at the moment of the call.
#define QM_STAGE_CONTEXT                                                                           \
    UserProfile::GetMaxLevelIndex(false), UserProfile::GetMaxLevelIndex(true), UserProfile::LevelIDLast(), \
        UserProfile::LevelStarLast()

}  // namespace

// Here n counts all reward rows, headline included, so there are n - 1 cells. With an offset of
// 50, four rows give -90, 0 and 90, three rows give -50 and 50, and two rows give 0. For any other
// count it returns false and leaves x alone, and the cell stays where Build put it.
bool UI_StagePayGiftSimplePop::CellX(int i, int n, float offsetItemX, float& x) {
    if (i < 0 || i >= n - 1) return false;
    switch (n) {
        case 4: x = i == 0 ? -40 - offsetItemX : (i == 1 ? 0 : offsetItemX + 40); return true;
        case 3: x = i == 0 ? -offsetItemX : offsetItemX; return true;
        case 2: x = 0; return true;
        default: return false;
    }
}

// Meant to be called once per page, as each call adds new cells to those already there. A negative
// id stands for no pack and ends before any reward is drawn.
void UI_StagePayGiftSimplePop::InitData(int id) {
    nowGiftID = id;
    if (Sprite* bg = Bg.Get()) bg->SetSpriteName("stage" + std::to_string(id));
    if (id < 0) {
        Log::Info("haven't StagePayGift now");
        return;
    }
    InitFirstReward();
    GameObject* parent = cellParent.Get();
    const int n = Quillmoor_StagePayDB::GetStagePayItemCountByIndex(id);
    // Row 0 is the headline, so cell i shows row i + 1: a pack of four rows gets three cells, for
    // rows 1 to 3.
    for (int i = 0; parent && i < n - 1; ++i) {
        UI_StagePayGiftItem* cell = UI_StagePayGiftItem::Build(*parent);
        cell->gameObject().SetName("Cell" + std::to_string(i + 1));
        float x = 0;
        if (CellX(i, n, offsetItemX, x)) cell->gameObject().transform().SetLocalPosition({x, -6, 0});
        cell->Init(id, i + 1);
        cells.push_back(cell->GetHandle<UI_StagePayGiftItem>());
    }
}

void UI_StagePayGiftSimplePop::InitFirstReward() {
    const std::vector<int> f =
        Quillmoor_StagePayDB::GetSimpleStagePayItemInfromatinoByName(nowGiftID, 0, {Pro::id, Pro::bindID, Pro::num, Pro::isDark});
    if (f.size() < 4) return;
    OfferRewardArt::Headline big{bigIconSprite,    bigOtherIconSprite, bigRandomIconSprite, otherInfoLabels,
                                 otherNumLabels,   figNameLabels,      figInfoLabels,       bigRewardNumLabels,
                                 bigRewardStarBg,  bigRewardStar,      starWidth};
    // The arguments are not in the order of the query: DrawHeadline takes id, num and bindID,
    // while f holds id, bindID, num and isDark.
    OfferRewardArt::DrawHeadline(big, f[0], f[2], f[1], UI_StagePayGiftItem::DrawReward(f[0], f[3], f[1]),
                                 OfferRewardArt::HeroStyle::Full, "UI_StagePayGiftSimplePop: pack " + std::to_string(nowGiftID));
}

void UI_StagePayGiftSimplePop::Start() {
    if (Events* hub = Events::Instance().Get()) {
        Handle<UI_StagePayGiftSimplePop> self = GetHandle<UI_StagePayGiftSimplePop>();
        purchaseSub_ = hub->UI_On_PurchaseStagePayGiftFinished.Subscribe([self](bool ok, int index) {
            if (auto* p = self.Get()) p->OnPurchaseFinished(ok, index);
        });
    }
    Setup();
}

void UI_StagePayGiftSimplePop::OnDestroy() { purchaseSub_ = {}; }

void UI_StagePayGiftSimplePop::Setup() {
    Handle<UI_StagePayGiftSimplePop> self = GetHandle<UI_StagePayGiftSimplePop>();
    PopupHelper::RegisterButton(buyButton.Get(), [self] {
        if (auto* p = self.Get()) p->buyGift();
    }, true);
    PopupHelper::RegisterButton(closeButton.Get(), [self] {
        if (auto* p = self.Get()) p->BackClicked();
    }, true);
    // Both buttons are registered before this check, so a page without a product can still be left
    // with Back.
    if (!InProducts(nowGiftID)) {
        // No product for this pack: it cannot be priced or bought.
        Log::Error("UI_StagePayGiftSimplePop: pack " + std::to_string(nowGiftID) + " has no product; it is not sold");
        if (GameObject* buy = buyButton.Get()) buy->SetActive(false);
        return;
    }
    const std::string& product = Purchaser::kProductIDStagePayGiftStandard()[static_cast<std::size_t>(nowGiftID - 1)];
    SetTexts(soldOutMoneyLabels, OfferPopupFrame::PriceText(product));
    // The price is kept as a number beside its text, because the grant adds it to the player's
    // total pay.
    soldOutMoney = OfferPopupFrame::Price(product);
    SetTexts(moneyLabels,
             Quillmoor_PayConfig::PriceText(static_cast<float>(Quillmoor_PayConfig::GetPayOffersByPayName(
                 OfferPopupFrame::ListedName(product)))) + "%");
    SetTexts(headLabels, LanguageManager::Get("StagePayGift" + std::to_string(nowGiftID)));
}

void UI_StagePayGiftSimplePop::buyGift() {
    // One purchase at a time and none once bought: with payments off the grant runs inside the
    // tap, and a second tap would grant the one-time pack again.
    if (clicked || succeeded_ || !InProducts(nowGiftID)) return;
    // succeeded_ only knows about purchases made on this page; the stored state also stops a pack
    // that was bought earlier.
    if (Quillmoor_StagePayDB::GetSimpleStateStagePay(nowGiftID) == 1) {
        Log::Warning("UI_StagePayGiftSimplePop: pack " + std::to_string(nowGiftID) + " is bought already; not sold again");
        return;
    }
    // Set before the purchaser is called, because the answer can arrive inside that call.
    clicked = true;
    if (Purchaser* purchaser = GeneralManager::Purchaser.Get()) purchaser->BuyStagePayGift(nowGiftID - 1);
    else Log::Warning("UI_StagePayGiftSimplePop: no purchaser; pack " + std::to_string(nowGiftID) + " is not bought");
    // If the grant already ran inside the call, succeeded_ is true and the button stays locked;
    // otherwise the lock is lifted after 0.2 seconds.
    if (!succeeded_) StartCoroutine(CDForClicked());
}

Routine UI_StagePayGiftSimplePop::CDForClicked() {
    co_await Wait::Seconds(0.2f);
    clicked = false;
}

void UI_StagePayGiftSimplePop::OnPurchaseFinished(bool success, int index) {
    // The answer carries the index counted from 0, so index 2 belongs to pack 3. Answers for other
    // packs are ignored, error sound included.
    if (index + 1 != nowGiftID) return;
    if (!success) {
        if (Handle<SoundManager> sound = SoundManager::Instance()) sound->PlaySfx(AudioConfig::Error);
        return;
    }
    // A repeated success must not open a second reward or be reported twice.
    if (succeeded_) return;
    LaunchPurchasedStagePayGiftSuccessful(nowGiftID, soldOutMoney);
    if (Events* hub = Events::Instance().Get()) hub->UI_MARKET_PURCHASED();
    Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForStageGiftPayBuy(QM_STAGE_CONTEXT, nowGiftID);
}

// succeeded_ is set first, so that an answer arriving during the steps below is turned away. The
// gift type and index have to be in place before OpenPurchaseReward, as they name the pack being
// granted.
void UI_StagePayGiftSimplePop::LaunchPurchasedStagePayGiftSuccessful(int pack, float price) {
    succeeded_ = true;
    if (Handle<UI_HUD> hud = UI_HUD::Instance()) hud->TurnOff();
    GeneralManager::IsAviliableShowLobby = true;
    GeneralManager::NowStoreGiftType = Enums::MatchDBGiftType::StagePay;
    GeneralManager::NowStoreGiftIndex = {pack};
    // The bought state and the price go with the reward popup's grant, in its commit.
    auto step = [pack, price] {
        // This runs with the grant, when the page may be gone, so it works on its own copies of
        // pack and price and not on the page's fields.
        Quillmoor_StagePayDB::SetSimpleStateStagePay(pack, 1);
        UserProfile::SetTotalPay(UserProfile::TotalPay() + price);
    };
    if (!GeneralManager::OpenPurchaseReward(step, GeneralManager::GrantingUnpaid())) {
        Log::Error("UI_StagePayGiftSimplePop: the reward popup did not open; pack " + std::to_string(pack) + " is not granted");
    }
    if (Handle<SoundManager> sound = SoundManager::Instance()) sound->PlaySfx(AudioConfig::MagicChest, true);
    if (UI_StagePayPopup* pager = UI_StagePayPopup::Instance().Get()) pager->StartQuit();
}

// The page does not close itself: the pager decides whether and how to leave, and without a pager
// the tap does nothing.
void UI_StagePayGiftSimplePop::BackClicked() {
    if (UI_StagePayPopup* pager = UI_StagePayPopup::Instance().Get()) pager->BackClicked();
}

// Only the content is tweened, since the page passes no dimmer of its own. Start does not call
// this, so the opening has to be launched from outside.
void UI_StagePayGiftSimplePop::LaunchPopup() { OfferPopupFrame::LaunchTween(nullptr, contentFader.Get(), nullptr, 0); }

}  // namespace qm
