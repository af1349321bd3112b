#include "shop/UI_BundleWidget.h"

#include <algorithm>

#include "data/ColorList.h"
#include "data/HeroDB.h"
#include "data/Quillmoor_ItemForGame.h"
#include "data/Tuning.h"
#include "offers/catalogue/tables/Quillmoor_PayConfig.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollView.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Widget.h"
#include "platform/ui/WidgetTweens.h"
#include "profile/UserProfile.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "sdk/OrsinaSDKManager.h"
#include "shell/boot/GeneralManager.h"
#include "shell/popups/PopupLayout.h"
#include "shell/state/StateManager.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/Core.h"
#include "shop/Purchaser.h"
#include "shop/UI_ConfirmationPopup.h"

namespace qm {

namespace {

using Kind = Enums::BundleTypes;
constexpr Color kRed{0.87f, 0.27f, 0.27f, 1};
constexpr Color kGreen{0.3f, 0.75f, 0.3f, 1};
constexpr Color kGemFont{0.55f, 0.85f, 1, 1};

// "#,##0": thousands grouped with commas.
std::string Grouped(int value) {
    std::string digits = std::to_string(value < 0 ? -value : value);
    for (int i = static_cast<int>(digits.size()) - 3; i > 0; i -= 3) digits.insert(static_cast<std::size_t>(i), ",");
    return (value < 0 ? "-" : "") + digits;
}

}  // namespace

void UI_BundleWidget::Build(GameObject& tile) {
    tile.AddComponent<Widget>()->SetDimensions(640, 440);
    GameObject* bg = PopupLayout::AddSpriteChild(tile, "bgButton", "HeroBoxSquare", {0, 0, 0}, 640, 440, 2)->gameObject().GetHandle().Get();
    PopupLayout::AddLabel(tile, "Title", "", 30, {0, 185, 0}, 600, 5, Color::White());
    PopupLayout::AddLabel(tile, "BottomLabel", "", 22, {0, 150, 0}, 600, 5, kRed);
    PopupLayout::AddSpriteChild(tile, "ChestSprite", "magic_chest", {-200, 30, 0}, 150, 125, 4)->SetAtlas("ResultsAtlas");
    PopupLayout::AddSpriteChild(tile, "Figurine", "fig_Warrior", {-200, 30, 0}, 120, 120, 4)->SetAtlas("CollectionFXAtlas");
    PopupLayout::AddLabel(tile, "FigCount", "", 24, {-200, -50, 0}, 200, 5, Color::White());
    // The figurines the bundle brings, in two layers: the idle-coloured shadow under the face.
    PopupLayout::AddLabel(tile, "FigReward", "", 30, {-130, 80, 0}, 100, 6, Color::White());
    PopupLayout::AddLabel(tile, "FigRewardShadow", "", 30, {-128, 78, 0}, 100, 5, Color::White());
    PopupLayout::AddLabel(tile, "ChestLabel", "", 22, {-200, -50, 0}, 200, 5, Color::White());
    PopupLayout::AddSpriteChild(tile, "Gold", "shop_coins_1", {20, 60, 0}, 70, 60, 4);
    PopupLayout::AddLabel(tile, "GoldLabel", "", 26, {150, 60, 0}, 200, 5, Color::White());
    PopupLayout::AddSpriteChild(tile, "Energy", "energy_bundle_0", {20, 0, 0}, 60, 60, 4);
    PopupLayout::AddLabel(tile, "EnergyLabel", "", 26, {150, 0, 0}, 200, 5, Color::White());
    PopupLayout::AddSpriteChild(tile, "Gems", "shop_gems_3", {20, -60, 0}, 60, 60, 4);
    PopupLayout::AddLabel(tile, "GemRewardLabel", "", 26, {150, -60, 0}, 200, 5, Color::White());
    PopupLayout::AddLabel(tile, "MoolaPrice", "", 30, {120, -140, 0}, 260, 6, Color::White());
    Label* gemPrice = PopupLayout::AddLabel(tile, "GemPrice", "", 30, {120, -140, 0}, 260, 6, kGemFont);
    // The gem price is a bare number beside a gem.
    PopupLayout::AddSpriteChild(gemPrice->gameObject(), "GemIcon", "shop_gems_0", {-80, 0, 0}, 44, 44, 6);
    PopupLayout::AddLabel(tile, "TimerLabel", "", 22, {0, -190, 0}, 600, 6, Color::White());
    Sprite* check = PopupLayout::AddSpriteChild(tile, "Checkmark", "checkmark", {200, 120, 0}, 60, 60, 7);
    check->SetAtlas("MapAtlas");
    check->gameObject().SetActive(false);
    Label* none = PopupLayout::AddLabel(tile, "NotAvailable", LanguageManager::Get("bundle_next"), 30, {0, 20, 0}, 600, 6,
                                        Color::White());
    none->gameObject().SetActive(false);
    // A drag that starts on the tile still swipes the pages.
    bg->AddComponent<DragScrollView>();
}

void UI_BundleWidget::Awake() { timerRunning_ = false; }

GameObject* UI_BundleWidget::Child(const char* path) const { return gameObject().FindChild(path); }

Label* UI_BundleWidget::LabelAt(const char* path) const {
    GameObject* o = Child(path);
    return o ? o->GetComponent<Label>() : nullptr;
}

Label* UI_BundleWidget::TimerLabel() const { return LabelAt("TimerLabel"); }

void UI_BundleWidget::SetShown(const char* path, bool on) const {
    if (GameObject* o = Child(path)) o->SetActive(on);
}

const BundleData* UI_BundleWidget::Data() const { return UserProfile::GetBundleData(_isdark); }

void UI_BundleWidget::Init(bool isDark) {
    _isdark = isDark;
    Handle<UI_BundleWidget> self = GetHandle<UI_BundleWidget>();
    RegisterButton(Child("bgButton"), [self] {
        if (UI_BundleWidget* w = self.Get()) w->OnBundleClicked();
    }, true);
    OnDarkMode(StateManager::DarkMode());
    const BundleData* data = Data();
    if (!data) {
        purchased = true;
        ShowCoolDown();
        return;
    }
    purchased = data->SoldOut();
    CheckForBundleTimer();
    const Kind kind = data->BundleType;
    const std::string dark = isDark ? "dark_" : "";
    if (Sprite* bg = Child("bgButton") ? Child("bgButton")->GetComponent<Sprite>() : nullptr)
        bg->SetSpriteName(std::string("HeroBoxSquare") + (isDark ? "Dark" : ""));
    if (Label* l = LabelAt("Title")) l->SetText(LanguageManager::Get(data->BundleNameID));
    if (purchased) ShowSoldOut();
    else if (Label* l = LabelAt("BottomLabel")) l->SetText(LanguageManager::Get("limited_time_offer"));
    const bool fig = kind == Kind::Fig;
    // A figurine bundle has no title: its figurine and count say what it holds.
    SetShown("Title", !fig);
    SetShown("ChestSprite", !fig);
    SetShown("ChestLabel", !fig);
    SetShown("Figurine", fig);
    SetShown("FigCount", fig);
    SetShown("FigReward", fig);
    SetShown("FigRewardShadow", fig);
    SetShown("GemRewardLabel", !fig);
    SetShown("Gems", !fig);
    auto sprite = [this](const char* path, const std::string& name) {
        if (GameObject* o = Child(path))
            if (Sprite* s = o->GetComponent<Sprite>()) s->SetSpriteName(name);
    };
    const int half = std::max(0, data->BundleIndex) / 2;
    if (kind == Kind::Starter) {
        sprite("Gold", dark + "shop_coins_1");
        sprite("Energy", "energy_bundle_" + std::to_string(isDark ? 2 : 1));
        sprite("Gems", "shop_gems_" + std::to_string(isDark ? 4 : 3));
        if (Label* l = LabelAt("ChestLabel")) l->SetText(LanguageManager::Get(dark + "chest_magic_title"));
    } else if (kind == Kind::Chest) {
        sprite("Gold", dark + "shop_coins_" + std::to_string(half));
        sprite("Energy", "energy_bundle_" + std::to_string(std::min(half, 2)));
        sprite("ChestSprite", std::string(data->BundleIndex < 2 ? "magic_chest" : "super_chest") + (isDark ? "_dark" : ""));
        if (Label* l = LabelAt("ChestLabel"))
            l->SetText(LanguageManager::Get(dark + (data->BundleIndex < 2 ? "chest_magic_title" : "chest_mystic_title")));
        sprite("Gems", "shop_gems_" + std::to_string(std::min(data->BundleIndex + 1, 5)));
    } else if (fig) {
        const auto hero = HeroDB::GetData(data->HeroIndex);
        if (hero) {
            sprite("Figurine", "fig_" + hero->Prefix);
            const std::string reward = std::to_string(data->FigReward) + "x";
            if (Label* l = LabelAt("FigReward")) {
                l->SetText(reward);
                l->SetColor(ColorList::GetFontColor(hero->TileType, 1));
            }
            if (Label* l = LabelAt("FigRewardShadow")) {
                l->SetText(reward);
                l->SetColor(ColorList::GetIdleColor(hero->TileType, 1));
            }
            if (Label* l = LabelAt("FigCount"))
                l->SetText(std::to_string(UserProfile::GetFigurines(data->HeroIndex) + data->FigReward) + "/" +
                           std::to_string(hero->TokenCost()));
        }
        sprite("Gold", dark + "shop_coins_" + std::to_string(half));
        sprite("Energy", "energy_bundle_" + std::to_string(std::min(half, 2)));
    }
    if (Label* l = LabelAt("GemRewardLabel")) l->SetText(Grouped(data->GemReward));
    if (Label* l = LabelAt("EnergyLabel")) l->SetText(std::to_string(data->EnergyReward));
    if (Label* l = LabelAt("GoldLabel")) l->SetText(Grouped(data->GoldReward));
    if (fig) {
        SetShown("MoolaPrice", false);
        SetShown("GemPrice", true);
        if (Label* l = LabelAt("GemPrice")) l->SetText(Grouped(data->GemCost));
    } else {
        // A real-money bundle shows its product's price, or "getReward" while paying is off.
        std::string product;
        if (kind == Kind::Starter) {
            product = isDark ? Purchaser::kProductIDStarterPackageDark() : Purchaser::kProductIDStarterPackage();
        } else {
            const auto& ids = isDark ? Purchaser::kProductIDBundlesDarkStandard() : Purchaser::kProductIDBundlesStandard();
            const std::size_t i = static_cast<std::size_t>(std::clamp(data->BundleIndex, 0, 3));
            if (i < ids.size()) product = ids[i];
        }
        const bool pay = OrsinaSDKManager::GetInstance()->isOpenPay();
        if (Label* l = LabelAt("MoolaPrice"))
            l->SetText(pay ? Quillmoor_PayConfig::GetShowPriceByPayName(product) : LanguageManager::Get("getReward"));
        SetShown("MoolaPrice", !purchased);
        SetShown("GemPrice", false);
    }
    UpdatePriceColor();
    OnDarkMode(StateManager::DarkMode());
}

void UI_BundleWidget::InitWithCooldown(bool isDark) {
    _isdark = isDark;
    OnDarkMode(StateManager::DarkMode());
    ShowCoolDown();
}

void UI_BundleWidget::ShowCoolDown() {
    for (const char* part : {"bgButton", "Title", "BottomLabel", "ChestSprite", "Figurine", "FigCount", "FigReward", "FigRewardShadow", "ChestLabel", "Gold",
                             "GoldLabel", "Energy", "EnergyLabel", "Gems", "GemRewardLabel", "MoolaPrice", "GemPrice"})
        SetShown(part, false);
    SetShown("NotAvailable", true);
    if (GameObject* t = Child("TimerLabel")) t->transform().SetLocalPosition({0, -87, 0});
    CheckForBundleTimer();
}

void UI_BundleWidget::CheckForBundleTimer() {
    cooldown = UserProfile::CheckForBundleCooldown();
    if (gameObject().ActiveInHierarchy() && !timerRunning_) StartCoroutine(ShowTimer());
}

void UI_BundleWidget::UpdateTimerPrefix() {
    timerPrefix = LanguageManager::Get(cooldown || purchased ? "bundle_next" : "sale_ends");
}

// Counts down once a second; an ended offer or a skipped second stops at zero or below
// instead of counting into negative times.
Routine UI_BundleWidget::ShowTimer() {
    Label* label = TimerLabel();
    if (!label) co_return;
    timerRunning_ = true;
    int s = UserProfile::GetBundleRemainingSeconds();
    UpdateTimerPrefix();
    if (!cooldown && s >= 1 && s <= 7199) label->SetColor(kRed);
    while (true) {
        s = UserProfile::GetBundleRemainingSeconds();
        const int shown = !purchased && !cooldown ? s : s + Tuning::BundleCooldownInSecs;
        if (Label* l = TimerLabel()) l->SetText(timerPrefix + " " + Core::TimerFromSeconds(std::max(0, shown)));
        if (shown <= 0) break;
        co_await Wait::Seconds(1.0f);
    }
    timerRunning_ = false;
}

void UI_BundleWidget::ShowSoldOut() {
    if (GameObject* bg = Child("bgButton"))
        if (Widget* w = bg->GetComponent<Widget>()) WidgetTweens::Alpha(*w, 0.4f, 1.5f)->SetEase(Ease::OutQuint);
    SetShown("Checkmark", true);
    if (Label* l = LabelAt("BottomLabel")) {
        l->SetText(LanguageManager::Get("already_purchased"));
        l->SetColor(kGreen);
        l->SetApplyGradient(false);
    }
    SetShown("MoolaPrice", false);
}

void UI_BundleWidget::UpdatePriceColor() {
    const BundleData* data = Data();
    if (Label* l = LabelAt("GemPrice")) l->SetColor(data && UserProfile::Gems() < data->GemCost ? kRed : kGemFont);
}

void UI_BundleWidget::OnDarkMode(bool isDark) {
    gameObject().SetActive(isDark == _isdark);
}

void UI_BundleWidget::OnBundleClicked() {
    const BundleData* data = Data();
    if (!data) return;
    if (GameObject* bg = Child("bgButton")) Tweens::PunchScale(*bg, 0.05f, 0.2f, 10, 1);
    if (purchased) {
        if (Label* l = TimerLabel()) {
            Handle<Label> h = l->GetHandle<Label>();
            const Color back = l->GetColor();
            Tweens::FromTo([h] { return h ? h->GetColor() : Color::White(); },
                           [h](Color c) {
                               if (Label* x = h.Get()) x->SetColor(c);
                           },
                           kRed, back, 1.0f)
                ->SetEase(Ease::OutQuart);
        }
        return;
    }
    if (data->BundleType == Kind::Starter || data->BundleType == Kind::Chest) {
        if (UI_ConfirmationPopup* dialog = UI_ConfirmationPopup::Instance().Get())
            dialog->AttemptBundlePurchase(data->BundleType == Kind::Starter ? -1 : data->BundleIndex);
        else Log::Warning("PURCHASE ERROR - STORE NOT FOUND");
    } else if (data->BundleType == Kind::Fig) {
        if (LaunchFigBundlePrompt) LaunchFigBundlePrompt(*data);
        else Log::Warning("UI_BundleWidget: no figurine-bundle prompt in the dialog");
    }
}

void UI_BundleWidget::PurchaseConfirmed() {
    const BundleData* data = Data();
    if (!data) return;
    Kind kind = data->BundleType;
    const bool payout = GeneralManager::isPayOutReward && GeneralManager::payoutRewardChestBundleIndex > -2;
    if (payout) kind = GeneralManager::payoutRewardChestBundleIndex == -1 ? Kind::Starter : Kind::Chest;
    const auto& items = Quillmoor_ItemForGame::GetInstance();
    auto report = [&items](const std::string& item, int costId, int cost) {
        Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForBundleShopBuy(
            UserProfile::GetMaxLevelIndex(false), UserProfile::GetMaxLevelIndex(true), UserProfile::LevelIDLast(),
            UserProfile::LevelStarLast(), items.GetItemIDByEnums(Enums::ItemType::Bundle, item), 1, costId, cost);
    };
    if (!payout && kind == Kind::Fig) {
        report(std::string(_isdark ? "Fig_Dark" : "Fig") + std::to_string(data->BundleIndex),
               items.GetItemIDByEnums(Enums::ItemType::Gems, "Gems"), data->GemCost);
        UserProfile::PurchaseFigBundle(*data);
        // The figurines are collected in the lobby: the store closes.
        StateManager::GoTo(Enums::ScreenState::MainLobby);
        return;
    }
    if (payout && (GeneralManager::payoutRewardChestBundleIndex != data->BundleIndex || GeneralManager::payoutRewardIsDark != _isdark))
        return;
    std::string item;
    int cost = 0;
    if (kind == Kind::Chest) {
        item = std::string(_isdark ? "Chest_Dark" : "Chest") + std::to_string(data->BundleIndex);
        const auto rows = _isdark ? Tuning::DarkChestBundles() : Tuning::ChestBundles();
        const std::size_t i = static_cast<std::size_t>(std::clamp(data->BundleIndex, 0, 3));
        if (i < rows.size() && rows[i].size() > 3) cost = rows[i][3];
        UserProfile::PurchaseChestBundle(_isdark, false, false);
    } else if (kind == Kind::Starter) {
        item = _isdark ? "Starter_Dark" : "Starter";
        cost = _isdark ? Tuning::DarkStarterPackagePrice : Tuning::StarterPackagePrice;
        UserProfile::PurchaseStarterBundle(_isdark, false, false);
    }
    report(item, items.GetItemIDByEnums(Enums::ItemType::RMB, "RMB"), cost);
    purchased = true;
    SetShown("TimerLabel", false);
    UpdateTimerPrefix();
    ShowSoldOut();
}

}  // namespace qm
