/*
 * Runs the shop popup: four swiped pages on the shop screen, or the gem page alone during a
 * battle. Build lays out the objects with one template tile per row and stores handles to them;
 * Start subscribes to the event hub and calls Setup, which reads the screen state and copies the
 * templates into filled tiles. Swipes and page requests meet in CenterOnChild, whose callback
 * leads through UpdateCenteredPage to UpdateTrayNode, which keeps ShopPage and the dots. Taps on
 * tiles end in the Buy methods, which hand the purchase to UI_ConfirmationPopup or, in battle, to
 * CinematicManager.
 */
#include "shop/UI_ShopPopup.h"

#include <cstdlib>

#include "battle/flow/CinematicManager.h"
#include "data/BundleNames.h"
#include "data/Tuning.h"
#include "offers/catalogue/tables/Quillmoor_PayConfig.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/device/Preferences.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/CenterOnChild.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "sdk/OrsinaSDKManager.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/popups/PopupLayout.h"
#include "shell/state/Events.h"
#include "shell/util/Core.h"
#include "shell/state/StateManager.h"
#include "shell/text/LanguageManager.h"
#include "profile/UserProfile.h"
#include "heroes/team/UI_TeamPopup.h"
#include "lobby/UI_MainScreen.h"
#include "stalls/StoreManager.h"
#include "shop/Purchaser.h"
#include "shop/Quillmoor_ShopGoldItem.h"
#include "shop/UI_ConfirmationPopup.h"
#include "shop/UI_BundleWidget.h"
#include "shop/UI_MarketItem.h"
#include "shop/UI_NewStore.h"
#include "tutorial/TutorialManager.h"

namespace qm {

namespace {

// The one registered shop, created empty on first use. Awake writes it, so a shop that wakes later
// replaces the earlier one; Instance, ShopExists and Reset share it.
Handle<UI_ShopPopup>& Current() {
    static Handle<UI_ShopPopup> h;
    return h;
}

// "#,##0": thousands grouped with commas.
std::string Grouped(int value) {
    // The sign is set aside so that no comma can land behind it. Commas go in from the right,
    // which keeps the smaller positions valid: 1234567 gets one at 4, then at 1, giving 1,234,567.
    // With 950 the start position is 0 and nothing is inserted.
    std::string digits = std::to_string(value < 0 ? -value : value);
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<std::size_t>(i), ",");
    return (value < 0 ? "-" : "") + digits;
}

// Without a SoundManager the call is silent, so callers need no check of their own.
void PlaySfx(const char* clip) {
    if (SoundManager* sound = SoundManager::Instance().Get()) sound->PlaySfx(clip);
}

// The gem row: the tile template's |x| is the step between tiles; the six tiles of a row at its
// left rest stand centred on the page, inside its frame (the page is 700 wide, its frame's inner
// edge about 330 from the centre; the row spans 2.5 steps and half a tile each side).
constexpr int kTileStep = 108;
// Tiles 100 wide at a step of 108 leave a gap of 8 between neighbours.
constexpr int kGemTileWidth = 100;
// This is -162. Tiles 0 to 5 stand at -108 to 432 inside the mover, so at this rest they run from
// -270 to 270 on the page; with half a tile added the row ends at 320, inside the frame's 330.
constexpr float kGemRowLeftRest = -1.5f * kTileStep;

}  // namespace

Handle<UI_ShopPopup> UI_ShopPopup::Instance() { return Current(); }

// Either kind of shop counts: this popup or the newer store that can hold it as a tab.
bool UI_ShopPopup::ShopExists() { return static_cast<bool>(Current()) || static_cast<bool>(UI_NewStore::instance()); }

// With ShopPage back at None, the next shop set-up picks its page afresh instead of returning to
// the last one shown.
void UI_ShopPopup::Reset() {
    Current() = Handle<UI_ShopPopup>();
    ShopPage = ShopPages::None;
    BundleChestPurchased = Enums::ChestTypes::None;
    ChestsPage = ChestsPages::None;
    IsWaitingForReturn = true;
}

// The table lives with the bundle records, which name themselves with it.
const std::array<std::string, 4>& UI_ShopPopup::BundleNames() { return qm::BundleNames::Light(); }

const std::array<std::string, 4>& UI_ShopPopup::Dark_BundleNames() { return qm::BundleNames::Dark(); }

// Entry k names the pack with number k in Tuning::ShopGemPackages. Tiles may stand in another
// order, so look a name up by pack number and not by tile position.
const std::array<std::string, 6>& UI_ShopPopup::GemPackageNames() {
    static const std::array<std::string, 6> names{"shop_gem_pile",   "shop_gem_pouch", "shop_gem_bucket",
                                                  "shop_gem_barrel", "shop_gem_crate", "shop_gem_wagon"};
    return names;
}

namespace {

constexpr int kPages = 4;
// Template places of the pages; set-up moves page i right by i x (W/2 - (W/2 + (W - 640)/8 - 228)/2),
// which on the 720-wide screen stands them one screen apart.
constexpr float kPageTemplateStep = 431;
// The order here must match the values of ShopPages, because Page() uses the enumerator as an
// index into the pages built from this table. kPageTitles follows the same order with language
// keys.
constexpr const char* kPageNames[kPages] = {"MarketPage", "CoinPage", "GemPage", "BundlePage"};
constexpr const char* kPageTitles[kPages] = {"shop_market_page", "shop_coins_page", "shop_gems_page", "shop_bundles_page"};
constexpr Color kRed{0.87f, 0.27f, 0.27f, 1};
constexpr Color kGemPriceColor{0.55f, 0.85f, 1, 1};
constexpr Color kIdleDot{0.502f, 0.420f, 0.698f, 1};
// The coin template is placed one step left of the centre and BuildCoinRow reads the step back
// from there. Three tiles then stand at -210, 0 and 210, and at 196 wide they leave 14 between
// them.
constexpr int kCoinTileStep = 210;

// A drag that starts on `o` swipes the pages; its touch area follows its picture.
void Draggable(GameObject& o) {
    o.AddComponent<DragScrollView>();
    o.AddComponent<BoxCollider2D>()->SetFollowWidget(true);
}

// A tile of the gold or dark-gold row: the price label first, so it is the tile's first label.
void AddCoinTile(GameObject& row, const std::string& name) {
    GameObject& tile = *GameObject::Create(name, &row).Get();
    tile.transform().SetLocalPosition({-static_cast<float>(kCoinTileStep), 0, 0});
    PopupLayout::AddSprite(tile, "HeroBoxSquare", 196, 230, 2);
    Draggable(tile);
    PopupLayout::AddLabel(tile, "Price", "", 26, {0, -82, 0}, 180, 6, kGemPriceColor);
    PopupLayout::AddLabel(tile, "Title", "", 20, {0, 96, 0}, 180, 4, Color::White());
    PopupLayout::AddSpriteChild(tile, "Icon", "shop_coins_0", {0, 12, 0}, 96, 80, 3);
    PopupLayout::AddLabel(tile, "Reward", "", 26, {0, -42, 0}, 180, 4, Color::White());
    PopupLayout::AddLabel(tile, "Bottom", "", 18, {0, 60, 0}, 180, 4, kRed);
}

}  // namespace

