#include "shop/UI_ConfirmationPopup.h"

#include <algorithm>

#include "data/Tuning.h"
#include "framework/storage/OrsinaSDK_OnFileMgr.h"
#include "offers/catalogue/Quillmoor_PayConfig.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "profile/UserProfile.h"
#include "reporting/Quillmoor_DataUpLoading.h"
#include "shell/audio/SoundManager.h"
#include "shell/boot/GeneralManager.h"
#include "shell/state/Events.h"
#include "shell/state/StateManager.h"
#include "shop/Purchaser.h"
#include "shell/state/AndroidBackButton.h"
#include "shell/text/LanguageManager.h"
#include "framework/core/StandInCalls.h"

namespace qm {

namespace {
struct DialogState {
    Handle<UI_ConfirmationPopup> instance;
    int outOfEnergy = 0;
    std::function<void()> energyCallback;
    std::vector<UI_ConfirmationPopup::Request> requests;
};
DialogState& S() {
    static DialogState s;
    return s;
}
}  // namespace

Handle<UI_ConfirmationPopup> UI_ConfirmationPopup::Instance() { return S().instance; }
bool UI_ConfirmationPopup::IsOn() const { return HasOwner() && gameObject().ActiveInHierarchy(); }

void UI_ConfirmationPopup::LaunchOutOfEnergy(std::function<void()> callback) {
    ++S().outOfEnergy;
    S().energyCallback = std::move(callback);
}

int UI_ConfirmationPopup::OutOfEnergyLaunches() { return S().outOfEnergy; }
const std::function<void()>& UI_ConfirmationPopup::PendingEnergyCallback() { return S().energyCallback; }

void UI_ConfirmationPopup::LaunchConvertCoins(std::function<void()> callback, int totalCost, bool isDark,
                                              NOT_ENOUGH type) {
    if (UI_ConfirmationPopup* dialog = S().instance.Get()) {
        dialog->conversion_ = PriceOfConversion(totalCost, isDark, type);
        dialog->conversionDark_ = isDark;
        dialog->conversionType_ = type;
        dialog->callback_ = callback;
        dialog->OpenScreen(isDark && type == NOT_ENOUGH::Gold ? ScreenType::ConvertGemToDarkCoins
                           : type == NOT_ENOUGH::Spirite      ? ScreenType::ConvertGemToSpirite
                                                              : ScreenType::ConvertGemToCoins);
    }
    Request r;
    r.kind = "ConvertCoins";
    r.amount = totalCost;
    r.isDark = isDark;
    r.type = type;
    r.callback = std::move(callback);
    S().requests.push_back(std::move(r));
}

void UI_ConfirmationPopup::LaunchOutOfTokens(int heroIndex, bool unlocked) {
    Request r;
    r.kind = "OutOfTokens";
    r.heroIndex = heroIndex;
    r.unlocked = unlocked;
    S().requests.push_back(std::move(r));
}

void UI_ConfirmationPopup::LaunchSellTokens(std::function<void()> callback, int heroIndex) {
    Request r;
    r.kind = "SellTokens";
    r.heroIndex = heroIndex;
    r.callback = std::move(callback);
    S().requests.push_back(std::move(r));
}

void UI_ConfirmationPopup::LaunchOutOfEvos(std::function<void()> callback, int heroIndex) {
    Request r;
    r.kind = "OutOfEvos";
    r.heroIndex = heroIndex;
    r.callback = std::move(callback);
    S().requests.push_back(std::move(r));
}

void UI_ConfirmationPopup::LaunchOutOfMaterials(const std::map<Enums::LevelDrop, int>& materials) {
    Request r;
    r.kind = "OutOfMaterials";
    r.materials = materials;
    S().requests.push_back(std::move(r));
}

const std::vector<UI_ConfirmationPopup::Request>& UI_ConfirmationPopup::Requests() { return S().requests; }
void UI_ConfirmationPopup::LaunchAndroidQuitsies() {
    StandInCalls::Record("UI_ConfirmationPopup.LaunchAndroidQuitsies");
    kind_ = Kind::AndroidQuit;
    if (Label* l = Title.Get()) l->SetText(LanguageManager::Get("confirm_quit_title"));
    if (Label* l = Text.Get()) l->SetText(LanguageManager::Get("confirm_exit"));
    if (Label* l = CancelLabel.Get()) l->SetText(LanguageManager::Get("btn_nevermind"));
    if (Label* l = ConfirmLabel.Get()) l->SetText(LanguageManager::Get("btn_quit"));
    if (HasOwner()) gameObject().SetActive(true);
}

void UI_ConfirmationPopup::OnAndroidBack() {
    StandInCalls::Record("UI_ConfirmationPopup.OnAndroidBack");
    OnCancelClicked();
}

void UI_ConfirmationPopup::OnCancelClicked() {
    kind_ = Kind::None;
    if (HasOwner()) gameObject().SetActive(false);
}

void UI_ConfirmationPopup::AndroidQuitConfirmed() {
    StandInCalls::Record("UI_ConfirmationPopup.AndroidQuitConfirmed");
    kind_ = Kind::None;
    AndroidBackButton::QuitApp();
}

void UI_ConfirmationPopup::Reset() { S() = DialogState{}; }

void UI_ConfirmationPopup::Awake() {
    S().instance = GetHandle<UI_ConfirmationPopup>();
    Subscribe();
}

void UI_ConfirmationPopup::OnDestroy() {
    if (Events* hub = Events::Instance().Get(); hub && subscribed_)
        hub->UI_On_PurchaseFinished.Remove(this, &UI_ConfirmationPopup::OnPurchaseFinished);
    if (S().instance.Get() == this) S().instance.Reset();
}

void UI_ConfirmationPopup::Subscribe() {
    Events* hub = Events::Instance().Get();
    if (!hub || subscribed_) return;
    hub->UI_On_PurchaseFinished.Add(this, &UI_ConfirmationPopup::OnPurchaseFinished);
    subscribed_ = true;
}

void UI_ConfirmationPopup::OpenScreen(ScreenType type) {
    ConfirmationState = type;
    if (HasOwner()) gameObject().SetActive(true);
}

void UI_ConfirmationPopup::AttemptGemsPurchase(int index) {
    Subscribe();
    if (Purchaser* p = GeneralManager::Purchaser.Get()) p->BuyConsumable(index);
    else Log::Error("UI_ConfirmationPopup: no purchase component; gem pack " + std::to_string(index) + " not bought");
}

void UI_ConfirmationPopup::AttemptBundlePurchase(int index) {
    Subscribe();
    if (Purchaser* p = GeneralManager::Purchaser.Get()) p->BuyBundle(index);
    else Log::Error("UI_ConfirmationPopup: no purchase component; bundle " + std::to_string(index) + " not bought");
}

void UI_ConfirmationPopup::OnPurchaseFinished(int index, bool success, bool bundle, bool isDark) {
    if (!success) {
        if (SoundManager* sound = SoundManager::Instance().Get()) sound->PlaySfx("Error");
        CallItQuits();
        return;
    }
    LaunchPurchasedGemsSuccessful(index, bundle, isDark);
    if (Events* hub = Events::Instance().Get()) hub->UI_MARKET_PURCHASED();
    // The grant is in the player's state; only now may the payer hear of the delivery (the
    // ledger commits the grant with its order before it tells the payer).
    if (GeneralManager::PaySuccessCallBack) {
        std::function<void()> delivered = std::move(GeneralManager::PaySuccessCallBack);
        GeneralManager::PaySuccessCallBack = nullptr;
        delivered();
    }
    OrsinaSDK_OnFileMgr::Instance().SaveToOnLineActualTime(0);
}

void UI_ConfirmationPopup::LaunchPurchasedGemsSuccessful(int index, bool bundle, bool isDark) {
    using Add = DataUpEnums::AddPotID;
    using Cost = DataUpEnums::CostPotID;
    OpenScreen(ScreenType::GemsPurchased);
    const bool dark = GeneralManager::isPayOutReward && GeneralManager::payoutRewardChestBundleIndex >= -1
                          ? isDark
                          : StateManager::DarkMode();
    bundleType = !bundle ? BundleTypes::None : index < 0 ? BundleTypes::Starter : BundleTypes::Chest;
    int gems = 0;
    std::string product;
    Add source = Add::GemsShop;
    if (bundleType == BundleTypes::None) {
        const auto packs = Tuning::ShopGemPackages();
        const auto& ids = Purchaser::kProductIDConsumables();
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
        gems = rows[static_cast<std::size_t>(index)][2];
        const auto& ids = dark ? Purchaser::kProductIDBundlesDark() : Purchaser::kProductIDBundles();
        product = ids[static_cast<std::size_t>(index)];
        source = Add::BundleShop;
    }
    UserProfile::SetTotalPay(UserProfile::TotalPay() + Quillmoor_PayConfig::GetPriceByPayName(product));
    if (bundleType == BundleTypes::None && !UserProfile::GetDoubleGemsState(index)) {
        gems *= 2;
        UserProfile::SetDoubleGemsState(index, 1, true);
    }
    Quillmoor_DataUpLoading& report = Quillmoor_DataUpLoading::GetInstance();
    const int before = UserProfile::Gems();
    if (gems > 0) report.UpLoadingDataForGem(gems, Cost::None, source, before, before + gems);
    purchaseAmount = gems;
    UserProfile::SetGems(before + gems);
    if (bundleType == BundleTypes::Starter) {
        const int gold = dark ? Tuning::DarkStarterPackageGold : Tuning::StarterPackageGold;
        const int energy = dark ? Tuning::DarkStarterPackageEnergy : Tuning::StarterPackageEnergy;
        if (dark) UserProfile::SetDarkGold(UserProfile::DarkGold() + gold);
        else UserProfile::SetGold(UserProfile::Gold() + gold);
        UserProfile::SetEnergy(UserProfile::Energy() + energy);
        purchaseAmountSecondary = gold;
        purchaseAmountEnergy = energy;
    } else if (bundleType == BundleTypes::Chest) {
        const auto rows = dark ? Tuning::DarkChestBundles() : Tuning::ChestBundles();
        const int gold = rows[static_cast<std::size_t>(index)][1];
        if (dark) UserProfile::SetDarkGold(UserProfile::DarkGold() + gold);
        else UserProfile::SetGold(UserProfile::Gold() + gold);
        purchaseAmountSecondary = gold;
    }
}

void UI_ConfirmationPopup::CallItQuits() {
    if (ConfirmationState == ScreenType::GemsPurchased && bundleType != BundleTypes::Chest) {
        GeneralManager::isPayOutReward = false;
        GeneralManager::payoutRewardChestBundleIndex = -2;
        GeneralManager::payoutRewardIsDark = false;
        GeneralManager::payoutRewardPrpoName.clear();
    }
    purchaseAmount = purchaseAmountSecondary = purchaseAmountEnergy = 0;
    ConfirmationState = ScreenType::None;
    kind_ = Kind::None;
    if (HasOwner()) gameObject().SetActive(false);
}

UI_ConfirmationPopup::Conversion UI_ConfirmationPopup::PriceOfConversion(int totalCost, bool isDark, NOT_ENOUGH type) {
    Conversion c;
    if (type == NOT_ENOUGH::Spirite) {
        c.missing = std::max(0, totalCost - UserProfile::GetSpriterRains(103));
        c.gemCost = c.missing * 5;
    } else if (isDark) {
        c.missing = std::max(0, totalCost - UserProfile::DarkGold());
        c.gemCost = c.missing > 0 ? Tuning::GetPriceOfDarkCoinConversion(c.missing) : 0;
    } else {
        c.missing = std::max(0, totalCost - UserProfile::Gold());
        c.gemCost = c.missing > 0 ? Tuning::GetPriceOfCoinConversion(c.missing) : 0;
    }
    return c;
}

bool UI_ConfirmationPopup::ConvertMissing() {
    using Add = DataUpEnums::AddPotID;
    using Cost = DataUpEnums::CostPotID;
    const Conversion c = conversion_;
    if (UserProfile::Gems() < c.gemCost) {
        OpenScreen(ScreenType::OutOfGems);
        return false;
    }
    Quillmoor_DataUpLoading& report = Quillmoor_DataUpLoading::GetInstance();
    const int gems = UserProfile::Gems();
    if (c.missing > 0) {
        if (conversionType_ == NOT_ENOUGH::Spirite) {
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
        }
    }
    conversion_ = {};
    std::function<void()> pending = std::move(callback_);
    callback_ = nullptr;
    CallItQuits();
    if (pending) pending();
    else Log::Warning("CALLBACK IS NULL!");
    return true;
}

}  // namespace qm
