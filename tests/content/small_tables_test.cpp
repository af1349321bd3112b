// The small tables read by title (spirit, switches, limits, chest odds, bonds, debug pay list),
// the item catalogue and the two localisation tables.
#include <regex>

#include "platform/device/Json.h"
#include "tests/content/content_support.h"

namespace qm::content {
namespace {

class SmallTables : public ShippedContent {
protected:
    std::vector<ConfigRow> Rows(const std::string& path) {
        return ConfigReader::Instance().ParseToList(ConfigReader::Instance().ReadJsonByResources(path), path);
    }
    // Returns -999999 when the column is absent or its text is no integer. The value lies far
    // below the bounds the tests ask for, so a check such as N(r, "GoldCost") > 0 fails by itself
    // on a missing cell.
    static int N(const ConfigRow& r, const std::string& col) {
        auto it = r.find(col);
        auto v = it == r.end() ? std::nullopt : Int(it->second);
        return v ? *v : -999999;
    }
    // An absent column and an empty cell both give an empty string, so a check that a cell is
    // empty also passes when the whole column is gone.
    static std::string S(const ConfigRow& r, const std::string& col) {
        auto it = r.find(col);
        return it == r.end() ? std::string() : it->second;
    }
};

// Spirit: one row per level from 1, costs to the next level on every row but the last,
// breakthrough rows inside the table, offer levels from 1 up.
TEST_F(SmallTables, SpiritLevelsRunOnWithCosts) {
    // Violations gathers the findings of the whole table, and the EXPECT at the end prints them
    // together, so one bad row does not hide the ones after it.
    Violations v;
    const std::string p = "data/datacsv/Fairy";
    auto rows = Rows(p);
    ASSERT_FALSE(rows.empty());
    std::set<int> gifts;
    int breaks = 0;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& r = rows[i];
        const int line = static_cast<int>(i) + 4;
        // Because the id is compared with the position, a gap, a repeat or a swap is caught
        // without a set: the row at index 6 must hold level 7.
        v.Check(N(r, "LvId") == static_cast<int>(i) + 1, p, line, "level id is not row + 1");
        // The last row has no next level to pay for, so its two costs are left unchecked.
        const bool last = i + 1 == rows.size();
        v.Check(last || (N(r, "RainCost") > 0 && N(r, "GoldCost") > 0), p, line, "a level-up that costs nothing");
        v.Check(N(r, "AtkInc") >= 0 && N(r, "RecInc") >= 0 && N(r, "HpInc") >= 0, p, line, "negative stat gain");
        v.Check(N(r, "IsStage") == 0 || N(r, "IsStage") == 1, p, line, "IsStage is not 0 or 1");
        breaks += N(r, "IsStage") == 1 ? 1 : 0;
        v.Check(N(r, "NameId") >= 1 && !S(r, "Model").empty() && !S(r, "Name").empty(), p, line, "name or model missing");
        v.Check(N(r, "GiftLevel") >= 1, p, line, "offer level below 1");
        // Values are stored whether or not they passed the check above; after the loop only the
        // presence of level 1 is asked.
        gifts.insert(N(r, "GiftLevel"));
    }
    v.Check(breaks > 0, p, 0, "no breakthrough level");
    v.Check(gifts.count(1) > 0, p, 0, "no row of offer level 1");
    EXPECT_TRUE(v.Empty()) << v;
}

// Feature switches of every data folder: the switches the game asks for, each row full width,
// star limits within 0-3 (outside that every star query of the name turns off).
TEST_F(SmallTables, FeatureSwitchesInEveryFolder) {
    Violations v;
    for (const auto& folder : kDataFolders) {
        const std::string p = folder + "/datacsv/ContorllerLimit";
        // This test reads cells by position, not by title: 1 is the switch name, 3 the status and
        // 6 the star limit. A column inserted before them would shift all three.
        CsvTable t = CsvTable::Load(p, 3);
        v.Check(t.Loaded(), p, 0, "table is missing");
        // The set starts empty for each folder, so a name may occur in several folders but only
        // once in each, and a switch found in one folder does not stand in for another.
        std::set<std::string> names;
        for (std::size_t i = 0; i < t.rows.size(); ++i) {
            const auto& r = t.rows[i];
            v.Check(r.size() == t.titles.size(), p, t.lines[i], "row width differs from the titles (row skipped)");
            v.Check(names.insert(Cell(r, 1)).second, p, t.lines[i], "switch " + Cell(r, 1) + " repeated");
            v.Check(Cell(r, 3) == "true" || Cell(r, 3) == "false", p, t.lines[i], "status is not true or false");
            // The test for a value must stay in front of the dereference, as Int gives an empty
            // optional for text that is no number. Both an empty cell and "4" end up as a
            // violation.
            auto star = Int(Cell(r, 6));
            v.Check(star && *star >= 0 && *star <= 3, p, t.lines[i], "star outside 0-3");
        }
        // Asked after the loop, when the names of all rows are known, so the order of rows in the
        // table does not matter.
        for (const char* n : {"Normal", "Spriter", "boxGold", "JumpGame", "ShootUp"})
            v.Check(names.count(n) > 0, p, 0, std::string("no row for switch ") + n);
    }
    EXPECT_TRUE(v.Empty()) << v;
}

// Feature limits: positive unique ids (a negative or empty id would switch a feature off),
// unique names, every limit the game asks for, windows with min <= max, no linked offers.
TEST_F(SmallTables, FeatureLimitsAreOpenableRows) {
    Violations v;
    const std::string p = "data/datacsv/ActionLimit";
    // An empty table needs no check of its own here, because the list of required names after the
    // loop then fails for every name.
    auto rows = Rows(p);
    std::set<int> ids;
    std::set<std::string> names;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& r = rows[i];
        const int line = static_cast<int>(i) + 4;
        // The left side is tested first, so an id that is not positive never enters the set: two
        // rows with id 0 are each reported as not positive, and neither blocks a valid id.
        v.Check(N(r, "id") > 0 && ids.insert(N(r, "id")).second, p, line, "id not positive or repeated");
        v.Check(names.insert(S(r, "name")).second, p, line, "name " + S(r, "name") + " repeated");
        v.Check(S(r, "condition3").empty() && S(r, "actionType").empty(), p, line,
                "links an offer state that nothing writes");
        // An empty condition2 means the window has no upper end. Without this test N would give
        // -999999 for it, and a row that opens at level 5 with no end would be reported as upside
        // down.
        if (!S(r, "condition2").empty())
            v.Check(N(r, "condition1") <= N(r, "condition2"), p, line, "level window upside down");
    }
    for (const char* n : {"Spirite", "Fetter", "GrowthFund", "GoldGradePay", "EvoGradePay", "SpriterRainPay",
                          "TotalPay", "ShootUp", "MonthCardPay", "GiftTimePay", "KeyStorePay", "PassPay"})
        v.Check(names.count(n) > 0, p, 0, std::string("no row for ") + n);
    EXPECT_TRUE(v.Empty()) << v;
}

