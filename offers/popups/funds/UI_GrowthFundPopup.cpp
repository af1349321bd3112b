/*
 * Runs the fund window: its tabs, row list, two paid tiers and claims. CurrentIndex (0 gems, 1
 * gold, 2 dark gold) is what the drawing methods read, so a tab tap or a mode change sets it first
 * and redraws after. Claims go through OpenClaimReward with a step that marks rewards claimed, and
 * name their rows in lists kept by GeneralManager. A purchase goes from Buy to the pay sheet, and
 * its result comes back as an event to OnPurchaseFinished. Start subscribes to the events and
 * OnDestroy drops them.
 */
#include "offers/popups/funds/UI_GrowthFundPopup.h"

#include "lobby/LobbyScene.h"
#include "offers/catalogue/grids/Quillmoor_LeftStoreGridWidget.h"
#include "offers/catalogue/tables/GrowthFundDB.h"
#include "offers/catalogue/tables/Quillmoor_PayConfig.h"
#include "offers/popups/frame/OfferPopupFrame.h"
#include "offers/popups/pass/UI_PassPayPayPopInsider.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/tween/Tween.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "profile/UserProfile.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/boot/Boot.h"
#include "shell/boot/GeneralManager.h"
#include "shell/hud/UI_HUD.h"
#include "shell/state/Events.h"
#include "shell/state/StateManager.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/ScreenX.h"
#include "shell/util/TableView.h"
#include "shell/util/iPhoneXAutoOffset.h"
#include "shop/Purchaser.h"

