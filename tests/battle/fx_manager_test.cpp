/*
 * Steps the effects manager through frames and checks its pools, effect types, camera shake and
 * hit flash. The fixture loads a battle scene and runs it until the pools exist, so its tests
 * start with the pooled effects free. A test then either shows an effect and steps frames until
 * its object goes inactive, or asks for an object and reads its settings without playing it. An
 * inactive object counts as free and an active one as taken. The two tests outside the fixture
 * need a different scene, so they build it and reset the battle state themselves.
 */
#include <cmath>
#include <string>

#include "battle/combatants/Hero.h"
#include "battle/board/Tile.h"
#include "data/ColorList.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Label.h"
#include "platform/ui/SpriteAnimation.h"
#include "tests/battle/fx_test_support.h"

namespace qm::test {
namespace {

using FX = Enums::AnimatedFXtype;

class FxManagerTest : public FxTest {
protected:
    void SetUp() override {
        // The base step has to come first: it resets the static battle state and registers the
        // effect art that the scene built next is made from.
        FxTest::SetUp();
        BuildScene();
    }
    // The pooled effect that the last ShowAnimatedFX took.
    AnimatedFXobj* Playing() const {
        // Takes the first active object in pool order, so it gives the latest effect only while no
        // other one is still playing.
        for (const auto& h : fx->AnimatedFXPool)
            if (AnimatedFXobj* o = h.Get(); o && o->gameObject().ActiveInHierarchy()) return o;
        return nullptr;
    }
};

TEST_F(FxManagerTest, PoolsAreMadeOnTheFirstFrameAndGrowByHalfPlusOne) {
    ASSERT_EQ(fx->AnimatedFXPool.size(), 50u);
    ASSERT_EQ(fx->CollectionPool.size(), 60u);
    EXPECT_EQ(Busy(fx->AnimatedFXPool), 0);
    EXPECT_EQ(Busy(fx->CollectionPool), 0);
    for (const auto& h : fx->CollectionPool) ASSERT_EQ(h->gameObject().Parent(), fx->FxNest.Get());

    // The first 50 calls use up the pool. The 51st finds nothing free, so the pool grows by 25 + 1
    // to 76 and the call still gets its object.
    for (int i = 0; i < 51; ++i) FXManager::ShowAnimatedFX(FX::Poof, {0, 0, 0});
    EXPECT_EQ(fx->AnimatedFXPool.size(), 76u) << "50 + 50 / 2 + 1";
    EXPECT_EQ(Busy(fx->AnimatedFXPool), 51) << "every effect plays";
    // Eight frames at 18 a second.
    const float took = SecondsUntil([&] { return Busy(fx->AnimatedFXPool) == 0; });
    // All 51 effects started in the same frame, so they end together after 8 / 18, about 0.44 s.
    // Three frames of slack cover the stepping.
    EXPECT_NEAR(took, 8.0f / 18.0f, 3 * kFrame);
    EXPECT_EQ(fx->AnimatedFXPool.size(), 76u) << "pools never shrink";

    // A pool of 76 full grows by 39.
    for (int i = 0; i < 77; ++i) FXManager::ShowAnimatedFX(FX::Plin, {0, 0, 0});
    // The Poofs have ended, so 76 calls take the free objects and only the 77th makes the pool
    // grow: 76 + 38 + 1 = 115.
    EXPECT_EQ(fx->AnimatedFXPool.size(), 115u);
}

TEST_F(FxManagerTest, TheBattlesLabelPoolsFollowTheGreetings) {
    EXPECT_EQ(fx->MultiplierFXPool.size(), 6u);
    EXPECT_EQ(fx->DamageFXPool.size(), 8u);
    ASSERT_EQ(fx->FeedbackList.size(), 23u);
    // The first name has no number and the second ends in 2, so the number matches the place in
    // the list and the 23rd name ends in 23.
    EXPECT_EQ(fx->FeedbackList.front(), "match_feedback");
    EXPECT_EQ(fx->FeedbackList[1], "match_feedback2");
    EXPECT_EQ(fx->FeedbackList.back(), "match_feedback23");
    EXPECT_EQ(fx->TextFXPool.size(), 23u) << "one letter object per greeting";
    EXPECT_EQ(Busy(fx->TextFXPool) + Busy(fx->DamageFXPool) + Busy(fx->MultiplierFXPool), 0);
    // Setting each object active is what marks it as taken. Without that the same free one would
    // be found again each time, and the ninth request would not make the pool grow.
    for (int i = 0; i < 9; ++i) fx->FindPoolObj(&fx->DamageFXPool)->gameObject().SetActive(true);
    EXPECT_EQ(fx->DamageFXPool.size(), 13u) << "8 + 8 / 2 + 1";
    EXPECT_EQ(fx->DamageFXPool.back()->DamageFXlabels.size(), 2u);
    EXPECT_EQ(fx->DamageFXPool.back()->DamageFXlabels[0]->gameObject().Parent(),
              &fx->DamageFXPool.back()->gameObject())
        << "a grown copy's labels are its own";
}

// A plain TEST, because the fixture's SetUp would load the battle scene first.
TEST(FxManagerLobby, TheLobbyHasNoBattleLabelPools) {
    ResetBattle();
    FXArt::Register();
    FXManager* fx = nullptr;
    SceneManager::Register(1, "Lobby", [&](Scene&) {
        GameObject* root = UIRoot::Create("UI Root").Get();
        fx = FXArt::CreateManager(root, nullptr);
        // The flag is set while the scene is being built, so it already holds when the first
        // frames decide which pools to make.
        fx->VillageInScene = true;
    });
    SceneManager::LoadScene(1);
    // The scene wakes in the first of these frames and makes its pools in the second.
    Engine::RunFrames(2, kFrame);
    ASSERT_NE(fx, nullptr);
    EXPECT_TRUE(fx->MultiplierFXPool.empty());
    EXPECT_TRUE(fx->DamageFXPool.empty());
    EXPECT_TRUE(fx->TextFXPool.empty());
    EXPECT_EQ(fx->AnimatedFXPool.size(), 50u);
    EXPECT_EQ(fx->CollectionPool.size(), 60u);
    AnimatedFXobj* poof = fx->GetAnimatedFXobj(FX::Poof);
    ASSERT_NE(poof, nullptr);
    EXPECT_EQ(poof->texture->AtlasName(), FXArt::RestaurantAtlas);
    EXPECT_EQ(poof->texture->Depth(), 65);
    // There is no fixture TearDown here, so the static state is cleared by hand for the tests that
    // follow.
    ResetBattle();
}

TEST_F(FxManagerTest, AnEffectPlaysItsFramesOnceAndReturnsToThePool) {
    FXManager::ShowAnimatedFX(FX::Splash, {0.1f, -0.2f, 0});
    // Splash is the only effect playing, so the first active object is the one it took. Keeping
    // the pointer is fine after it ends, since the object goes back to the pool and is not
    // destroyed.
    AnimatedFXobj* o = Playing();
    ASSERT_NE(o, nullptr);
    ExpectNear(o->transform().Position(), {0.1f, -0.2f, 0});
    SpriteAnimation* frames = o->spriteAnimation();
    ASSERT_NE(frames, nullptr);
    EXPECT_EQ(frames->NamePrefix(), "splash_fx_");
    EXPECT_EQ(frames->Frames().size(), 8u);
    EXPECT_FALSE(frames->loop);
    EXPECT_EQ(frames->framesPerSecond, 20);
    const float took = SecondsUntil([&] { return !o->gameObject().ActiveSelf(); });
    // Eight frames at 20 a second take 0.4 s.
    EXPECT_NEAR(took, 8.0f / 20.0f, 3 * kFrame);
    // Frame names count from 00, so the eighth and last is 07. The texture keeps showing it once
    // the object is inactive.
    EXPECT_EQ(o->texture->SpriteName(), "splash_fx_07") << "all eight frames showed";

    // An effect whose prefix names no frames gives its object back at once.
    FXManager::ShowAnimatedFX(FX::Ground, {0, 0, 0});
    // The Splash object is inactive again by now, so this finds the one that Ground took.
    AnimatedFXobj* bare = Playing();
    ASSERT_NE(bare, nullptr);
    bare->Prefix = "nothing";
    // Restarts the animation on an object that is already active, with a prefix that matches no
    // sprite. If an empty frame list did not end the effect, the object would stay taken and the
    // pool would slowly fill up.
    bare->AnimateFrames(bare->Prefix, FrameAnimator::AnimationType::FX, bare->Speed);
    EXPECT_LE(SecondsUntil([&] { return !bare->gameObject().ActiveSelf(); }), 2 * kFrame);
}

// One row holds what an effect type must leave on its object. The additive flag stands for two
// expectations, the atlas and the depth that goes with it.
struct TypeCase {
    FX type;
    const char* prefix;
    int speed;
    float scale;
    Color colour;
    bool additive;
};

TEST_F(FxManagerTest, EveryTypeSetsItsFramesColourScaleAndAtlas) {
    // The hero and tile types differ on purpose of the check: a row that read Blue where Green
    // belongs, or the other way round, gets the wrong colour. These statics must be set before the
    // table, whose expected colours are worked out from the same values.
    Hero::LastType = Enums::TileType::Blue;
    Tile::LastType = Enums::TileType::Green;
    FXManager::CurrentColor = {0.2f, 0.4f, 0.6f, 0.8f};
    ColorList::DamageTint = {1, 0.3f, 0.3f, 1};
    const Color white = Color::White();
    const Color yellow{1, 0.92f, 0.016f, 1};
    // Works on a copy and replaces the alpha without scaling it, so the red, green and blue of the
    // colour passed in stay as they are.
    auto a = [](Color c, float alpha) {
        c.a = alpha;
        return c;
    };
    const Color heroHi = ColorList::GetHighlightColor(Enums::TileType::Blue, 1);
    // Some colours are computed. TinySpell and CoinBling are one yellow scaled in all four
    // channels, by 0.5 and 0.7, so its green of 0.92 becomes 0.46 and 0.644. LightningFast is the
    // midpoint of the hero's highlight and white. Damage keeps the tint's colour but takes an
    // alpha of 0.7.
    const TypeCase cases[] = {
        {FX::Splash, "splash", 20, 3, a(white, 0.25f), true},
        {FX::Damage, "damage", 20, 2, Color{1, 0.3f, 0.3f, 0.7f}, true},
        {FX::Sparks, "sparks", 20, 1, ColorList::GetHighlightColor(Enums::TileType::Blue, 0.5f), true},
        {FX::Poof, "poof", 18, 2, a(white, 0.8f), false},
        {FX::SmokePuffs, "puffs", 16, 2.5f, a(white, 0.5f), false},
        {FX::GiantPuff, "puffs", 24, 8, a(white, 0.3f), false},
        {FX::BigSlash, "red_slash", 16, 4, a(white, 0.5f), true},
        {FX::Plin, "plin", 24, 1.7f, a(white, 0.7f), true},
        {FX::PlinMild, "plin", 32, 2, ColorList::GetFontColor(Enums::TileType::Purple, 0.3f), true},
        {FX::SpecialPlin, "plin", 24, 3, white, true},
        {FX::BigPoof, "poof", 16, 4, white, false},
        {FX::BigPoofSoft, "poof", 32, 4, a(white, 0.3f), false},
        {FX::Death, "death", 18, 2, a(white, 0.5f), true},
        {FX::BlobSlime, "E00_slime", 60, 2, a(white, 0.9f), false},
        {FX::TinySpell, "death", 20, 1, Color{0.5f, 0.46f, 0.008f, 0.5f}, true},
        {FX::CoinBling, "plin", 20, 1.6f, Color{0.7f, 0.644f, 0.0112f, 0.7f}, true},
        {FX::LootBling, "plin", 20, 0.7f, ColorList::GetFontColor(Enums::TileType::Yellow, 1) * 2.0f, true},
        {FX::TileBling, "plin", 20, 1.6f, ColorList::GetFontColor(Enums::TileType::Green, 1), false},
        {FX::TilePoof, "poof", 18, 2, a(white, 0.6f), false},
        {FX::NewPuff, "puffs", 12, 3, ColorList::GetFontColor(Enums::TileType::Green, 0.5f), false},
        {FX::Slash, "slash", 30, 2, heroHi, true},
        {FX::MageHit, "mage_hit", 20, 2.5f, heroHi, true},
        {FX::SpearHit, "red_slash", 30, 2, ColorList::GetFontColor(Enums::TileType::Blue, 1), true},
        {FX::Lightning, "lightning", 9, 3, heroHi, true},
        {FX::LightningFast, "lightning", 16, 2.5f, (heroHi + white) * 0.5f, true},
        {FX::Heal, "heal", 10, 2, white, true},
        {FX::Sparkles, "sparkles", 8, 4, a(white, 0.7f), true},
        {FX::SparklesTall, "sprinkles", 8, 4, a(white, 0.5f), true},
        {FX::SparklesTallBig, "sprinkles", 6, 7, a(white, 0.7f), true},
        {FX::SparklesColored, "sparkles", 16, 2, Color{0.2f, 0.4f, 0.6f, 0.8f}, true},
        {FX::SparklesColoredSmall, "sparkles", 20, 1.5f, Color{0.2f, 0.4f, 0.6f, 0.8f}, true},
        {FX::SparklesTiny, "sparkles", 12, 1.5f, a(white, 0.7f), true},
        {FX::EnemyAttack, "enemy_hit", 14, 2.5f, a(heroHi, 0.5f), true},
    };
    (void)yellow;
    // Nothing is activated in this loop, so the same free object serves row after row. Each type
    // therefore has to overwrite the prefix, speed, scale and colour that the row before it left.
    for (const TypeCase& c : cases) {
        AnimatedFXobj* o = fx->GetAnimatedFXobj(c.type);
        ASSERT_NE(o, nullptr);
        const std::string what = "type " + std::to_string(static_cast<int>(c.type));
        EXPECT_FALSE(o->gameObject().ActiveSelf()) << what << ": handed over inactive";
        EXPECT_EQ(o->Prefix, c.prefix) << what;
        EXPECT_EQ(o->Speed, c.speed) << what;
        EXPECT_FLOAT_EQ(o->Scale, c.scale) << what;
        const Color got = o->texture->GetColor();
        EXPECT_NEAR(got.r, c.colour.r, 1e-5f) << what;
        EXPECT_NEAR(got.g, c.colour.g, 1e-5f) << what;
        EXPECT_NEAR(got.b, c.colour.b, 1e-5f) << what;
        EXPECT_NEAR(got.a, c.colour.a, 1e-5f) << what;
        EXPECT_FLOAT_EQ(o->transform().LocalScale().x, c.scale) << what << ": the texture's parent is scaled";
        EXPECT_EQ(o->texture->AtlasName(), c.additive ? FXArt::AdditiveAtlas : FXArt::PointAtlas) << what;
        // Depth is set only when the atlas changes, so a row on the same atlas as the row before
        // it reads the depth from the earlier switch.
        EXPECT_EQ(o->texture->Depth(), c.additive ? 110 : 45) << what;
    }
}

TEST_F(FxManagerTest, TypesThatSetNothingKeepTheLastUse) {
    AnimatedFXobj* o = fx->GetAnimatedFXobj(FX::Lightning);
    ASSERT_NE(o, nullptr);
    // A colour that Lightning does not set, so finding it again shows that None left the texture
    // alone.
    o->texture->SetColor({0.1f, 0.2f, 0.3f, 0.4f});
    AnimatedFXobj* again = fx->GetAnimatedFXobj(FX::None);
    ASSERT_EQ(again, o) << "the same free copy comes first";
    EXPECT_EQ(again->Prefix, "lightning");
    EXPECT_EQ(again->Speed, 9);
    EXPECT_FLOAT_EQ(again->Scale, 3);
    EXPECT_EQ(again->texture->GetColor(), (Color{0.1f, 0.2f, 0.3f, 0.4f}));

    // Updating the object directly skips the pool search and shows only what the type itself
    // changes. The speed of 9 still comes from Lightning.
    fx->UpdateByType(FX::SpikedBall, *o);
    EXPECT_EQ(o->Prefix, "SpikedBall");
    EXPECT_EQ(o->Speed, 9) << "SpikedBall sets no frame rate";
    EXPECT_FLOAT_EQ(o->Scale, 2);
    EXPECT_EQ(o->texture->GetColor(), Color::White());
    fx->UpdateByType(FX::Ground, *o);
    EXPECT_EQ(o->Prefix, "SpikedBall");
    EXPECT_FLOAT_EQ(o->Scale, 2);
    EXPECT_EQ(o->texture->AtlasName(), FXArt::AdditiveAtlas) << "Ground takes the additive atlas";
}

TEST_F(FxManagerTest, TheAtlasRuleInBattleAndInTheLobby) {
    AnimatedFXobj* o = fx->GetAnimatedFXobj(FX::Poof);
    ASSERT_NE(o, nullptr);
    EXPECT_EQ(o->texture->AtlasName(), FXArt::PointAtlas);
    EXPECT_EQ(o->texture->Depth(), 45);
    // An odd depth serves as a marker: setting the point atlas again would put it back to 45.
    o->texture->SetDepth(7);
    fx->UpdateByType(FX::Poof, *o);
    EXPECT_EQ(o->texture->Depth(), 7) << "already on the point atlas: its depth stays";
    // Heal moves the texture from the point atlas to the additive one, and that change brings the
    // depth of 110 with it.
    fx->UpdateByType(FX::Heal, *o);
    EXPECT_EQ(o->texture->Depth(), 110);
    o->texture->SetDepth(8);
    fx->UpdateByType(FX::Slash, *o);
    EXPECT_EQ(o->texture->Depth(), 8) << "already on the additive atlas: its depth stays";

    fx->VillageInScene = true;  // the lobby
    fx->UpdateByType(FX::Poof, *o);
    EXPECT_EQ(o->texture->AtlasName(), FXArt::RestaurantAtlas);
    EXPECT_EQ(o->texture->Depth(), 65);
    // The same marker as before, but here it must be overwritten although the atlas does not
    // change.
    o->texture->SetDepth(9);
    fx->UpdateByType(FX::Poof, *o);
    EXPECT_EQ(o->texture->Depth(), 65) << "in the lobby the restaurant atlas is set every time";
}

TEST_F(FxManagerTest, CameraShakeStartsAtItsOffsetAndSettlesOnWholeUnits) {
    fx->ShakeCamera(7, 0.4f);
    // The offset is the strength to the right and half of it down, so 7 gives -3.5. It is in place
    // before any frame runs and is not rounded, unlike the positions that follow.
    EXPECT_EQ(shaker->transform().LocalPosition(), (Vec3{7, -3.5f, 0}));
    for (int i = 0; i < 12; ++i) {
        Frames(1);
        const Vec3 p = shaker->transform().LocalPosition();
        ASSERT_EQ(p.x, std::round(p.x)) << "snapped, frame " << i;
        ASSERT_EQ(p.y, std::round(p.y)) << "snapped, frame " << i;
    }
    // A new shake while one runs: the running one ends first, the new one starts at its offset.
    bool firstEnded = false;
    // A five-second move stands in for a shake still under way. It must be completed and not just
    // dropped, so that its callback runs inside the ShakeCamera call, before the new offset is
    // set.
    Tweens::MoveLocal(*shaker, {0, 0, 0}, 5)->OnComplete([&] { firstEnded = true; });
    fx->ShakeCamera(12, 0.5f);
    EXPECT_TRUE(firstEnded);
    EXPECT_EQ(shaker->transform().LocalPosition(), (Vec3{12, -6, 0}));
    // Enough frames to outlast the 0.5 s shake, after which the shaker must rest at exactly zero.
    Frames(40);
    EXPECT_EQ(shaker->transform().LocalPosition(), (Vec3{0, 0, 0}));
}

TEST_F(FxManagerTest, TheHitFlashBleachesShakesAndPutsTheSpriteBack) {
    Sprite* target = nullptr;
    Sprite* doomed = nullptr;
    // Two sprites get the same flash: one lives through it and the other is destroyed halfway.
    for (Sprite** s : {&target, &doomed}) {
        GameObject* o = GameObject::Create("Hit", root).Get();
        o->transform().SetLocalPosition({100, 50, 0});
        *s = o->AddComponent<Sprite>();
    }
    // The flash takes a handle and not a pointer, so it can notice between frames that its sprite
    // is gone.
    fx->StartCoroutine(FXManager::AnimateDamageHit(target->GetHandle<Sprite>(), 4));
    fx->StartCoroutine(FXManager::AnimateDamageHit(doomed->GetHandle<Sprite>(), 4));
    // No frame has run yet, so the bleaching happens in the coroutine's first step, inside
    // StartCoroutine.
    EXPECT_EQ(target->GetColor(), ColorList::Bleach());
    float furthest = 0;
    for (int i = 0; i < 24; ++i) {
        Frames(1);
        const float dx = target->transform().LocalPosition().x - 100;
        ASSERT_GE(dx, 0) << "moves right only";
        ASSERT_LE(dx, 4.0001f);
        furthest = std::max(furthest, dx);
        // Destroyed after the sixth frame, while both sprites are still being shaken.
        if (i == 5) Destroy(&doomed->gameObject());
    }
    EXPECT_GT(furthest, 3) << "the shake curve reaches its top";
    Frames(12);
    EXPECT_EQ(target->transform().LocalPosition(), (Vec3{100, 50, 0})) << "back where it was after 0.5 s";
    // Both coroutines are over here, although the survivor's return to white is only checked 12
    // frames later.
    EXPECT_EQ(fx->RunningCoroutines(), 0) << "the destroyed sprite's flash ended quietly";
    Frames(12);
    EXPECT_EQ(target->GetColor(), Color::White()) << "white again after 0.7 s";

    fx->StartCoroutine(FXManager::AnimateDamageHit(target->GetHandle<Sprite>(), 0));
    Frames(10);
    EXPECT_EQ(target->transform().LocalPosition(), (Vec3{100, 50, 0})) << "no shake: it stays put";
}

TEST_F(FxManagerTest, StoppingTheLastEffectGivesItsObjectBack) {
    // The capture has to exist before the calls whose lines it counts.
    LogCapture log;
    FXManager::ShowAnimatedFX(FX::Heal, {0, 0, 0});
    ASSERT_EQ(Busy(fx->AnimatedFXPool), 1);
    fx->StopAnimatedFX();
    EXPECT_EQ(log.Count("StopAnimatedFX  True"), 1);
    EXPECT_EQ(Busy(fx->AnimatedFXPool), 0);
    // With nothing left to stop, the call only has to log False, so callers need not check first
    // whether an effect is playing.
    fx->StopAnimatedFX();
    EXPECT_EQ(log.Count("StopAnimatedFX  False"), 1);
}

TEST(FxManagerBroken, WithoutItsTemplatesEveryEffectIsRefusedWithALine) {
    ResetBattle();
    FXManager* fx = nullptr;
    SceneManager::Register(2, "Battle", [&](Scene&) {
        // The manager is added bare, without FXArt::CreateManager, so its templates stay unset.
        fx = GameObject::Create("FX").Get()->AddComponent<FXManager>();
    });
    SceneManager::LoadScene(2);
    Engine::RunFrames(2, kFrame);
    ASSERT_NE(fx, nullptr);
    // Capturing starts after the first frames, so lines logged while the pools were being made are
    // not counted.
    LogCapture log;
    FXManager::ShowAnimatedFX(FX::Poof, {0, 0, 0});
    EXPECT_EQ(fx->GetAnimatedFXobj(FX::Poof), nullptr);
    // One line comes from ShowAnimatedFX, which has to cope with getting no object, and one from
    // the direct request.
    EXPECT_EQ(log.Count("THIS POOL IS BROKEN: AnimatedFXobj"), 2);
    ResetBattle();
}

}  // namespace
}  // namespace qm::test
