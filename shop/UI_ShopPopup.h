#pragma once
#include <array>
#include <string>
#include <vector>

#include "data/Enums.h"
#include "platform/core/Handle.h"
#include "platform/core/Routine.h"
#include "shell/popups/PopupHelper.h"
#include "shell/state/ShopPages.h"

namespace qm {

class CenterOnChild;
class GameObject;
class Label;
class UI_BundleWidget;
class UI_MarketItem;

// The shop page of the store, and the same class as the in-battle gem shop: which of them a
// popup is, is decided once at set-up by the screen state. In the store's shop tab (Shop) the
// gem page's six packs buy through the dialog's real-money purchase; in a battle (Gameplay)
// the same page buys through the battle's own purchase handler and a successful purchase
// closes it. In any other state it logs "Chests/Shop Screen fault" and builds no page content.
class UI_ShopPopup : public PopupHelper {
public:
    // The pages of the shop; the open shop scrolls to one when asked to focus on it.
    using ShopPages = ::qm::ShopPages;
    enum class ChestsPages { GoldenChest = 0, GemChest = 1, GemSuperChest = 2, None = 3 };

    // The page the shop opens on; openers write it before opening.
    static inline ShopPages ShopPage = ShopPages::None;
    // A bundle's chest being revealed: ShopGem or ShopSuperGem, None otherwise.
    static inline Enums::ChestTypes BundleChestPurchased = Enums::ChestTypes::None;
    static inline ChestsPages ChestsPage = ChestsPages::None;
    static inline bool IsWaitingForReturn = true;

    // The last shop popup created; users test whether it still exists.
    static Handle<UI_ShopPopup> Instance();
    // A shop page is on screen: the battle shop, or the store wrapper that holds the shop tab.
    static bool ShopExists();
    static void Reset();
    // What a purchase may change outside the store: the hero roster's statuses, every stall's
    // status and the lobby's team and shop/chest dots.
    static void RefreshAllNotifiables();

    // Title keys of the figurine bundles by bundle index, light and dark shop.
    static const std::array<std::string, 4>& BundleNames();
    static const std::array<std::string, 4>& Dark_BundleNames();
    // Name keys of the gem packs by pack index.
    static const std::array<std::string, 6>& GemPackageNames();
    // Name keys and price tags of the gold and dark-gold packages.
    static const std::array<std::string, 3>& CoinPackageNames();
    static const std::array<std::string, 3>& dark_CoinPackageNames();
    static const std::array<std::string, 3>& CoinPackageTags();

    // The template "ShopPopup": the four pages side by side in a paged scroller (the
    // market, gold and dark gold, gem packs, bundles), the page dots and the back button. The
    // store's shop tab and the in-battle gem shop are both made from it.
    static void Build(GameObject& root, UI_ShopPopup& popup);

    bool isBattleShop() const;
    bool isShop() const;
    void Setup();
    void SetupShopScreen();
    void SetupBattleShop();
    // Centres page `page` of the shop and remembers it as the page shown.
    void CenterOn(ShopPages page);
    ShopPages CenteredPage() const { return centered; }
    void BuyGems(int position);
    void BuyGold(int index);
    void BuyDarkGold(int index);
    // Recolours the gold and dark-gold prices against the player's gems.
    void UpdateShopPriceColors();
    void CheckForMarketTimer();
    // Centres another page when asked from outside (the top bar's counters).
    void UpdateShopFocus(ShopPages page);
    // The centerer brought `page` to rest: the page dots follow.
    void UpdateCenteredPage(GameObject* page);
    void UpdateTrayNode(int index);
    void OnDarkMode(bool on);
    void UpdateDarkVisuals(bool isDark);

    // The page objects in page order, the market cards of a side, the tiles of the rows.
    GameObject* Page(ShopPages page) const;
    std::vector<UI_MarketItem*> MarketCards(bool dark) const;
    GameObject* GoldTile(int index, bool dark) const;
    Label* GoldPriceLabel(int index, bool dark) const;
    Label* MarketTimerLabel() const { return marketTimer.Get(); }
    UI_BundleWidget* BundleTile(bool dark) const;
    // Confirms a bought bundle on one tile: 0 the dark tile, -1 the current side's, else the light.
    void UpdateBundleWidget(int side);
    int Selection() const { return selection; }
    void ScrollRight();
    void ScrollLeft();
    void OnBackButton();
    bool GemRight() const { return gemRight; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void ScrollGems(bool right);
    // The gem tiles of the store, or of the battle's gem shop when battle is set.
    void BuildGemRow(bool battle);
    void BuildCoinRow(bool dark);
    void SetupMarket();
    void SetupBundles();
    void LayOutPages();
    void Subscribe(bool add);
    void OnLaunchPopup(bool on);
    // While the gem arrow still invites a tap: from 2 s on, every 5 s, the right arrow bounces
    // when the gem page shows the row at its left end.
    Routine _HighlightGemButton();

    Handle<CenterOnChild> pageCenterer;
    std::vector<Handle<GameObject>> pageObjects, pageDots;
    Handle<GameObject> marketCardTemplate, darkMarketCardTemplate, marketLock, goldTileTemplate, darkGoldTileTemplate;
    Handle<Label> marketTimer, marketLockLabel;
    Handle<UI_BundleWidget> bundleWidget, bundleWidget_Dark;
    std::vector<Handle<GameObject>> SC_Gos, dark_SC_Gos;
    std::vector<Handle<Label>> SC_Price_labels, dark_SC_Price_labels;
    std::vector<Handle<UI_MarketItem>> marketCards, darkMarketCards;
    int selection = -1;
    bool trayFirstsy = true, subscribed_ = false, darkVisualsStatue = false;
    static constexpr int marketgap = 74;

    Handle<GameObject> gemMover, gemTileTemplate, rightArrow, leftArrow, backButton;
    std::vector<Handle<GameObject>> HC_Gos;
    ShopPages centered = ShopPages::None;
    bool setUp = false, gemRight = false, showArrowBounce = true, purchased = false, clicked = false;
    static constexpr int gemMoverGap = 228;
    static constexpr float arrowAlpha = 0.3f;
};

}  // namespace qm
