#include "offers/popups/shootup/UI_ShootUpPopup.h"

#include <utility>

#include "data/ColorList.h"
#include "data/HeroDB.h"
#include "offers/catalogue/tables/Quillmoor_PayConfig.h"
#include "offers/popups/frame/OfferPopupFrame.h"
#include "offers/popups/shootup/UI_ShootUpItem.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"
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

void SetTexts(const UI_ShootUpPopup::Labels& labels, const std::string& text) {
    for (const Handle<Label>& h : labels)
        if (Label* l = h.Get()) l->SetText(text);
}

void Show(const Handle<GameObject>& o, bool on) {
    if (GameObject* g = o.Get()) g->SetActive(on);
}

std::string Format(std::string text, const std::string& a, const std::string& b) {
    for (const auto& [tag, value] : {std::pair<std::string, std::string>{"{0}", a}, {"{1}", b}})
        for (std::size_t at = text.find(tag); at != std::string::npos; at = text.find(tag, at + value.size()))
            text.replace(at, tag.size(), value);
    return text;
}

std::string HeroName(const HeroData& hero) {
    return LanguageManager::Language() == LanguageManager::Locations::ChineseSimplified ? hero.ZnName : hero.Name;
}

// The product of gift g, as the price list names it; empty outside the five gifts.
std::string ProductOf(int gift) {
    const Purchaser::List& list = Purchaser::kProductIDShootUp();
    if (gift < 1 || gift > static_cast<int>(list.size())) return {};
    return list[static_cast<std::size_t>(gift - 1)];
}

std::string Unprefixed(const std::string& product) {
    const std::string& prefix = Purchaser::ProductIdPrefix();
    return product.rfind(prefix, 0) == 0 ? product.substr(prefix.size()) : product;
}

}  // namespace

int UI_ShootUpPopup::GiftToShow() {
    const int h = Quillmoor_UpUpDB::ShootUpHero();
    std::shared_ptr<HeroData> hero = h >= 0 ? HeroDB::GetData(h) : nullptr;
    const int stars = hero ? hero->Stars : 0;
    for (int g = 1; g <= 5; ++g)
        if (g > stars && Quillmoor_UpUpDB::getFirstPayLocal(g) == 0) return g;
    return 0;
}

void UI_ShootUpPopup::Start() {
    if (Events* hub = Events::Instance().Get()) {
        Handle<UI_ShootUpPopup> self = GetHandle<UI_ShootUpPopup>();
        purchaseSub_ = hub->UI_On_ShootUpFinished.Subscribe([self](bool ok) {
            if (auto* p = self.Get()) p->purchaseSuccess(ok);
        });
        launchSub_ = hub->UI_On_FirstPay.Subscribe([self](bool on) {
            if (auto* p = self.Get(); p && !on) p->Close();
        });
    }
    UserProfile::SetIsFirstShootUpGuideOver(true);
    UserProfile::SetIsShootUpGuideOver(0);
    if (Widget* panel = contentFader.Get()) OfferPopupFrame::FitToScreen(panel->gameObject());
    Setup();
    OfferPopupFrame::LaunchTween(blackout.Get(), contentFader.Get(), nullptr, 0.8f);
}

void UI_ShootUpPopup::OnDestroy() {
    launchSub_ = {};
    purchaseSub_ = {};
}

void UI_ShootUpPopup::Setup() {
    Handle<UI_ShootUpPopup> self = GetHandle<UI_ShootUpPopup>();
    RegisterButton(backButton.Get(), [self] {
        if (auto* p = self.Get()) p->BackClicked();
    }, true);
    RegisterButton(btn_buy.Get(), [self] {
        if (auto* p = self.Get()) p->buyGift();
    }, true);
    const int g = GiftToShow();
    curItemData = g > 0 ? Quillmoor_UpUpDB::GetCurrentInfo(g) : std::nullopt;
    if (!curItemData) {
        // Nothing left to sell: back to the lobby rather than an empty offer.
        Log::Info("所有礼包领取完毕!");
        BackClicked();
        return;
    }
    Show(btn_buy, true);
    Show(iconCount, false);
    Show(txtTopTitle, g == 1);
    Show(txtTopUpTitle, g >= 2);
    SetTexts(txt_TopUp, std::to_string(g));
    SetTexts(txt_BuyNum, Quillmoor_PayConfig::GetShowPriceByPayName(OfferPopupFrame::ListedName(ProductOf(g))));
    Show(firstPanel, true);
    SortItemGrid();
    SetUpUI();
}

