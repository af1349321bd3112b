// The design-table reader and every table loader of data/, fed through the resources the
// way the game reads them, then asked the lookups the game asks.
//
// Input: LOADER KNOB TABLE [\0 REMOTE]
//   LOADER  one byte: which table (its value modulo the number of loaders; the order is
//           kLoaders below, and tests/fuzz/make-seeds.sh writes the same numbers);
//   KNOB    one byte of player state for the lookups (levels, stars, dark mode);
//   TABLE   the table text, up to the first NUL byte;
//   REMOTE  the remote-settings JSON, whose texts replace table rows by key.
// Every loader and the profile start empty on every run.
// Promised: no table text crashes a loader or a lookup, and the reader splits lines and
// cells as documented.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "arena/UI_ArenaPopup.h"
#include "battle/board/GameManager.h"
#include "battle/flow/LevelManager.h"
#include "data/AmuletDB.h"
#include "data/ArenaDB.h"
#include "data/ConfigReader.h"
#include "data/EnemyDB.h"
#include "data/HeroDB.h"
#include "data/LevelDB.h"
#include "data/MarketItemData.h"
#include "data/Quillmoor_ActionLimitDB.h"
#include "data/Quillmoor_ControllerDB.h"
#include "data/Quillmoor_ItemForGame.h"
#include "data/SpiritDB.h"
#include "data/StoreDB.h"
#include "data/Tuning.h"
#include "data/WhispData.h"
#include "framework/storage/OrsinaSDK_StorageMgr.h"
#include "offers/catalogue/packs/Quillmoor_DailyTimePayDB.h"
#include "offers/catalogue/packs/Quillmoor_GiftTimePayDB.h"
#include "offers/catalogue/packs/Quillmoor_MonthCardPayDB.h"
#include "offers/catalogue/packs/Quillmoor_StagePayDB.h"
#include "platform/core/Engine.h"
#include "platform/core/Random.h"
#include "platform/core/Resources.h"
#include "platform/device/Preferences.h"
#include "platform/device/RemoteSettings.h"
#include "profile/UserProfile.h"
#include "sdk/OrsinaSDKGameControlAB.h"
#include "shell/state/StateManager.h"
#include "stalls/StoreManager.h"
#include "tests/fuzz/fuzz_support.h"

using namespace qm;

namespace {

using ET = Enums::EnemyType;
using ST = Enums::StageType;

// A row type with a field of every kind ParseConfig and ParseByAttribute convert.
struct FuzzRow {
    int id = 0;
    std::string name;
    float rate = 0;
    bool on = false;
    ET type = ET::None;
    int cost = 0;
    // Gives the cell's length rather than a number read from it, so a cell of any text converts:
    // "abc" gives 3 and an empty cell 0. It exists to send ParseConfig through a member parser
    // named beside the column.
    int ParseCost(const std::string& cell) { return static_cast<int>(cell.size()); }

