/*
 * Fills the shell's registries and callback slots with the offers' own functions. Registration
 * itself loads no table and opens no popup: the start-up steps load the tables later, and the
 * pay-out callbacks then read them by pay id or row id. Callbacks that need a grid or a popup look
 * up its live instance when they are called, so those objects may come and go after registration.
 * A caller therefore has to expect an empty name, false or null when a row or an object is absent.
 */
#include "offers/popups/OffersRegistration.h"

#include "offers/catalogue/tables/GrowthFundDB.h"
#include "offers/catalogue/tables/OfferRewardRows.h"
#include "offers/catalogue/packs/Quillmoor_DailyTimePayDB.h"
#include "offers/catalogue/packs/Quillmoor_EvoGradePayDB.h"
#include "offers/catalogue/packs/Quillmoor_FirstPayDB.h"
#include "offers/catalogue/tables/Quillmoor_FreeCDKeyGiftDB.h"
#include "offers/catalogue/packs/Quillmoor_GiftTimePayDB.h"
#include "offers/catalogue/packs/Quillmoor_GoldGradePayDB.h"
#include "offers/catalogue/packs/Quillmoor_KeyStorePayDB.h"
#include "offers/catalogue/grids/Quillmoor_LeftStoreGridWidget.h"
#include "offers/catalogue/packs/Quillmoor_MonthCardPayDB.h"
#include "offers/catalogue/tables/Quillmoor_NewUserRewardDB.h"
#include "offers/catalogue/state/Quillmoor_OnLineCalu.h"
#include "offers/catalogue/tables/Quillmoor_PassLevelPowerDB.h"
#include "offers/catalogue/packs/Quillmoor_PassPayDB.h"
#include "offers/catalogue/tables/Quillmoor_PayConfig.h"
#include "offers/catalogue/packs/Quillmoor_SpriterRainPayDB.h"
#include "offers/catalogue/packs/Quillmoor_StagePayDB.h"
#include "offers/catalogue/grids/Quillmoor_StoreGridWidget.h"
#include "offers/catalogue/packs/Quillmoor_TotalPayDB.h"
#include "offers/catalogue/tables/Quillmoor_UpUpDB.h"
#include "offers/catalogue/packs/Quillmoor_WeekCardPayDB.h"
#include "offers/popups/cards/UI_BuyMonthADPopup.h"
#include "offers/popups/cards/UI_BuyMonthPassLevelPopup.h"
#include "offers/popups/cards/UI_CardPayPopup.h"
#include "offers/popups/dailypack/UI_DailyTimePayGiftPopup.h"
#include "offers/popups/funds/UI_GrowthFundPopup.h"
#include "offers/popups/gifttime/UI_GiftTimePayPopup.h"
#include "offers/popups/newuser/UI_NewUserGiftPopup.h"
#include "offers/popups/online/UI_OnLineGiftPopup.h"
#include "offers/popups/totalpay/UI_TotalPayGiftPopup.h"
#include "offers/popups/pass/UI_PassPayGiftPopup.h"
#include "offers/popups/pass/UI_PassPayPayPopInsider.h"
#include "offers/popups/UI_ItemForGameInfoPopup.h"
#include "offers/popups/keystore/UI_KeyStorePayPopup.h"
#include "offers/popups/shootup/UI_ShootUpPopup.h"
#include "offers/popups/stagepack/UI_StagePayPopup.h"
#include "offers/popups/timegift/UI_EvoGradePayPopup.h"
#include "offers/popups/timegift/UI_GoldGradePayPopup.h"
#include "offers/popups/timegift/UI_SpriterRainPayPopup.h"
#include "offers/popups/timegift/UI_TimeGiftPayPopup.h"
#include "offers/catalogue/timers/Quillmoor_EvoGradePayOutTime.h"
#include "offers/catalogue/timers/Quillmoor_GoldGradePayOutTime.h"
#include "offers/catalogue/timers/Quillmoor_SpriterRainPayOutTime.h"
#include "offers/catalogue/timers/Quillmoor_KeyStorePayOutTime.h"
#include "shell/boot/GeneralManager.h"
#include "shop/Purchaser.h"
#include "shell/boot/StartupSteps.h"
#include "shell/debug/Quillmoor_DeBugPopup.h"
#include "shell/debug/UI_DebugPayConfig.h"
#include "shell/hud/UI_HUD.h"
#include "shell/popups/PopupHelper.h"
#include "shell/popups/PopupRegistry.h"

