/*
 * Pins the numbers and names of the nested enumerations in Enums, then checks the text conversions
 * and lookups built on them. The first two tests compare fixed values and names at the edges of
 * the number blocks, and ExpectRoundTrip walks the members of a type through ToString and
 * TryParse. Later tests cover rejected text, combined flags, drop kinds, display names and random
 * draws. The text lookup and the random generator are shared static state, so the tests that
 * change them set them back before they end.
 */
#include <gtest/gtest.h>

#include <set>

#include "data/Enums.h"
#include "platform/core/Engine.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"

namespace qm {
namespace {

using E = Enums;

// Count, first and last member of every enumeration, with the values the tables rely on.
TEST(EnumsTest, EveryEnumerationHasItsMembersAndValues) {
    // Count is the number of members, not the highest value plus one. The two agree for TileType
    // (10 members, None at 9) but not for flag types.
    EXPECT_EQ(E::Count<E::TileType>(), 10);
    EXPECT_EQ(E::ToInt(E::TileType::None), 9);
    EXPECT_EQ(E::ToInt(E::TileType::Pink), 5);
    EXPECT_EQ(E::Count<E::TileSpecialties>(), 6);
    EXPECT_EQ(E::Count<E::GameplayState>(), 7);
    EXPECT_EQ(E::ToInt(E::GameplayState::Ready), 0);
    EXPECT_EQ(E::Count<E::BattleType>(), 3);
    EXPECT_EQ(E::Count<E::BattleSkillType>(), 6);
    EXPECT_EQ(E::Count<E::LeaderSkillType>(), 4);
    EXPECT_EQ(E::Count<E::TextTypes>(), 4);
    EXPECT_EQ(E::Count<E::AnimatedFXtype>(), 36);
    EXPECT_EQ(E::ToInt(E::AnimatedFXtype::EnemyAttack), 35);
    EXPECT_EQ(E::ToInt(E::HeroClass::None), 6);
    EXPECT_EQ(E::ToInt(E::HeroTier::None), 5);
    EXPECT_EQ(E::Count<E::AmuletTier>(), 5);
    EXPECT_EQ(E::Count<E::MaterialTiers>(), 3);
    EXPECT_EQ(E::ToInt(E::StageType::Arena), 6);
    EXPECT_EQ(E::Count<E::LevelMode>(), 3);
    EXPECT_EQ(E::Count<E::ModeType>(), 4);
    EXPECT_EQ(E::Count<E::FloorState>(), 3);
    EXPECT_EQ(E::Count<E::EnemyType>(), 141);
    EXPECT_EQ(E::Count<E::LevelDrop>(), 108);
    EXPECT_EQ(E::Count<E::Evos>(), 31);
    // None is not the last member here: SpriterRain follows at 22, so None cannot serve as an end
    // marker when looping over item types.
    EXPECT_EQ(E::ToInt(E::ItemType::None), 16);
    EXPECT_EQ(E::ToInt(E::ItemType::SpriterRain), 22);
    EXPECT_EQ(E::ToInt(E::ChestTypes::None), 8);
    EXPECT_EQ(E::ToInt(E::BundleTypes::DarkKeyStorePay), 18);
    EXPECT_EQ(E::ToInt(E::AllBundleType::Fig_Dark3), 17);
    EXPECT_EQ(E::ToInt(E::MatchDBGiftType::DarkKeyStorePay), 20);
    EXPECT_EQ(E::Count<E::MatchDBItemPro>(), 4);
    EXPECT_EQ(E::Count<E::MatchDBPassPayGiftType>(), 6);
    EXPECT_EQ(E::Count<E::MatchDBGrowthFundType>(), 6);
    EXPECT_EQ(E::Count<E::ScreenState>(), 39);
    EXPECT_EQ(E::ToInt(E::ScreenState::Spirite), 35);
    EXPECT_EQ(E::Count<E::Popups>(), 54);
    EXPECT_EQ(E::ToInt(E::Popups::PayConfigPopup), 53);
    EXPECT_EQ(E::ToInt(E::TutorialFlow::None), 7);
    EXPECT_EQ(E::Count<E::TutorialMoment>(), 15);
    // Flag members are single bits. 8192 is bit 13, so bits 0 to 13 plus None give the 15 members
    // counted above.
    EXPECT_EQ(E::ToInt(E::TutorialMoment::UnLockNormal), 8192);
    EXPECT_EQ(E::Count<E::Achievement>(), 28);
    // 67108864 is bit 26, so 27 bits plus None make up the 28 achievements.
    EXPECT_EQ(E::ToInt(E::Achievement::BoomingMarket), 67108864);
    // The arena blocks follow the 90 base kinds (0 to 89) and 30 stage bosses (90 to 119). Fifteen
    // arena enemies take 120 to 134 and five arena bosses 135 to 139, which leaves 140 for None.
    EXPECT_EQ(E::ArenaEnemyIndexStart, 120);
    EXPECT_EQ(E::ArenaBossIndexStart, 135);
}

// Names and values as the tables and the save write them.
TEST(EnumsTest, NamesMatchTheStoredKeys) {
    struct Case {
        std::string name;
        int value;
    };
    // The entries sit at the edges of the number blocks, such as 89 and 90 or 119 and 120, so a
    // member added or removed in the middle shifts at least one of them.
    const Case enemies[] = {{"Blob", 0},         {"Blob2", 1},         {"Blob3", 2},
                            {"Penguin", 51},     {"Raptor3", 89},      {"Boss_Blob", 90},
                            {"Boss_Penguin", 107}, {"Boss_Raptor", 119}, {"ArenaCat", 120},
                            {"ArenaBird2", 124}, {"ArenaUnicorn3", 134}, {"ArenaBoss_Dog", 135},
                            {"ArenaBoss_Dragon", 139}, {"None", 140}};
    for (const auto& c : enemies) {
        EXPECT_EQ(E::ToString(static_cast<E::EnemyType>(c.value)), c.name);
        // The fallback is None, so any other name that fails to parse shows up as 140 instead of
        // its own number.
        EXPECT_EQ(E::ToInt(E::Parse(c.name, E::EnemyType::None)), c.value) << c.name;
    }
    // Stage s, chapter c: base kind 15s + 3c and boss 90 + 5s + c.
    EXPECT_EQ(E::ToString(static_cast<E::EnemyType>(15 * 3 + 3 * 2)), "Penguin");
    // Stage 3, chapter 2 gives 90 + 15 + 2 = 107 for the boss, and 45 + 6 = 51 for the base kind
    // checked before it.
    EXPECT_EQ(E::ToString(static_cast<E::EnemyType>(90 + 5 * 3 + 2)), "Boss_Penguin");

    // Numbers do not group the drops by kind: token names appear at 0 and 19, again at 43 and 58,
    // and as dark tokens at 63 and 87, with None at 42 in between. Code that needs the kind has to
    // go by the name or by several ranges.
    const Case drops[] = {{"token_Warrior", 0},        {"token_Bear", 19},           {"ingredient_00_Basil", 20},
                          {"ingredient_03_Cloves", 39}, {"gold_2x", 40},              {"xp_2x", 41},
                          {"None", 42},                {"token_Devil", 43},          {"token_Azir", 58},
                          {"ingredient_04_Wasabi", 59}, {"ingredient_04_Curry", 62}, {"token_DARK_Samurai", 63},
                          {"token_DARK_Golem", 87},    {"gemstone_00_emerald", 88},  {"gemstone_02_turquoise", 102},
                          {"spriter_00_rain", 103},    {"gold_4x", 104},             {"xp_6x", 107}};
    for (const auto& c : drops) {
        EXPECT_EQ(E::ToString(static_cast<E::LevelDrop>(c.value)), c.name);
        EXPECT_EQ(E::ToInt(E::Parse(c.name, E::LevelDrop::None)), c.value) << c.name;
    }
    // The value is 5 x tier + colour, with Red 0, Yellow 1, Blue 2 and Green 4. Evo_Blue_02 is 5 x
    // 2 + 2 = 12 and Evo_Green_05 is 5 x 5 + 4 = 29.
    const Case evos[] = {{"Evo_Red_00", 0}, {"Evo_Yellow_00", 1}, {"Evo_Red_01", 5},
                         {"Evo_Blue_02", 12}, {"Evo_Green_05", 29}, {"None", 30}};
    for (const auto& c : evos) EXPECT_EQ(E::ToString(static_cast<E::Evos>(c.value)), c.name);

    // ToString gives back the exact spelling and case of the member, so bindID and expensive keep
    // their lower-case first letter.
    EXPECT_EQ(E::ToString(E::Popups::ShootUpPopUp), "ShootUpPopUp");
    EXPECT_EQ(E::ToString(E::MatchDBItemPro::bindID), "bindID");
    EXPECT_EQ(E::ToString(E::MatchDBGrowthFundType::expensive), "expensive");
    EXPECT_EQ(E::ToString(E::TutorialFlow::OpenStall_02), "OpenStall_02");
}

// Checks that name and number each lead back to the same member. It relies on Values to list the
// members, so it covers single flags but no combinations of them; those have their own test.
template <class T>
void ExpectRoundTrip() {
    std::set<std::string> names;
    for (T v : Enums::Values<T>()) {
        const std::string name = Enums::ToString(v);
        // insert reports false when the name is already in the set. Two members sharing a name
        // could not both be parsed back from it.
        EXPECT_TRUE(names.insert(name).second) << "repeated name " << name;
        // TryParse returns an optional, and an empty one never equals v, so a failed parse fails
        // the check without a separate has_value test.
        EXPECT_EQ(Enums::TryParse<T>(name), v) << name;
        // The decimal form of a member must parse as well, which lets stored text hold either the
        // name or the number.
        EXPECT_EQ(Enums::TryParse<T>(std::to_string(Enums::ToInt(v))), v) << name;
        EXPECT_TRUE(Enums::IsDefined(v));
    }
}

// A new enumeration needs its own line here, as nothing goes through the types by itself.
TEST(EnumsTest, EveryMemberRoundTripsByNameAndNumber) {
    ExpectRoundTrip<E::TileType>();
    ExpectRoundTrip<E::TileSpecialties>();
    ExpectRoundTrip<E::GameplayState>();
    ExpectRoundTrip<E::BattleType>();
    ExpectRoundTrip<E::BattleSkillType>();
    ExpectRoundTrip<E::LeaderSkillType>();
    ExpectRoundTrip<E::TextTypes>();
    ExpectRoundTrip<E::AnimatedFXtype>();
    ExpectRoundTrip<E::HeroClass>();
    ExpectRoundTrip<E::HeroTier>();
    ExpectRoundTrip<E::AmuletTier>();
    ExpectRoundTrip<E::MaterialTiers>();
    ExpectRoundTrip<E::StageType>();
    ExpectRoundTrip<E::LevelMode>();
    ExpectRoundTrip<E::ModeType>();
    ExpectRoundTrip<E::FloorState>();
    ExpectRoundTrip<E::EnemyType>();
    ExpectRoundTrip<E::LevelDrop>();
    ExpectRoundTrip<E::Evos>();
    ExpectRoundTrip<E::ItemType>();
    ExpectRoundTrip<E::ChestTypes>();
    ExpectRoundTrip<E::BundleTypes>();
    ExpectRoundTrip<E::AllBundleType>();
    ExpectRoundTrip<E::MatchDBGiftType>();
    ExpectRoundTrip<E::MatchDBItemPro>();
    ExpectRoundTrip<E::MatchDBPassPayGiftType>();
    ExpectRoundTrip<E::MatchDBGrowthFundType>();
    ExpectRoundTrip<E::ScreenState>();
    ExpectRoundTrip<E::Popups>();
    ExpectRoundTrip<E::TutorialFlow>();
    ExpectRoundTrip<E::TutorialMoment>();
    ExpectRoundTrip<E::Achievement>();
}

TEST(EnumsTest, ParsingRejectsWhatIsNoMember) {
    // Names must match in case and in full, and numbers must be plain decimals of a defined
    // member. TileType ends at 9, so "10" is the first number past it and "-1" the first below. A
    // comma list is refused because the type is no flag set.
    const char* bad[] = {"", "red", "RED", "Redd", "10", "-1", "1.0", "Red,Blue", "0x1"};
    for (const char* text : bad) EXPECT_FALSE(E::TryParse<E::TileType>(text).has_value()) << '"' << text << '"';
    EXPECT_EQ(E::Parse("Blue", E::TileType::None), E::TileType::Blue);
    // Blanks around the name are ignored.
    EXPECT_EQ(E::Parse(" Blue ", E::TileType::None), E::TileType::Blue);
    // The fallback comes back as given, here Slime, so a caller can pick a default other than
    // None.
    EXPECT_EQ(E::Parse("nonsense", E::TileType::Slime), E::TileType::Slime);
    // A value without a name prints as its number.
    EXPECT_EQ(E::ToString(static_cast<E::TileType>(42)), "42");
    // EnemyType runs from 0 to 140, which makes 141 the first undefined value. The cast itself
    // raises no error, so IsDefined is the way to find out.
    EXPECT_FALSE(E::IsDefined(static_cast<E::EnemyType>(141)));
}

// A flag set is written as its member names in ascending bit order, joined by a comma and a blank.
// Zero is written as None rather than as empty text.
TEST(EnumsTest, FlagSetsHaveTheirTextualForm) {
    using TM = E::TutorialMoment;
    struct Case {
        int value;
        std::string text;
    };
    // In the last case the bits are given highest first, yet the text starts with the lowest: 2 is
    // UnlockPrimm, 4 is MagicChest and 8192 is UnLockNormal.
    const Case cases[] = {{0, "None"},
                          {1, "FirstTreasureChest"},
                          {3, "FirstTreasureChest, UnlockPrimm"},
                          {8192 | 4 | 2, "UnlockPrimm, MagicChest, UnLockNormal"}};
    for (const auto& c : cases) {
        EXPECT_EQ(E::ToString(static_cast<TM>(c.value)), c.text);
        EXPECT_EQ(E::ToInt(E::Parse(c.text, TM::None)), c.value) << c.text;
    }
    // Parsing tolerates order and blanks, and numbers of defined bit sets.
    EXPECT_EQ(E::ToInt(E::Parse("UnlockPrimm,FirstTreasureChest", TM::None)), 3);
    EXPECT_EQ(E::ToInt(E::Parse("3", TM::None)), 3);
    // One unknown name rejects the whole list; the valid part is not returned. The trailing comma
    // in the next case leaves an empty last name, which is refused in the same way.
    EXPECT_FALSE(E::TryParse<TM>("FirstTreasureChest, Bogus").has_value());
    EXPECT_FALSE(E::TryParse<TM>("FirstTreasureChest,").has_value());
    EXPECT_FALSE(E::TryParse<TM>("16384").has_value());  // no member has that bit

    // Starting from None adds no name of its own: the text lists just the two flags set below.
    E::Achievement a = E::Achievement::None;
    a |= E::Achievement::BlobKing;
    a |= E::Achievement::BoomingMarket;
    EXPECT_TRUE(HasFlag(a, E::Achievement::BoomingMarket));
    EXPECT_FALSE(HasFlag(a, E::Achievement::Stars20));
    EXPECT_EQ(E::ToString(a), "BlobKing, BoomingMarket");
}

TEST(EnumsTest, DropKindsFollowTheNamePrefix) {
    using D = E::LevelDrop;
    struct Case {
        D drop;
        bool token, spice, material;
    };
    // token_ marks a token, dark ones included, ingredient_ a spice and gemstone_ a material.
    // Spirit rain, gold and None belong to no kind, and neither does 500, which has no name. At
    // most one flag is true in a row.
    const Case cases[] = {
        {D::token_DARK_Akuma, true, false, false}, {D::token_Bear, true, false, false},
        {D::ingredient_04_Curry, false, true, false}, {D::gemstone_02_pearl, false, false, true},
        {D::spriter_00_rain, false, false, false},  {D::gold_2x, false, false, false},
        {D::None, false, false, false},             {static_cast<D>(500), false, false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(E::IsDropToken(c.drop), c.token) << E::ToString(c.drop);
        EXPECT_EQ(E::IsDropSpice(c.drop), c.spice) << E::ToString(c.drop);
        EXPECT_EQ(E::IsDropMaterial(c.drop), c.material) << E::ToString(c.drop);
    }
}

TEST(EnumsTest, EvoNamesUseTheColourTextAndTierSuffix) {
    // The brackets show which part of the result went through the lookup: the colour key does,
    // while " Evo III" is added as it is.
    E::SetTextLookup([](std::string_view key) { return "<" + std::string(key) + ">"; });
    // The suffix counts from 0 and the numeral from I, so _02 reads III and _05 reads VI.
    EXPECT_EQ(E::GetEvoName(E::Evos::Evo_Blue_02), "<evo_blue> Evo III");
    EXPECT_EQ(E::GetEvoName(E::Evos::Evo_Red_00), "<evo_red> Evo I");
    EXPECT_EQ(E::GetEvoName(E::Evos::Evo_Green_05), "<evo_green> Evo VI");
    EXPECT_EQ(E::GetEvoName(E::Evos::None), "");
    // Values on either side of the defined range give empty text, just as None does.
    EXPECT_EQ(E::GetEvoName(static_cast<E::Evos>(-1)), "");
    EXPECT_EQ(E::GetEvoName(static_cast<E::Evos>(77)), "");
    // Without a lookup the key itself stands in for the colour text. This call also keeps the
    // lambda from reaching later tests.
    E::SetTextLookup(nullptr);
    EXPECT_EQ(E::GetEvoName(E::Evos::Evo_Purple_04), "evo_purple Evo V");
}

TEST(EnumsTest, MaterialNamesDropTheKindPrefix) {
    LogCapture log;
    // Kind and number are cut off and the first letter is raised: gemstone_00_emerald becomes
    // Emerald. Basil already has its capital.
    EXPECT_EQ(E::GetMaterialName(E::LevelDrop::gemstone_00_emerald), "Emerald");
    EXPECT_EQ(E::GetMaterialName(E::LevelDrop::gemstone_02_rosequartz), "Rosequartz");
    EXPECT_EQ(E::GetMaterialName(E::LevelDrop::ingredient_00_Basil), "Basil");
    // This must come before the token_Fox call, since the capture keeps the warning which that
    // call logs.
    EXPECT_FALSE(log.Contains("GetMaterialName problemo!"));
    // A token is no material, so its full name comes back unchanged along with the warning.
    EXPECT_EQ(E::GetMaterialName(E::LevelDrop::token_Fox), "token_Fox");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "GetMaterialName problemo!"));
}

TEST(EnumsTest, DarkTokenSpriteNamesLoseTheDarkMark) {
    EXPECT_EQ(E::CheckForDarkTokenSpriteName("token_DARK_Owl"), "token_Owl");
    // The mark is dropped from token names only; a box sprite keeps it. In a token name each
    // occurrence goes, as the case with two marks shows.
    EXPECT_EQ(E::CheckForDarkTokenSpriteName("HeroBox_DARK"), "HeroBox_DARK");
    EXPECT_EQ(E::CheckForDarkTokenSpriteName("token_Owl"), "token_Owl");
    EXPECT_EQ(E::CheckForDarkTokenSpriteName("token_DARK_Owl_DARK"), "token_Owl");
    EXPECT_EQ(E::CheckForDarkTokenSpriteName(""), "");
}

TEST(EnumsTest, RandomDrawsStayInTheirHalfOpenRanges) {
    // A fixed seed makes the draws repeatable. The widest range has 24 values, so 4000 draws of
    // each kind are ample to hit every one.
    Random::Seed(7);
    std::set<int> lightTokens, darkTokens, lightSpices, darkSpices;
    for (int i = 0; i < 4000; ++i) {
        lightTokens.insert(E::GetRandomAssToken(false));
        darkTokens.insert(E::GetRandomAssToken(true));
        lightSpices.insert(E::GetRandomAssSpice(false));
        darkSpices.insert(E::GetRandomAssSpice(true));
    }
    // Builds the full set of expected values. Comparing whole sets catches a value that is never
    // drawn as well as one outside the range.
    auto range = [](int lo, int hiExclusive) {
        std::set<int> s;
        for (int v = lo; v < hiExclusive; ++v) s.insert(v);
        return s;
    };
    EXPECT_EQ(lightTokens, range(0, 19));   // token_Bear (19) is never drawn
    EXPECT_EQ(darkTokens, range(63, 87));   // token_DARK_Golem (87) is never drawn
    EXPECT_EQ(lightSpices, range(20, 39));  // ingredient_03_Cloves (39) is never drawn
    // With true, GetRandomAssSpice draws from the gemstone block, 88 to 101, and not from the
    // ingredients.
    EXPECT_EQ(darkSpices, range(88, 102));  // gemstone_02_turquoise (102) is never drawn

    // Seeding again with the same number must repeat the draw, which shows that the draw depends
    // on Random alone.
    Random::Seed(99);
    const int first = E::GetRandomAssToken(true);
    Random::Seed(99);
    EXPECT_EQ(E::GetRandomAssToken(true), first);
    // Drops the fixed seed so that it does not carry over into tests run later in the same
    // process.
    Random::Reset();
}

}  // namespace
}  // namespace qm
