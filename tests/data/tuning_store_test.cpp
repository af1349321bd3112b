/*
 * Pins the class-wide tuning values: their compiled defaults, the remote keys that may overwrite
 * them and the arrays built from numbered families. Tests of remote updates push a JSON text
 * through RemoteSettings::LoadText and then read the static members or their text form. A load
 * reaches the values only once something has subscribed, either Tuning::SetupRemote or a Tuning
 * component, so the subscription comes before the load whose effect is checked. The values are
 * shared static state, and the tests expect to start from the defaults with no subscription in
 * place.
 */
#include <map>
#include <set>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "tests/data/tuning_fixture.h"

namespace qm {
namespace {

// Maps every listed value's name to its text form, so two whole states compare with one EXPECT_EQ.
// It sees only what Tuning::Values() lists: a value left out of that list could change without the
// snapshot tests noticing.
std::map<std::string, std::string> Snapshot() {
    std::map<std::string, std::string> all;
    for (const auto& v : Tuning::Values()) all[std::string(v.name)] = Tuning::ValueText(v.name);
    return all;
}

TEST_F(TuningTest, RemoteKeysAreTheValuesOwnNamesExceptTheDarkBundleTwelve) {
    std::map<Tuning::ValueKind, int> keysByKind;
    std::set<std::string> names, keys;
    for (const auto& v : Tuning::Values()) {
        EXPECT_TRUE(names.insert(std::string(v.name)).second) << "value listed twice: " << v.name;
        // An empty key marks a value that no update can set. Its name still counts towards the
        // uniqueness check and the total below.
        if (v.remoteKey.empty()) continue;
        EXPECT_TRUE(keys.insert(std::string(v.remoteKey)).second) << "key listed twice: " << v.remoteKey;
        ++keysByKind[v.kind];
        const std::string name(v.name);
        // rfind with position 0 can match only at the start, so this is a prefix test.
        // DarkFigBundleEnergy_1 keeps its tail "Energy_1" and must have the key
        // DarkBundleEnergy_1.
        if (name.rfind("DarkFigBundle", 0) == 0) {
            std::string expected = "DarkBundle" + name.substr(std::string("DarkFigBundle").size());
            EXPECT_EQ(v.remoteKey, expected);
        } else {
            EXPECT_EQ(v.remoteKey, v.name);
        }
    }
    // Exact counts, 199 keys in all, so giving a value a remote key or taking one away means
    // changing these numbers. The total of names is only a lower bound and leaves room for new
    // values.
    EXPECT_EQ(keysByKind[Tuning::ValueKind::Int], 153);
    EXPECT_EQ(keysByKind[Tuning::ValueKind::Float], 36);
    EXPECT_EQ(keysByKind[Tuning::ValueKind::Text], 10);
    EXPECT_EQ(keysByKind[Tuning::ValueKind::Other], 0);
    EXPECT_EQ(keys.count("DarkFigBundleEnergy_1"), 0u);
    EXPECT_GE(names.size(), 530u);
}

TEST_F(TuningTest, DefaultsAsCompiled) {
    const std::map<std::string, std::string> expected = {
        {"InitialGold", "250"},          {"InitialDarkGold", "1000"},       {"EnergyFillerSecs", "420"},
        {"EndOfSale2", "nope"},          {"payOutAwardID", "-1"},           {"BundleCycleInSecs", "345600"},
        {"BundleCooldownInSecs", "172800"}, {"AmuletTierCount", "5"},       {"TimerLength", "0"},
        {"TimerIncrementalDefault", "0.9"}, {"HeartsProbability_1", "0.3"}, {"TileDropTimeIncremental", "0"},
        {"badLuckModifiers", "[0, 1, 1, 2, 2, 3, 3, 5, 9, 20]"},           {"HealValues", "[0.2, 0.25, 0.3, 0.4, 0.6]"},
        {"NowLevelData", "{chapter: 0, level: 0, page: 0}"},
        {"KeyStorePayPrice_0", "0"},     {"KeyStorePayPrice_6", "12"},      {"KeyStorePayPrice_17", "648"},
        {"EvoGradePayPrice_24", "648"},  {"DarkFigBundleEnergy_3", "300"},  {"ChestLastestFigTier", "[Rare, Epic, Epic]"},
        {"ChestTierRarityOdds", "[[1, 4, 15, 80], [4, 11, 35, 50], [7, 18, 45, 30]]"},
        {"FigBundleTierPackagesMinMax", "{Common: [3, 5], Rare: [3, 10], Epic: [4, 15], Legendary: [8, 20]}"},
        {"DataPath", "data/datacsv/ChestProbability"},
        {"StallFlagHeight", "[53, 32, 74, 80, 86, 92, 100, 120]"},
    };
    for (const auto& [name, text] : expected) EXPECT_EQ(Tuning::ValueText(name), text) << name;
    EXPECT_EQ(Tuning::ArenaShopStats.at(Enums::ItemType::Evo)._Prices,
              (std::vector<int>{500, 700, 900, 1500, 2000, 3000}));
    EXPECT_EQ(Tuning::ArenaShopStats.at(Enums::ItemType::Material)._Amounts, (std::vector<int>{2, 2, 2}));
    for (const auto& [kind, table] : Tuning::ArenaShopStats) EXPECT_EQ(table._Prices.size(), table._Amounts.size());
    // An unknown name gives an empty text instead of an error, so a misspelt name in the table
    // above shows up as a text mismatch.
    EXPECT_EQ(Tuning::ValueText("NoSuchValue"), "");
}

TEST_F(TuningTest, AnUpdateChangesExactlyTheValuesItCarries) {
    Tuning::SetupRemote();
    const auto before = Snapshot();
    RemoteSettings::LoadText(R"({"ShopGemPackages_2": 1300})");
    auto after = Snapshot();
    EXPECT_EQ(Tuning::ShopGemPackages_2, 1300);
    // The old text is put back for the one value that was meant to change; after that, any
    // difference between the maps is a value the update had no business touching.
    after["ShopGemPackages_2"] = before.at("ShopGemPackages_2");
    EXPECT_EQ(after, before);
}

TEST_F(TuningTest, KeysApplyWithTheirOwnTypeAndAbsentKeysKeepTheValue) {
    Tuning::SetupRemote();
    Tuning::InitialGold = 999;  // a value written at run time stays when its key is absent
    RemoteSettings::LoadText(R"({
        "InitialGems": "70", "ReviveCost": 1.5, "XpRequirement": "abc",
        "TimerLengthDefault": 5, "GiftKeyChance": "0.25", "EndOfSale2": "2030-01-01",
        "DebugLoad3": 42, "ChestLevelMax": 9, "DarkBundleEnergy_1": 90, "DarkFigBundleEnergy_2": 91,
        "BundleCycleInDays": 3, "BundleCooldownInDays": 1 })");
    EXPECT_EQ(Tuning::InitialGold, 999);
    EXPECT_EQ(Tuning::InitialGems, 70);
    EXPECT_EQ(Tuning::ReviveCost, 100);     // not an integer: kept
    EXPECT_EQ(Tuning::XpRequirement, 75);   // not a number: kept
    EXPECT_FLOAT_EQ(Tuning::TimerLengthDefault, 5.0f);
    EXPECT_FLOAT_EQ(Tuning::GiftKeyChance, 0.25f);
    EXPECT_EQ(Tuning::EndOfSale2, "2030-01-01");
    EXPECT_EQ(Tuning::DebugLoad3, "42");
    EXPECT_EQ(Tuning::ChestLevelMax, 4);  // no remote key
    EXPECT_EQ(Tuning::DarkFigBundleEnergy_1, 90);
    EXPECT_EQ(Tuning::DarkFigBundleEnergy_2, 150);  // its own name is no key
    // The key counts days and the value read here holds seconds, so applying the first must also
    // recompute the second: 3 days give 259200.
    EXPECT_EQ(Tuning::BundleCycleInSecs, 3 * 86400);
    EXPECT_EQ(Tuning::BundleCooldownInSecs, 86400);
}

// The seconds must fit a 32-bit int. 30000 days would be 2592000000 and -24856 days would be
// -2147558400, both out of range, while 24855 days give 2147472000 and still fit. A refused count
// leaves both the days and the seconds as they were.
TEST_F(TuningTest, DayCountsWhoseSecondsDoNotFitAreRefusedAndTheRestApplies) {
    Tuning::SetupRemote();
    // Starts from counts other than the defaults, so a refusal that fell back to the defaults
    // would not pass for one that keeps the current value.
    RemoteSettings::LoadText(R"({"BundleCycleInDays": 5, "BundleCooldownInDays": 3})");
    LogCapture log;
    RemoteSettings::LoadText(R"({"BundleCycleInDays": 30000, "BundleCooldownInDays": -24856, "InitialGold": 300})");
    EXPECT_EQ(Tuning::BundleCycleInDays, 5);
    EXPECT_EQ(Tuning::BundleCycleInSecs, 5 * 86400);
    EXPECT_EQ(Tuning::BundleCooldownInDays, 3);
    EXPECT_EQ(Tuning::BundleCooldownInSecs, 3 * 86400);
    EXPECT_EQ(Tuning::InitialGold, 300);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "REMOTE VALUE REFUSED: BundleCycleInDays = 30000"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "REMOTE VALUE REFUSED: BundleCooldownInDays = -24856"));
    // The largest count that fits still applies.
    RemoteSettings::LoadText(R"({"BundleCycleInDays": 24855, "BundleCooldownInDays": -24855})");
    EXPECT_EQ(Tuning::BundleCycleInSecs, 24855 * 86400);
    EXPECT_EQ(Tuning::BundleCooldownInSecs, -24855 * 86400);
}

