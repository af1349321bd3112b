/*
 * Drives the popup helper on a live scene and checks what a player would notice: which object
 * appears under which nest, its scale, place and name, the sounds started, and how buttons answer
 * touches. A popup comes from a template registered under a path, is loaded under a nest, grows in
 * over one shared blackout and leaves by a tweened or an instant close. The nest, the blackout and
 * the press-animation host are reached through static calls, so the order of set-up and
 * destruction inside a test matters. Time moves on through Frames, so a check placed before it
 * sees the immediate effect and one placed after it sees the tweened effect.
 */
#include <any>
#include <string>
#include <vector>

#include "platform/tween/Tweens.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Sprite.h"
#include "shell/util/MoveAnimBtnHelp.h"
#include "shell/popups/PopupLayout.h"
#include "shell/util/PunchScaleHelp.h"
#include "shell/util/ScreenX.h"
#include "tests/app/app_test_support.h"

namespace qm::test {
namespace {

using P = Enums::Popups;

// Popups built by the shell's templates, and plain ones built here.
class Popups : public GamePopupTest {
protected:
    // The base set-up runs first. The template is registered again for each test, so a test may
    // put its own under the same path without changing what the next one loads.
    void SetUp() override {
        GamePopupTest::SetUp();
        // A bare popup without an intro of its own, its template drawn at a scale of 0.3.
        Templates::Register("UI/Popups/TestTable", [](GameObject& r) {
            r.AddComponent<PopupHelper>();
            r.transform().SetLocalScale(0.3f);
        });
    }
    // A two-layer button (widget 200 x 80, shadow 8 below the face) under the camera.
    GameObject* Button(const std::string& name = "Button") {
        return PopupLayout::AddButton(*camera, name, "Press", {0, -200, 0}, 200, 80, "green", 1);
    }
    // The layers are found by child name, which is what makes a button two-layered for these
    // tests.
    static GameObject* Face(GameObject* b) { return b->FindChild("Face"); }
    static GameObject* Shadow(GameObject* b) { return b->FindChild("Shadow"); }
    // The height is local to the parent, so a layer's value does not depend on where the button
    // stands.
    static float Y(GameObject* o) { return o->transform().LocalPosition().y; }
    // The press-animation host, as the lobby screen registers itself.
    PopupHelper* Host() {
        auto* h = GameObject::Create("Lobby", camera)->AddComponent<PopupHelper>();
        // The explicit call registers the host at once, so a test can press a button without
        // running a frame first.
        h->SetupHelper();
        return h;
    }
};

TEST_F(Popups, EveryKindLoadsFromItsTemplateUnderTheNestNamedAfterTheKindAtScaleOne) {
    ASSERT_FALSE(PopupTemplates::Kinds().empty());
    for (P kind : PopupTemplates::Kinds()) {
        const std::string name = Enums::ToString(kind);
        // Asking for the base type accepts any component, where asking for a PopupHelper would not
        // fit the plain kinds.
        SCOPED_TRACE(name);
        // Most kinds are PopupHelpers; a plain component (the stall unlock speech) loads the same way.
        Behaviour* popup = PopupHelper::LoadPopup<Behaviour>(kind, nullptr);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->gameObject().Name(), name) << "no \"(Clone)\"";
        EXPECT_EQ(popup->gameObject().Parent(), nest);
        EXPECT_EQ(popup->transform().LocalScale(), (Vec3{1, 1, 1}));
        EXPECT_EQ(popup->gameObject().Path(), "UI Root/Camera/PopupNest/" + name);
        // Destroy is deferred, so a frame is run to let this popup go before the next kind loads.
        Destroy(&popup->gameObject());
        Frames(1);
    }
}

TEST_F(Popups, LoadingPlaysTheSlideSoundOnceAtItsPitchRangeAndSetsScaleOne) {
    PopupHelper* popup = PopupHelper::LoadPopup(P::TestTable, nullptr);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->gameObject().Name(), "TestTable");
    EXPECT_EQ(popup->transform().LocalScale(), (Vec3{1, 1, 1})) << "the template's own scale is not kept";
    Frames(5);
    EXPECT_EQ(Plays(AudioConfig::SlideSoft), 1);
    // The count of one above guarantees that this loop meets an event to check; other clips and
    // other event kinds are passed over.
    for (const AudioEvent& e : AudioDevice::Events()) {
        if (e.kind != AudioEvent::Kind::Start || e.clip != ClipName(AudioConfig::SlideSoft)) continue;
        EXPECT_GE(e.pitch, 0.95f);
        EXPECT_LE(e.pitch, 1.2f);
        EXPECT_FLOAT_EQ(e.volume, 0.65f);
    }
    // The typed form hands back the component asked for.
    UI_ItemPopup* item = PopupHelper::LoadPopup<UI_ItemPopup>(P::ItemPopup, nullptr);
    ASSERT_NE(item, nullptr);
    // The instance is already set when the load returns, with no frame in between.
    EXPECT_EQ(item, UI_ItemPopup::Instance().Get());
}

