/*
 * Sends icons flying from claimed tiles to heroes or to the health bar's icon and checks when they
 * land and what they add to BattleStatsProfile::TileScore. A test adds its heroes first, since the
 * targets are picked when the flight is requested, then dresses a tile with Claimed and calls
 * ShowFlyingItemFX. It then steps frames until the icons in fx->CollectionPool are inactive again,
 * which is how the end of a flight is seen. Score and skill charge arrive with the landing, not
 * with the request.
 */
#include <memory>
#include <string>
#include <vector>

#include "battle/flow/BattleStatsProfile.h"
#include "battle/combatants/Hero.h"
#include "data/ColorList.h"
#include "data/HeroData.h"
#include "platform/core/Templates.h"
#include "shell/util/VectorX.h"
#include "tests/battle/fx_test_support.h"

namespace qm::test {
namespace {

// The effects scene with loose tiles from the board's template, hero slots of a chosen
// colour in team order and the health bar's icon.
class TileFlightTest : public FxTest {
protected:
    // The four tiles stand at x = -0.3, -0.1, 0.1 and 0.3, so Claimed accepts indexes 0 to 3 and
    // checks no bounds.
    void SetUp() override {
        FxTest::SetUp();
        BoardArt::Register();
        BuildScene([this] {
            for (int i = 0; i < 4; ++i) {
                GameObject* t = Templates::Instantiate(Grid::TileTemplatePath, root).Get();
                t->transform().SetPosition({-0.3f + 0.2f * static_cast<float>(i), -0.5f, 0});
                tiles.push_back(t->GetComponent<Tile>());
            }
            GameObject* icon = GameObject::Create("HealthBarIcon", root).Get();
            icon->transform().SetPosition({-0.4f, 0.1f, 0});
            HealthBar::HealthBarIcon = icon->AddComponent<Sprite>()->GetHandle<Sprite>();
        });
        // Green and Yellow are not in this set, and the test on locked colours depends on that.
        LevelManager::SetUnlockedTiles({TT::Blue, TT::Red, TT::Pink});
    }
    // The order of the calls is the team order, because each hero is appended to
    // LevelManager::Heroes. That order decides the extra delay of a hero's icons.
    Hero* AddHero(TT colour, float x) {
        auto data = std::make_shared<HeroData>();
        data->TileType = colour;
        GameObject* o = GameObject::Create("Hero", root).Get();
        o->transform().SetPosition({x, -0.2f, 0});
        Hero* h = o->AddComponent<Hero>();
        h->Data = data;
        LevelManager::Heroes.push_back(h->GetHandle<Hero>());
        return h;
    }
    // Sets every property a test relies on, so the same index can be claimed again within one
    // test.
    Tile* Claimed(int index, TT colour, int multiplier = 1, TS specialty = TS::Standard) {
        Tile* t = tiles[static_cast<std::size_t>(index)];
        t->SetTileType(colour, true);
        t->SetMultiplier(multiplier);
        t->SetSpecialty(specialty);
        return t;
    }
    // Looks up with find because operator[] would add an entry for the colour, and a table without
    // entries means that nothing has scored.
    float Score(TT colour) const {
        auto it = BattleStatsProfile::TileScore.find(colour);
        return it == BattleStatsProfile::TileScore.end() ? 0 : it->second;
    }

