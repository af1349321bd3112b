// The level manager's waves: spawning each wave into the enemy pool, the wave questions the
// battle asks, the move count, the captures, the stars and unlocks of a win, the month-card
// skip's tallies, the results step and the way back to the lobby.
//
// A win is judged before the profile records it: the unlocks read whether the level had
// been beaten before, then the winning move is counted, the stars follow from the move count
// and only then is the level written to the active book.
#include <algorithm>
#include <string>

#include "battle/flow/BattleStatsProfile.h"
#include "battle/combatants/Enemy.h"
#include "battle/combatants/EnemyTurnReport.h"
#include "battle/board/GameManager.h"
#include "battle/flow/LevelManager.h"
#include "battle/flow/Quillmoor_GameTurnUI.h"
#include "data/EnemyDB.h"
#include "data/LevelDB.h"
#include "data/LevelData.h"
#include "data/StoreDB.h"
#include "data/Tuning.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Templates.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "profile/UserProfile.h"
#include "reporting/analytics/PembManager.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "sdk/OrsinaSDKManager.h"
#include "shell/audio/AudioConfig.h"
#include "shell/state/Events.h"
#include "shell/util/PunchScaleHelp.h"
#include "shell/boot/QuillmoorIntro.h"
#include "shell/audio/SoundManager.h"
#include "shell/state/StateManager.h"

