/*
 * Checks the coins, bubbles and reward icons that fly over the battle screen: how many appear, how
 * they look, where they go and when they are counted. A test launches them with ShowLootFX,
 * ShowBubble or ShowFlyingItemFX, and Flying picks the active objects out of the shared pool. The
 * flights are then played frame by frame, mostly through RunFlights, and positions, tallies, log
 * lines and sounds are compared. The pool, the tallies and FXManager::FigData outlive a launch, so
 * a test with several launches ends one batch before it starts the next.
 */
#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "battle/flow/BattleStatsProfile.h"
#include "data/ColorList.h"
#include "data/HeroData.h"
#include "shell/boot/Boot.h"
#include "tests/battle/fx_test_support.h"

namespace qm::test {
namespace {

using BT = Enums::BattleType;
using IT = Enums::ItemType;

// One pixel in world units on the 720 x 1280 test screen.
constexpr float kPx = 2.0f / 1280.0f;

class FlyingItemsTest : public FxTest {
protected:
    void SetUp() override {
        FxTest::SetUp();
        BuildScene();
    }
    // Plays frames until no collection object is busy, noting where each was last seen and
    // calling `each` every frame.
    template <class F>
    std::map<CollectionFXobj*, Vec3> RunFlights(F each, int limit = 600) {
        // The position is noted before the frame is played, because an object that lands during
        // that frame is inactive afterwards. The map therefore ends with the place each object
        // held one frame before it left.
        std::map<CollectionFXobj*, Vec3> last;
        // The default limit is 10 s at 60 frames a second, so a flight that hangs fails the check
        // below instead of looping forever.
        for (int i = 0; i < limit && Busy(fx->CollectionPool) > 0; ++i) {
            for (const auto& h : fx->CollectionPool)
                if (CollectionFXobj* c = h.Get(); c && c->gameObject().ActiveSelf()) last[c] = c->transform().Position();
            Frames(1);
            each();
        }
        EXPECT_EQ(Busy(fx->CollectionPool), 0) << "every flight ended";
        return last;
    }
    // The result follows pool order, which need not be the order in which the objects start to
    // move. Empty handles and inactive objects are skipped.
    std::vector<CollectionFXobj*> Flying() const {
        std::vector<CollectionFXobj*> out;
        for (const auto& h : fx->CollectionPool)
            if (CollectionFXobj* c = h.Get(); c && c->gameObject().ActiveSelf()) out.push_back(c);
        return out;
    }
};

TEST_F(FlyingItemsTest, EightGoldCoinsLandOneByOneInTheBattlesTally) {
    fx->ShowLootFX({0, 0.2f, 0}, 8, BT::Standard);
    ASSERT_EQ(Busy(fx->CollectionPool), 8);
    for (CollectionFXobj* c : Flying()) {
        EXPECT_EQ(c->Icon->SpriteName(), "CoinIconUIbig");
        EXPECT_EQ(c->Glow->GetColor().r, ColorList::GetFontColor(Enums::TileType::Yellow, 1).r);
        EXPECT_FLOAT_EQ(c->Icon->transform().LocalScale().x, 0.5f);
        EXPECT_FLOAT_EQ(c->Shadow->Alpha(), 0.2f);
    }
    const float start = Time::Now();
    // Minus one means no coin has landed yet. The first rise of the tally sets first once, while
    // last is overwritten at every later rise.
    float first = -1, last = -1;
    int previous = 0;
    RunFlights([&] {
        const int gold = BattleStatsProfile::Gold();
        // With three coins down, five are busy and the tally must be 3, so a coin has to be
        // counted in the same frame it returns to the pool. A failed ASSERT leaves just this
        // lambda; the flights play on.
        ASSERT_EQ(gold, 8 - Busy(fx->CollectionPool)) << "one coin in the tally per coin landed";
        if (gold > previous && first < 0) first = Time::Now() - start;
        if (gold > previous) last = Time::Now() - start;
        previous = gold;
    });
    EXPECT_EQ(BattleStatsProfile::Gold(), 8);
    EXPECT_EQ(BattleStatsProfile::DarkGold(), 0);
    EXPECT_EQ(BattleStatsProfile::CoinHudShows, 8) << "every coin shows the counter";
    // Drop 0.35 ... 1.05 s, then 0.1 s, the 0.5 s flight and a frame.
    EXPECT_GE(first, 0.35f + 0.6f);
    // Eight drops 0.1 s apart give 0.35 + 7 x 0.1 = 1.05. The first coin may thus count no sooner
    // than 0.95 s, and the last no later than 1.7 s with three frames of slack.
    EXPECT_LE(last, 1.05f + 0.6f + 3 * kFrame);
}

// Pairs a battle kind with the counter it must feed. The tally is a function pointer, so the one
// loop can read a different counter for each row.
struct CoinCase {
    BT battle;
    bool tallScreen;
    int (*tally)();
    const char* sprite;
    float offsetUpPx;  // from the screen's top-left corner
};

TEST_F(FlyingItemsTest, EachBattleKindFliesItsCoinsToItsCounter) {
    const CoinCase cases[] = {
        {BT::Standard, false, &BattleStatsProfile::Gold, "CoinIconUIbig", -20},
        {BT::Dark, false, &BattleStatsProfile::DarkGold, "CoinIconUIbig_dark", 20},
        {BT::Arena, false, &BattleStatsProfile::ArenaCoins, "skull_coin", 20},
        {BT::Standard, true, &BattleStatsProfile::Gold, "CoinIconUIbig", -20 - 58},
    };
    for (const CoinCase& c : cases) {
        // Two rows read the same gold tally. Without the reset the tall screen row would find 4
        // instead of 2.
        BattleStatsProfile::Reset();
        Boot::SetIsiPhoneX(c.tallScreen);
        const std::string what = "battle " + std::to_string(static_cast<int>(c.battle)) + (c.tallScreen ? " tall" : "");
        fx->ShowLootFX({0.3f, 0, 0}, 2, c.battle);
        for (CollectionFXobj* coin : Flying()) EXPECT_EQ(coin->Icon->SpriteName(), c.sprite) << what;
        const auto seen = RunFlights([] {});
        EXPECT_EQ(c.tally(), 2) << what;
        ASSERT_EQ(seen.size(), 2u) << what;
        for (const auto& [coin, at] : seen) {
            // The screen spans 2 units in height, so its left edge is at -0.5625 and 20 pixels are
            // 0.03125, which gives x = -0.53125. In height the standard counter is at 1 - 0.03125
            // = 0.96875, and the tall one, 78 pixels down, at 0.878125.
            EXPECT_NEAR(at.x, -720.0f / 1280.0f + 20 * kPx, 1e-4f) << what;
            EXPECT_NEAR(at.y, 1 + c.offsetUpPx * kPx, 1e-4f) << what;
        }
    }
    // The flag is static and would otherwise carry over into whatever test runs next.
    Boot::SetIsiPhoneX(false);
}

TEST_F(FlyingItemsTest, BubblesRiseFromTheTombstoneOneAfterAnother) {
    const Vec3 grave{0.1f, -0.1f, 0};
    fx->ShowBubble(grave, Enums::EnemyType::Mushroom3, 3);
    ASSERT_EQ(Busy(fx->CollectionPool), 3);
    // The pointers are kept now so that the same three bubbles can be measured again at 0.6 s and
    // at 1.0 s.
    std::vector<CollectionFXobj*> bubbles = Flying();
    // The first one's move ends 0.5 s after it starts, at 120 pixels up.
    Frames(36);  // 0.6 s
    int shown = 0;
    for (CollectionFXobj* b : bubbles)
        if (b->Icon->SpriteName() == "mushroom_bubble") ++shown;
    EXPECT_EQ(shown, 3) << "the family's first member names the bubble";
    // All three are searched because the pool order does not tell which bubble started first. Its
    // goal is straight above the grave: 120 pixels are 0.1875, so y = -0.1 + 0.1875 = 0.0875.
    bool firstFound = false;
    for (CollectionFXobj* b : bubbles) {
        const Vec3 p = b->transform().Position();
        if (std::abs(p.x - grave.x) < 1e-4f && std::abs(p.y - (grave.y + 120 * kPx)) < 1e-4f) firstFound = true;
    }
    EXPECT_TRUE(firstFound);
    Frames(24);  // 1.0 s: the others have flown too
    for (CollectionFXobj* b : bubbles) {
        const Vec3 p = b->transform().Position();
        EXPECT_LE(std::abs(p.x - grave.x), 50 * kPx + 1e-4f);
        EXPECT_GE(p.y - grave.y, 80 * kPx - 1e-4f);
        EXPECT_LE(p.y - grave.y, 159 * kPx + 1e-4f);
    }
    // The last starts 0.2 s late and ends 0.8 s + 0.5 s after its start.
    const float more = SecondsUntil([&] { return Busy(fx->CollectionPool) == 0; });
    // One second has been played already, so about 0.5 s should remain until the last bubble is
    // back at 1.5 s.
    EXPECT_NEAR(1.0f + more, 0.2f + 1.3f, 3 * kFrame);
}

// The amount is what the player is given, while icons is how many objects must fly for it: one gem
// sends 6 icons, 7000 gold sends 24.
struct RewardCase {
    IT type;
    int amount;
    int icons;
    const char* sprite;
    Color glow;
};

TEST_F(FlyingItemsTest, RewardIconsByTypeAndAmount) {
    auto hero = std::make_shared<HeroData>();
    hero->Prefix = "Warrior";
    hero->TileType = Enums::TileType::Green;
    // The token and figurine rows take their sprite name and glow from this hero, so it has to be
    // set before the loop.
    FXManager::FigData = hero;
    const RewardCase cases[] = {
        {IT::Gems, 1, 6, "icon_gems", ColorList::GetFontColor(Enums::TileType::Purple, 1)},
        {IT::Gold, 7000, 24, "CoinIconUI3_1.5x", ColorList::GetFontColor(Enums::TileType::Yellow, 1)},
        {IT::Gold, 21000, 24, "CoinIconUI3_1.5x", ColorList::GetFontColor(Enums::TileType::Yellow, 1)},
        {IT::XP, 50, 23, "icon_xp", ColorList::GetFontColor(Enums::TileType::Blue, 1)},
        {IT::Energy, 10, 10, "icon_energy", ColorList::GetFontColor(Enums::TileType::Red, 1)},
        {IT::ArenaCoins, 100, 24, "skull_coin", ColorList::GetFontColor(Enums::TileType::Purple, 1)},
        {IT::DarkGold, 1000, 24, "CoinIconUI3_1.5x_dark", Color{0.9f, 0.9f, 1, 1}},
        {IT::Token, 3, 8, "token_Warrior", ColorList::GetFontColor(Enums::TileType::Green, 1)},
        {IT::Figurine, 2, 2, "fig_Warrior", ColorList::GetFontColor(Enums::TileType::Green, 1)},
    };
    const Vec3 from{-0.2f, 0, 0}, to{0.4f, 0.9f, 0};
    // Each row must be flown out before the next begins, since Flying would otherwise count
    // leftovers and the number of icons would be wrong.
    for (const RewardCase& c : cases) {
        const std::string what = "type " + std::to_string(static_cast<int>(c.type)) + " x" + std::to_string(c.amount);
        EXPECT_EQ(Tuning::GetFXParticleAmount(c.type, c.amount), c.icons) << what;
        fx->ShowFlyingItemFX(from, to, c.amount, c.type);
        const std::vector<CollectionFXobj*> icons = Flying();
        ASSERT_EQ(static_cast<int>(icons.size()), c.icons) << what;
        // The scatter grows with the number of icons and stops growing at 11. Six icons give 10 +
        // 30 x 0.5 = 25 pixels, and 24 icons are capped at 40.
        const float f = std::floor(10 + 30 * std::min(1.0f, (c.icons - 1) / 10.0f));
        for (CollectionFXobj* i : icons) {
            EXPECT_EQ(i->Icon->SpriteName(), c.sprite) << what;
            EXPECT_NEAR(i->Glow->GetColor().g, c.glow.g, 1e-5f) << what;
            EXPECT_FALSE(i->Shadow->gameObject().ActiveSelf()) << what;
            const Vec3 p = i->transform().Position();
            EXPECT_LE(std::abs(p.x - from.x), f * kPx + 1e-4f) << what << ": scattered within f pixels";
            EXPECT_LE(std::abs(p.y - from.y), f * kPx + 1e-4f) << what;
        }
        // The icon goes in the frame its move reaches the counter; the frame before, an
        // exponential ease-in still has the last stretch to go.
        const auto seen = RunFlights([] {});
        // The way is 0.6 across and 0.9 up, about 1.08 long, so the last noted place may be up to
        // roughly 0.32 from the counter.
        const float path = std::hypot(to.x - from.x, to.y - from.y);
        for (const auto& [icon, at] : seen)
            EXPECT_LE(std::hypot(to.x - at.x, to.y - at.y), 0.3f * path) << what << ": ends at the counter";
    }
}

TEST_F(FlyingItemsTest, FigurinesCountWhileTheyFlyAndNeedTheirHero) {
    LogCapture log;
    // This half depends on no hero being set when the test begins. Dropped icons must leave
    // neither a busy object nor a raised counter behind.
    fx->ShowFlyingItemFX({0, 0, 0}, {0.5f, 0.5f, 0}, 5, IT::Figurine);
    EXPECT_EQ(log.Count("FIGURINE IS NULL"), 5) << "no hero set: every icon is dropped";
    EXPECT_EQ(log.Count("THIS POOL IS BROKEN: LootFXobj"), 0) << "figurines show no plus-amount label";
    EXPECT_EQ(Busy(fx->CollectionPool), 0);
    EXPECT_EQ(FXManager::FlyingFigCounter, 0);

    auto hero = std::make_shared<HeroData>();
    hero->Prefix = "Ninja";
    FXManager::FigData = hero;
    fx->ShowFlyingItemFX({0, 0, 0}, {0.5f, 0.5f, 0}, 5, IT::Figurine);
    EXPECT_EQ(FXManager::FlyingFigCounter, 5);
    // The list starts at 5 and takes a value only when the counter changes. Read from the back it
    // must not decrease, so two landings in one frame may skip a number but a rise fails.
    std::vector<int> counts{5};
    RunFlights([&] {
        if (FXManager::FlyingFigCounter != counts.back()) counts.push_back(FXManager::FlyingFigCounter);
    });
    EXPECT_EQ(counts.back(), 0);
    EXPECT_TRUE(std::is_sorted(counts.rbegin(), counts.rend())) << "only ever falls";
    EXPECT_EQ(FXManager::FlyingFigCounter, 0);

    // Ending the flights early (the scene goes) gives the counts back too.
    fx->ShowFlyingItemFX({0, 0, 0}, {0.5f, 0.5f, 0}, 3, IT::Figurine);
    EXPECT_EQ(FXManager::FlyingFigCounter, 3);
    // No icon lands here, so the counter can return to 0 only if stopping a flight also gives its
    // count back.
    fx->StopAllCoroutines();
    EXPECT_EQ(FXManager::FlyingFigCounter, 0);
}

TEST_F(FlyingItemsTest, CollectSoundsPlayOnEveryOtherLanding) {
    UseSounds();
    LogCapture log;
    fx->ShowFlyingItemFX({0, 0, 0}, {0.5f, 0.5f, 0}, 1, IT::Gems);
    EXPECT_EQ(log.Count("THIS POOL IS BROKEN: LootFXobj"), 1) << "a battle has no feedback pool for the label";
    RunFlights([] {});
    // Each list holds just the sounds of its own batch, so Sounds has to be read after every
    // batch, before the next one adds to it.
    EXPECT_EQ(Sounds(), (std::vector<std::string>(3, File(AudioConfig::GemCollect))))
        << "six landings, the first of each pair sounds";
    // An even number of flips brings the flag back to where it started, so the next alternating
    // batch begins with a landing that sounds.
    EXPECT_TRUE(fx->alternateSound) << "six flips";

    fx->ShowFlyingItemFX({0, 0, 0}, {0.5f, 0.5f, 0}, 10, IT::Gold);
    RunFlights([] {});
    EXPECT_EQ(Sounds(), (std::vector<std::string>(6, File(AudioConfig::CoinSoft)))) << "coins sound every time";

    fx->ShowFlyingItemFX({0, 0, 0}, {0.5f, 0.5f, 0}, 1, IT::XP);
    RunFlights([] {});
    EXPECT_EQ(Sounds(), (std::vector<std::string>(3, File(AudioConfig::XPCollect) + " low")));

    fx->ShowLootFX({0, 0, 0}, 2, BT::Standard);
    RunFlights([] {});
    EXPECT_EQ(Sounds(), (std::vector<std::string>(2, File(AudioConfig::CoinTick))));
}

}  // namespace
}  // namespace qm::test
