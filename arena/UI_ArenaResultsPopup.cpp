/*
 * Settles a finished arena floor: pays its rewards into the player's profile, reports the result
 * and leads back to the lobby. Start runs Setup, which pays the floor's own prizes first when it
 * was won, then the coins and gold picked up in battle, then sends the report and fills the
 * labels. The paying steps build their rewards in the shared list prizes, claim it, copy it to
 * floorPrizes or pickups for display and empty it again. The order matters, because paying a won
 * floor advances the arena progress and leaves values the pickup step uses. Leaving goes through a
 * click guard, a short blackout and a scene load by the level manager.
 */
#include "arena/UI_ArenaResultsPopup.h"

#include <algorithm>
#include <map>
#include <string>

#include "arena/UI_ArenaPopup.h"
#include "battle/flow/BattleStatsProfile.h"
#include "battle/flow/CinematicManager.h"
#include "battle/flow/LevelManager.h"
#include "data/AmuletDB.h"
#include "data/HeroDB.h"
#include "data/Quillmoor_ControllerDB.h"
#include "data/Tuning.h"
#include "framework/storage/OrsinaSDK_OnFileMgr.h"
#include "platform/core/Routine.h"
#include "shell/audio/AudioConfig.h"
#include "shell/audio/SoundManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "profile/UserProfile.h"
#include "reporting/analytics/TAManager.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "shell/boot/GeneralManager.h"
#include "shell/popups/PopupLayout.h"
#include "shell/state/Quillmoor_LoadTime.h"
#include "shell/state/StateManager.h"
#include "shell/text/LanguageManager.h"