// Chest odds: three rows per collection stage in box order, each summing to 100, with a
// pity count and a shown tier that has heroes to draw on both sides.
TEST_F(SmallTables, ChestOddsRowsSumToHundred) {
    Violations v;
    const std::string p = "data/datacsv/ChestProbability";
    auto rows = Rows(p);
    // A wrong row count is recorded but does not stop the test, so the rows that do exist are
    // still checked one by one.
    v.Check(rows.size() == 9, p, 0, std::to_string(rows.size()) + " rows, not 3 stages x 3 boxes");
    CsvTable heroes = CsvTable::Load("Data/datacsv/HeroDB", 2);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& r = rows[i];
        const int line = static_cast<int>(i) + 4;
        // Integer division and remainder give the expected place: index 5 must be stage 1, box 2.
        // The cells are compared as text, so "01" would not pass for 1.
        v.Check(S(r, "stage") == std::to_string(i / 3) && S(r, "box") == std::to_string(i % 3), p, line,
                "not in stage and box order");
        int sum = 0;
        for (int k = 0; k < 4; ++k) {
            const int odd = N(r, "probability" + std::to_string(k));
            // The range is checked for each value as well as the sum, since 120, -20, 0 and 0 also
            // add up to 100.
            v.Check(odd >= 0 && odd <= 100, p, line, "odds outside 0-100");
            sum += odd;
        }
        v.Check(sum == 100, p, line, "odds sum to " + std::to_string(sum));
        v.Check(N(r, "guaranteed") > 0, p, line, "pity count not positive");
        // The image cell holds a tier number, while the hero table holds tier names in column 22,
        // so the number is turned into its name before the search.
        const std::string tier = Enums::ToString(static_cast<Enums::HeroTier>(N(r, "image")));
        int light = 0, dark = 0;
        // The conditional picks which of the two counters is raised. A hero counts as dark when
        // column 23 holds more than two characters; an empty or shorter cell counts as light. The
        // bond test below splits heroes by the same rule.
        for (const auto& h : heroes.rows)
            if (Cell(h, 22) == tier) (Cell(h, 23).size() > 2 ? dark : light)++;
        v.Check(light > 0 && dark > 0, p, line, "shown tier " + tier + " has no heroes on one side");
    }
    EXPECT_TRUE(v.Empty()) << v;
}