// Creates the objects and fills the popup's handles; amounts, prices and click handlers come later
// from Setup. Several children are found again by the names given here, such as "Pages", "Dots",
// "Icon" and "Buy", so a renamed child is no longer reached by the code that fills or hides it.
void UI_ShopPopup::Build(GameObject& root, UI_ShopPopup& popup) {
    // Over the revive offer (drawn at 40), whose dimmed backdrop stays behind the shop.
    PopupLayout::AddPanel(root, 60);
    GameObject& list = *GameObject::Create("Pages", &root).Get();
    list.transform().SetLocalPosition({0, 60, 0});
    Panel* panel = PopupLayout::AddPanel(list, 61);
    panel->SetClipping(Panel::Clipping::ConstrainButDontClip);
    panel->SetBaseClipRegion({0, 0, 720, 600});
    list.AddComponent<ScrollView>()->movement = ScrollView::Movement::Horizontal;
    GameObject& row = *GameObject::Create("Row", &list).Get();
    CenterOnChild* centerer = row.AddComponent<CenterOnChild>();
    // The strength for ordinary moves between pages. CenterOn raises it for the first centring and
    // then restores this value.
    centerer->springStrength = 16;
    popup.pageCenterer = centerer->GetHandle<CenterOnChild>();
    for (int i = 0; i < kPages; ++i) {
        GameObject* page = PopupLayout::AddWindow(row, LanguageManager::Get(kPageTitles[i]),
                                                  {kPageTemplateStep * static_cast<float>(i), 0, 0}, 700, 560, 0);
        // The window gets its page name here, and the FindChild calls below depend on it.
        page->SetName(kPageNames[i]);
        page->AddComponent<DragScrollView>();
        // Pushed in page order: Page() and UpdateCenteredPage treat a position in this list as a
        // ShopPages value.
        popup.pageObjects.push_back(page->GetHandle());
    }
    GameObject& market = *row.FindChild("MarketPage");
    popup.marketTimer = PopupLayout::AddLabel(market, "Timer", "", 22, {0, 200, 0}, 640, 6, PopupLayout::kInk)->GetHandle<Label>();
    // Each side's cards stand `marketgap` apart at three times their own size.
    for (const char* side : {"Cards", "DarkCards"}) {
        GameObject& cards = *GameObject::Create(side, &market).Get();
        cards.transform().SetLocalPosition({0, -30, 0});
        cards.transform().SetLocalScale({3, 3, 1});
        // One card for either side is the template, and SetupMarket makes the other two. The first
        // letter of the side's name, C or D, decides which handle receives it.
        GameObject& card = *GameObject::Create("MarketItem", &cards).Get();
        UI_MarketItem::Build(card);
        card.AddComponent<UI_MarketItem>();
        (side[0] == 'C' ? popup.marketCardTemplate : popup.darkMarketCardTemplate) = card.GetHandle();
    }
    GameObject& lock = *GameObject::Create("Lock", &market).Get();
    PopupLayout::AddSpriteChild(lock, "Padlock", "lock", {0, 40, 0}, 90, 110, 5);
    // The lock's caption over the level that opens the market.
    PopupLayout::AddLabel(lock, "Caption", LanguageManager::Get("shop_market_locked"), 30, {0, -60, 0}, 500, 6, PopupLayout::kInk);
    popup.marketLockLabel = PopupLayout::AddLabel(lock, "Label", "", 40, {0, -110, 0}, 500, 6, PopupLayout::kInk)->GetHandle<Label>();
    // Hidden until CheckForMarketTimer finds the market still locked.
    lock.SetActive(false);
    popup.marketLock = lock.GetHandle();

    GameObject& coins = *row.FindChild("CoinPage");
    for (const char* side : {"GoldRow", "DarkGoldRow"}) {
        GameObject& r = *GameObject::Create(side, &coins).Get();
        // The rows' centres are 96 and -136, which is 232 apart, so tiles 230 high leave 2 between
        // the gold and the dark-gold row.
        r.transform().SetLocalPosition({0, side[0] == 'G' ? 96.0f : -136.0f, 0});
        AddCoinTile(r, side[0] == 'G' ? "GoldTile" : "DarkGoldTile");
        (side[0] == 'G' ? popup.goldTileTemplate : popup.darkGoldTileTemplate) = r.FindChild(side[0] == 'G' ? "GoldTile" : "DarkGoldTile")->GetHandle();
    }

    GameObject& bundles = *row.FindChild("BundlePage");
    GameObject& tileObject = *GameObject::Create("bundleWidget", &bundles).Get();
    tileObject.transform().SetLocalPosition({0, -20, 0});
    UI_BundleWidget::Build(tileObject);
    // This is the light tile; SetupBundles copies it for the dark side once dark mode is unlocked.
    popup.bundleWidget = tileObject.AddComponent<UI_BundleWidget>()->GetHandle<UI_BundleWidget>();

    GameObject* page = row.FindChild("GemPage");
    GameObject& mover = *GameObject::Create("GemMover", page).Get();
    // Scrolling moves this parent and leaves the tiles at their local places. It starts at the
    // left rest, which is also where ScrollGems brings it back.
    mover.transform().SetLocalPosition({kGemRowLeftRest, -10, 0});
    popup.gemMover = mover.GetHandle();
    // One tile of the template; set-up fills it and copies it for the other packs.
    GameObject& tile = *GameObject::Create("GemTile", &mover).Get();
    tile.transform().SetLocalPosition({-static_cast<float>(kTileStep), 0, 0});
    PopupLayout::AddSprite(tile, "HeroBoxSquare", kGemTileWidth, 300, 2);
    // The pack's name takes two lines under the tile's rim; the icon stands below it.
    PopupLayout::AddLabel(tile, "Title", "", 17, {0, 110, 0}, kGemTileWidth - 12, 4, Color::White());
    PopupLayout::AddSpriteChild(tile, "Icon", "shop_gems_0", {0, 34, 0}, 84, 84, 3);
    PopupLayout::AddLabel(tile, "Reward", "", 24, {0, -30, 0}, kGemTileWidth - 4, 4, Color::White());
    // Both bonus badges share one place on the tile. BuildGemRow shows one of them or neither,
    // depending on the pack.
    GameObject* b1 = PopupLayout::AddSpriteChild(tile, "gemItemBottom1", "Button_red", {0, -70, 0}, kGemTileWidth - 8, 32, 4)->gameObject().GetHandle().Get();
    PopupLayout::AddLabel(*b1, "Label", "", 18, {0, 8, 0}, kGemTileWidth - 12, 5, Color::White());
    GameObject* b2 = PopupLayout::AddSpriteChild(tile, "gemItemBottom2", "Button_bluewide", {0, -70, 0}, kGemTileWidth - 8, 32, 4)->gameObject().GetHandle().Get();
    PopupLayout::AddLabel(*b2, "Label", "", 18, {0, 8, 0}, kGemTileWidth - 12, 5, Color::White());
    // The double badge sits on the tile's top-right corner inside its rim, so that the last
    // tile's badge stays on the page.
    constexpr int kBadge = 38;
    // The badge's centre is (100 - 38) / 2 = 31, so its right edge falls at 31 + 19 = 50, exactly
    // the tile's own edge.
    PopupLayout::AddSpriteChild(tile, "sale_red", "double_badge", {(kGemTileWidth - kBadge) / 2.0f, 152, 0}, kBadge, kBadge, 6)
        ->gameObject().SetActive(false);
    // The button carries its own DragScrollView so that a swipe beginning on it still moves the
    // pages.
    PopupLayout::AddButton(tile, "Buy", "", {0, -120, 0}, kGemTileWidth - 8, 52, "green", 5)->AddComponent<DragScrollView>();
    popup.gemTileTemplate = tile.GetHandle();
    popup.rightArrow = PopupLayout::AddButton(*page, "RightArrow", ">", {300, -250, 0}, 48, 96, "blue", 8)->GetHandle();
    popup.leftArrow = PopupLayout::AddButton(*page, "LeftArrow", "<", {-300, -250, 0}, 48, 96, "blue", 8)->GetHandle();

    GameObject& dots = *GameObject::Create("Dots", &root).Get();
    dots.transform().SetLocalPosition({0, -245, 0});
    for (int i = 0; i < kPages; ++i) {
        // Four dots at -45, -15, 15 and 45 are centred under the pages; a change of kPages would
        // need a new starting offset.
        Sprite* dot = PopupLayout::AddSpriteChild(dots, "Dot" + std::to_string(i), "page_dot",
                                                  {-45.0f + 30.0f * static_cast<float>(i), 0, 0}, 18, 18, 62);
        dot->SetColor({kIdleDot.r, kIdleDot.g, kIdleDot.b, 0.5f});
        // The dot's position in the list is its page index, which UpdateTrayNode compares with the
        // centred page.
        popup.pageDots.push_back(dot->gameObject().GetHandle());
    }
    popup.backButton =
        PopupLayout::AddButton(root, "BackButton", LanguageManager::Get("btn_back"), {0, -320, 0}, 240, 88, "green", 8)
            ->GetHandle();
}