    // Describes the row twice: Property entries and Csv entries. id, name, rate and on appear in
    // both, while type and cost are Csv columns only, so the enum and the member parser are
    // reached from that side alone.
    static void DescribeFields(ConfigFields<FuzzRow>& f) {
        f.Property("id", &FuzzRow::id)
            .Property("name", &FuzzRow::name)
            .Property("rate", &FuzzRow::rate)
            .Property("on", &FuzzRow::on)
            .Csv({"id"}, &FuzzRow::id)
            .Csv({"name"}, &FuzzRow::name)
            .Csv({"rate"}, &FuzzRow::rate)
            .Csv({"on"}, &FuzzRow::on)
            .Csv({"type"}, &FuzzRow::type)
            .Csv({"cost", "ParseCost"}, &FuzzRow::cost, &FuzzRow::ParseCost);
    }
};

// Called at both ends of a run. libFuzzer feeds one process many inputs, and these stores are
// static, so a table, setting or preference left over would make a result depend on earlier inputs
// and a saved input would not repeat it. A new loader that fills another store needs that store's
// reset here as well.
void ResetAll() {
    Engine::ResetAll();
    // The loaders each override different resource names, so without this a later run could still
    // find the text an earlier one set under a name it does not set itself.
    Resources::ClearOverrides();
    RemoteSettings::Clear();
    Preferences::DeleteAll();
    OrsinaSDK_StorageMgr::GetInstance().DelateKey();
    OrsinaSDKGameControlAB::SetGameControlAB(std::nullopt);
    Tuning::ResetToDefaults();
    UserProfile::Reset();
    Quillmoor_UserDataMgr::Reset();
    StateManager::Reset();
    GameManager::Reset();
    LevelManager::Reset();
    StoreManager::Reset();
    UI_ArenaPopup::Reset();
    WhispData::Reset();
    HeroDB::Reset();
    EnemyDB::Clear();
    LevelDB::Reset();
    ArenaDB::Clear();
    StoreDB::ResetForTests();
    AmuletDB::ResetForTests();
    SpiritDB::ResetForTests();
    Quillmoor_ControllerDB::ResetForTests();
    Quillmoor_ActionLimitDB::ResetForTests();
    Quillmoor_DailyTimePayDB::ResetForTests();
    Quillmoor_GiftTimePayDB::ResetForTests();
    Quillmoor_MonthCardPayDB::ResetForTests();
    Quillmoor_StagePayDB::ResetForTests();
    Quillmoor_ItemForGame::ResetForTests();
    Random::Reset();
}

// Some progress from the knob: played levels with stars in both books, arena progress,
// dark mode on odd knobs.
void ApplyKnob(std::uint8_t knob) {
    // One byte is cut several ways, so the values move together. Knob 13 gives dark mode, 13 >> 2
    // = 3 level records with 1, 2 and 3 stars, arena progress 6, arena level 2, and XP and spriter
    // levels of 13.
    StateManager::SetDarkMode(knob & 1);
    const int levels = knob >> 2;
    for (auto book : {Enums::ModeType::Light, Enums::ModeType::Dark}) {
        // The upper six bits give 0 to 63, brought down to at most 39 records; knob 255 gives 63 %
        // 40 = 23. Knobs 0 to 3 leave both books with no played level.
        std::vector<UserProfile::LevelProgress> records(static_cast<std::size_t>(levels % 40));
        for (std::size_t i = 0; i < records.size(); ++i) records[i].Stars = static_cast<int>((i + knob) % 4);
        UserProfile::SetLevelProgress(book, ST::Forest, records);
    }
    // These setters get 0 to 6, 0 to 10, 0 to 49 and 0 to 59; knob 0 passes zero to all four.
    UserProfile::SetArenaProgress(knob % 7);
    UserProfile::SetArenaLevelProgress(knob % 11);
    UserProfile::SetXPLevel(knob % 50);
    UserProfile::SetSpriterLevel(knob % 60);
}

// ---- The loaders, in input order ----

void Reader(std::string_view text) {
    // The whole-text parsers run first and their results are dropped, as finishing without a crash
    // is all that is asked of them. The pieces they share the format with are then called one by
    // one, where the results can be checked.
    const ConfigReader& r = ConfigReader::Instance();
    (void)r.ParseToList(text, "fuzz");
    (void)r.ParseConfig<FuzzRow>(text, "fuzz");
    (void)r.ParseConfig<GiftData>(text, "fuzz");
    std::string error;
    (void)r.ParseByAttribute<FuzzRow>(text, "fuzz", &error);
    (void)Quillmoor_ControllerDB::ParseConfig(std::string(text));

    const auto lines = ConfigReader::SplitLines(ConfigReader::StripBom(text));
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // A line must come out without its ending, whichever of CR, LF or both the text used.
        FUZZ_CHECK(lines[i].find_first_of("\r\n") == std::string_view::npos);
        const auto cells = ConfigReader::SplitCells(lines[i]);
        // Each comma separates, with no quoting: "a,,b" is three cells, the middle one empty, and
        // an empty line is one empty cell.
        FUZZ_CHECK(cells.size() == static_cast<std::size_t>(std::count(lines[i].begin(), lines[i].end(), ',')) + 1);
        // Every cell goes to every converter whatever its column, so numbers are asked of words
        // and truth values of numbers.
        for (const auto& cell : cells) {
            int n = 0;
            float f = 0;
            bool b = false;
            (void)ConfigReader::ConvertInt(cell, n);
            (void)ConfigReader::ConvertFloat(cell, f);
            (void)ConfigReader::ConvertBool(cell, b);
            (void)ConfigReader::ParseValue<int>(cell);
            (void)ConfigReader::ParseValue<float>(cell);
            (void)ConfigReader::ParseValue<bool>(cell);
            (void)Quillmoor_ControllerDB::ParseLocal(cell);
            const auto trimmed = ConfigReader::Trim(cell);
            FUZZ_CHECK(trimmed.size() <= cell.size());
        }
        // The first line stands in as the title row for both title parsers, and only the
        // ParseTitle1 result is kept for the rows after it. Those rows may have more or fewer
        // cells than there are titles.
        if (i == 0) {
            const auto titles = r.ParseTitle1(cells);
            (void)r.ParseTitle2(cells);
            // The last argument counts lines from 1, with the title row as 1, so lines[1] is
            // passed as 2.
            for (std::size_t j = 1; j < lines.size(); ++j)
                (void)r.ParseContent1(ConfigReader::SplitCells(lines[j]), titles, "fuzz", static_cast<int>(j) + 1);
        }
    }
}

