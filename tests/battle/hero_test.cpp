// The hero slot: set-up, entrance, lit and dimmed states, the skill's charge, the damage
// display under a fixed frame time, paralysis over move ends, and the attack sequence.
#include "tests/battle/combatant_test_support.h"

namespace qm::test {
namespace {

using FX = Enums::AnimatedFXtype;

// Adds nothing to CombatantTest but a suite name of its own, and it serves as the base that
// HeroDisplayTest extends with parameters.
class HeroTest : public CombatantTest {};

Color Halfway(Color a, Color b) { return (a + b) * 0.5f; }

// The slots are set up in the order of places 2, 0 and 1, so a list kept in order of creation
// would fail the checks on Heroes. After the colour, SetUpHero takes the hero's index, damage,
// place and stars.
TEST_F(HeroTest, SetUpNamesItsSpritesSizesItsStarsAndKeepsTheTeamInPlaceOrder) {
    Hero* late = SetUpHero(TT::Red, 5, 10, 2, 7);
    Hero* first = SetUpHero(TT::Blue, 6, 10, 0, 6);
    Hero* middle = SetUpHero(TT::Green, 7, 10, 1, 4);

    ASSERT_EQ(LevelManager::Heroes.size(), 3u);
    EXPECT_EQ(LevelManager::Heroes[0].Get(), first);
    EXPECT_EQ(LevelManager::Heroes[1].Get(), middle);
    EXPECT_EQ(LevelManager::Heroes[2].Get(), late);

    EXPECT_EQ(late->AttackIcon->SpriteName(), "Red_tileicon_00_null");
    EXPECT_EQ(late->HeroSprite->SpriteName(), "profile_Hero5");
    EXPECT_EQ(late->ProgressBar->SpriteName(), "progress_bar_red");
    EXPECT_EQ(late->ProgressBar->Width(), 12) << "the bar starts at its minimum width";
    EXPECT_EQ(first->ProgressBar->SpriteName(), "progress_bar_blue");

    // Star row: the template's width times min(stars, 5); a sixth star above 5, doubled at 7.
    struct Row {
        Hero* hero;
        int stars;
        bool sixth;
        int sixthWidth;
    };
    // With a template width of 14, four stars give 4 x 14 = 56, while six and seven both stop at 5
    // x 14 = 70. The seventh star has no object of its own: it widens the sixth to 28. The
    // four-star hero's sixth star is hidden but keeps its 14.
    for (const Row& r : {Row{late, 70, true, 28}, Row{first, 70, true, 14}, Row{middle, 56, false, 14}}) {
        EXPECT_EQ(r.hero->Stars->Width(), r.stars);
        EXPECT_EQ(r.hero->SixthStar->gameObject().ActiveSelf(), r.sixth);
        EXPECT_EQ(r.hero->SixthStar->Width(), r.sixthWidth);
    }

    const Color F = ColorList::GetFontColor(TT::Red, 1);
    EXPECT_EQ(late->idleColor, Halfway(Color::White(), F));
    // The off colour is mixed from GetIdleColor, not from the idleColor checked above, so the two
    // can differ in more than brightness.
    EXPECT_EQ(late->offColor, Halfway(ColorList::GetIdleColor(TT::Red, 1), Color{0.5f, 0.5f, 0.5f, 1}));
    EXPECT_EQ(late->HeroBg->GetColor(), late->idleColor);
    // The extra parentheses keep the preprocessor from splitting the braced colour at its commas
    // into several macro arguments.
    EXPECT_EQ(late->ProjectileGlow->GetColor(), (Color{F.r, F.g, F.b, 0.5f}));

    // Asserted rather than expected, because the loop below would pass without checking anything
    // on an empty list.
    ASSERT_EQ(late->projectiles.size(), 5u) << "the projectile and four copies";
    for (const auto& p : late->projectiles) {
        ASSERT_NE(p.Get(), nullptr);
        EXPECT_FALSE(p->ActiveSelf());
        EXPECT_EQ(p->Parent(), late->Projectile->Parent());
    }
}

// The copy is taken before either slot is set up, then both are set up with different heroes.
// References that still pointed into the model would show up as the model's portrait changing to
// hero 2.
TEST_F(HeroTest, CopyOfASlotIsItsOwnSlot) {
    Hero* model = NewHero("Model");
    Hero* copy = Core::Duplicate(model);
    ASSERT_NE(copy, nullptr);
    model->InitHero(HeroOf(TT::Red, 1, 10), 0);
    copy->InitHero(HeroOf(TT::Blue, 2, 10), 1);
    EXPECT_TRUE(copy->HeroSprite->gameObject().IsChildOf(&copy->gameObject()));
    EXPECT_EQ(model->HeroSprite->SpriteName(), "profile_Hero1");
    EXPECT_EQ(copy->HeroSprite->SpriteName(), "profile_Hero2");
    ASSERT_EQ(copy->projectiles.size(), 5u);
    // The last of the five projectiles is checked because the projectile copies are made during
    // set-up and must hang under the duplicate, not under the model.
    EXPECT_TRUE(copy->projectiles[4]->IsChildOf(&copy->gameObject()));
    // Two move ends are needed to free a hero: the first uses up the fresh mark of the paralysis,
    // the second takes the turn count from 1 to 0. Both slots are paralysed, so each must react to
    // the same two events.
    copy->Paralyze();
    model->Paralyze();
    Events::SetMoveInProgress(true);
    Events::Instance()->BATTLE_FINISH_MOVE();
    Events::SetMoveInProgress(true);
    Events::Instance()->BATTLE_FINISH_MOVE();
    EXPECT_FALSE(copy->IsParalyzed()) << "the copy hears the move ends on its own";
    EXPECT_FALSE(model->IsParalyzed());
}

TEST_F(HeroTest, DarkBattleSlotsUseTheDarkSpritesAndPlainColours) {
    // Dark mode has to be on before the slot is set up, since sprites and colours are chosen
    // there.
    StateManager::SetDarkMode(true);
    Hero* h = SetUpHero(TT::Purple, 70, 10, 0, 3);
    EXPECT_EQ(h->HeroBg->SpriteName(), "HeroBg_dark");
    EXPECT_EQ(h->Stars->SpriteName(), "HeroStars_dark");
    EXPECT_EQ(h->SixthStar->SpriteName(), "HeroSixthStar_dark");
    // No tint from the hero's colour is mixed in here, unlike the light slot, whose idle colour
    // lies halfway between white and the font colour.
    EXPECT_EQ(h->idleColor, Color::White());
    EXPECT_EQ(h->offColor, (Color{0.5f, 0.5f, 0.5f, 1}));
    // The glow is found by position, as the first child of HeroBg, so the order of the children in
    // the slot matters.
    GameObject* glow = h->HeroBg->gameObject().Child(0);
    EXPECT_TRUE(glow->ActiveSelf());
    EXPECT_EQ(glow->GetComponent<Sprite>()->GetColor(), ColorList::GetFontColor(TT::Purple, 0.4f));
}

// The steps of the clock bracket each landing: a delay of 2.5 s, then 0.5 s for place 0 and 0.7 s
// for place 2, which puts the landings at 3.0 s and 3.2 s.
TEST_F(HeroTest, EntranceWaitsThenLandsLaterHeroesLater) {
    Hero* a = SetUpHero(TT::Red, 1, 10, 0);
    Hero* c = SetUpHero(TT::Blue, 2, 10, 2);
    // The resting heights come from originalPos, because the slot's own position moves during the
    // entrance.
    const float homeA = a->originalPos.y, homeC = c->originalPos.y;
    EXPECT_FLOAT_EQ(a->Fader->Alpha(), 0);
    EXPECT_FLOAT_EQ(a->transform().LocalScale().x, 1.2f);

    Seconds(2.45);
    EXPECT_FLOAT_EQ(a->Fader->Alpha(), 0) << "nothing shows during the introduction delay";
    Seconds(0.1);  // 2.55 s: both have jumped up 130 and are on their way back
    EXPECT_GT(a->transform().LocalPosition().y, homeA);
    EXPECT_GT(c->transform().LocalPosition().y, homeC);
    Seconds(0.5);  // 3.05 s: place 0 (0.5 s) has landed, place 2 (0.7 s) has not
    EXPECT_FLOAT_EQ(a->transform().LocalPosition().y, homeA);
    EXPECT_GT(c->transform().LocalPosition().y, homeC);
    EXPECT_FLOAT_EQ(a->Fader->Alpha(), 1);
    // Still 0.05 s short of the landing of place 2; the next step takes the clock 0.05 s past it.
    Seconds(0.1);  // 3.15 s
    EXPECT_GT(c->transform().LocalPosition().y, homeC);
    Seconds(0.1);  // 3.25 s
    EXPECT_FLOAT_EQ(c->transform().LocalPosition().y, homeC);
}

TEST_F(HeroTest, DimmingAndLightingTweenEveryPartInAFifthOfASecond) {
    Hero* h = SetUpHero(TT::Yellow, 3, 10, 0);
    Seconds(3.5);  // past the entrance
    struct Case {
        bool dim;
        float border;
        Color portrait, background, stars;
    };
    const Color grey{0.5f, 0.5f, 0.5f, 1};
    // Dimming comes first and lighting second, so each case starts from the other's end state.
    // Without that change the check after 0.1 s, that the border is not there yet, would fail.
    for (const Case& c : {Case{true, 0.2f, grey, h->offColor, Color::White() * 0.5f},
                          Case{false, 0.5f, Color::White(), h->idleColor, Color::White()}}) {
        h->GrayOut(c.dim);
        Frames(6);
        EXPECT_NE(h->SlotBorder->Alpha(), c.border) << "still on its way after 0.1 s";
        // Six frames and seven more make 13, about 0.217 s, just past the 0.2 s of the tween.
        Frames(7);
        EXPECT_FLOAT_EQ(h->SlotBorder->Alpha(), c.border);
        EXPECT_EQ(h->HeroSprite->GetColor(), c.portrait);
        EXPECT_EQ(h->HeroBg->GetColor(), c.background);
        EXPECT_EQ(h->Stars->GetColor(), c.stars);
        // The icon goes to plain grey or white, whereas the background beside it uses the slot's
        // own offColor and idleColor.
        EXPECT_EQ(h->AttackIcon->GetColor(), c.dim ? grey : Color::White());
    }
}

TEST_F(HeroTest, HighlightRaisesAndLightsOnceAndLowersAgain) {
    Hero* h = SetUpHero(TT::Green, 4, 10, 0);
    Seconds(3.5);
    const float home = h->originalPos.y;
    // The slot is dimmed first so that the highlight has something to light: a portrait that was
    // white all along would prove nothing.
    h->GrayOut(true);
    Seconds(0.3);
    h->HighlightHero(true);
    Seconds(0.3);
    EXPECT_FLOAT_EQ(h->transform().LocalPosition().y, home + 4);
    EXPECT_EQ(h->HeroSprite->GetColor(), Color::White());
    h->HighlightHero(true);  // already raised: nothing happens
    EXPECT_TRUE(h->highlighted);
    // Lowering also dims the slot again. No GrayOut call stands between this line and the check
    // for a grey portrait.
    h->HighlightHero(false);
    Seconds(0.6);
    EXPECT_FLOAT_EQ(h->transform().LocalPosition().y, home);
    EXPECT_EQ(h->HeroSprite->GetColor(), (Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST_F(HeroTest, LandedTilesChargeTheSkillBarUpToTheTwentyFifth) {
    Hero* h = SetUpHero(TT::Red, 1, 10, 0);
    Hero* filler = NewHero("Filler");
    auto whisp = HeroOf(TT::Blue, 99, 10);
    // The mark is set on the record before InitHero reads it, which is why this slot is built by
    // hand instead of through SetUpHero.
    whisp->IsDark = true;
    filler->InitHero(whisp, 1);

    struct Step {
        int tiles;
        int width;
        bool ready;
    };
    int landed = 0;
    // The widths fit 12 + 76 x tiles / 25 with the fraction cut off: 1 tile gives 15.04, shown as
    // 15, 24 tiles give 84.96, shown as 84, and 25 give the full 88.
    for (const Step& s : {Step{1, 15, false}, Step{24, 84, false}, Step{25, 88, true}, Step{26, 88, true}}) {
        // The count of landed tiles lives outside the outer loop, so the step's number is a
        // running total: 1 tile, then 23 more, then one, then one.
        for (; landed < s.tiles; ++landed) {
            h->AbsorbTile();
            filler->AbsorbTile();
        }
        EXPECT_EQ(h->ProgressBar->Width(), s.width) << s.tiles << " tiles";
        EXPECT_EQ(h->IsSkillReady(), s.ready) << s.tiles << " tiles";
    }
    EXPECT_EQ(h->skillProgress, 25) << "the 26th tile changes nothing";
    EXPECT_TRUE(h->showSkill);
    EXPECT_TRUE(h->SkillGlow->gameObject().ActiveSelf());
    EXPECT_EQ(filler->skillProgress, 0) << "the filler hero never charges";

    // showSkill works as a pending announcement: the 25th tile raises it, GrayOut(true) leaves it
    // standing and GrayOut(false) uses it up.
    h->GrayOut(true);
    EXPECT_TRUE(h->showSkill) << "dimming does not announce the skill";
    h->GrayOut(false);
    EXPECT_FALSE(h->showSkill) << "the next lighting announces it once";
}

// The damage display counts every third frame towards T x D (T the colour's score shared
// by the colour's heroes, D the hero's damage) and ends at T x D x combo factor x S.
struct DisplayCase {
    // Becomes the suffix of the test's name, so it may hold letters, digits and underscores but no
    // spaces.
    const char* name;
    int combo;
    int xpLevel;
    float deckSize;
    const char* shown;
};

class HeroDisplayTest : public HeroTest, public ::testing::WithParamInterface<DisplayCase> {};

// Two Red heroes are entered in tileColorDic though one is set up, so T = 30 / 2 = 15 and T x D =
// 15 x 10 = 150. A combo of 3 turns that into 150 x 1.3 = 195.
TEST_P(HeroDisplayTest, EndsAtTheScoreTimesDamageAndTheFactors) {
    const DisplayCase& c = GetParam();
    UserProfile::SetXPLevel(c.xpLevel);
    LevelManager::DeckSizeModifier = c.deckSize;
    GeneralManager::tileColorDic[TT::Red] = 2;
    BattleStatsProfile::TileScore[TT::Red] = 30;
    Hero* h = SetUpHero(TT::Red, 1, 10, 0);

    h->UpdateDamageFeedback(c.combo);
    // Two counts go up together: the static one covers the animations of the whole team,
    // _attackCounter belongs to this hero. Both must be back at zero when the display ends.
    EXPECT_EQ(Hero::HeroAnimationCounter, 1);
    EXPECT_EQ(h->_attackCounter, 1);
    const double took = SecondsUntil([&] { return Hero::HeroAnimationCounter == 0; });
    EXPECT_NEAR(took, 0.5, 2 * kFrame);
    EXPECT_EQ(TextOf(h->DamageLabels), c.shown);
    EXPECT_EQ(h->_attackCounter, 0);
    EXPECT_FLOAT_EQ(h->FrameHighlight->Alpha(), 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, HeroDisplayTest,
                         ::testing::Values(DisplayCase{"plain", 0, 1, 1, "150"}, DisplayCase{"combo3", 3, 1, 1, "195"},
                                           // 15 x 10 x 1.5 x 0.5 = 112.5, halves to the even neighbour
                                           DisplayCase{"xp11ThreeHeroes", 0, 11, 0.5f, "112"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HeroTest, DisplayCountsEveryThirdFrameAndRestartsOnANewTile) {
    GeneralManager::tileColorDic[TT::Red] = 1;
    BattleStatsProfile::TileScore[TT::Red] = 15;
    Hero* h = SetUpHero(TT::Red, 1, 10, 0);
    h->UpdateDamageFeedback(0);
    // The text is read without running a frame: the first number is written by the call itself,
    // before the display first waits.
    const std::string first = TextOf(h->DamageLabels);
    EXPECT_EQ(first, "5") << "lerp(0, 150, 1/30) on the first frame";
    Frames(2);
    EXPECT_EQ(TextOf(h->DamageLabels), first) << "the second and third frames keep the number";
    Frames(1);
    EXPECT_NE(TextOf(h->DamageLabels), first);

    Seconds(0.3);
    h->UpdateDamageFeedback(0);  // another tile lands: the count starts over from the shown value
    // The first display, left alone, would have ended after 0.5 s. The restarted one is 0.4 s old,
    // and a counter of 1 rather than 2 shows that it replaced the first instead of running beside
    // it.
    Seconds(0.4);
    EXPECT_EQ(Hero::HeroAnimationCounter, 1) << "0.7 s in, the restarted display still counts";
    SecondsUntil([] { return Hero::HeroAnimationCounter == 0; });
    EXPECT_EQ(TextOf(h->DamageLabels), "150");
}

TEST_F(HeroTest, ParalysedHeroShowsNoDisplay) {
    BattleStatsProfile::TileScore[TT::Red] = 15;
    Hero* h = SetUpHero(TT::Red, 1, 10, 0);
    h->Paralyze();
    h->UpdateDamageFeedback(0);
    EXPECT_EQ(Hero::HeroAnimationCounter, 0);
    EXPECT_EQ(h->_attackCounter, 0);
}

TEST_F(HeroTest, MultiplierShowsTheComboAsOneDecimal) {
    // The factor is 1 + combo / 10, so 12 carries into the whole number and gives 2.2.
    EXPECT_EQ(Hero::MultiplierText(3), "1.3x");
    EXPECT_EQ(Hero::MultiplierText(0), "1.0x");
    EXPECT_EQ(Hero::MultiplierText(12), "2.2x");
    Hero* h = SetUpHero(TT::Red, 1, 10, 0);
    h->ShowMultiplierFeedback(3);
    EXPECT_EQ(TextOf(h->MultiplierTopLabels), "1.3x");
}

// Paralysis lasts through the whole next move: the move end of the move in which it came
// does not count.
TEST_F(HeroTest, ParalysisCountsMoveEndsAfterTheOneItCameIn) {
    Hero* h = SetUpHero(TT::Blue, 2, 10, 0);
    auto finishMove = [] {
        Events::SetMoveInProgress(true);
        Events::Instance()->BATTLE_FINISH_MOVE();
    };
    h->Paralyze();
    EXPECT_TRUE(h->IsParalyzed());
    EXPECT_TRUE(h->justParalyzed);
    // The list must hold a request before back() may be called on it.
    ASSERT_FALSE(FXManager::Requests().empty());
    EXPECT_EQ(FXManager::Requests().back().type, FX::BigPoof);
    // The height of 1280 pixels spans 2 world units, so 50 pixels are 50 x 2 / 1280 = 0.078125.
    EXPECT_NEAR(FXManager::Requests().back().position.y - h->transform().Position().y, 50 * 2.0f / 1280, 1e-6f)
        << "50 pixels above the slot";
    EXPECT_EQ(TextOf(h->ParalyzeLabels), "1");
    // A paralysed hero drops out of the look-up by colour but stays in the team; the look-up finds
    // it again once the count reaches 0.
    EXPECT_TRUE(LevelManager::GetHeroes(TT::Blue).empty());

    finishMove();  // the enemy phase's own move end
    EXPECT_EQ(h->ParalyzeTurn, 1);
    EXPECT_FALSE(h->justParalyzed);
    finishMove();  // the next move's end frees the hero
    EXPECT_EQ(h->ParalyzeTurn, 0);
    EXPECT_EQ(LevelManager::GetHeroes(TT::Blue), std::vector<Hero*>{h});

    h->Paralyze();
    h->Paralyze();  // a second paralysis in the same move adds its length and is not fresh
    // The second call makes 1 + 1 = 2 and also clears the fresh mark, so the very next move end
    // counts and leaves 1.
    EXPECT_EQ(h->ParalyzeTurn, 2);
    EXPECT_FALSE(h->justParalyzed);
    EXPECT_EQ(TextOf(h->ParalyzeLabels), "2");
    finishMove();
    EXPECT_EQ(h->ParalyzeTurn, 1);
    EXPECT_EQ(TextOf(h->ParalyzeLabels), "1");
}

TEST_F(HeroTest, ParalysedHeroWithAPlanMakesNoStrikeAndEndsOnTime) {
    Enemy* e = SpawnEnemy(Enums::EnemyType::Blob);
    Hero* h = SetUpHero(TT::Red, 1, 10, 0);
    h->Paralyze();
    HeroAttackPlan::AttackData plan;
    plan.AttackList.emplace_back(e->GetHandle<Enemy>(), 30);
    h->StartCoroutine(h->Attack(plan));
    EXPECT_EQ(Hero::HeroAttackCounter, 1);
    const double striking = SecondsUntil([] { return Hero::HeroAttackCounter == 0; });
    EXPECT_NEAR(striking, kFrame + 0.045, 1.5 * kFrame);
    const double rest = SecondsUntil([] { return Hero::HeroAnimationCounter == 0; });
    EXPECT_NEAR(striking + rest, 2 * kFrame + 0.045 + 0.9, 2 * kFrame);
    EXPECT_EQ(e->Health(), 100);
}

TEST_F(HeroTest, StrikesFlyAtOnceOnTwoProjectilesAndTheHitsLand) {
    Enemy* a = SpawnEnemy(Enums::EnemyType::Blob, 0);
    Enemy* b = SpawnEnemy(Enums::EnemyType::Snake, 1);
    // The tally entry for hero index 1 and colour Red must exist before the strike, because the
    // hits are added to it: 30 + 40 = 70.
    HeroTurnReport::heroHit.push_back({{"1", 0}, {"color", Enums::ToInt(TT::Red)}});
    BattleStatsProfile::TileScore[TT::Red] = 30;
    Hero* h = SetUpHero(TT::Red, 1, 10, 0);
    HeroAttackPlan::AttackData plan;
    plan.AttackList = {{a->GetHandle<Enemy>(), 30}, {b->GetHandle<Enemy>(), 40}};
    plan.EnemiesToKill = {b->GetHandle<Enemy>()};
    h->StartCoroutine(h->Attack(plan));

    Seconds(0.15);  // a frame and 0.09 s in: both projectiles are in flight
    // A projectile in flight is an active one, the same sign by which a strike finds a free one.
    int flying = 0;
    for (const auto& p : h->projectiles) flying += p->ActiveSelf() ? 1 : 0;
    EXPECT_EQ(flying, 2);
    // The wait ends when the first enemy's health changes, and the second enemy's must have
    // changed by then too: the hits land together.
    SecondsUntil([&] { return a->Health() != 100; });
    EXPECT_EQ(a->Health(), 70);
    EXPECT_EQ(b->Health(), 0);
    // Uses count, since reading through operator[] would insert the missing colour.
    EXPECT_EQ(BattleStatsProfile::TileScore.count(TT::Red), 0u) << "the strike takes the colour's score";
    EXPECT_EQ(HeroTurnReport::heroHit[0].at("1"), 70);
    // Both counters are awaited, because the enemies go on animating under their own counter after
    // the hero's strike.
    SecondsUntil([] { return Hero::HeroAnimationCounter == 0 && Enemy::EnemyAnimationCounter == 0; });
    EXPECT_FALSE(b->Active) << "the killing hit took the enemy out";
    EXPECT_TRUE(a->Active);
    EXPECT_EQ(Hero::HeroAttackCounter, 0);
    EXPECT_EQ(h->_attackCounter, 0);
}

TEST_F(HeroTest, StrikeOnAGoneEnemyOrWithoutAFreeProjectile) {
    LogCapture log;
    Hero* h = SetUpHero(TT::Red, 1, 10, 0);
    Enemy* gone = SpawnEnemy(Enums::EnemyType::Blob, 0);
    // The handle is taken while the enemy exists and outlives it, as a handle in an attack plan
    // can.
    const Handle<Enemy> goneHandle = gone->GetHandle<Enemy>();
    DestroyImmediate(&gone->gameObject());
    h->StartCoroutine(h->AttackEnemy(goneHandle, 30, false, 0.45f));
    EXPECT_EQ(h->_attackCounter, 0) << "a strike on an enemy that no longer exists ends at once";

    Enemy* e = SpawnEnemy(Enums::EnemyType::Blob, 1);
    // Switching on the whole set by hand leaves no projectile free. The damage must then be there
    // straight after StartCoroutine, with no frame run in between.
    for (const auto& p : h->projectiles) p->SetActive(true);
    h->StartCoroutine(h->AttackEnemy(e->GetHandle<Enemy>(), 30, false, 0.45f));
    EXPECT_EQ(e->Health(), 70) << "all five in flight: the strike lands at once";
    EXPECT_EQ(log.Count("PROJ BUG"), 1);
    SecondsUntil([&] { return h->_attackCounter == 0; });
    EXPECT_EQ(h->_attackCounter, 0);
}

// Both heroes share index 99, so the colour alone tells their entries apart. The entries are built
// from the team, hence after both set-ups, and repeated damage adds up: 25 + 5 = 30.
TEST_F(HeroTest, DamageTallyGoesToTheEntryOfTheHerosIndexAndColour) {
    Hero* red = SetUpHero(TT::Red, 99, 10, 0);
    Hero* blue = SetUpHero(TT::Blue, 99, 10, 1);
    LevelManager::SetHeroAttackDataForDataUpLoading();
    ASSERT_EQ(HeroTurnReport::heroHit.size(), 2u);
    blue->SetHeroDamageForDataUpLoading(40);
    red->SetHeroDamageForDataUpLoading(25);
    red->SetHeroDamageForDataUpLoading(5);
    EXPECT_EQ(HeroTurnReport::heroHit[0].at("99"), 30);
    EXPECT_EQ(HeroTurnReport::heroHit[1].at("99"), 40);
}

}  // namespace
}  // namespace qm::test
