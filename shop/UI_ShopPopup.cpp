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
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "sdk/OrsinaSDKManager.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/popups/PopupLayout.h"
#include "shell/state/StateManager.h"
#include "shell/text/LanguageManager.h"
#include "profile/UserProfile.h"
#include "lobby/UI_MainScreen.h"
#include "shop/Purchaser.h"
#include "shop/UI_ConfirmationPopup.h"
#include "shop/UI_NewStore.h"
#include "tutorial/TutorialManager.h"

namespace qm {

namespace {

Handle<UI_ShopPopup>& Current() {
    static Handle<UI_ShopPopup> h;
    return h;
}

// "#,##0": thousands grouped with commas.
std::string Grouped(int value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<std::size_t>(i), ",");
    return (value < 0 ? "-" : "") + digits;
}

void PlaySfx(const char* clip) {
    if (SoundManager* sound = SoundManager::Instance().Get()) sound->PlaySfx(clip);
}

constexpr int kTileStep = 120;  // the gem tile template's |x|

}  // namespace

Handle<UI_ShopPopup> UI_ShopPopup::Instance() { return Current(); }

bool UI_ShopPopup::ShopExists() { return static_cast<bool>(Current()) || static_cast<bool>(UI_NewStore::instance()); }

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

const std::array<std::string, 6>& UI_ShopPopup::GemPackageNames() {
    static const std::array<std::string, 6> names{"shop_gem_pile",   "shop_gem_pouch", "shop_gem_bucket",
                                                  "shop_gem_barrel", "shop_gem_crate", "shop_gem_wagon"};
    return names;
}

void UI_ShopPopup::Build(GameObject& root, UI_ShopPopup& popup) {
    // Over the revive offer (drawn at 40), whose dimmed backdrop stays behind the shop.
    PopupLayout::AddPanel(root, 60);
    GameObject* page = PopupLayout::AddWindow(root, LanguageManager::Get("shop_gems_page"), {0, 60, 0}, 700, 560, 0);
    page->SetName("GemPage");
    GameObject& mover = *GameObject::Create("GemMover", page).Get();
    mover.transform().SetLocalPosition({-180, -10, 0});
    popup.gemMover = mover.GetHandle();
    // One tile of the template; set-up fills it and copies it for the other packs.
    GameObject& tile = *GameObject::Create("GemTile", &mover).Get();
    tile.transform().SetLocalPosition({-static_cast<float>(kTileStep), 0, 0});
    PopupLayout::AddSprite(tile, "HeroBoxSquare", 112, 300, 2);
    PopupLayout::AddLabel(tile, "Title", "", 18, {0, 130, 0}, 108, 4, PopupLayout::kInk);
    PopupLayout::AddSpriteChild(tile, "Icon", "shop_gems_0", {0, 40, 0}, 96, 96, 3);
    PopupLayout::AddLabel(tile, "Reward", "", 24, {0, -30, 0}, 108, 4, PopupLayout::kInk);
    GameObject* b1 = PopupLayout::AddSpriteChild(tile, "gemItemBottom1", "Button_red", {0, -70, 0}, 100, 32, 4)->gameObject().GetHandle().Get();
    PopupLayout::AddLabel(*b1, "Label", "", 18, {0, 8, 0}, 96, 5, Color::White());
    GameObject* b2 = PopupLayout::AddSpriteChild(tile, "gemItemBottom2", "Button_blue", {0, -70, 0}, 100, 32, 4)->gameObject().GetHandle().Get();
    PopupLayout::AddLabel(*b2, "Label", "", 18, {0, 8, 0}, 96, 5, Color::White());
    PopupLayout::AddButton(tile, "Buy", "", {0, -120, 0}, 104, 52, "green", 5);
    popup.gemTileTemplate = tile.GetHandle();
    popup.rightArrow = PopupLayout::AddButton(*page, "RightArrow", ">", {300, -250, 0}, 48, 96, "blue", 8)->GetHandle();
    popup.leftArrow = PopupLayout::AddButton(*page, "LeftArrow", "<", {-300, -250, 0}, 48, 96, "blue", 8)->GetHandle();
    popup.backButton =
        PopupLayout::AddButton(root, "BackButton", LanguageManager::Get("btn_back"), {0, -320, 0}, 240, 88, "green", 8)
            ->GetHandle();
}

void UI_ShopPopup::Awake() { Current() = GetHandle<UI_ShopPopup>(); }

bool UI_ShopPopup::isBattleShop() const { return StateManager::ScreenState() == Enums::ScreenState::Gameplay; }
bool UI_ShopPopup::isShop() const { return StateManager::ScreenState() == Enums::ScreenState::Shop; }

void UI_ShopPopup::Start() {
    InitPopup(Pivot::Center, true);
    Setup();
}

void UI_ShopPopup::Setup() {
    const Enums::ScreenState state = StateManager::ScreenState();
    setUp = true;
    if (state == Enums::ScreenState::Shop) SetupShopScreen();
    else if (state == Enums::ScreenState::Gameplay) SetupBattleShop();
    else Log::Warning("Chests/Shop Screen fault");
    Handle<UI_ShopPopup> self = GetHandle<UI_ShopPopup>();
    RegisterButton(backButton.Get(), [self] {
        if (UI_ShopPopup* p = self.Get()) p->OnBackButton();
    }, true);
    showArrowBounce = Preferences::GetInt("gemArrow", 1) != 0;
}

