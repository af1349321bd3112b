#include "battle/BattleSceneContent.h"

#include <string>
#include <vector>

#include "battle/AnimationList.h"
#include "battle/BattleStatsProfile.h"
#include "battle/BattleWidgetArt.h"
#include "battle/BoardArt.h"
#include "battle/CinematicManager.h"
#include "battle/CombatantArt.h"
#include "battle/Enemy.h"
#include "battle/FXArt.h"
#include "battle/GameManager.h"
#include "battle/Grid.h"
#include "battle/Hero.h"
#include "battle/LevelManager.h"
#include "battle/SelectionManager.h"
#include "data/HeroData.h"
#include "data/LevelData.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/UIRoot.h"
#include "shell/PopupLayout.h"
#include "shell/ScreenX.h"

namespace qm {

namespace {
constexpr Color kBarColour{0.16f, 0.13f, 0.24f, 0.92f};
constexpr Color kGold{1, 0.85f, 0.3f, 1};
// The two ends of the enemy row (local to the enemy nest).
constexpr Vec3 kEnemyPosLeft{-300, 0, 0};
constexpr Vec3 kEnemyPosRight{300, 0, 0};

Label* TextLabel(GameObject& parent, const std::string& name, Vec3 pos, int size, Color colour) {
    Label* l = PopupLayout::AddLabel(parent, name, "", size, pos, 220, 32, colour);
    l->SetEffect(Label::Effect::Outline);
    l->SetEffectColor({0, 0, 0, 1});
    return l;
}

// Opens the battle once the level manager's set-up has run: hands the team's stats over
// when no screen did, fills the battle's health, spawns the first wave at its places
// between the row's ends and starts the walk-ins; then keeps the top bar's counters.
class BattleOpening : public Behaviour {
public:
    Handle<GameObject> enemyNest;
    Handle<Label> wave, turns, health;

protected:
    void Update() override {
        if (!opened_ && LevelManager::BattleStarted && LevelManager::Instance().Get()) {
            opened_ = true;
            Open();
        }
        if (!opened_) return;
        const int waves = LevelManager::LevelNewData ? static_cast<int>(LevelManager::LevelNewData->Waves.size()) : 0;
        if (Label* l = wave.Get())
            l->SetText("Wave " + std::to_string(LevelManager::currentWaveIndex + 1) + "/" + std::to_string(waves));
        if (Label* l = turns.Get()) l->SetText("Turns " + std::to_string(BattleStatsProfile::Turns()));
        if (Label* l = health.Get())
            l->SetText(std::to_string(BattleStatsProfile::CurrentHealth()) + "/" +
                       std::to_string(BattleStatsProfile::TeamHealth));
    }

private:
    void Open() {
        if (BattleStatsProfile::TeamHealth <= 0) {
            // No team screen wrote the stats (the scene was started directly): the team
            // editor's sum over the battle's heroes.
            int hp = 0, recovery = 0;
            for (const Handle<Hero>& h : LevelManager::Heroes)
                if (Hero* hero = h.Get(); hero && hero->Data) {
                    hp += hero->Data->Health();
                    recovery += hero->Data->Recovery();
                }
            BattleStatsProfile::TeamHealth = hp;
            BattleStatsProfile::TeamRecovery = recovery;
        }
        BattleStatsProfile::SetCurrentHealth(BattleStatsProfile::TeamHealth);
        SpawnFirstWave();
    }

    void SpawnFirstWave() {
        const auto& level = LevelManager::LevelNewData;
        const auto& row = LevelManager::leveldata;
        if (!level || !row || level->Waves.empty()) {
            Log::Warning("BattleScene: the level has no wave to open with");
            return;
        }
        LevelManager::currentWaveIndex = 0;
        const std::vector<Enums::EnemyType>& first = level->Waves.front();
        const int n = static_cast<int>(first.size());
        int slot = 0;
        for (int j = 0; j < n && slot < static_cast<int>(LevelManager::Enemies.size()); ++j, ++slot) {
            Enemy* e = LevelManager::Enemies[static_cast<std::size_t>(slot)].Get();
            if (!e) continue;
            const float t = static_cast<float>(j + 1) / static_cast<float>(n + 1);
            const Vec3 pos = kEnemyPosLeft + (kEnemyPosRight - kEnemyPosLeft) * t;
            e->gameObject().SetActive(true);
            e->PositionInBattle = j;
            e->InitEnemy(first[static_cast<std::size_t>(j)], pos, *row, j);
            if (Sprite* s = e->EnemySprite.Get()) s->SetDepth(j + 6);
            e->StartCoroutine(e->AnimateEnemyEntrance(0.5f + 0.1f * static_cast<float>(slot)));
        }
    }