// Registration happens here and not in Start, so Instance() already finds the shop before its
// pages are set up.
void UI_ShopPopup::Awake() { Current() = GetHandle<UI_ShopPopup>(); }

// Both tests read the screen state at the moment of the call, so their answer can change while the
// popup is open.
bool UI_ShopPopup::isBattleShop() const { return StateManager::ScreenState() == Enums::ScreenState::Gameplay; }
bool UI_ShopPopup::isShop() const { return StateManager::ScreenState() == Enums::ScreenState::Shop; }

void UI_ShopPopup::Start() {
    InitPopup(Pivot::Center, true);
    Subscribe(true);
    Setup();
}

void UI_ShopPopup::OnDestroy() {
    // The hub holds handlers bound to this object, so they are taken off before it goes away.
    Subscribe(false);
    // Every shop set-up counts as a purchase: closing the store refreshes what it may change.
    if (purchased && !isBattleShop()) RefreshAllNotifiables();
}

// Brings the notices outside the shop up to date. The team popup and the lobby are refreshed if
// they exist, the stalls in any case.
void UI_ShopPopup::RefreshAllNotifiables() {
    if (UI_TeamPopup* team = UI_TeamPopup::Instance().Get()) team->RefreshAllStatus(false);
    StoreManager::RefreshAllStatus();
    if (UI_MainScreen* lobby = UI_MainScreen::Instance().Get()) {
        lobby->CheckForTeamNotification();
        lobby->CheckForShopAndChest();
    }
}

// The store's shop tab listens to the light/dark switches, its leave notice, the top bar's
// page requests and the market purchases; any other shop popup only to its leave notice.
void UI_ShopPopup::Subscribe(bool add) {
    Events* hub = Events::Instance().Get();
    // `subscribed_` keeps a repeated call from adding the handlers twice. When the hub is missing
    // the flag stays as it was, so a later call can still do the work.
    if (!hub || subscribed_ == add) return;
    const bool storeTab = gameObject().Name() == "ShopPopup" && static_cast<bool>(UI_NewStore::instance());
    if (add) {
        if (storeTab) {
            hub->UI_STORE_On_DarkMode.Add(this, &UI_ShopPopup::OnDarkMode);
            hub->UI_On_DarkMode.Add(this, &UI_ShopPopup::OnDarkMode);
            hub->UI_On_FocusOnShop.Add(this, &UI_ShopPopup::UpdateShopFocus);
            hub->UI_On_MarketPurchased.Add(this, &UI_ShopPopup::UpdateShopPriceColors);
        }
    } else {
        // Removal does not ask for `storeTab` again: the store may already be gone when the popup
        // closes, and the answer would then differ from the one at subscription.
        hub->UI_STORE_On_DarkMode.Remove(this, &UI_ShopPopup::OnDarkMode);
        hub->UI_On_DarkMode.Remove(this, &UI_ShopPopup::OnDarkMode);
        hub->UI_On_FocusOnShop.Remove(this, &UI_ShopPopup::UpdateShopFocus);
        hub->UI_On_MarketPurchased.Remove(this, &UI_ShopPopup::UpdateShopPriceColors);
    }
    subscribed_ = add;
}

// Only the closing notice is passed to the store; a call with true ends here.
void UI_ShopPopup::OnLaunchPopup(bool on) {
    if (on) return;
    if (UI_NewStore* store = UI_NewStore::instance().Get()) store->OnLaunchPopup(on);
}

// Entry i belongs to the i-th amount and price in Tuning. The table also caps the row, since
// BuildCoinRow takes the shortest of the three lengths.
const std::array<std::string, 3>& UI_ShopPopup::CoinPackageNames() {
    static const std::array<std::string, 3> names{"shop_gold_pouch", "shop_gold_bucket", "shop_gold_wagon"};
    return names;
}

const std::array<std::string, 3>& UI_ShopPopup::dark_CoinPackageNames() {
    static const std::array<std::string, 3> names{"dark_shop_gold_pouch", "dark_shop_gold_bucket", "dark_shop_gold_wagon"};
    return names;
}

// BuildCoinRow does not count this table when it limits the number of tiles, so it must be no
// shorter than the name tables. An empty tag means that the pack shows no saving.
const std::array<std::string, 3>& UI_ShopPopup::CoinPackageTags() {
    static const std::array<std::string, 3> tags{"", "25%", "35%"};
    return tags;
}

