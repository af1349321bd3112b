/*
 * Checks colour lookups that go from a tile type to a table index, then to a hex entry, then to a
 * parsed colour kept in a static cache. Types without a place in the table fall back to the first
 * entry, and the requested alpha is put on the returned colour, not on the cached one. Creating
 * the component writes a separate set of static scene colours. The cache outlives a test, so the
 * fixture clears it on both sides.
 */
#include <gtest/gtest.h>

#include "data/ColorList.h"
#include "platform/core/Engine.h"
#include "platform/core/GameObject.h"

namespace qm {
namespace {

using Tile = Enums::TileType;

class PaletteTest : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::ResetAll();
        ColorList::ResetForTests();
    }
    void TearDown() override {
        Engine::ResetAll();
        ColorList::ResetForTests();
    }
};

// One byte step is 1 / 255, about 0.0039, so the default tolerance catches a table entry that is
// off by one.
void ExpectColor(Color actual, Color expected, float tolerance = 1e-5f) {
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.a, expected.a, tolerance);
}

struct ShadeCase {
    const char* label;
    // The shade getters share this signature, so one loop can run them from a table.
    Color (*get)(Enums::TileType, float);
    Tile type;
    float alpha;
    Color expected;
};

TEST_F(PaletteTest, ShadesFollowTheTablesWithTheGivenAlpha) {
    // Subtracting Color(0, 0, 0, 0.5f) changes alpha alone and leaves 0.5, which no byte can give:
    // 128 / 255 is 0.50196. Alpha is not clamped, so the 1.5 case comes back as 1.5.
    const ShadeCase cases[] = {
        {"font blue half", ColorList::GetFontColor, Tile::Blue, 0.5f, Color::FromBytes(0x82, 0xEB, 0xFF, 255) - Color(0, 0, 0, 0.5f)},
        {"font red", ColorList::GetFontColor, Tile::Red, 1, Color::FromBytes(0xFF, 0x68, 0x68)},
        // Colours without an entry of their own use the red entry.
        {"font slime", ColorList::GetFontColor, Tile::Slime, 1, Color::FromBytes(0xFF, 0x68, 0x68)},
        {"font none", ColorList::GetFontColor, Tile::None, 1, Color::FromBytes(0xFF, 0x68, 0x68)},
        // A six-digit entry reads with alpha 1.
        {"font pink", ColorList::GetFontColor, Tile::Pink, 1, Color::FromBytes(0xFF, 0x85, 0xFF)},
        {"secondary yellow", ColorList::GetSecondaryColor, Tile::Yellow, 1, Color::FromBytes(0x41, 0x39, 0x0C)},
        {"highlight green", ColorList::GetHighlightColor, Tile::Green, 1, Color::FromBytes(0x00, 0xFF, 0x17)},
        {"idle purple", ColorList::GetIdleColor, Tile::Purple, 1, Color::FromBytes(0x43, 0x3C, 0x68)},
        {"idle pink lower case", ColorList::GetIdleColor, Tile::Pink, 1, Color::FromBytes(0x68, 0x3C, 0x68)},
        {"alpha zero", ColorList::GetHighlightColor, Tile::Red, 0, Color::FromBytes(0xFF, 0x38, 0x38, 0)},
        {"alpha above one", ColorList::GetIdleColor, Tile::Blue, 1.5f, Color(0x43 / 255.f, 0x49 / 255.f, 0x6C / 255.f, 1.5f)},
        {"hero name red", ColorList::GetHeroNamesColor, Tile::Red, 1, Color::FromBytes(0xEF, 0x59, 0x59)},
        {"hero name green", ColorList::GetHeroNamesColor, Tile::Green, 1, Color::FromBytes(0x4A, 0xB2, 0xC9)},
        {"hero name yellow", ColorList::GetHeroNamesColor, Tile::Yellow, 0.25f, Color::FromBytes(0xE1, 0x8F, 0x3A) - Color(0, 0, 0, 0.75f)},
        // Hearts have no hero-name shade: the first entry stands in instead of a read past the table.
        {"hero name pink", ColorList::GetHeroNamesColor, Tile::Pink, 1, Color::FromBytes(0xEF, 0x59, 0x59)},
        {"hero name brick", ColorList::GetHeroNamesColor, Tile::Brick, 1, Color::FromBytes(0xEF, 0x59, 0x59)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ExpectColor(c.get(c.type, c.alpha), c.expected);
    }
}

TEST_F(PaletteTest, FontBlueAtHalfAlphaMatchesTheWorkedNumbers) {
    // 0x82 is 130 and 130 / 255 = 0.50980; 0xEB is 235, which gives 0.92157. The expected numbers
    // have four decimals, hence the wider tolerance.
    ExpectColor(ColorList::GetFontColor(Tile::Blue, 0.5f), Color(0.5098f, 0.9216f, 1.0f, 0.5f), 1e-4f);
}

TEST_F(PaletteTest, EachShadeIsParsedOncePerTileColour) {
    ColorList::GetFontColor(Tile::Slime, 1);
    // The count starts from zero because SetUp emptied the cache.
    EXPECT_EQ(ColorList::CachedCount(), 1);
    // Asking again, with another alpha, serves the cached colour and leaves it untouched.
    ColorList::GetFontColor(Tile::Slime, 0.2f);
    ExpectColor(ColorList::GetFontColor(Tile::Slime, 1), Color::FromBytes(0xFF, 0x68, 0x68));
    EXPECT_EQ(ColorList::CachedCount(), 1);
    // Red shares the table entry but has its own cache entry.
    ColorList::GetFontColor(Tile::Red, 1);
    EXPECT_EQ(ColorList::CachedCount(), 2);
}

TEST_F(PaletteTest, HybridIsTheMidpointOfIdleAndWhite) {
    Color idle = ColorList::GetIdleColor(Tile::Green, 1);
    Color hybrid = ColorList::GetHybridColor(Tile::Green, 0.6f);
    // A channel of 0.4 would become (0.4 + 1) / 2 = 0.7. Alpha is not averaged: the requested 0.6
    // is returned.
    ExpectColor(hybrid, Color((idle.r + 1) / 2, (idle.g + 1) / 2, (idle.b + 1) / 2, 0.6f));
}

TEST_F(PaletteTest, TextsAreTheEntriesWithoutTheirHash) {
    struct Case {
        std::string actual;
        const char* expected;
    } cases[] = {
        {ColorList::GetFontString(Tile::Blue, 1, true), "[82EBFFFF]"},
        {ColorList::GetFontString(Tile::Blue, 0.1f, false), "82EBFFFF"},
        {ColorList::GetIdleString(Tile::Pink, 1, false), "683c68FF"},
        {ColorList::GetSecondaryString(Tile::Yellow, 1, true), "[41390C]"},
        {ColorList::GetHighlightString(Tile::Randomize, 1, false), "FF3838FF"},
    };
    // The texts keep the letter case and digit count of the entry, and the alpha argument does not
    // reach them: 0.1 still ends in FF. The last flag adds the brackets.
    for (const auto& c : cases) EXPECT_EQ(c.actual, c.expected);
}

TEST_F(PaletteTest, IndexRuleMapsOnlyYellowToPinkToTheirValues) {
    EXPECT_EQ(ColorList::indexByType(Tile::Red), 0);
    EXPECT_EQ(ColorList::indexByType(Tile::Yellow), 1);
    EXPECT_EQ(ColorList::indexByType(Tile::Pink), 5);
    // Index 0 is both red's place and the fallback, which is why slime and None show the red
    // shades.
    EXPECT_EQ(ColorList::indexByType(Tile::Slime), 0);
    EXPECT_EQ(ColorList::indexByType(Tile::None), 0);
}

TEST_F(PaletteTest, HexParsingRejectsMalformedTexts) {
    Color c;
    EXPECT_TRUE(ColorList::TryParseHex("#00000080", c));
    EXPECT_NEAR(c.a, 128 / 255.f, 1e-6f);
    // "#GG0000" and "#12 456" have the right length, so a length check alone would let them
    // through; the digits themselves need checking.
    for (const char* bad : {"", "#", "#12345", "#1234567", "#GG0000", "#12 456"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ColorList::TryParseHex(bad, c));
    }
}

TEST_F(PaletteTest, CreatingThePaletteComponentPublishesItsSceneColours) {
    ColorList::SceneColors first;
    first.Bad = Color(1, 0, 0, 1);
    first.AttackTurnDanger = Color(0.9f, 0.1f, 0.1f, 1);
    first.TinterColor = Color(0, 0, 0, 0.5f);
    auto a = GameObject::Create("Palette");
    a->AddComponent<ColorList>(first);
    EXPECT_EQ(ColorList::Bad, first.Bad);
    EXPECT_EQ(ColorList::AttackTurnDanger, first.AttackTurnDanger);
    EXPECT_EQ(ColorList::TinterColor, first.TinterColor);

    // A later palette overwrites them.
    ColorList::SceneColors second = first;
    // The copy differs in Bad alone, so Bad is the field that shows whether the second palette
    // took over while the first object still exists.
    second.Bad = Color(0, 1, 0, 1);
    auto b = GameObject::Create("Palette2");
    b->AddComponent<ColorList>(second);
    EXPECT_EQ(ColorList::Bad, second.Bad);
}

}  // namespace
}  // namespace qm
