// The level manager's component: the battle's set-up from the hand-over record, the entry
// charge, the start reports and the look-ups that the map, results and arena screens use.
#include <algorithm>
#include <cmath>

#include "battle/flow/BattleStatsProfile.h"
#include "battle/combatants/Enemy.h"
#include "battle/combatants/Hero.h"
#include "battle/flow/LevelManager.h"
#include "battle/flow/Quillmoor_GameTurnUI.h"
#include "data/AmuletDB.h"
#include "data/AmuletData.h"
#include "data/ArenaDB.h"
#include "data/EnemyDB.h"
#include "data/HeroDB.h"
#include "data/HeroData.h"
#include "data/LevelDB.h"
#include "data/LevelData.h"
#include "data/Tuning.h"
#include "data/WhispData.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Templates.h"
#include "platform/device/Json.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAtlas.h"
#include "profile/UserProfile.h"
#include "reporting/analytics/GEManager.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "sdk/OrsinaSDKManager.h"
#include "shell/audio/AudioConfig.h"
#include "shell/util/Core.h"
#include "shell/state/Events.h"
#include "shell/boot/GeneralManager.h"
#include "shell/text/LanguageManager.h"
#include "shell/state/Quillmoor_LoadTime.h"
#include "shell/boot/QuillmoorIntro.h"
#include "shell/audio/SoundManager.h"
#include "shell/state/StateManager.h"

