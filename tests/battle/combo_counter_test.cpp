/*
 * Drives the combo counter through a move and checks what it shows, plays and pays out. ShowCombo
 * requests queue up and are shown one at a time, each step writing GeneralManager::ComboNum.
 * Setting Ready ends the count: heroes whose colour scored get one bonus step per step shown, and
 * with no such hero the counter slides away. Combo() has to return before Ready is set if the full
 * count is wanted. Ticks() is called before a play-out to empty the sound log and after it to read
 * the new sounds.
 */
#include <cstdio>
#include <string>
#include <vector>

#include "battle/flow/BattleStatsProfile.h"
#include "battle/effects/BattleWidgetArt.h"
#include "battle/combatants/CombatantArt.h"
#include "battle/combatants/Hero.h"
#include "battle/flow/LevelManager.h"
#include "battle/effects/UI_ComboCounter.h"
#include "data/HeroData.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "tests/battle/fx_test_support.h"

namespace qm::test {
namespace {

// A battle scene with the combo counter (a fader, three multiplier labels, a background) and
// the game's sound manager; heroes are added on demand.
class ComboCounterTest : public FxTest {
protected:
    void SetUp() override {
        FxTest::SetUp();
        // Both flags are static and outlive the scene, so they are cleared here and again in
        // TearDown. Otherwise a test that stops halfway would hand its state to the next one.
        UI_ComboCounter::Ready = false;
        UI_ComboCounter::Animating = false;
        UserProfile::SetXPLevel(1);
        CombatantArt::Register();
        BuildScene([this] {
            GameObject* o = GameObject::Create("ComboCounter", root).Get();
            counter = o->AddComponent<UI_ComboCounter>();
            counter->fader = o->AddComponent<Widget>()->GetHandle<Widget>();
            for (int i = 0; i < 3; ++i)
                counter->MultiplierLabels.push_back(
                    GameObject::Create("Multiplier" + std::to_string(i), o).Get()->AddComponent<Label>()->GetHandle<Label>());
            Sprite* bg = GameObject::Create("Background", o).Get()->AddComponent<Sprite>();
            // An uneven colour with half alpha, so that the play-out test can tell a restored
            // background from one left white or opaque.
            bg->SetColor({0.2f, 0.1f, 0.05f, 0.5f});
            counter->Background = bg->GetHandle<Sprite>();
        });
        UseSounds();
        // Drops whatever was logged while the scene was set up, so the first Ticks() call reports
        // only the test's own sounds.
        AudioDevice::ClearEvents();
    }
    void TearDown() override {
        UI_ComboCounter::Ready = false;
        UI_ComboCounter::Animating = false;
        FxTest::TearDown();
    }

    // A hero of that colour in the battle's row; it attacks when its colour scored.
    Hero* AddHero(Enums::TileType colour, bool attacks) {
        auto d = std::make_shared<HeroData>();
        d->TileType = colour;
        // The current size of the row serves as index and place, so heroes get 0, 1, 2 in the
        // order they are added. The hero must therefore be pushed to the row after this is read.
        d->Index = static_cast<int>(LevelManager::Heroes.size());
        d->Prefix = "Hero" + std::to_string(d->Index);
        d->Stars = 3;
        d->Level = 1;
        d->_damage = 10;
        d->_hp = 100;
        d->_recovery = 10;
        d->SetAmuletBoost(1.0f);
        GameObject* o = GameObject::Create(d->Prefix, root).Get();
        CombatantArt::BuildHero(*o);
        Hero* h = o->GetComponent<Hero>();
        h->InitHero(d, d->Index);
        LevelManager::Heroes.push_back(h->GetHandle<Hero>());
        // A score for the colour is what makes its heroes attack. It is kept per colour, so a
        // second hero of the same colour would attack too, whatever its own argument says.
        if (attacks) BattleStatsProfile::TileScore[colour] = 10;
        return h;
    }

    // The move's groups after the first, asked for in one frame, then counted out.
    void Combo(int steps) {
        // Puts Shown() back to 0, since the number left by an earlier count could satisfy the wait
        // below before a single step is shown.
        GeneralManager::ComboNum = 1;
        for (int i = 0; i < steps; ++i) counter->ShowCombo();
        SecondsUntil([&] { return Shown() == steps; });
        // 12 frames are 0.2 s, longer than the 0.15 s between steps.
        Frames(12);  // the last step's wait
    }
    // Steps shown so far (ComboNum is written by the steps only).
    static int Shown() { return GeneralManager::ComboNum - 1; }
    std::string Text(int i) const { return counter->MultiplierLabels[static_cast<size_t>(i)]->Text(); }
    int Size(int i) const { return counter->MultiplierLabels[static_cast<size_t>(i)]->FontSize(); }