void UI_ShootUpPopup::SortItemGrid() {
    const int g = Gift();
    // The hero panel, from reward row 0.
    const std::vector<int> head = Quillmoor_UpUpDB::GetSimpleFirsyPayItemInfromatinoByName(g, 0, {Pro::bindID});
    if (!head.empty() && head[0] >= 0)
        if (std::shared_ptr<HeroData> hero = HeroDB::GetData(head[0])) {
            SetTexts(txt_HeroTitle, HeroName(*hero));
            for (const Labels* set : {&txt_HeroTitle, &txt_TopInfoLable}) {
                if (!set->empty())
                    if (Label* l = (*set)[0].Get()) l->SetColor(ColorList::GetFontColor(hero->TileType, 1));
                if (set->size() > 1)
                    if (Label* l = (*set)[1].Get()) l->SetColor(ColorList::GetIdleColor(hero->TileType, 1));
            }
            if (Sprite* fig = bigRewardSprite.Get()) {
                fig->SetAtlas("CollectionFXAtlas");
                fig->SetSpriteName("fig_" + hero->Prefix);
            }
            if (Sprite* bg = bigRewardStarBg.Get()) bg->SetDimensions(5 * starWidth, bg->Height());
            if (Sprite* star = bigRewardStar.Get()) star->SetDimensions(g * starWidth, star->Height());
            SetTexts(txt_TopInfoLable, LanguageManager::Get("superLabel") + LanguageManager::Get(Enums::ToString(hero->Class)) +
                                           LanguageManager::Get("suwarriorLabel"));
        }
    Show(otherReward, false);
    std::vector<UI_ShootUpItem*> cards;
    GameObject* parent = m_ItemParent.Get();
    for (int r = 0; r < static_cast<int>(curItemData->reward.size()); ++r) {
        const Quillmoor_UpUpDB::RewardData& row = curItemData->reward[static_cast<std::size_t>(r)];
        if (static_cast<Enums::ItemType>(row.id) == Enums::ItemType::Gold) {
            Show(otherReward, true);
            SetTexts(txt_GlodInfoLable, "+" + std::to_string(row.num));
            continue;
        }
        if (!parent) continue;
        UI_ShootUpItem* card = UI_ShootUpItem::Build(*parent);
        card->gameObject().SetName("Card" + std::to_string(cards.size()));
        card->gameObject().SetActive(true);
        card->Init(g, r);
        cards.push_back(card);
    }
    const float n = static_cast<float>(cards.size());
    for (std::size_t i = 0; i < cards.size(); ++i)
        cards[i]->gameObject().transform().SetLocalPosition({(static_cast<float>(i) - (n - 1) / 2) * 60, -10, 0});
}

void UI_ShootUpPopup::SetUpUI() {
    const int g = Gift();
    SetTexts(txt_BgTip, "900%");
    SetTexts(txt_OffLable, LanguageManager::Get("countOff"));
    const std::vector<int> head = Quillmoor_UpUpDB::GetSimpleFirsyPayItemInfromatinoByName(g, 0, {Pro::bindID});
    const int h = head.empty() ? -1 : head[0];
    std::shared_ptr<HeroData> hero = h >= 0 ? HeroDB::GetData(h) : nullptr;
    const std::string name = hero ? HeroName(*hero) : std::string();
    const std::string frame = LanguageManager::Get("shootupframe");
    for (std::size_t i = 0; i < txt_TouPLable.size(); ++i)
        if (Label* l = txt_TouPLable[i].Get(); l && i < 3) l->SetText(Format(frame, name, i == 0 ? "  " : std::to_string(g)));
    // The template's title lines are laid out for the Chinese texts; any other language moves
    // them to where its longer line fits.
    if (h < 0 || LanguageManager::Language() == LanguageManager::Locations::ChineseSimplified) return;
    // The longer line reaches past the star's place there and names the stars in words: the
    // star mark moves with the line but shows nothing.
    if (txt_TouPLable.size() > 3)
        if (Label* l = txt_TouPLable[3].Get()) {
            l->gameObject().transform().SetLocalPosition(kTopUpMarkOtherLanguages);
            l->SetText("");
        }
    if (GameObject* o = txtTopUpTitle.Get()) o->transform().SetLocalPosition(kTopUpTitleOtherLanguages);
    if (GameObject* o = gameObject().FindChild("ContentFader/img_TopTitleBg"))
        o->transform().SetLocalPosition(kTopTitleBgOtherLanguages);
}