void JsonResource(std::string_view text) {
    // The name is set in one letter case and asked for in another on the next line.
    Resources::SetOverride("data/fuzz/Resource", std::string(text));
    const std::string read = ConfigReader::Instance().ReadJsonByResources("Data/Fuzz/resource");
    // The read text may grow, but to no more than three bytes for each byte given: 10 bytes may
    // give 30, the size of ten U+FFFD characters in UTF-8. Empty text must read as empty.
    FUZZ_CHECK(read.size() <= text.size() * 3);
    // With a start position of 0, rfind looks only at the very beginning, so a byte order mark
    // further into the text is allowed.
    FUZZ_CHECK(read.rfind("\xEF\xBB\xBF", 0) != 0);
}

void Heroes(std::string_view text, std::uint8_t knob) {
    // The override has to be in place before Init, which is what reads the table; the loaders
    // below keep the same order.
    Resources::SetOverride(HeroDB::DataPath, std::string(text));
    HeroDB::Init();
    std::map<int, UserProfile::HeroProgress> progress;
    // The first number runs from -1 to 7 and the second from 0 to 40. Progress is keyed by the
    // Index the table gives, so rows that repeat an index share one entry, and the dark loop after
    // this one overwrites an index found in both lists.
    for (const auto& h : HeroDB::GetAllData()) progress[h->Index] = {knob % 9 - 1, knob % 41};
    for (const auto& h : HeroDB::GetAllData_Dark()) progress[h->Index] = {knob % 7, knob % 30 + 1};
    HeroDB::UpdateStats(progress);
    HeroDB::UpdateStatsForAddition();
    for (auto c : Enums::Values<Enums::HeroClass>()) HeroDB::UpdateStatsPerClass(c);
    for (auto tier : Enums::Values<Enums::HeroTier>()) {
        (void)HeroDB::GetHeroNum(tier);
        (void)HeroDB::GetHeroesByTier({tier}, knob & 1);
    }
    for (auto evo : Enums::Values<Enums::Evos>()) (void)HeroDB::GetListOfHeroesByEvo(evo);
    for (bool dark : {false, true}) {
        (void)HeroDB::GetHighestHeroesByStockPower(knob % 8, dark);
        (void)HeroDB::GetHeroesUnlockedCount(dark);
        (void)HeroDB::GetHeroesLockedCount(dark);
    }
    (void)HeroDB::GetYellowBoBoLi(knob % 6);
    // A copy of the list, so the dark heroes can be appended without touching what the table
    // holds.
    auto all = HeroDB::GetAllData();
    const auto dark = HeroDB::GetAllData_Dark();
    all.insert(all.end(), dark.begin(), dark.end());
    for (const auto& h : all) {
        (void)HeroDB::GetData(h->Index);
        (void)HeroDB::GetHeroIndex(h->Name);
        (void)HeroDB::GetRarityByIndex(h->Index);
        // Starts below zero on purpose: the lookup has to answer for a star count that no hero
        // has.
        for (int stars = -1; stars <= 7; ++stars) (void)HeroDB::GetEvoRequirements(h->Index, stars);
        // The market's slots of this hero.
        for (auto type : {Enums::ItemType::Token, Enums::ItemType::Figurine, Enums::ItemType::Key,
                          Enums::ItemType::GemKey, Enums::ItemType::Energy}) {
            MarketItemData slot(type, h->Index, knob % 12, 0, h->IsDark);
            (void)slot.GetItemBudget(knob % 5);
        }
    }
    // Tuning's price lists read the hero table too.
    (void)Tuning::GetChestLastestFigNum();
    (void)Tuning::IsChestAssistanceEnabled(knob & 1);
    (void)Tuning::GetEnergyMarketRolls();
}

