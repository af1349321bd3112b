/*
 * Drives one shared dialog that asks the player to confirm purchases, conversions, shortfalls and
 * quitting, and then carries out the answer. The launch calls fill in the texts through Show, and
 * OpenScreen records the screen in ConfirmationState, which the main, cancel and back handlers
 * switch on. Several purchases leave their size in purchaseAmount together with a purchased state,
 * and on the close FlyPurchase turns the two into icons flying to the counters. The flag clicked_
 * bars the close while a screen opens and once it has closed. An action that ran short waits in
 * callback_ and goes on after the shortfall is bought.
 */
#include "shop/UI_ConfirmationPopup.h"

#include "reporting/analytics/AnalyticsManager.h"

#include <algorithm>
#include <iterator>

#include "data/Tuning.h"
#include "framework/storage/OrsinaSDK_OnFileMgr.h"
#include "offers/catalogue/tables/Quillmoor_PayConfig.h"
#include "platform/core/GameObject.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAtlas.h"
#include "platform/core/Log.h"
#include "profile/UserProfile.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "reporting/events/Quillmoor_PointConifg.h"
#include "results/Quillmoor_InstanceField.h"
#include "data/Quillmoor_ItemForGame.h"
#include "shell/audio/SoundManager.h"
#include "shell/boot/GeneralManager.h"
#include "shell/state/Events.h"
#include "shell/state/StateManager.h"
#include "shop/Purchaser.h"
#include "shop/Quillmoor_VideoTime.h"
#include "shop/RewardedVideo.h"
#include "shop/UI_ChestPopup.h"
#include "shop/UI_MarketItem.h"
#include "shop/UI_NewStore.h"
#include "shop/UI_NotEnoughPopup.h"
#include "shop/UI_ShopPopup.h"
#include "data/HeroDB.h"
#include "data/HeroData.h"
#include "platform/core/Time.h"
#include "sdk/OrsinaSDKManager.h"
#include "shell/state/AndroidBackButton.h"
#include "shell/text/LanguageManager.h"
#include "framework/core/StandInCalls.h"
#include "platform/device/Preferences.h"
#include "heroes/growth/UI_EvolutionPopup.h"
#include "heroes/roster/UI_HeroesPopup.h"
#include "heroes/team/UI_TeamPopup.h"
#include "lobby/UI_MainScreen.h"
#include "arena/UI_ArenaPopup.h"
#include "battle/effects/FXManager.h"
#include "shell/hud/UI_HUD.h"
#include "stalls/StoreManager.h"
#include "shell/util/VectorX.h"
#include "shell/util/VelbrookTools.h"
#include "platform/tween/Tweens.h"
#include "arena/UI_ArenaShopItem.h"
#include "arena/UI_ArenaWidget.h"
#include "shell/util/Core.h"
#include "data/ColorList.h"
#include "platform/core/Application.h"
#include "profile/Quillmoor_UserDataMgr.h"
#include "shell/popups/PopupHelper.h"
#include "shell/popups/UI_SettingsPopup.h"
#include "stalls/StoreManager.h"

namespace qm {

namespace {
// How long a freshly opened screen ignores taps: OpenScreen loads this into lockLeft_ and Update
// counts it down before it releases clicked_.
constexpr float kOpeningSeconds = 0.1f;
// The top picture's punch of the opening, and the fairy's float (design pixels a way).
constexpr float kTopPunch = 0.2f;
constexpr float kTopPunchSeconds = 0.7f;
constexpr float kFairyFloat = 8.0f;
constexpr float kFairyFloatSeconds = 1.2f;
// The glows behind the top pictures: faint (shortfalls, sales, dark gold), the packs and
// bundles, keys, energy and a hero's items.
constexpr float kFaintGlow = 0.1f;
constexpr float kPackGlow = 0.15f;
constexpr float kKeyGlow = 0.2f;
constexpr float kEnergyGlow = 0.3f;
constexpr float kHeroGlow = 0.35f;
// The text's top under a top picture: below the picture's centre by this much.
constexpr float kTextUnderPicture = 46.0f;

// "#,##0": thousands grouped with commas, 0 written as "0".
std::string GroupedWithZero(int value) {
    // The sign is set aside first, so it is not counted as a digit when the commas are placed.
    std::string digits = std::to_string(value < 0 ? -value : value);
    // Works from the right, so an earlier insertion does not shift the places still to come:
    // "1234567" becomes "1234,567" at 4 and "1,234,567" at 1. Stopping before 0 keeps "123" from
    // getting a leading comma.
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<std::size_t>(i), ",");
    return (value < 0 ? "-" : "") + digits;
}

// "#,###": the same, but 0 writes nothing.
std::string Grouped(int value) { return value == 0 ? std::string() : GroupedWithZero(value); }

// What the static launch calls share. It lives outside the dialog object, so a launch can be
// counted or recorded while no dialog exists.
struct DialogState {
    Handle<UI_ConfirmationPopup> instance;
    int outOfEnergy = 0;
    std::function<void()> energyCallback;
    // Launches in the order they were made, kept whether or not a dialog was there to open a
    // screen for them.
    std::vector<UI_ConfirmationPopup::Request> requests;
};
// A function-local static is built on the first call, so code that runs during static
// initialisation can use it too.
DialogState& S() {
    static DialogState s;
    return s;
}
}  // namespace

// Filled by Awake and emptied by OnDestroy or Reset, so the handle can be empty; the launch calls
// test it before they touch the dialog.
Handle<UI_ConfirmationPopup> UI_ConfirmationPopup::Instance() { return S().instance; }
bool UI_ConfirmationPopup::IsOn() const {
    // The main panel is what counts: while the not-enough list stands in its place the dialog
    // is not on, and the back key reaches the screen below.
    if (!HasOwner() || !gameObject().ActiveInHierarchy()) return false;
    const GameObject* main = window.Get();
    // A dialog without a main panel counts as on as soon as its object is active.
    return !main || main->ActiveInHierarchy();
}

void UI_ConfirmationPopup::LaunchOutOfEnergy(std::function<void()> callback) {
    // Counted before the dialog is looked up, so a launch with no dialog in the scene still shows
    // in the count.
    ++S().outOfEnergy;
    // The caller's action is kept but not resumed: energy bought here does not replay it.
    if (callback) S().energyCallback = std::move(callback);
    if (UI_ConfirmationPopup* dialog = S().instance.Get()) dialog->OpenOutOfEnergy();
}

int UI_ConfirmationPopup::OutOfEnergyLaunches() { return S().outOfEnergy; }
const std::function<void()>& UI_ConfirmationPopup::PendingEnergyCallback() { return S().energyCallback; }

// Works out how much of a currency is lacking for totalCost and what that costs in gems, then
// offers the exchange. The callback is the interrupted action: ConvertMissing runs it once the
// exchange is done, and a cancel drops it.
void UI_ConfirmationPopup::LaunchConvertCoins(std::function<void()> callback, int totalCost, bool isDark,
                                              NOT_ENOUGH type) {
    if (UI_ConfirmationPopup* dialog = S().instance.Get()) {
        // Priced once, at the opening. ConvertMissing charges and grants this stored result, so
        // the player pays the price that was shown even if a balance has moved since. It must be
        // set before Show, whose text is built from it.
        dialog->conversion_ = PriceOfConversion(totalCost, isDark, type);
        dialog->conversionDark_ = isDark;
        dialog->conversionType_ = type;
        // Copied, not moved, because the same callback also goes into the request recorded below.
        dialog->callback_ = callback;
        // Dark counts for gold alone: a spirit rain shortfall takes the light route, the list of
        // ways included, whatever isDark says.
        const bool dark = isDark && type == NOT_ENOUGH::Gold;
        const ScreenType screen = dark                       ? ScreenType::ConvertGemToDarkCoins
                                  : type == NOT_ENOUGH::Spirite ? ScreenType::ConvertGemToSpirite
                                                                : ScreenType::ConvertGemToCoins;
        const std::string title = LanguageManager::Get(dark                         ? "confirm_notenoughdarkgold"
                                                       : type == NOT_ENOUGH::Spirite ? "confirm_notenoughDew"
                                                                                     : "confirm_notenoughgold");
        const std::string missing = dark ? LanguageManager::Get("confirm_missingdarkgold") : std::string();
        dialog->Show(screen, title,
                     (dark ? missing + " " : std::string()) + Grouped(dialog->conversion_.missing) + "  " +
                         Grouped(dialog->conversion_.gemCost) + " " + LanguageManager::Get("Gems"),
                     "confirm_gotoshop", "btn_cancel");
        // Light gold and spirit rain show the ways to get more, the gem price on the first row.
        if (!dark) {
            // Comes after Show, which hides the list and brings the main panel back; turned on
            // earlier, it would be switched off again at once.
            dialog->ShowNotEnoughList(true);
            if (UI_NotEnoughPopup* list = dialog->notEnoughList.Get())
                list->UpdateView(type == NOT_ENOUGH::Spirite ? UI_NotEnoughPopup::NOT_ENOUGH::Spirite
                                                             : UI_NotEnoughPopup::NOT_ENOUGH::Gold,
                                 dialog->conversion_.gemCost);
        }
        dialog->PlaySound("Error");
    }
    // Recorded with or without a dialog. The callback is moved here last, as the branch above
    // still needed it.
    Request r;
    r.kind = "ConvertCoins";
    r.amount = totalCost;
    r.isDark = isDark;
    r.type = type;
    r.callback = std::move(callback);
    S().requests.push_back(std::move(r));
}

// Tells the player that a hero's tokens, or its figurines while the hero is not unlocked, do not
// suffice, and offers the way to the chests. The flag unlocked picks the noun, the balance and the
// picture together.
void UI_ConfirmationPopup::LaunchOutOfTokens(int heroIndex, bool unlocked) {
    if (UI_ConfirmationPopup* dialog = S().instance.Get()) {
        const std::shared_ptr<HeroData> hero = HeroDB::GetData(heroIndex);
        std::string noun = LanguageManager::Get(unlocked ? "Tokens" : "heroes_figs");
        // Lowercases the noun because it is used inside a sentence. The characters go in as
        // unsigned char, since std::tolower is undefined for negative values other than EOF.
        std::transform(noun.begin(), noun.end(), noun.begin(), [](unsigned char c) { return std::tolower(c); });
        const int owned = unlocked ? UserProfile::GetTokens(heroIndex) : UserProfile::GetFigurines(heroIndex);
        // Puts the owned count between colour marks and the needed count after them: with 3 owned
        // of 10 the text is "[FF0000]3[-]/10". An unknown hero gives 0 as the need.
        const std::string count =
            "[FF0000]" + std::to_string(owned) + "[-]/" + std::to_string(hero ? hero->TokenCost() : 0);
        dialog->Show(ScreenType::OutOfTokens, LanguageManager::Get("confirm_notenough") + " " + noun,
                     LanguageManager::Get("confirm_openchests") + " " + noun + "\n" + count, "confirm_gotostore",
                     "btn_cancel");
        // The picture has to follow Show, because the opening clears the top picture. Without hero
        // data there is no prefix to name one, and the dialog stays without a picture.
        if (hero)
            dialog->SetTopPicture((unlocked ? "token_" : "fig_") + hero->Prefix,
                                  ColorList::GetIdleColor(Enums::TileType::Red, 1), kFaintGlow);
        dialog->PlaySound("Error");
    }
    Request r;
    r.kind = "OutOfTokens";
    r.heroIndex = heroIndex;
    r.unlocked = unlocked;
    S().requests.push_back(std::move(r));
}

// Shows what the hero's tokens would fetch. Nothing is sold here: the main button closes the
// dialog and runs the callback, and the sale is the callback's work.
void UI_ConfirmationPopup::LaunchSellTokens(std::function<void()> callback, int heroIndex) {
    if (UI_ConfirmationPopup* dialog = S().instance.Get()) {
        const std::shared_ptr<HeroData> hero = HeroDB::GetData(heroIndex);
        const auto prices = Tuning::TokenSellPrice;
        // Keeps the tier inside the price table: a negative tier takes the first price, one past
        // the end takes the last, and an unknown hero takes the first as well.
        const int tier = hero ? std::clamp(hero->TierValue(), 0, static_cast<int>(prices.size()) - 1) : 0;
        const int tokens = UserProfile::GetTokens(heroIndex);
        dialog->callback_ = callback;
        // The total is the token count times the tier's price, so 12 tokens at 25 read "300". It
        // uses the form that writes a zero, so a hero without tokens shows "0" and not a gap.
        dialog->Show(ScreenType::SellTokens, LanguageManager::Get("sell_tokens"),
                     "x" + std::to_string(tokens) + "  " + LanguageManager::Get("sell_for") + " " +
                         GroupedWithZero(tokens * prices[static_cast<std::size_t>(tier)]),
                     "sell", "btn_cancel");
        if (hero)
            dialog->SetTopPicture("token_" + hero->Prefix, ColorList::GetIdleColor(Enums::TileType::Red, 1),
                                  kFaintGlow);
        dialog->PlaySound("Error");
    }
    Request r;
    r.kind = "SellTokens";
    r.heroIndex = heroIndex;
    r.callback = std::move(callback);
    S().requests.push_back(std::move(r));
}