void UI_ShopPopup::LayOutPages() {
    const int W = 720;
    // In whole numbers: (720 - 640) / 8 = 10, 360 + 10 - 228 = 142, half of that is 71, and 360 -
    // 71 = 289. Added to the template step of 431 this gives 720, one screen.
    const int step = W / 2 - (W / 2 + (W - 640) / 8 - 228) / 2;
    for (std::size_t i = 0; i < pageObjects.size(); ++i)
        if (GameObject* page = pageObjects[i].Get()) {
            Vec3 pos = page->transform().LocalPosition();
            // The shift is added to the present position, so a second run would push the pages
            // further apart. Page 2 goes from 862 by 578 to 1440, two screens from the first.
            pos.x += static_cast<float>(static_cast<int>(i) * step);
            page->transform().SetLocalPosition(pos);
            page->SetActive(true);
        }
}

void UI_ShopPopup::Setup() {
    // Read once, so that the choice of set-up and the dark-mode step at the end agree on the
    // state.
    const Enums::ScreenState state = StateManager::ScreenState();
    LayOutPages();
    // Must be set before the set-up calls below, because CenterOn returns at once while it is
    // false.
    setUp = true;
    Handle<UI_ShopPopup> self = GetHandle<UI_ShopPopup>();
    // The callback is installed before the first centring, so that this centring already reaches
    // the dots and the selection.
    if (CenterOnChild* centerer = pageCenterer.Get())
        centerer->onCenter = [self](GameObject* page) {
            if (UI_ShopPopup* p = self.Get()) p->UpdateCenteredPage(page);
        };
    if (state == Enums::ScreenState::Shop) {
        // A re-issued shop order was delivered by the store when it opened.
        SetupShopScreen();
    } else if (state == Enums::ScreenState::Gameplay) {
        SetupBattleShop();
    } else {
        // In any other state no tiles are made, yet the code goes on to register the back button,
        // so the popup can still be closed.
        Log::Warning("Chests/Shop Screen fault");
    }
    RegisterButton(backButton.Get(), [self] {
        if (UI_ShopPopup* p = self.Get()) p->OnBackButton();
    }, true);
    // The hint is on until the preference is stored as 0, which ScrollRight does at the first tap
    // on the right arrow.
    showArrowBounce = Preferences::GetInt("gemArrow", 1) != 0;
    if (showArrowBounce) StartCoroutine(_HighlightGemButton());
    // Comes last because it recolours things made above: the gem tiles, the bundle tiles and the
    // market cards.
    if (UserProfile::IsDarkModeUnlocked() && state == Enums::ScreenState::Shop) UpdateDarkVisuals(StateManager::DarkMode());
}

void UI_ShopPopup::SetupShopScreen() {
    // The bundle page is shown once to a player past the bundle level, until the bundle
    // rotation restarts and asks for it again.
    if (UserProfile::XPLevel() > Tuning::BundleNotiXpFilter && Preferences::GetInt(UserProfile::BundleNotifyKey, 1) != 0) {
        ShopPage = ShopPages::BuyBundles;
        Preferences::SetInt(UserProfile::BundleNotifyKey, 0);
        if (UI_MainScreen* lobby = UI_MainScreen::Instance().Get()) lobby->CheckForShopAndChest();
    } else {
        // Otherwise the market's tutorial moment, once, then the last page shown or the first open one.
        if (TutorialManager::IsTutorialAvailable() && !TutorialManager::IsTutorialOn() && Tuning::IsMarketUnlocked() &&
            TutorialManager::RequestMoment(Enums::TutorialMoment::MarketUnlock)) {
            // The tutorial moment stands last in the condition, so it is requested only when the
            // market is open, tutorials are available and none is running.
            ShopPage = ShopPages::Market;
            if (UI_MainScreen* lobby = UI_MainScreen::Instance().Get()) lobby->CheckForShopAndChest();
        }
        if (ShopPage == ShopPages::None) ShopPage = Tuning::IsMarketUnlocked() ? ShopPages::Market : ShopPages::BuyCoins;
    }
    BuildCoinRow(false);
    // While dark mode is locked the dark row holds nothing but its blank template, which is
    // hidden.
    if (UserProfile::IsDarkModeUnlocked()) BuildCoinRow(true);
    else if (GameObject* t = darkGoldTileTemplate.Get()) t->SetActive(false);
    BuildGemRow(false);
    SetupBundles();
    SetupMarket();
    // Has to follow the coin and gem rows: it walks the price labels and tiles they collected and
    // would find none before them.
    UpdateShopPriceColors();
    CheckForMarketTimer();
    // Centring comes after the tiles are built and uses the page chosen at the top.
    CenterOn(ShopPage);
}

// Before set-up there is nothing to centre: set-up centres on ShopPage.
void UI_ShopPopup::CenterOn(ShopPages page) {
    if (!setUp || page == ShopPages::None) return;
    ShopPage = page;
    centered = page;
    GameObject* target = Page(page);
    CenterOnChild* centerer = pageCenterer.Get();
    if (!target || !centerer) return;
    // The first centring is instant; later ones spring there.
    const float strength = centerer->springStrength;
    // `trayFirstsy` stays true until UpdateTrayNode has run to its end once. The raised strength
    // applies to this one call and is put back right after it, since later moves use the same
    // field.
    if (trayFirstsy) centerer->springStrength = 1000;
    centerer->CenterOn(target);
    centerer->springStrength = strength;
}

void UI_ShopPopup::UpdateShopFocus(ShopPages page) {
    // Page requests are dropped outside the shop screen, where pages may be unfilled or hidden,
    // and also when the page is already current.
    if (!isShop() || page == ShopPage) return;
    CenterOn(page);
}

GameObject* UI_ShopPopup::Page(ShopPages page) const {
    // The enumerator is the index. A value such as None that falls outside the list, or a page
    // that no longer exists, gives null, so callers check the result.
    const int i = static_cast<int>(page);
    if (i < 0 || i >= static_cast<int>(pageObjects.size())) return nullptr;
    return pageObjects[static_cast<std::size_t>(i)].Get();
}

void UI_ShopPopup::UpdateCenteredPage(GameObject* page) {
    // Stays -1 for a null page or an object that is not one of the pages; the dots and the
    // selection are then left alone.
    int index = -1;
    for (std::size_t i = 0; i < pageObjects.size(); ++i)
        if (page && pageObjects[i].Get() == page) index = static_cast<int>(i);
    if (index < 0) {
        Log::Warning("UpdateCenteredPage index problem");
        return;
    }
    UpdateTrayNode(index);
    if (index != selection) {
        // A selection of -1 means no page has been centred yet, so opening the shop is silent.
        // Later changes play the slide sound, while a repeated callback for the same page does
        // not.
        if (selection != -1) PlaySfx(AudioConfig::SlideSoftReverse);
        selection = index;
    }
}

