#include "offers/popups/newuser/UI_NewUserGiftPopup.h"

#include <algorithm>

#include "offers/catalogue/tables/Quillmoor_NewUserRewardDB.h"
#include "offers/popups/frame/OfferPopupFrame.h"
#include "offers/popups/newuser/UI_NewUserGiftItem.h"
#include "platform/core/Log.h"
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
#include "shell/state/StateManager.h"
#include "shell/text/LanguageManager.h"
#include "shop/Purchaser.h"

namespace qm {

namespace {

using S = Enums::ScreenState;
using Pro = Enums::MatchDBItemPro;

Handle<UI_NewUserGiftPopup>& Current() {
    static Handle<UI_NewUserGiftPopup> h;
    return h;
}

void SetTexts(const UI_NewUserGiftPopup::Labels& labels, const std::string& text) {
    for (const Handle<Label>& h : labels)
        if (Label* l = h.Get()) l->SetText(text);
}

// The product of pack `pack`; empty for a pack the product list does not cover.
std::string ProductOf(int pack) {
    const Purchaser::List& list = Purchaser::kProductIDNewUserGiftStandard();
    if (pack < 1 || pack > static_cast<int>(list.size())) return {};
    return list[static_cast<std::size_t>(pack - 1)];
}

}  // namespace

Handle<UI_NewUserGiftPopup> UI_NewUserGiftPopup::Instance() { return Current(); }

void UI_NewUserGiftPopup::Awake() { Current() = GetHandle<UI_NewUserGiftPopup>(); }

void UI_NewUserGiftPopup::OnDestroy() {
    if (Current().Get() == this) Current() = {};
    launchSub_ = {};
    purchaseSub_ = {};
}

void UI_NewUserGiftPopup::Start() {
    if (Events* hub = Events::Instance().Get()) {
        Handle<UI_NewUserGiftPopup> self = GetHandle<UI_NewUserGiftPopup>();
        launchSub_ = hub->UI_On_NewUser.Subscribe([self](bool on) {
            if (auto* p = self.Get(); p && !on) p->CallItQuits();
        });
        purchaseSub_ = hub->UI_On_PurchaseNewUserGiftFinished.Subscribe([self](bool ok) {
            if (auto* p = self.Get()) p->OnPurchaseFinished(ok);
        });
    }
    if (Widget* panel = contentFader.Get()) OfferPopupFrame::FitToScreen(panel->gameObject());
    Setup();
    OfferPopupFrame::LaunchTween(blackout.Get(), contentFader.Get(), nullptr, 0.9f);
}

void UI_NewUserGiftPopup::Setup() {
    clicked = false;
    Handle<UI_NewUserGiftPopup> self = GetHandle<UI_NewUserGiftPopup>();
    RegisterButton(buyButton.Get(), [self] {
        if (auto* p = self.Get()) p->buyGift();
    }, true);
    RegisterButton(closeButton.Get(), [self] {
        if (auto* p = self.Get()) p->BackClicked();
    }, true);
    InitData();
    const std::string product = ProductOf(nowGiftID);
    if (nowGiftID < 0 || product.empty()) {
        // No pack left (or none the products cover): nothing to price or sell.
        if (nowGiftID >= 0)
            Log::Error("UI_NewUserGiftPopup: pack " + std::to_string(nowGiftID) + " has no product; it is not sold");
        if (GameObject* buy = buyButton.Get()) buy->SetActive(false);
        BackClicked();
        return;
    }
    SetTexts(soldOutMoneyLabels, OfferPopupFrame::PriceText(product));
    SetTexts(moneyLabels, OfferPopupFrame::OriginalPriceText(product));
    SetTexts(headLabels, LanguageManager::Get("NewUserGift" + std::to_string(nowGiftID)));
    soldOutMoney = OfferPopupFrame::Price(product);
}

void UI_NewUserGiftPopup::InitData() {
    nowGiftID = Quillmoor_NewUserRewardDB::GetNowGiftID();
    if (nowGiftID < 0) {
        Log::Info("haven't newUserGift now");
        if (UI_NewUserGiftItem* first = newUserGiftItem.Get()) first->gameObject().SetActive(false);
        return;
    }
    InitFirstReward();
    const int c = Quillmoor_NewUserRewardDB::GetNewUserItemCountByIndex(nowGiftID);
    UI_NewUserGiftItem* first = newUserGiftItem.Get();
    GameObject* row = tileRow.Get();
    if (!first || !row) return;
    if (c < 2) {
        // One reward row: the large reward alone, no tile to start the row from.
        first->gameObject().SetActive(false);
        return;
    }
    const Vec3 scale = first->gameObject().transform().LocalScale();
    const Vec3 at = first->gameObject().transform().LocalPosition();
    tiles.clear();
    for (int i = 0; i < c - 1; ++i) {
        UI_NewUserGiftItem* tile = i == 0 ? first : UI_NewUserGiftItem::Build(*row, "Tile" + std::to_string(i));
        tile->gameObject().transform().SetLocalScale(scale);
        float x = 0;
        tile->gameObject().transform().SetLocalPosition(
            OfferRewardArt::TileX(i, c, offsetItemX, x) ? Vec3{x, -6, 0} : at);
        tile->Init(nowGiftID, i + 1);
        tiles.push_back(tile->GetHandle<UI_NewUserGiftItem>());
    }
}

void UI_NewUserGiftPopup::InitFirstReward() {
    const std::vector<int> f = Quillmoor_NewUserRewardDB::GetSimpleNewUserItemInfromatinoByName(
        nowGiftID, 0, {Pro::id, Pro::num, Pro::isDark, Pro::bindID});
    if (f.size() < 4) return;
    OfferRewardArt::DrawHeadline(big, f[0], f[1], f[3], OfferRewardArt::DrawReward(f[0], f[2], f[3]),
                                 OfferRewardArt::HeroStyle::Full, "UI_NewUserGiftPopup");
}

void UI_NewUserGiftPopup::buyGift() {
    // One purchase at a time and none after a success: with payments off the grant runs inside
    // the tap, and a second tap would grant the pack again.
    if (clicked || succeeded_ || closing_ || ProductOf(nowGiftID).empty()) return;
    clicked = true;
    if (Purchaser* purchaser = GeneralManager::Purchaser.Get()) purchaser->BuyNewUserGift(nowGiftID - 1);
    else Log::Warning("UI_NewUserGiftPopup: no purchaser; pack " + std::to_string(nowGiftID) + " is not bought");
    if (!succeeded_) StartCoroutine(CDForClicked());
}

Routine UI_NewUserGiftPopup::CDForClicked() {
    co_await Wait::Seconds(OfferPopupFrame::kGuardSeconds);
    clicked = false;
}

int UI_NewUserGiftPopup::PackOfAnswer() const {
    const Purchaser::List& list = Purchaser::kProductIDNewUserGiftStandard();
    const auto it = std::find(list.begin(), list.end(), GeneralManager::payoutRewardPrpoName);
    return it == list.end() ? nowGiftID : static_cast<int>(it - list.begin()) + 1;
}

void UI_NewUserGiftPopup::OnPurchaseFinished(bool success) {
    if (!success) {
        if (Handle<SoundManager> sound = SoundManager::Instance()) sound->PlaySfx(AudioConfig::Error);
        return;
    }
    if (succeeded_) return;
    const int pack = PackOfAnswer();
    if (ProductOf(pack).empty()) return;
    if (Quillmoor_NewUserRewardDB::GetSimpleStateNewUserReward(pack) == 2) {
        Log::Warning("UI_NewUserGiftPopup: pack " + std::to_string(pack) + " is bought already; not granted again");
        return;
    }
    LaunchPurchasedNewUserGiftSuccessful(pack);
}

void UI_NewUserGiftPopup::LaunchPurchasedNewUserGiftSuccessful(int pack) {
    succeeded_ = true;
    const float price = OfferPopupFrame::Price(ProductOf(pack));
    if (Handle<UI_HUD> hud = UI_HUD::Instance()) hud->TurnOff();
    GeneralManager::IsAviliableShowLobby = true;
    GeneralManager::NowStoreGiftType = Enums::MatchDBGiftType::NewUser;
    GeneralManager::NowStoreGiftIndex = {pack};
    // The bought state, the buy flag and time, and the price go with the reward popup's grant,
    // in its commit.
    GeneralManager::PayOutStep = [pack, price] {
        Quillmoor_NewUserRewardDB::Buy(pack);
        UserProfile::SetTotalPay(UserProfile::TotalPay() + price);
    };
    if (!LoadPopup(Enums::Popups::RewardPopup, nullptr)) {
        GeneralManager::PayOutStep = nullptr;
        Log::Error("UI_NewUserGiftPopup: the reward popup did not open; pack " + std::to_string(pack) + " is not granted");
    }
    if (Handle<SoundManager> sound = SoundManager::Instance()) sound->PlaySfx(AudioConfig::MagicChest, true);
    StartCoroutine(QuitCoroutine());
}

Routine UI_NewUserGiftPopup::QuitCoroutine() {
    co_await Wait::Seconds(OfferPopupFrame::kCloseDelaySeconds);
    CallItQuits();
}

void UI_NewUserGiftPopup::CallItQuits() {
    if (closing_) return;
    closing_ = true;
    QuitPopup(true);
}

void UI_NewUserGiftPopup::BackClicked() {
    if (StateManager::ScreenState() != S::NewUser || clicked || closing_) return;
    clicked = true;
    StateManager::GoTo(S::MainLobby);
}

void UI_NewUserGiftPopup::Update() {
    if (closing_) return;
    if (Input::GetKeyDown(KeyCode::Escape) && !UI_RewardPopup::Instance) BackClicked();
}

}  // namespace qm