TEST_F(Popups, AKindWithoutATemplateGivesNothingAndPlaysNothing) {
    // This kind has no registered template. The load must fail before it attaches or plays
    // anything, and the frames below would show a sound started late.
    PopupHelper* popup = PopupHelper::LoadPopup(P::Tutorial, nullptr);
    EXPECT_EQ(popup, nullptr);
    EXPECT_EQ(nest->ChildCount(), 0);
    Frames(5);
    EXPECT_EQ(Plays(AudioConfig::SlideSoft), 0);
}

TEST_F(Popups, TheNestIsTheOneGivenElseThePopupNestElseTheObjectOfThatName) {
    GameObject* other = GameObject::Create("Other", camera).Get();
    // A nest passed in serves that one load and does not replace the stored one, as the next check
    // shows.
    EXPECT_EQ(PopupHelper::LoadPopup(P::TestTable, other)->gameObject().Parent(), other);
    // Found by name while unset, and kept.
    EXPECT_EQ(PopupHelper::PopupNest(), nest);
    PopupHelper::SetPopupNest(other);
    EXPECT_EQ(PopupHelper::LoadPopup(P::TestTable, nullptr)->gameObject().Parent(), other);

    // Both steps are needed: with only the stored nest cleared, the lookup by name would find the
    // object again. The destruction is immediate because the load follows in the same frame.
    PopupHelper::SetPopupNest(nullptr);
    DestroyImmediate(nest);
    // The capture must exist before the load, or the warning would be missed.
    LogCapture log;
    EXPECT_EQ(PopupHelper::LoadPopup(P::TestTable, nullptr), nullptr) << "a scene without a nest";
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "NO POPUP NEST FOR TestTable"));
}

TEST_F(Popups, ShowPopupReactivatesTheOneUnderTheNestAndLoadsOnlyOnce) {
    PopupHelper::ShowPopup(P::TestTable, nullptr);
    ASSERT_EQ(nest->ChildCount(), 1);
    GameObject* first = nest->Child(0);
    // An inactive popup still counts as present: it is woken again, not joined by a second copy.
    first->SetActive(false);
    PopupHelper::ShowPopup(P::TestTable, nullptr);
    EXPECT_EQ(nest->ChildCount(), 1);
    EXPECT_TRUE(first->ActiveSelf());
}

// Counts the wakes of the objects it is on.
struct Probe : Behaviour {
    // The counter is shared by every probe in the process, so a test sets it to zero before it
    // counts.
    static inline int awakes = 0;
    void Awake() override { ++awakes; }
};