void UI_ShopPopup::UpdateTrayNode(int index) {
    if (!trayFirstsy && index == static_cast<int>(ShopPage) && centered == ShopPage) return;
    if (index >= 0 && index < kPages) {
        // A page reached by swiping becomes ShopPage here. The arrow hint and UpdateShopFocus both
        // rely on it naming the page in view.
        ShopPage = static_cast<ShopPages>(index);
        centered = ShopPage;
    }
    for (std::size_t i = 0; i < pageDots.size(); ++i) {
        GameObject* dot = pageDots[i].Get();
        Widget* w = dot ? dot->GetComponent<Widget>() : nullptr;
        if (!w) continue;
        if (static_cast<int>(i) == index) {
            w->SetColor(Color::White());
            // The punch is a passing emphasis on the newly lit dot; its colour is what marks the
            // page afterwards.
            Tweens::PunchScale(*dot, 1.0f, 0.3f, 4, 0.5f);
        } else {
            w->SetColor({kIdleDot.r, kIdleDot.g, kIdleDot.b, 0.5f});
        }
    }
    // From here on CenterOn uses the ordinary spring instead of the instant move.
    trayFirstsy = false;
}

void UI_ShopPopup::SetupBattleShop() {
    // Whatever page was shown before, the battle shop opens on the gems.
    ShopPage = ShopPages::BuyGems;
    BuildGemRow(true);
    // The battle shop sells gem packs only: the other pages and the page dots are hidden.
    for (int i = 0; i < kPages; ++i)
        if (GameObject* page = Page(static_cast<ShopPages>(i))) page->SetActive(i == static_cast<int>(ShopPages::BuyGems));
    if (GameObject* dots = gameObject().FindChild("Dots")) dots->SetActive(false);
    // The page scroller is off: the gem page cannot be swiped away (its row still scrolls
    // with its arrows).
    if (GameObject* pages = gameObject().FindChild("Pages"))
        if (ScrollView* scroller = pages->GetComponent<ScrollView>()) scroller->SetEnabled(false);
    // The gem page keeps its place in the row, two screens from the first page, so it has to be
    // centred even though the others are hidden.
    CenterOn(ShopPage);
}

void UI_ShopPopup::BuildCoinRow(bool dark) {
    GameObject* tmpl = (dark ? darkGoldTileTemplate : goldTileTemplate).Get();
    if (!tmpl || !tmpl->Parent()) {
        Log::Warning("UI_ShopPopup: the coin page has no tile template; no gold is offered");
        return;
    }
    GameObject* row = tmpl->Parent();
    const Tuning::IntArray amounts = dark ? Tuning::DarkShopCoinPackages() : Tuning::ShopCoinPackages();
    const Tuning::IntArray prices = dark ? Tuning::DarkShopCoinPackagesPrices() : Tuning::ShopCoinPackagesPrices();
    const auto& names = dark ? dark_CoinPackageNames() : CoinPackageNames();
    const auto& tags = CoinPackageTags();
    // The template's distance from the centre is the step: at -210 the tiles go to -210, 0 and
    // 210.
    const int s = std::abs(static_cast<int>(tmpl->transform().LocalPosition().x));
    // The shortest table decides, so a table with fewer entries yields fewer tiles instead of a
    // read past its end.
    const std::size_t count = std::min({amounts.size(), prices.size(), names.size()});
    auto& tiles = dark ? dark_SC_Gos : SC_Gos;
    auto& labels = dark ? dark_SC_Price_labels : SC_Price_labels;
    // Both lists are emptied and refilled together: position i in either one belongs to pack i,
    // which the price colours and GoldTile depend on.
    tiles.clear();
    labels.clear();
    Handle<UI_ShopPopup> self = GetHandle<UI_ShopPopup>();
    for (std::size_t i = 0; i < count; ++i) {
        // The last tile is the template itself, the others its copies.
        GameObject* tile = i + 1 == count ? tmpl : GameObject::Instantiate(*tmpl, row).Get();
        // Using the template last matters: copies made from it are still blank, and with three
        // packs tiles 0 and 1 are copies while tile 2 is the template. The free-gold component
        // added to tile 0 therefore does not spread to the others.
        tile->SetName(std::string(dark ? "DarkGoldTile" : "GoldTile") + std::to_string(i));
        tile->transform().SetLocalPosition({static_cast<float>(-s + static_cast<int>(i) * s), 0, 0});
        auto label = [tile](const char* name) {
            GameObject* o = tile->FindChild(name);
            return o ? o->GetComponent<Label>() : nullptr;
        };
        if (Label* l = label("Title")) l->SetText(LanguageManager::Get(names[i]));
        // The tag "25%" becomes the translated saving text, a space and 25%; the first pack's
        // empty tag clears the line.
        if (Label* l = label("Bottom")) l->SetText(tags[i].empty() ? "" : LanguageManager::Get("shop_gem_save") + " " + tags[i]);
        if (Label* l = label("Price")) l->SetText(Grouped(prices[i]));
        if (Label* l = label("Reward")) l->SetText(Grouped(amounts[i]));
        if (GameObject* icon = tile->FindChild("Icon"))
            if (Sprite* sp = icon->GetComponent<Sprite>()) {
                sp->SetSpriteName(std::string(dark ? "dark_shop_coins_" : "shop_coins_") + std::to_string(i));
                // Follows the new sprite name, because the size is taken from the picture the
                // widget now shows.
                sp->MakePixelPerfect();
            }
        // The price label is the tile's first label, depth first.
        labels.push_back(Core::FindComponent<Label>(tile, true) ? Core::FindComponent<Label>(tile, true)->GetHandle<Label>()
                                                                : Handle<Label>());
        tiles.push_back(tile->GetHandle());
        // The light row's first tile is the daily free gold: the free-gold tile takes it over.
        if (!dark && i == 0) {
            auto* free = tile->AddComponent<Quillmoor_ShopGoldItem>();
            Quillmoor_ShopGoldItem::Build(*tile, *free, tile->FindChild("Price"));
            free->InitData(0);
            // The free tile skips the BuyGold handler below. It was already added to both lists,
            // so the positions of the paid packs stay unchanged.
            continue;
        }
        // A constant for this round, which the handler copies; the loop counter itself has moved
        // on by the time of a tap.
        const int index = static_cast<int>(i);
        RegisterButton(tile, [self, index, dark] {
            if (UI_ShopPopup* shop = self.Get()) dark ? shop->BuyDarkGold(index) : shop->BuyGold(index);
        }, true);
    }
}

