/*
 * Decides whether the battle may be paused, opens the pause popup and runs its two views, the body
 * and the quit confirmation. PauseGame loads the popup, Start raises IsOn and wires the buttons,
 * and OnDisable lowers IsOn again, which releases whatever awaits WhilePaused. The flags clicked
 * and confirmClicked decide which view's buttons react, so they change together when the view
 * switches. Confirming a quit reports a campaign failure, starts the blackout and hands the
 * popup's object to the level manager, which switches it off on the way to the lobby.
 */
#include "battle/popups/UI_PausePopup.h"

#include <string>

#include "battle/flow/BattleStatsProfile.h"
#include "battle/flow/CinematicManager.h"
#include "battle/board/GameManager.h"
#include "battle/flow/LevelManager.h"
#include "battle/board/SelectionManager.h"
#include "battle/board/Timer.h"
#include "data/LevelData.h"
#include "offers/popups/cards/UI_BuyMonthPassLevelPopup.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Widget.h"
#include "profile/UserProfile.h"
#include "reporting/analytics/PembManager.h"
#include "sdk/OrsinaSDKManager.h"
#include "shell/text/LanguageManager.h"
#include "shell/util/ScreenX.h"
#include "shell/state/StateManager.h"
#include "shell/util/VelbrookTools.h"