namespace qm {

namespace {

using S = Enums::ScreenState;
using G = Enums::MatchDBGrowthFundType;

Handle<UI_GrowthFundPopup>& Current() {
    static Handle<UI_GrowthFundPopup> h;
    return h;
}

void Show(const Handle<GameObject>& o, bool on) {
    if (GameObject* g = o.Get()) g->SetActive(on);
}

void ShowSprite(const Handle<Sprite>& s, bool on) {
    if (Sprite* sprite = s.Get()) sprite->gameObject().SetActive(on);
}

void SetLabels(const UI_GrowthFundPopup::Labels& set, const std::string& text) {
    for (const Handle<Label>& h : set)
        if (Label* l = h.Get()) l->SetText(text);
}

void SetSprite(const Handle<Sprite>& s, const std::string& name) {
    if (Sprite* sprite = s.Get()) sprite->SetSpriteName(name);
}

void Narrow(const Handle<Sprite>& s, int by) {
    if (Sprite* sprite = s.Get()) sprite->SetWidth(sprite->Width() - by);
}

void MoveX(const Handle<GameObject>& o, float by) {
    if (GameObject* g = o.Get()) {
        Vec3 p = g->transform().LocalPosition();
        p.x += by;
        g->transform().SetLocalPosition(p);
    }
}

// Just the first occurrence of the slot is replaced; a text without it comes back unchanged.
std::string Replace(std::string text, const std::string& slot, const std::string& value) {
    if (auto at = text.find(slot); at != std::string::npos) text.replace(at, slot.size(), value);
    return text;
}

}  // namespace

Handle<UI_GrowthFundPopup> UI_GrowthFundPopup::Instance() { return Current(); }

// Writes fund and tier on success alone; on false the caller's values stay as they were. If the
// second price id of fund 1 equals the product's action id, the result is fund 1 and expensive. An
// action id of 0 matches nothing, even if a price id in the table is 0 too.
bool UI_GrowthFundPopup::TierOfProduct(const std::string& product, int& fund, Enums::MatchDBGrowthFundType& tier) {
    const Purchaser::List& list = Purchaser::kProductIDGrowthFundStandard();
    bool listed = false;
    for (const std::string& p : list) listed = listed || p == product;
    if (!listed) return false;
    // The tier is the one whose pay action id the product's listed row carries, in the
    // first table row that carries it (cheap first), as the fund state writes it.
    const int actionId = Quillmoor_PayConfig::GetPayIDByPayName(OfferPopupFrame::ListedName(product));
    for (int f = 0; f <= 2; ++f) {
        if (GrowthFundDB::GetListByType(f).empty()) continue;
        const std::pair<int, int> prices = GrowthFundDB::GetPriceByType(f);
        if (actionId != 0 && prices.first == actionId) {
            fund = f;
            tier = G::cheap;
            return true;
        }
        if (actionId != 0 && prices.second == actionId) {
            fund = f;
            tier = G::expensive;
            return true;
        }
    }
    return false;
}

// For fund 0 the texts of GrowthFund and Gems go into slots {0} and {1} of GrowthFundTitle. An
// index outside 0 to 2 gives an empty title.
std::string UI_GrowthFundPopup::TitleOf(int fund) {
    static const char* const names[3][2] = {{"GrowthFund", "Gems"}, {"GoldFund", "Gold"}, {"DarkGoldFund", "DarkGold"}};
    if (fund < 0 || fund > 2) return {};
    return Replace(Replace(LanguageManager::Get("GrowthFundTitle"), "{0}", LanguageManager::Get(names[fund][0])), "{1}",
                   LanguageManager::Get(names[fund][1]));
}

void UI_GrowthFundPopup::Awake() { Current() = GetHandle<UI_GrowthFundPopup>(); }

void UI_GrowthFundPopup::OnDestroy() {
    // Another popup may have registered itself before this one is destroyed, and its handle must
    // not be cleared.
    if (Current().Get() == this) Current() = Handle<UI_GrowthFundPopup>();
    launchSub_ = {};
    darkSub_ = {};
    purchaseSub_ = {};
    if (Handle<Quillmoor_LeftStoreGridWidget> grid = Quillmoor_LeftStoreGridWidget::Instance()) grid->UpdateCheckButton();
}

void UI_GrowthFundPopup::SetData(const std::any& payload) {
    if (!payload.has_value()) return;
    // The pointer form of any_cast gives null for another type instead of throwing, so a wrong
    // payload ends in the warning and CurrentIndex stays as it is.
    if (const int* index = std::any_cast<int>(&payload)) {
        BtnClick(*index);
        return;
    }
    Log::Warning(std::string("UI_GrowthFundPopup: no fund index in a payload of ") + payload.type().name() +
                 "; the gems fund shows");
}

void UI_GrowthFundPopup::Start() {
    Current() = GetHandle<UI_GrowthFundPopup>();
    // The event callbacks hold a handle and not this, so one that fires after the popup is gone
    // does nothing.
    Handle<UI_GrowthFundPopup> self = GetHandle<UI_GrowthFundPopup>();
    if (Events* hub = Events::Instance().Get()) {
        launchSub_ = hub->UI_On_GrowthFund.Subscribe([self](bool on, std::any) {
            if (auto* p = self.Get()) p->OnLaunchPopup(on);
        });
        darkSub_ = hub->UI_On_DarkMode.Subscribe([self](bool dark) {
            if (auto* p = self.Get()) p->OnDarkMode(dark);
        });
        purchaseSub_ = hub->UI_On_PurchaseGrowthFundGiftFinished.Subscribe([self](bool ok, std::string product) {
            if (auto* p = self.Get()) p->OnPurchaseFinished(ok, product);
        });
    }
    if (Widget* panel = contentFader.Get()) OfferPopupFrame::FitToScreen(panel->gameObject());
    gameObject().transform().SetLocalScale({1, 1, 1});
    OfferPopupFrame::LaunchTween(blackout.Get(), contentFader.Get(), border.Get(), 0.8f);
    clicked = false;
    SetWeight();
    Setup();
}

// Tightens the tab strip in the lobby once dark mode is unlocked. The amounts are taken off the
// present widths and positions, so a second run on the same popup would shrink it again: a tab 200
// wide becomes 182, then 164.
void UI_GrowthFundPopup::SetWeight() {
    if (UserProfile::IsDarkModeUnlocked() && SceneManager::ActiveSceneIndex() == LobbyScene::kBuildIndex) {
        Narrow(ButtonsBG, 45);
        for (const Handle<Sprite>* s : {&GemCheckButton, &GoldCheckButton, &DarkGoldCheckButton, &GemUnCheckButton,
                                        &GoldUnCheckButton, &DarkGoldUnCheckButton})
            Narrow(*s, 18);
        MoveX(GemBtn, -15);
        MoveX(GoldBtn, -65);
        MoveX(DarkGoldBtn, -65);
    }
    TabLooks();
}

void UI_GrowthFundPopup::Setup() {
    Handle<UI_GrowthFundPopup> self = GetHandle<UI_GrowthFundPopup>();
    auto bind = [&self](GameObject* button, std::function<void(UI_GrowthFundPopup&)> act) {
        RegisterButton(button, [self, act] {
            if (auto* p = self.Get()) act(*p);
        }, true);
    };
    const std::pair<const Handle<Sprite>*, int> tabs[] = {
        {&GemUnCheckButton, 0}, {&GoldUnCheckButton, 1}, {&DarkGoldUnCheckButton, 2}};
    for (const auto& [tab, index] : tabs)
        if (Sprite* s = tab->Get()) bind(&s->gameObject(), [i = index](UI_GrowthFundPopup& p) { p.BtnClick(i); });
    // A selected tab only plays the press effect.
    for (const Handle<Sprite>* tab : {&GemCheckButton, &GoldCheckButton, &DarkGoldCheckButton})
        if (Sprite* s = tab->Get()) bind(&s->gameObject(), [](UI_GrowthFundPopup&) {});
    bind(backButton.Get(), [](UI_GrowthFundPopup& p) { p.OnBackButton(); });
    bind(getAllButton.Get(), [](UI_GrowthFundPopup& p) { p.GetAllReward(); });
    bind(cheapButton.Get(), [](UI_GrowthFundPopup& p) { p.CheapPay(); });
    bind(expensiveButton.Get(), [](UI_GrowthFundPopup& p) { p.ExpensivePay(); });
    ApplyBackground();
    RebuildRows();
    ReflashPrices();
    ReflashBottom();
    ReflashHead();
    // The back button slides up from below the screen's bottom-left corner.
    const bool notch = Boot::IsiPhoneX();
    const int c = notch ? iPhoneXAutoOffset::OffsetSize / 2 : 0;
    // Positions count from the screen's centre: at 720 x 1280 without a notch the button ends at
    // (-360, -640) and starts at (-360, -790). With a notch the end is raised by half of
    // OffsetSize, and the start lies 250 below it instead of 150.
    buttonPos = {-0.5f * static_cast<float>(ScreenX::Width()),
                 -0.5f * static_cast<float>(ScreenX::Height()) + static_cast<float>(c), 0};
    buttonPosOut = buttonPos + Vec3{0, notch ? -250.0f : -150.0f, 0};
    if (GameObject* node = backButtonNode.Get()) {
        node->transform().SetLocalPosition(buttonPosOut);
        Tweens::MoveLocal(*node, buttonPos, 0.5f)->SetEase(Ease::InOutBack);
    }
}

void UI_GrowthFundPopup::ApplyBackground() {
    const bool dark = StateManager::DarkMode();
    SetSprite(BG, dark ? "StoneBGframeDark" : "StoneBGframeButton");
    SetSprite(BGtop, dark ? "StoneBGframeDark" : "StoneBGframe");
}

// ReflashHead indexes a three-entry array with CurrentIndex and does not check it, so the range
// test must stay ahead of the assignment. The redraws come after it because they all read
// CurrentIndex.
void UI_GrowthFundPopup::BtnClick(int index) {
    if (index < 0 || index > 2) {
        Log::Warning("UI_GrowthFundPopup: no fund " + std::to_string(index) + "; the tab stays");
        return;
    }
    CurrentIndex = index;
    TabLooks();
    RebuildRows();
    ReflashPrices();
    ReflashBottom();
    ReflashHead();
}

// One of the two gold tabs is shown, picked by the mode. In dark mode with CurrentIndex 2 the dark
// gold tab looks selected and the gold one is hidden; in light mode index 1 selects the gold tab.
void UI_GrowthFundPopup::TabLooks() {
    const bool dark = StateManager::DarkMode();
    ShowSprite(GemCheckButton, CurrentIndex == 0);
    ShowSprite(GemUnCheckButton, CurrentIndex != 0);
    Show(GoldBtn, !dark);
    Show(DarkGoldBtn, dark);
    const bool goldSelected = dark ? CurrentIndex == 2 : CurrentIndex == 1;
    const Handle<Sprite>& check = dark ? DarkGoldCheckButton : GoldCheckButton;
    const Handle<Sprite>& uncheck = dark ? DarkGoldUnCheckButton : GoldUnCheckButton;
    ShowSprite(check, goldSelected);
    ShowSprite(uncheck, !goldSelected);
}

// A fresh list is built each time, so a holder of the previous shared pointer keeps its rows
// unchanged. The rows are stored as GrowthFundItemData, the type GrowFundItem::SetData casts to;
// it logs any other type and skips the row.
void UI_GrowthFundPopup::RebuildRows() {
    _pageData = std::make_shared<std::vector<std::any>>();
    for (const GrowthFundData& row : GrowthFundDB::GetListByType(CurrentIndex))
        _pageData->push_back(GrowthFundItemData{CurrentIndex, row.id, row.level});
    if (_pageData->empty()) Log::Warning("UI_GrowthFundPopup: fund " + std::to_string(CurrentIndex) + " has no rows");
    if (TableView* view = _tableView.Get()) view->SetData(_pageData);
}

// The pair holds pay action ids and not amounts, the cheap tier's first; Quillmoor_PayConfig turns
// them into prices.
void UI_GrowthFundPopup::ReflashPrices() {
    const std::pair<int, int> ids = GrowthFundDB::GetPriceByType(CurrentIndex);
    const std::string unit = Quillmoor_PayConfig::GetUnit();
    SetLabels(cheapLabels, unit + Quillmoor_PayConfig::PriceText(Quillmoor_PayConfig::GetPayGamePriceByPayID(ids.first)));
    SetLabels(expensiveLabels, unit + Quillmoor_PayConfig::PriceText(Quillmoor_PayConfig::GetPayGamePriceByPayID(ids.second)));
}

// The claim-all button needs both a claimable reward and a bought tier: with free rewards waiting
// and neither tier bought it stays hidden, and they are claimed one by one. The pins are worked
// out per fund, whatever tab is selected, so a fund that is not open can still show that it has a
// reward.
void UI_GrowthFundPopup::ReflashBottom() {
    getAllRewardClicked = false;
    const bool c = GrowthFundDB::GetBuyGrowthFundState(CurrentIndex, 1);
    const bool e = GrowthFundDB::GetBuyGrowthFundState(CurrentIndex, 2);
    Show(cheapButton, !c);
    Show(cheapGameObject, c);
    Show(expensiveButton, !e);
    Show(expensiveGameObject, e);
    Show(getAllButton, GrowthFundDB::GetGrowthFundIsHasReward(CurrentIndex) && (c || e));
    const bool dark = StateManager::DarkMode();
    Show(GemNotificationPin, GrowthFundDB::GetGrowthFundIsHasReward(0));
    if (dark) Show(DarkGoldNotificationPin, GrowthFundDB::GetGrowthFundIsHasReward(2));
    else Show(GoldNotificationPin, GrowthFundDB::GetGrowthFundIsHasReward(1));
}

void UI_GrowthFundPopup::ReflashHead() {
    static const char* const icons[3] = {"shop_gems_5", "shop_coins_2", "dark_shop_coins_2"};
    SetSprite(Icon, icons[CurrentIndex]);
    if (Label* l = fairyLabel.Get()) l->SetText(TitleOf(CurrentIndex));
}

void UI_GrowthFundPopup::OpenReward() {
    if (Handle<SoundManager> sound = SoundManager::Instance()) sound->PlaySfx(AudioConfig::MagicChest, true);
}

// The waiting-claim test comes before the lists are cleared, because they are shared and may still
// name the waiting claim's rows. An unknown row, a row of another fund, a tier outside 0 to 2 or a
// state other than 1 is logged and changes nothing.
void UI_GrowthFundPopup::GetSimpleReward(int fund, int rowId, Enums::MatchDBGrowthFundType column) {
    // One claim at a time: a second tap before the reward popup's grant claims nothing.
    if (GeneralManager::ClaimWaiting()) return;
    const std::optional<GrowthFundData> row = GrowthFundDB::GetDataById(rowId);
    const int tier = Enums::ToInt(column);
    if (!row || row->type != fund || tier < 0 || tier > 2 ||
        GrowthFundDB::GetGrowthFundRewardState(fund, row->level, tier) != 1) {
        Log::Warning("UI_GrowthFundPopup: reward " + std::to_string(tier) + " of row " + std::to_string(rowId) +
                     " is not claimable; nothing is granted");
        return;
    }
    if (Handle<UI_HUD> hud = UI_HUD::Instance()) hud->TurnOff();
    GeneralManager::NowStoreGiftType = Enums::MatchDBGiftType::GrowthFund;
    // All three lists are emptied so that they name just this reward: for tier 1 the cheap list
    // holds rowId and the other two stay empty.
    GeneralManager::GrowthFundFreeGiftIndex.clear();
    GeneralManager::GrowthFundCheapGiftIndex.clear();
    GeneralManager::GrowthFundExpensiveGiftIndex.clear();
    GeneralManager::GrowthFundIndex = fund;
    std::vector<int>* lists[3] = {&GeneralManager::GrowthFundFreeGiftIndex, &GeneralManager::GrowthFundCheapGiftIndex,
                                  &GeneralManager::GrowthFundExpensiveGiftIndex};
    lists[tier]->push_back(rowId);
    // The reward is marked claimed by the reward popup's grant of it, in the same commit.
    OpenClaimReward([fund, level = row->level, tier] {
        // The state is read again when the step runs: 1 becomes 2 and the step gives true, while a
        // second run would find 2 and give false.
        if (GrowthFundDB::GetGrowthFundRewardState(fund, level, tier) != 1) return false;
        GrowthFundDB::SetGrowthFundRewardState(fund, level, tier, 2, true);
        return true;
    });
}

// Unlike GetSimpleReward, this leaves the lists to the step, which gives false if all three are
// empty after GetAllRewards. getAllRewardClicked holds off a second tap for 0.2 s, or until
// ReflashBottom clears it.
void UI_GrowthFundPopup::GetAllReward() {
    if (!ableClicked() || getAllRewardClicked || GeneralManager::ClaimWaiting() ||
        !GrowthFundDB::GetGrowthFundIsHasReward(CurrentIndex))
        return;
    getAllRewardClicked = true;
    StartCoroutine(ClearGetAll());
    if (Handle<UI_HUD> hud = UI_HUD::Instance()) hud->TurnOff();
    GeneralManager::NowStoreGiftType = Enums::MatchDBGiftType::GrowthFund;
    GeneralManager::GrowthFundIndex = CurrentIndex;
    // The claimable rewards are listed for the grant and marked claimed inside its commit.
    OpenClaimReward([fund = CurrentIndex] {
        GrowthFundDB::GetAllRewards(fund);
        return !GeneralManager::GrowthFundFreeGiftIndex.empty() || !GeneralManager::GrowthFundCheapGiftIndex.empty() ||
               !GeneralManager::GrowthFundExpensiveGiftIndex.empty();
    });
}

// Both kinds of claim end here. If the claim does not open, the lists are emptied so that its rows
// are not left over for a later one, and no sound plays. The callback redraws the rows and the
// bottom bar, as the claimed states have changed by then.
void UI_GrowthFundPopup::OpenClaimReward(GeneralManager::ClaimStep step) {
    Handle<UI_GrowthFundPopup> self = GetHandle<UI_GrowthFundPopup>();
    if (!GeneralManager::OpenClaimReward(std::move(step), [self] {
            UI_GrowthFundPopup* p = self.Get();
            if (!p) return;
            if (TableView* view = p->_tableView.Get()) view->Refresh();
            p->ReflashBottom();
        })) {
        GeneralManager::GrowthFundFreeGiftIndex.clear();
        GeneralManager::GrowthFundCheapGiftIndex.clear();
        GeneralManager::GrowthFundExpensiveGiftIndex.clear();
        return;
    }
    OpenReward();
}

Routine UI_GrowthFundPopup::ClearGetAll() {
    co_await Wait::Seconds(0.2f);
    getAllRewardClicked = false;
}

// Both tiers share the clicked flag, so a tap on one also blocks the other for 0.1 s. The sheet is
// given its fund and tier after LoadPopup, when its instance can be looked up. The timer also
// starts after a failed load, or the buttons would stay blocked.
void UI_GrowthFundPopup::Buy(Enums::MatchDBGrowthFundType tier) {
    if (clicked) return;
    clicked = true;
    if (!LoadPopup(Enums::Popups::PassPayFaderPopup, nullptr)) {
        Log::Warning("UI_GrowthFundPopup: the purchase sheet did not open");
    } else if (Handle<UI_PassPayPayPopInsider> sheet = UI_PassPayPayPopInsider::Instance()) {
        sheet->InitGrowthFund(CurrentIndex, tier);
    }
    StartCoroutine(ClearClicked());
}

void UI_GrowthFundPopup::CheapPay() { Buy(G::cheap); }
void UI_GrowthFundPopup::ExpensivePay() { Buy(G::expensive); }

Routine UI_GrowthFundPopup::ClearClicked() {
    co_await Wait::Seconds(0.1f);
    clicked = false;
}

// A failed purchase plays the error sound and leaves the sheet open. A successful one closes the
// sheet, finds the fund and tier from the product, and commits payment and unlocking through
// CompletePayOut. The redraw and the market notice follow whatever CompletePayOut returns.
void UI_GrowthFundPopup::OnPurchaseFinished(bool success, const std::string& productId) {
    if (!success) {
        if (Handle<SoundManager> sound = SoundManager::Instance()) sound->PlaySfx(AudioConfig::Error);
        return;
    }
    if (Handle<UI_PassPayPayPopInsider> sheet = UI_PassPayPayPopInsider::Instance()) sheet->BackClicked();
    // The fund and tier of the product the result names: the player may have switched tabs,
    // or opened the other tier's sheet, since the tap.
    int fund = 0;
    G tier = G::none;
    if (!TierOfProduct(productId, fund, tier)) {
        Log::Error("UI_GrowthFundPopup: the purchase result names " + Log::Printable(productId) +
                   ", no fund tier; nothing is unlocked");
        return;
    }
    // A bought tier that comes with an order id goes on to CompletePayOut, so that a repeated
    // order can still be confirmed.
    if (GrowthFundDB::GetBuyGrowthFundState(fund, Enums::ToInt(tier)) && GeneralManager::PayOrderId.empty()) {
        // A second answer of an unpaid claim (the pay switch off): the tier is already open.
        Log::Warning("UI_GrowthFundPopup: tier " + Enums::ToString(tier) + " of fund " + std::to_string(fund) +
                     " is bought already; nothing more is granted");
        return;
    }
    const int actionId = Quillmoor_PayConfig::GetPayIDByPayName(OfferPopupFrame::ListedName(productId));
    const float price = OfferPopupFrame::Price(productId);
    // The tier, its reached rewards and the price, in one commit with the order's record; an
    // order granted before writes nothing again and is confirmed.
    const bool granted = GeneralManager::CompletePayOut([actionId, price] {
        UserProfile::SetTotalPay(UserProfile::TotalPay() + price);
        GrowthFundDB::BuyByActionId(actionId);
        return true;
    });
    if (granted)
        Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForGrowthFundBuy(
            UserProfile::GetMaxLevelIndex(false), UserProfile::GetMaxLevelIndex(true), UserProfile::LevelIDLast(),
            UserProfile::LevelStarLast(), actionId);
    if (TableView* view = _tableView.Get()) view->Refresh();
    ReflashBottom();
    if (Events* hub = Events::Instance().Get()) hub->UI_MARKET_PURCHASED();
}

// The gold funds swap with the mode: 1 becomes 2 when it turns dark and 2 becomes 1 when it turns
// light, so the rows are rebuilt for the new fund. The gems fund keeps its index and its rows. The
// other redraws come after CurrentIndex is settled.
void UI_GrowthFundPopup::OnDarkMode(bool isDark) {
    ApplyBackground();
    if (CurrentIndex != 0) {
        CurrentIndex = isDark ? 2 : 1;
        RebuildRows();
    }
    ReflashPrices();
    ReflashBottom();
    ReflashHead();
    TabLooks();
}

void UI_GrowthFundPopup::OnLaunchPopup(bool on) {
    if (!on) Close();
}

// In gameplay the popup closes itself without a change of screen state. Elsewhere the state change
// closes it, and any previous state other than LevelDetails leads to the main lobby.
void UI_GrowthFundPopup::OnBackButton() {
    if (StateManager::ScreenState() == S::Gameplay) {
        Close();
        return;
    }
    // Leaving GrowthFund raises its launch notice with false, which closes the popup.
    StateManager::GoTo(StateManager::PreviousState() == S::LevelDetails ? S::LevelDetails : S::MainLobby);
}

// The back button and the launch notice can both lead here, and closing_ keeps a second call from
// quitting the popup twice. An open pay sheet is closed along with the window.
void UI_GrowthFundPopup::Close() {
    if (closing_) return;
    closing_ = true;
    if (Handle<UI_PassPayPayPopInsider> sheet = UI_PassPayPayPopInsider::Instance()) sheet->BackClicked();
    QuitPopup(true);
}

}  // namespace qm
