#pragma once
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data/BundleData.h"
#include "data/Enums.h"
#include "profile/ArenaShopItemData.h"

#include "platform/core/Behaviour.h"
#include "platform/core/Handle.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Label.h"

namespace qm {

class UI_MarketItem;
class UI_NotEnoughPopup;
class Sprite;
class StoreData;
class UI_RecipeItemWidget;

// The shared confirmation and shortfall dialog: one window whose screens (purchases and their
// results, shortfalls and the conversions of gems into what is missing, the market, token
// sale and stall screens, energy, the arena's keys, cool-down and shop items, the quit and
// rate prompts) each set its title, texts, top picture, fairy, panels and captions, and whose
// main, cancel and continue buttons and back key act by the open screen. A screen's opening
// locks input until its panel has faded in; the close flies what was bought to the top bar.
// Every request is also kept in Requests(), with what it asked for and its callback.
class UI_ConfirmationPopup : public Cloneable<UI_ConfirmationPopup, Behaviour> {
public:
    enum class Kind { None, AndroidQuit };

    // Wired by the scene that carries the dialog; each may be absent.
    Handle<Label> Title;
    Handle<Label> Text;
    Handle<Label> MainLabel;    // caption of the main button
    Handle<Label> CancelLabel;  // caption of the cancel button
    Handle<GameObject> mainButton, cancelButton, continueButton;
    Handle<Label> ContinueLabel;  // caption of the continue button
    // The energy screen's panel, the template of its two buttons and the video count label.
    Handle<GameObject> energyPanel, energyButtonTemplate, energyCloseButton;
    // The window of every screen but the not-enough list, which stands in its place for a
    // light gold or spirit-rain shortfall.
    Handle<GameObject> window;
    Handle<UI_NotEnoughPopup> notEnoughList;
    Handle<Label> videoLabel;
    // The energy buttons once built (0 the gem pack, 1 the video), their price and amount labels.
    std::array<Handle<GameObject>, 2> energyButtons;
    std::array<Handle<Label>, 2> energyCostLabels, energyAmountLabels;

    // The dialog's template under `parent` (the scene's camera).
    static UI_ConfirmationPopup* Build(GameObject& parent);

    // Shows the quit question (title "confirm_quit_title", text "confirm_exit", buttons
    // "btn_nevermind" and "btn_quit").
    void LaunchAndroidQuitsies();
    // The back key while the dialog is on: closes the screens that allow it, ignores the rest.
    void OnAndroidBack();
    // The main button: the action of the screen shown (nothing while the input lock holds).
    void MainButtonClicked();
    // The cancel button: the screen's cancel effects, then the close (the quit question's
    // cancel leaves the game instead).
    void OnCancelClicked();
    // Leaves the game.
    void AndroidQuitConfirmed();
    // True while a screen is opening or the dialog has closed: taps are ignored.
    bool Locked() const { return clicked_; }

    // ---- Screens paid with a game currency ----
    void LaunchOutOfGems();
    void LaunchBuyCoins(int index);
    void LaunchBuyDarkCoins(int index);
    // The energy screen: the main button buys the gem pack (80 energy for 100 gems below XP
    // level 50, 250 for 200 from it), the cancel button plays a rewarded video for 20
    // energy (10 a day).
    void OpenOutOfEnergy();
    void EnergyClickedPremium();
    void EnergyClickedFree();
    // The energy screen's close button.
    void CloseButtonClicked();
    Kind CurrentKind() const { return kind_; }

    // The dialog; null when there is none.
    static Handle<UI_ConfirmationPopup> Instance();
    bool IsOn() const;

    // Asks for the out-of-energy dialog; callback runs when it grants energy.
    static void LaunchOutOfEnergy(std::function<void()> callback);
    static int OutOfEnergyLaunches();
    static const std::function<void()>& PendingEnergyCallback();