void UI_ConfirmationPopup::LaunchOutOfEvos(std::function<void()> callback, int heroIndex) {
    // The dialog gets a copy of the callback, as the original is moved into the request
    // afterwards.
    if (UI_ConfirmationPopup* dialog = S().instance.Get()) dialog->OpenOutOfEvos(callback, heroIndex);
    Request r;
    r.kind = "OutOfEvos";
    r.heroIndex = heroIndex;
    r.callback = std::move(callback);
    S().requests.push_back(std::move(r));
}

// Compares the hero's evo requirements with the player's stock and prices the difference. With 5
// required, 2 owned and a price of 10 gems, the result lists 3 of that kind and adds 30 to the
// cost.
UI_ConfirmationPopup::EvoShortfall UI_ConfirmationPopup::MissingEvos(int heroIndex) {
    EvoShortfall out;
    const std::shared_ptr<HeroData> hero = HeroDB::GetData(heroIndex);
    // An unknown hero yields an empty list and a cost of 0, with an error in the log, so callers
    // need no null check.
    if (!hero) {
        Log::Error("UI_ConfirmationPopup: no hero " + std::to_string(heroIndex) + "; no evo is missing");
        return out;
    }
    for (const auto& [kind, required] : hero->EvoRequirements) {
        const int owned = UserProfile::GetEvo(kind);
        // Kinds that are covered are left out, so the counts in the list are above zero and a
        // surplus of one kind does not lower the price of another.
        if (owned >= required) continue;
        out.missing.emplace_back(kind, required - owned);
        out.gemCost += (required - owned) * Tuning::GetEvoPrice(static_cast<int>(kind));
    }
    return out;
}

// Keeps the shortfall in evos_ for the main button: BuyMissingEvos buys exactly what was listed
// here and does not work it out again.
void UI_ConfirmationPopup::OpenOutOfEvos(std::function<void()> callback, int heroIndex) {
    if (UI_HUD* hud = UI_HUD::Instance().Get()) hud->ShowAllTops(true);
    evos_ = MissingEvos(heroIndex);
    callback_ = std::move(callback);
    std::string rows = LanguageManager::Get("confirm_missingevos") + ":";
    for (const auto& [kind, count] : evos_.missing) rows += "\n" + Enums::GetEvoName(kind) + " x" + std::to_string(count);
    Show(ScreenType::OutOfEvos, LanguageManager::Get("confirm_notenoughevos"), rows, "btn_cancel", "btn_cancel");
    // The main button shows the gem price of the missing evos.
    if (Label* l = MainLabel.Get()) l->SetText(Grouped(evos_.gemCost) + " " + LanguageManager::Get("Gems"));
    PlaySound("Error");
}

// Swaps gems for the evos listed when the screen opened, closes the dialog and then resumes the
// interrupted action. Returns false, with nothing changed in the profile, when the gems do not
// suffice.
bool UI_ConfirmationPopup::BuyMissingEvos() {
    const EvoShortfall bought = evos_;
    // On a refusal GemCheck has already turned the dialog into the out-of-gems screen, so the
    // method must leave without closing it.
    if (!GemCheck(bought.gemCost)) return false;
    UI_EvolutionPopup::BoughtOut = true;
    GeneralManager::evoAddPotID = DataUpEnums::AddPotID::ConvertGemToEvos;
    UserProfile::AddEvos(bought.missing, false);
    // The balance is read before the charge because the report takes the change and both balances:
    // 100 gems and a cost of 30 are sent as -30, 100 and 70.
    const int gems = UserProfile::Gems();
    Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForGem(-bought.gemCost, DataUpEnums::CostPotID::ConvertGemToEvos,
                                                               DataUpEnums::AddPotID::None, gems, gems - bought.gemCost);
    UserProfile::SetGems(gems - bought.gemCost);
    evos_ = {};
    // Taken out and cleared before the close, so the action can run no more than once. The
    // explicit null matters, as a moved-from std::function may hold anything.
    std::function<void()> pending = std::move(callback_);
    callback_ = nullptr;
    // Closes before the action runs. If the action opens a screen of this dialog, a close after it
    // could shut that new screen.
    CallItQuits();
    if (pending) pending();
    else Log::Warning("CALLBACK IS NULL!");
    return true;
}

// The main button leads to the store page through OnRateUsConfirmed; the cancel button stands for
// "never" and is handled in OnCancelClicked.
void UI_ConfirmationPopup::LaunchRateUs() {
    Show(ScreenType::RateUs, LanguageManager::Get("rateus_title"), LanguageManager::Get("rateus_subtitle"), "btn_rateus",
         "btn_never");
    PlaySound("Click");
}

void UI_ConfirmationPopup::OnRateUsConfirmed() {
    AnalyticsManager::ReportRateUs(true);
    // Sets the same mark as the "never" answer, so either reply is remembered under one key.
    Preferences::SetInt(UI_SettingsPopup::kRateUsKey, 1);
    Application::OpenURL(Tuning::AppStoreLinkANDROID);
    StateManager::GoTo(Enums::ScreenState::MainLobby);
    CallItQuits();
}

void UI_ConfirmationPopup::LaunchOutOfMaterials(const std::map<Enums::LevelDrop, int>& materials) {
    Request r;
    r.kind = "OutOfMaterials";
    r.materials = materials;
    S().requests.push_back(std::move(r));
}

const std::vector<UI_ConfirmationPopup::Request>& UI_ConfirmationPopup::Requests() { return S().requests; }
// The two buttons trade places here: the main one carries "never mind" and simply closes, while
// the cancel one carries "quit", so OnCancelClicked is what ends the app.
void UI_ConfirmationPopup::LaunchAndroidQuitsies() {
    StandInCalls::Record("UI_ConfirmationPopup.LaunchAndroidQuitsies");
    kind_ = Kind::AndroidQuit;
    Show(ScreenType::AndroidQuit, LanguageManager::Get("confirm_quit_title"), LanguageManager::Get("confirm_exit"),
         "btn_nevermind", "btn_quit");
    PlaySound("Click");
}

// Decides per screen what the back key means. It is not always the cancel button, because on some
// screens cancelling does something the back key should not start.
void UI_ConfirmationPopup::OnAndroidBack() {
    StandInCalls::Record("UI_ConfirmationPopup.OnAndroidBack");
    using T = ScreenType;
    switch (ConfirmationState) {
        case T::OutOfGems: case T::BuyCoins: case T::BuyDarkCoins: case T::MarketItemToken:
        case T::MarketItemFigurine: case T::MarketItemKey: case T::MarketItemEnergy: case T::OutOfBubbles:
        case T::ArenaKeys:  // as the cancel button: the arena's press is released
            // Going through the cancel handler also drops the waiting callback and the purchase
            // amounts, which a plain close does not do for the callback.
            OnCancelClicked();
            break;
        // A plain close. For the quit prompt this matters: its cancel button quits the app, so the
        // back key must not be sent there.
        case T::OutOfTokens: case T::AndroidQuit: case T::SellTokens: case T::OutOfEvos:
        case T::OutOfSpices: case T::OutOfMaterials: case T::BuyDarkGold: case T::BundlePrompted:
            CallItQuits();
            break;
        case T::OutOfEnergy:  // the energy screen's close button
            // The cancel handler would start the energy video on this screen, so the back key
            // takes the close button's way out.
            CloseButtonClicked();
            break;
        // Leaves without writing the rate-us mark and without a report, unlike the "never" button.
        case T::RateUs:
            StateManager::GoTo(Enums::ScreenState::MainLobby);
            CallItQuits();
            break;
        // Screens not named above, such as the gem conversions and the purchase result, ignore the
        // back key.
        default:
            break;
    }
}

// Carries out the main button of whichever screen is open. Branches that buy something check the
// balance first, and a refusal changes the screen in place of closing it.
void UI_ConfirmationPopup::MainButtonClicked() {
    // Drops taps that come while the screen is still opening or after it has closed.
    if (clicked_) return;
    // The stall screens get the tap first; a true result means it has been dealt with.
    if (StallMainButton()) return;
    using T = ScreenType;
    switch (ConfirmationState) {
        case T::OutOfGems:
        case T::OutOfGold: {
            // The shop opens over the lobby: the arena screen goes first.
            if (UI_ArenaPopup* arena = UI_ArenaPopup::Instance().Get()) arena->ForceQuitScreen();
            // The page wanted is written to the shop's static before the shop is reached by one of
            // the three ways below, so it is in place when the shop shows.
            UI_ShopPopup::ShopPage = ConfirmationState == T::OutOfGold ? ShopPages::BuyCoins : ShopPages::BuyGems;
            // OutOfGold is about light gold, so the dark side is left before the coin page opens.
            if (ConfirmationState == T::OutOfGold && StateManager::DarkMode()) StateManager::SetDarkMode(false);
            const ShopPages page = UI_ShopPopup::ShopPage;
            if (StateManager::ScreenState() == Enums::ScreenState::Shop) {
                // In the shop already, so a focus event is enough. It carries no page of its own;
                // the page stands in UI_ShopPopup::ShopPage.
                if (Events* hub = Events::Instance().Get()) hub->UI_FOCUS_ON_SHOP(ShopPages::None);
            } else if (UI_NewStore* store = UI_NewStore::instance().Get()) {
                store->GoToShop(page);
            } else {
                StateManager::GoTo(Enums::ScreenState::Shop);
            }
            CallItQuits();
            break;
        }
        case T::BuyCoins:
        case T::BuyDarkGold: {
            const bool dark = ConfirmationState == T::BuyDarkGold;
            const auto amounts = dark ? Tuning::DarkShopCoinPackages() : Tuning::ShopCoinPackages();
            const auto prices = dark ? Tuning::DarkShopCoinPackagesPrices() : Tuning::ShopCoinPackagesPrices();
            // The launch checked this index against the amounts of the same side, so the tables
            // can be read here without another range check.
            const std::size_t i = static_cast<std::size_t>(coinIndex_);
            // Too few gems: the out-of-gems screen has replaced this one, and breaking out here
            // keeps it open.
            if (!GemCheck(prices[i])) break;
            Quillmoor_DataUpLoading& report = Quillmoor_DataUpLoading::GetInstance();
            const int gems = UserProfile::Gems();
            if (dark) {
                UserProfile::SetDarkGold(UserProfile::DarkGold() + amounts[i]);
            } else {
                // The event names count from 1, so package 0 is sent as "buyGold1".
                OrsinaSDKManager::GetInstance()->CustomEventDot("buyGold" + std::to_string(coinIndex_ + 1));
                // Balances are read before the change, so the reports can carry the values before
                // and after it.
                const int gold = UserProfile::Gold();
                report.UpLoadingDataForGold(amounts[i], DataUpEnums::CostPotID::None, DataUpEnums::AddPotID::GoldShop,
                                            gold, gold + amounts[i]);
                report.UpLoadingDataForGoldShopBuy(
                    UserProfile::GetMaxLevelIndex(false), UserProfile::GetMaxLevelIndex(true), UserProfile::LevelIDLast(),
                    UserProfile::LevelStarLast(), coinIndex_,
                    Quillmoor_ItemForGame::GetInstance().GetItemIDByEnums(Enums::ItemType::Gems, "Gems"), prices[i]);
                UserProfile::SetGold(gold + amounts[i]);
            }
            report.UpLoadingDataForGem(-prices[i],
                                       dark ? DataUpEnums::CostPotID::DarkGoldShop : DataUpEnums::CostPotID::GoldShop,
                                       DataUpEnums::AddPotID::None, gems, gems - prices[i]);
            UserProfile::SetGems(gems - prices[i]);
            if (dark) AnalyticsManager::ReportDarkGoldPurchased(coinIndex_, prices[i]);
            else AnalyticsManager::ReportGoldPurchased(coinIndex_, prices[i]);
            // The amount and the purchased state set next go together: on the close FlyPurchase
            // reads both to choose the icon and its counter. Both must be set before CallItQuits,
            // which clears them.
            purchaseAmount = amounts[i];
            ConfirmationState = dark ? T::DarkCoinsPurchased : T::CoinsPurchased;
            if (Events* hub = Events::Instance().Get()) hub->UI_MARKET_PURCHASED();
            CallItQuits();
            break;
        }
        case T::ConvertGemToCoins:
        case T::ConvertGemToDarkCoins:
        case T::ConvertGemToSpirite:
            ConvertMissing();
            break;
        case T::OutOfEnergy:
            BuyEnergyPack();
            break;
        case T::OutOfTokens:
        case T::OutOfMaterials:
            // Materials are sought on the dark side, so a shortfall of them switches there before
            // the chest page is chosen.
            if (ConfirmationState == T::OutOfMaterials && !StateManager::DarkMode()) StateManager::SetDarkMode(true);
            UI_ChestPopup::ChestsPage = UI_ChestPopup::ChestsPages::GemChest;
            // Into the store first when it is not open, then onto its chests tab either way.
            if (!UI_NewStore::instance()) StateManager::GoTo(Enums::ScreenState::Shop);
            if (UI_NewStore* store = UI_NewStore::instance().Get()) store->GoToChest(1);
            CallItQuits();
            break;
        case T::ArenaKeys:
            BuyArenaKeys();
            break;
        case T::ArenaCooldown:
            StateManager::GoTo(Enums::ScreenState::Arena);
            CallItQuits();
            break;
        // Both screens leave the work to the caller's callback and do nothing to the profile
        // themselves.
        case T::SellTokens:
        case T::SpeedUpStall: {
            std::function<void()> pending = std::move(callback_);
            callback_ = nullptr;
            if (!pending) {
                Log::Warning("CALLBACK IS NULL!");
                // Without a callback the speed-up screen remains, while the sale screen closes.
                // The state must be tested before the close, which resets it.
                if (ConfirmationState == T::SpeedUpStall) break;  // stays open
            }
            // The close comes before the callback, so a screen the callback opens is not closed by
            // this one.
            CallItQuits();
            if (pending) pending();
            break;
        }
        // The main button of the quit prompt is "never mind", so closing is all it does.
        case T::AndroidQuit:
            CallItQuits();
            break;
        case T::OutOfEvos:
            BuyMissingEvos();
            break;
        case T::BundlePrompted:
            PurchaseFigBundle();
            break;
        case T::MarketItemToken:
        case T::MarketItemFigurine:
        case T::MarketItemKey:
        case T::MarketItemEnergy:
            BuyMarketItem();
            break;
        case T::OutOfMain:
        case T::OutOfBettle:
        case T::OutOfMoppingUp:
        case T::OutOfKeyGift:
        case T::OutOfGrowthFund:
            RouteShortfall(ConfirmationState);
            break;
        case T::RateUs:
            OnRateUsConfirmed();
            break;
        case T::ArenaPurchase:
            AttemptArenaItemPurchase();
            break;
        default:
            Log::Warning("UI_ConfirmationPopup: the screen " + std::to_string(static_cast<int>(ConfirmationState)) +
                         " has no main action here");
            break;
    }
}