void Enemies(std::string_view text) {
    Resources::SetOverride(EnemyDB::DataPath, std::string(text));
    EnemyDB::Init();
    // Goes through the enum rather than the rows, so types the table text does not mention are
    // asked for too.
    for (auto type : Enums::Values<ET>()) {
        (void)EnemyDB::GetEnemyData(type);
        (void)EnemyDB::GetEnemyTypeOriginal(type);
    }
    for (const auto& e : EnemyDB::GetAllEnemies()) (void)EnemyDB::IsInList(EnemyDB::BossList(), e->Type);
}

void Levels(std::string_view text, std::uint8_t knob) {
    // The same text for the three books.
    const std::string folder = UserProfile::getDataPathValueStorge();
    // The light and normal books sit under the data folder, while the dark book's path is used
    // without that prefix.
    Resources::SetOverride(folder + LevelDB::LightPath, std::string(text));
    Resources::SetOverride(LevelDB::DarkPath, std::string(text));
    Resources::SetOverride(folder + LevelDB::NormalPath, std::string(text));
    LevelDB::Init();
    // No override is set for the stall table, and the resource root is an empty folder, so the
    // stalls start here without a table text.
    StoreDB::Init();
    for (bool dark : {false, true}) (void)LevelDB::GetAllStages(true, dark);
    (void)LevelDB::GetAllStages(false, false);
    (void)LevelDB::GetAllLevels();
    (void)LevelDB::GetStallUnlocks();
    for (auto stage : Enums::Values<ST>()) {
        (void)LevelDB::GetStage(stage);
        (void)LevelDB::GetLastBossIndex(stage);
        (void)LevelDB::GetStageCompletion(stage);
        // The bounds are fixed and not taken from the table, so a stage of three levels is also
        // asked for level -1 and for levels 3 to 11. The waves below go from -1 to 3 in the same
        // way.
        for (int level = -1; level < 12; ++level) {
            (void)LevelDB::GetSubLevel(stage, level);
            (void)LevelDB::GetSubLevel(stage, level, Enums::LevelMode::Normal);
            (void)LevelDB::GetEnemyList(stage, level);
            for (int wave = -1; wave < 4; ++wave) (void)LevelDB::GetWave(stage, level, wave);
        }
    }
    for (auto drop : Enums::Values<Enums::LevelDrop>())
        for (auto mode : Enums::Values<Enums::LevelMode>()) (void)LevelDB::GetNodesByDrop(drop, mode);
    (void)LevelDB::GetNodesByBubbleIngredient(static_cast<ET>(knob % 80));
    (void)LevelDB::GetCurrentSubLevel();
    (void)LevelDB::GetNextSubLevel();
}

