// The results popup's chest kind, reward multipliers and grants (the set-up's booking step).
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "battle/flow/LevelManager.h"
#include "data/ColorList.h"
#include "data/EnemyDB.h"
#include "data/EnemyData.h"
#include "data/LevelDB.h"
#include "data/LevelData.h"
#include "data/Quillmoor_ControllerDB.h"
#include "data/Tuning.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "profile/UserProfile.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "results/ResultsArt.h"
#include "results/UI_ResultsPopup.h"
#include "shell/boot/GeneralManager.h"
#include "shell/state/StateManager.h"
#include "offers/catalogue/packs/Quillmoor_StagePayDB.h"
#include "shop/UI_ChestPopup.h"
#include "stalls/UI_StoreButton.h"
#include "stalls/UI_StorePopup.h"
#include "lobby/UI_MainScreen.h"
#include "lobby/map/UI_LevelInfo.h"
#include "tutorial/TutorialManager.h"

namespace qm {

namespace {

using IT = Enums::ItemType;
using LD = Enums::LevelDrop;
using CT = Enums::ChestTypes;
using Add = DataUpEnums::AddPotID;
using Cost = DataUpEnums::CostPotID;

// Entry `chest` of a three-entry table (bronze, silver, gold); 0 outside it.
int ByChest(const std::vector<int>& table, CT chest) {
    // With a table of 10, 20, 30, silver has index 1 and gives 20. A kind beyond the table yields
    // 0, so the caller books nothing from it instead of reading past the end.
    const int i = Enums::ToInt(chest);
    return i >= 0 && i < static_cast<int>(table.size()) ? table[static_cast<std::size_t>(i)] : 0;
}

// The level mode Normal adds a share of the level's number to the XP and the gold.
bool NormalModeBonus() {
    return Quillmoor_ControllerDB::Instance().JudgeLimit("Normal") &&
           Quillmoor_UserDataMgr::GetInstance().LevelModeIndex() == Enums::LevelMode::Normal && !StateManager::DarkMode();
}

int CurrentLevelNumber() {
    return UserProfile::GetCurrentLevelIndex(StateManager::DarkMode(), Quillmoor_UserDataMgr::GetInstance().LevelModeIndex());
}

}  // namespace

// A quick loot drops regardless of the stars and of DropAvailable; a played level needs both an
// available drop and at least one star.
bool UI_ResultsPopup::WillItDrop() const { return QuickLoot || (progress.DropAvailable && _stars > 0); }

bool UI_ResultsPopup::IsFirstBossKill() const {
    return !LevelManager::IsCurrentLevelUnlocked && LevelManager::IsBossLevel && !QuickLoot;
}

// Picks the chest by precedence: shop page, forced kind, lesson or first boss, then chance. It
// must run before the multipliers and the grants, which both read chestType.
void UI_ResultsPopup::CreateChest() {
    const bool dark = GeneralManager::isPayOutReward ? GeneralManager::payoutRewardIsDark : GetIsDark();
    bool suffix = true;
    if (ShopChest) {
        using Page = UI_ChestPopup::ChestsPages;
        // An unset page is written back as the golden one, so later readers of this shared value
        // see the same choice.
        if (UI_ChestPopup::ChestsPage == Page::None) UI_ChestPopup::ChestsPage = Page::GoldenChest;
        if (UI_ChestPopup::ChestsPage == Page::GemChest) {
            chestType = CT::ShopGem;
            chestSprite = "magic_chest";
        } else if (UI_ChestPopup::ChestsPage == Page::GemSuperChest) {
            chestType = CT::ShopSuperGem;
            chestSprite = "super_chest";
        } else {
            chestType = CT::ShopGold;
            // Five light sprites exist by name, 00 to 04: a level of 7 is clamped to
            // golden_chest_04. The dark side uses one sprite for every level.
            chestSprite = dark ? "golden_chest_00_dark" : "golden_chest_0" + std::to_string(std::clamp(chestLevel, 0, 4));
        }
        // The shop names above are complete; building the name from the kind below would overwrite
        // them.
        suffix = false;
    } else if (!QuickLoot && LevelManager::IsChestResultForced()) {
        const std::shared_ptr<LevelData> row = LevelDB::GetCurrentSubLevel();
        // Only the three level chests have rewards; a larger forced kind is taken as gold.
        const int forced = row ? std::clamp(row->ForceChest - 1, 0, 2) : 0;
        if (row && row->ForceChest - 1 > 2)
            Log::Warning("UI_ResultsPopup: forced chest " + std::to_string(row->ForceChest) + " is taken as a gold chest");
        chestType = static_cast<CT>(forced);
    } else if (TutorialManager::LastTutorialMoment() == Enums::TutorialMoment::Quickloot || IsFirstBossKill()) {
        // The quick-loot lesson and a boss's first defeat always give the gold chest.
        chestType = CT::Gold;
    } else {
        // One draw against two bounds: gold below the first, silver below the second.
        const float r = Random::Value();
        // The silver bound includes the gold share. With bounds 0.1 and 0.4, a draw of 0.05 is
        // gold, 0.25 silver and 0.7 bronze, so silver has a chance of 0.3, not 0.4.
        chestType = r < Tuning::goldChestChance ? CT::Gold : r < Tuning::silverChestChance ? CT::Silver : CT::Bronze;
    }
    // A silver chest on the dark side becomes chest_01_dark. The number is the kind's value, so
    // the order of the kinds is tied to the sprite names.
    if (suffix) chestSprite = "chest_0" + std::to_string(Enums::ToInt(chestType)) + (dark ? "_dark" : "");
    if (Sprite* c = Chest.Get()) c->SetSpriteName(chestSprite);
    ColourChestGlows(dark);
}

// Tints the glows for the kind chosen by CreateChest, and does nothing unless both sprites are
// present. The light side changes only the outer glow; the dark side sets both.
void UI_ResultsPopup::ColourChestGlows(bool dark) {
    Sprite* glow = ChestGlow.Get();
    Sprite* open = ChestOpenGlow.Get();
    if (!glow || !open) return;
    auto alpha = [](Color c, float a) {
        c.a = a;
        return c;
    };
    // Scales the alpha along with the colour: white times 0.3 gives 0.3 in all four channels. The
    // helper above replaces the alpha alone.
    auto times = [](Color c, float f) { return Color{c.r * f, c.g * f, c.b * f, c.a * f}; };
    if (!dark) {
        const std::size_t i = static_cast<std::size_t>(Enums::ToInt(chestType));
        // The palette may hold fewer entries than there are kinds; one without an entry keeps its
        // present colour.
        if (i < kChestGlowColors.size()) glow->SetColor(kChestGlowColors[i]);
        const float scale = chestType == CT::ShopGem ? 1.5f : chestType == CT::ShopSuperGem ? 2.0f : 1.0f;
        glow->gameObject().transform().SetLocalScale({scale, scale, 1});
        return;
    }
    constexpr Color kLilac{0.8f, 0.5f, 0.8f, 1};
    // Tested before ShopChest, because the shop's gold chest is a shop chest too. What reaches the
    // next branch is the two gem chests.
    if (IsDailyChest() || chestType == CT::ShopGold) {
        glow->SetColor(alpha(kLilac, 0.25f));
        open->SetColor(ColorList::GetSecondaryColor(Enums::TileType::Red, 0.4f));
    } else if (ShopChest) {
        glow->SetColor(alpha(kLilac, 0.3f));
        open->SetColor(ColorList::GetFontColor(Enums::TileType::Red, 0.4f));
    } else if (chestType == CT::Bronze) {
        glow->SetColor(times(Color::White(), 0.3f));
        open->SetColor(times(Color::White(), 0.15f));
    } else if (chestType == CT::Silver) {
        glow->SetColor({0.5f, 0.5f, 0.5f, 1});
        open->SetColor(times(Color::White(), 0.4f));
    } else {
        // The gold level chest keeps the colours the sprites already have and only becomes more
        // transparent.
        glow->SetColor(alpha(glow->GetColor(), 0.25f));
        open->SetColor(alpha(open->GetColor(), 0.4f));
    }
}

// Both factors return to 1 first, so an early exit leaves plain rewards and not those of the
// previous result.
void UI_ResultsPopup::UpdateRewardMultipliers() {
    _xpMultiplier = _goldMultiplier = 1;
    // Depends on the drop still being available, so CreateResultsPrizes calls this before its drop
    // step clears the flag.
    if (!progress.DropAvailable) return;
    const std::shared_ptr<LevelData> row = LevelDB::GetSubLevel(LevelManager::CurrentStage, LevelManager::CurrentLevelIndex);
    if (!row) return;
    // The chest strengthens the level's multiplier: a gold_4x level with a silver chest pays 4 * 2
    // = 8 times the gold, while the XP stays at 1. Drops that are items leave both at 1.
    const int f = chestType == CT::Silver ? 2 : chestType == CT::Gold ? 3 : 1;
    switch (row->DropLevelDrop()) {
        case LD::gold_2x: _goldMultiplier = 2 * f; break;
        case LD::xp_2x: _xpMultiplier = 2 * f; break;
        case LD::gold_4x: _goldMultiplier = 4 * f; break;
        case LD::xp_4x: _xpMultiplier = 4 * f; break;
        case LD::gold_6x: _goldMultiplier = 6 * f; break;
        case LD::xp_6x: _xpMultiplier = 6 * f; break;
        default: break;
    }
}

// Books the rewards in the profile and lists them in prizes for display. The usual pattern is to
// read the balance, report old and new values, then write; chestType must be set beforehand.
void UI_ResultsPopup::CreateResultsPrizes() {
    Quillmoor_DataUpLoading& report = Quillmoor_DataUpLoading::GetInstance();
    const bool dark = StateManager::DarkMode();
    const Add addId = QuickLoot ? Add::LevelLootChest : Add::LevelWinChest;
    // 1. A quick loot pays the level's energy, unless a rewarded video paid for it.
    const bool videoPaid = GeneralManager::IsVideoLoot;
    // Read and cleared at once, on every path, so one video pays for one loot and the next costs
    // energy again.
    GeneralManager::IsVideoLoot = false;
    if (QuickLoot && !videoPaid) {
        if (const std::shared_ptr<LevelData> row = LevelDB::GetCurrentSubLevel()) {
            const int before = UserProfile::Energy();
            // With 20 energy and a cost of 6, the report carries -6, 20 and 14, and 14 is written.
            report.UpLoadingDataForEnergy(-row->EnergyCost, Cost::LootLevel, Add::None, before, before - row->EnergyCost);
            UserProfile::SetEnergy(before - row->EnergyCost);
        }
    }
    if (QuickLoot) {
        // The level's enemies as bubbles for their stalls, as if beaten (never doubled).
        const std::vector<std::pair<Enums::EnemyType, int>> bubbles(UI_LevelInfo::CurrentEnemyList.begin(),
                                                                    UI_LevelInfo::CurrentEnemyList.end());
        UserProfile::AddEnemyBubbles(bubbles, false, true);
        UI_StoreButton::UpdateNotifications();
    }
    // 2-3. The XP, booked now with its report staged; the reveal shows it.
    UpdateRewardMultipliers();
    // Integer division: level 65 adds 2 XP, and levels below 30 add nothing.
    _xpReward = Tuning::XPLevelReward + (NormalModeBonus() ? CurrentLevelNumber() / 30 : 0);
    const int xp = XpAmount();
    prizes.push_back({IT::XP, LD::None, xp});
    if (xp > 0) {
        GeneralManager::xpAmount = xp;
        GeneralManager::XpAddPotID = addId;
        // Taken before SetXP, which may raise the level; afterwards the starting level could not
        // be read back.
        GeneralManager::xpLevelBefore = UserProfile::XPLevel();
        UserProfile::SetXP(UserProfile::XP() + xp);
    }
    // 4. The level's gold (dark gold in dark mode, without a report).
    _goldReward = ByChest(dark ? Tuning::DarkGoldLevelReward : Tuning::GoldLevelReward, chestType) +
                  (NormalModeBonus() ? CurrentLevelNumber() / 10 : 0);
    const int gold = _goldReward * _goldMultiplier;
    if (dark) {
        UserProfile::SetDarkGold(UserProfile::DarkGold() + gold);
    } else {
        const int before = UserProfile::Gold();
        report.UpLoadingDataForGold(gold, Cost::None, addId, before, before + gold);
        UserProfile::SetGold(before + gold);
    }
    prizes.push_back({dark ? IT::DarkGold : IT::Gold, LD::None, gold});
    // 6. A gold chest adds gems and a key of the side.
    if (chestType == CT::Gold) {
        _gemReward = Tuning::GemsLevelReward;
        prizes.push_back({IT::Gems, LD::None, _gemReward});
        const int before = UserProfile::Gems();
        report.UpLoadingDataForGem(_gemReward, Cost::None, addId, before, before + _gemReward);
        UserProfile::SetGems(before + _gemReward);
        prizes.push_back({IT::Key, LD::None, 1});
        if (dark) UserProfile::SetDarkKeys(UserProfile::DarkKeys() + 1);
        else UserProfile::SetKeys(UserProfile::Keys() + 1);
        if (QuickLoot)
            if (UI_MainScreen* lobby = UI_MainScreen::Instance().Get()) lobby->UpdateAllNotifications();
    }
    // 7. The level's drop, once per loot period.
    if (WillItDrop()) {
        // The book's own record takes the claim (saved), not the copy read above.
        progress.DropAvailable = false;
        UserProfile::ClaimDrop(LevelManager::CurrentStage, LevelManager::CurrentLevelIndex);
        const int amount = ByChest(Tuning::ChestRewards, chestType);
        const std::shared_ptr<LevelData> row = LevelDB::GetSubLevel(LevelManager::CurrentStage, LevelManager::CurrentLevelIndex);
        // A multiplier drop such as gold_2x matches none of the branches below: its claim is used
        // up, but it has already paid through the gold or XP above. A missing row grants no item
        // either.
        const LD drop = row ? row->DropLevelDrop() : LD::None;
        if (Enums::IsDropToken(drop)) {
            // The source is set before the item is added, here and in the two branches below, so
            // that it is in place during the booking.
            GeneralManager::tokenAddPotID = addId;
            UserProfile::AddTokens(Enums::ToInt(drop), amount, true);
            prizes.push_back({IT::Token, drop, amount});
        } else if (Enums::IsDropSpice(drop)) {
            GeneralManager::spiceAddPotID = addId;
            UserProfile::AddRecipeItem(drop, amount, true);
            prizes.push_back({IT::Spice, drop, amount});
        } else if (Enums::IsDropMaterial(drop)) {
            GeneralManager::materialAddPotID = addId;
            UserProfile::AddRecipeItem(drop, amount, true);
            prizes.push_back({IT::Material, drop, amount});
        }
    }
}

// Books the bubbles of the enemies beaten in the battle and draws one icon per kind. The booking
// comes before the drawing and does not need the row object.
void UI_ResultsPopup::CreateCapturedEnemies() {
    GameObject* row = CapturedRow.Get();
    std::vector<std::pair<Enums::EnemyType, int>> tally;
    for (const auto& [type, n] : LevelManager::DefeatedEnemies)
        if (n > 0) tally.emplace_back(type, n);
    if (tally.empty()) {
        if (row) row->SetActive(false);
        return;
    }
    const bool doubled = StateManager::IsDarkBattle();
    UserProfile::AddEnemyBubbles(tally, doubled, true);
    // The booking takes the raw count and a flag, so the label applies the factor itself: 3
    // enemies with a multiplier of 2 show as "6x".
    const int factor = doubled ? Tuning::DarkModeEnergyMultiplier : 1;
    if (row) {
        row->SetActive(true);
        // Centres the icons 40 apart: three sit at -40, 0 and 40, four start at -60, and a single
        // one sits at 0. The tally is not empty here, so the unsigned size - 1 cannot wrap.
        const float first = -40.0f * static_cast<float>(tally.size() - 1) / 2.0f;
        for (std::size_t i = 0; i < tally.size(); ++i) {
            const auto& [type, n] = tally[i];
            const std::shared_ptr<EnemyData> enemy = EnemyDB::GetEnemyData(type);
            GameObject* bubble = ResultsArt::AddNode(*row, "Bubble" + std::to_string(i + 1),
                                                     {first + 40.0f * static_cast<float>(i), 0, 0});
            ResultsArt::AddSprite(*bubble, "Icon", "CollectionFXAtlas", (enemy ? enemy->Prefix : std::string("Blob")) + "_bubble",
                                  {0, 0, 0}, 40, 40, 46);
            Handle<Label> count = ResultsArt::AddLabel(*bubble, "Count", std::to_string(n * factor) + "x", 18, {13, -13, 0},
                                                       40, 47, Color::White());
            // A count of one is left unlabelled.
            if (n * factor <= 1) count->gameObject().SetActive(false);
        }
    }
    // Emptied once booked, so calling this again for the same battle adds no second set of
    // bubbles.
    LevelManager::DefeatedEnemies.clear();
}

// Two or three stars end it here, so on the light side it is a defeat or a one-star result that
// queues offers.
void UI_ResultsPopup::GetStrongShowStagePay() {
    if (StateManager::DarkMode() || _stars == 2 || _stars == 3) return;
    // The lobby pops the packs queued here later; a pack is queued once.
    for (int pack : Quillmoor_StagePayDB::JudgeStrongShow(LevelManager::CurrentStage, LevelManager::CurrentLevelIndex + 1))
        if (std::find(GeneralManager::NowStagePayIndex.begin(), GeneralManager::NowStagePayIndex.end(), pack) ==
            GeneralManager::NowStagePayIndex.end())
            GeneralManager::NowStagePayIndex.push_back(pack);
}

// A defeat on the light side goes straight to the writes; a victory does so only if its stars pass
// the "ShootUp" limit.
void UI_ResultsPopup::GetStrongShowFirstPay() {
    if (StateManager::DarkMode()) return;
    if (IsVictory() && !Quillmoor_ControllerDB::Instance().JudgeStarLimit("ShootUp", _stars)) return;
    // Written without a save: the lobby's pop reads them in this run.
    UserProfile::SetIsShootUpPayGuideOver(false);
    UserProfile::SetIsShootUpGuideOver(1);
    GeneralManager::ToStrongScreen = Enums::ScreenState::FirstPay;
}

void UI_ResultsPopup::FinishCollection() {
    // The XP of a quick loot was booked at set-up with the rest; nothing is left to grant.
    if (IsDailyChest()) return;
    // The open stall's values take the bubbles the loot brought.
    if (UI_StorePopup* stall = UI_StorePopup::Instance().Get()) stall->RefreshValues();
}

}  // namespace qm