// Undoes what the open screen has held back, such as a pressed arena button or a changed top bar,
// and then closes. Three screens give the button a meaning of their own.
void UI_ConfirmationPopup::OnCancelClicked() {
    // With the amounts at zero the close has nothing to fly, so a cancelled screen cannot look
    // like a purchase.
    purchaseAmount = purchaseAmountSecondary = purchaseAmountEnergy = 0;
    bundleType = BundleTypes::None;
    switch (ConfirmationState) {
        case ScreenType::AndroidQuit:
            // Returns at once, because the quit puts the dialog away itself.
            AndroidQuitConfirmed();
            return;
        case ScreenType::OutOfEnergy:
            // On the energy screen the second button is the free video, not a refusal. The return
            // keeps the dialog open for it.
            EnergyClickedFree();
            return;
        case ScreenType::RateUs:
            // "Never": the settings stop offering the prompt.
            Preferences::SetInt(UI_SettingsPopup::kRateUsKey, 1);
            AnalyticsManager::ReportRateUs(false);
            if (StateManager::ScreenState() == Enums::ScreenState::Loading)
                StateManager::GoTo(Enums::ScreenState::MainLobby);
            break;
        case ScreenType::OutOfEvos:
        case ScreenType::OutOfSpices:
            // Opening the evo screen showed the whole top bar; cancelling turns the HUD off again.
            if (UI_HUD* hud = UI_HUD::Instance().Get()) hud->TurnOff();
            break;
        case ScreenType::OutOfGems:
            if (StateManager::ScreenState() == Enums::ScreenState::MainLobby)
                if (UI_HUD* hud = UI_HUD::Instance().Get()) hud->SwitchRightAnchor(true);
            // Lets the arena take back the purchase that led to this shortfall, if it is open.
            if (UI_ArenaPopup* lobby = UI_ArenaPopup::Instance().Get()) lobby->PurchaseCanceled();
            break;
        case ScreenType::ArenaKeys:
        case ScreenType::ArenaCooldown:
            UI_ArenaPopup::clicked = false;
            break;
        case ScreenType::ArenaPurchase:
            // The arena's press is released whether or not its lobby is still open.
            if (UI_ArenaPopup* lobby = UI_ArenaPopup::Instance().Get()) lobby->PurchaseCanceled();
            UI_ArenaPopup::clicked = false;
            UI_ArenaShopItem::clicked = false;
            break;
        default:
            break;
    }
    // A cancelled action is forgotten: it must not run under a later screen.
    callback_ = nullptr;
    CallItQuits();
}

// Puts the dialog away by hand and quits. It does not use CallItQuits, so it also works while the
// opening lock holds, and it plays no closing sound.
void UI_ConfirmationPopup::AndroidQuitConfirmed() {
    StandInCalls::Record("UI_ConfirmationPopup.AndroidQuitConfirmed");
    kind_ = Kind::None;
    ConfirmationState = ScreenType::None;
    // The same end state as after a normal close: a late tap or close finds the dialog shut.
    clicked_ = true;
    if (HasOwner()) gameObject().SetActive(false);
    StoreManager::CheckForRain(false);
    AndroidBackButton::QuitApp();
}

// The common start of the dialog's screens. Title and text come ready to show, while the two
// button captions come as language keys. It wipes what earlier screens left behind, so pictures,
// panels and caption colours special to one screen must be applied after it.
void UI_ConfirmationPopup::Show(ScreenType type, const std::string& title, const std::string& text,
                                const std::string& mainKey, const std::string& cancelKey) {
    HideStallPanels();
    ConfirmationState = type;
    // Turning the list off brings the main panel back. The next call does the same for the two
    // ordinary buttons and hides the quantity and continue controls.
    ShowNotEnoughList(false);
    ShowEnergyPanel(false);
    // Colours go back to the template's before the new captions are written, so a red price on one
    // screen does not tint the next.
    RestoreStyles();
    if (GameObject* p = arenaProgressPanel.Get()) p->SetActive(false);
    // Stops the pulse before the handle is dropped; dropping the handle alone does not say that
    // the animation ends.
    if (arenaPulse_) arenaPulse_->Kill();
    arenaPulse_.reset();
    if (Sprite* icon = priceIcon.Get()) icon->gameObject().SetActive(false);
    if (GameObject* p = timerPanel.Get()) p->SetActive(false);
    if (Label* l = arenaAmountLabel.Get()) l->SetText("");
    if (Label* l = Title.Get()) l->SetText(title);
    if (Label* l = Text.Get()) l->SetText(text);
    if (Label* l = MainLabel.Get()) l->SetText(LanguageManager::Get(mainKey));
    if (Label* l = CancelLabel.Get()) l->SetText(LanguageManager::Get(cancelKey));
    // Last, because it shows the object and starts the tap lock once the contents are in place.
    OpenScreen(type);
}

// Recolours the title for one screen. The template's look is put aside here and brought back by
// RestoreStyles, which Show runs for the next screen.
void UI_ConfirmationPopup::StyleTitle(Color font, Color effect) {
    Label* title = Title.Get();
    if (!title) return;
    // Saved for the first recolour alone. A second call on the same screen would otherwise store
    // the changed colours as the template's.
    if (!titleStyled_) {
        titleColor_ = title->GetColor();
        titleEffect_ = title->EffectColor();
        titleGradient_ = title->ApplyGradient();
        titleStyled_ = true;
    }
    title->SetColor(font);
    title->SetEffectColor(effect);
    title->SetApplyGradient(false);
}

void UI_ConfirmationPopup::RestoreStyles() {
    // Screens recolour the title and the main caption: the next screen gets them back as the
    // template made them.
    if (Label* l = Title.Get(); l && titleStyled_) {
        l->SetColor(titleColor_);
        l->SetEffectColor(titleEffect_);
        l->SetApplyGradient(titleGradient_);
    }
    // Cleared so that the next recolour saves the look afresh.
    titleStyled_ = false;
    if (Label* l = MainLabel.Get()) {
        // The first run records the caption instead of changing it, so it has to happen before
        // anything recolours the main caption. Show sees to that: the screens here tint the
        // caption after calling it.
        if (!mainStyled_) {
            mainColor_ = l->GetColor();
            mainEffect_ = l->EffectColor();
            mainGradient_ = l->ApplyGradient();
            mainStyled_ = true;
        }
        l->SetColor(mainColor_);
        l->SetEffectColor(mainEffect_);
        l->SetApplyGradient(mainGradient_);
    }
}

void UI_ConfirmationPopup::PlaySound(const std::string& clip) {
    if (SoundManager* sound = SoundManager::Instance().Get()) sound->PlaySfx(clip);
}

// Tests the gem balance and, when it falls short, turns the dialog into the out-of-gems screen. A
// balance equal to the price passes. Callers must return on false without closing, or they would
// shut the screen just opened.
bool UI_ConfirmationPopup::GemCheck(int price) {
    if (UserProfile::Gems() >= price) return true;
    LaunchOutOfGems();
    return false;
}

// Takes over the dialog even when another screen is open, so ConfirmationState no longer names the
// purchase that was refused.
void UI_ConfirmationPopup::LaunchOutOfGems() {
    Show(ScreenType::OutOfGems, LanguageManager::Get("confirm_gemtitle"), LanguageManager::Get("confirm_gemdesc"),
         "btn_getsome", "btn_cancel");
    PlaySound("Error");
}

// Opens the offer for one gold package. It opens with too few gems as well; the sound differs
// then, and the check that counts comes with the main button.
void UI_ConfirmationPopup::LaunchBuyCoins(int index) {
    const auto amounts = Tuning::ShopCoinPackages();
    // Checked before any state changes, so a bad index leaves the open screen and the last chosen
    // package as they were. The main button relies on this check.
    if (index < 0 || index >= static_cast<int>(amounts.size())) {
        Log::Error("UI_ConfirmationPopup: no gold package " + std::to_string(index));
        return;
    }
    coinIndex_ = index;
    static const char* kNames[] = {"shop_gold_pouch", "shop_gold_bucket", "shop_gold_wagon"};
    const int price = Tuning::ShopCoinPackagesPrices()[static_cast<std::size_t>(index)];
    // The three names repeat: package 3 is called a pouch again, like package 0, while its amount,
    // price and picture follow the full index.
    const std::string name = LanguageManager::Get(kNames[index % 3]);
    Show(ScreenType::BuyCoins, name,
         Grouped(amounts[static_cast<std::size_t>(index)]) + "\n" + LanguageManager::Get("confirm_buy") + " " + name +
             "?  " + Grouped(price) + " " + LanguageManager::Get("Gems"),
         "confirm_gotoshop", "btn_cancel");
    // Follows Show, which clears the top picture and puts the text back to its template place.
    SetTopPicture("shop_coins_" + std::to_string(index), ColorList::GetIdleColor(Enums::TileType::Yellow, 1),
                  kPackGlow);
    PlaySound(UserProfile::Gems() >= price ? "GemCollect" : "Error");
}

// The dark side's counterpart of the gold offer. It shares coinIndex_ with it, and the BuyDarkGold
// state tells the main button which tables the index belongs to.
void UI_ConfirmationPopup::LaunchBuyDarkCoins(int index) {
    const auto amounts = Tuning::DarkShopCoinPackages();
    if (index < 0 || index >= static_cast<int>(amounts.size())) {
        Log::Error("UI_ConfirmationPopup: no dark-gold package " + std::to_string(index));
        return;
    }
    coinIndex_ = index;
    static const char* kNames[] = {"dark_shop_gold_pouch", "dark_shop_gold_bucket", "dark_shop_gold_wagon"};
    const int price = Tuning::DarkShopCoinPackagesPrices()[static_cast<std::size_t>(index)];
    const std::string name = LanguageManager::Get(kNames[index % 3]);
    Show(ScreenType::BuyDarkGold, name,
         Grouped(amounts[static_cast<std::size_t>(index)]) + "\n" + LanguageManager::Get("confirm_buy") + " " + name +
             "?  " + Grouped(price) + " " + LanguageManager::Get("Gems"),
         "confirm_gotoshop", "btn_cancel");
    SetTopPicture("dark_shop_coins_" + std::to_string(index), Color::White(), kFaintGlow);
    PlaySound(UserProfile::Gems() >= price ? "GemCollect" : "Error");
}

namespace {
// Shows videos counted against the limit: with 2 of 5 used the middle reads "(2/5)", between two
// translated pieces.
std::string VideoCountText() {
    return LanguageManager::Get("free_energyVideo") + "(" +
           std::to_string(Quillmoor_VideoTime::GetInstance().EnergyADTime()) + "/" +
           std::to_string(Tuning::EnergyADGetMaxNum) + ")" + LanguageManager::Get("timer");
}
// Null when the path leads nowhere or the object has no label, so the callers test the result
// before use.
Label* ChildLabel(GameObject& o, const std::string& path) {
    GameObject* c = o.FindChild(path);
    return c ? c->GetComponent<Label>() : nullptr;
}
}  // namespace

