// The team's health bar: its set-up to the team's total, damage from enemies and heals under
// a fixed frame time (front bar at once, background bar draining over 1.3 s), the limits at 0
// and at the maximum, and the end of listening once it is disabled.
#include "battle/flow/BattleStatsProfile.h"
#include "battle/combatants/HealthBar.h"
#include "shell/util/ScreenX.h"
#include "tests/battle/combatant_test_support.h"

namespace qm::test {
namespace {

// Builds a bar by hand under the test root and plays its first frame, so every test begins at 500
// of 500. Hits and heals go through the event hub rather than into the bar, so they arrive only
// while the bar is subscribed.
class HealthBarTest : public CombatantTest {
protected:
    void SetUp() override {
        CombatantTest::SetUp();
        HealthBar::Reset();
        // Both numbers are set before the bar exists. The stale 37 lets the first-frame test tell
        // a real refill to 500 from a value left alone.
        BattleStatsProfile::TeamHealth = 500;
        BattleStatsProfile::SetCurrentHealth(37);  // what an earlier battle left
        GameObject* o = GameObject::Create("HealthBar", root).Get();
        o->transform().SetLocalPosition({-300, 600, 0});
        bar = o->AddComponent<HealthBar>();
        auto sprite = [o](const char* name) {
            GameObject* s = GameObject::Create(name, o).Get();
            return s->AddComponent<Sprite>()->GetHandle<Sprite>();
        };
        bar->healthBar = sprite("Front");
        bar->healthBar->transform().SetLocalPosition({100, 0, 0});
        bar->healthBarBg = sprite("Back");
        bar->healthGlow = sprite("Glow");
        bar->healthIcon = sprite("Icon");
        for (const char* name : {"Text", "TextShadow"})
            bar->healthLabels.push_back(GameObject::Create(name, o).Get()->AddComponent<Label>()->GetHandle<Label>());
        // All the sprites and labels must be assigned before this frame, because it fills the bar
        // and writes its text.
        Frames(1);  // the bar's first frame
    }
    void TearDown() override {
        HealthBar::Reset();
        CombatantTest::TearDown();
    }

    static void Damage(int dmg) { Events::Instance()->BATTLE_ENEMY_DEAL_DAMAGE(dmg); }
    static void Heal(int heal) { Events::Instance()->BATTLE_HEAL_MATCH(heal); }
    float Front() const { return bar->healthBar->FillAmount(); }
    // The back bar drains by its x scale while the front bar uses its fill amount. Both run from 0
    // to 1, so the tests can compare them directly.
    float Back() const { return bar->healthBarBg->transform().LocalScale().x; }
    std::string Text() const { return TextOf(bar->healthLabels); }