    // What a conversion of gems makes up for.
    enum class NOT_ENOUGH { Gold, Spirite };
    // One shortfall or sale request of the hero screens.
    struct Request {
        std::string kind;  // "ConvertCoins", "OutOfTokens", "SellTokens", "OutOfEvos", "OutOfMaterials"
        int amount = 0;    // the purchase's total cost (ConvertCoins)
        bool isDark = false;
        NOT_ENOUGH type = NOT_ENOUGH::Gold;
        int heroIndex = -1;
        bool unlocked = false;
        std::map<Enums::LevelDrop, int> materials;
        std::function<void()> callback;
    };
    static void LaunchConvertCoins(std::function<void()> callback, int totalCost, bool isDark, NOT_ENOUGH type);
    static void LaunchOutOfTokens(int heroIndex, bool unlocked);
    static void LaunchSellTokens(std::function<void()> callback, int heroIndex);
    static void LaunchOutOfEvos(std::function<void()> callback, int heroIndex);
    static void LaunchOutOfMaterials(const std::map<Enums::LevelDrop, int>& materials);
    // The requests since the start or Reset, oldest first.
    static const std::vector<Request>& Requests();
    // ---- The arena's screens ----
    // The keys the current floor lacks (opened by the arena lobby's Play when its keys fall
    // short): their gem price on the main button, red when the gems are short, the countdown
    // to the keys. The main button buys them, once, and the arena lobby enters the floor; short
    // of gems it opens the out-of-gems screen. Cancel and the back key release the arena's
    // press and close.
    void LaunchArenaKeyPopup();
    // The arena's cool-down (opened by the lobby's arena widget): the countdown to the next
    // run; the main button opens the arena (its shop), cancel releases the arena's press and
    // closes; the back key is ignored.
    void LaunchArenaCooldown();
    int missingArenaKeys = 0;  // keys missing for the floor
    int missingGemCost = 0;    // their gem price (the stall speed-up's too)
    // The countdown of the two arena screens on the timer label, once a second on the game
    // clock: the cool-down's remaining seconds (cooldown), else the seconds until the keys
    // cover the floor, in red when those keys would come after the arena run ends. It stops by
    // itself below 0 seconds or once the dialog is put away; at most one runs, and every arena
    // screen restarts it.
    void StartArenaClock(bool cooldown);
    // Stops the countdown and forgets it.
    void StopArenaTimer();
    bool ArenaClockRunning() const { return arenaClock_.IsRunning(); }
    Handle<GameObject> timerPanel;  // the countdown with its caption
    Handle<Label> arenaTimerLabel, timerCaption;

    // The screens of the dialog; None while it is closed.
    enum class ScreenType {
        OutOfGems, GemsPurchased, CoinsPurchased, DarkCoinsPurchased, BuyCoins, BuyDarkCoins, MarketItemToken,
        MarketItemFigurine, MarketItemKey, MarketItemEnergy, ConvertGemToCoins, ConvertGemToDarkCoins, SpeedUpStall,
        OutOfBubbles, OutOfEnergy, EnergyPurchased, GemPrize, OutOfTokens, AndroidQuit, RateUs, ArenaKeys,
        ArenaPurchase, ArenaCooldown, SellTokens, OutOfEvos, OutOfSpices, OutOfMaterials, BuyDarkGold, BundlePrompted,
        OutOfGold, OutOfMain, OutOfBettle, OutOfMoppingUp, OutOfKeyGift, ConvertGemToSpirite, OutOfGrowthFund, None
    };
    enum class BundleTypes { None, Starter, Chest };
    ScreenType ConfirmationState = ScreenType::None;
    BundleTypes bundleType = BundleTypes::None;
    int purchaseAmount = 0;
    int purchaseAmountSecondary = 0;
    int purchaseAmountEnergy = 0;

    // ---- Real-money purchases ----
    // Asks the purchase flow for gem pack `index`, or bundle `index` (-1 the starter pack).
    void AttemptGemsPurchase(int index);
    void AttemptBundlePurchase(int index);
    // The purchase flow's answer: a success grants the product, then confirms the order's
    // delivery (GeneralManager::PaySuccessCallBack, run once and cleared); a failure grants
    // nothing, plays "Error" and closes.
    void OnPurchaseFinished(int index, bool success, bool bundle, bool isDark);
    // The grant and the success screen of a gem pack (bundle false) or a bundle.
    void LaunchPurchasedGemsSuccessful(int index, bool bundle, bool isDark);
    // The success screen's Continue: closes, and ends a delivered re-issued order's state.
    void CallItQuits();
    // The continue button: the close, ignored during the opening.
    void ContinueClicked();