void UI_ShopPopup::SetupShopScreen() {
    // The bundle page is shown once to a player past the bundle level, until the bundle
    // rotation restarts and asks for it again.
    if (UserProfile::XPLevel() > Tuning::BundleNotiXpFilter && Preferences::GetInt(UserProfile::BundleNotifyKey, 1) != 0) {
        ShopPage = ShopPages::BuyBundles;
        Preferences::SetInt(UserProfile::BundleNotifyKey, 0);
        if (UI_MainScreen* lobby = UI_MainScreen::Instance().Get()) lobby->CheckForShopAndChest();
    }
    if (TutorialManager::IsTutorialAvailable() && !TutorialManager::IsTutorialOn() && Tuning::IsMarketUnlocked() && TutorialManager::RequestMoment(Enums::TutorialMoment::MarketUnlock)) { ShopPage = ShopPages::Market; if (UI_MainScreen* lobby = UI_MainScreen::Instance().Get()) lobby->CheckForShopAndChest(); }
    if (ShopPage == ShopPages::None) ShopPage = Tuning::IsMarketUnlocked() ? ShopPages::Market : ShopPages::BuyCoins;
    BuildGemRow();
    CenterOn(ShopPage);
}

// Before set-up there is nothing to centre: the first intro centres on ShopPage.
void UI_ShopPopup::CenterOn(ShopPages page) {
    if (!setUp || page == ShopPages::None) return;
    ShopPage = page;
    centered = page;
}

void UI_ShopPopup::SetupBattleShop() {
    ShopPage = ShopPages::BuyGems;
    BuildGemRow();
}

void UI_ShopPopup::BuildGemRow() {
    Handle<UI_ShopPopup> self = GetHandle<UI_ShopPopup>();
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
        // Packs 4 and 5 show the first badge, 1 to 3 the second, pack 0 neither; the bare number.
        GameObject* first = tile->FindChild("gemItemBottom1");
        GameObject* second = tile->FindChild("gemItemBottom2");
        if (first) first->SetActive(k >= 4);
        if (second) second->SetActive(k >= 1 && k <= 3);
        for (GameObject* badge : {first, second})
            if (badge && badge->ActiveSelf())
                if (Label* l = badge->FindChild("Label") ? badge->FindChild("Label")->GetComponent<Label>() : nullptr)
                    l->SetText(ku < sale.size() ? std::to_string(sale[ku]) : "");
        const auto& standard = Purchaser::kProductIDConsumablesStandard();
        const std::string price = pay && ku < standard.size() ? Quillmoor_PayConfig::GetShowPriceByPayName(standard[ku])
                                                              : LanguageManager::Get("getReward");
        if (GameObject* caption = tile->FindChild("Buy/Face/Caption"))
            if (Label* l = caption->GetComponent<Label>()) l->SetText(price);
        if (GameObject* icon = tile->FindChild("Icon"))
            if (Sprite* sp = icon->GetComponent<Sprite>()) sp->SetSpriteName("shop_gems_" + std::to_string(k));
        const int position = static_cast<int>(p);
        RegisterButton(tile->FindChild("Buy"), [self, position] {
            if (UI_ShopPopup* shop = self.Get()) shop->BuyGems(position);
        }, true);
        HC_Gos.push_back(tile->GetHandle());
    }
}

void UI_ShopPopup::BuyGems(int position) {
    const Tuning::IntArray order = Tuning::ShopGemOrder();
    if (position < 0 || position >= static_cast<int>(order.size())) {
        Log::Warning("UI_ShopPopup: no gem tile " + std::to_string(position));
        return;
    }
    const int k = order[static_cast<std::size_t>(position)];
    PlaySfx(AudioConfig::GemCollect);
    purchased = true;
    if (isBattleShop()) {
        if (CinematicManager* cinematic = CinematicManager::Instance().Get()) {
            cinematic->AttemptGemsPurchase(k);
            return;
        }
    }
    if (UI_ConfirmationPopup* dialog = UI_ConfirmationPopup::Instance().Get()) dialog->AttemptGemsPurchase(k);
    else Log::Warning("PURCHASE ERROR - STORE NOT FOUND");
}

void UI_ShopPopup::ScrollRight() {
    if (showArrowBounce) {
        showArrowBounce = false;
        Preferences::SetInt("gemArrow", 0);
    }
    ScrollGems(true);
}

void UI_ShopPopup::ScrollLeft() { ScrollGems(false); }

void UI_ShopPopup::ScrollGems(bool right) {
    if (gemRight == right) return;
    PlaySfx(AudioConfig::TickHigh);
    gemRight = right;
    GameObject* tapped = (right ? rightArrow : leftArrow).Get();
    GameObject* other = (right ? leftArrow : rightArrow).Get();
    if (Widget* w = tapped ? tapped->GetComponent<Widget>() : nullptr) w->SetColor(Color{arrowAlpha, arrowAlpha, arrowAlpha, 1});
    if (Widget* w = other ? other->GetComponent<Widget>() : nullptr) w->SetColor(Color::White());
    if (GameObject* mover = gemMover.Get()) {
        Tweens::Kill(mover);
        const float base = -180.0f;
        Tweens::MoveLocalX(*mover, right ? base - static_cast<float>(gemMoverGap) : base, 0.4f)->SetEase(Ease::OutQuart);
    }
}

void UI_ShopPopup::OnBackButton() {
    if (isBattleShop()) {
        if (clicked) return;
        clicked = true;
        QuitPopup(true);
        return;
    }
    const Enums::ScreenState state = StateManager::ScreenState();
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
        if (state == Enums::ScreenState::GemShop) StateManager::GoToPrevious();
    }
}

}  // namespace qm
