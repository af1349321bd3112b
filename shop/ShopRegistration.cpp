/*
 * Connects the shop to the shell and the lobby, which reach it through registries and static
 * callbacks instead of calling its classes directly. RegisterShop fills in the popups, the back
 * key, the startup steps and the hooks. The callbacks look up the dialog, the store or the
 * purchaser when they run, not when they are registered, so registration can come before any of
 * these exist. Each callback therefore has to cope with a missing object, and what it does then
 * differs: some warn, some return a fallback value, and the gem reward is paid without the dialog.
 */
#include "shop/ShopRegistration.h"

#include "lobby/map/UI_ChapterProgress.h"
#include "shell/boot/GeneralManager.h"
#include "shell/boot/StartupSteps.h"
#include "shell/hud/UI_HUD_widget.h"
#include "shell/popups/PopupRegistry.h"
#include "shell/popups/UI_PlaceholderPopup.h"
#include "shell/popups/UI_SettingsPopup.h"
#include "platform/core/Log.h"
#include "shell/popups/UI_ToolTipWidget.h"
#include "shell/state/BackKeyRegistry.h"
#include "shell/state/StateManager.h"
#include "platform/core/Templates.h"
#include "shop/Purchaser.h"
#include "shop/UI_ArenaSalePopup.h"
#include "shop/Quillmoor_VideoTime.h"
#include "shop/UI_BundleWidget.h"
#include "shop/UI_ChestPopup.h"
#include "shop/UI_ConfirmationPopup.h"
#include "shop/UI_MarketItem.h"
#include "shop/UI_NewStore.h"
#include "shop/UI_ShopPopup.h"

