/*
 * Fills the shell's registries and hook variables with functions that reach the lobby's screens.
 * The handlers keep no pointer: each looks up the current instance when it is called and has an
 * answer for finding none. Registration can therefore run before any lobby exists, and the entries
 * go on working when the lobby is built anew.
 */
#include "lobby/LobbyRegistration.h"

#include <any>

#include "lobby/UI_DailyPopup.h"
#include "lobby/UI_ItemPopup.h"
#include "lobby/UI_MainScreen.h"
#include "lobby/UI_XpLevelUpPopup.h"
#include "lobby/UI_XpPopup.h"
#include "lobby/map/UI_ZonePopup.h"
#include "platform/core/Log.h"
#include "shell/boot/GeneralManager.h"
#include "shell/debug/DebugShortcuts.h"
#include "shell/hud/UI_HUD.h"
#include "shell/popups/PopupRegistry.h"
#include "shell/popups/UI_SettingsPopup.h"
#include "shell/state/BackKeyRegistry.h"
#include "shop/UI_ConfirmationPopup.h"

namespace qm {

namespace {

using P = Enums::Popups;
using S = Enums::ScreenState;

// A new item popup replaces an open one: the open one goes, marked so that it does not move
// the screen state on, and the new one reads the drop it shows.
bool PrepareItemPopup(const std::any& payload) {
    if (UI_ItemPopup* open = UI_ItemPopup::Instance().Get()) {
        // Marked before Destroy, so that the flag is already set when the popup's teardown runs.
        open->ReplacePopup = true;
        Destroy(&open->gameObject());
    }
    // The drop is stored statically, so no popup has to be alive to receive it. A payload of
    // another type leaves the previous drop in place, and the result is true either way.
    if (const auto* drop = std::any_cast<Enums::LevelDrop>(&payload)) UI_ItemPopup::SetLevelDrop(*drop);
    return true;
}

void RegisterPopups() {
    PopupRegistry::Register(P::ItemPopup, {S::ItemDetails, PopupRegistry::Built<UI_ItemPopup>(), PrepareItemPopup});
    PopupRegistry::Register(P::DailyPopup, {S::Daily, PopupRegistry::Built<UI_DailyPopup>(), {}});
    // The top bar opens the XP popup and the lobby the level-up popup; no state opens them.
    PopupRegistry::Register(P::XpPopup, {S::None, PopupRegistry::Built<UI_XpPopup>(), {}});
    PopupRegistry::Register(P::XpLevelUpPopup, {S::None, PopupRegistry::Built<UI_XpLevelUpPopup>(), {}});
}

// Serves both the zone and the level details rows. The result tells whether a zone popup was there
// to take the press.
bool ZoneBack() {
    UI_ZonePopup* zone = UI_ZonePopup::Instance().Get();
    if (zone) zone->BackClicked();
    return zone != nullptr;
}

void RegisterBackKey() {
    // An overlay with a rank instead of a state row, because the XP popup belongs to no screen
    // state.
    BackKeyRegistry::SetOverlay(BackKeyRegistry::kXpPopupRank, [] {
        UI_XpPopup* xp = UI_XpPopup::Instance().Get();
        if (xp) xp->CallItQuits();
        return xp != nullptr;
    });
    BackKeyRegistry::SetRow(S::MainLobby, [] {
        // The question needs the dialog of the lobby; without one the press does nothing.
        if (auto dialog = UI_ConfirmationPopup::Instance()) dialog->LaunchAndroidQuitsies();
        else Log::Warning("AndroidBackButton: no confirmation dialog to ask before quitting");
        // False with or without a dialog, unlike the other handlers, which report whether their
        // popup was there.
        return false;
    });
    BackKeyRegistry::SetRow(S::Zone, ZoneBack);
    BackKeyRegistry::SetRow(S::LevelDetails, ZoneBack);
    // Same popup as in ZoneBack, but the levels screen leaves through ReturnClicked, hence its own
    // row.
    BackKeyRegistry::SetRow(S::Levels, [] {
        UI_ZonePopup* zone = UI_ZonePopup::Instance().Get();
        if (zone) zone->ReturnClicked();
        return zone != nullptr;
    });
    BackKeyRegistry::SetRow(S::ItemDetails, [] {
        UI_ItemPopup* item = UI_ItemPopup::Instance().Get();
        if (item) item->OnCloseClicked();
        return item != nullptr;
    });
}

void RegisterHooks() {
    // Lets the shell ask first, since the hook below quietly does nothing without a main screen.
    GeneralManager::ShopGrantPathPresent = [] { return static_cast<bool>(UI_MainScreen::Instance()); };
    GeneralManager::OpenShopForPayOut = [] {
        if (auto lobby = UI_MainScreen::Instance()) lobby->outSideOpenShopPayOutReward();
    };
    UI_SettingsPopup::LogoNest = []() -> GameObject* {
        UI_MainScreen* main = UI_MainScreen::Instance().Get();
        if (!main) return static_cast<GameObject*>(nullptr);
        // The main screen's own object stands in while no logo nest is set; LobbyScene::Build
        // assigns the nest as its last step.
        return main->logoNest.Get() ? main->logoNest.Get() : &main->gameObject();
    };
    // False means that no level-up popup was open and nothing was highlighted.
    UI_HUD::HighlightXpLevelUp = [] {
        UI_XpLevelUpPopup* popup = UI_XpLevelUpPopup::Instance().Get();
        if (popup) popup->HighlightIcon();
        return popup != nullptr;
    };
#if QM_DEBUG_TOOLS
    DebugShortcuts::OpenLevelUpScreen = [] {
        if (UI_MainScreen* main = UI_MainScreen::Instance().Get()) main->OpenLevelUpScreen();
    };
#endif
}

}  // namespace

// The three steps write separate entries and read nothing from each other, so their order is free.
void RegisterLobby() {
    RegisterPopups();
    RegisterBackKey();
    RegisterHooks();
}

}  // namespace qm