void UI_ShopPopup::SetupBundles() {
    // Asked once, so the light and the dark tile start in the same mode.
    const bool cooldown = UserProfile::CheckForBundleCooldown();
    UI_BundleWidget* light = bundleWidget.Get();
    if (!light) {
        Log::Warning("UI_ShopPopup: the bundle page has no tile");
        return;
    }
    if (UserProfile::IsDarkModeUnlocked() && light->gameObject().Parent()) {
        // The dark tile is copied before the light one is initialised at the end, so it does not
        // take over the light side's contents.
        GameObject* copy = GameObject::Instantiate(light->gameObject(), light->gameObject().Parent()).Get();
        copy->SetName(light->gameObject().Name() + "_DARK");
        UI_BundleWidget* dark = copy->GetComponent<UI_BundleWidget>();
        bundleWidget_Dark = dark ? dark->GetHandle<UI_BundleWidget>() : Handle<UI_BundleWidget>();
        if (dark) cooldown ? dark->InitWithCooldown(true) : dark->Init(true);
    }
    cooldown ? light->InitWithCooldown(false) : light->Init(false);
}

// Null for the dark side as long as SetupBundles has made no dark tile.
UI_BundleWidget* UI_ShopPopup::BundleTile(bool dark) const { return (dark ? bundleWidget_Dark : bundleWidget).Get(); }

// A dark tile exists only once the dark side is open: a confirmation for it before then is
// logged and changes nothing.
void UI_ShopPopup::UpdateBundleWidget(int side) {
    // Side 0 means dark, -1 means the side now shown, and any other value means light. With -1 and
    // dark mode on, the dark tile is confirmed.
    const bool dark = side == 0 || (side == -1 && StateManager::DarkMode());
    if (UI_BundleWidget* tile = BundleTile(dark)) tile->PurchaseConfirmed();
    else Log::Warning("UI_ShopPopup: no " + std::string(dark ? "dark" : "light") + " bundle tile to confirm");
}

void UI_ShopPopup::SetupMarket() {
    GameObject* light = marketCardTemplate.Get();
    GameObject* dark = darkMarketCardTemplate.Get();
    if (!Tuning::IsMarketUnlocked()) {
        // Only the cards are hidden here; the padlock and the level text come from
        // CheckForMarketTimer.
        if (light) light->SetActive(false);
        if (dark) dark->SetActive(false);
        return;
    }
    auto build = [this](GameObject* tmpl, bool isDark, std::vector<Handle<UI_MarketItem>>& cards) {
        cards.clear();
        if (!tmpl || !tmpl->Parent()) return;
        GameObject* row = tmpl->Parent();
        // The copies are made before any card is filled, so none inherits another's offer.
        std::vector<GameObject*> made{tmpl};
        for (int slot = 1; slot < 3; ++slot) made.push_back(GameObject::Instantiate(*tmpl, row).Get());
        for (int slot = 0; slot < 3; ++slot) {
            GameObject* card = made[static_cast<std::size_t>(slot)];
            card->SetName("MarketItem" + std::to_string(slot));
            Vec3 pos = card->transform().LocalPosition();
            // The slots stand at -marketgap, 0 and marketgap. These are units of the card row,
            // whose scale of 3 triples the distance on the page.
            pos.x = static_cast<float>(marketgap * (slot - 1));
            card->transform().SetLocalPosition(pos);
            if (UI_MarketItem* item = card->GetComponent<UI_MarketItem>()) {
                item->InitItem(slot, this, isDark);
                // A card without a UI_MarketItem is left out, so a position in this list is a slot
                // number only while all three have one.
                cards.push_back(item->GetHandle<UI_MarketItem>());
            }
        }
    };
    build(light, false, marketCards);
    // The dark cards are filled only once dark mode is unlocked; until then their template is
    // hidden.
    if (UserProfile::IsDarkModeUnlocked()) build(dark, true, darkMarketCards);
    else if (dark) dark->SetActive(false);
}

std::vector<UI_MarketItem*> UI_ShopPopup::MarketCards(bool dark) const {
    // Cards that no longer exist are passed over, so the result can be shorter than the stored
    // list and holds no null.
    std::vector<UI_MarketItem*> out;
    for (const auto& h : dark ? darkMarketCards : marketCards)
        if (UI_MarketItem* c = h.Get()) out.push_back(c);
    return out;
}

GameObject* UI_ShopPopup::GoldTile(int index, bool dark) const {
    const auto& tiles = dark ? dark_SC_Gos : SC_Gos;
    // An index outside the row gives null, which lets the Buy methods pass on the index they were
    // given without a check.
    return index >= 0 && index < static_cast<int>(tiles.size()) ? tiles[static_cast<std::size_t>(index)].Get() : nullptr;
}

Label* UI_ShopPopup::GoldPriceLabel(int index, bool dark) const {
    const auto& labels = dark ? dark_SC_Price_labels : SC_Price_labels;
    return index >= 0 && index < static_cast<int>(labels.size()) ? labels[static_cast<std::size_t>(index)].Get() : nullptr;
}

void UI_ShopPopup::UpdateShopPriceColors() {
    // The battle shop has no gold rows to colour, so nothing below applies there, including the
    // mark for the refresh.
    if (!isShop()) return;
    // A pack whose first purchase still doubles its gems shows the double badge.
    const Tuning::IntArray order = Tuning::ShopGemOrder();
    for (std::size_t p = 0; p < HC_Gos.size() && p < order.size(); ++p)
        if (GameObject* tile = HC_Gos[p].Get())
            if (GameObject* badge = tile->FindChild("sale_red")) badge->SetActive(!UserProfile::GetDoubleGemsState(order[p]));
    auto colour = [](const std::vector<Handle<Label>>& labels, const Tuning::IntArray& prices) {
        for (std::size_t i = 0; i < labels.size() && i < prices.size(); ++i)
            if (Label* l = labels[i].Get()) {
                // A tween still running on the label is finished first, so that it cannot write
                // over the colour set next.
                Tweens::Complete(&l->gameObject());
                // Red means too few gems. Having exactly the price is enough: 500 gems against a
                // price of 500 keeps the normal colour.
                l->SetColor(UserProfile::Gems() < prices[i] ? kRed : kGemPriceColor);
            }
    };
    colour(SC_Price_labels, Tuning::ShopCoinPackagesPrices());
    if (UserProfile::IsDarkModeUnlocked()) colour(dark_SC_Price_labels, Tuning::DarkShopCoinPackagesPrices());
    // Set whether or not anything was bought, and this method also runs at set-up. OnDestroy reads
    // the flag to decide on refreshing the lobby's notices.
    purchased = true;
}