// A kind's copy built ahead wakes nothing until it is loaded; the load attaches that copy
// (no second build) placed and named as a fresh one; the next load builds again; a copy whose
// owner has gone is never attached.
TEST_F(Popups, ACopyBuiltAheadWakesOnlyWhenLoadedAndOnlyWhileItsOwnerLives) {
    int builds = 0;
    // This replaces the template from the set-up. It holds a local by reference, so it must not
    // run after the test has returned.
    Templates::Register("UI/Popups/TestTable", [&builds](GameObject& r) {
        ++builds;
        r.AddComponent<PopupHelper>();
        // The probe sits on a child, so the count shows that the parts of the copy stay asleep
        // too, not just its root.
        GameObject::Create("Part", &r)->AddComponent<Probe>();
        r.transform().SetLocalScale(0.3f);
    });
    Probe::awakes = 0;
    GameObject* owner = GameObject::Create("Battle", camera).Get();
    PopupHelper::BuildAhead(P::TestTable, *owner);
    Frames(3);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(Probe::awakes, 0) << "an unattached copy does not wake";
    EXPECT_EQ(nest->ChildCount(), 0);

    PopupHelper* popup = PopupHelper::LoadPopup(P::TestTable, nullptr);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(builds, 1) << "the copy built ahead is the one loaded";
    EXPECT_EQ(Probe::awakes, 1);
    EXPECT_EQ(popup->gameObject().Path(), "UI Root/Camera/PopupNest/TestTable");
    EXPECT_EQ(popup->transform().LocalScale(), (Vec3{1, 1, 1}));
    Frames(5);
    EXPECT_EQ(Plays(AudioConfig::SlideSoft), 1);

    ASSERT_NE(PopupHelper::LoadPopup(P::TestTable, nullptr), nullptr);
    EXPECT_EQ(builds, 2) << "a copy built ahead serves one load";
    EXPECT_EQ(Probe::awakes, 2);

    PopupHelper::BuildAhead(P::TestTable, *owner);
    // Destroyed at once, so the owner is already gone when the load in the same frame looks for a
    // copy.
    DestroyImmediate(owner);
    ASSERT_NE(PopupHelper::LoadPopup(P::TestTable, nullptr), nullptr);
    // The builds are one ahead, one fresh, one ahead for the owner now gone and one fresh again,
    // which makes 4. The third was never attached and never woke, so the wakes stop at 3.
    EXPECT_EQ(builds, 4) << "the copy of a gone owner is dropped and a fresh one built";
    EXPECT_EQ(Probe::awakes, 3);
    EXPECT_EQ(nest->ChildCount(), 3);
}

TEST_F(Popups, TheIntroGrowsFromHalfScaleOverTheFadingInBlackout) {
    PopupHelper* popup = PopupHelper::LoadPopup(P::ChestsPopup, nullptr);
    Frames(1);  // its set-up: InitPopup(Center, show)
    // One frame in, the scale has barely left 0.5, and the blackout has not yet reached its final
    // 0.6.
    EXPECT_LT(popup->transform().LocalScale().x, 0.7f);
    ASSERT_TRUE(PopupHelper::MainBlackout());
    Sprite* blackout = PopupHelper::MainBlackout().Get();
    EXPECT_EQ(blackout->gameObject().Parent(), nest) << "next to the popup";
    EXPECT_LT(blackout->Alpha(), 0.6f);
    Frames(Seconds(0.35f));
    EXPECT_FLOAT_EQ(popup->transform().LocalScale().x, 1);
    EXPECT_FLOAT_EQ(blackout->Alpha(), 0.6f);
    EXPECT_EQ(popup->instance().Get(), popup) << "the first to initialise hosts the press animations";
    Frames(2);
    EXPECT_EQ(Plays(AudioConfig::SlideSoft), 2) << "once for the load, once for the intro";

    PopupHelper::LoadPopup(P::ChestsPopup, nullptr);
    Frames(Seconds(0.4f));
    int blackouts = 0;
    // The blackout keeps the clone suffix that popups lose, so it can be counted by name among the
    // nest's children.
    for (const auto& c : nest->Children()) blackouts += c->Name() == "Blackout(Clone)" ? 1 : 0;
    EXPECT_EQ(blackouts, 1) << "one blackout is shared";
}

TEST_F(Popups, TheOutroWaitsAFrameGrowsTo107ThenDeactivatesOrDestroys) {
    struct Case {
        bool destroy;
    };
    for (Case c : {Case{false}, Case{true}}) {
        SCOPED_TRACE(c.destroy ? "destroy" : "deactivate");
        PopupHelper* popup = PopupHelper::LoadPopup(P::ChestsPopup, nullptr);
        Frames(Seconds(0.4f));
        // A handle reads as null once its object is gone, where a plain pointer would dangle in
        // the destroy case.
        Handle<GameObject> obj = popup->gameObject().GetHandle();
        // Drops what was recorded so far. Without this the second case would also count the first
        // one's closing sound and read 2.
        AudioDevice::ClearEvents();
        popup->QuitPopup(c.destroy);
        Frames(1);
        EXPECT_NEAR(obj->transform().LocalScale().x, 1, 1e-4) << "one frame first, then the tween starts";
        Frames(7);
        EXPECT_TRUE(obj->ActiveSelf());
        EXPECT_GT(obj->transform().LocalScale().x, 1);
        Frames(3);
        if (c.destroy) {
            EXPECT_TRUE(obj.IsNull());
        } else {
            ASSERT_FALSE(obj.IsNull());
            EXPECT_FALSE(obj->ActiveSelf());
            // The end scale stays on the deactivated object; the close does not set it back to 1.
            EXPECT_FLOAT_EQ(obj->transform().LocalScale().x, 1.07f);
        }
        EXPECT_FLOAT_EQ(PopupHelper::MainBlackout()->Alpha(), 0) << "the blackout fades out with it";
        Frames(2);
        EXPECT_EQ(Plays(AudioConfig::SlideSoftReverse), 1);
        // The deactivated popup would otherwise stay under the nest while the next case runs.
        if (!c.destroy) DestroyImmediate(obj.Get());
    }
}