void Arena(std::string_view text) {
    Resources::SetOverride(ArenaDB::DataPath, std::string(text));
    ArenaDB::Init();
    (void)ArenaDB::GetAllArenas();
    (void)ArenaDB::GetCurrentArena();
    (void)ArenaDB::GetCurrentArenaLevel();
    // Arena waves are asked through LevelDB, which this loader has not initialised: only the arena
    // table was read, and the level books are as ResetAll left them.
    for (int wave = -1; wave < 4; ++wave) (void)LevelDB::GetWave(ST::Arena, 0, wave);
    (void)Tuning::GetArenaXPReward();
    (void)Tuning::GetArenaGoldReward(false);
    (void)Tuning::GetArenaCoinPrize(0, UserProfile::ArenaProgress());
}

void Stalls(std::string_view text, std::uint8_t knob) {
    Resources::SetOverride(StoreDB::DataPath, std::string(text));
    StoreDB::Init();
    for (const auto& row : StoreDB::GetAllStoreDataRaw()) {
        (void)StoreDB::GetStoreDataRaw(row.Type);
        // One step outside the star range at each end, -1 and maxStars + 1, besides all the counts
        // within it.
        for (int stars = -1; stars <= StoreDB::maxStars + 1; ++stars)
            (void)StoreDB::GetIngredientsRequirements(row.Type, stars);
        (void)Tuning::GetStoreXpLevelRequired(knob % 8, row.Index);
    }
    // From here the stalls are looked up by stage, ingredient and evo over whole enums, so these
    // lookups run even when the table gave no rows.
    for (auto stage : Enums::Values<ST>()) {
        (void)StoreDB::GetRestLevelRequirements(stage);
        (void)StoreDB::GetStarRequirements(stage);
    }
    for (auto drop : Enums::Values<Enums::LevelDrop>()) {
        (void)StoreDB::GetListOfStallsByIngredient(drop);
        (void)StoreDB::GetSpiceRarity(drop);
    }
    for (auto evo : Enums::Values<Enums::Evos>()) (void)StoreDB::GetStallByEvo(evo);
}

void Amulets(std::string_view text, std::uint8_t knob) {
    Resources::SetOverride(AmuletDB::DataPath, std::string(text));
    // The raw levels, 0 to 39, are set before Init, so the amulet table is read with the player's
    // levels already there.
    for (auto c : Enums::Values<Enums::HeroClass>()) UserProfile::SetAmuletRawLevel(c, knob % 40);
    AmuletDB::Init();
    for (auto c : Enums::Values<Enums::HeroClass>()) {
        (void)AmuletDB::GetData(c);
        // Covers each level the knob can set, and -1 below them.
        for (int lvl = -1; lvl < 40; ++lvl) (void)AmuletDB::GetMaterialsRequirements(c, lvl);
    }
    (void)AmuletDB::GetAllData();
    for (int chest = 0; chest < 3; ++chest) (void)AmuletDB::GetMaterialDrawList(chest);
}

void Spirit(std::string_view text, std::uint8_t knob) {
    Resources::SetOverride(SpiritDB::DataPath, std::string(text));
    SpiritDB::Init();
    const int rows = static_cast<int>(SpiritDB::spiritDatas().size());
    // One index before the first row and one past the last: five rows are asked for -1 to 5, and
    // an empty table for -1 and 0.
    for (int i = -1; i <= rows; ++i) (void)SpiritDB::GetDataByIndex(i);
    (void)SpiritDB::GetLevelForToNextBreak();
    (void)SpiritDB::GetRainCostCount();
    for (int num = 0; num < 4; ++num) (void)SpiritDB::GetGoldCostForEveryLevel(num);
    (void)SpiritDB::GetRainNumByCount(knob % 20);
    (void)SpiritDB::GetProperty(knob % 20, knob & 1);
    (void)SpiritDB::GetGiftLevelByLv();
    for (const auto& d : SpiritDB::spiritDatas()) (void)SpiritDB::GetNameStr(d);
}