void UI_ShopPopup::CheckForMarketTimer() {
    Label* timer = marketTimer.Get();
    if (Tuning::IsMarketUnlocked()) {
        // The refresh check comes first, so the time read next already belongs to the new offers
        // if the old ones have run out.
        UserProfile::CheckForLootRefresh();
        // The two sides have separate countdowns. As an example of the text, 7500 seconds are 2
        // full hours with 300 left over, shown as 2h 5min; the seconds are dropped.
        const int secs = StateManager::DarkMode() ? UserProfile::RefreshDarkSecs() : UserProfile::RefreshSecs();
        if (timer)
            timer->SetText("[D5C8E2FF]" + LanguageManager::Get("shop_market_newitems") + "[-] " + std::to_string(secs / 3600) +
                           "h " + std::to_string((secs % 3600) / 60) + "min");
        return;
    }
    // A locked market is greyed and shows the level that opens it.
    if (GameObject* lock = marketLock.Get()) lock->SetActive(true);
    if (Label* l = marketLockLabel.Get())
        l->SetText(std::to_string(Tuning::MarketUnlockLevel));
    if (GameObject* page = Page(ShopPages::Market))
        if (Sprite* frame = page->GetComponent<Sprite>()) frame->SetColor({0.471f, 0.545f, 0.714f, 1});
    // A locked market has no offers to wait for, so the countdown is cleared.
    if (timer) timer->SetText("");
}

void UI_ShopPopup::OnDarkMode(bool on) {
    // A hidden shop ignores the switch.
    if (!gameObject().ActiveInHierarchy()) return;
    UpdateDarkVisuals(on);
    // The timer text is written again because the light and the dark market renew at different
    // times.
    if (isShop()) CheckForMarketTimer();
}

// Only the current side's market cards and dark-gold or gold emphasis show; both rows of
// gold stay, as both are bought with gems.
void UI_ShopPopup::UpdateDarkVisuals(bool isDark) {
    darkVisualsStatue = isDark;
    const std::string suffix = isDark ? "Dark" : "";
    // The frames are tinted in any state; what follows needs the shop's own tiles and is skipped
    // elsewhere.
    for (const auto& h : pageObjects)
        if (GameObject* page = h.Get())
            if (Sprite* frame = page->GetComponent<Sprite>()) frame->SetColor(isDark ? Color{0.55f, 0.52f, 0.7f, 1} : PopupLayout::kParchment);
    if (!isShop()) return;
    Log::Info("  bundleWidget_Dark OnDarkMode ");
    const bool unlocked = UserProfile::IsDarkModeUnlocked();
    // The template is one of the three cards, so switching its parent shows or hides the whole
    // side. While dark mode is locked the light cards stay, even if `isDark` is true.
    if (GameObject* light = marketCardTemplate.Get())
        if (GameObject* cards = light->Parent())
            cards->SetActive(!isDark || !unlocked);
    if (GameObject* dark = darkMarketCardTemplate.Get())
        if (GameObject* cards = dark->Parent())
            cards->SetActive(isDark && unlocked);
    for (const auto& h : HC_Gos)
        if (GameObject* tile = h.Get())
            if (Sprite* sp = tile->GetComponent<Sprite>()) sp->SetSpriteName("HeroBoxSquare" + suffix);
    // Both tiles are told the new side. Before dark mode is unlocked the second handle is empty
    // and is passed over.
    for (const Handle<UI_BundleWidget>& h : {bundleWidget, bundleWidget_Dark})
        if (UI_BundleWidget* tile = h.Get()) tile->OnDarkMode(isDark);
}

void UI_ShopPopup::BuildGemRow(bool battle) {
    Handle<UI_ShopPopup> self = GetHandle<UI_ShopPopup>();
    // The row starts at its left rest, where the left arrow has nowhere to go, so it begins
    // dimmed.
    if (GameObject* left = leftArrow.Get())
        if (Widget* w = left->GetComponent<Widget>()) w->SetColor(Color{arrowAlpha, arrowAlpha, arrowAlpha, 1});
    RegisterButton(rightArrow.Get(), [self] {
        if (UI_ShopPopup* p = self.Get()) p->ScrollRight();
    }, true);
    RegisterButton(leftArrow.Get(), [self] {
        if (UI_ShopPopup* p = self.Get()) p->ScrollLeft();
    }, true);
    GameObject* tmpl = gemTileTemplate.Get();
    GameObject* mover = gemMover.Get();
    if (!tmpl || !mover) {
        Log::Warning("UI_ShopPopup: the gem page has no tile template; no gem pack is offered");
        return;
    }
    // `order` maps a tile's position to a pack number, and the other tables are read by pack
    // number. If order[0] were 3, the first tile would show amount, name, bonus and icon of pack
    // 3.
    const Tuning::IntArray order = Tuning::ShopGemOrder(), packs = Tuning::ShopGemPackages(),
                           sale = Tuning::ShopGemPackages_sale();
    const bool pay = OrsinaSDKManager::GetInstance()->isOpenPay();
    const int s = std::abs(static_cast<int>(tmpl->transform().LocalPosition().x));
    const std::size_t count = order.size();
    HC_Gos.clear();
    for (std::size_t p = 0; p < count; ++p) {
        const int k = order[p];
        if (k < 0 || k >= static_cast<int>(packs.size())) {
            Log::Warning("UI_ShopPopup: gem position " + std::to_string(p) + " names no pack " + std::to_string(k));
            continue;
        }
        const std::size_t ku = static_cast<std::size_t>(k);
        // The last tile is the template itself, the others its copies.
        GameObject* tile = p + 1 == count ? tmpl : GameObject::Instantiate(*tmpl, mover).Get();
        tile->SetName("GemTile" + std::to_string(p));
        tile->transform().SetLocalPosition({static_cast<float>(-s + static_cast<int>(p) * s), 0, 0});
        if (Label* l = tile->FindChild("Title") ? tile->FindChild("Title")->GetComponent<Label>() : nullptr)
            l->SetText(LanguageManager::Get(GemPackageNames()[ku]));
        if (Label* l = tile->FindChild("Reward") ? tile->FindChild("Reward")->GetComponent<Label>() : nullptr)
            l->SetText(Grouped(packs[ku]));
        // Packs 4 and 5 show the first badge, 1 to 3 the second, pack 0 neither: the bonus with
        // "%" in the store, the bare number in the battle's shop.
        GameObject* first = tile->FindChild("gemItemBottom1");
        GameObject* second = tile->FindChild("gemItemBottom2");
        if (first) first->SetActive(k >= 4);
        if (second) second->SetActive(k >= 1 && k <= 3);
        for (GameObject* badge : {first, second})
            if (badge && badge->ActiveSelf())
                if (Label* l = badge->FindChild("Label") ? badge->FindChild("Label")->GetComponent<Label>() : nullptr)
                    l->SetText(ku < sale.size() ? std::to_string(sale[ku]) + (battle ? "" : "%") : "");
        // The battle's shop always prices the standard products; the store the current ones.
        const auto& products = battle ? Purchaser::kProductIDConsumablesStandard() : Purchaser::kProductIDConsumables();
        // A price is shown only when payment is open and the pack has a product; otherwise the
        // button carries the "getReward" text.
        const std::string price = pay && ku < products.size() ? Quillmoor_PayConfig::GetShowPriceByPayName(products[ku])
                                                              : LanguageManager::Get("getReward");
        // The path follows the children that AddButton makes under "Buy", so a change of its
        // structure has to be repeated here.
        if (GameObject* caption = tile->FindChild("Buy/Face/Caption"))
            if (Label* l = caption->GetComponent<Label>()) l->SetText(price);
        if (GameObject* icon = tile->FindChild("Icon"))
            if (Sprite* sp = icon->GetComponent<Sprite>()) sp->SetSpriteName("shop_gems_" + std::to_string(k));
        // The handler keeps the tile's position, and BuyGems turns it into the pack number when
        // tapped.
        const int position = static_cast<int>(p);
        RegisterButton(tile->FindChild("Buy"), [self, position] {
            if (UI_ShopPopup* shop = self.Get()) shop->BuyGems(position);
        }, true);
        HC_Gos.push_back(tile->GetHandle());
    }
}

