#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/SpriteAtlas.h"

#include <utility>

namespace qm::test {

class UiAtlas : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::ResetAll();
        SpriteAtlas::Reset();
    }
    void TearDown() override {
        Resources::ClearOverrides();
        SpriteAtlas::Reset();
        Engine::ResetAll();
    }
};

// Sizes and borders come from a file anyone can edit: a number the widget sizes cannot hold
// reads as 0 (placeholder size), never as a wrapped or undefined value.
TEST_F(UiAtlas, SizesOutsideTheIntegerRangeReadAsZero) {
    struct Case {
        const char* json;
        int width, height, borderLeft;
    };
    const Case cases[] = {
        {R"({"sprites":{"S":[32,16]}})", 32, 16, 0},
        {R"({"sprites":{"S":[32.9,16]}})", 32, 16, 0},
        {R"({"sprites":{"S":[4294967297,1e300]}})", 0, 0, 0},
        {R"({"sprites":{"S":[18446744073709551615,-2147483649]}})", 0, 0, 0},
        {R"({"sprites":{"S":{"size":[8,8],"border":[1e20,2,3,4]}}})", 8, 8, 0},
        {R"({"sprites":{"S":{"size":[8,8],"border":[2,2,3,4]}}})", 8, 8, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        SpriteAtlas::Reset();
        Resources::SetOverride("Atlases/FuzzAtlas", c.json);
        SpriteAtlas* atlas = SpriteAtlas::Get("FuzzAtlas");
        ASSERT_NE(atlas, nullptr);
        const SpriteData* s = atlas->GetSprite("S");
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->width, c.width);
        EXPECT_EQ(s->height, c.height);
        EXPECT_EQ(s->borderLeft, c.borderLeft);
    }
}


// A sprite asks its atlas for its entry every frame it is drawn and keeps the answer: the
// answer follows every change of the names and of the atlases, in any order.
TEST_F(UiAtlas, ASpriteFindsItsEntryAfterEveryChangeOfNamesOrAtlases) {
    auto entry = [](const char* name, int w, int h) {
        SpriteData d;
        d.name = name;
        d.width = w;
        d.height = h;
        return d;
    };
    Sprite s;
    auto natural = [&] { return std::pair{s.NaturalWidth(), s.NaturalHeight()}; };
    s.SetAtlas("Atlases/Kept");
    s.SetSpriteName("Tile_Red");
    EXPECT_EQ(natural(), std::pair(0, 0)) << "nothing registered yet";
    SpriteAtlas::Register("Kept", {entry("tile_red", 10, 12)});
    EXPECT_EQ(natural(), std::pair(10, 12)) << "registered after the first look, matched without letter case";
    SpriteAtlas::Register("Kept", {entry("Tile_red", 14, 16)});
    EXPECT_EQ(natural(), std::pair(14, 16)) << "replaced";
    SpriteAtlas::Register("Other", {entry("Tile_red", 20, 22), entry("Tile_blue", 30, 32)});
    s.SetAtlas("Other");
    EXPECT_EQ(natural(), std::pair(20, 22)) << "another atlas";
    s.SetSpriteName("Tile_blue");
    EXPECT_EQ(natural(), std::pair(30, 32)) << "another name";
    SpriteAtlas::Reset();
    EXPECT_EQ(natural(), std::pair(0, 0)) << "atlases gone";
    SpriteAtlas::Register("Other", {entry("Tile_blue", 40, 42)});
    EXPECT_EQ(natural(), std::pair(40, 42)) << "made again";
}

}  // namespace qm::test