// Makes the two energy buttons out of one template, the first time the energy screen opens. The
// order is important: the template is dressed as the gem pack and copied, and then dressed again
// as the video button.
void UI_ConfirmationPopup::CreateEnergyButtons() {
    GameObject* tmpl = energyButtonTemplate.Get();
    // Without a template the built mark stays unset, so a later opening tries again.
    if (energyButtonsBuilt_ || !tmpl) return;
    energyButtonsBuilt_ = true;
    // Remembers the template's price colour before anything tints it; OpenOutOfEnergy uses it for
    // prices the player can pay.
    if (Label* l = ChildLabel(*tmpl, "Price/Label")) gemColor_ = l->GetColor();
    // Below the required level the smaller of the two packs is offered, at its own price.
    // BuyEnergyPack chooses by the same rule.
    const bool below = UserProfile::XPLevel() < Tuning::EnergyDoublePackageXpRequirement;
    auto dress = [](GameObject& button, int icon, const char* title) {
        if (GameObject* i = button.FindChild("Icon"))
            if (Sprite* s = i->GetComponent<Sprite>()) s->SetSpriteName("energy_item_" + std::to_string(icon));
        if (Label* l = ChildLabel(button, "Title")) l->SetText(LanguageManager::Get(title));
    };
    // Button 0, the gem pack: a copy of the template.
    dress(*tmpl, 0, "stam_pop_largepot");
    if (Label* l = ChildLabel(*tmpl, "Amount"))
        l->SetText(std::to_string(below ? Tuning::EnergyPremiumPackageBig : Tuning::EnergyPremiumPackageBigger));
    // Copied after the amount and title were set, so the pack has them already; the changes that
    // follow touch the template alone.
    GameObject* pack = GameObject::Instantiate(*tmpl, tmpl->Parent()).Get();
    pack->SetName("GemPackButton");
    if (Label* l = ChildLabel(*pack, "Price/Label"))
        l->SetText(Grouped(below ? Tuning::EnergyPriceBig : Tuning::EnergyPriceBigger));
    // Button 1, the video: the template itself, its price label hidden while the screen is open.
    dress(*tmpl, 1, "stam_pop_tinypot");
    tmpl->SetName("VideoButton");
    if (Label* l = ChildLabel(*tmpl, "Price/Label")) l->SetText(Grouped(Tuning::EnergyPriceSmall));
    // The buttons hold a handle, not a pointer, so a tap that arrives after the dialog is gone
    // does nothing.
    Handle<UI_ConfirmationPopup> h = GetHandle<UI_ConfirmationPopup>();
    PopupHelper::RegisterButton(pack, [h] { if (auto* p = h.Get()) p->EnergyClickedPremium(); }, true);
    PopupHelper::RegisterButton(tmpl, [h] { if (auto* p = h.Get()) p->EnergyClickedFree(); }, true);
    // A centred row, the buttons 110 apart.
    const float half = (190.0f + 110.0f) / 2;
    // Slot 0 is the gem pack and slot 1 the video, an order OpenOutOfEnergy and FlashVideoButton
    // depend on. Half of 190 + 110 is 150, so the centres lie at -150 and 150.
    for (int i = 0; i < 2; ++i) {
        GameObject* b = i == 0 ? pack : tmpl;
        Vec3 pos = b->transform().LocalPosition();
        pos.x = i == 0 ? -half : half;
        b->transform().SetLocalPosition(pos);
        energyButtons[static_cast<std::size_t>(i)] = b->GetHandle();
        if (Label* l = ChildLabel(*b, "Price/Label")) energyCostLabels[static_cast<std::size_t>(i)] = l->GetHandle<Label>();
        if (Label* l = ChildLabel(*b, "Amount")) energyAmountLabels[static_cast<std::size_t>(i)] = l->GetHandle<Label>();
    }
    if (Label* l = videoLabel.Get()) {
        Vec3 pos = l->gameObject().transform().LocalPosition();
        // Places the count at x 164, a little to the right of the video button's centre.
        pos.x = half + 14;
        l->gameObject().transform().SetLocalPosition(pos);
    }
}

// Switches between the energy panel and the ordinary buttons. Either way the quantity and continue
// controls go off, so callers that want them turn them on afterwards; Show uses the off call as a
// general reset.
void UI_ConfirmationPopup::ShowEnergyPanel(bool on) {
    if (GameObject* p = energyPanel.Get()) p->SetActive(on);
    if (GameObject* q = quantityPanel.Get()) q->SetActive(false);
    if (GameObject* b = continueButton.Get()) b->SetActive(false);
    if (GameObject* b = mainButton.Get()) b->SetActive(!on);
    if (GameObject* b = cancelButton.Get()) b->SetActive(!on);
}

void UI_ConfirmationPopup::ShowNotEnoughList(bool on) {
    if (UI_NotEnoughPopup* list = notEnoughList.Get()) list->gameObject().SetActive(on);
    // The main panel gives way when there is a list to take its place. Without one it stays, as
    // the dialog would otherwise be empty. IsOn reads this panel.
    if (GameObject* w = window.Get()) w->SetActive(!on || !notEnoughList.Get());
}

// Turns the open screen into a success message with a single continue button. It reads bundleType,
// which must be set beforehand: a bundle gets a general text, a gem pack the number of gems.
void UI_ConfirmationPopup::ShowPurchaseResult(int gems) {
    std::string text = LanguageManager::Get("confirm_bundle_successful");
    if (bundleType == BundleTypes::None) {
        text = LanguageManager::Get("confirm_gemsuccessful");
        const std::size_t at = text.find("_X_");
        // The translated text holds the marker "_X_", three characters long, which gives way to
        // the number: 1200 gems read "1,200". A text without the marker is shown as it is.
        if (at != std::string::npos) text.replace(at, 3, Grouped(gems));
    }
    if (Label* l = Title.Get()) l->SetText(LanguageManager::Get("confirm_purchasesuccess"));
    if (Label* l = Text.Get()) l->SetText(text);
    if (Label* l = ContinueLabel.Get()) l->SetText(LanguageManager::Get("btn_continue"));
    // Has to precede the three switches below, because it turns the main and cancel buttons on and
    // the continue button off.
    ShowEnergyPanel(false);
    if (GameObject* b = mainButton.Get()) b->SetActive(false);
    if (GameObject* b = cancelButton.Get()) b->SetActive(false);
    if (GameObject* b = continueButton.Get()) b->SetActive(true);
    PlaySound("GemCollect");
}

void UI_ConfirmationPopup::ContinueClicked() {
    if (clicked_) return;
    // The close does the rest: it flies the goods, pays out a chapter prize or opens a bundle's
    // chest, depending on the state.
    CallItQuits();
}

bool UI_ConfirmationPopup::WatchAds() {
    // Every player may be offered a video; a scene without the manager answers the same.
    GeneralManager* manager = GeneralManager::Instance().Get();
    return !manager || manager->IsAdAvailable();
}

// Offers an energy pack for gems beside a free video. With the energy panel it fills two buttons
// there; without it the same offer goes into the text and the two ordinary buttons, which then
// lead to the same actions.
void UI_ConfirmationPopup::OpenOutOfEnergy() {
    const bool below = UserProfile::XPLevel() < Tuning::EnergyDoublePackageXpRequirement;
    const int pack = below ? Tuning::EnergyPremiumPackageBig : Tuning::EnergyPremiumPackageBigger;
    const int price = below ? Tuning::EnergyPriceBig : Tuning::EnergyPriceBigger;
    if (!energyPanel) {
        // A dialog without the energy panel shows the offer in its text and buttons.
        Show(ScreenType::OutOfEnergy, LanguageManager::Get("stam_pop_title"),
             LanguageManager::Get("stam_pop_largepot") + ": " + std::to_string(pack) + " / " + Grouped(price) + " " +
                 LanguageManager::Get("Gems") + "\n" + LanguageManager::Get("stam_pop_tinypot") + ": " +
                 std::to_string(Tuning::EnergyADGet) + "  " + VideoCountText(),
             "stam_pop_largepot", "stam_pop_tinypot");
        PlaySound("Error");
        return;
    }
    // Before Show and the tinting below, as it fills the button and label handles they use.
    CreateEnergyButtons();
    Show(ScreenType::OutOfEnergy, LanguageManager::Get("stam_pop_title"), "", "stam_pop_largepot", "stam_pop_tinypot");
    // Kept for BuyEnergyPack, which reports the pack under a different number when a video was on
    // offer.
    watchAds_ = WatchAds();
    // After Show, because Show turns the energy panel off.
    ShowEnergyPanel(true);
    if (GameObject* video = energyButtons[1].Get())
        if (GameObject* p = video->FindChild("Price")) p->SetActive(false);
    if (Label* l = videoLabel.Get()) l->SetText(VideoCountText());
    if (Label* l = energyAmountLabels[1].Get()) l->SetText(std::to_string(Tuning::EnergyADGet));
    // A price the player's gems cover is in the gem colour, a price they do not cover red.
    const Color red{0.87f, 0.27f, 0.27f, 1};
    // In the order of the label handles: the pack's price first, then the video button's, whose
    // price line is hidden.
    const int prices[2] = {price, Tuning::EnergyPriceSmall};
    for (std::size_t i = 0; i < 2; ++i)
        if (Label* l = energyCostLabels[i].Get()) l->SetColor(UserProfile::Gems() < prices[i] ? red : gemColor_);
    PlaySound("Error");
    // The lobby's stall rain waits while the screen is open; the close lets it resume.
    StoreManager::CheckForRain(true);
}

void UI_ConfirmationPopup::CloseButtonClicked() {
    // The button answers with a punch and a flash from three times white back to white; its
    // scale is put back when the flash ends.
    if (GameObject* button = energyCloseButton.Get()) {
        // Starts from normal size, so a quick second tap does not punch from a scale that is still
        // enlarged.
        button->transform().SetLocalScale({1, 1, 1});
        Tweens::PunchScale(*button, 0.5f, 0.2f, 10, 1);
        GameObject* face = button->FindChild("Face");
        if (Sprite* sprite = face ? face->GetComponent<Sprite>() : nullptr) {
            // Ends a flash still running on the face before a new one starts, so two do not write
            // the colour at once.
            Tweens::Complete(face, TweenPart::Color);
            // The flash may outlive the button; the handle lets its end find nothing and do no
            // harm.
            Handle<GameObject> b = button->GetHandle();
            VelbrookTools::DoColor(*sprite, Color::White() * 3.0f, Color::White(), 0.4f)->OnComplete([b] {
                if (GameObject* o = b.Get()) o->transform().SetLocalScale({1, 1, 1});
            });
        }
    }
    if (UI_HUD* hud = UI_HUD::Instance().Get()) hud->SwitchRightAnchor(true);
    CallItQuits();
}

// Goes through the main button so that the tap lock applies; in the OutOfEnergy state that leads
// to BuyEnergyPack.
void UI_ConfirmationPopup::EnergyClickedPremium() { MainButtonClicked(); }

void UI_ConfirmationPopup::EnergyClickedFree() {
    // The state test also drops taps while a video is awaited, since EnergyVideo sets the state to
    // None at its start.
    if (clicked_ || ConfirmationState != ScreenType::OutOfEnergy) return;
    PlayEnergyVideo();
}

// Charges the gems, adds the energy and closes. Pack and price are chosen again by the player's
// level, as they were when the screen opened.
void UI_ConfirmationPopup::BuyEnergyPack() {
    const bool below = UserProfile::XPLevel() < Tuning::EnergyDoublePackageXpRequirement;
    const int pack = below ? Tuning::EnergyPremiumPackageBig : Tuning::EnergyPremiumPackageBigger;
    const int price = below ? Tuning::EnergyPriceBig : Tuning::EnergyPriceBigger;
    if (!GemCheck(price)) return;
    OrsinaSDKManager::GetInstance()->CustomEventDot("buyEnergy");
    Quillmoor_DataUpLoading& report = Quillmoor_DataUpLoading::GetInstance();
    // Read once before the charge and used for both the report and the new balance.
    const int gems = UserProfile::Gems();
    report.UpLoadingDataForGem(-price, DataUpEnums::CostPotID::CostGemsEnergy, DataUpEnums::AddPotID::None, gems,
                               gems - price);
    UserProfile::SetGems(gems - price);
    const int energy = UserProfile::Energy();
    report.UpLoadingDataForEnergy(pack, DataUpEnums::CostPotID::None, DataUpEnums::AddPotID::CostGemsEnergy, energy,
                                  energy + pack);
    // Sent after the gems were taken, so the balance it carries is the one left after the
    // purchase.
    report.UpLoadingDataForGemBuyEnergy(UserProfile::GetMaxLevelIndex(false), UserProfile::GetMaxLevelIndex(true),
                                        UserProfile::LevelIDLast(), UserProfile::LevelStarLast(), UserProfile::Gems());
    UserProfile::SetEnergy(energy + pack);
    purchaseAmount = pack;
    // Set before the close, so that FlyPurchase sends energy to the energy counter.
    ConfirmationState = ScreenType::EnergyPurchased;
    PlaySound("SelectPotion");
    // The pack is reported as package 1 while the screen offers a video beside it, else 2.
    AnalyticsManager::ReportEnergyPurchased(watchAds_ ? 1 : 2, price);
    if (StateManager::ScreenState() == Enums::ScreenState::MainLobby)
        if (UI_HUD* hud = UI_HUD::Instance().Get()) hud->SwitchRightAnchor(true);
    CallItQuits();
}

void UI_ConfirmationPopup::FlashVideoButton() {
    GameObject* button = energyButtons[1].Get();
    Sprite* sprite = button ? button->GetComponent<Sprite>() : nullptr;
    if (!sprite) return;
    // A running flash is finished before the colour is read. Read in the middle of one, the
    // brightened colour would become the new base and the button would stay too bright.
    Tweens::Complete(button, TweenPart::Color);
    const Color base = sprite->GetColor();
    VelbrookTools::DoColor(*sprite, base * 3.0f, base, 0.3f);
}