void Switches(std::string_view text) {
    auto& db = Quillmoor_ControllerDB::Instance();
    Resources::SetOverride(UserProfile::getDataPathValueStorge() + "/datacsv/ContorllerLimit", std::string(text));
    db.Init();
    // The names and gift ids asked for are the table's own, so these lookups are reached only when
    // the text gives at least one row.
    for (const auto& row : db.dataList()) {
        (void)db.JudgeLimit(row.name);
        (void)db.JudgeGiftLimit(row.name, row.giftID);
        (void)db.JudgeShootUpStar(row.name);
        for (int star = -1; star <= 4; ++star) (void)db.JudgeStarLimit(row.name, star);
    }
}

void Limits(std::string_view text) {
    auto& db = Quillmoor_ActionLimitDB::GetInstance();
    Resources::SetOverride(Quillmoor_ActionLimitDB::DataPath, std::string(text));
    db.Init();
    for (const auto& row : db.ActionLimitData()) {
        // A row maps column titles to texts, and a table without a "name" title yields rows
        // without that entry. They are skipped, since reading through end() would be undefined.
        auto name = row.find("name");
        if (name == row.end()) continue;
        (void)db.JudgeLimit(name->second);
        (void)db.JudgeLimitForAllLevelLimit(name->second);
    }
    // Fixed ids from -1 to 7, asked whether or not any row was read.
    for (int id = -1; id < 8; ++id) (void)db.LimitAction(id);
}

void Items(std::string_view text) {
    auto& catalogue = Quillmoor_ItemForGame::GetInstance();
    Resources::SetOverride(Quillmoor_ItemForGame::DataPath, std::string(text));
    catalogue.Init();
    for (const Json& entry : catalogue.SourceData()) {
        // The entries come from the input, so a field may be missing or of another type. The
        // JsonUtil reads fall back in that case, where Json's own get would throw, and the lookups
        // go on with the fallback.
        const std::string name = JsonUtil::GetString(entry, "enums");
        const int id = JsonUtil::GetInt(entry, "propID");
        (void)catalogue.GetItemIDBySimpleEnums(name);
        for (auto type : Enums::Values<Enums::ItemType>()) {
            (void)catalogue.GetItemIDByEnums(type, name);
            (void)catalogue.GetItemIDByBindID(type, JsonUtil::GetInt(entry, "bindID"));
        }
        for (auto pro : Enums::Values<Enums::MatchDBItemPro>()) (void)catalogue.GetGameItemEnumByItem(id, pro);
    }
}

void Chests(std::string_view text, std::uint8_t knob) {
    Resources::SetOverride(Tuning::DataPath, std::string(text));
    Tuning::InitChestProbabilityData();
    // The stage is a text key here, so the empty string is tried beside the numbered ones.
    for (const char* stage : {"0", "1", "2", "3", ""}) {
        (void)Tuning::GetFigNums(stage);
        (void)Tuning::GetFigTier(stage);
        (void)Tuning::GetOdds(stage);
    }
    (void)Tuning::GetChestLastestFigNum();
    (void)Tuning::GetChestLastestFigTier();
    (void)Tuning::GetChestTierRarityOdds();
    (void)Tuning::IsChestAssistanceEnabled(knob % 30, knob % 7);
}

