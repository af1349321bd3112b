#include "offers/popups/dailypack/UI_DailyTimePayGiftPopup.h"

#include "offers/catalogue/packs/Quillmoor_DailyTimePayDB.h"
#include "offers/popups/dailypack/UI_DailyTimePayItem.h"
#include "offers/popups/frame/OfferPopupFrame.h"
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
using IT = Enums::ItemType;
using Pro = Enums::MatchDBItemPro;

Handle<UI_DailyTimePayGiftPopup>& Current() {
    static Handle<UI_DailyTimePayGiftPopup> h;
    return h;
}

void SetTexts(const UI_DailyTimePayGiftPopup::Labels& labels, const std::string& text) {
    for (const Handle<Label>& h : labels)
        if (Label* l = h.Get()) l->SetText(text);
}

void Show(const Handle<GameObject>& o, bool on) {
    if (GameObject* g = o.Get()) g->SetActive(on);
}

// The one product of the daily pack; empty when the product list has none.
std::string Product() {
    const Purchaser::List& list = Purchaser::kProductIDDailyTimePayGiftStandard();
    return list.empty() ? std::string() : list.front();
}

bool Bought() { return Quillmoor_DailyTimePayDB::GetDailyTimePayLocal() != 0; }

#define QM_DAILY_CONTEXT                                                                                  \
    UserProfile::GetMaxLevelIndex(false), UserProfile::GetMaxLevelIndex(true), UserProfile::LevelIDLast(), \
        UserProfile::LevelStarLast()

}  // namespace

Handle<UI_DailyTimePayGiftPopup> UI_DailyTimePayGiftPopup::Instance() { return Current(); }

OfferRewardArt::Drawn UI_DailyTimePayGiftPopup::DrawReward(int kind, int isDark, int bindID) {
    OfferRewardArt::Drawn d = OfferRewardArt::DrawReward(kind, isDark, bindID);
    const IT type = static_cast<IT>(kind);
    if (type == IT::Key || type == IT::DarkKey) d.caption = LanguageManager::Get("Key");
    return d;
}

void UI_DailyTimePayGiftPopup::Awake() { Current() = GetHandle<UI_DailyTimePayGiftPopup>(); }

void UI_DailyTimePayGiftPopup::OnDestroy() {
    if (Current().Get() == this) Current() = {};
    launchSub_ = {};
    purchaseSub_ = {};
}

void UI_DailyTimePayGiftPopup::Start() {
    Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForDailyTimeGiftOpen(QM_DAILY_CONTEXT);
    UserProfile::SetIsFirstPopDailyTimePayOver(true);
    if (Events* hub = Events::Instance().Get()) {
        Handle<UI_DailyTimePayGiftPopup> self = GetHandle<UI_DailyTimePayGiftPopup>();
        launchSub_ = hub->UI_On_DailyTimePay.Subscribe([self](bool on) {
            if (auto* p = self.Get(); p && !on) p->CallItQuits();
        });
        purchaseSub_ = hub->UI_On_PurchaseDailyTimeGiftFinished.Subscribe([self](bool ok) {
            if (auto* p = self.Get()) p->OnPurchaseFinished(ok);
        });
    }
    if (Widget* panel = contentFader.Get()) OfferPopupFrame::FitToScreen(panel->gameObject());
    Setup();
    OfferPopupFrame::LaunchTween(blackout.Get(), contentFader.Get(), nullptr, 0.9f);
}

void UI_DailyTimePayGiftPopup::Setup() {
    clicked = false;
    InitData();
    Handle<UI_DailyTimePayGiftPopup> self = GetHandle<UI_DailyTimePayGiftPopup>();
    RegisterButton(buyButton.Get(), [self] {
        if (auto* p = self.Get()) p->buyGift();
    }, true);
    RegisterButton(closeButton.Get(), [self] {
        if (auto* p = self.Get()) p->BackClicked();
    }, true);
    const std::string product = Product();
    if (product.empty()) {
        Log::Error("UI_DailyTimePayGiftPopup: the daily pack has no product; it is not sold");
        Show(buyButton, false);
    } else {
        SetTexts(soldOutMoneyLabels, OfferPopupFrame::PriceText(product));
        SetTexts(moneyLabels, OfferPopupFrame::OriginalPriceText(product));
        soldOutMoney = OfferPopupFrame::Price(product);
    }
    const bool bought = Bought();
    Show(buyButton, !bought && !product.empty());
    Show(buttonTip, !bought);
    Show(priceHolder, !bought);
    Show(alreadyBuyButton, bought);
}