namespace qm {

namespace {
using ET = Enums::EnemyType;
using Guide = DataUpEnums::GuideStepID;

// The guide step of a light Forest level's wave spawn, by level index and the index of the
// wave that just ended (-1 before the first); false when the spawn reports none.
bool GuideStepFor(int levelIndex, int waveBefore, Guide& step) {
    struct Row {
        int level, wave;
        Guide step;
    };
    static constexpr Row kRows[] = {
        {0, 0, Guide::FirstSecondWave},  {0, 1, Guide::FirstThirdWave},   {1, -1, Guide::SecondFirstWave},
        {1, 0, Guide::SecondSecondWave}, {1, 1, Guide::SecondThirdWave},  {2, -1, Guide::ThirdFirstWave},
        {2, 0, Guide::ThirdSecondWave},  {2, 1, Guide::ThirdThirdWave},
    };
    for (const Row& r : kRows)
        if (r.level == levelIndex && r.wave == waveBefore) {
            step = r.step;
            return true;
        }
    return false;
}

bool IsBossType(ET type) {
    const auto& bosses = EnemyDB::BossList();
    return std::find(bosses.begin(), bosses.end(), type) != bosses.end();
}

// One captured enemy: a boss counts as BossIngredientAmount captures of the chapter's base
// type, any other enemy as one of its family's base type.
void AddCapture(ET type) {
    if (IsBossType(type)) {
        LevelManager::DefeatedEnemies[LevelManager::GetBossType(false)] += Tuning::BossIngredientAmount;
        return;
    }
    const int base = Enums::ToInt(type) / 3 * 3;
    LevelManager::DefeatedEnemies[static_cast<ET>(base)] += 1;
}

void RefreshTurnWidget() {
    if (Quillmoor_GameTurnUI* widget = Quillmoor_GameTurnUI::Instance().Get()) widget->ReflashUI();
}

std::string ModeText() {
    return std::string(StateManager::DarkMode() ? "dark" : "light") + "_" +
           Enums::ToString(LevelManager::CurrentStage);
}

// The unlocks a campaign win earns, decided before the profile records the win: a stall
// whose unlock level this is (light book only; a stall ends the unlocks), else on the
// stage's last level the next stage (and in the light book its first stall). A level beaten
// before, and the campaign's final level, unlock nothing.
void DecideUnlocks() {
    const Enums::StageType stage = LevelManager::CurrentStage;
    const int level = LevelManager::CurrentLevelIndex;
    if (UserProfile::IsCurrentLevelUnlocked()) return;
    if (stage == Enums::StageType::Desert && LevelManager::Chapter == 4 && LevelManager::IsBossLevel) return;
    const bool light = !StateManager::DarkMode();
    if (light) {
        const int unlockAt = std::max(0, level + 1);
        for (const StoreDB::StoreDataRaw& row : StoreDB::GetAllStoreDataRaw())
            if (row.Stage == stage && row.UnlockAt == unlockAt) {
                UserProfile::UnlockStore(row.Type);
                return;
            }
    }
    const std::vector<int> levels = LevelDB::GetAllLevels();
    const int s = Enums::ToInt(stage);
    if (s < 0 || s >= static_cast<int>(levels.size())) return;
    // Only a campaign stage with a campaign stage after it opens one.
    if (level + 1 != levels[static_cast<std::size_t>(s)] || s + 1 >= Tuning::MaxStages) return;
    Log::Info("UNLOCKING STAGE");
    UserProfile::UnlockNextStage(s);
    if (light) UserProfile::UnlockStore(static_cast<ET>(s * 15 + 15));
}
}  // namespace

// ---- Spawning ----

void LevelManager::NextWave() {
    const int waveCount = LevelNewData ? static_cast<int>(LevelNewData->Waves.size()) : 0;
    if (waveCount == 0) {
        Log::Error("LevelManager: the level has no waves to spawn");
        return;
    }
    if (!StateManager::IsArenaBattle() && !StateManager::DarkMode() && CurrentStage == Enums::StageType::Forest) {
        Guide step{};
        if (GuideStepFor(CurrentLevelIndex, currentWaveIndex, step))
            Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForGuide(step);
    }

    ++currentWaveIndex;
    CurrentWave = LevelNewData->Waves[static_cast<std::size_t>(currentWaveIndex % waveCount)];

    int earlier = 0;
    for (int w = 0; w < currentWaveIndex && w < waveCount; ++w)
        earlier += static_cast<int>(LevelNewData->Waves[static_cast<std::size_t>(w)].size());
    EnemyTurnReport::enemyHit.clear();
    EnemyTurnReport::enemyMulHp.clear();
    for (int j = 0; j < static_cast<int>(CurrentWave.size()); ++j) {
        const std::map<std::string, int> entry{{"enemyID", Enums::ToInt(CurrentWave[static_cast<std::size_t>(j)])},
                                               {"waveIndex", j},
                                               {"levelIndex", 1 + earlier + j},
                                               {"nowWave", currentWaveIndex + 1}};
        auto hit = entry;
        hit["damage"] = 0;
        auto mul = entry;
        mul["mulHp"] = EnemyTurnReport::UnreportedHp;
        EnemyTurnReport::enemyHit.push_back(std::move(hit));
        EnemyTurnReport::enemyMulHp.push_back(std::move(mul));
    }

    NowWaveEnemies.clear();
    const int size = static_cast<int>(CurrentWave.size());
    for (int j = 0; j < size; ++j) {
        Enemy* enemy = GetNewEnemy();
        if (!enemy) break;  // the pool is spent: the rest of the wave is not spawned
        enemy->PositionInBattle = j;
        if (leveldata)
            enemy->InitEnemy(CurrentWave[static_cast<std::size_t>(j)], EnemyPosition(j, size), *leveldata, j);
        else
            Log::Error("LevelManager: no level row to spawn enemies with");
        if (Sprite* sprite = enemy->EnemySprite.Get()) sprite->SetDepth(j + 6);
        NowWaveEnemies.push_back(enemy->GetHandle<Enemy>());
    }

    const std::string counter = std::to_string(currentWaveIndex + 1) + "/" + std::to_string(waveCount);
    for (const Handle<Label>& label : wavesLabels)
        if (Label* l = label.Get()) l->SetText(counter);
    if (!wavesLabels.empty())
        if (Label* first = wavesLabels.front().Get())
            if (PunchScaleHelp* punch = first->gameObject().GetComponent<PunchScaleHelp>())
                punch->Play({0.5f, 0.5f, 0}, 0.2f, 10, 1);
}

Enemy* LevelManager::GetNewEnemy() {
    for (const Handle<Enemy>& h : Enemies)
        if (Enemy* e = h.Get(); e && !e->Active) return e;
    if (Tuning::MaxEnemies < static_cast<int>(Enemies.size())) Log::Error("MAX ENEMIES PASSED!!!");
    Log::Warning("ENEMY POOL IS EMPTY! RETURNING NULL");
    return nullptr;
}

Vec3 LevelManager::EnemyPosition(int posInBattle, int totalEnemies) const {
    const float t = static_cast<float>(posInBattle + 1) / static_cast<float>(totalEnemies + 1);
    return EnemyPosLeft + (EnemyPosRight - EnemyPosLeft) * t;
}

// ---- Wave questions ----

bool LevelManager::IsLevelBeat() {
    const int waves = LevelNewData ? static_cast<int>(LevelNewData->Waves.size()) : 0;
    return currentWaveIndex >= waves - 1;
}

bool LevelManager::IsGameOver() { return BattleStatsProfile::CurrentHealth() <= 0; }

std::vector<Enemy*> LevelManager::AttackingEnemies() {
    std::vector<Enemy*> out;
    for (const Handle<Enemy>& h : Enemies)
        if (Enemy* e = h.Get(); e && e->Active && e->AttackTurn() == 1) out.push_back(e);
    return out;
}

void LevelManager::BossCheck() {
    const int waves = LevelNewData ? static_cast<int>(LevelNewData->Waves.size()) : 0;
    if (currentWaveIndex + 2 != waves) return;
    SoundManager* sound = SoundManager::Instance().Get();
    if (!sound) return;
    sound->PlayMusic(StateManager::DarkMode() ? AudioConfig::DarkBossSong : AudioConfig::BossSong, 0.75f);
}

// ---- Handlers ----

void LevelManager::SubscribeWaveHandlers() {
    if (waveHandlersSubscribed_) return;
    Events* hub = Events::Instance().Get();
    if (!hub) {
        Log::Warning("LevelManager: no event hub; moves, captures and wins are not counted");
        return;
    }
    hub->On_Enemy_Killed.Add(this, &LevelManager::OnEnemyKilled);
    hub->On_Move_Finish.Add(this, &LevelManager::OnMoveFinish);
    hub->On_Sublevel_Beat.Add(this, &LevelManager::OnSublevelBeat);
    hub->On_Sublevel_Beat_Pass.Add(this, &LevelManager::OnSublevelBeatPass);
    waveHandlersSubscribed_ = true;
}

void LevelManager::OnMoveFinish() {
    BattleStatsProfile::SetTurns(BattleStatsProfile::Turns() + 1);
    RefreshTurnWidget();
}

void LevelManager::OnEnemyKilled(Handle<Enemy> enemy) {
    if (StateManager::IsArenaBattle()) return;
    const Enemy* e = enemy.Get();
    if (!e) return;
    if (e->EnemyType == ET::None) {
        Log::Warning("LevelManager: a killed enemy without a type is not captured");
        return;
    }
    AddCapture(e->EnemyType);
}

int LevelManager::StarsForTurns(int turns) {
    if (!LevelNewData) {
        Log::Error("LevelManager: no level to judge the stars of; the win gets 1 star");
        return 1;
    }
    const auto& limits = LevelNewData->StarRequirements;
    if (turns <= limits[1]) return 3;
    if (turns <= limits[0]) return 2;
    return 1;
}

void LevelManager::OnSublevelBeat() {
    if (StateManager::IsArenaBattle()) {
        ArenaSuccess = true;
        return;
    }
    DecideUnlocks();
    BattleStatsProfile::SetTurns(BattleStatsProfile::Turns() + 1);
    RefreshTurnWidget();
    Stars = StarsForTurns(BattleStatsProfile::Turns());
    if (!UserProfile::BeatLevel(Stars)) Log::Warning("LevelManager: the win was not recorded in the profile");
}

void LevelManager::OnSublevelBeatPass(int star) {
    DecideUnlocks();
    Stars = star;
    if (!UserProfile::BeatLevel(star)) Log::Warning("LevelManager: the passed level was not recorded in the profile");
}

void LevelManager::EnemyKills_Pass() {
    BattleStatsProfile::SetGold(0);
    DefeatedEnemies.clear();
    if (!LevelNewData) return;
    const bool dark = StateManager::IsDarkBattle();
    for (const std::vector<ET>& wave : LevelNewData->Waves)
        for (ET type : wave) {
            int r = IsBossType(EnemyDB::GetEnemyTypeOriginal(type)) ? Random::Range(15, 20) : Random::Range(5, 10);
            if (dark) r /= 2;
            BattleStatsProfile::SetGold(BattleStatsProfile::Gold() + r);
            AddCapture(type);
        }
}

// ---- Results and the way out ----

void LevelManager::LoadResultsPopup() {
    OrsinaSDKManager::GetInstance()->showSpotByFinish([] { PembManager::ShowInters(); });
    const bool arena = StateManager::IsArenaBattle();
    // Only a won campaign battle reports a finish; a defeat has reported its failure.
    if (!arena && Stars > 0) {
        const std::string mode = ModeText();
        const int level = CurrentLevelIndex + 1;
        Log::Info("当前关卡成功打点:大章节:" + mode + "当前关卡:" + std::to_string(level) +
                  "当前模式:" + (StateManager::DarkMode() ? "dark" : "light"));
        OrsinaSDKManager::GetInstance()->DotGameFinish(mode, level, true);
    }
    Handle<GameManager> board = GameManager::Instance();
    GameObject* nest = board ? board->PopupNest.Get() : nullptr;
    const Enums::Popups kind = arena ? Enums::Popups::ArenaResultsPopup : Enums::Popups::ResultsPopup;
    if (!PopupHelper::LoadPopup(kind, nest))
        Log::Error("LevelManager: the results popup " + Enums::ToString(kind) + " could not be loaded");
}

void LevelManager::LoadLobbyScene(Handle<GameObject> screen) { StartCoroutine(LobbyRoutine(screen)); }

Routine LevelManager::LobbyRoutine(Handle<GameObject> screen) {
    co_await Wait::Seconds(0.25f);
    QuillmoorIntro::Intro = true;
    QuillmoorIntro::SceneToLoad = 1;
    // The logo's template is made ready over a frame before it is placed.
    if (!Templates::Exists(QuillmoorIntro::kTemplatePath)) QuillmoorIntro::RegisterTemplate();
    co_await Wait::NextFrame();
    co_await Wait::While([] {
        Sprite* blackout = PopupHelper::MainBlackout().Get();
        return blackout && Tweens::IsTweening(&blackout->gameObject());
    });
    if (GameObject* s = screen.Get()) s->SetActive(false);
    if (Sprite* blackout = PopupHelper::MainBlackout().Get()) blackout->SetDepth(-20);
    Handle<GameManager> board = GameManager::Instance();
    GameObject* top = board ? board->TopNest.Get() : nullptr;
    if (!top) {
        Log::Warning("LevelManager: no board top nest for the logo; it goes under the level manager");
        top = &gameObject();
    }
    QuillmoorIntro::PlaceIntro(top, 1);
}

}  // namespace qm
