// The turn director's transitions: the start and the end of a wave, the victory, the defeat
// with the revive offer, the revive, the month-card skip's variants and the battle shop's gem
// purchase. Each transition is the handler of its notice and, where it takes time, one
// sequence of fixed steps that raises the next notices in a fixed order. The results step and
// the way back to the lobby are the level manager's (LoadResultsPopup, LoadLobbyScene).
#include <string>

#include "battle/flow/BattleGemPurchase.h"
#include "battle/flow/BattleIntro.h"
#include "battle/effects/BattleSound.h"
#include "battle/flow/BattleStatsProfile.h"
#include "battle/flow/CinematicManager.h"
#include "battle/combatants/Enemy.h"
#include "battle/effects/FXManager.h"
#include "battle/board/GameManager.h"
#include "battle/combatants/Hero.h"
#include "battle/flow/LevelManager.h"
#include "battle/effects/UI_BattleBackground.h"
#include "battle/popups/UI_PausePopup.h"
#include "data/HeroDB.h"
#include "data/HeroData.h"
#include "data/Tuning.h"
#include "platform/core/Log.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/WidgetTweens.h"
#include "profile/UserProfile.h"
#include "sdk/OrsinaSDKManager.h"
#include "shell/audio/AudioConfig.h"
#include "shell/state/Events.h"
#include "shell/boot/GeneralManager.h"
#include "shell/text/LanguageManager.h"
#include "shell/popups/PopupHelper.h"
#include "shell/audio/SoundManager.h"
#include "shell/state/StateManager.h"
#include "shell/util/VectorX.h"
#include "tutorial/TutorialManager.h"

