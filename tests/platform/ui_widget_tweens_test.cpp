/*
 * Checks the tweens that animate a sprite's colour and alpha and a panel's alpha. A table pairs
 * each tween with a reader for the value it drives, and one loop starts it, samples it halfway,
 * then completes it by object and part. A second test destroys the widget while its tween runs.
 * Both step time with Frames, where 5 frames make half of the tweens' duration of 1.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/GameObject.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/WidgetTweens.h"
#include "tests/platform/tween_test_support.h"

namespace qm::test {
namespace {

class WidgetTweensTest : public TweenTest {};

// The alpha and colour tweens of widgets and panels: each reads its widget's value when it
// starts, writes it every frame and targets the widget's object.
TEST_F(WidgetTweensTest, AlphaAndColourTweensDriveTheirWidgetAndTargetItsObject) {
    struct Case {
        const char* what;
        std::function<TweenPtr(Sprite&, Panel&)> start;
        // The panel reader packs the panel's alpha into a colour with zero red, green and blue, so
        // one set of comparisons serves both widgets.
        std::function<Color(const Sprite&, const Panel&)> read;
        Color half, end;  // linear, after half the duration and at the end
    };
    const auto spriteColour = [](const Sprite& s, const Panel&) { return s.GetColor(); };
    // A tween without a start begins at the value set in the loop: sprite alpha runs from 0.8 to 0
    // and is 0.4 halfway, panel alpha runs from 0.25 to 1 and is 0.625.
    const Case cases[] = {
        {"sprite alpha", [](Sprite& s, Panel&) { return WidgetTweens::Alpha(s, 0, 1); }, spriteColour,
         {0.2f, 0.4f, 0.6f, 0.4f}, {0.2f, 0.4f, 0.6f, 0}},
        {"sprite alpha from a start", [](Sprite& s, Panel&) { return WidgetTweens::Alpha(s, 0, 1, 1); }, spriteColour,
         {0.2f, 0.4f, 0.6f, 0.5f}, {0.2f, 0.4f, 0.6f, 1}},
        {"sprite colour", [](Sprite& s, Panel&) { return WidgetTweens::ColorTo(s, Color{1, 0, 0.6f, 0}, 1); },
         spriteColour, {0.6f, 0.2f, 0.6f, 0.4f}, {1, 0, 0.6f, 0}},
        {"sprite colour from a start",
         [](Sprite& s, Panel&) { return WidgetTweens::ColorTo(s, Color{0, 0, 0, 1}, Color{1, 1, 1, 1}, 1); },
         spriteColour, {0.5f, 0.5f, 0.5f, 1}, {1, 1, 1, 1}},
        {"panel alpha", [](Sprite&, Panel& p) { return WidgetTweens::Alpha(p, 1, 1); },
         [](const Sprite&, const Panel& p) { return Color{0, 0, 0, p.Alpha()}; }, {0, 0, 0, 0.625f}, {0, 0, 0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetWorld();
        auto object = GameObject::Create("Widget");
        auto* sprite = object->AddComponent<Sprite>();
        auto* panel = object->AddComponent<Panel>();
        sprite->SetColor({0.2f, 0.4f, 0.6f, 0.8f});
        panel->SetAlpha(0.25f);
        // The halfway values are plain averages, which holds for linear easing only.
        TweenPtr t = c.start(*sprite, *panel)->SetEase(Ease::Linear);
        EXPECT_EQ(t->Target(), object.Get());
        EXPECT_EQ(t->Part(), TweenPart::Color);
        Frames(5);
        const Color half = c.read(*sprite, *panel);
        EXPECT_NEAR(half.r, c.half.r, 1e-5f);
        EXPECT_NEAR(half.g, c.half.g, 1e-5f);
        EXPECT_NEAR(half.b, c.half.b, 1e-5f);
        EXPECT_NEAR(half.a, c.half.a, 1e-5f);
        // A count of 1 shows that the tween was still running and can be found by its object and
        // part.
        EXPECT_EQ(Tweens::Complete(object.Get(), TweenPart::Color), 1);
        EXPECT_EQ(c.read(*sprite, *panel), c.end);
    }
}

TEST_F(WidgetTweensTest, ATweenWhoseWidgetIsGoneWritesNothingAndEnds) {
    auto object = GameObject::Create("Widget");
    auto* sprite = object->AddComponent<Sprite>();
    // A second sprite on the same object, which a tween that looked its widget up again through
    // the object could hit by mistake.
    auto* other = object->AddComponent<Sprite>();
    other->SetColor({0.5f, 0.5f, 0.5f, 1});
    TweenPtr t = WidgetTweens::ColorTo(*sprite, Color{0, 0, 0, 0}, 1);
    DestroyImmediate(sprite);
    // One frame past the duration, so the tween has had time to end.
    Frames(11);
    EXPECT_FALSE(t->IsActive());
    EXPECT_EQ(other->GetColor(), (Color{0.5f, 0.5f, 0.5f, 1})) << "the object's other widget is left alone";
}

}  // namespace
}  // namespace qm::test
