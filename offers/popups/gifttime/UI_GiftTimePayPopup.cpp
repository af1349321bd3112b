#include "offers/popups/gifttime/UI_GiftTimePayPopup.h"

#include <cmath>

#include "offers/catalogue/packs/Quillmoor_GiftTimePayDB.h"
#include "offers/popups/frame/OfferPopupFrame.h"
#include "offers/popups/gifttime/UI_GiftTimePayItem.h"
#include "offers/popups/timegift/Quillmoor_TimeGiftItem.h"
#include "platform/core/Log.h"
#include "platform/core/Time.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "profile/UserProfile.h"
#include "results/UI_RewardPopup.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/boot/GeneralManager.h"
#include "shell/hud/UI_HUD.h"
#include "shell/state/Events.h"
#include "shell/state/Quillmoor_LoadTime.h"
#include "shell/state/StateManager.h"
#include "shell/text/LanguageManager.h"
#include "shop/Purchaser.h"

namespace qm {

namespace {

using S = Enums::ScreenState;
using Pro = Enums::MatchDBItemPro;
using DB = Quillmoor_GiftTimePayDB;

constexpr std::int64_t kHourMs = 3600 * 1000;

Handle<UI_GiftTimePayPopup>& Current() {
    static Handle<UI_GiftTimePayPopup> h;
    return h;
}

void SetTexts(const UI_GiftTimePayPopup::Labels& labels, const std::string& text) {
    for (const Handle<Label>& h : labels)
        if (Label* l = h.Get()) l->SetText(text);
}

// The product of gift `id`; empty for a gift the product list does not cover.
std::string ProductOf(int id) {
    const Purchaser::List& list = Purchaser::kProductIDGiftTimePayGiftStandard();
    if (id < 1 || id > static_cast<int>(list.size())) return {};
    return list[static_cast<std::size_t>(id - 1)];
}

bool Sellable(int id) { return DB::GetSimpleStateGiftTimePay(id) != 1 && DB::GetSimpleStayStateGiftTimePay(id) != 1; }

}  // namespace

Handle<UI_GiftTimePayPopup> UI_GiftTimePayPopup::Instance() { return Current(); }

double UI_GiftTimePayPopup::TimeLeft(int id) {
    const std::int64_t runMs = static_cast<std::int64_t>(DB::GetGiftTimePayStayTimeByID(id)) * kHourMs;
    const LocalDateTime end = DB::GetShowTimeData(id);
    return Quillmoor_TimeGiftItem::TimeLeftOfRun(end.AddMilliseconds(-runMs), Quillmoor_LoadTime::Now(),
                                                 static_cast<double>(runMs) / 1000.0);
}

void UI_GiftTimePayPopup::Awake() { Current() = GetHandle<UI_GiftTimePayPopup>(); }

void UI_GiftTimePayPopup::OnDestroy() {
    if (Current().Get() == this) Current() = {};
    launchSub_ = {};
    purchaseSub_ = {};
}

void UI_GiftTimePayPopup::Start() {
    if (Events* hub = Events::Instance().Get()) {
        Handle<UI_GiftTimePayPopup> self = GetHandle<UI_GiftTimePayPopup>();
        launchSub_ = hub->UI_On_GiftTimePay.Subscribe([self](bool on) {
            if (auto* p = self.Get(); p && !on) p->CallItQuits();
        });
        purchaseSub_ = hub->UI_On_PurchaseGiftTimePayGiftFinished.Subscribe([self](bool ok) {
            if (auto* p = self.Get()) p->OnPurchaseFinished(ok);
        });
    }
    if (Widget* panel = contentFader.Get()) OfferPopupFrame::FitToScreen(panel->gameObject());
    Setup();
    OfferPopupFrame::LaunchTween(blackout.Get(), contentFader.Get(), nullptr, 0.9f);
}

void UI_GiftTimePayPopup::Setup() {
    clicked = false;
    InitData();
    Handle<UI_GiftTimePayPopup> self = GetHandle<UI_GiftTimePayPopup>();
    RegisterButton(buyButton.Get(), [self] {
        if (auto* p = self.Get()) p->buyGift();
    }, true);
    RegisterButton(closeButton.Get(), [self] {
        if (auto* p = self.Get()) p->BackClicked();
    }, true);
    const std::string product = ProductOf(nowGiftID);
    if (product.empty() || !DB::Table().Has(nowGiftID) || !Sellable(nowGiftID)) {
        // Nothing to sell: the gift is bought or over, or the table or products lack it.
        Log::Warning("UI_GiftTimePayPopup: timed gift " + std::to_string(nowGiftID) + " is not on sale; back to the lobby");
        ended_ = true;
        if (GameObject* buy = buyButton.Get()) buy->SetActive(false);
        ToLobby();
        return;
    }
    DB::SetSimpleShowStateGiftTimePay(nowGiftID, 1);
    SetTexts(soldOutMoneyLabels, OfferPopupFrame::PriceText(product));
    SetTexts(moneyLabels, OfferPopupFrame::OriginalPriceText(product));
    SetTexts(headLabels, LanguageManager::Get("GiftTimePayGift" + std::to_string(nowGiftID)));
    soldOutMoney = OfferPopupFrame::Price(product);
}

void UI_GiftTimePayPopup::InitData() {
    nowGiftID = 1;
    InitFirstReward();
    const int n = DB::GetGiftTimePayItemCountByIndex(nowGiftID);
    UI_GiftTimePayItem* first = giftTimePayGiftItem.Get();
    GameObject* row = tileRow.Get();
    if (!first || !row) return;
    if (n < 2) {
        // One reward row: the headline alone, no cell to start the row from.
        first->gameObject().SetActive(false);
        return;
    }
    cells.clear();
    for (int i = 0; i < n - 1; ++i) {
        UI_GiftTimePayItem* cell = i == 0 ? first : UI_GiftTimePayItem::Build(*row, "Cell" + std::to_string(i + 1));
        float x = 0;
        if (OfferRewardArt::TileX(i, n, offsetItemX, x)) cell->gameObject().transform().SetLocalPosition({x, -6, 0});
        cell->Init(nowGiftID, i + 1);
        cells.push_back(cell->GetHandle<UI_GiftTimePayItem>());
    }
}

void UI_GiftTimePayPopup::InitFirstReward() {
    const std::vector<int> f =
        DB::GetSimpleGiftTimePayItemInfromatinoByName(nowGiftID, 0, {Pro::id, Pro::num, Pro::isDark, Pro::bindID});
    if (f.size() < 4) return;
    OfferRewardArt::DrawHeadline(big, f[0], f[1], f[3], OfferRewardArt::DrawReward(f[0], f[2], f[3]),
                                 OfferRewardArt::HeroStyle::Full, "UI_GiftTimePayPopup");
}

void UI_GiftTimePayPopup::ReflashTime() {
    if (ended_ || succeeded_ || closing_) return;
    _nowTime += Time::DeltaTime();
    if (_nowTime < 1) return;
    // Read from the game clock at each tick, so a resync or a pause is caught up at once.
    const double left = TimeLeft(nowGiftID);
    SetTexts(timeLabels, Quillmoor_TimeGiftItem::CountdownText(left));
    if (std::floor(left) <= 0) {
        ended_ = true;
        DB::SetSimpleGiftTimeOverStayTime(nowGiftID);
        ToLobby();
    }
    _nowTime = 0;
}

void UI_GiftTimePayPopup::buyGift() {
    // One purchase at a time, none after a success and none once the gift is over: with
    // payments off the grant runs inside the tap, and a second tap would grant again.
    if (clicked || succeeded_ || ended_ || closing_ || ProductOf(nowGiftID).empty()) return;
    if (!Sellable(nowGiftID) || std::floor(TimeLeft(nowGiftID)) <= 0) {
        Log::Warning("UI_GiftTimePayPopup: timed gift " + std::to_string(nowGiftID) + " is over or bought; not sold");
        return;
    }
    clicked = true;
    if (Purchaser* purchaser = GeneralManager::Purchaser.Get()) purchaser->BuyGiftTimePayGift(nowGiftID - 1);
    else Log::Warning("UI_GiftTimePayPopup: no purchaser; the timed gift is not bought");
    if (!succeeded_) StartCoroutine(CDForClicked());
}

Routine UI_GiftTimePayPopup::CDForClicked() {
    co_await Wait::Seconds(OfferPopupFrame::kGuardSeconds);
    clicked = false;
}

void UI_GiftTimePayPopup::OnPurchaseFinished(bool success) {
    if (!success) {
        if (Handle<SoundManager> sound = SoundManager::Instance()) sound->PlaySfx(AudioConfig::Error);
        return;
    }
    if (succeeded_) return;
    if (DB::GetSimpleStateGiftTimePay(nowGiftID) == 1) {
        Log::Warning("UI_GiftTimePayPopup: timed gift " + std::to_string(nowGiftID) + " is bought already; not granted again");
        return;
    }
    // A paid answer is granted even when the gift ran out while the payment was on its way.
    LaunchPurchasedGiftTimePayGiftSuccessful();
    if (Events* hub = Events::Instance().Get()) hub->UI_MARKET_PURCHASED();
}

void UI_GiftTimePayPopup::LaunchPurchasedGiftTimePayGiftSuccessful() {
    succeeded_ = true;
    const int id = nowGiftID;
    const float price = soldOutMoney;
    if (Handle<UI_HUD> hud = UI_HUD::Instance()) hud->TurnOff();
    GeneralManager::IsAviliableShowLobby = true;
    GeneralManager::NowStoreGiftType = Enums::MatchDBGiftType::GiftTimePay;
    GeneralManager::NowStoreGiftIndex = {id};
    // The bought and over states and the price go with the reward popup's grant, in its commit.
    GeneralManager::PayOutStep = [id, price] {
        UserProfile::SaveScope oneCommit;
        DB::SetSimpleStateGiftTimePay(id, 1);
        DB::SetSimpleStayStateGiftTimePay(id, 1);
        UserProfile::SetTotalPay(UserProfile::TotalPay() + price);
    };
    if (!LoadPopup(Enums::Popups::RewardPopup, nullptr)) {
        GeneralManager::PayOutStep = nullptr;
        Log::Error("UI_GiftTimePayPopup: the reward popup did not open; the timed gift is not granted");
    }
    if (Handle<SoundManager> sound = SoundManager::Instance()) sound->PlaySfx(AudioConfig::MagicChest, true);
    StartCoroutine(QuitCoroutine());
}

Routine UI_GiftTimePayPopup::QuitCoroutine() {
    co_await Wait::Seconds(OfferPopupFrame::kCloseDelaySeconds);
    CallItQuits();
}

void UI_GiftTimePayPopup::CallItQuits() {
    if (closing_) return;
    closing_ = true;
    QuitPopup(true);
}

void UI_GiftTimePayPopup::BackClicked() {
    if (clicked) return;
    clicked = true;
    ToLobby();
}

void UI_GiftTimePayPopup::ToLobby() {
    if (StateManager::ScreenState() != S::GiftTimePay || closing_) return;
    StateManager::GoTo(S::MainLobby);
}

void UI_GiftTimePayPopup::Update() {
    if (closing_) return;
    if (Input::GetKeyDown(KeyCode::Escape) && !UI_RewardPopup::Instance) BackClicked();
    ReflashTime();
}

}  // namespace qm
