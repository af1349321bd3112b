// The results popup's buttons: back, next with its energy check, the level button layout, the
// shortcuts after a defeat, the tip of a 1-star victory and the level-over report.
#include <string>

#include "battle/combatants/Hero.h"
#include "battle/flow/BattleStatsProfile.h"
#include "battle/flow/CinematicManager.h"
#include "battle/flow/LevelManager.h"
#include "data/HeroData.h"
#include "data/LevelDB.h"
#include "data/LevelData.h"
#include "data/StoreDB.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "profile/UserProfile.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "results/UI_ResultsPopup.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "shell/boot/GeneralManager.h"
#include "shell/state/Events.h"
#include "shell/state/StateManager.h"

namespace qm {

namespace {

constexpr Color kShortRed{1, 0.2f, 0.2f, 1};

int ForestLevelsWon() {
    return static_cast<int>(UserProfile::GetLevelProgress_Light(Enums::StageType::Forest, false).size());
}

void SetActive(const Handle<GameObject>& h, bool on) {
    if (GameObject* o = h.Get()) o->SetActive(on);
}

}  // namespace

void UI_ResultsPopup::WaitClickedCD() {
    Handle<UI_ResultsPopup> self = GetHandle<UI_ResultsPopup>();
    Tweens::Delay(0.1f, [self] {
        if (auto* p = self.Get()) p->clicked = false;
    });
}

void UI_ResultsPopup::ButtonClicked() {
    // After the very first level only Next leads on.
    if (SceneManager::ActiveSceneIndex() == 2 && !StateManager::DarkMode() && ForestLevelsWon() == 1) return;
    if (clicked) return;
    if (SoundManager* s = SoundManager::Instance().Get()) s->PlaySfx(AudioConfig::GemCollect);
    clicked = true;
    if (StateManager::ScreenState() == Enums::ScreenState::Chests || IsBundleChest()) {
        QuitPopup(true);
    } else {
        CinematicManager::FadeBlackout(true);
        Handle<UI_ResultsPopup> self = GetHandle<UI_ResultsPopup>();
        Tweens::Delay(0.2f, [self] {
            if (auto* p = self.Get()) p->QuitScene();
        });
    }
    if (!QuickLoot && !ShopChest) SendLevelOverReport(false);
    GeneralManager::SkillNum = 0;
}

void UI_ResultsPopup::NextButtonClicked() {
    if (clicked) return;
    const int forest = ForestLevelsWon();
    // The onboarding sends the player to the lobby for the stall and the token steps.
    if (!StateManager::DarkMode() && forest != 1 &&
        (UserProfile::TutorialFlow() == Enums::TutorialFlow::OpenStall_02 || forest == 3))
        return;
    clicked = true;
    if (forest == 1) {
        UserProfile::SetIsFirstNextLevelOver(true);
        SetActive(HandScaler, false);
    }
    WaitClickedCD();
    if (UserProfile::Energy() < nextLevelNeedEnergy) {
        IsExitEnergy = false;
        OnLaunchGetEnergy();
        return;
    }
    const std::shared_ptr<LevelData> row = LevelDB::GetSubLevel(LevelManager::CurrentStage, LevelManager::CurrentLevelIndex + 1);
    if (!row) {
        Log::Warning("UI_ResultsPopup: " + Enums::ToString(LevelManager::CurrentStage) + " has no level " +
                     std::to_string(LevelManager::CurrentLevelIndex + 2) + "; Next is refused");
        return;
    }
    SendLevelOverReport(true);
    GeneralManager::SkillNum = 0;
    LevelManager::CurrentLevelIndex += 1;
    LevelManager::IsBossLevel = row->IsBoss();
    Events::SetMoveInProgress(false);
    // No energy is taken here: the battle's set-up takes the level's cost.
    CinematicManager::FadeBlackout(true);
    SceneManager::LoadScene(2);
}

void UI_ResultsPopup::SendLevelOverReport(bool next) {
    Quillmoor_DataUpLoading::RoundList heroes;
    for (const Handle<Hero>& h : LevelManager::Heroes)
        if (const Hero* hero = h.Get(); hero && hero->Data)
            heroes.push_back({{"heroId", hero->Data->Index}, {"star", hero->Data->Stars}, {"lv", hero->Data->Level}});
    const int seconds = static_cast<int>(GeneralManager::LevelTimeEnd.MillisecondsSince(GeneralManager::LevelTimeStart) / 1000);
    Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForLevelOver3(
        UserProfile::GetCurrentLevelIndex(StateManager::DarkMode(), Quillmoor_UserDataMgr::GetInstance().LevelModeIndex()),
        StateManager::DarkMode(), _stars, seconds, BattleStatsProfile::Turns() + 1, heroes, GeneralManager::DeckPower,
        UserProfile::XPLevel(), BattleStatsProfile::CurrentHealth(), GeneralManager::SkillNum,
        next ? DataUpEnums::BackOrNextLevel::Next : DataUpEnums::BackOrNextLevel::Back);
    GeneralManager::SkillNum = 0;
}

void UI_ResultsPopup::ShowLevelButtons(bool next, bool nextGreyed, bool mainGreyed, bool glow) {
    SetActive(LevelNextButton, next);
    SetActive(LevelNextHideButton, nextGreyed);
    SetActive(LevelMainButton, !mainGreyed);
    SetActive(LevelMainHideButton, mainGreyed);
    SetActive(ReadyGlow, glow);
}

void UI_ResultsPopup::ResetLevelButton() {
    if (StateManager::IsArenaBattle() || !IsVictory()) return;
    auto onlyMain = [this] {
        ShowLevelButtons(false, false, false, false);
    };
    // 1. A stall-unlock level sends the player to the lobby.
    const std::vector<int>& stalls = StoreDB::GetRestLevelRequirements(LevelManager::CurrentStage);
    const int number = LevelManager::CurrentLevelIndex + 1;
    for (std::size_t i = 1; i < stalls.size(); ++i)
        if (stalls[i] == number && number > 0) {
            onlyMain();
            return;
        }
    // 2. The onboarding's fixed layouts (Forest, light side).
    bool fixed = false;
    if (LevelManager::CurrentStage == Enums::StageType::Forest && !StateManager::DarkMode()) {
        const int forest = ForestLevelsWon();
        if (forest == 1) {
            // The very first level: only Next, with the hand pointing at it.
            ShowLevelButtons(true, false, true, true);
            SetActive(HandScaler, !UserProfile::IsFirstNextLevelOver());
            fixed = true;
        } else if (UserProfile::TutorialFlow() == Enums::TutorialFlow::OpenStall_02 || forest == 3) {
            ShowLevelButtons(false, true, false, true);
            fixed = true;
        }
    }
    // 3. The next level.
    const std::shared_ptr<LevelData> row = LevelDB::GetSubLevel(LevelManager::CurrentStage, LevelManager::CurrentLevelIndex + 1);
    if (!row) {
        onlyMain();
        return;
    }
    nextLevelNeedEnergy = row->EnergyCost;
    const bool shortOfEnergy = UserProfile::Energy() < nextLevelNeedEnergy;
    if (!fixed) ShowLevelButtons(!shortOfEnergy, shortOfEnergy, false, shortOfEnergy);
    for (const Handle<Label>& h : nextEnergyLabels)
        if (Label* l = h.Get()) {
            l->SetColor(shortOfEnergy ? kShortRed : energyNormalColor);
            l->SetText(std::to_string(nextLevelNeedEnergy));
        }
    if (Label* l = BigEnergyGemLabel.Get()) l->SetColor(UserProfile::Gems() < GemsCostGetEnergy ? kShortRed : energyPopupGmesNormalColor);
}

void UI_ResultsPopup::ReflashNextButton() {
    ReflashTopAnchor();
    if (StateManager::IsArenaBattle() || !IsVictory()) return;
    const bool shortOfEnergy = UserProfile::Energy() < nextLevelNeedEnergy;
    // An invisible next button stays invisible (a level that offers no Next).
    if (LevelNextButton && (LevelNextButton->ActiveSelf() || LevelNextHideButton->ActiveSelf()))
        ShowLevelButtons(!shortOfEnergy, shortOfEnergy, false, shortOfEnergy);
    for (const Handle<Label>& h : nextEnergyLabels)
        if (Label* l = h.Get()) {
            l->SetColor(shortOfEnergy ? kShortRed : energyNormalColor);
            l->SetText(std::to_string(nextLevelNeedEnergy));
        }
    if (Label* l = BigEnergyGemLabel.Get()) l->SetColor(UserProfile::Gems() < GemsCostGetEnergy ? kShortRed : energyPopupGmesNormalColor);
}

void UI_ResultsPopup::Shortcut(Enums::ScreenState target) {
    if (clicked) return;
    clicked = true;
    CinematicManager::FadeBlackout(true);
    GeneralManager::ToStrongScreen = target;
    Handle<UI_ResultsPopup> self = GetHandle<UI_ResultsPopup>();
    Tweens::Delay(0.2f, [self] {
        if (auto* p = self.Get()) p->QuitScene();
    });
}

void UI_ResultsPopup::GoHeroClicked() { Shortcut(Enums::ScreenState::Heroes); }
void UI_ResultsPopup::GoZoneClicked() { Shortcut(Enums::ScreenState::Zone); }
void UI_ResultsPopup::GoChestClicked() { Shortcut(Enums::ScreenState::Chests); }
void UI_ResultsPopup::GoSpriterClicked() { Shortcut(Enums::ScreenState::Spirite); }
void UI_ResultsPopup::GoFetterClicked() { Shortcut(Enums::ScreenState::Fetter); }

void UI_ResultsPopup::LowStarsTip() {
    GameObject* tip = VicTip.Get();
    if (!tip) return;
    tip->SetActive(true);
    Handle<UI_ResultsPopup> self = GetHandle<UI_ResultsPopup>();
    const std::array<void (UI_ResultsPopup::*)(), 5> handlers{
        &UI_ResultsPopup::GoHeroClicked, &UI_ResultsPopup::GoZoneClicked, &UI_ResultsPopup::GoChestClicked,
        &UI_ResultsPopup::GoSpriterClicked, &UI_ResultsPopup::GoFetterClicked};
    for (std::size_t i = 0; i < handlers.size(); ++i) {
        GameObject* b = VicTipButtons[i].Get();
        if (!b) continue;
        auto handler = handlers[i];
        RegisterButton(b, [self, handler] {
            if (auto* p = self.Get()) (p->*handler)();
        }, true);
        // A boss level shows the tip without its buttons.
        b->SetActive(!LevelManager::IsBossLevel);
    }
}

void UI_ResultsPopup::QuitScene() {
    StateManager::SetFirstsy(true);
    Handle<LevelManager> level = LevelManager::Instance();
    if (!level) {
        Log::Warning("UI_ResultsPopup: no level manager to return to the lobby");
        return;
    }
    level->LoadLobbyScene(gameObject().GetHandle());
}

void UI_ResultsPopup::OnLevelDetails(bool on) {
    if (!on && StateManager::ScreenState() != Enums::ScreenState::Results) DestroyMyself();
}

}  // namespace qm