// Starts the free video unless the limit is reached or one is already running. The grant itself
// happens in EnergyVideo, once the answer is in.
void UI_ConfirmationPopup::PlayEnergyVideo() {
    // The video button answers every tap with a flash, whatever follows.
    FlashVideoButton();
    const Quillmoor_VideoTime& video = Quillmoor_VideoTime::GetInstance();
    // With a limit of 5, the count 4 still plays and 5 is refused.
    if (video.EnergyADTime() >= Tuning::EnergyADGetMaxNum) {
        // The screen stays open; the top bar says why nothing plays.
        if (SoundManager* sound = SoundManager::Instance().Get()) sound->PlaySfx("Error", true);
        if (UI_HUD* hud = UI_HUD::Instance().Get()) hud->ShowTopMessage(LanguageManager::Get("error_DailyLimitMax"), true);
        return;
    }
    // One video at a time: a second tap while one runs would grant twice when it answers.
    if (videoRunning_) return;
    Handle<UI_ConfirmationPopup> self = GetHandle<UI_ConfirmationPopup>();
    // The month-card offer first when it is due: its confirm leaves the dialog for the card,
    // its cancel plays the video.
    RewardedVideo::OfferMonthCardOrPlay(
        [self] {
            UI_ConfirmationPopup* d = self.Get();
            // Tested again, because the player may take a while over the month-card offer: the
            // dialog can be gone by then, or another video can have started.
            if (!d || d->videoRunning_) return;
            // Raised before the coroutine starts, so there is no gap in which a second video could
            // begin.
            d->videoRunning_ = true;
            d->StartCoroutine(d->EnergyVideo(Tuning::EnergyADGet));
        },
        [self] {
            if (UI_ConfirmationPopup* d = self.Get()) d->CallItQuits();
        });
}

// Asks for the video, waits until it is over and grants the prize if the video was watched to its
// end. Whatever the outcome, it closes the dialog.
Routine UI_ConfirmationPopup::EnergyVideo(int prize) {
    // With no screen state the buttons do nothing while the video is awaited, and a close without
    // a reward has no purchase to fly.
    ConfirmationState = ScreenType::None;
    RewardedVideo::Request();
    // The waiting flag is first looked at after a second and a frame, which gives the request time
    // to raise it; read at once, it could look as if the video were over.
    co_await Wait::Seconds(1.0f);
    co_await Wait::NextFrame();
    co_await Wait::While([] { return GeneralManager::WaitForAds; });
    if (StateManager::ScreenState() == Enums::ScreenState::MainLobby)
        if (UI_HUD* hud = UI_HUD::Instance().Get()) hud->SwitchRightAnchor(true);
    co_await Wait::Seconds(0.2f);
    // Released before the answer is handled, so a later opening of the screen can offer the next
    // video.
    videoRunning_ = false;
    Quillmoor_DataUpLoading& report = Quillmoor_DataUpLoading::GetInstance();
    const int light = UserProfile::GetMaxLevelIndex(false), darkLevels = UserProfile::GetMaxLevelIndex(true);
    if (RewardedVideo::TakeAnswer()) {
        report.UpLoadingDataForWatchVideo(light, darkLevels, UserProfile::LevelIDLast(), UserProfile::LevelStarLast(),
                                          DataUpEnums::VideoPointID::Energy, DataUpEnums::CompleteOrNot::Complete);
        Quillmoor_VideoTime& video = Quillmoor_VideoTime::GetInstance();
        // Counted for a finished video alone, so a video that was broken off does not use up the
        // limit.
        video.SetEnergyADTime(video.EnergyADTime() + 1);
        if (Label* l = videoLabel.Get()) l->SetText(VideoCountText());
        OrsinaSDKManager::GetInstance()->CustomEventDot("videoEnergy");
        const int energy = UserProfile::Energy();
        report.UpLoadingDataForEnergy(prize, DataUpEnums::CostPotID::None, DataUpEnums::AddPotID::VideoGetEnergy, energy,
                                      energy + prize);
        report.UpLoadingDataForADGetEnergy(light, darkLevels, UserProfile::LevelIDLast(), UserProfile::LevelStarLast(),
                                           prize);
        UserProfile::SetEnergy(energy + prize);
        // The state and the amount tell the close at the end to fly the energy to its counter.
        ConfirmationState = ScreenType::EnergyPurchased;
        purchaseAmount = prize;
        PlaySound("SelectPotion");
        // The same package number as a pack bought beside a video, told apart by its price of 0.
        AnalyticsManager::ReportEnergyPurchased(1, 0);
    } else if (UI_HUD* hud = UI_HUD::Instance().Get()) {
        report.UpLoadingDataForWatchVideo(light, darkLevels, UserProfile::LevelIDLast(), UserProfile::LevelStarLast(),
                                          DataUpEnums::VideoPointID::Energy, DataUpEnums::CompleteOrNot::NotComplete);
        hud->ShowTopMessage(LanguageManager::Get("error_message"), true);
    }
    // CallItQuits does nothing while this flag is set, so it is released first to make sure the
    // dialog closes.
    clicked_ = false;
    CallItQuits();
}

// Ends the tap lock of a new screen. At 0.04 seconds a frame the 0.1 runs to 0.06, 0.02 and below
// zero, so the third frame frees the buttons.
void UI_ConfirmationPopup::Update() {
    // A lock of zero is left alone on purpose: after a close clicked_ is set with no time on the
    // lock, and it must stay set until the next screen opens.
    if (lockLeft_ <= 0) return;
    lockLeft_ -= Time::DeltaTime();
    if (lockLeft_ <= 0) clicked_ = false;
}

// Clears the instance handle together with the counts and requests, so launches find no dialog
// until one awakes again.
void UI_ConfirmationPopup::Reset() { S() = DialogState{}; }

void UI_ConfirmationPopup::Awake() {
    // The dialog that awoke last is the one the launch calls use.
    S().instance = GetHandle<UI_ConfirmationPopup>();
    Subscribe();
}

void UI_ConfirmationPopup::OnDestroy() {
    if (Events* hub = Events::Instance().Get(); hub && subscribed_)
        hub->UI_On_PurchaseFinished.Remove(this, &UI_ConfirmationPopup::OnPurchaseFinished);
    // Clears the handle if it still points here. When a newer dialog has taken over, its entry
    // must survive the end of the old one.
    if (S().instance.Get() == this) S().instance.Reset();
}

// May be called repeatedly. The event hub need not exist yet when the dialog awakes, so the
// purchase calls try again.
void UI_ConfirmationPopup::Subscribe() {
    Events* hub = Events::Instance().Get();
    // Subscribing twice would handle one answer twice, and with it grant one purchase twice.
    if (!hub || subscribed_) return;
    hub->UI_On_PurchaseFinished.Add(this, &UI_ConfirmationPopup::OnPurchaseFinished);
    subscribed_ = true;
}

// Shows the dialog for a screen and locks it for a moment, so the tap that opened it cannot press
// a button on it as well. Show ends here; the gem purchase result comes here directly and cleans
// up the styles itself.
void UI_ConfirmationPopup::OpenScreen(ScreenType type) {
    ConfirmationState = type;
    // Set by hand at the opening and released by Update once the lock time has passed.
    clicked_ = true;
    lockLeft_ = kOpeningSeconds;
    arenaKeysBought_ = false;
    if (HasOwner()) gameObject().SetActive(true);
    // Before the punch below, which should start from the picture's resting place and size.
    HideTopAssets();
    ToggleFairy(ShowsFairy(type));
    // The top picture's punch of the opening; a punch still running ends first, so the
    // picture never keeps a scale of an earlier screen.
    if (Sprite* top = topSprite.Get()) {
        Tweens::Complete(&top->gameObject(), TweenPart::Transform);
        Tweens::PunchScale(top->gameObject(), kTopPunch, kTopPunchSeconds, 10, 1);
    }
}

// Finds the art by trying the atlases in this order, so a name found in two of them comes from the
// earlier one.
bool UI_ConfirmationPopup::SetSpriteFromAtlases(Sprite& sprite, const std::string& name) {
    static const char* const kAtlases[] = {"CollectionFXAtlas", "ShellAtlas", "MapAtlas",   "ResultsAtlas",
                                           "HeroesAtlas",       "StallAtlas", "CombatantAtlas", "LootAtlas"};
    // The name is set before the search, so on a failure the sprite keeps the new name on its old
    // atlas and the result is false.
    sprite.SetSpriteName(name);
    for (const char* atlas : kAtlases) {
        if (SpriteAtlas* a = SpriteAtlas::Get(atlas); a && a->HasSprite(name)) {
            sprite.SetAtlas(atlas);
            return true;
        }
    }
    Log::Warning("UI_ConfirmationPopup: no art named " + name);
    return false;
}

// Sets picture, glow and text position as one. An empty name removes the picture, makes the glow
// transparent and sends the text back to its template place.
void UI_ConfirmationPopup::SetTopPicture(const std::string& sprite, Color glow, float alpha) {
    Sprite* top = topSprite.Get();
    if (!top) return;
    top->gameObject().SetActive(!sprite.empty());
    if (!sprite.empty()) SetSpriteFromAtlases(*top, sprite);
    if (Sprite* g = topGlow.Get()) {
        // The strength given here replaces the alpha of the colour passed in.
        glow.a = sprite.empty() ? 0 : alpha;
        g->SetColor(glow);
    }
    // Under a picture the text hangs from the picture's foot, however many lines it has.
    if (Label* text = Text.Get()) {
        // The template's place is recorded once, before the text is first moved, and later
        // positions are worked out from it. The text therefore does not drift from screen to
        // screen.
        if (!textPosRecorded_) {
            textPos_ = text->gameObject().transform().LocalPosition();
            textPivot_ = text->GetPivot();
            textPosRecorded_ = true;
        }
        Vec3 pos = textPos_;
        // Puts the text 46 below the picture's centre: a picture at y 100 has the text at 54. With
        // the pivot at the top, more lines grow downwards and do not reach the picture.
        if (!sprite.empty()) pos.y = topSpritePos.y - kTextUnderPicture;
        text->SetRawPivot(sprite.empty() ? textPivot_ : Pivot::Top);
        text->gameObject().transform().SetLocalPosition(pos);
    }
}

void UI_ConfirmationPopup::HideTopAssets() {
    if (Sprite* top = topSprite.Get()) {
        // A screen that moved the picture (the evo's rise) leaves it where the next one expects it.
        Tweens::Kill(&top->gameObject(), false, TweenPart::Transform);
        // Back to the resting place and size by hand, as the movement above was stopped wherever
        // it was, not run to its end.
        top->gameObject().transform().SetLocalPosition(topSpritePos);
        top->gameObject().transform().SetLocalScale({1, 1, 1});
    }
    // The empty name also resets the text position, so a screen without a picture needs no step of
    // its own.
    SetTopPicture("", Color::White(), 0);
}

bool UI_ConfirmationPopup::ShowsFairy(ScreenType type) {
    using T = ScreenType;
    // A screen type that is not listed goes without the fairy, so a new one that wants her must be
    // added here.
    switch (type) {
        case T::OutOfGems: case T::OutOfEvos: case T::OutOfSpices: case T::OutOfMaterials: case T::ConvertGemToCoins:
        case T::ConvertGemToDarkCoins: case T::ConvertGemToSpirite: case T::OutOfEnergy: case T::GemPrize:
        case T::AndroidQuit: case T::RateUs:
            return true;
        default:
            return false;
    }
}

void UI_ConfirmationPopup::ToggleFairy(bool on) {
    Sprite* fairy = fairySprite.Get();
    if (!fairy) return;
    fairy->SetAlpha(on ? 1.0f : 0.0f);
    // A float already under way is left running. The movement is relative, so a second one would
    // start from her present height and shift her resting place.
    if (on && !(fairyFloat_ && fairyFloat_->IsActive())) {
        fairyFloat_ = Tweens::MoveLocalY(fairy->gameObject(), kFairyFloat, kFairyFloatSeconds)
                          ->SetRelative()
                          ->SetEase(Ease::InOutQuad)
                          ->SetLoops(Tween::Endless, LoopType::Yoyo);
    } else if (!on && fairyFloat_ && fairyFloat_->IsActive()) {
        // Rewound: she rests where the template put her.
        fairyFloat_->Rewind();
        // After the rewind, because stopping first would leave her at whatever height she had
        // reached.
        fairyFloat_->Kill();
        fairyFloat_.reset();
    }
}

bool UI_ConfirmationPopup::FairyOn() const {
    const Sprite* fairy = fairySprite.Get();
    // Being visible is not enough: her float must be playing too.
    return fairy && fairy->Alpha() > 0 && fairyFloat_ && fairyFloat_->IsPlaying();
}

// Starts the payment and returns. The outcome arrives later through OnPurchaseFinished, which
// grants the gems.
void UI_ConfirmationPopup::AttemptGemsPurchase(int index) {
    // Before the purchase begins, so that its answer finds a listener even if the hub did not
    // exist when the dialog awoke.
    Subscribe();
    if (Purchaser* p = GeneralManager::Purchaser.Get()) p->BuyConsumable(index);
    else Log::Error("UI_ConfirmationPopup: no purchase component; gem pack " + std::to_string(index) + " not bought");
}