// Hero bonds: ids from 1, light heroes of the table, levels the heroes can reach, rising.
TEST_F(SmallTables, HeroBondsNameReachableLightHeroes) {
    Violations v;
    const std::string p = "data/datacsv/FetterDB";
    auto rows = Rows(p);
    ASSERT_FALSE(rows.empty());
    // Holds the numbers in column 13 of the light heroes. A hero row without a number there is
    // left out, so a bond that names it fails.
    std::set<int> light;
    CsvTable heroes = CsvTable::Load("Data/datacsv/HeroDB", 2);
    for (const auto& h : heroes.rows)
        if (Cell(h, 23).size() <= 2 && Int(Cell(h, 13))) light.insert(*Int(Cell(h, 13)));
    // The last level is kept per bond id, so rows of different bonds may be mixed. A new id starts
    // from 0, which lets its first row hold any level from 1.
    std::map<int, int> lastLevel;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& r = rows[i];
        const int line = static_cast<int>(i) + 4;
        const int id = N(r, "id");
        v.Check(id >= 1, p, line, "bond id below 1");
        std::stringstream ids(S(r, "heroId"));
        std::string part;
        int count = 0;
        // The cell is split at each bar: "3|7" gives two parts. An empty cell gives none and fails
        // the count below, while "3||7" gives an empty middle part that is reported as no light
        // hero.
        while (std::getline(ids, part, '|')) {
            auto h = Int(part);
            v.Check(h && light.count(*h) > 0, p, line, "\"" + part + "\" is no light hero");
            ++count;
        }
        v.Check(count >= 2, p, line, "a bond of fewer than two heroes");
        const int lv = N(r, "level");
        // The comparison is strict, so a bond that repeats level 20 fails on the second row.
        v.Check(lv >= 1 && lv <= kHeroMaxLevel && lv > lastLevel[id], p, line, "level not rising within 1-140");
        // Stored even after a failed check, so each row is compared with the one just before it in
        // its bond: levels 30, 20, 25 report only the 20.
        lastLevel[id] = lv;
        v.Check(N(r, "attack") >= 0 && N(r, "hp") >= 0 && N(r, "restore") >= 0 && N(r, "type") >= 0, p, line,
                "negative bonus");
    }
    EXPECT_TRUE(v.Empty()) << v;
}

