/*
 * Checks the labels that show a collected amount, from the text they carry to their return to the
 * pool. The fixture builds a scene with the village flag set, and the tests then either ask the
 * effects manager to fly an item, which takes a label from FeedbackFXPool, or call ShowFeedback on
 * a pooled label directly. Showing() reads the pool back to tell which labels are out. Time moves
 * only when frames are played, so positions and alphas are compared at known moments of the
 * two-second life.
 */
#include <string>
#include <vector>

#include "battle/effects/UI_CollectFeedback.h"
#include "data/ColorList.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/battle/fx_test_support.h"

namespace qm::test {
namespace {

using IT = Enums::ItemType;
using TT = Enums::TileType;

// One pixel in world units on the 720 x 1280 test screen.
constexpr float kPx = 2.0f / 1280.0f;

// Compares channel by channel with a small tolerance, so a failure names the value that is off and
// not just the colour.
void ExpectColour(Color got, Color want, const std::string& what) {
    EXPECT_NEAR(got.r, want.r, 1e-5f) << what;
    EXPECT_NEAR(got.g, want.g, 1e-5f) << what;
    EXPECT_NEAR(got.b, want.b, 1e-5f) << what;
    EXPECT_NEAR(got.a, want.a, 1e-5f) << what;
}

// The effects manager of a scene with the village (the lobby), which has the labels' pool.
class CollectFeedbackTest : public FxTest {
protected:
    void SetUp() override {
        FxTest::SetUp();
        // The flag is set while the scene is being built. Without it the pool stays empty, as the
        // battle test at the end shows, and Showing() would have nothing to find.
        BuildScene([this] { fx->VillageInScene = true; });
    }
    std::vector<UI_CollectFeedback*> Showing() const {
        std::vector<UI_CollectFeedback*> out;
        // Keeps pool order and skips handles whose object is gone. Activity in the hierarchy is
        // tested, so a label under an inactive parent does not count as showing.
        for (const auto& h : fx->FeedbackFXPool)
            if (UI_CollectFeedback* f = h.Get(); f && f->gameObject().ActiveInHierarchy()) out.push_back(f);
        return out;
    }
};

TEST(CollectFeedbackText, PlusAndTheAmountGroupedByThousands) {
    // Zero gives a bare plus, and a negative amount keeps its own sign after the plus: -1500
    // becomes "+-1,500". The smallest int is written as -2147483647 - 1 because 2147483648 does
    // not fit in an int, and its text proves that the digits survive a value that cannot be
    // negated as an int.
    const std::vector<std::pair<int, std::string>> cases{
        {0, "+"},          {7, "+7"},           {999, "+999"},
        {1000, "+1,000"},  {1500, "+1,500"},    {21000, "+21,000"},
        {1234567, "+1,234,567"}, {-1500, "+-1,500"}, {-2147483647 - 1, "+-2,147,483,648"}};
    for (const auto& [amount, text] : cases) EXPECT_EQ(UI_CollectFeedback::PlusAmount(amount), text) << amount;
}

TEST_F(CollectFeedbackTest, PoolOfFourHiddenLabelsOnlyWithTheVillage) {
    ASSERT_EQ(fx->FeedbackFXPool.size(), 4u);
    for (const auto& h : fx->FeedbackFXPool) {
        ASSERT_TRUE(h.Get());
        EXPECT_FALSE(h->gameObject().ActiveSelf());
        EXPECT_FLOAT_EQ(h->fader->Alpha(), 0.0f);
        EXPECT_FLOAT_EQ(h->duration, 2.0f);
    }
}

TEST_F(CollectFeedbackTest, RewardIconsShowTheirLabelBelowTheStartThenRiseFadeAndGoBack) {
    LogCapture log;
    const Vec3 from{0.2f, 0.1f, 0};
    fx->ShowFlyingItemFX(from, {0.5f, 0.9f, 0}, 1500, IT::Gold);
    EXPECT_EQ(log.Count("THIS POOL IS BROKEN: LootFXobj"), 0);
    std::vector<UI_CollectFeedback*> shown = Showing();
    ASSERT_EQ(shown.size(), 1u);
    UI_CollectFeedback* f = shown[0];
    EXPECT_EQ(f, fx->FeedbackFXPool[0].Get()) << "the first free label";
    // With 2 / 1280 world units to a pixel, 50 pixels are 0.078125, so the label starts at y = 0.1
    // - 0.078125 = 0.021875.
    ExpectNear(f->transform().Position(), {from.x, from.y - 50 * kPx, 0}, "50 pixels below the start");
    EXPECT_EQ(f->amountLabel->Text(), "+1,500");
    EXPECT_TRUE(f->amountLabel->ApplyGradient());
    EXPECT_EQ(f->icon->SpriteName(), "CoinIconUI3_1.5x");
    ExpectColour(f->glow->GetColor(), ColorList::GoldFontColor(), "gold glow");
    ExpectColour(f->amountLabel->GetColor(), ColorList::GoldFontColor(), "label in the glow's colour");
    ExpectColour(f->amountLabel->GradientBottom(), ColorList::GoldFontColor(), "gradient bottom too");

    // Rise of 90 pixels and fade over the 2 s, then back to the pool.
    const float start = from.y - 50 * kPx;
    Frames(30);  // 0.5 s: the glow has dimmed to 0.3
    EXPECT_NEAR(f->glow->Alpha(), 0.3f, 1e-4f);
    EXPECT_GT(f->fader->Alpha(), 0.9f) << "ease-in: hardly faded after a quarter";
    EXPECT_LT(f->transform().Position().y - start, 10 * kPx) << "ease-in: hardly moved yet";
    // The pointer stays usable after hiding because the label goes back to the pool and is not
    // destroyed. The wait starts 0.5 s into the life, hence the 0.5 added below, and the 0.02 s
    // margin is a little over one frame.
    const float took = SecondsUntil([f] { return !f->gameObject().ActiveSelf(); });
    EXPECT_NEAR(0.5f + took, 2.0f, 0.02f) << "hidden when the fade ends";
    EXPECT_NEAR(f->transform().Position().y, start + 90 * kPx, 1e-4f);
    EXPECT_FLOAT_EQ(f->fader->Alpha(), 0.0f);
    EXPECT_TRUE(Showing().empty());
}

TEST_F(CollectFeedbackTest, EachKindItsIconAndGlowAndOtherKindsKeepTheLastLook) {
    struct Case {
        IT type;
        const char* sprite;
        Color glow;
    };
    const std::vector<Case> cases{
        {IT::Gold, "CoinIconUI3_1.5x", ColorList::GoldFontColor()},
        {IT::Gems, "icon_gems", ColorList::GetFontColor(TT::Purple, 1)},
        {IT::XP, "icon_xp", ColorList::GetFontColor(TT::Blue, 1)},
        {IT::Energy, "icon_energy", ColorList::EnergyFontColor()},
        {IT::ArenaCoins, "skull_coin", ColorList::GetFontColor(TT::Purple, 1)},
        {IT::DarkGold, "CoinIconUI3_1.5x_dark", ColorList::DarkGoldFontColor()},
    };
    UI_CollectFeedback* f = fx->FeedbackFXPool[0].Get();
    ASSERT_TRUE(f);
    for (const Case& c : cases) {
        const std::string what = "kind " + std::to_string(static_cast<int>(c.type));
        f->ShowFeedback(c.type, 3);
        EXPECT_EQ(f->icon->SpriteName(), c.sprite) << what;
        ExpectColour(f->glow->GetColor(), c.glow, what);
        // The fade must run out before the next call, so that the token starts from a hidden label
        // with a dimmed glow. That is the state in which a stale alpha would show.
        SecondsUntil([f] { return !f->gameObject().ActiveSelf(); });
        ASSERT_FALSE(f->gameObject().ActiveSelf()) << what;

        // A token after it: the same look, even though the last fade left the glow dim.
        f->ShowFeedback(IT::Token, 3);
        // The amount is renewed for a token although its icon and glow are not.
        EXPECT_EQ(f->amountLabel->Text(), "+3");
        EXPECT_EQ(f->icon->SpriteName(), c.sprite) << what << " then a token";
        ExpectColour(f->glow->GetColor(), c.glow, what + " then a token");
        ExpectColour(f->amountLabel->GetColor(), c.glow, what + " then a token: label at full strength");
        SecondsUntil([f] { return !f->gameObject().ActiveSelf(); });
    }
}

TEST_F(CollectFeedbackTest, FigurinesShowNoLabelAndABusyPoolGrows) {
    fx->ShowFlyingItemFX({0, 0, 0}, {0.5f, 0.5f, 0}, 1, IT::Figurine);
    EXPECT_TRUE(Showing().empty());
    // The five calls come without a frame between them, so no label can return in time. The first
    // four use up the pool and the fifth makes it grow by 4 / 2 + 1 = 3, leaving seven labels with
    // two of them spare.
    for (int i = 0; i < 5; ++i) fx->ShowFlyingItemFX({0, 0, 0}, {0.5f, 0.5f, 0}, 10, IT::Gold);
    EXPECT_EQ(Showing().size(), 5u);
    EXPECT_EQ(fx->FeedbackFXPool.size(), 7u) << "4 grown by 4 / 2 + 1";
}

TEST_F(FxTest, ABattleHasNoLabelPoolAndLogsTheBrokenPool) {
    BuildScene();
    EXPECT_TRUE(fx->FeedbackFXPool.empty());
    LogCapture log;
    fx->ShowFlyingItemFX({0, 0, 0}, {0.5f, 0.5f, 0}, 5, IT::Gold);
    EXPECT_EQ(log.Count("THIS POOL IS BROKEN: LootFXobj"), 1);
}

}  // namespace
}  // namespace qm::test