    // The tick sounds started since the last call, as "pitch volume".
    std::vector<std::string> Ticks() {
        // Each call moves the game on by three frames, which matters when it is made in the middle
        // of a count.
        Frames(3);  // the clips load over a frame or two
        std::vector<std::string> out;
        for (const auto& e : AudioDevice::Events()) {
            if (e.kind != AudioEvent::Kind::Start) continue;
            char line[48];
            // Two decimals hide float noise in the pitch, so the lists can be compared as exact
            // text.
            std::snprintf(line, sizeof line, "%.2f %.2f", static_cast<double>(e.pitch), static_cast<double>(e.volume));
            out.push_back(line);
        }
        AudioDevice::ClearEvents();
        return out;
    }

    UI_ComboCounter* counter = nullptr;
};

TEST_F(ComboCounterTest, CountsEveryStepWithItsMultiplierAndSize) {
    struct Case {
        int steps;
        const char* text;
        int size;
    };
    // Sizes grow by 4 from 36 and stop at 64 from step 7 (x9) on.
    const std::vector<Case> cases = {{1, "x2", 36}, {2, "x3", 40}, {5, "x6", 52}, {7, "x8", 60},
                                     {8, "x9", 64}, {9, "x10", 64}, {12, "x13", 64}};
    // Counting requests from 1, the size is 36 + 4 * (steps - 1) up to the cap: 5 steps give 52, 7
    // give 60, 8 reach 64 and 12 stay there. The same counter serves each case, so a count left
    // over from one would spoil the next.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        Combo(c.steps);
        EXPECT_TRUE(UI_ComboCounter::Animating);
        EXPECT_EQ(counter->ComboCount, c.steps);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Text(i), c.text) << "every layer shows the multiplier";
            EXPECT_EQ(Size(i), c.size) << "layers 1 and 2 copy label 0's size";
        }
        EXPECT_EQ(GeneralManager::ComboNum, c.steps + 1);
        // Nobody attacks: the counter slides away and is reset within a frame of Ready.
        UI_ComboCounter::Ready = true;
        Frames(1);
        EXPECT_FALSE(UI_ComboCounter::Animating);
        EXPECT_FALSE(UI_ComboCounter::Ready);
        EXPECT_EQ(counter->ComboCount, 0);
        // Half a second lets the slide finish before the next case uses the counter.
        Frames(30);
    }
}

TEST_F(ComboCounterTest, StepsAreShownOneEveryFifteenHundredthsAfterTheFadeIn) {
    for (int i = 0; i < 3; ++i) counter->ShowCombo();
    EXPECT_TRUE(UI_ComboCounter::Animating) << "set by the first request";
    EXPECT_EQ(Text(0), "x2");
    EXPECT_FLOAT_EQ(counter->fader->Alpha(), 0.1f) << "the fade-in starts at 0.1";
    // After the 0.2 s fade-in a step each 0.15 s plus a frame.
    std::vector<float> when;
    float start = Time::Now();
    int shown = 0;
    for (int f = 0; f < 120 && when.size() < 3; ++f) {
        Frames(1);
        // The label already reads "x2" from the first request, so the text alone cannot time the
        // first step. ComboNum changes when the step is really counted, and both have to agree.
        if (GeneralManager::ComboNum == shown + 2 && Text(0) == "x" + std::to_string(shown + 2)) {
            when.push_back(Time::Now() - start);
            ++shown;
        }
    }
    ASSERT_EQ(when.size(), 3u);
    EXPECT_NEAR(when[0], 0.2f, 2 * kFrame);
    EXPECT_NEAR(when[1] - when[0], 0.15f + kFrame, 1.5 * kFrame);
    EXPECT_NEAR(when[2] - when[1], 0.15f + kFrame, 1.5 * kFrame);
    EXPECT_FLOAT_EQ(counter->fader->Alpha(), 1.0f);
}

TEST_F(ComboCounterTest, PlayOutGivesOneBonusStepPerStepShownWithRisingTicks) {
    // Pitch starts at 1.00 and rises 0.15 per step, and one closing sound lies 0.65 above the last
    // step. Three steps give 1.00, 1.15, 1.30 and then 1.95, so n steps make n + 1 sounds. The
    // hero's label gains 0.1 per step.
    struct Case {
        int steps;
        std::vector<std::string> ticks;
        const char* heroShows;  // the attacking hero's multiplier after the last step
    };
    const std::vector<Case> cases = {
        {1, {"1.00 0.65", "1.65 0.65"}, "1.1x"},
        {3, {"1.00 0.65", "1.15 0.65", "1.30 0.65", "1.95 0.65"}, "1.3x"},
    };
    Hero* red = AddHero(Enums::TileType::Red, true);
    Hero* blue = AddHero(Enums::TileType::Blue, false);
    Frames(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.steps);
        Combo(c.steps);
        Ticks();
        UI_ComboCounter::Ready = true;
        // 0.3 s of punch, 0.7 s of flight, then 0.35 s per step.
        const float took = SecondsUntil([] { return !UI_ComboCounter::Animating; });
        // One step takes 0.3 + 0.7 + 0.35 = 1.35 s and three take 2.05 s.
        EXPECT_NEAR(took, 0.3f + 0.7f + 0.35f * static_cast<float>(c.steps), 4 * kFrame);
        EXPECT_EQ(Ticks(), c.ticks);
        EXPECT_EQ(red->MultiplierTopLabels.front()->Text(), c.heroShows);
        // The second case expects 3 and not 4, so the bonus of the move before must not be added
        // in.
        EXPECT_FLOAT_EQ(red->dmgCombo, static_cast<float>(c.steps));
        EXPECT_FLOAT_EQ(blue->dmgCombo, 0) << "a hero whose colour did not score gets no bonus";
        EXPECT_EQ(counter->ComboCount, 0);
        EXPECT_FALSE(UI_ComboCounter::Ready);
        const Color bg = counter->Background->GetColor();
        EXPECT_FLOAT_EQ(bg.r, 0.2f) << "the background takes its colour again";
        EXPECT_FLOAT_EQ(bg.a, 0.5f);
        Frames(30);
    }
}

