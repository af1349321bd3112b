#include "results/UI_ResultsPopup.h"

#include <string>

#include "battle/flow/BattleStatsProfile.h"
#include "battle/flow/CinematicManager.h"
#include "battle/flow/LevelManager.h"
#include "data/LevelDB.h"
#include "data/LevelData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "profile/UserProfile.h"
#include "shell/state/Events.h"
#include "shell/text/LanguageManager.h"
#include "shell/state/StateManager.h"

namespace qm {

namespace {
constexpr Color kStarLit{1, 0.8f, 0.2f, 1};
constexpr Color kStarDim{0.3f, 0.28f, 0.34f, 1};
}  // namespace

void UI_ResultsPopup::Awake() { Instance = GetHandle<Component>(); }

void UI_ResultsPopup::Start() { Setup(); }

void UI_ResultsPopup::OnDestroy() {
    if (Instance.Get() == this) Instance.Reset();
}

void UI_ResultsPopup::Setup() {
    // Over the battle's shared blackout, which the buttons turn black before leaving.
    InitPopup(Pivot::Center, true);
    ShownGold = BattleStatsProfile::Gold();
    ShownDarkGold = BattleStatsProfile::DarkGold();
    if (BattleStatsProfile::Instance()) BattleStatsProfile::ClaimGold();
    const bool dark = StateManager::DarkMode();
    UserProfile::SetLevelIDLast(UserProfile::GetCurrentLevelIndex(dark, Enums::LevelMode::Easy));
    UserProfile::SetLevelStarLast(LevelManager::Stars);

    Handle<UI_ResultsPopup> self = GetHandle<UI_ResultsPopup>();
    auto bind = [self](void (UI_ResultsPopup::*handler)()) {
        return [self, handler] {
            if (auto* p = self.Get()) (p->*handler)();
        };
    };
    RegisterButton(QuitButton.Get(), bind(&UI_ResultsPopup::QuitClicked), true);
    RegisterButton(NextButton.Get(), bind(&UI_ResultsPopup::NextClicked), true);
    // Next is offered after a win only.
    if (GameObject* next = NextButton.Get()) next->SetActive(LevelManager::Stars > 0);
    ShowTexts();
    // The results cover the battle.
    CinematicManager::HideAll();
}

void UI_ResultsPopup::ShowTexts() {
    const bool won = LevelManager::Stars > 0;
    if (Label* l = TitleLabel.Get()) l->SetText(LanguageManager::Get(won ? "level_youwin" : "level_defeated"));
    for (int i = 0; i < 3; ++i)
        if (Sprite* s = StarSprites[static_cast<std::size_t>(i)].Get())
            s->SetColor(i < LevelManager::Stars ? kStarLit : kStarDim);

    std::string gold = LanguageManager::Get("results_gold") + " " + std::to_string(ShownGold);
    if (ShownDarkGold > 0) gold += "   " + LanguageManager::Get("results_darkgold") + " " + std::to_string(ShownDarkGold);
    if (Label* l = GoldLabel.Get()) l->SetText(gold);

    std::string captured;
    for (const auto& [type, count] : LevelManager::DefeatedEnemies) {
        if (count <= 0) continue;
        if (!captured.empty()) captured += ", ";
        captured += Enums::ToString(type) + " x" + std::to_string(count);
    }
    if (captured.empty()) captured = LanguageManager::Get("results_none");
    if (Label* l = CapturedLabel.Get()) l->SetText(LanguageManager::Get("results_captured") + " " + captured);
}

void UI_ResultsPopup::QuitClicked() {
    if (clicked) return;
    Handle<LevelManager> level = LevelManager::Instance();
    if (!level) {
        Log::Warning("UI_ResultsPopup: no level manager to return to the lobby");
        return;
    }
    clicked = true;
    CinematicManager::FadeBlackout(true);
    level->LoadLobbyScene(gameObject().GetHandle());
}

void UI_ResultsPopup::NextClicked() {
    if (clicked) return;
    const int next = LevelManager::CurrentLevelIndex + 1;
    const std::shared_ptr<LevelData> row = LevelDB::GetSubLevel(LevelManager::CurrentStage, next);
    if (!row) {
        Log::Warning("UI_ResultsPopup: " + Enums::ToString(LevelManager::CurrentStage) + " has no level " +
                     std::to_string(next + 1) + "; Next is refused");
        return;
    }
    clicked = true;
    CinematicManager::FadeBlackout(true);
    LevelManager::CurrentLevelIndex = next;
    LevelManager::IsBossLevel = row->IsBoss();
    Events::SetMoveInProgress(false);
    SceneManager::LoadScene(2);
}

}  // namespace qm