void UI_ConfirmationPopup::AttemptBundlePurchase(int index) {
    Subscribe();
    if (Purchaser* p = GeneralManager::Purchaser.Get()) p->BuyBundle(index);
    else Log::Error("UI_ConfirmationPopup: no purchase component; bundle " + std::to_string(index) + " not bought");
}

// Receives the outcome of a payment. A failure closes the dialog; a success grants the goods
// inside the pay-out commit and then tells the market.
void UI_ConfirmationPopup::OnPurchaseFinished(int index, bool success, bool bundle, bool isDark) {
    if (!success) {
        if (SoundManager* sound = SoundManager::Instance().Get()) sound->PlaySfx("Error");
        // The end of the waiting state: the close runs whatever the lock says.
        clicked_ = false;
        lockLeft_ = 0;
        CallItQuits();
        return;
    }
    // The grant, the order's ledger record and then its completion, in one commit: only then
    // may the payer hear of the delivery; an order granted before is confirmed, not granted.
    GeneralManager::CompletePayOut([&] {
        LaunchPurchasedGemsSuccessful(index, bundle, isDark);
        // Reports whether anything was granted. An index outside the tables returns before the
        // amounts are set, so with none left from earlier the answer is no.
        return purchaseAmount > 0 || purchaseAmountSecondary > 0 || purchaseAmountEnergy > 0;
    });
    // Sent after the commit, so listeners read the balances with the purchase in them.
    if (Events* hub = Events::Instance().Get()) hub->UI_MARKET_PURCHASED();
    OrsinaSDK_OnFileMgr::Instance().SaveToOnLineActualTime(0);
}

// Grants a paid gem pack or bundle and shows the result. It settles the side and the kind, looks
// up gems and product, does the reports, adds gems, gold and energy, and at last fills the screen.
// The amounts it leaves are flown when the player continues.
void UI_ConfirmationPopup::LaunchPurchasedGemsSuccessful(int index, bool bundle, bool isDark) {
    using Add = DataUpEnums::AddPotID;
    using Cost = DataUpEnums::CostPotID;
    OpenScreen(ScreenType::GemsPurchased);
    RestoreStyles();
    StyleTitle(ColorList::GetFontColor(Enums::TileType::Purple, 1), ColorList::GetIdleColor(Enums::TileType::Purple, 1));
    // A bundle is granted on the side it was bought for (the purchase flow raises the
    // product's own side), also when the player switched sides before the answer came; a
    // gem pack has no side of its own and takes the current one.
    const bool dark =
        bundle || (GeneralManager::isPayOutReward && GeneralManager::payoutRewardChestBundleIndex >= -1)
            ? isDark
            : StateManager::DarkMode();
    // Kept because the player may switch sides before continuing; the flight and the bundle's
    // chest must follow the side that was bought.
    bundleDark_ = dark;
    // The index tells the bundles apart: -1 is the starter bundle, 0 and above are rows of the
    // chest bundles. For a gem pack it is the pack's number.
    bundleType = !bundle ? BundleTypes::None : index < 0 ? BundleTypes::Starter : BundleTypes::Chest;
    int gems = 0;
    std::string product;
    Add source = Add::GemsShop;
    if (bundleType == BundleTypes::None) {
        const auto packs = Tuning::ShopGemPackages();
        const auto& ids = Purchaser::kProductIDConsumables();
        // Tested before either table is read. The early return comes ahead of the payment total,
        // the reports and the balances, so none of them changes.
        if (index < 0 || index >= static_cast<int>(packs.size())) {
            Log::Error("UI_ConfirmationPopup: gem pack " + std::to_string(index) + " does not exist; nothing granted");
            return;
        }
        gems = packs[static_cast<std::size_t>(index)];
        product = ids[static_cast<std::size_t>(index)];
    } else if (bundleType == BundleTypes::Starter) {
        gems = dark ? Tuning::DarkStarterPackageGems : Tuning::StarterPackageGems;
        product = dark ? Purchaser::kProductIDStarterPackageDark() : Purchaser::kProductIDStarterPackage();
        source = Add::StarterBundle;
    } else {
        const auto rows = dark ? Tuning::DarkChestBundles() : Tuning::ChestBundles();
        if (index >= static_cast<int>(rows.size())) {
            Log::Error("UI_ConfirmationPopup: chest bundle " + std::to_string(index) + " does not exist");
            return;
        }
        // In a bundle row column 2 holds the gems and column 1 the gold, which is read further
        // down.
        gems = rows[static_cast<std::size_t>(index)][2];
        const auto& ids = dark ? Purchaser::kProductIDBundlesDark() : Purchaser::kProductIDBundles();
        product = ids[static_cast<std::size_t>(index)];
        source = Add::BundleShop;
    }
    const float price = Quillmoor_PayConfig::GetPriceByPayName(product);
    // An order granted without payment does not raise the total the player has paid.
    if (!Purchaser::GrantingUnpaid()) UserProfile::SetTotalPay(UserProfile::TotalPay() + price);
    Quillmoor_DataUpLoading& report = Quillmoor_DataUpLoading::GetInstance();
    if (bundleType == BundleTypes::None) {
        report.UpLoadingDataForGemsShopBuy(UserProfile::GetMaxLevelIndex(false), UserProfile::GetMaxLevelIndex(true),
                                           UserProfile::LevelIDLast(), UserProfile::LevelStarLast(), index,
                                           Quillmoor_ItemForGame::GetInstance().GetItemIDByEnums(Enums::ItemType::RMB, "RMB"),
                                           price);
        // The first purchase of a pack counts double and marks the pack: 100 gems become 200, and
        // the next purchase gives 100. Bundles do not come through here.
        if (!UserProfile::GetDoubleGemsState(index)) {
            gems *= 2;
            UserProfile::SetDoubleGemsState(index, 1, true);
        }
    }
    // The publisher's checkpoint of the product, on the light side only.
    if (!dark) {
        using P = Quillmoor_PointConifg::PointConifgEnum;
        static const P kGemPacks[] = {P::Quillmoor_BuyNiamonds1, P::Quillmoor_BuyNiamonds2, P::Quillmoor_BuyNiamonds3,
                                      P::Quillmoor_BuyNiamonds4, P::Quillmoor_BuyNiamonds5, P::Quillmoor_BuyNiamonds6};
        static const P kChests[] = {P::Quillmoor_BuyMagicBox1, P::Quillmoor_BuyMagicBox2, P::Quillmoor_BuyMysticalBox1,
                                    P::Quillmoor_BuyMysticalBox2};
        // The starter bundle's -1 is raised to 0, since as an unsigned index it would turn into a
        // huge number.
        const std::size_t i = static_cast<std::size_t>(std::max(index, 0));
        // Stays empty for an index beyond the checkpoint tables; no event is sent then, and the
        // grant goes on.
        std::optional<P> point;
        if (bundleType == BundleTypes::Starter) point = P::Quillmoor_BuyNovice;
        else if (bundleType == BundleTypes::None && i < std::size(kGemPacks)) point = kGemPacks[i];
        else if (bundleType == BundleTypes::Chest && i < std::size(kChests)) point = kChests[i];
        if (point) OrsinaSDKManager::GetInstance()->CustomEventDot(Quillmoor_PointConifg::GetPointString(*point));
    }
    const int before = UserProfile::Gems();
    if (gems > 0) report.UpLoadingDataForGem(gems, Cost::None, source, before, before + gems);
    // The doubled number, so the flight and the text match what was added.
    purchaseAmount = gems;
    UserProfile::SetGems(before + gems);
    // The bundle's gold: light gold is reported, dark gold is not.
    auto grantGold = [&](int gold) {
        if (dark) {
            UserProfile::SetDarkGold(UserProfile::DarkGold() + gold);
            return;
        }
        const int goldBefore = UserProfile::Gold();
        report.UpLoadingDataForGold(gold, Cost::None, source, goldBefore, goldBefore + gold);
        UserProfile::SetGold(goldBefore + gold);
    };
    if (bundleType == BundleTypes::Starter) {
        const int gold = dark ? Tuning::DarkStarterPackageGold : Tuning::StarterPackageGold;
        const int energy = dark ? Tuning::DarkStarterPackageEnergy : Tuning::StarterPackageEnergy;
        grantGold(gold);
        const int energyBefore = UserProfile::Energy();
        report.UpLoadingDataForEnergy(energy, Cost::None, source, energyBefore, energyBefore + energy);
        UserProfile::SetEnergy(energyBefore + energy);
        purchaseAmountSecondary = gold;
        purchaseAmountEnergy = energy;
        // An order paid out again is recorded with its pay-out, so recording it here too would
        // count the bundle twice.
        if (!GeneralManager::isPayOutReward) ConfirmBundle(dark, false);
    } else if (bundleType == BundleTypes::Chest) {
        const auto rows = dark ? Tuning::DarkChestBundles() : Tuning::ChestBundles();
        const int gold = rows[static_cast<std::size_t>(index)][1];
        grantGold(gold);
        purchaseAmountSecondary = gold;
        if (!GeneralManager::isPayOutReward) ConfirmBundle(dark, true);
    }
    // The pack's gems, or the bundle's: the starter shows the side's fourth or fifth pile, a
    // chest bundle the pile after its own index.
    const int pile = bundleType == BundleTypes::None      ? index
                     : bundleType == BundleTypes::Starter ? (dark ? 4 : 3)
                                                          : index + 1;
    // Examples: gem pack 2 shows pile 2, the starter bundle pile 3 or, dark, 4, and chest bundle 0
    // shows pile 1.
    SetTopPicture("shop_gems_" + std::to_string(pile), ColorList::GetIdleColor(Enums::TileType::Purple, 1),
                  kPackGlow);
    // Needed because OpenScreen alone does not touch the buttons; this is what leaves the continue
    // button as the one on show.
    ShowPurchaseResult(gems);
}

// Sends the player to the place where the shortfall can be made good. Open popups are closed
// first, then the route goes through the lobby and from there to the arena or the zone if the row
// asks for it.
void UI_ConfirmationPopup::RouteShortfall(ScreenType row) {
    using T = ScreenType;
    const bool offer = row == T::OutOfKeyGift || row == T::OutOfGrowthFund;
    // The key store and the growth funds are offers of the light side.
    if (offer && StateManager::DarkMode()) StateManager::SetDarkMode(false);
    // The arena is left, except for OutOfBettle, whose destination is the arena itself.
    if (row != T::OutOfBettle)
        if (UI_ArenaPopup* arena = UI_ArenaPopup::Instance().Get()) arena->ForceQuitScreen();
    if (UI_HeroesPopup* heroes = UI_HeroesPopup::Instance().Get()) heroes->QuitPopup(true);
    // Set before the lobby is entered, so the wanted screen is already known when it opens.
    if (offer)
        GeneralManager::ToStrongScreen =
            row == T::OutOfKeyGift ? Enums::ScreenState::KeyStorePay : Enums::ScreenState::GrowthFund;
    StateManager::GoTo(Enums::ScreenState::MainLobby);
    // A second step after the lobby, not a replacement for it.
    if (row == T::OutOfBettle) StateManager::GoTo(Enums::ScreenState::Arena);
    if (row == T::OutOfMoppingUp) StateManager::GoTo(Enums::ScreenState::Zone);
    // The cast allows for a popup that is not open: dynamic_cast of a null pointer gives null, and
    // the branch is skipped.
    if (auto* evolution = dynamic_cast<PopupHelper*>(UI_EvolutionPopup::Instance.Get())) evolution->QuitPopup(true);
    if (row == T::OutOfBettle)
        if (UI_HUD* hud = UI_HUD::Instance().Get()) hud->TurnOff();
    CallItQuits();
}

// Opens the offer for one card of the market, starting at a single unit. Kinds other than tokens,
// figurines, keys and energy are turned away, as is a card that is sold out.
void UI_ConfirmationPopup::LaunchBuyMarketItem(UI_MarketItem& item) {
    const MarketItemData* data = item.Data();
    if (!data || data->ItemsLeft <= 0) {
        Log::Warning("UI_ConfirmationPopup: the market card holds nothing to buy");
        return;
    }
    // Token is the starting guess; the chain below replaces it or, for a kind it does not know,
    // leaves with a warning.
    ScreenType type = ScreenType::MarketItemToken;
    if (data->Type == Enums::ItemType::Figurine) type = ScreenType::MarketItemFigurine;
    else if (data->Type == Enums::ItemType::Key || data->Type == Enums::ItemType::DarkKey) type = ScreenType::MarketItemKey;
    else if (data->Type == Enums::ItemType::Energy) type = ScreenType::MarketItemEnergy;
    else if (data->Type != Enums::ItemType::Token) {
        Log::Warning("UI_ConfirmationPopup: a market card of kind " + std::to_string(static_cast<int>(data->Type)) +
                     " cannot be bought");
        return;
    }
    // A handle, because the card can go away while the dialog is open; the later steps ask it
    // again and cope with null.
    marketItem_ = item.GetHandle<UI_MarketItem>();
    marketItemAmount_ = 1;
    compliteDayGold_ = false;
    std::string title = LanguageManager::Get(Enums::ToString(data->Type));
    if (data->HeroData) title = data->HeroData->Name + " " + title;
    // The text stays empty here: UpdateMarketItem fills it, and does so again when the amount
    // changes.
    Show(type, title, "", "confirm_buy", "btn_cancel");
    // The card's picture: a hero's token or figurine in the hero's colour, the side's key, the
    // energy potions.
    if (data->HeroData) {
        SetTopPicture((type == ScreenType::MarketItemFigurine ? "fig_" : "token_") + data->HeroData->Prefix,
                      ColorList::GetIdleColor(data->HeroData->TileType, 1), kHeroGlow);
    } else if (type == ScreenType::MarketItemKey) {
        const bool dark = StateManager::DarkMode();
        SetTopPicture(dark ? "key_00_dark" : "key_00",
                      dark ? Color::White() : ColorList::GetIdleColor(Enums::TileType::Yellow, 1), kKeyGlow);
    } else if (type == ScreenType::MarketItemEnergy) {
        SetTopPicture("energy_bundle_0", ColorList::GetIdleColor(Enums::TileType::Red, 1), kEnergyGlow);
    }
    // After Show, which hides the quantity controls.
    if (GameObject* q = quantityPanel.Get()) q->SetActive(true);
    UpdateMarketItem();
    PlaySound("Click");
}

