/*
 * Checks tweens that drive game objects: shortcuts that move, scale, turn, punch, shake and jump a
 * transform, and the calls that find running tweens by target, part or id. The fixture puts a
 * child under a moved and scaled parent, so local and world results differ. Tests start tweens,
 * step the frame loop by hand and compare the transform with numbers worked out beforehand.
 * Callbacks write into string journals, where the order of entries is part of the result. The
 * lookup table near the end resets the world before each case, so its cases create their own
 * objects.
 */
#include <cmath>
#include <functional>

#include "tests/platform/tween_test_support.h"

namespace qm::test {
namespace {

// The child's local (1, 2, 3) becomes world (102, 54, 6), as the parent doubles it and adds (100,
// 50, 0). The world rows of the shortcut table depend on these numbers, so a change to the parent
// changes them too.
class TweenTargetTest : public TweenTest {
protected:
    void SetUp() override {
        // The base class resets engine and tweens, so it must run before the objects of this test
        // are created.
        TweenTest::SetUp();
        parent = GameObject::Create("Parent");
        parent->transform().SetLocalPosition({100, 50, 0});
        parent->transform().SetLocalScale(2);
        child = GameObject::Create("Child", parent.Get());
        child->transform().SetLocalPosition({1, 2, 3});
    }
    Handle<GameObject> parent, child;
};

TEST_F(TweenTargetTest, TransformShortcutsReachTheirEndValues) {
    // The start function makes the tween and read fetches the property it drives, so one loop can
    // check local positions, world positions and scales alike.
    struct Case {
        const char* what;
        std::function<TweenPtr(GameObject&)> start;
        std::function<Vec3(GameObject&)> read;
        Vec3 half, end;  // linear, after half the duration and at the end
    };
    // All rows last 1 s. Axes that a shortcut does not name must keep their start value: the y
    // scale goes from 1 over 1.5 to 2 while x and z stay at 1.
    const Case cases[] = {
        {"local move", [](GameObject& o) { return Tweens::MoveLocal(o, {11, 22, 3}, 1); },
         [](GameObject& o) { return o.transform().LocalPosition(); }, {6, 12, 3}, {11, 22, 3}},
        {"local x only", [](GameObject& o) { return Tweens::MoveLocalX(o, 9, 1); },
         [](GameObject& o) { return o.transform().LocalPosition(); }, {5, 2, 3}, {9, 2, 3}},
        {"local y only", [](GameObject& o) { return Tweens::MoveLocalY(o, -8, 1); },
         [](GameObject& o) { return o.transform().LocalPosition(); }, {1, -3, 3}, {1, -8, 3}},
        // World (102, 54) -> (120, 70) under a parent at (100, 50) scaled by 2.
        // (the parent's scale doubles z as well: world z is 6)
        {"world move", [](GameObject& o) { return Tweens::Move(o, {120, 70, 6}, 1); },
         [](GameObject& o) { return o.transform().Position(); }, {111, 62, 6}, {120, 70, 6}},
        {"world y only", [](GameObject& o) { return Tweens::MoveY(o, 64, 1); },
         [](GameObject& o) { return o.transform().Position(); }, {102, 59, 6}, {102, 64, 6}},
        {"world x only", [](GameObject& o) { return Tweens::MoveX(o, 92, 1); },
         [](GameObject& o) { return o.transform().Position(); }, {97, 54, 6}, {92, 54, 6}},
        {"uniform scale", [](GameObject& o) { return Tweens::Scale(o, 3.0f, 1); },
         [](GameObject& o) { return o.transform().LocalScale(); }, {2, 2, 2}, {3, 3, 3}},
        {"scale per axis", [](GameObject& o) { return Tweens::Scale(o, Vec3{3, 0, 1}, 1); },
         [](GameObject& o) { return o.transform().LocalScale(); }, {2, 0.5f, 1}, {3, 0, 1}},
        {"x scale for bars", [](GameObject& o) { return Tweens::ScaleX(o, 0, 1); },
         [](GameObject& o) { return o.transform().LocalScale(); }, {0.5f, 1, 1}, {0, 1, 1}},
        {"y scale", [](GameObject& o) { return Tweens::ScaleY(o, 2, 1); },
         [](GameObject& o) { return o.transform().LocalScale(); }, {1, 1.5f, 1}, {1, 2, 1}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The previous row left the child on its own end value. Position and scale are put back so
        // that the half-way numbers, which depend on the start, hold for each row.
        child->transform().SetLocalPosition({1, 2, 3});
        child->transform().SetLocalScale(1);
        // Linear is needed for the half column. With the default out-quad ease, half the time
        // gives three quarters of the way, so the first row would read x = 8.5 instead of 6.
        auto t = c.start(*child)->SetEase(Ease::Linear);
        EXPECT_EQ(t->Target(), child.Get());
        EXPECT_EQ(t->Part(), TweenPart::Transform);
        // Five frames of 0.1 s are half of the 1 s duration; the next five bring the tween to its
        // end.
        Frames(5);
        Vec3 half = c.read(*child);
        EXPECT_NEAR(half.x, c.half.x, 1e-3f);
        EXPECT_NEAR(half.y, c.half.y, 1e-3f);
        EXPECT_NEAR(half.z, c.half.z, 1e-3f);
        Frames(5);
        Vec3 end = c.read(*child);
        EXPECT_NEAR(end.x, c.end.x, 1e-4f);
        EXPECT_NEAR(end.y, c.end.y, 1e-4f);
        EXPECT_NEAR(end.z, c.end.z, 1e-4f);
    }
}

TEST_F(TweenTargetTest, RotationTurnsTheShortWay) {
    struct Case {
        float from, to, half;
    };
    // The half column shows the direction taken. From 350 to 10 the short way is +20 degrees,
    // passing 360, which is 0; the long way would pass 180. The last row is exactly half a turn,
    // where both ways are equally long, and fixes that it goes up through 90.
    const Case cases[] = {{90, 0, 45}, {350, 10, 0}, {10, 350, 0}, {-170, 170, -180}, {0, 180, 90}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        child->transform().SetLocalRotationZ(c.from);
        Tweens::RotateZ(*child, c.to, 1)->SetEase(Ease::Linear);
        Frames(5);
        float half = child->transform().LocalRotationZ();
        // The remainder folds the difference into -180 to 180, so 360 and 0, or 180 and -180,
        // count as the same angle.
        EXPECT_NEAR(std::remainder(half - c.half, 360.0f), 0.0f, 1e-3f);
        Frames(5);
        // The end must read back as the angle that was asked for: 350 to 10 finishes on 10, not on
        // 370.
        EXPECT_FLOAT_EQ(child->transform().LocalRotationZ(), c.to);
    }
    // Relative turns go the whole way asked for.
    child->transform().SetLocalRotationZ(0);
    // Half of 720 is 360, and the angle reads back unwrapped. Were the short way applied to
    // relative turns, two full turns would shrink to no movement at all.
    Tweens::RotateZ(*child, 720, 1)->SetRelative()->SetEase(Ease::Linear);
    Frames(5);
    EXPECT_NEAR(child->transform().LocalRotationZ(), 360.0f, 1e-3f);
}

TEST_F(TweenTargetTest, SnappedMovesStayOnWholeUnits) {
    child->transform().SetLocalPosition({0, 0, 0});
    // The fourth argument turns snapping on. In-out-sine gives fractions on the way: after 0.2 s
    // the plain value is about 0.76, which has to be written as 1.
    Tweens::MoveLocalY(*child, 8, 1, true)->SetLoops(-1, LoopType::Yoyo)->SetEase(Ease::InOutSine);
    // At 1 s a leg, 25 frames cover the way up, the way back and half of the next way up, so
    // snapping is checked in both directions.
    for (int i = 0; i < 25; ++i) {
        Frames(1);
        float y = child->transform().LocalPosition().y;
        EXPECT_EQ(y, std::round(y));
    }
    // The yoyo is endless, so after 2.5 s it must still be running.
    EXPECT_TRUE(Tweens::IsTweening(child.Get()));
}

TEST_F(TweenTargetTest, ATweenDiesWithItsTarget) {
    Probe p;
    auto t = Tweens::MoveLocalX(*child, 50, 1)->OnComplete(p.Note("complete"))->OnKill(p.Note("kill"));
    Frames(2);
    Destroy(child);
    Frames(1);  // the object goes at the end of this frame
    // One more frame lets the tween meet its missing target and end itself. It has played far less
    // than its 1 s, so only the kill callback may be in the journal.
    Frames(1);
    EXPECT_FALSE(t->IsActive());
    // The tween outlives the object through t, so its target must read as null instead of pointing
    // at the destroyed object.
    EXPECT_EQ(t->Target(), nullptr);
    EXPECT_EQ(p.journal, (std::vector<std::string>{"kill"}));
    EXPECT_EQ(Tweens::ActiveCount(), 0);

    // Inside a sequence the child of a destroyed object stops writing; the rest plays on.
    auto other = GameObject::Create("Other");
    auto doomed = GameObject::Create("Doomed");
    Probe q;
    // Join starts the second move together with the first, so the whole sequence lasts 1 s, not 2
    // s.
    auto s = Tweens::NewSequence()
                 ->Append(Tweens::MoveLocalX(*doomed, 10, 1))
                 ->Join(Tweens::MoveLocalX(*other, 10, 1)->SetEase(Ease::Linear))
                 ->OnComplete(q.Note("done"));
    Frames(3);
    // The object goes at once, between two frames and 0.3 s into its move, so the sequence must
    // skip it from the very next frame on.
    DestroyImmediate(doomed.Get());
    Frames(7);
    // The 3 frames before and the 7 after make the full second: losing one child neither shortens
    // the sequence nor holds back its completion.
    EXPECT_EQ(other->transform().LocalPosition().x, 10.0f);
    EXPECT_EQ(q.Count("done"), 1);

    // A sequence with a target goes with it.
    auto owner = GameObject::Create("Owner");
    // The interval alone would keep this sequence busy for 5 s, so being inactive after two frames
    // can only come from the loss of its owner.
    auto owned = Tweens::NewSequence()->AppendInterval(5)->SetTarget(owner.Get());
    Frames(1);
    DestroyImmediate(owner.Get());
    Frames(1);
    EXPECT_FALSE(owned->IsActive());
}

TEST_F(TweenTargetTest, ControlByTargetAndPart) {
    Probe alpha;
    auto move = Tweens::MoveLocal(*child, {10, 0, 0}, 1)->OnComplete(alpha.Note("move done"));
    auto scale = Tweens::Scale(*child, 2.0f, 1);
    // The fade writes into the probe, not into the child. The target and part given here serve for
    // lookup only, which lets a value tween be controlled along with the object's own tweens.
    auto fade = Tweens::To(alpha.Get(), alpha.Set(), 1, 1)->SetTarget(child.Get(), TweenPart::Color);
    // This tween belongs to the parent and is the control sample: nothing done to the child below
    // may stop it, although the two objects are linked.
    auto elsewhere = Tweens::MoveLocalX(*parent, 0, 1);
    Frames(2);
    EXPECT_TRUE(Tweens::IsTweening(child.Get()));
    EXPECT_TRUE(Tweens::IsTweening(child.Get(), TweenPart::Color));
    // The child has running tweens, but none with this part, so the part narrows the search.
    EXPECT_FALSE(Tweens::IsTweening(child.Get(), TweenPart::Size));

    // Stop the position and scale tweens, keep the fade.
    EXPECT_EQ(Tweens::Kill(child.Get(), false, TweenPart::Transform), 2);
    EXPECT_FALSE(move->IsActive());
    EXPECT_FALSE(scale->IsActive());
    EXPECT_TRUE(fade->IsActive());
    // The second argument of Kill was false, so the move stopped where it was and its completion
    // was not called.
    EXPECT_EQ(alpha.Count("move done"), 0);

    EXPECT_EQ(Tweens::Pause(child.Get()), 1);
    // A paused tween does not count as tweening, yet it is still held: the Play call that follows
    // finds it and returns 1.
    EXPECT_FALSE(Tweens::IsTweening(child.Get()));
    EXPECT_EQ(Tweens::Play(child.Get()), 1);
    EXPECT_EQ(Tweens::Rewind(child.Get()), 1);
    // Rewind takes the fade from its 0.2 s back to the start value without waiting for a frame.
    EXPECT_EQ(alpha.value, 0.0f);
    EXPECT_EQ(Tweens::Restart(child.Get()), 1);
    Frames(1);
    // 1 - (1 - 0.1)^2 = 0.19. Had the restart carried on from the earlier 0.2 s, the value at 0.3
    // s would be 0.51.
    EXPECT_NEAR(alpha.value, 0.19f, 1e-3f);  // out-quad at 0.1 s

    // Complete the target's running tweens: they jump to the end and completion fires.
    auto again = Tweens::MoveLocalY(*child, 30, 1)->OnComplete(alpha.Note("y done"));
    // The two are the fade and the new y move; the first move and the scale were killed above and
    // no longer count.
    EXPECT_EQ(Tweens::Complete(child.Get()), 2);
    EXPECT_EQ(alpha.value, 1.0f);
    EXPECT_EQ(child->transform().LocalPosition().y, 30.0f);
    EXPECT_EQ(alpha.Count("y done"), 1);
    // Completed tweens are out of reach at once, with no frame in between, so a second call finds
    // none and fires no callback again.
    EXPECT_EQ(Tweens::Complete(child.Get()), 0);
    EXPECT_FALSE(Tweens::IsTweening(child.Get()));
    EXPECT_TRUE(Tweens::IsTweening(parent.Get()));
    EXPECT_TRUE(elsewhere->IsActive());
    // A null target matches nothing. It does not mean all tweens, as the parent's tween is still
    // running here and the count is 0.
    EXPECT_EQ(Tweens::Kill(nullptr), 0);
}

TEST_F(TweenTargetTest, ControlByIdAndAll) {
    Probe p;
    // A panel's tween is known by the instance number and a word.
    const std::string panelId = std::to_string(child->InstanceId()) + "panelTween";
    auto a = Tweens::To(p.Get(), p.Set(), 10, 1)->SetId(panelId)->OnComplete(p.Note("a done"));
    // The number is also the beginning of the text id above. The two must not be mixed up: killing
    // by text leaves this tween alone, as the pause by number then shows.
    auto b = Tweens::To(p.Get(), p.Set(), 10, 1)->SetId(child->InstanceId());
    auto c = Tweens::To(p.Get(), p.Set(), 10, 1)->SetId("other");
    EXPECT_TRUE(Tweens::IsTweeningById(panelId));
    EXPECT_EQ(Tweens::KillById(panelId), 1);
    EXPECT_FALSE(a->IsActive());
    EXPECT_EQ(p.Count("a done"), 0);
    EXPECT_EQ(Tweens::PauseById(child->InstanceId()), 1);
    EXPECT_FALSE(b->IsPlaying());
    // Paused tweens are left out of the search by id in the same way as by target.
    EXPECT_FALSE(Tweens::IsTweeningById(child->InstanceId()));
    EXPECT_EQ(Tweens::PlayById(child->InstanceId()), 1);
    EXPECT_EQ(Tweens::CompleteById("other"), 1);
    EXPECT_FALSE(c->IsActive());
    EXPECT_EQ(Tweens::KillById("nothing"), 0);
    // Only the tween with the number id is left: the first was killed and the third completed.
    EXPECT_EQ(Tweens::PlayingCount(), 1);

    // Everything at once: complete every running tween of the program, or kill them all.
    Probe q;
    for (int i = 0; i < 3; ++i) Tweens::To(q.Get(), q.Set(), 5, 1)->OnComplete(q.Note("done"));
    Tweens::To(q.Get(), q.Set(), 5, 1)->SetLoops(-1);
    // Five are the tween left over from the first half, the three with a callback and the endless
    // one. An endless tween can be completed too, and it is counted.
    EXPECT_EQ(Tweens::CompleteAll(), 5);
    EXPECT_EQ(q.Count("done"), 3);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    for (int i = 0; i < 3; ++i) Tweens::To(q.Get(), q.Set(), 5, 1)->OnComplete(q.Note("done"));
    Tweens::KillAll();
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    // The count stays at 3 from the round before, since killing does not call the completion
    // handlers.
    EXPECT_EQ(q.Count("done"), 3);
}

// The number of swings is vibrato times duration, rounded: 10 a second for 1 s gives 10, while 2 a
// second for 0.3 s gives 0.6 and so 1, too few to swing back.
struct PunchCase {
    float elasticity;
    int vibrato;
    float duration;
};

// Punches of fewer than three swings go out and straight back.
bool SwingsBack(const PunchCase& c) { return std::lround(c.vibrato * c.duration) >= 3; }

TEST_F(TweenTargetTest, PunchesSwingOutAndComeBackExactly) {
    const PunchCase cases[] = {{1, 10, 1}, {0.5f, 10, 1}, {0, 4, 1}, {1, 2, 0.3f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "elasticity " << c.elasticity << " vibrato " << c.vibrato);
        // The y scale starts at 1.5 so that a punch writing 1 to an axis it should leave alone
        // would be noticed.
        child->transform().SetLocalScale(Vec3{1, 1.5f, 1});
        auto t = Tweens::PunchScale(*child, Vec3{0.5f, 0, 0}, c.duration, c.vibrato, c.elasticity);
        // Both extremes are measured from the starting x scale of 1, so least stays 0 for a punch
        // that never goes below its start.
        float most = 0, least = 0;
        while (t->IsActive()) {
            // Steps of a sixtieth are needed to catch the peaks. At 0.1 s a frame, ten swings in
            // one second would get about one sample each.
            Frames(1, 1.0 / 60.0);
            Vec3 s = child->transform().LocalScale();
            most = std::max(most, s.x - 1);
            least = std::min(least, s.x - 1);
            EXPECT_EQ(s.y, 1.5f);  // untouched axis
        }
        // Compared exactly: a punch that came back with a rounding error would make the object
        // drift when punched often.
        EXPECT_EQ(child->transform().LocalScale(), (Vec3{1, 1.5f, 1}));
        EXPECT_NEAR(most, 0.5f, 0.02f);                   // the first swing reaches the strength
        // With strength 0.5 and elasticity 0.5 the swing back may reach -0.25; with elasticity 0
        // it may not go below the start, apart from rounding.
        EXPECT_GE(least, -0.5f * c.elasticity - 1e-4f);   // the swings back are held by elasticity
        // The lower limit alone would also pass if nothing swung back. This asks for a real swing,
        // and only from cases that have one: elasticity 0 and the single-swing case are left out.
        if (c.elasticity > 0 && SwingsBack(c)) {
            EXPECT_LT(least, -0.05f * c.elasticity);
        }
    }
    child->transform().SetLocalPosition({1, 2, 3});
    Tweens::PunchPosition(*child, {0, 10, 0}, 0.5f);
    Frames(2, 1.0 / 60.0);
    // After two short frames y is already above its start of 2, so the first swing goes in the
    // direction of the punch.
    EXPECT_GT(child->transform().LocalPosition().y, 2.0f);
    Frames(60, 1.0 / 60.0);
    EXPECT_EQ(child->transform().LocalPosition(), (Vec3{1, 2, 3}));

    child->transform().SetLocalRotationZ(30);
    Tweens::PunchRotation(*child, 15, 0.4f, 5);
    Frames(60, 1.0 / 60.0);
    EXPECT_EQ(child->transform().LocalRotationZ(), 30.0f);
}

TEST_F(TweenTargetTest, ShakesStayWithinTheirStrengthAndEndWhereTheyStarted) {
    child->transform().SetLocalPosition({5, 5, 0});
    auto t = Tweens::ShakePosition(*child, {4, 2, 0}, 1, 10);
    // Keeps the widest x offset, because a shake that did not move at all would also pass the
    // limits in the loop.
    float spread = 0;
    while (t->IsActive()) {
        Frames(1, 1.0 / 60.0);
        Vec3 d = child->transform().LocalPosition() - Vec3{5, 5, 0};
        EXPECT_LE(std::fabs(d.x), 4.0f + 1e-4f);
        EXPECT_LE(std::fabs(d.y), 2.0f + 1e-4f);
        // An axis with strength 0 must not move by even a rounding error.
        EXPECT_EQ(d.z, 0.0f);
        spread = std::max(spread, std::fabs(d.x));
    }
    EXPECT_GT(spread, 1.0f);
    EXPECT_EQ(child->transform().LocalPosition(), (Vec3{5, 5, 0}));

    // The pattern is fixed: the same shakes after a reset move the same way, and the
    // game's random numbers are untouched.
    auto path = [&] {
        std::vector<float> xs;
        // The reset puts the tween system in the same state before both runs; without it the
        // second shake would not be the first one after a reset.
        Tweens::Reset();
        child->transform().SetLocalScale(1);
        Tweens::ShakeScale(*child, {1, 1, 1}, 0.5f);
        // Thirty sixtieths are the full 0.5 s, so the samples cover the whole shake and the scale
        // is back at 1 afterwards.
        for (int i = 0; i < 30; ++i) {
            Frames(1, 1.0 / 60.0);
            xs.push_back(child->transform().LocalScale().x);
        }
        return xs;
    };
    // The two runs are compared sample by sample and exactly, so one differing value in 30 fails
    // the test.
    EXPECT_EQ(path(), path());
    EXPECT_EQ(child->transform().LocalScale(), Vec3::One());

    child->transform().SetLocalRotationZ(0);
    Tweens::ShakeRotation(*child, 10, 0.5f, 10, false);
    Frames(40, 1.0 / 60.0);
    EXPECT_EQ(child->transform().LocalRotationZ(), 0.0f);
}

TEST_F(TweenTargetTest, JumpsHopOnTheWayToTheirEnd) {
    auto obj = GameObject::Create("Jumper");
    obj->transform().SetPosition({0, 0, 0});
    Tweens::Jump(*obj, {10, 0, 0}, 3, 2, 1)->SetEase(Ease::Linear);
    // The frame numbers count from the start of the jump, not from the previous point.
    struct Point {
        int frames;
        float x, y;
    };
    // Two hops of height 3: tops at a quarter and three quarters of the way.
    const Point points[] = {{25, 2.5f, 3}, {50, 5, 0}, {75, 7.5f, 3}, {100, 10, 0}};
    int done = 0;
    for (const auto& pt : points) {
        // Only the frames still missing are run: for the second point 50 - 25 = 25, which makes
        // 0.5 s in total.
        Frames(pt.frames - done, 0.01);
        done = pt.frames;
        SCOPED_TRACE(pt.frames);
        EXPECT_NEAR(obj->transform().Position().x, pt.x, 1e-3f);
        EXPECT_NEAR(obj->transform().Position().y, pt.y, 1e-3f);
    }
    EXPECT_EQ(obj->transform().Position(), (Vec3{10, 0, 0}));

    // A hop in place in local space, 20 up.
    Tweens::LocalJump(*child, {1, 2, 3}, 20, 1, 0.5f)->SetEase(Ease::Linear);
    // Start and end are the same point, so only the hop moves the child. After 0.25 s of 0.5 s it
    // is at the top, 2 + 20 = 22, and the parent's scale plays no part.
    Frames(25, 0.01);
    EXPECT_NEAR(child->transform().LocalPosition().y, 22.0f, 1e-3f);
    Frames(25, 0.01);
    EXPECT_EQ(child->transform().LocalPosition(), (Vec3{1, 2, 3}));
}

TEST_F(TweenTargetTest, OverBrightColoursFlashDownToTheirColour) {
    Color c = Color::White();
    // Both functions refer to the local colour, so the tween has to be over before this test
    // returns. It is, after ten frames.
    auto get = [&] { return c; };
    auto set = [&](Color v) { c = v; };
    Tweens::FromTo(get, set, Color{12, 12, 12, 1}, Color{0.5f, 0.25f, 1, 1}, 1)->SetEase(Ease::Linear);
    EXPECT_EQ(c, (Color{12, 12, 12, 1}));
    Frames(5);
    // Half way from 12 to 0.5 is 6.25, and from 12 to 0.25 is 6.125. Values above 1 must pass
    // through unclamped.
    EXPECT_NEAR(c.r, 6.25f, 1e-3f);
    EXPECT_NEAR(c.g, 6.125f, 1e-3f);
    Frames(5);
    EXPECT_EQ(c, (Color{0.5f, 0.25f, 1, 1}));

    // From three times white.
    Color d{0.2f, 0.4f, 0.6f, 1};
    Tweens::To([&] { return d; }, [&](Color v) { d = v; }, Color{3, 3, 3, 1}, 0.5f)->From();
    // From swaps the ends: the given colour is written at once and the colour found before becomes
    // the goal.
    EXPECT_EQ(d, (Color{3, 3, 3, 1}));
    Frames(5);
    EXPECT_EQ(d, (Color{0.2f, 0.4f, 0.6f, 1}));

    // Two-component values too.
    Vec2 v{0, 0};
    Tweens::To([&] { return v; }, [&](Vec2 x) { v = x; }, Vec2{4, -4}, 1)->SetEase(Ease::Linear);
    Frames(5);
    EXPECT_NEAR(v.x, 2.0f, 1e-4f);
    EXPECT_NEAR(v.y, -2.0f, 1e-4f);
}

// --- By-target and by-id lookups: what each call finds, and in which order it acts ---

struct LookupCase {
    const char* what;
    std::function<void(std::vector<std::string>&)> run;
    std::vector<std::string> expected;
};

// The text is copied into the callback but the journal is only referred to, so the journal must
// live as long as the callback can still fire.
std::function<void()> Noting(std::vector<std::string>& j, std::string what) {
    return [&j, what] { j.push_back(what); };
}
// The call whose result is noted runs before this function is entered. Callbacks it fires
// therefore stand before its own line, as in "killed", "kill B 1". Yes and no answers are written
// as 1 and 0.
void Note(std::vector<std::string>& j, const std::string& what, long long n) {
    j.push_back(what + " " + std::to_string(n));
}
// A tween that only waits: it changes no value and has no target or id until a case gives it one.
TweenPtr Idle(float seconds = 1) { return Tweens::Delay(seconds); }

TEST_F(TweenTargetTest, LookupsFindTheTweensOfTheirKeyInCreationOrder) {
    const LookupCase cases[] = {
        {"a tween moved to another target is found under the new one only",
         [](std::vector<std::string>& j) {
             auto a = GameObject::Create("A");
             auto b = GameObject::Create("B");
             auto t = Idle()->SetTarget(a.Get())->OnKill(Noting(j, "killed"));
             t->SetTarget(b.Get());
             Note(j, "kill A", Tweens::Kill(a.Get()));
             Note(j, "tweening A", Tweens::IsTweening(a.Get()));
             Note(j, "tweening B", Tweens::IsTweening(b.Get()));
             Note(j, "kill B", Tweens::Kill(b.Get()));
         },
         {"kill A 0", "tweening A 0", "tweening B 1", "killed", "kill B 1"}},
        {"by target: creation order, not the order the targets were set",
         [](std::vector<std::string>& j) {
             auto x = GameObject::Create("X");
             auto first = Idle()->OnComplete(Noting(j, "first"));
             auto second = Idle()->OnComplete(Noting(j, "second"));
             // The targets are set in reverse, so a list kept in the order of these calls would
             // complete the second tween first.
             second->SetTarget(x.Get());
             first->SetTarget(x.Get());
             Note(j, "complete", Tweens::Complete(x.Get()));
         },
         {"first", "second", "complete 2"}},
        {"by id: creation order, not the order the ids were set",
         [](std::vector<std::string>& j) {
             auto first = Idle()->OnComplete(Noting(j, "first"));
             auto second = Idle()->OnComplete(Noting(j, "second"));
             second->SetId(7);
             first->SetId(7);
             // True completes the tweens on the way out, so here the completion handlers note the
             // order.
             Note(j, "kill", Tweens::KillById(7, true));
         },
         {"first", "second", "kill 2"}},
        {"a completion that kills the target's next tween",
         [](std::vector<std::string>& j) {
             auto x = GameObject::Create("X");
             // Declared ahead of the first tween because that tween's callback refers to it; it is
             // filled in before Complete runs the callback.
             TweenPtr second;
             Idle()->SetTarget(x.Get())->OnComplete([&j, &second] {
                 j.push_back("first");
                 // This ends a tween that the running Complete call has yet to reach. It must then
                 // be passed over: no completion for it, and a count of 1.
                 second->Kill();
             });
             second = Idle()->SetTarget(x.Get())->OnComplete(Noting(j, "second"))->OnKill(Noting(j, "second killed"));
             Note(j, "complete", Tweens::Complete(x.Get()));
             Note(j, "tweening", Tweens::IsTweening(x.Get()));
         },
         {"first", "second killed", "complete 1", "tweening 0"}},
        {"a tween created from a callback in the frame is found at once and plays from the next frame",
         [](std::vector<std::string>& j) {
             auto x = GameObject::Create("X");
             x->transform().SetLocalPosition({0, 0, 0});
             // The delay is one frame long, so its callback runs inside the first frame and the
             // move is created while that frame is still being worked through.
             Tweens::Delay(0.1f)->OnComplete([&j, x] {
                 Tweens::MoveLocalX(*x, 10, 1)->SetEase(Ease::Linear);
                 Note(j, "tweening inside", Tweens::IsTweening(x.Get()));
             });
             Engine::RunFrames(1, kTweenFrame);
             Note(j, "x after its frame", std::lround(x->transform().LocalPosition().x));
             Engine::RunFrames(1, kTweenFrame);
             // One frame of 0.1 s on a 1 s linear move to 10 gives x = 1; rounding to a whole
             // number hides float noise.
             Note(j, "x a frame later", std::lround(x->transform().LocalPosition().x));
         },
         {"tweening inside 1", "x after its frame 0", "x a frame later 1"}},
        {"ended tweens are not found, even before the frame drops them",
         [](std::vector<std::string>& j) {
             auto x = GameObject::Create("X");
             Idle()->SetTarget(x.Get())->SetId("fade")->SetId(3)->Complete();
             // No frame has run since Complete, so the lookups must judge by the tween's state and
             // not by whether it was cleared away.
             Note(j, "tweening", Tweens::IsTweening(x.Get()));
             Note(j, "kill", Tweens::Kill(x.Get()));
             Note(j, "kill text id", Tweens::KillById("fade"));
             Note(j, "kill number id", Tweens::KillById(3));
             Idle()->SetTarget(x.Get())->SetId("fade");
             Note(j, "kill the new one", Tweens::KillById("fade"));
         },
         {"tweening 0", "kill 0", "kill text id 0", "kill number id 0", "kill the new one 1"}},
        {"tweens inside a sequence are controlled through their sequence only",
         [](std::vector<std::string>& j) {
             auto x = GameObject::Create("X");
             auto owner = GameObject::Create("Owner");
             auto child = Tweens::MoveLocalX(*x, 5, 1)->SetId(3)->SetId("step");
             Tweens::NewSequence()->Append(child)->SetTarget(owner.Get())->SetId("steps");
             child->SetTarget(owner.Get());  // set after it went in: still not on its own
             Note(j, "tweening x", Tweens::IsTweening(x.Get()));
             Note(j, "kill x", Tweens::Kill(x.Get()));
             Note(j, "kill child ids", Tweens::KillById(3) + Tweens::KillById("step"));
             // The child has the same target by now, yet the count is 1: only the sequence itself
             // answers.
             Note(j, "pause owner", Tweens::Pause(owner.Get()));
             Engine::RunFrames(1, kTweenFrame);
             // The 0 means paused, not gone, since Play still finds the sequence afterwards.
             Note(j, "sequence by id", Tweens::IsTweeningById("steps"));
             Note(j, "play owner", Tweens::Play(owner.Get()));
         },
         {"tweening x 0", "kill x 0", "kill child ids 0", "pause owner 1", "sequence by id 0", "play owner 1"}},
        {"text and number ids are apart, and an id can change",
         [](std::vector<std::string>& j) {
             auto text = Idle()->SetId("5")->OnKill(Noting(j, "text killed"));
             auto number = Idle()->SetId(5)->OnKill(Noting(j, "number killed"));
             Note(j, "kill \"5\"", Tweens::KillById("5"));
             Note(j, "tweening 5", Tweens::IsTweeningById(5));
             // A new number replaces the old one, so the tween is found under 6 and no longer
             // under 5.
             number->SetId(6);
             Note(j, "kill 5", Tweens::KillById(5));
             Note(j, "kill 6", Tweens::KillById(6));
             auto renamed = Idle()->SetId("a")->SetId("b");
             Note(j, "kill a", Tweens::KillById("a"));
             Note(j, "kill empty", Tweens::KillById(""));
             Note(j, "kill b", Tweens::KillById("b"));
         },
         {"text killed", "kill \"5\" 1", "tweening 5 1", "kill 5 0", "number killed", "kill 6 1", "kill a 0",
          "kill empty 0", "kill b 1"}},
        {"kill then tween again, object by object, in one frame",
         [](std::vector<std::string>& j) {
             std::vector<Handle<GameObject>> tiles;
             for (int i = 0; i < 3; ++i) {
                 tiles.push_back(GameObject::Create("Tile"));
                 Tweens::MoveLocalY(*tiles.back(), 5, 1)->OnKill(Noting(j, "old " + std::to_string(i)));
             }
             Engine::RunFrames(1, kTweenFrame);
             int killed = 0;
             for (auto& t : tiles) {
                 // Each object loses its tween and gets a new one before the next is looked up, so
                 // the lists change while the loop is still using them.
                 killed += Tweens::Kill(t.Get());
                 Tweens::MoveLocalY(*t, -5, 1);
             }
             Note(j, "killed", killed);
             // The killed tweens drop out of the count right away; only the three new ones are
             // left although no frame has run.
             Note(j, "running", Tweens::ActiveCount());
             Note(j, "tweening the last", Tweens::IsTweening(tiles.back().Get()));
         },
         {"old 0", "old 1", "old 2", "killed 3", "running 3", "tweening the last 1"}},
        {"keys whose tweens all ended are found again when tweened again, also past the emptied keys kept",
         [](std::vector<std::string>& j) {
             // More objects than the manager keeps empty lists for (1024).
             constexpr int kObjects = 1100;
             std::vector<Handle<GameObject>> objects;
             for (int i = 0; i < kObjects; ++i) {
                 objects.push_back(GameObject::Create("Tile"));
                 // The tween holds a text id and a number id together: all share "wave", while the
                 // number is its own. Counting from 0 makes zero an ordinary id.
                 Idle()->SetTarget(objects.back().Get())->SetId("wave")->SetId(i);
             }
             Note(j, "completed", Tweens::CompleteAll());
             // This frame lets the ended tweens be dropped, which leaves their targets and ids
             // without any tween before they are used again.
             Engine::RunFrames(1, kTweenFrame);
             for (int i = 0; i < kObjects; ++i) Idle()->SetTarget(objects[static_cast<std::size_t>(i)].Get())->SetId("wave")->SetId(i);
             int found = 0;
             for (int i = 0; i < kObjects; ++i)
                 found += Tweens::IsTweening(objects[static_cast<std::size_t>(i)].Get()) && Tweens::IsTweeningById(i) ? 1 : 0;
             Note(j, "found", found);
             Note(j, "kill the wave", Tweens::KillById("wave"));
             Engine::RunFrames(1, kTweenFrame);
             Note(j, "kill the first", Tweens::Kill(objects.front().Get()));
             Idle()->SetTarget(objects.front().Get())->SetId(0);
             Note(j, "kill the first again", Tweens::Kill(objects.front().Get()));
             // The same tween was just killed through its target, so its number must not find it
             // again.
             Note(j, "kill 0", Tweens::KillById(0));
         },
         {"completed 1100", "found 1100", "kill the wave 1100", "kill the first 0", "kill the first again 1", "kill 0 0"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Some cases leave tweens running, and these would show up in the counts of the next case.
        ResetWorld();
        std::vector<std::string> journal;
        c.run(journal);
        EXPECT_EQ(journal, c.expected);
    }
}

}  // namespace
}  // namespace qm::test