namespace qm {

namespace {

using P = Enums::Popups;
using S = Enums::ScreenState;

// A dialog that exists but is closed does not count, so HUD taps are blocked only while it is
// really up.
bool DialogOn() {
    const UI_ConfirmationPopup* dialog = UI_ConfirmationPopup::Instance().Get();
    return dialog && dialog->IsOn();
}

void RegisterPopups() {
    PopupRegistry::Register(P::NewStore, {S::Shop, PopupRegistry::Built<UI_NewStore>(), {}});
    PopupRegistry::Register(P::ShopPopup, {S::GemShop, PopupRegistry::Built<UI_ShopPopup>(), {}});
    PopupRegistry::Register(P::ChestsPopup, {S::Chests, PopupRegistry::Built<UI_ChestPopup>(), {}});
    // Loaded by the lobby by its path while a gem-sale promotion runs.
    Templates::Register(UI_ArenaSalePopup::kTemplatePath, [](GameObject& root) { UI_ArenaSalePopup::Build(root); });
}

void RegisterBackKey() {
    // Returns true only when an open dialog was given the key. With the dialog missing or closed
    // it returns false and does nothing.
    BackKeyRegistry::SetOverlay(BackKeyRegistry::kConfirmationDialogRank, [] {
        UI_ConfirmationPopup* dialog = UI_ConfirmationPopup::Instance().Get();
        if (!dialog || !dialog->IsOn()) return false;
        dialog->OnAndroidBack();
        return true;
    });
    // The store's back runs both its pages' backs; a chests page opened on its own has its own.
    const auto chests = [] {
        // The store is tried first because its back handler already covers the chests page;
        // calling both would run the chests page's handler twice.
        if (UI_NewStore* store = UI_NewStore::instance().Get()) store->OnBackButton();
        else if (UI_ChestPopup::Instance) UI_ChestPopup::OnBackButton();
        return false;
    };
    BackKeyRegistry::SetRow(S::Shop, chests);
    BackKeyRegistry::SetRow(S::Chests, chests);
}

void RegisterStartup() {
    // Loads the stored allowances at this startup step, which must come before anything reads or
    // spends them.
    StartupSteps::Set(StartupSteps::Place::VideoTimes, [](GameObject&) { Quillmoor_VideoTime::GetInstance().InitData(); });
    StartupSteps::Set(StartupSteps::Place::Purchaser, [](GameObject& manager) {
        // Get-or-add keeps a single Purchaser on the manager even if the step runs again. The
        // handle stored here is the one the purchase hooks below go through.
        GeneralManager::Purchaser = manager.GetOrAddComponent<Purchaser>()->GetHandle<Purchaser>();
    });
}

void RegisterHooks() {
    // Before the purchaser step has run the handle is empty, and a confirmation that arrives then
    // is dropped without a message.
    GeneralManager::ConfirmShopPurchase = [](const std::string& product) {
        if (auto* p = GeneralManager::Purchaser.Get()) p->PurchaserSuccess(product);
    };
    GeneralManager::BundleIndexOfProduct = [](const std::string& product, bool isDark) {
        const Purchaser* p = GeneralManager::Purchaser.Get();
        // -1 stands for "no purchaser", so callers must check it before using the result as an
        // index.
        return p ? p->GetBundleIndByPayGameName(product, isDark) : -1;
    };
    UI_HUD_widget::SetTapBlocker("shop.dialog", DialogOn);
    UI_MarketItem::LaunchBuyMarketItem = [](UI_MarketItem& item) {
        if (UI_ConfirmationPopup* dialog = UI_ConfirmationPopup::Instance().Get()) dialog->LaunchBuyMarketItem(item);
        else Log::Warning("ShopRegistration: no confirmation dialog in this scene; the market item is not offered");
    };
    UI_BundleWidget::LaunchFigBundlePrompt = [](const BundleData& bundle) {
        if (UI_ConfirmationPopup* dialog = UI_ConfirmationPopup::Instance().Get()) dialog->LaunchFigBundlePrompt(bundle);
        else Log::Warning("ShopRegistration: no confirmation dialog in this scene; the figurine bundle is not offered");
    };
    UI_ChapterProgress::LaunchGemReward = [](std::function<void()> collect) {
        // The callback is moved into the dialog, which then decides when to collect. Without a
        // dialog the reward is collected at once, so the player does not lose it; the test for an
        // empty callback matters because calling one would throw.
        if (UI_ConfirmationPopup* dialog = UI_ConfirmationPopup::Instance().Get()) dialog->LaunchGemReward(std::move(collect));
        else if (collect) collect();
    };
    // The result tells the settings popup whether the prompt was really launched.
    UI_SettingsPopup::OpenRateUs = [] {
        UI_ConfirmationPopup* dialog = UI_ConfirmationPopup::Instance().Get();
        if (!dialog) {
            Log::Warning("ShopRegistration: no confirmation dialog in this scene; the rate prompt is not shown");
            return false;
        }
        dialog->LaunchRateUs();
        return true;
    };
    UI_HUD_widget::OfferEnergy = [](std::function<void()> highlight) {
        UI_ConfirmationPopup::LaunchOutOfEnergy(std::move(highlight));
    };
    UI_HUD_widget::OpenShopAt = [](ShopPages page) {
        // The page is stored before any of the three routes is taken. The last one, with no store
        // in place, passes only the screen to the state manager, so this static is the only place
        // that still holds the requested page.
        UI_ShopPopup::ShopPage = page;
        UI_NewStore* store = UI_NewStore::instance().Get();
        // With the shop already on screen the store just turns to the page; from another screen it
        // has to open the shop as well.
        if (store && StateManager::ScreenState() == Enums::ScreenState::Shop)
            store->GoToShopPage(static_cast<int>(page));
        else if (store)
            store->GoToShop(page);
        else
            StateManager::GoTo(Enums::ScreenState::Shop);
    };
    // The odds of the gem chests are shown as such; any other page shows the first.
    UI_ToolTipWidget::ShopChestPage = [] {
        // Without a store there is no chests page to describe, which -1 reports. It must differ
        // from 0, which is a real answer here.
        if (!UI_NewStore::instance()) return -1;
        const auto shown = UI_ChestPopup::ChestsPage;
        return shown == UI_ChestPopup::ChestsPages::GemSuperChest || shown == UI_ChestPopup::ChestsPages::GemChest
                   ? static_cast<int>(shown)
                   : 0;
    };
}

}  // namespace

// The entry point, and the only name here visible outside. The hooks are plain assignments, so
// calling it again replaces them with the same ones.
void RegisterShop() {
    RegisterPopups();
    RegisterBackKey();
    RegisterStartup();
    RegisterHooks();
}

}  // namespace qm