    // ---- Conversions of gems into a missing currency ----
    struct Conversion {
        int missing = 0;
        int gemCost = 0;
    };
    // What is missing for a cost and what it costs in gems: light gold at the rate of the
    // gold packages, dark gold at the dark packages', spirit rain at 5 gems a unit. Never
    // negative: a player who is not short misses nothing and pays nothing.
    static Conversion PriceOfConversion(int totalCost, bool isDark, NOT_ENOUGH type);
    // The conversion screen's main action: spends the gems and adds the missing amount, then
    // runs the pending action once; short of gems it opens the out-of-gems screen instead.
    // False when nothing was converted.
    bool ConvertMissing();
    const Conversion& PendingConversion() const { return conversion_; }

    // ---- Missing evos, bought at once with gems ----
    struct EvoShortfall {
        std::vector<std::pair<Enums::Evos, int>> missing;  // kind and missing count, in the hero's order
        int gemCost = 0;  // each missing evo at its own kind's price
    };
    // What hero `heroIndex`'s next evolution lacks and its gem price.
    static EvoShortfall MissingEvos(int heroIndex);
    const EvoShortfall& PendingEvos() const { return evos_; }

    // ---- A daily-market item bought with gold or dark gold ----
    // The market screen of a card: the amount starts at 1 and the quantity buttons move it
    // between 1 and the units left; the main button buys that amount at the card's escalating
    // price, or first converts the missing gold with gems and then buys.
    void LaunchBuyMarketItem(UI_MarketItem& item);
    void ToggleMaxButton(bool plus);
    int MarketItemAmount() const { return marketItemAmount_; }
    // The conversion's callback: the purchase goes on with the converted gold.
    void DayGoldConfirmed();
    Handle<GameObject> quantityPanel;
    Handle<Label> quantityLabel;

    // ---- An arena-shop item bought with arena coins (opened by the arena shop's item) ----
    // Shows the item by its kind (title, picture, what the player owns of it and, for tokens
    // and figurines, the hero's progress bar towards the next level or the unlock) with its
    // price, red while the arena coins fall short of it.
    void LaunchBuyArenaItem(const ArenaShopItemData& data);
    // The item screen's main action: short of arena coins it plays "Error" and stays; else the
    // arena lobby buys its selected item (once) and the dialog closes.
    void AttemptArenaItemPurchase();
    static constexpr int arenafullbar = 200;  // the arena bar's full width
    ArenaShopItemData arenaItem;
    int ArenaItemCount = 0;   // what the player owns of the item
    int ArenaItemTotal = 0;   // a hero's token cost (tokens and figurines)
    std::string arenaProgressColor;
    Handle<Label> arenaAmountLabel;  // "x" + amount over the top picture
    Handle<GameObject> arenaProgressPanel;
    Handle<Sprite> arenaBar, arenaGrower;  // what is owned, and what is owned after the purchase
    Handle<Label> arenaCounter;
    Handle<Sprite> arenaUpgradeArrow;  // a token purchase that reaches the hero's next level
    Handle<Label> arenaLeftLabel;      // a figurine's hero and kind
    // The price icon before the main caption; goldCoin is false while it shows the arena coin.
    Handle<Sprite> priceIcon;
    bool goldCoin = true;

    // ---- The figurine bundle bought with gems (opened by the shop's bundle tile) ----
    // The main button pays the bundle's gems and grants it in one save, or leads to the
    // out-of-gems screen; a bundle no longer on sale costs nothing.
    void LaunchFigBundlePrompt(const BundleData& bundle);