// The debug pay list holds one entry for each id of the debug dispatch, 0 to 61.
TEST_F(SmallTables, DebugPayListCoversTheDispatch) {
    auto rows = Rows("data/datacsv/DebugPayConfig");
    // The count is asserted first, since the loop below walks only the rows that exist and would
    // say nothing about missing ones at the end.
    ASSERT_EQ(rows.size(), 62u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        // Ids equal the row index here, starting at 0, unlike the spirit levels, which start at 1.
        EXPECT_EQ(N(rows[i], "id"), static_cast<int>(i));
        EXPECT_GT(N(rows[i], "productId"), 0);
        EXPECT_FALSE(S(rows[i], "name").empty());
    }
}

// Item catalogue: integer members, unique item ids, names and bound ids unique per kind, and
// the entries the reports, offers and item screens look up.
TEST_F(SmallTables, ItemCatalogueHoldsEveryReportedItem) {
    Violations v;
    const std::string p = "data/Store/ItemForGameDB";
    // A text that does not parse becomes an empty Json value, which is no array, so the assertion
    // below ends the test before any entry is read.
    Json root = JsonUtil::Parse(ConfigReader::Instance().ReadJsonByResources(p)).value_or(Json());
    ASSERT_TRUE(root.is_array());
    std::set<int> ids;
    std::map<int, std::set<std::string>> names;
    std::map<int, std::set<int>> binds;
    for (std::size_t i = 0; i < root.size(); ++i) {
        const Json& e = root[i];
        const std::string where = "entry " + std::to_string(i);
        // Each member is looked up with contains before it is subscripted, and the chain stops at
        // the first one that is absent or of the wrong type.
        bool ok = e.contains("id") && e["id"].is_number_integer() && e.contains("propID") &&
                  e["propID"].is_number_integer() && e.contains("bindID") && e["bindID"].is_number_integer() &&
                  e.contains("isDark") && e["isDark"].is_number_integer() && e.contains("enums") && e["enums"].is_string();
        v.Check(ok, p, 0, where + " lacks an integer member or its name");
        // The get calls below rely on the types checked above, so a malformed entry is reported
        // once and then left out of the sets.
        if (!ok) continue;
        const int kind = e["id"].get<int>();
        v.Check(Enums::IsDefined(static_cast<Enums::ItemType>(kind)), p, 0, where + " kind is no item type");
        // Item ids share one set across all kinds, whereas names and bound ids have one set per
        // kind. Gold and Gems can therefore both hold a bound id of -1, which the currency check
        // further down even asks for.
        v.Check(e["propID"].get<int>() > 0 && ids.insert(e["propID"].get<int>()).second, p, 0, where + " item id 0 or repeated");
        v.Check(names[kind].insert(e["enums"].get<std::string>()).second, p, 0, where + " name repeated in its kind");
        v.Check(binds[kind].insert(e["bindID"].get<int>()).second, p, 0, where + " bound id repeated in its kind");
    }
    // Must run after the loop has filled the names. A kind without entries gets an empty set from
    // the subscript, so its count is 0 and the missing name is reported.
    auto need = [&](Enums::ItemType kind, const std::string& name) {
        v.Check(names[Enums::ToInt(kind)].count(name) > 0, p, 0, "no " + Enums::ToString(kind) + " entry \"" + name + "\"");
    };
    for (auto k : {Enums::ItemType::Gold, Enums::ItemType::Gems, Enums::ItemType::XP, Enums::ItemType::Key,
                   Enums::ItemType::Energy, Enums::ItemType::ArenaCoins, Enums::ItemType::DarkGold,
                   Enums::ItemType::DarkKey, Enums::ItemType::GemKey, Enums::ItemType::SuperGemKey,
                   Enums::ItemType::DarkGemKey, Enums::ItemType::DarkSuperGemKey, Enums::ItemType::RMB,
                   Enums::ItemType::SpriterRain}) {
        need(k, Enums::ToString(k));
        // SpriterRain needs its named entry like the others but is exempt from the -1 entry.
        if (k != Enums::ItemType::SpriterRain)
            v.Check(binds[Enums::ToInt(k)].count(-1) > 0, p, 0, Enums::ToString(k) + " has no bound id -1 entry");
    }
    // Every hero row must have both its token, named in column 8, and its figurine, named in
    // column 9, in the catalogue.
    CsvTable heroes = CsvTable::Load("Data/datacsv/HeroDB", 2);
    for (const auto& h : heroes.rows) {
        need(Enums::ItemType::Token, Cell(h, 8));
        need(Enums::ItemType::Figurine, Cell(h, 9));
    }
    for (int e = 0; e < 30; ++e) need(Enums::ItemType::Evo, Enums::ToString(static_cast<Enums::Evos>(e)));
    // Walks the whole drop enum, so a new spice or material drop needs a catalogue entry at once;
    // a drop that is neither asks for nothing.
    for (const auto drop : Enums::Values<Enums::LevelDrop>()) {
        if (Enums::IsDropSpice(drop)) need(Enums::ItemType::Spice, Enums::ToString(drop));
        if (Enums::IsDropMaterial(drop)) need(Enums::ItemType::Material, Enums::ToString(drop));
    }
    for (int b = 0; b < Enums::Count<Enums::AllBundleType>(); ++b)
        need(Enums::ItemType::Bundle, Enums::ToString(static_cast<Enums::AllBundleType>(b)));
    EXPECT_TRUE(v.Empty()) << v;
}