// Rewrites price, amount and text for the number of units chosen. It relies on ConfirmationState
// for the wording, so it has to run while a market screen is open.
void UI_ConfirmationPopup::UpdateMarketItem() {
    UI_MarketItem* item = marketItem_.Get();
    const MarketItemData* data = item ? item->Data() : nullptr;
    if (!data) return;
    // Asked for the whole amount, so the price is that of all the chosen units together.
    const int price = data->GetItemBudget(marketItemAmount_);
    const bool dark = data->IsDark;
    const int balance = dark ? UserProfile::DarkGold() : UserProfile::Gold();
    if (Label* l = MainLabel.Get()) {
        l->SetText(Grouped(price) + " " + LanguageManager::Get(dark ? "DarkGold" : "Gold"));
        // Red says the balance is too low. The button still works then and leads to the conversion
        // offer.
        l->SetColor(balance < price ? Color{0.87f, 0.27f, 0.27f, 1} : Color::White());
    }
    // The gold price's coin; the first light offer after an arena item brings the gold coin back.
    if (Sprite* icon = priceIcon.Get()) {
        // The coin belongs to light gold, so a dark price goes without it.
        icon->gameObject().SetActive(!dark);
        if (!dark && !goldCoin) {
            SetSpriteFromAtlases(*icon, "CoinIconUI3_1.5x");
            goldCoin = true;
        }
    }
    if (Label* l = quantityLabel.Get()) l->SetText(std::to_string(marketItemAmount_) + "x");
    const char* leftKey = ConfirmationState == ScreenType::MarketItemToken      ? "confirm_tokensleft"
                          : ConfirmationState == ScreenType::MarketItemFigurine ? "confirm_figurinesleft"
                          : ConfirmationState == ScreenType::MarketItemKey      ? "confirm_keysleft"
                                                                                : "shop_market_left";
    const char* descKey = ConfirmationState == ScreenType::MarketItemFigurine ? "confirm_figurinedesc"
                          : ConfirmationState == ScreenType::MarketItemKey    ? "confirm_keydesc"
                                                                              : "confirm_tokendesc";
    // Tokens, figurines and keys count down what would be left after the amount chosen; the
    // energy potions show the units on offer.
    const bool energy = ConfirmationState == ScreenType::MarketItemEnergy;
    // With 5 left and 2 chosen it reads 3, what would remain; for energy it reads 5.
    std::string text = std::to_string(data->ItemsLeft - (energy ? 0 : marketItemAmount_)) + " " +
                       LanguageManager::Get(leftKey);
    // Energy shows the gain of the chosen potions: at 10 a potion, 3 of them read "+30". The other
    // kinds show progress after the purchase, so 4 owned, 2 chosen and 10 needed read "6/10".
    if (energy)
        text += "\n+" + std::to_string(Tuning::MarketEnergyPerPotion * marketItemAmount_) + " " + LanguageManager::Get("Energy");
    else
        text += "\n" + std::to_string(item->Count() + marketItemAmount_) + "/" + std::to_string(item->CountTotal()) +
                "\n" + LanguageManager::Get(descKey);
    if (Label* l = Text.Get()) l->SetText(text);
}

// Changes the amount by one, within 1 and the units left: with 3 left, plus stops at 3 and minus
// at 1. At a limit nothing is redrawn and no sound plays.
void UI_ConfirmationPopup::ToggleMaxButton(bool plus) {
    const MarketItemData* data = marketItem_.Get() ? marketItem_.Get()->Data() : nullptr;
    if (!data) return;
    if (plus && marketItemAmount_ >= data->ItemsLeft) return;  // the units left are the most
    if (!plus && marketItemAmount_ < 2) return;
    marketItemAmount_ += plus ? 1 : -1;
    UpdateMarketItem();
    PlaySound("Click");
}

// Buys the chosen units from the card, or offers to convert gems for the gold that is lacking.
// After the conversion DayGoldConfirmed calls it again, so it must be able to run twice for one
// purchase.
void UI_ConfirmationPopup::BuyMarketItem() {
    UI_MarketItem* item = marketItem_.Get();
    const MarketItemData* data = item ? item->Data() : nullptr;
    if (!data) {
        Log::Warning("UI_ConfirmationPopup: the market card went away; nothing is bought");
        CallItQuits();
        return;
    }
    const int total = data->GetItemBudget(marketItemAmount_);
    const bool dark = StateManager::DarkMode();
    const int balance = dark ? UserProfile::DarkGold() : UserProfile::Gold();
    if (balance < total) {
        // The conversion screen overwrites ConfirmationState, so the kind of card is kept here for
        // DayGoldConfirmed to bring back.
        missingCoinAction_ = ConfirmationState;
        Handle<UI_ConfirmationPopup> self = GetHandle<UI_ConfirmationPopup>();
        LaunchConvertCoins([self] {
            if (UI_ConfirmationPopup* d = self.Get()) d->DayGoldConfirmed();
        }, total, dark, NOT_ENOUGH::Gold);
        return;
    }
    if (!dark) {
        // The event name tells a purchase completed through a conversion from a direct one. The
        // mark is cleared so that the next purchase counts as direct again.
        OrsinaSDKManager::GetInstance()->CustomEventDot(compliteDayGold_ ? "buyCompletion" : "buy");
        compliteDayGold_ = false;
    }
    const bool energy = ConfirmationState == ScreenType::MarketItemEnergy;
    const int amount = marketItemAmount_;
    // The total goes along to the card, as this method changes no balance itself.
    item->BuyItems(amount, total, data);
    PlaySound("BuyWithGold");
    // Energy alone is flown by this dialog. The state is still MarketItemEnergy at the close,
    // where the potions are turned into energy units.
    if (energy) purchaseAmount = amount;
    CallItQuits();
}

// Runs as the callback of a finished conversion, while the dialog is still open, and takes the
// purchase up again with the gold now there.
void UI_ConfirmationPopup::DayGoldConfirmed() {
    if (!StateManager::DarkMode()) compliteDayGold_ = true;
    // Brought back before the purchase, which looks at it to see whether energy was bought.
    ConfirmationState = missingCoinAction_;
    BuyMarketItem();
}

void UI_ConfirmationPopup::LaunchFigBundlePrompt(const BundleData& bundle) {
    // The bundle is copied into the dialog, so the caller's object need not outlive the prompt.
    bundleData_ = bundle;
    const std::shared_ptr<HeroData> hero = HeroDB::GetData(bundle.HeroIndex);
    std::string text = "+" + std::to_string(bundle.FigReward) + " " + LanguageManager::Get("Figurine");
    if (hero) text = hero->Name + "\n" + text;
    text += "\n+" + Grouped(bundle.GoldReward) + " " + LanguageManager::Get(bundle.IsDark ? "DarkGold" : "Gold") + "\n+" +
            std::to_string(bundle.EnergyReward) + " " + LanguageManager::Get("Energy");
    Show(ScreenType::BundlePrompted, LanguageManager::Get(bundle.BundleNameID), text, "confirm_gotoshop", "btn_cancel");
    if (hero) SetTopPicture("fig_" + hero->Prefix, ColorList::GetIdleColor(hero->TileType, 1), kPackGlow);
    // Comes after Show, which writes the ordinary caption and restores its colour; here the gem
    // price takes its place, red when the gems do not cover it.
    if (Label* l = MainLabel.Get()) {
        l->SetText(Grouped(bundle.GemCost) + " " + LanguageManager::Get("Gems"));
        l->SetColor(UserProfile::Gems() < bundle.GemCost ? Color{0.87f, 0.27f, 0.27f, 1} : Color::White());
    }
    PlaySound("GemCollect");
}

// Buys the prompted figurine bundle. The gems are taken after the profile has accepted the bundle,
// so an offer that has run out costs nothing.
void UI_ConfirmationPopup::PurchaseFigBundle() {
    if (!bundleData_) {
        Log::Warning("BUNDLE IS NULL!");
        return;
    }
    // Copied, because the stored bundle is cleared below while its numbers are still needed for
    // the flight.
    const BundleData bundle = *bundleData_;
    if (!GemCheck(bundle.GemCost)) return;
    bool granted = false;
    {
        // The gems and the figurines, gold and energy are saved together: never one without
        // the other.
        UserProfile::SaveScope once;
        granted = UserProfile::PurchaseFigBundle(bundle);
        if (granted) {
            const int gems = UserProfile::Gems();
            Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForGem(-bundle.GemCost, DataUpEnums::CostPotID::FigBundleShop,
                                                                       DataUpEnums::AddPotID::None, gems,
                                                                       gems - bundle.GemCost);
            UserProfile::SetGems(gems - bundle.GemCost);
        }
    }
    // Forgotten whether or not it was granted, so the same prompt cannot be used for a second
    // purchase.
    bundleData_.reset();
    if (!granted) {
        Log::Warning("UI_ConfirmationPopup: the figurine bundle is no longer on sale; no gems were taken");
        CallItQuits();
        return;
    }
    // Counts from 1 and is kept within four names: index 0 sends "buyHero1", index 3 and above
    // "buyHero4".
    OrsinaSDKManager::GetInstance()->CustomEventDot("buyHero" + std::to_string(std::clamp(bundle.BundleIndex, 0, 3) + 1));
    // The goods fly from the dialog: the energy and the gold (or dark gold) to their counters,
    // the figurines to the lobby's heroes button.
    FXManager::FigData = HeroDB::GetData(bundle.HeroIndex);
    FXManager* fx = FXManager::Instance().Get();
    UI_HUD* hud = UI_HUD::Instance().Get();
    if (fx && hud && HasOwner()) {
        using IT = Enums::ItemType;
        const Vec3 centre = gameObject().transform().Position();
        // The flights start on different sides of the dialog, energy at +150, gold at -150 and
        // figurines 150 below, so the three can be told apart. A part of the bundle that is zero
        // is not flown.
        if (bundle.EnergyReward > 0)
            fx->ShowFlyingItemFX(VectorX::AddOffset(150, 0, centre), hud->GetEnergyPos(), bundle.EnergyReward, IT::Energy);
        if (bundle.GoldReward > 0)
            fx->ShowFlyingItemFX(VectorX::AddOffset(-150, 0, centre),
                                 bundle.IsDark ? hud->GetDarkGoldPos() : hud->GetGoldPos(), bundle.GoldReward,
                                 bundle.IsDark ? IT::DarkGold : IT::Gold);
        if (bundle.FigReward > 0 && FXManager::FigData)
            fx->ShowFlyingItemFX(VectorX::AddOffset(0, -150, centre), UI_MainScreen::HeroesButtonPos(), bundle.FigReward,
                                 IT::Figurine);
    }
    if (UI_TeamPopup* team = UI_TeamPopup::Instance().Get()) team->UpdateHeroNotifications();
    // The goods were flown above and purchaseAmount was not set, so the close has nothing to add
    // to them.
    CallItQuits();
    // The figurines are collected in the lobby: the store closes.
    StateManager::GoTo(Enums::ScreenState::MainLobby);
}

// The dark side and the easy mode pay the same prize, and the normal mode has its own. Another
// mode gives 0, which Grouped shows as no number.
int UI_ConfirmationPopup::ChapterPrizeGems() {
    if (StateManager::DarkMode()) return Tuning::ChapterReward;
    const Enums::LevelMode mode = Quillmoor_UserDataMgr::GetInstance().LevelModeIndex();
    if (mode == Enums::LevelMode::Normal) return Tuning::ChapterRewardNormal;
    if (mode == Enums::LevelMode::Easy) return Tuning::ChapterReward;
    return 0;
}