void UI_ShopPopup::BuyGems(int position) {
    const Tuning::IntArray order = Tuning::ShopGemOrder();
    // Checked before the sound and the purchase mark, so a wrong position has no effect beyond the
    // log line.
    if (position < 0 || position >= static_cast<int>(order.size())) {
        Log::Warning("UI_ShopPopup: no gem tile " + std::to_string(position));
        return;
    }
    const int k = order[static_cast<std::size_t>(position)];
    PlaySfx(AudioConfig::GemCollect);
    // Marks the attempt, not its success: the notices are refreshed on closing even if the player
    // cancels.
    purchased = true;
    // In battle the cinematic manager takes the purchase. If there is none, the call falls through
    // to the confirmation dialog, which likewise receives the pack number and not the position.
    if (isBattleShop()) {
        if (CinematicManager* cinematic = CinematicManager::Instance().Get()) {
            cinematic->AttemptGemsPurchase(k);
            return;
        }
    }
    if (UI_ConfirmationPopup* dialog = UI_ConfirmationPopup::Instance().Get()) dialog->AttemptGemsPurchase(k);
    else Log::Warning("PURCHASE ERROR - STORE NOT FOUND");
}

// The dialog takes over the purchase, while this method adds the sound and the tile's punch. Both
// happen even when no dialog exists and only a warning is logged.
void UI_ShopPopup::BuyGold(int index) {
    PlaySfx(AudioConfig::GemCollect);
    purchased = true;
    if (UI_ConfirmationPopup* dialog = UI_ConfirmationPopup::Instance().Get()) dialog->LaunchBuyCoins(index);
    else Log::Warning("PURCHASE ERROR - STORE NOT FOUND");
    if (GameObject* tile = GoldTile(index, false)) Tweens::PunchScale(*tile, 0.05f, 0.2f, 3, 0.5f);
}

// Index 0 is an ordinary purchase here, unlike in the light row, where the first tile gives the
// free gold.
void UI_ShopPopup::BuyDarkGold(int index) {
    PlaySfx(AudioConfig::GemCollect);
    purchased = true;
    if (UI_ConfirmationPopup* dialog = UI_ConfirmationPopup::Instance().Get()) dialog->LaunchBuyDarkCoins(index);
    else Log::Warning("PURCHASE ERROR - STORE NOT FOUND");
    if (GameObject* tile = GoldTile(index, true)) Tweens::PunchScale(*tile, 0.05f, 0.2f, 3, 0.5f);
}

void UI_ShopPopup::ScrollRight() {
    // The first tap shows that the player has found the arrow. The field ends the running hint,
    // and the preference keeps it from starting again the next time the shop opens.
    if (showArrowBounce) {
        showArrowBounce = false;
        Preferences::SetInt("gemArrow", 0);
    }
    ScrollGems(true);
}

void UI_ShopPopup::ScrollLeft() { ScrollGems(false); }

// Bounces the right arrow as a hint, first after 2 seconds and then at intervals of 5. The loop
// ends once ScrollRight clears the flag or the arrow is gone.
Routine UI_ShopPopup::_HighlightGemButton() {
    co_await Wait::Seconds(2.0f);
    while (showArrowBounce && rightArrow) {
        // The loop keeps running while the gem page is out of view or the row stands at its right
        // end; it just leaves the bounce out.
        if (!gemRight && ShopPage == ShopPages::BuyGems)
            if (GameObject* arrow = rightArrow.Get()) Tweens::PunchScale(*arrow, 0.2f, 0.8f, 10, 1);
        co_await Wait::Seconds(5.0f);
    }
}

void UI_ShopPopup::ScrollGems(bool right) {
    // The row has two rests, and a tap towards the one it already holds does nothing, not even a
    // sound.
    if (gemRight == right) return;
    PlaySfx(AudioConfig::TickHigh);
    gemRight = right;
    GameObject* tapped = (right ? rightArrow : leftArrow).Get();
    GameObject* other = (right ? leftArrow : rightArrow).Get();
    // The tapped arrow is dimmed because its end is now reached, and the other one lights up as
    // the way back.
    if (Widget* w = tapped ? tapped->GetComponent<Widget>() : nullptr) w->SetColor(Color{arrowAlpha, arrowAlpha, arrowAlpha, 1});
    if (Widget* w = other ? other->GetComponent<Widget>() : nullptr) w->SetColor(Color::White());
    if (GameObject* mover = gemMover.Get()) {
        // An earlier move is stopped first, so that two tweens do not pull the row in different
        // directions.
        Tweens::Kill(mover);
        // The target is worked out from the left rest and not from the present position, so a tap
        // in the middle of a move still ends exactly at a rest.
        Tweens::MoveLocalX(*mover, right ? kGemRowLeftRest - static_cast<float>(gemMoverGap) : kGemRowLeftRest, 0.4f)
            ->SetEase(Ease::OutQuart);
    }
}

void UI_ShopPopup::OnBackButton() {
    if (isBattleShop()) {
        // The popup may still be there for a moment after the first tap; `clicked` keeps a second
        // tap from closing it again.
        if (clicked) return;
        clicked = true;
        QuitPopup(true);
        return;
    }
    const Enums::ScreenState state = StateManager::ScreenState();
    // On these screens leaving means changing the state, with no QuitPopup here. A player who came
    // from the level details returns there, and any other previous state leads to the main lobby.
    if (state == Enums::ScreenState::Shop || state == Enums::ScreenState::Chests)
        StateManager::GoTo(StateManager::PreviousState() == Enums::ScreenState::LevelDetails
                               ? Enums::ScreenState::LevelDetails
                               : Enums::ScreenState::MainLobby);
    else {
        // Opened for the gem-shop state, where it builds no page: it closes back to where the
        // player came from rather than leaving them on an empty screen.
        if (clicked) return;
        clicked = true;
        QuitPopup(true);
        // Only the gem-shop state is stepped back from; in any other remaining state the popup
        // closes and the screen stays as it is.
        if (state == Enums::ScreenState::GemShop) StateManager::GoToPrevious();
    }
}

}  // namespace qm