// Both languages hold the same keys with non-empty texts, the same placeholders and closed
// colour tags; every key the game's data, shell and tables name is present.
TEST_F(SmallTables, LocalisationTablesMatchAndCoverTheKeys) {
    Violations v;
    Json en = JsonUtil::Parse(Resources::LoadText("localization/English").value_or("")).value_or(Json());
    Json zh = JsonUtil::Parse(Resources::LoadText("localization/ChineseSimplified").value_or("")).value_or(Json());
    ASSERT_TRUE(en.is_object() && zh.is_object());
    // Matches _X_, _Y_, _Z_ and a single digit in braces, so {0} to {9} are compared but {10}
    // would go unnoticed.
    const std::regex placeholder(R"(_[XYZ]_|\{[0-9]\})");
    // A multiset ignores the order but keeps the count: "{0} of {1}" agrees with "{1}: {0}", since
    // word order differs between languages, but not with "{0} {0}".
    auto marks = [&](const std::string& s) {
        std::multiset<std::string> m;
        for (auto it = std::sregex_iterator(s.begin(), s.end(), placeholder); it != std::sregex_iterator(); ++it)
            m.insert(it->str());
        return m;
    };
    for (auto it = en.begin(); it != en.end(); ++it) {
        const std::string key = it.key();
        v.Check(it->is_string() && !it->get<std::string>().empty(), "English", 0, key + " is empty");
        v.Check(zh.contains(key) && zh[key].is_string() && !zh[key].get<std::string>().empty(), "ChineseSimplified", 0,
                key + " is missing or empty");
        // Entries that lack a text on either side were already reported above, and there is
        // nothing to compare for them.
        if (!it->is_string() || !zh.contains(key) || !zh[key].is_string()) continue;
        v.Check(marks(it->get<std::string>()) == marks(zh[key].get<std::string>()), "localisation", 0,
                key + " has other placeholders in the two languages");
    }
    // The loop above starts from the English keys and cannot see a key that only the Chinese table
    // has, so this one goes the other way.
    for (auto it = zh.begin(); it != zh.end(); ++it)
        v.Check(en.contains(it.key()), "English", 0, it.key() + " exists only in Chinese");

    std::vector<std::string> keys = {
        "evo_red", "evo_yellow", "evo_blue", "evo_purple", "evo_green", "skill_leader", "skill_atk", "skill_hp",
        "skill_rcv", "skill_redfull", "skill_yellowfull", "skill_bluefull", "skill_greenfull", "skill_purplefull",
        "alert_quit", "alert_retry", "alert_connect_error", "loading_init_sdk", "loading_login",
        "loading_load_config", "loading_scene", "loading_shop", "sharegetReward", "Energy", "diagonals", "on", "off",
        "CDKey_error1", "CDKey_error2", "CDKey_error3", "CDKey_sure", "error_message", "options_pop_music",
        "options_pop_sound", "options_pop_on", "options_pop_off", "pause_pop_suggestion", "pause_pop_suggestionoff",
        "day", "chestLast_tool_tip", "confirm_quit_title", "confirm_exit", "btn_nevermind", "btn_quit",
        "rateus_title", "rateus_subtitle", "btn_rateus", "btn_never", "shop_bundle_starter",
        "dark_shop_bundle_starter"};
    for (int i = 0; i < 4; ++i) {
        keys.push_back("chestLast_tool_tip_" + std::to_string(i));
        keys.push_back("shop_bundle_" + std::to_string(i));
        keys.push_back("dark_shop_bundle_" + std::to_string(i));
    }
    for (const char* stem : {"notification_energy", "notification_gift", "notification_daily", "notification_comeback"}) {
        keys.push_back(std::string(stem) + "_title");
        keys.push_back(std::string(stem) + "_content");
    }
    for (int c = 0; c < 5; ++c) keys.push_back(Enums::ToString(static_cast<Enums::TileType>(c)));
    for (int c = 0; c < 6; ++c) keys.push_back(Enums::ToString(static_cast<Enums::HeroClass>(c)));
    CsvTable stalls = CsvTable::Load("Data/datacsv/StoreDB", 2);
    // The comma joins both calls into one statement, so columns 5 and 6 are each added for every
    // row.
    for (const auto& r : stalls.rows) keys.push_back(Cell(r, 5)), keys.push_back(Cell(r, 6));
    for (const auto& r : Rows("data/datacsv/Fairy")) keys.push_back("spirte_Name_" + S(r, "NameId"));
    // Looking in English alone is enough, because the two loops above already report any key that
    // the tables do not share.
    for (const auto& k : keys) v.Check(en.contains(k), "localisation", 0, "no text for key " + k);

    // Text formats the code fills: skill lines carry their markers, the odds lines close the
    // colour tag the code opens and take one argument.
    auto has = [&](const std::string& key, const std::string& mark) {
        return en.contains(key) && en[key].get<std::string>().find(mark) != std::string::npos &&
               zh.contains(key) && zh[key].get<std::string>().find(mark) != std::string::npos;
    };
    for (const char* m : {"_X_", "_Y_", "_Z_"}) v.Check(has("skill_leader", m), "localisation", 0, std::string("skill_leader lacks ") + m);
    for (const char* k : {"skill_redfull", "skill_yellowfull", "skill_bluefull", "skill_greenfull", "skill_purplefull"})
        v.Check(has(k, "_X_"), "localisation", 0, std::string(k) + " lacks _X_");
    // With i = 2, chestLast_tool_tip_2 must hold its own {0} and the closing [-], while the shared
    // chestLast_tool_tip must hold {2}. Over the loop the shared text is thus asked for {0} to
    // {3}.
    for (int i = 0; i < 4; ++i) {
        const std::string k = "chestLast_tool_tip_" + std::to_string(i);
        v.Check(has(k, "{0}") && has(k, "[-]"), "localisation", 0, k + " lacks {0} or its closing colour tag");
        v.Check(has("chestLast_tool_tip", "{" + std::to_string(i) + "}"), "localisation", 0, "chestLast_tool_tip lacks an argument");
    }
    EXPECT_TRUE(v.Empty()) << v;
}

}  // namespace
}  // namespace qm::content
