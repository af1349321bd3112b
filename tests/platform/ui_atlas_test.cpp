#include <gtest/gtest.h>

#include "platform/core/Engine.h"
#include "platform/core/Resources.h"
#include "platform/ui/SpriteAtlas.h"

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

}  // namespace qm::test