namespace qm {

namespace {
using Text = Enums::TextTypes;

Events* Hub() { return Events::Instance().Get(); }

void FadeMusicOut() {
    if (SoundManager* sound = SoundManager::Instance().Get()) sound->FadeMusic(true, 5);
}

// The publisher's failure report of a lost campaign level, with its log line.
void ReportFailure() {
    if (StateManager::IsArenaBattle()) return;
    const bool dark = StateManager::DarkMode();
    const std::string mode = std::string(dark ? "dark_" : "light_") + Enums::ToString(LevelManager::CurrentStage);
    const int level = LevelManager::CurrentLevelIndex + 1;
    Log::Info("当前关卡失败打点:大章节:" + mode + "当前关卡:" + std::to_string(level) + "当前模式:" +
              (dark ? "dark" : "light"));
    OrsinaSDKManager::GetInstance()->DotGameFail(mode, level, true);
}

bool PausedNow() { return UI_PausePopup::IsOn; }
}  // namespace

void CinematicManager::ShowFeedback(const std::string& key, Enums::TextTypes type) {
    const GameObject* label = FeedbackLabel.Get();
    ShowFeedbackAt(key, type, label ? label->transform().Position() : Vec3{0, 0, 0});
}

void CinematicManager::ShowFeedbackAt(const std::string& key, Enums::TextTypes type, Vec3 at) {
    if (FXManager* fx = FXManager::Instance().Get()) fx->ShowText(LanguageManager::Get(key), at, type);
}

// ---- A. Wave start ----

void CinematicManager::OnWaveStart() {
    LevelManager* level = LevelManager::Instance().Get();
    if (!level) {
        Log::Warning("CinematicManager: no level manager in the scene; the wave does not spawn");
        return;
    }
    level->NextWave();
    for (std::size_t i = 0; i < LevelManager::Enemies.size(); ++i) {
        Enemy* e = LevelManager::Enemies[i].Get();
        if (!e || !e->Active) continue;
        e->StartCoroutine(e->AnimateEnemyEntrance(0.5f + 0.1f * static_cast<float>(i)));
    }
    if (LevelManager::currentWaveIndex == 0) return;
    if (UI_BattleBackground* background = BattleBackground.Get()) {
        background->AnimateIntroParallax(0, Tuning::AnimBattleParallaxDuration * 0.5f);
        if (LevelManager::IsLastWave()) {
            if (StateManager::IsArenaBattle()) background->TurnToArenaBossNight();
            else background->TurnNight();
        }
    }
    if (Sprite* tinter = Tinter.Get()) {
        Tweens::Kill(&tinter->gameObject());
        WidgetTweens::Alpha(*tinter, 0, 0.5f);
    }
}

// ---- B. Wave end ----

void CinematicManager::OnWaveFinish() {
    StartCoroutine(WaveEnd());
    LevelManager::BossCheck();
}

void CinematicManager::HideWaveHud() {
    BattleStatsProfile::SetIsOverWave(true);
    if (BattleStatsProfile* stats = BattleStatsProfile::Instance().Get()) stats->SwitchPassLevelButton(false);
    if (GameObject* wave = WaveHudNode.Get()) Tweens::MoveLocalY(*wave, 60, 0.5f)->SetEase(Ease::InQuad);
    if (GameObject* turn = TurnHudNode.Get())
        if (Widget* widget = turn->GetComponent<Widget>()) WidgetTweens::Alpha(*widget, 0, 0.5f)->SetEase(Ease::InQuad);
}

Routine CinematicManager::WaveEnd() {
    HideWaveHud();
    if (PausedNow()) {
        WaitAwaiter paused = UI_PausePopup::WhilePaused();
        co_await paused;
    }
    for (const Handle<Enemy>& h : LevelManager::DeadEnemies)
        if (Enemy* e = h.Get()) e->StartCoroutine(e->RevealPrize());
    LevelManager::DeadEnemies.clear();
    if (LevelManager::IsGameOver()) {
        co_await Wait::Seconds(1.5f);
        if (Events* hub = Hub()) hub->BATTLE_GAMEOVER();
        co_return;
    }
    co_await Wait::Seconds(1);
    if (LevelManager::IsLevelBeat()) {
        co_await Wait::Seconds(0.4f);
        if (Events* hub = Hub()) {
            // The level's beat and what listens to it (the lesson it ends) save once.
            UserProfile::SaveScope once;
            hub->BATTLE_COMPLETE_LEVEL();
        }
        co_return;
    }
    ShowFeedbackAt("level_clearwave", Text::White, VectorX::AddOffsetY(300, {0, 0, 0}));
    BattleSound::Play(AudioConfig::XPCollect);
    co_await Wait::Seconds(0.3f);
    if (Sprite* tinter = Tinter.Get()) {
        tinter->SetColor(Color::Black());
        WidgetTweens::Alpha(*tinter, 0, 1, 0.5f);
    }
    co_await Wait::Seconds(0.9f);
    if (Events* hub = Hub()) hub->BATTLE_START_WAVE();
    co_await Wait::Seconds(0.3f);
    if (BattleIntro* intro = BattleIntro::Instance().Get()) intro->StartCoroutine(intro->DisplayWaveTitle());
    co_await Wait::Seconds(0.7f);
    // Closes the move that ended the wave.
    if (Events* hub = Hub()) hub->BATTLE_FINISH_MOVE();
}

// ---- C. Victory and F.2 the month-card skip's victory ----

void CinematicManager::OnSublevelBeat() {
    StartCoroutine(Victory(false));
    FadeMusicOut();
}

void CinematicManager::OnSublevelBeatPass(int) {
    StartCoroutine(Victory(true));
    FadeMusicOut();
}

Routine CinematicManager::Victory(bool pass) {
    GeneralManager::overLevelNum += 1;
    BattleSound::Play(AudioConfig::VictoryJingle);
    if (StateManager::IsArenaBattle() && !pass) {
        Hero::LastType = Enums::TileType::Purple;
        ShowFeedback("arena_level_beat", Text::Colored);
    } else {
        ShowFeedback("level_youwin", StateManager::IsDarkBattle() ? Text::White : Text::Yellow);
    }
    co_await Wait::Seconds(0.6f);
    if (Sprite* tinter = Tinter.Get()) WidgetTweens::Alpha(*tinter, 0, 1)->SetEase(Ease::InQuint);
    co_await Wait::Seconds(1.1f);
    LevelManager::LoadResultsPopup();
    BattleSound::Play(AudioConfig::Slide);
}

// ---- D. Defeat and F.3 the month-card skip's defeat ----

void CinematicManager::OnGameOver() {
    LevelManager::Stars = 0;
    StartCoroutine(Defeat(false));
    FadeMusicOut();
}

void CinematicManager::OnGameOverPass() {
    LevelManager::Stars = 0;
    StartCoroutine(Defeat(true));
}

Routine CinematicManager::Defeat(bool pass) {
    ShowFeedback("level_defeated", Text::Red);
    BattleSound::Play(AudioConfig::GameOverJingle);
    co_await Wait::NextFrame();
    if (Sprite* tinter = Tinter.Get()) {
        Tweens::Kill(&tinter->gameObject());
        WidgetTweens::ColorTo(*tinter, Color{0.7f, 0.1f, 0.1f, 0.2f}, 0.55f);
    }
    co_await Wait::Seconds(1.8f);
    ReportFailure();
    OrsinaSDKManager::GetInstance()->StopLuPing();
    if (!pass) {
        Handle<GameManager> board = GameManager::Instance();
        if (!PopupHelper::LoadPopup(Enums::Popups::RevivePopup, board ? board->PopupNest.Get() : nullptr))
            Log::Error("CinematicManager: the revive popup could not be loaded");
        co_return;
    }
    LevelManager::DeadEnemies.clear();
    LevelManager::LoadResultsPopup();
    // A new player who lost this way is shown the quick loot next, unless hero 0 can level up.
    if (!TutorialManager::IsTutorialAvailable()) co_return;
    if (TutorialManager::TutorialFlow() != Enums::TutorialFlow::Finished) co_return;
    if (TutorialManager::IsTutorialized(Enums::TutorialMoment::Quickloot)) co_return;
    const std::shared_ptr<HeroData> first = HeroDB::GetData(0);
    if (first && first->IsReadyToLevelUp()) co_return;
    UserProfile::ResetLootTimer(true);
    TutorialManager::SetTutorialMoment(Enums::TutorialMoment::Quickloot);
}

// ---- E. Revive ----

void CinematicManager::OnRevived() {
    if (Sprite* tinter = Tinter.Get()) WidgetTweens::Alpha(*tinter, 0, 1);
    ShowFeedback("level_revived", Text::White);
    Events* hub = Hub();
    if (!hub) return;
    hub->BATTLE_HEAL_MATCH(BattleStatsProfile::TeamHealth);
    // Closes the move that ended in the game over; the board opens the next one.
    hub->BATTLE_FINISH_MOVE();
}

// ---- F.1 The month-card skip's wave end ----

void CinematicManager::FinishWave_Pass() { HideWaveHud(); }

// ---- H. Gem purchase in battle ----

BattleGemPurchase* CinematicManager::Purchase() {
    BattleGemPurchase* purchase = BattleGemPurchase::Instance().Get();
    if (!purchase) purchase = gameObject().AddComponent<BattleGemPurchase>();
    if (!purchase) return nullptr;
    if (!purchase->AnswersForwarded()) purchase->ForwardAnswersThroughDirector();
    if (!MainBlackout.IsNull()) purchase->Blackout = MainBlackout;
    return purchase;
}

void CinematicManager::AttemptGemsPurchase(int index) {
    BattleGemPurchase* purchase = Purchase();
    if (!purchase) {
        Log::Warning("CinematicManager: no gem purchase in the battle; gem pack " + std::to_string(index) +
                     " not bought");
        return;
    }
    purchase->AttemptGemsPurchase(index);
    attempting = purchase->attempting;
}

void CinematicManager::OnPurchaseFinished(int index, bool success, bool bundle, bool dark) {
    BattleGemPurchase* purchase = BattleGemPurchase::Instance().Get();
    // A purchase component that still listens itself handles the answer on its own.
    if (purchase && purchase->AnswersForwarded()) purchase->OnPurchaseFinished(index, success, bundle, dark);
    attempting = purchase && purchase->attempting;
}

}  // namespace qm