    HealthBar* bar = nullptr;
};

TEST_F(HealthBarTest, FirstFrameFillsTheBarToTheTeamsTotal) {
    EXPECT_EQ(BattleStatsProfile::CurrentHealth(), 500);
    EXPECT_EQ(Text(), "500/500");
    EXPECT_EQ(bar->healthLabels[1]->Text(), "500/500") << "every layer shows the text";
    EXPECT_FLOAT_EQ(Front(), 1);
    EXPECT_EQ(bar->healthBar->Width(), ScreenX::Width() - 100) << "from its left end to the screen's edge";
    EXPECT_EQ(bar->healthBarBg->Width(), bar->healthBar->Width());
    EXPECT_EQ(HealthBar::HealthBarIcon.Get(), bar->healthIcon.Get());
}

TEST_F(HealthBarTest, DamageDropsTheFrontAtOnceAndDrainsTheBackOverOnePointThreeSeconds) {
    struct Case {
        const char* name;
        std::vector<int> hits;
        int health;
        float fill;
        const char* text;
    };
    // Every case starts from 500: one hit of 120 leaves 380, and 380 / 500 = 0.76. In the last
    // case 499 leaves 1, and the hit of 10 stops at 0 instead of going to -9.
    for (const Case& c : {Case{"one hit", {120}, 380, 0.76f, "380/500"},
                          Case{"two hits", {120, 30}, 350, 0.7f, "350/500"},
                          Case{"more than is left", {499, 10}, 0, 0, "0/500"}}) {
        // The cases share one bar. Setting the number alone does not redraw it, so the heal of 0
        // that follows brings both bars back to full.
        BattleStatsProfile::SetCurrentHealth(500);
        Heal(0);  // both bars full again
        ASSERT_FLOAT_EQ(Back(), 1) << c.name;
        for (int hit : c.hits) Damage(hit);
        EXPECT_EQ(BattleStatsProfile::CurrentHealth(), c.health) << c.name;
        EXPECT_FLOAT_EQ(Front(), c.fill) << c.name;
        EXPECT_EQ(Text(), c.text) << c.name;
        EXPECT_FLOAT_EQ(bar->healthGlow->Alpha(), 1) << c.name;
        // Half of the 1.3 s drain, so the back bar must lie strictly between full and its goal.
        // The next waits bring the time to 1.35 s, past the drain, and to 1.55 s, past the glow.
        Seconds(0.65);
        EXPECT_LT(Back(), 1) << c.name;
        EXPECT_GT(Back(), c.fill) << c.name << ": still draining";
        Seconds(0.7);
        EXPECT_FLOAT_EQ(Back(), c.fill) << c.name;
        Seconds(0.2);
        EXPECT_FLOAT_EQ(bar->healthGlow->Alpha(), 0) << c.name << ": the glow faded over 1.5 s";
    }
    ASSERT_FALSE(CombatantFX::Notes().empty());
    EXPECT_EQ(CombatantFX::Notes().back().kind, CombatantFX::Note::Kind::CameraShake);
    EXPECT_FLOAT_EQ(CombatantFX::Notes().back().value, 7);
    EXPECT_FLOAT_EQ(CombatantFX::Notes().back().duration, 0.4f);
}

TEST_F(HealthBarTest, HealMovesBothBarsAtOnceAndStopsAtTheMaximum) {
    Damage(300);
    // Waits out the drain, so that the heal starts with both bars at 200 / 500 = 0.4.
    Seconds(1.5);
    ASSERT_FLOAT_EQ(Back(), 0.4f);
    Heal(100);
    EXPECT_EQ(BattleStatsProfile::CurrentHealth(), 300);
    EXPECT_FLOAT_EQ(Front(), 0.6f);
    EXPECT_FLOAT_EQ(Back(), 0.6f);
    EXPECT_EQ(Text(), "300/500");
    // 300 + 450 would be 750; the heal stops at the maximum of 500.
    Heal(450);
    EXPECT_EQ(BattleStatsProfile::CurrentHealth(), 500);
    EXPECT_EQ(Text(), "500/500");
    // Lets the flash of the last heal end, so the colour stored next is the resting one.
    Seconds(1.1);
    const Color settled = bar->healthBar->GetColor();
    Heal(25);  // at full health only the flash
    EXPECT_EQ(BattleStatsProfile::CurrentHealth(), 500);
    EXPECT_EQ(bar->healthBar->GetColor(), ColorList::Bleach());
    Seconds(1.1);
    EXPECT_EQ(bar->healthBar->GetColor(), settled);
}

TEST_F(HealthBarTest, NegativeAmountsAreRefusedWithALogLine) {
    LogCapture log;
    Damage(-50);
    Heal(-50);
    EXPECT_EQ(BattleStatsProfile::CurrentHealth(), 500);
    // Health alone cannot tell a refused hit of -50 from a gain cut off at the maximum, so the log
    // line is counted as well.
    EXPECT_EQ(log.Count("HealthBar: negative damage -50 ignored"), 1);
    EXPECT_EQ(log.Count("HealthBar: negative heal -50 ignored"), 1);
}

TEST_F(HealthBarTest, DisabledBarNoLongerListens) {
    bar->gameObject().SetActive(false);
    Damage(100);
    Heal(10);
    EXPECT_EQ(BattleStatsProfile::CurrentHealth(), 500);
    EXPECT_EQ(Text(), "500/500");
}

}  // namespace
}  // namespace qm::test
