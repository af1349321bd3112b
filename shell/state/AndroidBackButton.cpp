#include "shell/state/AndroidBackButton.h"

#include "battle/flow/BattleStatsProfile.h"
#include "battle/board/GameManager.h"
#include "battle/popups/UI_PausePopup.h"
#include "heroes/UI_CharacterInfo.h"
#include "heroes/UI_EvoPopup.h"
#include "heroes/UI_EvolutionPopup.h"
#include "heroes/UI_HeroesPopup.h"
#include "lobby/UI_ItemPopup.h"
#include "lobby/UI_XpPopup.h"
#include "lobby/UI_ZonePopup.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/device/JavaBridge.h"
#include "platform/ui/Input.h"
#include "shell/state/StateManager.h"
#include "shop/UI_ChestPopup.h"
#include "shop/UI_ConfirmationPopup.h"
#include "stalls/UI_StorePopup.h"
#include "tutorial/Tutorial.h"

namespace qm {

namespace {
constexpr const char* kPlayerClass = "com.quillmoor.GamePlayer";
}  // namespace

void AndroidBackButton::QuitApp() {
    if (Application::Platform() == RuntimePlatform::Android) {
        // The activity goes to the background; the process keeps running.
        JavaBridge::CallSingleton(kPlayerClass, "currentActivity", "moveTaskToBack", {true});
        return;
    }
    Application::Quit();
}

void AndroidBackButton::Update() {
    if (Input::GetKeyDown(KeyCode::Escape)) OnBackPressed();
}

void AndroidBackButton::OnBackPressed() {
    using State = Enums::ScreenState;
    const State state = StateManager::ScreenState();
    Log::Info("AndroidBackButton: back pressed in " + Enums::ToString(state) + (cooldown ? " (cooling down)" : ""));
    if (cooldown || Tutorial::Instance()) return;
    if (auto dialog = UI_ConfirmationPopup::Instance(); dialog && dialog->IsOn()) {
        dialog->OnAndroidBack();
        return;
    }
    if (auto xp = UI_XpPopup::Instance()) {
        xp->CallItQuits();
        return;
    }
    if (auto evo = UI_EvoPopup::Instance()) {
        evo->BackClicked();
        return;
    }
    switch (state) {
        case State::MainLobby:
            // The question needs the dialog of the lobby; without one the press does nothing.
            if (auto dialog = UI_ConfirmationPopup::Instance()) dialog->LaunchAndroidQuitsies();
            else Log::Warning("AndroidBackButton: no confirmation dialog to ask before quitting");
            break;
        case State::Zone:
        case State::LevelDetails:
            if (auto zone = UI_ZonePopup::Instance()) {
                zone->BackClicked();
                StartCoolDown();
            }
            break;
        case State::Levels:
            if (auto zone = UI_ZonePopup::Instance()) {
                zone->ReturnClicked();
                StartCoolDown();
            }
            break;
        case State::HeroDetails:
            if (UI_EvolutionPopup::Instance) {
                UI_EvolutionPopup::OnBackClicked();
            } else if (auto info = UI_CharacterInfo::Instance()) {
                info->CloseWindow();
                StartCoolDown();
            }
            break;
        case State::Gameplay:
            if (GameManager::GameplayState() == Enums::GameplayState::Ready)
                BattleStatsProfile::PauseGame();
            else if (UI_PausePopup::Instance)
                UI_PausePopup::ResumeGame();
            break;
        case State::Stall:
            if (auto stall = UI_StorePopup::Instance()) stall->OnAndroidBack();
            break;
        case State::ItemDetails:
            if (auto item = UI_ItemPopup::Instance()) {
                item->OnCloseClicked();
                StartCoolDown();
            }
            break;
        case State::Shop:
        case State::Chests:
            if (UI_ChestPopup::Instance) UI_ChestPopup::OnBackButton();
            break;
        case State::Heroes:
            if (auto heroes = UI_HeroesPopup::Instance()) heroes->BackClicked();
            break;
        default:
            break;
    }
}

void AndroidBackButton::StartCoolDown() { StartCoroutine(CoolDown()); }

Routine AndroidBackButton::CoolDown() {
    cooldown = true;
    co_await Wait::Seconds(kCoolDownSeconds);
    cooldown = false;
}

}  // namespace qm