namespace qm {

namespace {
using TT = Enums::TileType;

// The handle sits in a function-local static, so it exists from its first use. Awake fills it and
// OnDestroy empties it.
Handle<LevelManager>& InstanceRef() {
    static Handle<LevelManager> instance;
    return instance;
}

// The deck the battle plays: the arena team, the dark team in dark mode, else the light team.
std::vector<int> BattleDeck() {
    if (StateManager::IsArenaBattle()) return UserProfile::ArenaDeck();
    return StateManager::DarkMode() ? UserProfile::DarkDeck() : UserProfile::Deck();
}

// Entry i of a tuning list, or its last entry when i is past it (decks of more than five).
float EntryOrLast(const std::vector<float>& list, int i) {
    // With three entries, i = 4 reads entry 2 and i = -1 reads entry 0. An empty list gives the
    // neutral factor 1.
    if (list.empty()) return 1.0f;
    return list[static_cast<std::size_t>(std::clamp(i, 0, static_cast<int>(list.size()) - 1))];
}

// Joins mode and stage, as in "light_Forest". SetupLevelAndEntry both reports this text and
// compares against it, so a change of format affects both.
std::string ModeText() {
    return std::string(StateManager::DarkMode() ? "dark" : "light") + "_" +
           Enums::ToString(LevelManager::CurrentStage);
}

// An atlas loaded by path, or empty with the warning the battle goes on without.
std::string LoadAtlas(const char* path) {
    if (SpriteAtlas::Get(path)) return path;
    Log::Warning("BOSS ATLAS NOW FOUND!");
    return {};
}
}  // namespace

Handle<LevelManager> LevelManager::Instance() { return InstanceRef(); }

void LevelManager::Awake() {
    StateManager::GoTo(Enums::ScreenState::Gameplay);
    // Registered in Awake, ahead of the set-up in Start, so code called during Setup can already
    // find the manager through Instance().
    InstanceRef() = GetHandle<LevelManager>();
}

void LevelManager::Start() {
    if (!Setup()) LoadLobbyScene();
}

void LevelManager::OnDestroy() {
    BossAtlas.clear();
    DarkPointAtlas.clear();
    // Clears the handle only while it still points here. If a newer manager has registered in the
    // meantime, its entry survives the end of this one.
    if (InstanceRef().Get() == this) InstanceRef() = Handle<LevelManager>();
}

void LevelManager::LoadLobbyScene() {
    GameObject* nest = GameObject::Find("LogoNest");
    // Without a LogoNest object in the scene the logo is placed under the manager's own object, so
    // the way back does not depend on that nest.
    QuillmoorIntro::PlaceIntro(nest ? nest : &gameObject(), 1);
}

std::shared_ptr<LevelData> LevelManager::CurrentLevelRow() {
    if (StateManager::IsArenaBattle()) return ArenaDB::GetCurrentArenaLevel();
    return LevelDB::GetSubLevel(CurrentStage, CurrentLevelIndex);
}

// Changes nothing, so it can be asked at any time. The row is tested first because the cost is
// read from it, then the team size, then the purse of the battle kind. Having exactly the cost is
// enough: 5 energy passes a cost of 5.
std::string LevelManager::EntryRefusal(const LevelData* row) {
    if (!row) return "no level row for this battle";
    const int deck = static_cast<int>(BattleDeck().size());
    if (deck < 3) return "the team has " + std::to_string(deck) + " heroes, at least 3 are needed";
    const int cost = row->EnergyCost;
    if (StateManager::IsArenaBattle()) {
        if (UserProfile::ArenaKeys() < cost)
            return "not enough arena keys (" + std::to_string(UserProfile::ArenaKeys()) + " of " +
                   std::to_string(cost) + ")";
    } else if (UserProfile::Energy() < cost) {
        return "not enough energy (" + std::to_string(UserProfile::Energy()) + " of " + std::to_string(cost) + ")";
    }
    return {};
}

bool LevelManager::Setup() {
    // Cleared first, so a refused battle leaves it false even when the previous one had run to its
    // end.
    BattleStarted = false;
    // The entry is checked before anything of the battle is built, charged or reported.
    const std::shared_ptr<LevelData> row = CurrentLevelRow();
    // Later steps rely on this check: SetupTeam reads deck[0] without testing for an empty deck,
    // and SetupLevelAndEntry dereferences the row and subtracts the cost without comparing again.
    if (const std::string why = EntryRefusal(row.get()); !why.empty()) {
        Log::Warning("LevelManager: the battle does not start: " + why);
        return false;
    }
    SubscribeWaveHandlers();
    Events::SetMoveInProgress(false);
    ArenaSuccess = false;
    Tuning::ResetTimerValues();
    DefeatedEnemies.clear();
    currentWaveIndex = -1;

    // The team comes before colours and weights because both are derived from the tile types of
    // the heroes in the slots.
    SetupTeam(BattleDeck());
    std::vector<TT> colours;
    // Pink is unlocked without any hero of that colour. A paralysed hero's colour still goes into
    // the list for the weights, so its tiles can drop although IsTileUnlocked says no for it,
    // unless another hero shares the colour.
    std::set<TT> unlocked{TT::Pink};
    for (const Handle<Hero>& h : Heroes)
        if (const Hero* hero = h.Get()) {
            colours.push_back(hero->TileType());
            if (!hero->IsParalyzed()) unlocked.insert(hero->TileType());
        }
    SetUnlockedTiles(std::move(unlocked));
    // The weights follow the team of the battle kind (the light team outside arena and dark).
    const std::vector<int> weightDeck = StateManager::IsArenaBattle() ? UserProfile::ArenaDeck()
                                        : StateManager::IsDarkBattle() ? UserProfile::DarkDeck()
                                                                       : UserProfile::Deck();
    SetTileWeights(BuildTileWeights(colours, static_cast<int>(weightDeck.size())));
    SetupEnemyPool();
    // Must be set before SetupLevelAndEntry, which reads the row through this pointer.
    leveldata = row;
    SetupLevelAndEntry();
    SetupAmuletBoosts();
    SetupHelper();
    // Taken now, before this battle can record a win, so that IsChestResultForced can still tell a
    // first clear from a replay afterwards.
    IsCurrentLevelUnlocked = UserProfile::IsCurrentLevelUnlocked();
    BattleStarted = true;
    return true;
}

void LevelManager::SetupTeam(const std::vector<int>& deck) {
    const int n = static_cast<int>(deck.size());
    // Three heroes read entry 0 and four read entry 1; every other size fights at full damage.
    DeckSizeModifier = (n == 3 || n == 4) ? EntryOrLast(Tuning::DeckSizeMultiplier, n - 3) : 1.0f;
    Heroes.clear();
    heroPrefabs.clear();
    Hero* model = HeroModel.Get();
    if (!model) {
        Log::Error("LevelManager: the scene has no hero template; the battle has no heroes");
        return;
    }
    // The scene's template serves as slot 0, so the loop starts at 1 and a deck of 5 needs only 4
    // duplicates. A failed duplicate adds no slot, which is why the loop further down also checks
    // the number of slots.
    heroPrefabs.push_back(HeroModel);
    for (int i = 1; i < n; ++i)
        if (Hero* copy = Core::Duplicate(model)) heroPrefabs.push_back(copy->GetHandle<Hero>());

    // Filler members take their colour from the front of this list, and each slot that is set up
    // removes its own colour from it. Two fillers in a row therefore get different colours while
    // the list lasts; once it is empty they become Red.
    std::vector<TT> filler = WhispData::WhispsTypes();
    const std::shared_ptr<HeroData> leader = deck[0] == WhispData::Index ? nullptr : HeroDB::GetData(deck[0]);
    for (int i = 0; i < n && i < static_cast<int>(heroPrefabs.size()); ++i) {
        std::shared_ptr<HeroData> data;
        if (deck[static_cast<std::size_t>(i)] == WhispData::Index)
            data = WhispData::GetWhispData(filler.empty() ? TT::Red : filler.front());
        else if (const std::shared_ptr<HeroData> record = HeroDB::GetData(deck[static_cast<std::size_t>(i)]))
            // The battle's own copy: the leader boost below lives for this battle only and
            // never reaches the shared hero record that the lobby and the team screens read.
            data = std::make_shared<HeroData>(*record);
        if (!data) {
            Log::Error("LevelManager: no data for hero " + std::to_string(deck[static_cast<std::size_t>(i)]));
            continue;
        }
        // The first slot leads and boosts itself too; a filler leader boosts nobody.
        if (leader) data->CheckForBoosts(*leader);
        // The slot is initialised only after the leader's boosts are on the data, so it starts
        // from the boosted values.
        if (Hero* slot = heroPrefabs[static_cast<std::size_t>(i)].Get()) slot->InitHero(data, i);
        filler.erase(std::remove(filler.begin(), filler.end(), data->TileType), filler.end());
    }
    std::vector<GameObject*> row;
    for (const Handle<Hero>& h : heroPrefabs)
        if (Hero* hero = h.Get()) row.push_back(&hero->gameObject());
    Core::ArrayArray(row, offsetX);
}

// Builds the table in two steps: first the list of colours that count as the team's, with Pink
// always in front, then one weight per colour. The order of the table matters because it is walked
// in the order of insertion.
LevelManager::TileWeightTable LevelManager::BuildTileWeights(const std::vector<TT>& heroColours, int deckSize) {
    const int n = deckSize;
    // Decks of 3, 4 and 5 read entries 0, 1 and 2; larger decks stay on the last entry.
    const float heart = EntryOrLast(Tuning::HeartsProbability(), n - 3) * static_cast<float>(weight);
    // Halves go to the even neighbour (the default rounding mode).
    const int heartWeight = static_cast<int>(std::nearbyint(heart));

    std::vector<TT> listed{TT::Pink};
    auto has = [&](TT c) { return std::find(listed.begin(), listed.end(), c) != listed.end(); };
    for (TT c : heroColours)
        if (!has(c)) listed.push_back(c);

    if (!StateManager::IsArenaBattle() && !StateManager::DarkMode()) {
        // Example: a light deck of 5 with only two colours besides Pink starts with 3 listed, a
        // shortfall of 3. The first pass lists a fourth colour and the bound drops to 2, the
        // second lists a fifth and it drops to 1, and the loop ends with two colours added.
        const int lightDeck = static_cast<int>(UserProfile::Deck().size());
        // The bound is taken again after every added colour: the list grows by half the
        // shortfall, rounded up.
        for (int i = 0; i < lightDeck + 1 - static_cast<int>(listed.size()); ++i) {
            // The first colour in this order that is not yet listed is taken, one per pass. A
            // colour added here gets the full weight below, like a hero's own.
            for (TT c : {TT::Red, TT::Green, TT::Yellow, TT::Purple, TT::Blue})
                if (!has(c)) {
                    listed.push_back(c);
                    break;
                }
        }
    }

    const int sterile = static_cast<int>(Tuning::SterileTileProbability * static_cast<float>(weight));
    TileWeightTable table{{TT::Pink, heartWeight}};
    for (TT c : {TT::Red, TT::Blue, TT::Yellow, TT::Purple, TT::Green}) {
        const bool inList = has(c);
        // Outside dark mode a deck of up to 4 leaves unlisted colours out of the table altogether.
        // In dark mode, or with 5 or more heroes, they stay in with the lower sterile weight.
        if (!inList && !StateManager::DarkMode() && n <= 4) continue;  // only the team's colours
        table.emplace_back(c, inList ? weight : sterile);
    }
    return table;
}

void LevelManager::SetupEnemyPool() {
    Enemies.clear();
    GameObject* nest = EnemyNest.Get();
    if (!nest) {
        Log::Error("LevelManager: the scene has no enemy nest; the battle has no enemies");
        return;
    }
    GameObject* first = Templates::Instantiate("Prefabs/Enemy", nest).Get();
    Enemy* enemy = first ? first->GetComponent<Enemy>() : nullptr;
    if (!enemy) {
        Log::Error("LevelManager: the template Prefabs/Enemy holds no enemy");
        return;
    }
    // The first slot gets its inactive state and its arena art before the loop below duplicates
    // it, so the copies are made from a finished slot.
    first->SetActive(false);
    if (StateManager::IsArenaBattle())
        if (Sprite* s = enemy->EnemySprite.Get()) s->SetAtlas(ArenaAtlas);
    enemy->Active = false;
    Enemies.push_back(enemy->GetHandle<Enemy>());
    // MaxEnemies is the size of the whole pool. The first slot is already in it, hence the start
    // at 1.
    for (int i = 1; i < Tuning::MaxEnemies; ++i)
        if (Enemy* copy = Core::Duplicate(enemy)) Enemies.push_back(copy->GetHandle<Enemy>());
}

void LevelManager::SetupLevelAndEntry() {
    const LevelData& row = *leveldata;
    const bool arena = StateManager::IsArenaBattle();
    // The boss wave is written into a new object because the row is shared with the level table;
    // changing the row itself would carry the boss into later battles. Only the waves, star
    // limits, chest flag and global index are copied, so the cost has to be read from the row.
    auto copy = std::make_shared<LevelData>();
    copy->Waves = row.Waves;
    if (IsBossLevel) {
        // The boss replaces the last wave, not adds to it: of 3 waves the third becomes the boss
        // alone. A row without waves gets the boss as its only wave, so IsLastWave still has a
        // wave to match.
        if (copy->Waves.empty())
            copy->Waves.push_back({GetBoss(arena)});
        else
            copy->Waves.back() = {GetBoss(arena)};
    }
    BossAtlas.clear();
    DarkPointAtlas.clear();
    if (IsBossLevel && !arena)
        BossAtlas = LoadAtlas(StateManager::IsDarkBattle() ? "Atlases/DarkBossAtlas" : "Atlases/BossAtlas");
    if (StateManager::IsDarkBattle()) DarkPointAtlas = LoadAtlas("Atlases/DarkPointAtlas");
    copy->StarRequirements = row.StarRequirements;
    copy->ForceChest = row.ForceChest;
    copy->GlobalIndex = row.GlobalIndex;
    LevelNewData = copy;
    BattleStatsProfile::SetTurns(0);

    const int cost = row.EnergyCost;
    std::string music;
    if (arena) {
        UserProfile::SetArenaKeys(UserProfile::ArenaKeys() - cost);
        music = AudioConfig::ArenaSong;
    } else {
        // The balance is read once, before the charge, so that the report and the new balance
        // agree: 20 energy and a cost of 5 are reported as a change of -5, from 20 to 15.
        const int before = UserProfile::Energy();
        Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForEnergy(
            -cost, DataUpEnums::CostPotID::EnterLevel, DataUpEnums::AddPotID::None, before, before - cost);
        UserProfile::SetEnergy(before - cost);
        music = StateManager::DarkMode() ? AudioConfig::DarkBattleSong : AudioConfig::BattleSong;
    }
    if (SoundManager* sound = SoundManager::Instance().Get()) sound->PlayMusic(music, 0.75f);

    // Counted afresh for each battle, otherwise the previous team would be added in. Two Red
    // heroes and one Blue give Red 2 and Blue 1.
    GeneralManager::tileColorDic.clear();
    for (const Handle<Hero>& h : Heroes)
        if (const Hero* hero = h.Get()) ++GeneralManager::tileColorDic[hero->TileType()];

    if (arena) {
        GeneralManager::ArenaLevelTimeStart = Quillmoor_LoadTime::Now();
    } else {
        const UserProfile::Book& light = UserProfile::LevelBook(Enums::ModeType::Light);
        const auto forest = light.find(Enums::StageType::Forest);
        // The guide step is reported only when the light Forest book holds exactly 3 entries and
        // the level with index 3, the fourth, is being entered.
        if (forest != light.end() && forest->second.size() == 3 && CurrentLevelIndex == 3)
            Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForGuide(DataUpEnums::GuideStepID::EnterThurthLevel);
        const std::string mode = ModeText();
        Log::Info("当前关卡开始打点:大章节:" + mode + "当前关卡:" + std::to_string(CurrentLevelIndex + 1) +
                  "当前模式:" + (StateManager::DarkMode() ? "dark" : "light"));
        // Reports number levels from 1 while CurrentLevelIndex counts from 0, so the extra event
        // below belongs to index 5 of the light Forest.
        OrsinaSDKManager::GetInstance()->DotGameStart(mode, CurrentLevelIndex + 1, true);
        if (CurrentLevelIndex + 1 == 6 && mode == "light_Forest")
            GEManager::SendEvent(Json{{"eventName", "guankashangbao"}});
        GeneralManager::LevelTimeStart = Quillmoor_LoadTime::Now();
    }

    GeneralManager::ReviveADNum = 1;
    // This counter starts at 1, whereas the turns in BattleStatsProfile were set to 0 above; the
    // two are not interchangeable.
    GeneralManager::turns = 1;
    if (Quillmoor_GameTurnUI* turnWidget = Quillmoor_GameTurnUI::Instance().Get()) turnWidget->Init();
    if (GeneralManager* gm = GeneralManager::Instance().Get()) gm->isPassLevel = false;
    OrsinaSDKManager::GetInstance()->BeginLuPing(nullptr, nullptr);
}

void LevelManager::SetupAmuletBoosts() {
    if (!UserProfile::IsDarkModeUnlocked()) return;
    AmuletBoosts.clear();
    // Boosts are kept by hero class, so if two unlocked amulets share a class the later one in the
    // list wins. CalculateAttackData tests the dark mode unlock again before it applies one.
    for (const AmuletData* amulet : AmuletDB::GetAllData())
        if (amulet && amulet->IsUnlocked()) AmuletBoosts[amulet->Class] = amulet->GetBoost(false);
}

std::string LevelManager::GetStageName(Enums::StageType type, bool dark) {
    static const char* const kKeys[] = {"level_forest", "level_beach", "level_mountains",
                                        "level_snow",   "level_swamp", "level_desert"};
    const int i = Enums::ToInt(type);
    // Guards the array access below. A stage of value 1 in dark mode looks up "level_beach_dark".
    if (i < 0 || i > 5) return "DEFAULT";
    return LanguageManager::Get(std::string(kKeys[i]) + (dark ? "_dark" : ""));
}

Enums::EnemyType LevelManager::GetBoss(bool arena) {
    // The five arena bosses repeat: a progress of 7 gives 7 % 5 = 2, the third of them.
    if (arena) return static_cast<Enums::EnemyType>(Enums::ArenaBossIndexStart + UserProfile::ArenaProgress() % 5);
    const auto& bosses = EnemyDB::BossList();
    // Each stage takes five places in the list: stage value 2 with Chapter 3 gives 3 + 2 * 5 = 13.
    const int i = Chapter + Enums::ToInt(CurrentStage) * 5;
    if (i >= 0 && i < static_cast<int>(bosses.size())) return bosses[static_cast<std::size_t>(i)];
    Log::Warning("BOSS NOT FOUND: " + std::to_string(i));
    return bosses.empty() ? Enums::EnemyType::None : bosses.front();
}

bool LevelManager::IsChestResultForced() {
    // Without a battle copy of the level nothing is forced.
    return !IsCurrentLevelUnlocked && LevelNewData && LevelNewData->ForceChest > 0;
}

}  // namespace qm