    std::vector<Tile*> tiles;
};

TEST_F(TileFlightTest, AClaimedGroupFliesToEveryFreeHeroOfItsColour) {
    Hero* first = AddHero(TT::Blue, 0.1f);
    AddHero(TT::Red, 0.2f);
    Hero* paralysed = AddHero(TT::Blue, 0.3f);
    paralysed->ParalyzeTurn = 1;
    Hero* second = AddHero(TT::Blue, 0.4f);
    for (int i = 0; i < 3; ++i) FXManager::ShowFlyingItemFX(*Claimed(i, TT::Blue), i);
    EXPECT_EQ(Busy(fx->CollectionPool), 6) << "three tiles, two free blue heroes";

    // Landings: 0.6 s + 0.05 s per step of delay (hero i adds i), then two bleached frames.
    std::vector<std::pair<float, float>> rises;  // time, score after
    const float start = Time::Now();
    float score = 0;
    for (int i = 0; i < 120 && Busy(fx->CollectionPool) > 0; ++i) {
        Frames(1);
        // The assignment inside the call stores the new score and remembers it for the next
        // comparison. Icons landing on the same frame make a single entry: the delay steps are 0,
        // 1, 1, 2, 2 and 3, so six landings give fewer rises, and only the first and last are
        // checked.
        if (Score(TT::Blue) != score) rises.emplace_back(Time::Now() - start, score = Score(TT::Blue));
    }
    EXPECT_EQ(Busy(fx->CollectionPool), 0);
    EXPECT_FLOAT_EQ(Score(TT::Blue), 6) << "one score per icon landed, bonus 1 for a plain tile";
    ASSERT_FALSE(rises.empty());
    EXPECT_NEAR(rises.front().first, 0.6f + 2 * kFrame, 2 * kFrame);
    // The tile's delay 2 plus 1 for the second free hero makes 3 steps: 0.6 + 0.15 = 0.75 s, plus
    // the two bleached frames. The paralysed hero between the two takes up no step.
    EXPECT_NEAR(rises.back().first, 0.6f + 0.05f * 3 + 2 * kFrame, 2 * kFrame) << "delay 2 to the second hero";
    EXPECT_EQ(first->skillProgress + second->skillProgress, 6) << "each landing charges its hero";
    EXPECT_EQ(paralysed->skillProgress, 0);
}

TEST_F(TileFlightTest, PowerAndExplodingTilesScoreTheirMultiplierAndFlySlower) {
    Hero* hero = AddHero(TT::Blue, 0.1f);
    const Vec3 target = VectorX::AddOffsetY(10, hero->transform().Position());
    FXManager::ShowFlyingItemFX(*Claimed(0, TT::Blue, 4, TS::Power), 0);
    FXManager::ShowFlyingItemFX(*Claimed(1, TT::Blue, 5, TS::Exploding), 0);
    CollectionFXobj* exploding = nullptr;
    // Both flights are active, so the exploding one is told apart by its icon's sprite name.
    for (const auto& h : fx->CollectionPool)
        if (h->gameObject().ActiveSelf() && h->Icon->SpriteName() == "Skill_Blue") exploding = h.Get();
    ASSERT_NE(exploding, nullptr) << "an exploding tile flies its colour's skill icon";
    EXPECT_FLOAT_EQ(exploding->Glow->Alpha(), 1);
    const float start = Time::Now();
    // Stops at the first landing, which is the power tile's, so the score then is 4 x 1.1 = 4.4
    // with the exploding icon still in the air.
    SecondsUntil([&] { return Score(TT::Blue) > 0; });
    EXPECT_NEAR(Score(TT::Blue), 4.4f, 1e-5f) << "multiplier 4, bonus 1.1";
    Vec3 last{0, 0, 0};
    for (int i = 0; i < 120 && exploding->gameObject().ActiveSelf(); ++i) {
        // Read before the frame runs, because the icon is switched off on its last frame. What
        // remains is the place where it was last visible.
        last = exploding->transform().Position();
        Frames(1);
    }
    EXPECT_NEAR(Time::Now() - start, 0.9f + 2 * kFrame, 3 * kFrame) << "1.5 x 0.6 s";
    // The held bonus gives 5 x 2 = 10 where 2.2 would give 11, so the total is 14.4.
    EXPECT_NEAR(Score(TT::Blue), 4.4f + 10, 1e-4f) << "multiplier 5, bonus 2.2 held at 2";
    ExpectNear(last, target, "10 pixels above where the hero was when it flew off");
}

TEST_F(TileFlightTest, LockedColoursAndHeroesLeftOutScoreNothing) {
    // This hero is handed to the effect directly, yet green is not an unlocked colour, so no icon
    // may stay in use.
    Hero* green = AddHero(TT::Green, 0.1f);
    fx->ShowFlyingItemFX(*Claimed(0, TT::Green), green, 0);
    EXPECT_EQ(Busy(fx->CollectionPool), 0) << "no free hero of green: back at once";
    FXManager::ShowFlyingItemFX(*Claimed(1, TT::Yellow), 0);
    EXPECT_EQ(Busy(fx->CollectionPool), 0) << "no hero of the colour at all";

    // A hero that goes while its icon flies: the colour still scores.
    Hero* blue = AddHero(TT::Blue, 0.2f);
    FXManager::ShowFlyingItemFX(*Claimed(2, TT::Blue), 0);
    ASSERT_EQ(Busy(fx->CollectionPool), 1);
    // The icon is in the air when its target disappears. It still has to finish, return to the
    // pool and score 1 x 1 for the colour.
    Destroy(&blue->gameObject());
    SecondsUntil([&] { return Busy(fx->CollectionPool) == 0; });
    EXPECT_FLOAT_EQ(Score(TT::Blue), 1);
    EXPECT_FLOAT_EQ(Score(TT::Green), 0);
}

TEST_F(TileFlightTest, HeartsFlyToTheHealthBarOnlyWhenTheTeamIsHurt) {
    UseSounds();
    BattleStatsProfile::TeamHealth = 500;
    BattleStatsProfile::SetCurrentHealth(500);
    FXManager::ShowFlyingItemFX(*Claimed(0, TT::Pink), 0);
    EXPECT_EQ(Busy(fx->CollectionPool), 0) << "full health: nothing flies";

    BattleStatsProfile::SetCurrentHealth(320);
    FXManager::ShowFlyingItemFX(*Claimed(0, TT::Pink), 3);
    ASSERT_EQ(Busy(fx->CollectionPool), 1);
    CollectionFXobj* heart = nullptr;
    for (const auto& h : fx->CollectionPool)
        if (h->gameObject().ActiveSelf()) heart = h.Get();
    const float start = Time::Now();
    Vec3 last{0, 0, 0};
    for (int i = 0; i < 120 && heart->gameObject().ActiveSelf(); ++i) {
        last = heart->transform().Position();
        Frames(1);
    }
    // Delay 3 adds 0.3 s to the 0.9 s flight, 1.2 s in all. A step of delay is worth 0.1 s here,
    // against 0.05 s on the way to a hero.
    EXPECT_NEAR(Time::Now() - start, 0.6f * 1.5f + 0.3f + 2 * kFrame, 3 * kFrame) << "1.5 x 0.6 s + delay / 10";
    ExpectNear(last, HealthBar::HealthBarIcon->transform().Position(), "on the health bar's icon");
    EXPECT_EQ(BattleStatsProfile::CurrentHealth(), 320) << "the flight heals nothing itself";
    // One sound for both requests so far: the one made at full health has to stay silent.
    EXPECT_EQ(Sounds(), (std::vector<std::string>{File(AudioConfig::TickHigh)}));
    EXPECT_TRUE(BattleStatsProfile::TileScore.empty());

    LogCapture log;
    // Health is still 320 of 500, so the request gets past the full health case and meets the
    // empty handle. It must log once and leave no icon in use.
    HealthBar::HealthBarIcon.Reset();
    FXManager::ShowFlyingItemFX(*Claimed(0, TT::Pink), 0);
    EXPECT_EQ(log.Count("HealthBarIcon is null"), 1);
    EXPECT_EQ(Busy(fx->CollectionPool), 0);
}

}  // namespace
}  // namespace qm::test