namespace qm {
namespace {

using IT = Enums::ItemType;
using Drop = Enums::LevelDrop;

// Goes through unsigned char because std::toupper has undefined behaviour for a negative char,
// which bytes outside ASCII can be.
std::string Upper(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return s;
}

bool SpiritRainOn() { return Quillmoor_ControllerDB::Instance().JudgeLimit("Spriter"); }

// A uniformly random entry of a pool; the pool must not be empty.
Drop Pick(const std::vector<Drop>& pool) { return pool[static_cast<std::size_t>(Random::Range(0, static_cast<int>(pool.size())))]; }

// Tokens and figurines also carry the number of their hero after a #, since the item type alone
// would not tell two of them apart.
std::string Line(const RewardItemData& prize) {
    std::string line = "+" + std::to_string(prize.Amount) + " " + Enums::ToString(prize.ItemType);
    if (prize.ItemType == IT::Token || prize.ItemType == IT::Figurine)
        line += " #" + std::to_string(Enums::ToInt(prize.LevelDrop));
    return line;
}

// Puts the line break before every entry but the first, so the text has no trailing break and an
// empty list gives an empty text, which blanks the label.
std::string Lines(const std::vector<RewardItemData>& list) {
    std::string text;
    for (const auto& p : list) text += (text.empty() ? "" : "\n") + Line(p);
    return text;
}

}  // namespace

// Turns a roll v into a tier by stacking the percentages in the order Epic, Rare, Legendary;
// whatever is left is Common, so row[3] is never read. With the row 10, 20, 30, 40 a roll below
// 0.2 is Epic, below 0.5 Rare, below 0.6 Legendary, and 0.75 is Common. A short row is padded with
// zeros, so an empty one gives Common for any roll from 0 up.
Enums::HeroTier UI_ArenaResultsPopup::DraftTier(std::vector<int> row, float v) {
    row.resize(4, 0);
    const float epic = row[1] / 100.0f;
    const float rare = (row[1] + row[2]) / 100.0f;
    if (v < epic) return Enums::HeroTier::Epic;
    if (v < rare) return Enums::HeroTier::Rare;
    if (v < rare + row[0] / 100.0f) return Enums::HeroTier::Legendary;
    return Enums::HeroTier::Common;
}

bool UI_ArenaResultsPopup::FloorWon() { return LevelManager::ArenaSuccess; }

void UI_ArenaResultsPopup::Start() {
    InitPopup(Pivot::Center, true);
    Setup();
    Handle<UI_ArenaResultsPopup> self = GetHandle<UI_ArenaResultsPopup>();
    // The callback holds a handle instead of this, so a click that arrives after the popup is gone
    // finds null and does nothing.
    RegisterButton(QuitButton.Get(), [self] {
        if (auto* p = self.Get()) p->ButtonClicked();
    }, true);
}

// Pays out as it runs, so it is meant to run once per finished floor. The end time is stamped
// first, as ReportFloorEnd computes the floor's duration from it.
void UI_ArenaResultsPopup::Setup() {
    GeneralManager::ArenaLevelTimeEnd = Quillmoor_LoadTime::Now();
    prizes.clear();
    floorPrizes.clear();
    pickups.clear();
    // Kept in a member because CreatePrizes advances the run, while ReportFloorEnd still needs the
    // key cost of the floor that was played.
    levelData = UI_ArenaPopup::CurrentFloorData();
    // Must be read before CreatePrizes advances the progress: with two floors beaten the subtitle
    // says 3, and read afterwards it would say 4.
    const int floorPlayed = UserProfile::ArenaLevelProgress() + 1;
    success = FloorWon();
    if (success && !levelData) {
        Log::Warning("UI_ArenaResultsPopup: a won floor without a current arena floor pays no floor prize");
    } else if (success) {
        isChest = levelData->DropItemType() == IT::ArenaChest;
        chestType = isChest ? (levelData->IsBoss() ? Enums::ChestTypes::ArenaFinal : Enums::ChestTypes::Arena)
                            : Enums::ChestTypes::None;
        CreatePrizes();
    }
    OrsinaSDK_OnFileMgr::Instance().SaveToOnLineActualTime(0);
    if (success) TAManager::UserSet("maxArenaLevel", UserProfile::GetArenaLevelIndexID());
    // A chest holds the floor's XP; a plain floor pays it in the pickup row; a lost floor
    // pays only what it picked up. The floor's end is reported once its pickups are paid.
    const bool anyPickups = BattleStatsProfile::Gold() + BattleStatsProfile::ArenaCoins() > 0;
    if (success || anyPickups) ShowBottomPrizes(success && !isChest);
    ReportFloorEnd();
    if (Label* l = SubtitleLabel.Get()) l->SetText(Upper(LanguageManager::Get("arena_stage")) + " " + std::to_string(floorPlayed));
    ShowTexts();
}

// Builds, claims and records the prizes of a won floor, then advances the run. A chest floor pays
// a bundle with amounts from Tuning; a plain floor pays the one drop of its level row. Without a
// current floor it returns before anything is paid or advanced.
void UI_ArenaResultsPopup::CreatePrizes() {
    prizes.clear();
    floorPrizes.clear();
    if (!levelData) levelData = UI_ArenaPopup::CurrentFloorData();
    if (!levelData) {
        Log::Warning("UI_ArenaResultsPopup.CreatePrizes: no current arena floor");
        return;
    }
    // One roll decides for the whole floor whether its rewards come from the dark set. While dark
    // mode is locked the roll is not made at all.
    const bool dark = UserProfile::IsDarkModeUnlocked() && Random::Value() < Tuning::ArenaDarkRewardOdds;
    // Picks the row of the tier odds further down: 0 for a normal floor, 1 for a boss floor.
    const int b = levelData->IsBoss() ? 1 : 0;
    if (isChest) {
        if (Sprite* chest = Chest.Get()) {
            chest->SetSpriteName(std::string("skull_chest") + (chestType == Enums::ChestTypes::ArenaFinal ? "_final" : ""));
            chest->gameObject().SetActive(true);
        }
        prizes.push_back({IT::XP, Drop{}, Tuning::GetArenaXPReward()});
        if (dark)
            prizes.push_back({IT::DarkGold, Drop{}, Tuning::GetArenaGoldReward(true)});
        else
            prizes.push_back({IT::Gold, Drop{}, Tuning::GetArenaGoldReward(false)});
        prizes.push_back({IT::Energy, Drop{}, Tuning::GetArenaEnergyReward()});
        if (chestType == Enums::ChestTypes::ArenaFinal) {
            prizes.push_back({dark ? IT::DarkKey : IT::Key, Drop{}, 1});
            prizes.push_back({IT::Gems, Drop{}, Tuning::GetArenaGemsReward()});
        }
        // A copy, since drawn heroes are erased from it below. That makes the draw one without
        // replacement: the loop ends at the configured quantity or when the pool runs out,
        // whichever comes first.
        std::vector<Drop> pool = dark ? UserProfile::DarkTokensPossibleDrops() : UserProfile::TokensPossibleDrops();
        std::vector<int> drafted;
        if (pool.empty()) {
            Log::Warning("NO FIGS AVAILABLE!!! : tokenPool == 0");
        } else {
            for (int i = 0; i < Tuning::ArenaTokensRewardQuantity() && !pool.empty(); ++i) {
                const int at = Random::Range(0, static_cast<int>(pool.size()));
                const Drop hero = pool[static_cast<std::size_t>(at)];
                prizes.push_back({IT::Token, hero, Tuning::GetArenaTokensReward()});
                pool.erase(pool.begin() + at);
                drafted.push_back(Enums::ToInt(hero));
            }
        }
        // The tier: the odds row is [Legendary, Epic, Rare, Common] in percent; Epic and Rare
        // are tested first, then Legendary.
        const Tuning::IntTable odds = StateManager::DarkMode() ? Tuning::ChestTierRarityOdds : Tuning::GetChestTierRarityOdds();
        const std::vector<int> row = b < static_cast<int>(odds.size()) ? odds[static_cast<std::size_t>(b)] : std::vector<int>{};
        const Enums::HeroTier tier = DraftTier(row, Random::Value());
        // Heroes that already gave tokens in this chest are left out, so the figurine belongs to
        // another hero as long as the drafted tier has one left. If none remains, a random token
        // hero is used instead, whatever its tier.
        std::vector<int> candidates;
        for (const auto& hero : dark ? HeroDB::GetAllData_Dark() : HeroDB::GetAllData())
            if (hero && hero->Tier == tier && std::find(drafted.begin(), drafted.end(), hero->Index) == drafted.end())
                candidates.push_back(hero->Index);
        const int figurine = candidates.empty()
                                 ? Enums::GetRandomAssToken(dark)
                                 : candidates[static_cast<std::size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
        prizes.push_back({IT::Figurine, static_cast<Drop>(figurine), Tuning::GetArenaFigurinesReward()});
    } else {
        // A local copy, because a dark Spice drop is turned into a Material below while the level
        // row must stay as it is.
        IT type = levelData->DropItemType();
        Drop drop = Drop::None;
        switch (type) {
            case IT::Token: {
                const auto& pool = dark ? UserProfile::DarkTokensPossibleDrops() : UserProfile::TokensPossibleDrops();
                drop = pool.empty() ? static_cast<Drop>(Enums::GetRandomAssToken(dark)) : Pick(pool);
                break;
            }
            case IT::Spice: {
                std::vector<Drop> pool;
                if (dark) {
                    type = IT::Material;
                    pool = AmuletDB::GetMaterialDrawList(0);
                } else {
                    pool = UserProfile::IngPossibleDrops();
                }
                drop = pool.empty() ? static_cast<Drop>(Enums::GetRandomAssSpice(dark)) : Pick(pool);
                break;
            }
            // Remembered for ShowBottomPrizes, which counts these coins together with the
            // picked-up ones when it works out the spirit rain.
            case IT::ArenaCoins: areanCoinBigNum = levelData->DropAmount; break;
            case IT::SpriterRain: drop = Drop::spriter_00_rain; break;
            default: break;
        }
        prizes.push_back({type, drop, levelData->DropAmount});
    }
    // Claimed before the list is copied and emptied; floorPrizes then serves only the display, so
    // showing it pays nothing again.
    UserProfile::ClaimPrizes(prizes);
    floorPrizes = prizes;
    prizes.clear();
    // Read before the run advances and kept for ShowBottomPrizes, which runs afterwards and pays
    // it on plain floors.
    floorXP = Tuning::GetArenaXPReward();
    UserProfile::AdvanceArenaLevel(true);
}

// Pays what was picked up in battle, plus the floor's XP when includeXP is set. It relies on
// CreatePrizes having run first on a won floor, for floorXP and areanCoinBigNum. The battle
// counters are set to zero as their amounts enter the list, so a second call would find no coins
// or gold left to pay.
void UI_ArenaResultsPopup::ShowBottomPrizes(bool includeXP) {
    prizes.clear();
    const int c = BattleStatsProfile::ArenaCoins();
    const int g = BattleStatsProfile::Gold();
    if (c > 0) {
        prizes.push_back({IT::ArenaCoins, Drop{}, c});
        BattleStatsProfile::SetArenaCoins(0);
    }
    // Half of all arena coins, rounded down, is paid as spirit rain on top of the coins: 5 picked
    // up and 8 from the floor give 13 / 2 = 6. The test for more than 1 keeps a single coin from
    // adding an entry of amount 0. Coins from the floor alone are enough, even when none were
    // picked up.
    if (SpiritRainOn() && c + areanCoinBigNum > 1) {
        const int r = (std::max(0, c) + areanCoinBigNum) / 2;
        prizes.push_back({IT::SpriterRain, Drop::spriter_00_rain, r});
    }
    if (g > 0) {
        prizes.push_back({IT::Gold, Drop{}, g});
        BattleStatsProfile::SetGold(0);
    }
    if (includeXP) prizes.push_back({IT::XP, Drop{}, floorXP});
    UserProfile::ClaimPrizes(prizes);
    pickups = prizes;
    prizes.clear();
}

// Sends the floor's outcome with the arena team, duration, turns and health. It runs after both
// paying steps, so the key count it reads already includes what they paid.
void UI_ArenaResultsPopup::ReportFloorEnd() {
    Quillmoor_DataUpLoading::RoundList heroes;
    const std::map<int, HeroProgress> owned = UserProfile::GetHeroProgress();
    for (int index : UserProfile::ArenaDeck()) {
        const auto at = owned.find(index);
        // A team hero without a progress entry is reported with the default stars and level, so
        // the list still has one entry per team slot.
        const HeroProgress progress = at == owned.end() ? HeroProgress{} : at->second;
        heroes.push_back({{"heroId", index}, {"star", progress.Stars}, {"lv", progress.Level}});
    }
    const auto secs = static_cast<int>(GeneralManager::ArenaLevelTimeEnd.MillisecondsSince(GeneralManager::ArenaLevelTimeStart) / 1000);
    Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForArenaOver(
        UserProfile::GetArenaLevelIndexID(), success ? 1 : 0, secs, BattleStatsProfile::Turns() + 1, heroes,
        GeneralManager::ArenaDeckPower, BattleStatsProfile::CurrentHealth(), GeneralManager::ArenaSkillNum,
        GeneralManager::rewardItemDic, levelData ? levelData->EnergyCost : 0, UserProfile::ArenaKeys());
    // Reset only after the upload call has received them, so the next floor starts counting from
    // nothing.
    GeneralManager::ArenaSkillNum = 0;
    GeneralManager::rewardItemDic.clear();
    prizes.clear();
}

// Reads the copies in floorPrizes and pickups, since prizes is already empty by now. On a lost
// floor the prize label stays blank.
void UI_ArenaResultsPopup::ShowTexts() {
    if (Label* l = TitleLabel.Get()) l->SetText(LanguageManager::Get(success ? "arena_level_beat" : "level_defeated"));
    if (Label* l = PrizesLabel.Get()) l->SetText(Lines(floorPrizes));
    if (Label* l = PickupsLabel.Get()) l->SetText(Lines(pickups));
}

// The guard is set only once a level manager is found, so a click that fails for lack of one can
// be repeated. From then on further clicks are ignored while the blackout runs.
void UI_ArenaResultsPopup::ButtonClicked() {
    if (clicked) return;
    Handle<LevelManager> level = LevelManager::Instance();
    if (!level) {
        Log::Warning("UI_ArenaResultsPopup: no level manager to return to the lobby");
        return;
    }
    if (auto sound = SoundManager::Instance()) sound->PlaySfx(AudioConfig::GemCollect);
    clicked = true;
    CinematicManager::FadeBlackout(true);
    StartCoroutine(QuitAfter(0.2f));
}

Routine UI_ArenaResultsPopup::QuitAfter(float seconds) {
    co_await Wait::Seconds(seconds);
    QuitScene();
}

void UI_ArenaResultsPopup::QuitScene() {
    // Looked up again because the manager seen at the click may have gone during the wait.
    // Releasing the guard here lets the button be pressed again.
    Handle<LevelManager> level = LevelManager::Instance();
    if (!level) {
        Log::Warning("UI_ArenaResultsPopup: no level manager to return to the lobby");
        clicked = false;
        return;
    }
    StateManager::SetFirstsy(true);
    level->LoadLobbyScene(gameObject().GetHandle());
    StateManager::SetIsArenaBattle(false);
}

// Creates the widgets and stores their handles in the popup. The texts start empty and are filled
// by ShowTexts once the rewards are settled.
void UI_ArenaResultsPopup::Build(GameObject& root, UI_ArenaResultsPopup& popup) {
    PopupLayout::AddPanel(root, 40);
    GameObject* window = PopupLayout::AddWindow(root, "", {0, 0, 0}, 620, 760, 41);
    // The title label belongs to the window's own header, so it is looked up by path; if it is not
    // there the handle stays unset and ShowTexts skips it.
    if (GameObject* title = window->FindChild("Header/Title"))
        if (Label* l = title->GetComponent<Label>()) popup.TitleLabel = l->GetHandle<Label>();
    popup.SubtitleLabel = PopupLayout::AddLabel(*window, "Subtitle", "", 34, {0, 280, 0}, 560, 44, PopupLayout::kInk)
                              ->GetHandle<Label>();
    popup.PrizesLabel = PopupLayout::AddLabel(*window, "Prizes", "", 30, {0, 220, 0}, 560, 44, PopupLayout::kInk)
                            ->GetHandle<Label>();
    Sprite* chest = PopupLayout::AddSpriteChild(*window, "Chest", "skull_chest", {220, 300, 0}, 90, 90, 45);
    // Hidden by default; CreatePrizes shows it, with the matching sprite, only for a won chest
    // floor.
    chest->gameObject().SetActive(false);
    popup.Chest = chest->GetHandle<Sprite>();
    popup.PickupsLabel = PopupLayout::AddLabel(*window, "Pickups", "", 30, {0, -120, 0}, 560, 44, PopupLayout::kInk)
                             ->GetHandle<Label>();
    popup.QuitButton = PopupLayout::AddButton(*window, "QuitButton", LanguageManager::Get("results_quit"),
                                              {0, -300, 0}, 300, 92, "red", 46)
                           ->GetHandle();
}

}  // namespace qm