namespace qm {

namespace {

// The two star limits of the level being played; {0, 0} without a level row.
std::array<int, 2> StarLimits() {
    // The row that the star verdict itself reads comes first. With the {0, 0} fallback SetupLabels
    // crosses both limits out even before the first move, since 0 >= 0.
    if (LevelManager::LevelNewData) return LevelManager::LevelNewData->StarRequirements;
    if (LevelManager::leveldata) return LevelManager::leveldata->StarRequirements;
    return {0, 0};
}

// A star limit already passed: the cross shows and the label turns red with every component,
// alpha included, halved.
void CrossOut(Label* label, GameObject* nope) {
    if (nope) nope->SetActive(true);
    if (label) label->SetColor(Color{1, 0, 0, 1} * 0.5f);
}

}  // namespace

// ---- The pause request ----

bool UI_PausePopup::PauseAllowed() {
    // The level-skip prompt lies over the battle until its Back: no pause screen beneath it.
    if (UI_BuyMonthPassLevelPopup::Instance()) return false;
    // A forced pause overrides the blocked selection, the tutorial and the ticking timer below,
    // but not the prompt above. OnDisable clears the flag, so it serves one pause only.
    if (BattleStatsProfile::ForcePause) return true;
    if (SelectionManager::SelectionIsBlocked()) return false;
    if (GameManager::GameplayState() == Enums::GameplayState::Tutorial) return false;
    Handle<Timer> fuse = Timer::Instance();
    return !(fuse && fuse->ticking);
}

void UI_PausePopup::PauseGame(GameObject* pauseButton) {
    // One pause screen at a time.
    if (Instance) return;
    if (!PauseAllowed()) return;
    if (pauseButton) {
        // Ends a punch still running from an earlier press, so the new one starts from the
        // button's resting scale.
        Tweens::Complete(pauseButton);
        Tweens::PunchScale(*pauseButton, 0.5f, 0.5f, 10, 1);
        if (auto* w = pauseButton->GetComponent<Widget>()) VelbrookTools::DoColor(*w, Color::White() * 3.0f, Color::White(), 0.5f);
    }
    Handle<GameManager> board = GameManager::Instance();
    GameObject* nest = board ? board->PopupNest.Get() : nullptr;
    if (!LoadPopup<UI_PausePopup>(Enums::Popups::PausePopup, nest))
        Log::Warning("UI_PausePopup: the pause popup could not be loaded");
}

void UI_PausePopup::ResumeGame() {
    // The cast gives null both for an empty Instance and for one that holds some other component,
    // so either case ends in the warning.
    auto* popup = dynamic_cast<UI_PausePopup*>(Instance.Get());
    if (!popup) {
        Log::Warning("UI_PausePopup: resume asked with no pause popup open");
        return;
    }
    popup->ResumeClicked();
}

WaitAwaiter UI_PausePopup::WhilePaused() {
    // Follows IsOn and not Instance, so the wait lasts from the popup's Start until its OnDisable.
    return Wait::While([] { return IsOn; });
}

// ---- Opening ----

void UI_PausePopup::Start() {
    OrsinaSDKManager::GetInstance()->showSpotByPause([] { PembManager::ShowInters(); });
    IsOn = true;
    Setup();
}

void UI_PausePopup::Setup() {
    Instance = GetHandle<Component>();
    Handle<UI_PausePopup> self = GetHandle<UI_PausePopup>();
    // Each callback holds a handle and looks the popup up at the click, so a click that arrives
    // after the popup is gone does nothing.
    auto bind = [self](void (UI_PausePopup::*handler)()) {
        return [self, handler] {
            if (auto* p = self.Get()) (p->*handler)();
        };
    };
    RegisterButton(ResumeButton.Get(), bind(&UI_PausePopup::ResumeClicked), true);
    RegisterButton(QuitButton.Get(), bind(&UI_PausePopup::QuitClicked), true);
    RegisterButton(ConfirmButton.Get(), bind(&UI_PausePopup::ConfirmClicked), true);
    RegisterButton(CancelButton.Get(), bind(&UI_PausePopup::CancelClicked), true);
    if (GameObject* b = BottomAnchor.Get()) b->transform().SetLocalPosition({0, -0.25f * static_cast<float>(ScreenX::Height()), 0});
    // The height is divided as a whole number here, unlike the bottom anchor: a height of 1334
    // gives 333 at the top and -333.5 at the bottom.
    if (GameObject* t = TopAnchor.Get()) t->transform().SetLocalPosition({0, static_cast<float>(ScreenX::Height() / 4), 0});

    SetupLabels();
    if (GameObject* t = TopAnchor.Get()) t->SetActive(!StateManager::IsArenaBattle());
    SetupSoundMusicButtons();

    if (Widget* b = Background.Get()) VelbrookTools::DOAlpha(*b, 0.1f, 0.95f, 0.1f);
    if (Widget* f = Fader.Get()) {
        VelbrookTools::DOAlpha(*f, 0, 1, 0.2f);
        Tweens::PunchScale(f->gameObject(), 0.3f, 0.2f, 10, 1);
    }
}

void UI_PausePopup::SetupLabels() {
    const int turns = BattleStatsProfile::Turns();
    const std::array<int, 2> limits = StarLimits();
    if (Label* l = CurrentTurnLabel.Get()) l->SetText(LanguageManager::Get("level_turn") + " " + std::to_string(turns + 1));
    const std::string turnsText = " " + LanguageManager::Get("level_turns");
    if (Label* l = TwoStarLabel.Get()) l->SetText(std::to_string(limits[0]) + turnsText);
    if (Label* l = ThreeStarLabel.Get()) l->SetText(std::to_string(limits[1]) + turnsText);
    // Turns holds completed turns, and a win counts the winning move before it is judged. With
    // limits 10 and 7 and seven turns completed, a win now would count 8, so three stars are
    // crossed out while two remain possible.
    if (turns >= limits[0]) CrossOut(TwoStarLabel.Get(), TwoStarNope.Get());
    if (turns >= limits[1]) CrossOut(ThreeStarLabel.Get(), ThreeStarNope.Get());
}

void UI_PausePopup::CancelBoardSuggestion() {
    if (Handle<GameManager> board = GameManager::Instance()) board->CancelSuggestion();
}

// ---- Resume and quit ----

void UI_PausePopup::ResumeClicked() {
    if (clicked) return;
    // Also shuts out Quit, so the confirmation cannot open while the popup is closing.
    clicked = true;
    QuitPopup(true);
}

void UI_PausePopup::QuitClicked() {
    if (clicked) return;
    SwitchConfirmation(true);
}

void UI_PausePopup::CancelClicked() {
    if (confirmClicked) return;
    SwitchConfirmation(false);
}

void UI_PausePopup::SwitchConfirmation(bool state) {
    // The two flags are kept opposite: with the confirmation shown, Resume and Quit are locked
    // while Confirm and Cancel react, and the other way round for the body.
    confirmClicked = !state;
    clicked = state;
    Widget* body = Fader.Get();
    Widget* confirmation = ConfirmationFader.Get();
    // Fades and punches still running are finished first, so quick switching back and forth does
    // not leave two tweens pulling at the same view.
    if (body) Tweens::Complete(&body->gameObject());
    if (confirmation) Tweens::Complete(&confirmation->gameObject());
    if (body) VelbrookTools::DOAlpha(*body, state ? 0.0f : 1.0f, 0.2f);
    if (confirmation) VelbrookTools::DOAlpha(*confirmation, state ? 1.0f : 0.0f, 0.2f);
    if (Widget* shown = state ? confirmation : body) Tweens::PunchScale(shown->gameObject(), 0.2f, 0.3f, 10, 1);
}

void UI_PausePopup::ConfirmClicked() {
    if (confirmClicked) return;
    // Arena battles skip both the profile's last-level record and the failure report.
    if (!StateManager::IsArenaBattle()) {
        const bool dark = StateManager::DarkMode();
        UserProfile::SetLevelStarLast(-1);
        UserProfile::SetLevelIDLast(UserProfile::GetCurrentLevelIndex(dark, Enums::LevelMode::Easy));
        // Same form as the mode text of a win report, and the level is counted from 1, so index 0
        // is reported as level 1.
        const std::string mode = std::string(dark ? "dark_" : "light_") + Enums::ToString(LevelManager::CurrentStage);
        const int level = LevelManager::CurrentLevelIndex + 1;
        Log::Info("当前关卡失败打点:大章节:" + mode + "当前关卡:" + std::to_string(level) +
                  "当前模式:" + (dark ? "dark" : "light"));
        OrsinaSDKManager::GetInstance()->DotGameFail(mode, level, true);
    }
    // Locks Confirm and Cancel; clicked is still true from opening the confirmation, so all four
    // buttons stay dead until the scene changes and the failure is reported once.
    confirmClicked = true;
    // Started before the way out, because the lobby routine waits for the blackout's tween to end
    // before it hides this popup.
    CinematicManager::FadeBlackout(true);
    QuitScene();
    if (Widget* confirmation = ConfirmationFader.Get()) Tweens::PunchScale(confirmation->gameObject(), 0.2f, 0.1f, 10, 1);
}

void UI_PausePopup::QuitScene() {
    // The list is static and would otherwise carry its entries over into the next battle.
    LevelManager::DeadEnemies.clear();
    StateManager::SetFirstsy(true);
    // The routine runs on the level manager, so it carries on after it has switched this popup's
    // object off.
    if (Handle<LevelManager> level = LevelManager::Instance()) level->LoadLobbyScene(gameObject().GetHandle());
    else Log::Warning("UI_PausePopup: no level manager to return to the lobby");
}

// ---- Closing ----

void UI_PausePopup::OnDisable() {
    // The move suggestion is started again only if the board is ready for input; in other states
    // it is left alone.
    if (GameManager::GameplayState() == Enums::GameplayState::Ready)
        if (Handle<GameManager> board = GameManager::Instance()) board->CheckForSuggestion(true);
    // Lowered here and not in the click handlers, so that resuming and leaving for the lobby both
    // release the waiting routines.
    IsOn = false;
    BattleStatsProfile::ForcePause = false;
}

}  // namespace qm