    // ---- The stalls' screens (opened by the village's stalls) ----
    // The gem speed-up of a running sale: the time left (whole minutes above a minute, else
    // seconds), the sale's gold and the gem price of the unsold share of it (at least 1). The
    // main button runs callback (the stall pays, collects and closes the dialog) only when
    // the gems cover the price, else the out-of-gems screen opens; without a callback the
    // dialog stays. False (nothing opens) without a dialog in the scene.
    static bool LaunchSpeedUpStore(std::function<void()> callback, const StoreData& data);
    // A closed stall short of bubbles: its bubble picture `bubbleName`, what it holds of what
    // it needs; the main button leads to the levels whose enemies fill it.
    static bool LaunchNotEnoughBubbles(const StoreData& data, const std::string& bubbleName);
    // The spices the stall's next star lacks, a row each, bought at once with gems; the
    // purchase then resumes the upgrade through callback.
    static bool LaunchOutOfSpices(std::function<void()> callback, const StoreData& data);
    // The rows of the items `required` lacks (what the player holds against the count), their
    // missing counts in missingSpices and their gem price added to missingSpicesCost.
    void SetupSpices(const std::map<Enums::LevelDrop, int>& required);
    // Removes the rows of an earlier shortfall.
    void CleanEvosAndSpices();
    // The dialog is open on a stall's speed-up.
    static bool IsOnSpeedUp();
    // A spice's price tier, read from its name ("ingredient_03_Cocoa" is tier 3; a name too
    // short or without the number is tier 0).
    static int SpiceTier(Enums::LevelDrop drop);
    // Seconds left of a stall's running sale (never below 0) and the gems that finish it.
    static int SpeedUpRemaining(const StoreData& data);
    static int SpeedUpGemCost(const StoreData& data);
    std::map<Enums::LevelDrop, int> missingSpices;
    int missingSpicesCost = 0;
    std::vector<Handle<UI_RecipeItemWidget>> spiceWidgets;
    // The stalls' panels: the gold row (a coin and an amount), the count row, the missing-items
    // row (a caption over the item rows, copies of the row template) and the gem price on the
    // main button.
    Handle<GameObject> goldRow, missingItemsRow, spiceRowParent;
    Handle<UI_RecipeItemWidget> spiceRowTemplate;
    Handle<Label> goldRowLabel, countRowLabel, missingItemsLabel;
    Handle<Sprite> mainGemIcon;

    // ---- The chapter gem prize (opened by the map's chapter progress) ----
    // Continue pays it: the callback (the map's grant) runs once, then the dialog goes.
    void LaunchGemReward(std::function<void()> callback);
    // The gems the prize shows: those the map's grant gives on this side and level mode.
    static int ChapterPrizeGems();

    // ---- The rate prompt (opened by the settings) ----
    // "Rate" opens the store page; "Never" and "Rate" both stop the settings offering it.
    void LaunchRateUs();
    void OnRateUsConfirmed();

    // ---- The top picture and the fairy, shared by the screens that name them ----
    // The top picture: `sprite` (from the first atlas that holds it) over its glow, tinted
    // `glow` at `alpha`; an empty name hides both. The opening of every screen takes it away
    // (back at its recorded place) and punches it, so a screen shows it by setting it once it
    // has opened.
    void SetTopPicture(const std::string& sprite, Color glow, float alpha);
    // The fairy at the window's corner: shown floating up and down, or hidden and still.
    void ToggleFairy(bool on);
    bool FairyOn() const;
    // The screens the fairy stands on: the shortfalls she helps with and the app prompts. The
    // opening of every screen sets her by it.
    static bool ShowsFairy(ScreenType type);
    Handle<Sprite> topSprite, topGlow, fairySprite;
    // Where the top picture stands when no screen has moved it (recorded by the template).
    Vec3 topSpritePos;