TEST_F(TuningTest, ATuningObjectSubscribesAndResetsTheMoveTimer) {
    RemoteSettings::LoadText(R"({"InitialGold": 1})");
    EXPECT_EQ(Tuning::InitialGold, 250);  // nobody listens yet
    EXPECT_FLOAT_EQ(Tuning::TimerLength, 0.0f);

    auto first = GameObject::Create("Tuning");
    first->AddComponent<Tuning>();
    auto second = GameObject::Create("Tuning2");
    second->AddComponent<Tuning>();
    // TimerLength was 0 before the objects existed; adding the component is what moves it to the
    // default length of 3.
    EXPECT_FLOAT_EQ(Tuning::TimerLength, 3.0f);
    EXPECT_FLOAT_EQ(Tuning::TimerIncremental, 0.9f);

    RemoteSettings::LoadText(R"({"InitialGold": 300, "TimerLengthDefault": 4.5})");
    EXPECT_EQ(Tuning::InitialGold, 300);
    // The running fuse is the battle's; only the next reset takes the new default.
    EXPECT_FLOAT_EQ(Tuning::TimerLength, 3.0f);
    Tuning::ResetTimerValues();
    EXPECT_FLOAT_EQ(Tuning::TimerLength, 4.5f);

    // The handler only touches class-wide values, so it may outlive the objects.
    Destroy(first);
    Destroy(second);
    Engine::Frame(1.0f / 60.0f);
    RemoteSettings::LoadText(R"({"InitialGold": 310})");
    EXPECT_EQ(Tuning::InitialGold, 310);
}