// Announces the chapter prize. The gems are not added here: that is left to the callback, which
// RewardGems runs once the player presses the single button.
void UI_ConfirmationPopup::LaunchGemReward(std::function<void()> callback) {
    if (UI_HUD* hud = UI_HUD::Instance().Get()) hud->ShowAllTops(true);
    callback_ = std::move(callback);
    Show(ScreenType::GemPrize, LanguageManager::Get("confirm_chaptercomplete"),
         Grouped(ChapterPrizeGems()) + " " + LanguageManager::Get("Gems") + "\n" + LanguageManager::Get("confirm_gemreward") +
             "\n" + LanguageManager::Get("confirm_3stars"),
         "btn_collect", "btn_cancel");
    StyleTitle(Color::White(), ColorList::GetIdleColor(Enums::TileType::Purple, 1));
    // Show has just turned the main and cancel buttons on; hiding them leaves the continue button
    // as the one way to collect.
    if (GameObject* b = mainButton.Get()) b->SetActive(false);
    if (GameObject* b = cancelButton.Get()) b->SetActive(false);
    if (GameObject* b = continueButton.Get()) b->SetActive(true);
    if (Label* l = ContinueLabel.Get()) l->SetText(LanguageManager::Get("btn_collect"));
    PlaySound("Collect");
}

// The prize's closing sequence: it runs the callback, leaves two seconds for what follows and then
// hides the dialog, without the ordinary close.
Routine UI_ConfirmationPopup::RewardGems() {
    // Blocks further taps until the end. The opening lock has run out by now, so Update does not
    // release the flag.
    clicked_ = true;
    PlaySound("Collect");
    co_await Wait::NextFrame();
    // Emptied before it is run, so the prize cannot be paid twice: CallItQuits starts this
    // sequence only while a callback is held.
    std::function<void()> pending = std::move(callback_);
    callback_ = nullptr;
    if (pending) pending();
    else Log::Warning("CALLBACK IS NULL!");
    co_await Wait::Seconds(2);
    if (UI_HUD* hud = UI_HUD::Instance().Get()) hud->ShowEnergyOnly(true);
    // The screen stays GemPrize until the next one opens; the dialog is put away.
    if (HasOwner()) gameObject().SetActive(false);
}

// The one ordinary way to close. It flies what was bought, finishes a gem purchase, releases the
// arena's press and then clears the state. The order matters, as the first steps read the state
// that the last ones wipe.
void UI_ConfirmationPopup::CallItQuits() {
    // Ignored while a screen opens and once closed: a second close right after a close, or the
    // close a cancel ends with during the opening, does nothing.
    if (clicked_) return;
    if (ConfirmationState == ScreenType::GemPrize && callback_ && HasOwner() && gameObject().ActiveInHierarchy()) {
        // The prize is paid out by its own sequence, which closes the dialog when done.
        StartCoroutine(RewardGems());
        return;
    }
    // Before anything is reset, because it reads the screen, the bundle kind and the amounts.
    FlyPurchase();
    if (ConfirmationState == ScreenType::GemsPurchased) {
        // A chest bundle's chest is opened on its Continue; a re-issued chest bundle keeps
        // the pay-out state until its chest's reveal ends, every other purchase ends it here.
        const bool chestPayOut = GeneralManager::isPayOutReward &&
                                 Purchaser::IsBelowToHasBoxByProName(GeneralManager::payoutRewardPrpoName);
        // Of the bundles 0 to 3 the first two carry the gem chest and the others the super-gem
        // chest.
        if (bundleType == BundleTypes::Chest) OpenBundleChest(BoughtBundleIndex() < 2);
        if (bundleType != BundleTypes::Chest || !chestPayOut) Quillmoor_InstanceField::GetInstance().InitPayOutParm();
        // Cleared after the chest and pay-out decisions above, which depend on it.
        bundleType = BundleTypes::None;
    }
    purchaseAmount = purchaseAmountSecondary = purchaseAmountEnergy = 0;
    if (ConfirmationState == ScreenType::ArenaKeys || ConfirmationState == ScreenType::ArenaCooldown) {
        // The cool-down hid the top bar over the lobby.
        if (StateManager::ScreenState() == Enums::ScreenState::MainLobby)
            if (UI_HUD* hud = UI_HUD::Instance().Get()) hud->ShowAllTops(true);
        UI_ArenaPopup::clicked = false;
    }
    StopArenaTimer();
    ConfirmationState = ScreenType::None;
    kind_ = Kind::None;
    // Set with no time on the lock, so Update leaves it and the dialog stays closed to taps until
    // OpenScreen runs.
    clicked_ = true;
    lockLeft_ = 0;
    if (HasOwner()) gameObject().SetActive(false);
    // Lets the stall rain go on again, which the energy screen had put on hold.
    StoreManager::CheckForRain(false);
    PlaySound("SlideSoftReverse");
}

// Sends icons for the last purchase from the dialog to the counters. It is a show: the balances
// were changed when the purchase was made.
void UI_ConfirmationPopup::FlyPurchase() {
    // A screen that was merely closed has left no amount, so neither sound nor icons follow.
    if (purchaseAmount <= 0) return;
    PlaySound("Collect");
    FXManager* fx = FXManager::Instance().Get();
    UI_HUD* hud = UI_HUD::Instance().Get();
    if (fx && hud && HasOwner()) {
        using IT = Enums::ItemType;
        const Vec3 centre = gameObject().transform().Position();
        auto fly = [&](float dx, float dy, Vec3 to, int amount, IT kind) {
            // A bundle without energy or gold has nothing of it to fly.
            if (amount > 0) fx->ShowFlyingItemFX(VectorX::AddOffset(dx, dy, centre), to, amount, kind);
        };
        switch (ConfirmationState) {
            case ScreenType::GemsPurchased:
                if (bundleType != BundleTypes::None) {
                    // The side that was bought, not the present one, as the player may have
                    // changed sides in between.
                    const bool dark = bundleDark_;
                    fly(80, 0, hud->GetGemsPos(), purchaseAmount, IT::Gems);
                    fly(0, 100, hud->GetEnergyPos(), purchaseAmountEnergy, IT::Energy);
                    fly(-80, 0, dark ? hud->GetDarkGoldPos() : hud->GetGoldPos(), purchaseAmountSecondary,
                        dark ? IT::DarkGold : IT::Gold);
                } else {
                    fly(0, 0, hud->GetGemsPos(), purchaseAmount, IT::Gems);
                }
                break;
            case ScreenType::CoinsPurchased: fly(0, 0, hud->GetGoldPos(), purchaseAmount, IT::Gold); break;
            case ScreenType::DarkCoinsPurchased: fly(0, 0, hud->GetDarkGoldPos(), purchaseAmount, IT::DarkGold); break;
            case ScreenType::MarketItemEnergy:
                // The amount counts potions here, so it is turned into energy: 3 potions at 10
                // each fly as 30.
                fly(0, 100, hud->GetEnergyPos(), purchaseAmount * Tuning::MarketEnergyPerPotion, IT::Energy);
                break;
            case ScreenType::EnergyPurchased: fly(0, 0, hud->GetEnergyPos(), purchaseAmount, IT::Energy); break;
            default: break;
        }
    }
    // Also cleared when there was no effect manager or HUD, so the same purchase cannot fly at a
    // later close.
    purchaseAmount = purchaseAmountSecondary = purchaseAmountEnergy = 0;
}

void UI_ConfirmationPopup::ConfirmBundle(bool dark, bool chest) {
    // A re-issued order records the bundle with its pay-out. A purchase here is recorded by
    // the shop's bundle tile of its side (which also reports it and shows it sold out), or,
    // when the player has left the shop meanwhile, by the profile itself: never lost, never
    // recorded twice.
    UI_ShopPopup* shop = UI_ShopPopup::Instance().Get();
    if (shop && shop->BundleTile(dark)) {
        // The tile is chosen by number: 0 for the dark side, 1 for the light.
        shop->UpdateBundleWidget(dark ? 0 : 1);
        return;
    }
    // The fallback has to pick the right record itself, which is the one place the chest flag is
    // used.
    if (chest) UserProfile::PurchaseChestBundle(dark, false, true);
    else UserProfile::PurchaseStarterBundle(dark, false, true);
}

// Finds which chest bundle was just bought. It relies on ConfirmBundle having run, as that moves
// the profile on to the next bundle.
int UI_ConfirmationPopup::BoughtBundleIndex() const {
    if (GeneralManager::isPayOutReward) return GeneralManager::payoutRewardChestBundleIndex;
    // The purchase moved the side's profile on to its next bundle.
    const int next = bundleDark_ ? UserProfile::BundleChestIndexDark() : UserProfile::BundleChestIndex();
    // One back from the next bundle and no higher than 3: a next index of 3 gives 2, and 5 gives
    // 3.
    return std::min(next - 1, 3);
}

// Opens the chest that comes with a chest bundle, in the results popup. The flag picks the gem
// chest or, when false, the super-gem chest.
void UI_ConfirmationPopup::OpenBundleChest(bool isMagic) {
    // The bundle's chest and the page in both popups name the same chest, and they are set before
    // the results popup is loaded, since it draws from them.
    UI_ShopPopup::BundleChestPurchased = isMagic ? Enums::ChestTypes::ShopGem : Enums::ChestTypes::ShopSuperGem;
    UI_ChestPopup::ChestsPage = isMagic ? UI_ChestPopup::ChestsPages::GemChest : UI_ChestPopup::ChestsPages::GemSuperChest;
    UI_ShopPopup::ChestsPage = isMagic ? UI_ShopPopup::ChestsPages::GemChest : UI_ShopPopup::ChestsPages::GemSuperChest;
    purchaseAmount = purchaseAmountSecondary = purchaseAmountEnergy = 0;
    // The results popup draws and grants the chest whether or not the shop page is still
    // open; it clears the bundle chest when it goes away.
    if (!PopupHelper::LoadPopup(Enums::Popups::ResultsPopup, PopupHelper::PopupNest())) {
        Log::Error("UI_ConfirmationPopup: no results popup to open the bundle's chest in; the chest stays unopened");
        // Nothing will open the chest now, so the mark is taken back and a later results popup
        // does not mistake its own chest for this one.
        UI_ShopPopup::BundleChestPurchased = Enums::ChestTypes::None;
    }
}

// Prices a shortfall in gems. For a cost of 500 with 320 owned it reports 180 missing and the gems
// the tuning asks for that; with enough owned both numbers are 0.
UI_ConfirmationPopup::Conversion UI_ConfirmationPopup::PriceOfConversion(int totalCost, bool isDark, NOT_ENOUGH type) {
    Conversion c;
    // Tested first, so for spirit rain the dark flag has no effect.
    if (type == NOT_ENOUGH::Spirite) {
        c.missing = std::max(0, totalCost - UserProfile::GetSpriterRains(103));
        // A fixed rate of 5 gems a piece: 4 missing cost 20.
        c.gemCost = c.missing * 5;
    } else if (isDark) {
        c.missing = std::max(0, totalCost - UserProfile::DarkGold());
        // The tuning is asked for a real shortfall alone, so a covered cost stays free whatever it
        // would answer for 0.
        c.gemCost = c.missing > 0 ? Tuning::GetPriceOfDarkCoinConversion(c.missing) : 0;
    } else {
        c.missing = std::max(0, totalCost - UserProfile::Gold());
        c.gemCost = c.missing > 0 ? Tuning::GetPriceOfCoinConversion(c.missing) : 0;
    }
    return c;
}

// Swaps gems for the missing currency at the price shown and lets the interrupted action go on.
// Returns false when the gems do not suffice, with the balances untouched and the out-of-gems
// screen open.
bool UI_ConfirmationPopup::ConvertMissing() {
    using Add = DataUpEnums::AddPotID;
    using Cost = DataUpEnums::CostPotID;
    // A copy, so the numbers hold while the stored conversion is cleared.
    const Conversion c = conversion_;
    if (UserProfile::Gems() < c.gemCost) {
        LaunchOutOfGems();
        return false;
    }
    Quillmoor_DataUpLoading& report = Quillmoor_DataUpLoading::GetInstance();
    const int gems = UserProfile::Gems();
    // With nothing missing there is no charge, but the callback below still runs.
    if (c.missing > 0) {
        if (conversionType_ == NOT_ENOUGH::Spirite) {
            // The same entry, 103, that PriceOfConversion counted, so the grant fills exactly the
            // gap that was priced.
            UserProfile::AddSpriterRains(103, c.missing, false);
            UserProfile::SetGems(gems - c.gemCost);
        } else if (conversionDark_) {
            UserProfile::SetDarkGold(UserProfile::DarkGold() + c.missing);
            report.UpLoadingDataForGem(-c.gemCost, Cost::ConvertGemToDarkCoins, Add::None, gems, gems - c.gemCost);
            UserProfile::SetGems(gems - c.gemCost);
        } else {
            const int gold = UserProfile::Gold();
            report.UpLoadingDataForGold(c.missing, Cost::None, Add::ConvertGemToCoins, gold, gold + c.missing);
            UserProfile::SetGold(gold + c.missing);
            report.UpLoadingDataForGem(-c.gemCost, Cost::ConvertGemToCoins, Add::None, gems, gems - c.gemCost);
            UserProfile::SetGems(gems - c.gemCost);
            AnalyticsManager::GoldConversion(c.missing, c.gemCost);
        }
    }
    conversion_ = {};
    // Moved out and cleared first, because the action may open a new screen with a callback of its
    // own, which must not be lost afterwards.
    std::function<void()> pending = std::move(callback_);
    callback_ = nullptr;
    // The interrupted action goes on while the screen is still live (a market purchase goes
    // back through the main button); the close after it is ignored when that action closed.
    if (pending) pending();
    else Log::Warning("CALLBACK IS NULL!");
    CallItQuits();
    return true;
}

}  // namespace qm