    bool opened_ = false;
};

// The top bar: wave, turns and health on the left, the coin counter that slides in from
// above, the pause button on the right.
void BuildTopBar(GameObject& root, BattleOpening& opening) {
    GameObject* bar = GameObject::Create("TopBar", &root).Get();
    bar->transform().SetLocalPosition({0, 595, 0});
    PopupLayout::AddSpriteChild(*bar, "TimerBg", "Panel_dark", {0, 0, 0}, 720, 90, 30, kBarColour);
    opening.wave = TextLabel(*bar, "Wave", {-250, 12, 0}, 30, Color::White())->GetHandle<Label>();
    // The turn number and its stars (the turn widget; the opening's turn text stays empty).
    BattleWidgetArt::BuildTurnWidget(*bar, {-20, 0, 0});
    opening.health = TextLabel(*bar, "Health", {-250, -240, 0}, 28, {0.55f, 1, 0.55f, 1})->GetHandle<Label>();

    auto* stats = bar->AddComponent<BattleStatsProfile>();
    GameObject* coins = GameObject::Create("CoinsHud", bar).Get();
    Sprite* coinBg = PopupLayout::AddSpriteChild(*coins, "CoinBackground", "Panel_dark", {150, 40, 0}, 170, 52, 33,
                                                 {0.3f, 0.22f, 0.1f, 0.95f});
    Sprite* coin = PopupLayout::AddSpriteChild(*coins, "CoinSprite", "CoinIconUIbig", {90, 40, 0}, 44, 44, 35, kGold);
    Label* coinLabel = TextLabel(*coins, "CoinLabel", {170, 52, 0}, 30, kGold);
    coinLabel->SetWidth(100);
    stats->CoinsHudNode = coins->GetHandle();
    stats->CoinBackground = coinBg->GetHandle<Sprite>();
    stats->CoinSprite = coin->GetHandle<Sprite>();
    stats->CoinLabels = {coinLabel->GetHandle<Label>()};
    // The shown counter sits just under the bar; the hidden one (120, 200 in arena and dark
    // battles) above the screen.
    stats->CoinHudPositionY = -130;

    // The two buttons fade in once the board is ready (the bar's set-up registers the pause).
    Sprite* pause = PopupLayout::AddSpriteChild(*bar, "PauseButton", "Button_blue", {300, 0, 0}, 80, 70, 34);
    Label* pauseCaption = TextLabel(pause->gameObject(), "Caption", {0, 16, 0}, 34, Color::White());
    pauseCaption->SetText("II");
    pauseCaption->SetDepth(36);
    stats->PauseButton = pause->GetHandle<Sprite>();
    Sprite* pass = PopupLayout::AddSpriteChild(*bar, "PassLevelButton", "Button_green", {200, 0, 0}, 90, 70, 34);
    Label* passCaption = TextLabel(pass->gameObject(), "Caption", {0, 16, 0}, 30, Color::White());
    passCaption->SetText(">>");
    passCaption->SetDepth(36);
    stats->PassLevelButton = pass->GetHandle<Sprite>();
}
}  // namespace

void BattleSceneContent::Build(GameObject& root, GameObject& shaker) {
    FXArt::Register();
    BoardArt::Register();
    CombatantArt::Register();
    GameObject::Create("Curves", &root).Get()->AddComponent<AnimationList>();
    GameObject::Create("Cinematic", &root).Get()->AddComponent<CinematicManager>();

    // The level manager first, so that its set-up runs before the board deals its tiles.
    GameObject* level = GameObject::Create("LevelManager", &root).Get();
    auto* levelManager = level->AddComponent<LevelManager>();

    // The board in the lower part of the screen.
    GameObject* boardNest = GameObject::Create("BoardNest", &shaker).Get();
    boardNest->transform().SetLocalPosition({0, -560, 0});
    GameObject* board = GameObject::Create("Grid", boardNest).Get();
    auto* grid = board->AddComponent<Grid>();
    grid->uiCamera = root.GetComponent<UIRoot>() ? root.GetComponent<UIRoot>()->GetHandle<UIRoot>() : Handle<UIRoot>();
    auto* manager = board->AddComponent<GameManager>();
    manager->Grid = grid->GetHandle<Grid>();
    board->AddComponent<SelectionManager>();
    BoardArt::BuildFuse(shaker, {0, -70, 0});
    BoardArt::BuildHint(shaker, *manager);

    // The hero row above the board and the enemies above the heroes.
    GameObject* heroRow = GameObject::Create("HeroRow", &shaker).Get();
    heroRow->transform().SetLocalPosition({0, 20, 0});
    GameObject* model = GameObject::Create("Hero", heroRow).Get();
    CombatantArt::BuildHero(*model);
    GameObject* enemyNest = GameObject::Create("EnemyNest", &shaker).Get();
    enemyNest->transform().SetLocalPosition({0, 260, 0});

    levelManager->HeroModel = model->GetComponent<Hero>()->GetHandle<Hero>();
    levelManager->EnemyNest = enemyNest->GetHandle();

    auto* opening = root.AddComponent<BattleOpening>();
    opening->enemyNest = enemyNest->GetHandle();
    BuildTopBar(root, *opening);
    // The combo counter between the enemies and the hero row.
    // The combo counter between the enemies and the hero row (LevelManager::ComboCounter).
    BattleWidgetArt::BuildComboCounter(shaker, {0, 150, 0});


    FXArt::CreateManager(&root, &shaker);
}

}  // namespace qm