TEST_F(TuningTest, DebugLoadJoinsTheSevenTextsAndLogsThem) {
    // Only three of the texts are set. The result "abc" shows that they join in number order,
    // without separators, and that the empty ones add nothing.
    Tuning::DebugLoad1 = "a";
    Tuning::DebugLoad4 = "b";
    Tuning::DebugLoad7 = "c";
    LogCapture log;
    EXPECT_EQ(Tuning::DebugLoad(), "abc");
    EXPECT_TRUE(log.Contains("REMOTE: abc"));
}

TEST_F(TuningTest, FamilyArraysAreNewCopiesInNumberOrder) {
    auto hearts = Tuning::HeartStartMax();
    EXPECT_EQ(hearts, (Tuning::IntArray{10, 5, 3}));
    // Writing to the returned array must not reach the member behind it, while a write to the
    // member must show in the next call. Callers therefore cannot use these arrays to change a
    // value.
    hearts[0] = 77;
    EXPECT_EQ(Tuning::HeartStartMax_0, 10);
    Tuning::HeartStartMax_2 = 4;
    EXPECT_EQ(Tuning::HeartStartMax()[2], 4);

    EXPECT_EQ(Tuning::ShopGemOrder(), (Tuning::IntArray{1, 3, 5, 0, 2, 4}));
    EXPECT_EQ(Tuning::ShopGemPackages_sale(), (Tuning::IntArray{100, 160, 180, 190, 200, 220}));
    EXPECT_EQ(Tuning::KeyStorePayPrices().size(), 18u);
    EXPECT_EQ(Tuning::EvoGradePayPrices().size(), 25u);
    EXPECT_EQ(Tuning::StagePayPrices(), (Tuning::IntArray{30, 30, 98, 198, 198, 648, 328, 648}));
    EXPECT_EQ(Tuning::DarkFigBundlePackages()[1], (Tuning::IntArray{75, 500, 2000}));
    EXPECT_EQ(Tuning::ChestBundles()[3], (Tuning::IntArray{300, 500000, 14000, 328}));
    EXPECT_EQ(Tuning::GemChestRewardsIngredients_Dark(), (Tuning::IntArray{10, 40}));
    EXPECT_EQ(Tuning::StoreDurationAddOn(), (Tuning::IntArray{1, 3, 5, 7, 9, 12}));
    EXPECT_TRUE(Tuning::IsSlashPriceOn());
    Tuning::ShowSlashedPrices = 0;
    EXPECT_FALSE(Tuning::IsSlashPriceOn());
}

TEST_F(TuningTest, ResetToDefaultsRestoresEveryValue) {
    const auto defaults = Snapshot();
    Tuning::SetupRemote();
    RemoteSettings::LoadText(R"({"InitialGold": 1, "GiftKeyChance": 0.5, "AppStoreLinkIOS": "x"})");
    // These two containers are edited in place and not through an update, so the reset has to
    // restore their contents as well as the values that arrived remotely.
    Tuning::badLuckModifiers.push_back(99);
    Tuning::NowLevelData["page"] = 4;
    Tuning::ResetToDefaults();
    EXPECT_EQ(Snapshot(), defaults);
    RemoteSettings::LoadText(R"({"InitialGold": 2})");  // subscriptions dropped too
    EXPECT_EQ(Tuning::InitialGold, 250);
}

}  // namespace
}  // namespace qm