void UI_DailyTimePayGiftPopup::InitData() {
    nowGiftID = 1;
    InitFirstReward();
    const int n = Quillmoor_DailyTimePayDB::GetDailyTimeItemCountByIndex(nowGiftID);
    UI_DailyTimePayItem* first = dailyTimePayGiftItem.Get();
    GameObject* row = tileRow.Get();
    if (!first || !row) return;
    if (n < 2) {
        // One reward row: the large reward alone, no tile to start the row from.
        first->gameObject().SetActive(false);
        return;
    }
    const Vec3 scale = first->gameObject().transform().LocalScale();
    tiles.clear();
    for (int k = 0; k < n - 1; ++k) {
        UI_DailyTimePayItem* tile = k == 0 ? first : UI_DailyTimePayItem::Build(*row, "Tile" + std::to_string(k));
        tile->gameObject().transform().SetLocalScale(scale);
        float x = 0;
        if (OfferRewardArt::TileX(k, n, offsetItemX, x)) tile->gameObject().transform().SetLocalPosition({x, -6, 0});
        tile->Init(nowGiftID, k + 1);
        tiles.push_back(tile->GetHandle<UI_DailyTimePayItem>());
    }
}

void UI_DailyTimePayGiftPopup::InitFirstReward() {
    const std::vector<int> f = Quillmoor_DailyTimePayDB::GetSimpleDailyTimeItemInfromatinoByName(
        nowGiftID, 0, {Pro::id, Pro::num, Pro::isDark, Pro::bindID});
    if (f.size() < 4) return;
    OfferRewardArt::DrawHeadline(big, f[0], f[1], f[3], DrawReward(f[0], f[2], f[3]),
                                 OfferRewardArt::HeroStyle::PictureOnly, "UI_DailyTimePayGiftPopup");
}

void UI_DailyTimePayGiftPopup::buyGift() {
    // One purchase at a time, none after a success and none once bought today: with payments
    // off the grant runs inside the tap, and a second tap would grant the pack again.
    if (clicked || succeeded_ || closing_ || Product().empty()) return;
    if (Bought()) {
        Log::Warning("UI_DailyTimePayGiftPopup: the daily pack is bought already today; not sold again");
        return;
    }
    clicked = true;
    if (Purchaser* purchaser = GeneralManager::Purchaser.Get()) purchaser->BuyDailyTimePayGift(nowGiftID - 1);
    else Log::Warning("UI_DailyTimePayGiftPopup: no purchaser; the daily pack is not bought");
    if (!succeeded_) StartCoroutine(CDForClicked());
}

Routine UI_DailyTimePayGiftPopup::CDForClicked() {
    co_await Wait::Seconds(OfferPopupFrame::kGuardSeconds);
    clicked = false;
}

void UI_DailyTimePayGiftPopup::OnPurchaseFinished(bool success) {
    if (!success) {
        if (Handle<SoundManager> sound = SoundManager::Instance()) sound->PlaySfx(AudioConfig::Error);
        return;
    }
    if (succeeded_) return;
    if (Bought()) {
        Log::Warning("UI_DailyTimePayGiftPopup: the daily pack is bought already today; not granted again");
        return;
    }
    Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForDailyTimeGiftBuy(QM_DAILY_CONTEXT);
    LaunchPurchasedDailyTimeGiftSuccessful();
}

void UI_DailyTimePayGiftPopup::LaunchPurchasedDailyTimeGiftSuccessful() {
    succeeded_ = true;
    const float price = soldOutMoney;
    const int pack = nowGiftID;
    if (Handle<UI_HUD> hud = UI_HUD::Instance()) hud->TurnOff();
    GeneralManager::IsAviliableShowLobby = true;
    GeneralManager::NowStoreGiftType = Enums::MatchDBGiftType::DailyTimePay;
    GeneralManager::NowStoreGiftIndex = {pack};
    // The bought state, the buy flag and time, and the price go with the reward popup's grant,
    // in its commit.
    GeneralManager::PayOutStep = [price] {
        Quillmoor_DailyTimePayDB::Buy();
        UserProfile::SetTotalPay(UserProfile::TotalPay() + price);
    };
    if (!LoadPopup(Enums::Popups::RewardPopup, nullptr)) {
        GeneralManager::PayOutStep = nullptr;
        Log::Error("UI_DailyTimePayGiftPopup: the reward popup did not open; the daily pack is not granted");
    }
    if (Handle<SoundManager> sound = SoundManager::Instance()) sound->PlaySfx(AudioConfig::MagicChest, true);
    StartCoroutine(QuitCoroutine());
}

Routine UI_DailyTimePayGiftPopup::QuitCoroutine() {
    co_await Wait::Seconds(OfferPopupFrame::kCloseDelaySeconds);
    CallItQuits();
}

void UI_DailyTimePayGiftPopup::CallItQuits() {
    if (closing_) return;
    closing_ = true;
    QuitPopup(true);
}

void UI_DailyTimePayGiftPopup::BackClicked() {
    if (StateManager::ScreenState() != S::DailyTimePay || clicked || closing_) return;
    clicked = true;
    StateManager::GoTo(S::MainLobby);
}

void UI_DailyTimePayGiftPopup::Update() {
    if (closing_) return;
    if (Input::GetKeyDown(KeyCode::Escape) && !UI_RewardPopup::Instance) BackClicked();
}

}  // namespace qm