namespace qm {

namespace {

using P = Enums::Popups;
using S = Enums::ScreenState;

// Ties a popup id to the screen state that shows it and to the builder that makes it. An entry
// with S::None belongs to no screen and has to be loaded by its id, as CreateBuyMonthADPopup does
// below with PopupHelper::LoadPopup.
void RegisterPopups() {
    // Nothing in the game enters NewUser, DailyTimePay or GiftTimePay; whatever does gets the
    // built popups.
    PopupRegistry::Register(P::NewUserPopup, {S::NewUser, PopupRegistry::Built<UI_NewUserGiftPopup>(), {}});
    PopupRegistry::Register(P::DailyTimePayPopup,
                            {S::DailyTimePay, PopupRegistry::Built<UI_DailyTimePayGiftPopup>(), {}});
    PopupRegistry::Register(P::GiftTimePayPopup, {S::GiftTimePay, PopupRegistry::Built<UI_GiftTimePayPopup>(), {}});
    PopupRegistry::Register(P::CardPayPopup, {S::CardPay, PopupRegistry::Built<UI_CardPayPopup>(), {}});
    PopupRegistry::Register(P::PassPayPopup, {S::PassPay, PopupRegistry::Built<UI_PassPayGiftPopup>(), {}});
    // The sheet has no screen state of its own: the battle pass or the fund popup loads it.
    PopupRegistry::Register(P::PassPayFaderPopup, {S::None, PopupRegistry::Built<UI_PassPayPayPopInsider>(), {}});
    PopupRegistry::Register(P::KeyStorePayPopup, {S::KeyStorePay, PopupRegistry::Built<UI_KeyStorePayPopup>(), {}});
    // The popup id and the state differ in name here: entering FirstPay is what shows the ShootUp
    // popup.
    PopupRegistry::Register(P::ShootUpPopUp, {S::FirstPay, PopupRegistry::Built<UI_ShootUpPopup>(), {}});
    PopupRegistry::Register(P::StagePayPopup, {S::StagePay, PopupRegistry::Built<UI_StagePayPopup>(), {}});
    PopupRegistry::Register(P::TimeGiftPayPopup, {S::TimeGiftPay, PopupRegistry::Built<UI_TimeGiftPayPopup>(), {}});
    PopupRegistry::Register(P::BuyMonthADPopup,
                            {S::None, PopupRegistry::Built<UI_BuyMonthADPopup>(), {}});
    PopupRegistry::Register(P::BuyMonthPassLevelPopup,
                            {S::None, PopupRegistry::Built<UI_BuyMonthPassLevelPopup>(), {}});
    // Loaded by CreateItemForGameInfoPopup below, which also hands it the item to describe.
    PopupRegistry::Register(P::ItemForGameInfoPopup,
                            {S::None, PopupRegistry::Built<UI_ItemForGameInfoPopup>(), {}});
    // Nothing in the game enters OnLine; a test that enters it gets the built popup.
    PopupRegistry::Register(P::OnLinePopup, {S::OnLine, PopupRegistry::Built<UI_OnLineGiftPopup>(), {}});
    PopupRegistry::Register(P::TotalPayPopup, {S::TotalPay, PopupRegistry::Built<UI_TotalPayGiftPopup>(), {}});
    PopupRegistry::Register(P::GrowthFundPopup, {S::GrowthFund, PopupRegistry::Built<UI_GrowthFundPopup>(), {}});
}

// Stores the loading work under named places of the start-up sequence. The lambdas run when their
// place is reached, and the GameObject they are given is not used.
void RegisterStartup() {
    // Init begins the parse and the OfferTables step waits for it, so this place has to come
    // before that one.
    StartupSteps::Set(StartupSteps::Place::PassLevelPower,
                      [](GameObject&) { Quillmoor_PassLevelPowerDB::GetInstance().Init(); });
    // The price list first: the offer tables read it.
    StartupSteps::Set(StartupSteps::Place::OfferTables, [](GameObject&) {
        // The level-skip table's parse began at its own step, with the tables between to hide it.
        Quillmoor_PassLevelPowerDB::GetInstance().Wait();
        // Has to stay ahead of the Init calls below; a table moved above it would read prices that
        // are not loaded yet.
        Quillmoor_PayConfig::Init();
        Quillmoor_FirstPayDB::Init();
        Quillmoor_TotalPayDB::Init();
        Quillmoor_PassPayDB::Init();
        GrowthFundDB::Init();
        Quillmoor_MonthCardPayDB::Init();
        Quillmoor_WeekCardPayDB::Init();
        // Loaded although nothing offers them, so that a paid order of either finds its rows.
        Quillmoor_NewUserRewardDB::Init();
        Quillmoor_DailyTimePayDB::Init();
        Quillmoor_KeyStorePayDB::Init();
        // The key store has two tables, one for each side. Table(isDark) in the pay-out callbacks
        // picks between them, so both are loaded here.
        Quillmoor_KeyStorePayDB::InitDark();
        Quillmoor_GiftTimePayDB::Init();
        Quillmoor_StagePayDB::Init();
        Quillmoor_UpUpDB::Init();
        Quillmoor_GoldGradePayDB::GetInstance().Init();
        Quillmoor_EvoGradePayDB::GetInstance().Init();
    });
    // The spirit gift's table has a place of its own and is not ready merely because OfferTables
    // has run.
    StartupSteps::Set(StartupSteps::Place::SpiritRainOffer,
                      [](GameObject&) { Quillmoor_SpriterRainPayDB::GetInstance().Init(); });
    StartupSteps::Set(StartupSteps::Place::OnlineGiftClock, [](GameObject&) { Quillmoor_OnLineCalu::InitInfo(); });
}

// Sets the callbacks through which a purchase is looked up, granted and shown, together with those
// that open two popups on the shell's behalf. They capture nothing, so setting them again just
// replaces them with the same functions.
void RegisterPayOuts() {
    // Translates a pay id into the name, bundle type and side that a grant needs, all from the
    // price list.
    GeneralManager::FindPayProduct = [](int payId) {
        GeneralManager::PayProduct product;
        product.name = Quillmoor_PayConfig::GetPayGameNameByPayID(payId);
        // An id without a name in the price list returns here with the other fields at their
        // defaults; the empty name is the sign that nothing was found.
        if (product.name.empty()) return product;
        product.bundleType = Quillmoor_PayConfig::GetPayBundleTypeByPayID(payId);
        product.isDark = Quillmoor_PayConfig::GetPayIsDarkeByPayID(payId);
        return product;
    };
    // Answers for the moment of the call: true while a left grid is alive. GrantOffer below goes
    // through the same widget class.
    GeneralManager::OfferGrantPathPresent = [] { return static_cast<bool>(Quillmoor_LeftStoreGridWidget::Instance()); };
    GeneralManager::GrantOffer = [](int bundleType, const std::string& product) {
        Quillmoor_LeftStoreGridWidget::outSideOpenStorePayOutReward(bundleType, product);
    };
    // The reward popup gets its rows from the offer tables through this slot; type, id, tier and
    // chapter are passed on as they come.
    UI_RewardPopup::OfferRows = [](Enums::MatchDBGiftType type, int id, int tier, int chapter) {
        return OfferRewardRows::Rows(type, id, tier, chapter);
    };
    // The key stores' packs are titled by their row's text number, on the side they were bought for.
    UI_RewardPopup::OfferTitleKey = [](Enums::MatchDBGiftType type, int id) -> std::string {
        using G = Enums::MatchDBGiftType;
        // Other kinds get an empty key, which leaves their title to the reward popup.
        if (type != G::KeyStorePay && type != G::DarkKeyStorePay) return {};
        const OfferTable& table = Quillmoor_KeyStorePayDB::Table(type == G::DarkKeyStorePay);
        // A row whose text number is 3 gives the key "KeyStorePayGift3". An id that is not in the
        // table gives an empty key, so no key is built from a row that does not exist.
        return table.Has(id) ? "KeyStorePayGift" + std::to_string(table.Int(id, "text")) : std::string();
    };
    // Read at each call, so a change of the month card's state counts from the next question on.
    GeneralManager::AdsWaived = [] { return Quillmoor_MonthCardPayDB::getMonthCardPayState(); };
    // Opens the month-card offer and hands it both outcomes: go for the confirm button, cancel for
    // a refusal.
    GeneralManager::CreateBuyMonthADPopup = [](std::function<void()> go, std::function<void()> cancel) -> Component* {
        auto* popup = PopupHelper::LoadPopup<UI_BuyMonthADPopup>(P::BuyMonthADPopup, nullptr);
        // Neither callback is kept or run in this case. The null result is how the caller learns
        // that it has to carry on by itself.
        if (!popup) return nullptr;
        popup->SetConfirmCallBack(std::move(go));
        popup->SetCancelCallBack(std::move(cancel));
        return popup;
    };
    // Opens the item popup for one reward item. InitData follows directly on the load because the
    // popup's Start fills its icon and texts from the values kept there. Null comes back if the
    // popup could not be loaded.
    GeneralManager::CreateItemForGameInfoPopup = [](Enums::ItemType type, int bindID, bool isDark) -> Component* {
        auto* popup = PopupHelper::LoadPopup<UI_ItemForGameInfoPopup>(P::ItemForGameInfoPopup, nullptr);
        if (popup) popup->InitData(type, bindID, isDark);
        return popup;
    };
    // Finds the pay name of a key-store row on the given side.
    Purchaser::KeyStorePayName = [](int rowId, bool isDark) {
        const Json name = Quillmoor_KeyStorePayDB::Table(isDark).Value(rowId, "payGameName");
        // The type test matters because get<std::string> throws on a JSON value that is not a
        // string; a null or a number gives an empty name instead.
        return name.is_string() ? name.get<std::string>() : std::string();
    };
    // Passes the redeem code's gift rows to their table, where they can be read later.
    GeneralManager::KeepRedeemGift = [](const std::vector<std::map<std::string, int>>& data) {
        Quillmoor_FreeCDKeyGiftDB::GetInstance().Init(data);
    };
}

// Lets the timers, the top bar and the debug tools ask about offer objects. A popup counts as open
// while its instance handle is alive, so the answer changes by itself when the popup is destroyed.
void RegisterHooks() {
    // While a gift's carousel page is open, the page's own clock ends the gift.
    Quillmoor_GoldGradePayOutTime::PageOpen = [] { return static_cast<bool>(UI_GoldGradePayPopup::Instance()); };
    // The timer passes this to its countdown's Tick, as Quillmoor_SpriterRainPayOutTime::Update
    // does with its own PageOpen.
    Quillmoor_EvoGradePayOutTime::PageOpen = [] { return static_cast<bool>(UI_EvoGradePayPopup::Instance()); };
    Quillmoor_SpriterRainPayOutTime::PageOpen = [] { return static_cast<bool>(UI_SpriterRainPayPopup::Instance()); };
    // While the key-store popup is open, it refreshes the store by its own tab clock.
    Quillmoor_KeyStorePayOutTime::PopupOpen = [] { return static_cast<bool>(UI_KeyStorePayPopup::Instance()); };
    UI_HUD::OffersShowDarkOffer = [] { return Quillmoor_LeftStoreGridWidget::GetIsHasDarkObj(); };
    // Refreshes the two grids independently, since either can be absent, for example while the
    // lobby is not loaded.
    UI_HUD::RefreshOfferButtons = [] {
        if (Quillmoor_StoreGridWidget* grid = Quillmoor_StoreGridWidget::Instance().Get()) grid->UpdateCheckButton();
        if (Quillmoor_LeftStoreGridWidget* grid = Quillmoor_LeftStoreGridWidget::Instance().Get()) grid->UpdateCheckButton();
    };
#if QM_DEBUG_TOOLS
    Quillmoor_DeBugPopup::SetMonthCard = [](bool on) { Quillmoor_MonthCardPayDB::setMonthCardPayState(on); };
    // Starts one of the three timed gifts by hand. The result tells whether there was a grid to
    // start it on.
    Quillmoor_DeBugPopup::StartOfferTimedGift = [](Enums::ScreenState gift) {
        Quillmoor_StoreGridWidget* grid = Quillmoor_StoreGridWidget::Instance().Get();
        if (!grid) return false;
        // Any state other than GoldGradePay and EvoGradePay falls through to the spirit gift, so a
        // new timed gift needs its own branch here.
        if (gift == Enums::ScreenState::GoldGradePay) grid->DebugGoldGradePop();
        else if (gift == Enums::ScreenState::EvoGradePay) grid->DebugEvoGradePop();
        else grid->DebugSpriterRainPop();
        return true;
    };
    UI_DebugPayConfig::KeyStoreShown = [] { return static_cast<bool>(UI_KeyStorePayPopup::Instance()); };
    // Does nothing when the key store is closed; KeyStoreShown above tells the debug page whether
    // it is open.
    UI_DebugPayConfig::SelectKeyStoreTab = [](int tab) {
        if (UI_KeyStorePayPopup* store = UI_KeyStorePayPopup::Instance().Get()) store->UpdateGiftClick(tab);
    };
#endif
}

}  // namespace

// Must run before the shell reaches the start-up places set here, since their steps load the
// tables the other callbacks read.
void RegisterOffers() {
    RegisterPopups();
    RegisterStartup();
    RegisterPayOuts();
    RegisterHooks();
}

}  // namespace qm