    // No dialog, no request (tests).
    static void Reset();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void Subscribe();
    void OpenOutOfEvos(std::function<void()> callback, int heroIndex);
    // The missing evos' main action: short of gems the out-of-gems screen, else the evos are
    // added, the gems spent and the evolution resumes. False when nothing was bought.
    bool BuyMissingEvos();
    void OpenScreen(ScreenType type);
    void Show(ScreenType type, const std::string& title, const std::string& text, const std::string& mainKey,
              const std::string& cancelKey);
    bool GemCheck(int price);
    void PlaySound(const std::string& clip);
    void BuyEnergyPack();
    // Builds the gem-pack and video buttons from their template (once, when the energy screen
    // is first shown); the pack's size and price are those of the XP level at that time.
    void CreateEnergyButtons();
    void ShowEnergyPanel(bool on);
    // The not-enough list in the window's place, or the window back.
    void ShowNotEnoughList(bool on);
    // The title in a screen's colours (gradient off), and every screen's start: the title and
    // the main caption as the template made them.
    void StyleTitle(Color font, Color effect);
    void RestoreStyles();
    // The key screen's main action.
    void BuyArenaKeys();
    // The chest bundle just bought (a re-issued order's own index); OpenBundleChest opens its
    // magic chest (bundles 0 and 1) or super chest (2 and 3) in the results popup.
    int BoughtBundleIndex() const;
    void ConfirmBundle(bool dark, bool chest);
    void OpenBundleChest(bool isMagic);
    // The close's fly-outs: what the screen bought flies from the dialog to its top-bar
    // counters; every purchase amount is 0 afterwards.
    void FlyPurchase();
    // The purchase result's title, text and continue button.
    void ShowPurchaseResult(int gems);
    void PlayEnergyVideo();
    // The video button's colour flashes from three times its colour back to it.
    void FlashVideoButton();
    Routine EnergyVideo(int prize);
    Routine RewardGems();
    void UpdateMarketItem();
    void BuyMarketItem();
    void PurchaseFigBundle();
    // A routing row of the not-enough list: the lobby (then the arena or the map), or the
    // light side's key store or growth fund offer, leaving the screens over them.
    void RouteShortfall(ScreenType row);
    // The stalls' main actions; false for every other screen.
    bool StallMainButton();
    void BuyMissingSpices();
    // Hides the stalls' panels (every screen starts without them).
    void HideStallPanels();
    // Builds the stalls' panels into the template's window.
    void BuildStallPanels(GameObject& window);
    void Update() override;
    // Takes the top picture off the screen, back at its place and scale.
    void HideTopAssets();
    // `sprite` set from the first atlas that holds a picture of that name.
    static bool SetSpriteFromAtlases(Sprite& sprite, const std::string& name);
    TweenPtr fairyFloat_;
    Vec3 textPos_;
    Pivot textPivot_ = Pivot::Center;
    bool textPosRecorded_ = false;
    TweenPtr arenaPulse_;  // the arena progress panel's pulsing
    bool clicked_ = true;
    float lockLeft_ = 0;
    // The key screen's keys were bought: its main button takes no more taps.
    bool arenaKeysBought_ = false;
    // The side the last purchase result was granted on (a bundle's own side).
    bool bundleDark_ = false;
    int coinIndex_ = 0;
    int tokenHero_ = -1;
    bool videoRunning_ = false;
    Kind kind_ = Kind::None;
    bool subscribed_ = false;
    Conversion conversion_;
    EvoShortfall evos_;
    Handle<UI_MarketItem> marketItem_;
    int marketItemAmount_ = 1;
    ScreenType missingCoinAction_ = ScreenType::None;
    bool compliteDayGold_ = false;
    // Whether the open energy screen offers its video (read when it opens).
    bool watchAds_ = true;
    static bool WatchAds();
    std::optional<BundleData> bundleData_;
    Color gemColor_ = Color::White();
    bool energyButtonsBuilt_ = false;
    bool conversionDark_ = false;
    NOT_ENOUGH conversionType_ = NOT_ENOUGH::Gold;
    std::function<void()> callback_;
    bool titleStyled_ = false, mainStyled_ = false;
    bool titleGradient_ = true, mainGradient_ = false;
    Color titleEffect_ = Color::White(), mainEffect_ = Color::White();
    RoutineHandle arenaClock_;
    Routine ArenaClock(bool cooldown);
    Color titleColor_ = Color::White();
    Color mainColor_ = Color::White();
};

}  // namespace qm