TEST_F(ComboCounterTest, ReadyBeforeEveryStepIsShownPlaysOutTheStepsShown) {
    AddHero(Enums::TileType::Red, true);
    Frames(2);
    for (int i = 0; i < 6; ++i) counter->ShowCombo();
    SecondsUntil([&] { return Text(0) == "x3"; });  // two steps shown
    // The three frames played here are 0.05 s, too short for the third step to appear, so the
    // count still stands at two when Ready is set.
    Ticks();
    UI_ComboCounter::Ready = true;
    counter->ShowCombo();  // during the play-out: discarded by the reset
    SecondsUntil([] { return !UI_ComboCounter::Animating; });
    // Two steps pay out although six were requested: 1.00, 1.15, then 1.15 + 0.65 = 1.80.
    EXPECT_EQ(Ticks(), (std::vector<std::string>{"1.00 0.65", "1.15 0.65", "1.80 0.65"}));
    EXPECT_EQ(Text(0), "x3");
    EXPECT_EQ(counter->ComboCount, 0);
}

TEST_F(ComboCounterTest, NoAttackingHeroSlidesDownWithoutBonusOrTicks) {
    Hero* blue = AddHero(Enums::TileType::Blue, false);
    Frames(2);
    Combo(2);
    Ticks();
    UI_ComboCounter::Ready = true;
    // The turn is released at once while the slide is still running. The position and alpha are
    // only checked after the 30 frames that follow.
    Frames(1);
    EXPECT_FALSE(UI_ComboCounter::Animating) << "reset in the frame Ready is seen";
    Frames(30);
    EXPECT_NEAR(counter->transform().LocalPosition().y, -300.0f, 1e-3f);
    EXPECT_NEAR(counter->fader->Alpha(), 0.0f, 1e-6f);
    EXPECT_TRUE(Ticks().empty());
    EXPECT_FLOAT_EQ(blue->dmgCombo, 0);
}

TEST_F(ComboCounterTest, ANewMoveStartsFromTheTopAndADisabledCounterReleasesTheTurn) {
    AddHero(Enums::TileType::Red, true);
    Frames(2);
    Combo(1);
    UI_ComboCounter::Ready = true;
    SecondsUntil([] { return !UI_ComboCounter::Animating; });
    Frames(60);
    EXPECT_NEAR(counter->transform().LocalPosition().y, static_cast<float>(ScreenX::Height() / 2), 1e-3f)
        << "flown up by half the screen";

    counter->ShowCombo();
    // No frame is played between the request and this check, so ShowCombo itself must put the
    // counter back, not a later step.
    EXPECT_EQ(counter->transform().LocalPosition().y, 0.0f) << "the next move's counter starts at home";
    Frames(1);
    counter->gameObject().SetActive(false);
    // Checked without playing a frame, so the release has to happen inside SetActive(false).
    EXPECT_FALSE(UI_ComboCounter::Animating) << "the turn must not wait on a stopped counter";
    EXPECT_EQ(counter->ComboCount, 0);
}

TEST_F(ComboCounterTest, TheBoardReachesTheScenesCounterAndABuiltCounterStartsHidden) {
    EXPECT_EQ(&LevelManager::ComboCounter(), counter) << "the claims count on the scene's counter";
    counter->gameObject().SetActive(false);
    counter->ShowCombo();
    EXPECT_FALSE(UI_ComboCounter::Animating) << "a counter out of play only counts";
    EXPECT_EQ(counter->ComboCount, 1);
    // Clears the request counted while the object was inactive, as nothing will play it out.
    counter->Reset();

    UI_ComboCounter* built = BattleWidgetArt::BuildComboCounter(*root, {0, 150, 0});
    Frames(1);
    EXPECT_EQ(&LevelManager::ComboCounter(), built) << "the newest counter is the scene's";
    EXPECT_EQ(built->fader->Alpha(), 0);
    EXPECT_EQ(built->MultiplierLabels.size(), 3u);
    built->ShowCombo();
    built->ShowCombo();
    SecondsUntil([&] { return GeneralManager::ComboNum == 3; });
    for (const auto& l : built->MultiplierLabels) EXPECT_EQ(l->Text(), "x3");
}

}  // namespace
}  // namespace qm::test