// The balance values from remote settings (the table text is the settings JSON here).
void RemoteTuning(std::string_view text, std::uint8_t knob) {
    // The set-up runs before the settings are loaded, so the values are asked with settings that
    // arrived after it.
    Tuning::SetupRemote();
    RemoteSettings::LoadText(text);
    for (const auto& value : Tuning::Values()) (void)Tuning::ValueText(value.name);
    // The largest product below is 1000000 * 256 = 256000000, well inside an int, so the fuzzer
    // itself cannot overflow; a larger n needs that sum done again. The remainders keep level-like
    // arguments small: 1000000 becomes 0 for the evo price and 10 for the spice price.
    for (int n : {0, 1, 2, 3, 4, 6, 100, 1000000}) {
        (void)Tuning::GetMatchBonus(n);
        (void)Tuning::GetHeartTurnMax(n);
        (void)Tuning::GetPriceOfCoinConversion(n * (knob + 1));
        (void)Tuning::GetPriceOfDarkCoinConversion(n * (knob + 1));
        (void)Tuning::GetSpeedUpCost(n);
        (void)Tuning::GetEvoPrice(n % 20);
        (void)Tuning::GetSpicePrice(n % 30);
        (void)Tuning::GetHeroXpReward(n % 8);
        (void)Tuning::GetEnergyMarketRolls(n);
        for (auto type : Enums::Values<Enums::ItemType>()) (void)Tuning::GetFXParticleAmount(type, n);
    }
    (void)Tuning::GetBadLuckModifier();
    (void)Tuning::GetRefreshLootCost();
    (void)Tuning::ShopGoldChestLevelUpRequirement();
    (void)Tuning::FigBundlePackages();
    (void)Tuning::ChestBundles();
    (void)Tuning::DebugLoad();
}

// The order is part of the input format. There are 14 loaders, so byte 14 wraps round to Reader
// and byte 29 to JsonResource. Count must stay last, as it is the modulus; a new loader changes
// where bytes of 14 and above lead.
enum class Loader {
    Reader, JsonResource, Heroes, Enemies, Levels, Arena, Stalls, Amulets, Spirit, Switches, Limits, Items,
    Chests, RemoteTuning, Count
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::Bytes in(data, size);
    // Byte gives 0 once the input is used up, so an empty input is a Reader run with knob 0 and an
    // empty table.
    const auto loader = static_cast<Loader>(in.Byte() % static_cast<int>(Loader::Count));
    const std::uint8_t knob = in.Byte();
    // Without a NUL byte the whole remainder is the table and remote is empty. Both are views into
    // libFuzzer's buffer, which lasts only for this call, so the loaders pass the resources a
    // std::string copy.
    const std::string_view table = in.Until('\0');
    const std::string_view remote = in.rest;

    // Reset first, then the knob, then the remote settings: a reset any later would wipe the
    // progress and settings the loader is meant to meet.
    ResetAll();
    ApplyKnob(knob);
    // Loaded ahead of the loader so that the remote texts are there while its Init reads the
    // table.
    if (!remote.empty()) RemoteSettings::LoadText(remote);
    switch (loader) {
        case Loader::Reader: Reader(table); break;
        case Loader::JsonResource: JsonResource(table); break;
        case Loader::Heroes: Heroes(table, knob); break;
        case Loader::Enemies: Enemies(table); break;
        case Loader::Levels: Levels(table, knob); break;
        case Loader::Arena: Arena(table); break;
        case Loader::Stalls: Stalls(table, knob); break;
        case Loader::Amulets: Amulets(table, knob); break;
        case Loader::Spirit: Spirit(table, knob); break;
        case Loader::Switches: Switches(table); break;
        case Loader::Limits: Limits(table); break;
        case Loader::Items: Items(table); break;
        case Loader::Chests: Chests(table, knob); break;
        case Loader::RemoteTuning: RemoteTuning(table, knob); break;
        // The modulo keeps this value from turning up; the case only completes the list of
        // enumerators.
        case Loader::Count: break;
    }
    // Also runs the resets on filled stores, and leaves nothing of this input for the next one.
    ResetAll();
    return 0;
}