TEST_F(Popups, TheInstantCloseClearsTheBlackoutAndEndsThePopupAtOnce) {
    PopupHelper* popup = PopupHelper::LoadPopup(P::ChestsPopup, nullptr);
    Frames(Seconds(0.4f));
    // No frame is run before the checks, so the close has to finish inside this call.
    popup->QuitPopupInstant(false);
    EXPECT_FALSE(popup->gameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(PopupHelper::MainBlackout()->Alpha(), 0);
    // Woken again so that the same popup can go through the destroying close.
    popup->gameObject().SetActive(true);
    Handle<GameObject> obj = popup->gameObject().GetHandle();
    popup->QuitPopupInstant(true);
    // Even the instant close destroys by the deferred way, so the handle is null only after a
    // frame.
    Frames(1);
    EXPECT_TRUE(obj.IsNull());
}

TEST_F(Popups, APopupIsPlacedAtThePivotsPointOfTheScreen) {
    struct Case {
        Pivot pivot;
        Vec3 expected;
    };
    // The expected points are half of these sizes, 640 / 2 = 320 and 1136 / 2 = 568, measured from
    // the centre. The corner pivots tried here give the centre itself.
    ScreenX::_width = 640;
    ScreenX::_height = 1136;
    for (Case c : {Case{Pivot::Top, {0, 568, 0}}, Case{Pivot::Bottom, {0, -568, 0}}, Case{Pivot::Left, {-320, 0, 0}},
                   Case{Pivot::Right, {320, 0, 0}}, Case{Pivot::Center, {0, 0, 0}}, Case{Pivot::TopLeft, {0, 0, 0}},
                   Case{Pivot::BottomRight, {0, 0, 0}}}) {
        EXPECT_EQ(PopupHelper::orig(c.pivot), c.expected) << static_cast<int>(c.pivot);
        PopupHelper* popup = PopupHelper::LoadPopup(P::TestTable, nullptr);
        popup->InitPopup(c.pivot, false);
        EXPECT_EQ(popup->transform().LocalPosition(), c.expected);
        EXPECT_TRUE(PopupHelper::MainBlackout().IsNull()) << "no blackout without show";
    }
}

TEST_F(Popups, ARegisteredButtonHasItsTouchAreaAndOneClickCallback) {
    struct Case {
        const char* what;
        bool autoButton;
        bool ignore;
        Vec2 size;
    };
    // The button's widget is 200 x 80, so the automatic area is 200 + 12 by 80 + 24, which is 212
    // x 104.
    for (Case c : {Case{"auto: 12 wider and 24 taller than its widget", true, false, {212, 104}},
                   Case{"plain: the widget's size", false, false, {200, 80}},
                   Case{"tagged Ignore: the template's own area", true, true, {50, 40}}}) {
        SCOPED_TRACE(c.what);
        GameObject* b = Button(c.what);
        // The tag and the collider must be there before the registration, which keeps an existing
        // area only on a tagged button.
        if (c.ignore) {
            b->SetTag("Ignore");
            b->AddComponent<BoxCollider2D>()->SetSize({50, 40});
        }
        int clicks = 0;
        PopupHelper::RegisterButton(b, [&clicks] { ++clicks; }, c.autoButton);
        auto* area = b->GetComponent<BoxCollider2D>();
        ASSERT_NE(area, nullptr);
        EXPECT_TRUE(area->IsTrigger());
        EXPECT_EQ(area->Size(), c.size);
        EXPECT_NE(b->GetComponent<EventTrigger>(), nullptr);
        // Only an automatic button gets a press handler, the one that starts the press animation;
        // a plain one has just its click.
        EXPECT_EQ(b->GetComponent<EventTrigger>()->onPress.Empty(), !c.autoButton);
        Tap(*b);
        EXPECT_EQ(clicks, 1);
        DestroyImmediate(b);
    }
}

TEST_F(Popups, RegisteringAgainReplacesTheCallbackAndAnInactiveButtonStaysInactive) {
    GameObject* b = Button();
    // The registration adds the trigger and the touch area to an inactive object without waking
    // it.
    b->SetActive(false);
    std::vector<std::string> calls;
    PopupHelper::RegisterButton(b, [&calls] { calls.push_back("first"); }, true);
    EXPECT_FALSE(b->ActiveSelf());
    EXPECT_NE(b->GetComponent<EventTrigger>(), nullptr);
    EXPECT_NE(b->GetComponent<BoxCollider2D>(), nullptr);
    // The last argument is the object handed to the callback. It travels as std::any, so the cast
    // must name the exact type stored, here int, or it throws.
    PopupHelper::RegisterButton(
        b, [&calls](const std::any& obj) { calls.push_back("second " + std::to_string(std::any_cast<int>(obj))); },
        true, 7);
    b->SetActive(true);
    Tap(*b);
    EXPECT_EQ(calls, std::vector<std::string>{"second 7"}) << "one callback, handed the object given";
}

TEST_F(Popups, HoldingAnAutoButtonSinksItsFaceAndRaisesItsShadowUntilRelease) {
    // Without a host the press would move nothing.
    Host();
    GameObject* b = Button();
    int clicks = 0;
    PopupHelper::RegisterButton(b, [&clicks] { ++clicks; }, true);
    GameObject* face = Face(b);
    GameObject* shadow = Shadow(b);
    Press(*b);
    Frames(3);
    // Both layers move 5 towards each other, the face from 0 to -5 and the shadow from -8 to -3,
    // so the face keeps its place above the shadow.
    EXPECT_FLOAT_EQ(Y(face), -5);
    EXPECT_FLOAT_EQ(Y(shadow), -3);
    EXPECT_EQ(b->GetComponent<BoxCollider2D>()->Offset(), (Vec2{0, 5})) << "the touch area moves up with it";
    ASSERT_NE(b->GetComponent<MoveAnimBtnHelp>(), nullptr);
    EXPECT_TRUE(b->GetComponent<MoveAnimBtnHelp>()->Pressed);
    Frames(30);
    EXPECT_FLOAT_EQ(Y(face), -5) << "held";
    // The button's sound belongs to the release, so a long hold stays silent.
    EXPECT_EQ(Plays(AudioConfig::ButtonDown), 0);

    Release(*b);
    // The click runs inside the release itself and does not wait for the layers to return.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(b->GetComponent<BoxCollider2D>()->Offset(), (Vec2{0, 0}));
    // The return takes 0.15 s: at 0.1 s the button is still locked, at 0.2 s it is free.
    Frames(Seconds(0.1f));
    EXPECT_TRUE(b->GetComponent<MoveAnimBtnHelp>()->Pressed) << "locked while the layers return";
    Frames(Seconds(0.1f));
    EXPECT_FLOAT_EQ(Y(face), 0);
    EXPECT_FLOAT_EQ(Y(shadow), -8);
    EXPECT_FALSE(b->GetComponent<MoveAnimBtnHelp>()->Pressed);
    EXPECT_EQ(Plays(AudioConfig::ButtonDown), 1);
    EXPECT_EQ(face->GetComponent<Sprite>()->GetColor(), Color::White()) << "the flash has ended on its colour";
}

TEST_F(Popups, ASecondPressDuringTheReturnStartsNoSecondAnimation) {
    Host();
    GameObject* b = Button();
    PopupHelper::RegisterButton(b, [] {}, true);
    Tap(*b);
    // Within the 0.15 s return the button is pressed again and held.
    Press(*b);
    Frames(2);
    EXPECT_GT(Y(Face(b)), -5) << "the face is on its way back, not sunk again";
    Frames(Seconds(0.2f));
    // The button is still held here, yet the face rests at 0: a press during the return is
    // dropped, not kept for later.
    EXPECT_FLOAT_EQ(Y(Face(b)), 0);
    Release(*b);
    Frames(Seconds(0.3f));
    // Two releases give one sound, because the second press never started an animation.
    EXPECT_EQ(Plays(AudioConfig::ButtonDown), 1);
}

TEST_F(Popups, WithoutAHostThereIsNoPressAnimationButTheClickRuns) {
    // A host left over from earlier would make the checks below meaningless, so its absence is
    // asserted first.
    ASSERT_TRUE(PopupHelper::instance().IsNull());
    GameObject* b = Button();
    int clicks = 0;
    PopupHelper::RegisterButton(b, [&clicks] { ++clicks; }, true);
    Press(*b);
    Frames(3);
    EXPECT_FLOAT_EQ(Y(Face(b)), 0);
    Release(*b);
    EXPECT_EQ(clicks, 1);
    // A host that has been destroyed counts as none, and the next to register takes over.
    PopupHelper* host = Host();
    // The frame after the deferred destruction lets the old host go before the next one registers.
    Destroy(&host->gameObject());
    Frames(1);
    PopupHelper* next = Host();
    EXPECT_EQ(PopupHelper::instance().Get(), next);
}

TEST_F(Popups, TheToggledLayoutMovesTheLayersByAFifthOfTheShadowsHeight) {
    PopupHelper* host = Host();
    GameObject* b = Button();
    // A shadow 76 high, far enough below the face that the pressed layers keep their order:
    // the offset is 15 (15.2 cut).
    Shadow(b)->transform().SetLocalPosition({0, -40, 0});
    // 76 / 5 is 15.2, cut to 15: the face goes from 0 to -15 and the shadow from -40 to -25. From
    // its usual -8 the shadow would have reached 7, above the face.
    host->ToggleButtonPressed(b, true);
    EXPECT_FLOAT_EQ(Y(Face(b)), -15);
    EXPECT_FLOAT_EQ(Y(Shadow(b)), -25);
    // The release takes back the same 15, so both layers end exactly where they began.
    host->ToggleButtonPressed(b, false);
    EXPECT_FLOAT_EQ(Y(Face(b)), 0);
    EXPECT_FLOAT_EQ(Y(Shadow(b)), -40);

    // A single sprite is no two-layer button: nothing moves.
    GameObject* single = &PopupLayout::AddSpriteChild(*camera, "Single", "Button_green", {}, 100, 50, 1)->gameObject();
    host->ToggleButtonPressed(single, true);
    EXPECT_FLOAT_EQ(Y(single), 0);
}

TEST_F(Popups, TheFaceFlashAndTheSimpleClickEndOnTheirOwnColourAndScale) {
    GameObject* b = Button();
    Sprite* face = Face(b)->GetComponent<Sprite>();
    // Grey tells a return to the face's own colour from a return to plain white.
    face->SetColor({0.5f, 0.5f, 0.5f, 1});
    PopupHelper::AnimateButtonPress(b);
    EXPECT_FLOAT_EQ(face->GetColor().r, 1.2f);
    Frames(Seconds(0.2f));
    EXPECT_FLOAT_EQ(face->GetColor().r, 0.5f);

    // A widget with a punch helper comes back to the scale the helper saved; one without
    // comes back to where it started.
    GameObject* w = &PopupLayout::AddSpriteChild(*camera, "Icon", "Icon_blue", {}, 64, 64, 1)->gameObject();
    w->transform().SetLocalScale(0.8f);
    // The helper saves the scale it finds when it is added, so it must come after the 0.8 and
    // before the 1.3.
    w->AddComponent<PunchScaleHelp>();
    w->transform().SetLocalScale(1.3f);  // changed by someone else after the helper was made
    PopupHelper::AnimateButtonSimpleClick(w->GetComponent<Sprite>(), 0.2f);
    // The flash starts at full strength within the call, far above the normal range of a colour,
    // and then fades back to 1.
    EXPECT_FLOAT_EQ(w->GetComponent<Sprite>()->GetColor().r, 12);
    Frames(Seconds(0.3f));
    // The saved 0.8 wins over the 1.3 the widget had when the click began.
    EXPECT_FLOAT_EQ(w->transform().LocalScale().x, 0.8f);
    EXPECT_FLOAT_EQ(w->GetComponent<Sprite>()->GetColor().r, 1);
    EXPECT_EQ(Plays(AudioConfig::ButtonDown), 1);
}

}  // namespace
}  // namespace qm::test