void UI_ShootUpPopup::buyGift() {
    // One purchase at a time, and none once granted: with payments off the success comes
    // inside the tap, and a second tap would grant the gift again.
    if (clicked || getRewarded || !curItemData) return;
    clicked = true;
    if (Purchaser* purchaser = GeneralManager::Purchaser.Get()) purchaser->BuyShootUpPayGift(Gift() - 1);
    else Log::Warning("UI_ShootUpPopup: no purchaser; gift " + std::to_string(Gift()) + " is not bought");
    if (!getRewarded) StartCoroutine(CDForClicked());
}

Routine UI_ShootUpPopup::CDForClicked() {
    co_await Wait::Seconds(0.2f);
    clicked = false;
}

void UI_ShootUpPopup::purchaseSuccess(bool success) {
    if (success) GetReward();
}

void UI_ShootUpPopup::GetReward() {
    if (getRewarded || !curItemData) return;
    // The answer's product names the gift; the gift shown only when the answer names none of the five.
    int g = Gift();
    const Purchaser::List& list = Purchaser::kProductIDShootUp();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (Unprefixed(list[i]) == Unprefixed(GeneralManager::payoutRewardPrpoName)) g = static_cast<int>(i) + 1;
    if (Handle<UI_HUD> hud = UI_HUD::Instance()) hud->TurnOff();
    getRewarded = true;
    if (Widget* dim = blackout.Get()) WidgetTweens::Alpha(*dim, 0, 0.25f)->SetEase(Ease::InQuart);
    if (Widget* panel = contentFader.Get()) WidgetTweens::Alpha(*panel, 0, 0.1f)->SetEase(Ease::InQuart);
    const float price = Quillmoor_PayConfig::GetPriceByPayName(OfferPopupFrame::ListedName(ProductOf(g)));
    GeneralManager::IsAviliableShowLobby = true;
    // The gift's bought flag and the price go with the reward popup's grant, in its commit;
    // the first-pay record is not the star-up gift's to write.
    std::function<void()> step = [g, price] {
        Quillmoor_UpUpDB::Buy(g, true);
        UserProfile::SetTotalPay(UserProfile::TotalPay() + price);
    };
    // A paid gift's record waits with its order in the hand-over; a gift granted without
    // payment belongs to no order and keeps its record with its own popup, to come.
    const bool unpaid = GeneralManager::GrantingUnpaid();
    if (!unpaid) GeneralManager::PayOutStep = step;
    StartCoroutine(showReWardPopup(g, unpaid ? std::move(step) : nullptr, unpaid));
}

Routine UI_ShootUpPopup::showReWardPopup(int g, std::function<void()> unpaidStep, bool unpaid) {
    co_await Wait::Seconds(OfferPopupFrame::kCloseDelaySeconds);
    Close();
    // The gift's kind and row go into the hand-over with its reward popup, not before the
    // delay: a claim's reward popup opened meanwhile writes the same fields.
    GeneralManager::NowStoreGiftType = Enums::MatchDBGiftType::ShootUp;
    GeneralManager::NowStoreGiftIndex = {g};
    std::function<void()> step =
        unpaid ? std::move(unpaidStep) : std::exchange(GeneralManager::PayOutStep, nullptr);
    if (!GeneralManager::OpenPurchaseReward(std::move(step), unpaid))
        Log::Error("UI_ShootUpPopup: the reward popup did not open; the gift is not granted");
    if (Handle<SoundManager> sound = SoundManager::Instance()) sound->PlaySfx(AudioConfig::MagicChest, true);
}

void UI_ShootUpPopup::BackClicked() {
    if (StateManager::ScreenState() != S::FirstPay || clicked || closing_) return;
    clicked = true;
    StateManager::GoTo(S::MainLobby);
}

void UI_ShootUpPopup::Close() {
    if (closing_) return;
    closing_ = true;
    QuitPopup(true);
}

void UI_ShootUpPopup::Update() {
    if (closing_) return;
    if (Input::GetKeyDown(KeyCode::Escape) && !UI_RewardPopup::Instance) BackClicked();
}

}  // namespace qm
