#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/render/ScriptRunner.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "platform/ui/TypewriterEffect.h"
#include "platform/ui/Widget.h"
#include "shell/text/LanguageManager.h"
#include "tests/heroes/lobby_heroes_support.h"
#include "tests/tutorial/tutorial_test_support.h"

namespace qm::test {
namespace {

using Flow = Enums::TutorialFlow;
using Moment = Enums::TutorialMoment;

// The overlay over the lobby as the game builds it, idle (flow Finished, nothing pending), so
// that a test drives one step block at a time.
class TutorialBlocks : public LobbyHeroesTest {
protected:
    void SetUp() override {
        LobbyHeroesTest::SetUp();
        TutorialManager::Reset();
        Tutorial::RegisterTemplate();
        EnterLobby("growth_player.sql");
        ASSERT_FALSE(HasFatalFailure());
        ASSERT_NE(Find("UI Root/Camera"), nullptr) << SceneManager::ActiveSceneIndex();
        UserProfile::SetTutorialFlow(Flow::Finished);
        // Every moment done: the manager's set-up asks for none.
        UserProfile::SetTutorialMomentState(static_cast<Moment>(0x3FFF));
        // The lobby is entered again with every moment done, so that its own manager asks for
        // none either.
        SceneManager::LoadScene(LobbyScene::kBuildIndex);
        Frames(3);
        ASSERT_FALSE(Tutorial::Instance());
        TutorialManager::Build(*Find("UI Root/Camera"));
        Frames(1);
        TutorialManager::LoadTutorial();
        Frames(1);
        overlay = Tutorial::Instance().Get();
        ASSERT_NE(overlay, nullptr);
    }
    void TearDown() override {
        TutorialManager::Reset();
        LobbyHeroesTest::TearDown();
    }
    static void PressDown(GameObject& o) {
        const Vec2 p = Point(o);
        Input::QueuePointerMove(p);
        Input::QueuePointerDown(p);
    }
    static void Release(GameObject& o) { Input::QueuePointerUp(Point(o)); }
    // A whole press and release on o, the release frames later.
    static void TapFrames(GameObject& o, int held) {
        PressDown(o);
        Frames(held);
        Release(o);
        Frames(1);
    }
    float BubbleScale() const { return overlay->speechBubble->gameObject().transform().LocalScale().x; }

    Tutorial* overlay = nullptr;
};

TEST(TutorialLabel, LineSpacingFollowsTheTextsHeight) {
    struct Case {
        float height;
        int spacing;
    };
    for (const Case& c : std::vector<Case>{{30, 7}, {49, 7}, {50, 6}, {80, 6}, {81, 0}, {200, 0}})
        EXPECT_EQ(Tutorial::SpacingForHeight(c.height), c.spacing) << c.height;
}

// A line that waits for a tap: it grows in, types itself, ignores taps while typing, and the
// first press once it waits closes it.
TEST_F(TutorialBlocks, AFairyLineTypesThenClosesOnTheNextPress) {
    const std::string text = LanguageManager::Get("tutorial_01_line2");
    overlay->StartCoroutine(overlay->_ShowFairyDialog(text, false));
    EXPECT_TRUE(overlay->animatingFairy);
    EXPECT_FALSE(overlay->lineSkipped);
    EXPECT_EQ(overlay->fairyLabel->Text(), text);
    EXPECT_EQ(overlay->fairyLabel->Width(), Tutorial::kLabelWidth);
    EXPECT_EQ(overlay->fairyLabel->GetColor().a, 0.0f);
    EXPECT_FLOAT_EQ(BubbleScale(), 0.2f);
    Frames(9);  // 0.15 s: the text starts to appear in black
    EXPECT_EQ(overlay->fairyLabel->GetColor().a, 1.0f);
    EXPECT_TRUE(overlay->tpEffect->IsActive());
    // A tap while the text appears changes nothing.
    TapFrames(overlay->clickBlocker->gameObject(), 1);
    EXPECT_FALSE(overlay->lineSkipped);
    int frames = 0;
    while (overlay->animatingFairy && frames < 600) {
        Frames(1);
        ++frames;
    }
    ASSERT_FALSE(overlay->animatingFairy);
    EXPECT_FLOAT_EQ(BubbleScale(), 1.0f);
    Frames(5);
    EXPECT_FALSE(overlay->lineSkipped);
    EXPECT_EQ(overlay->fairyLabel->SpacingY(), Tutorial::SpacingForHeight(static_cast<float>(overlay->fairyLabel->Height())));
    PressDown(overlay->clickBlocker->gameObject());
    Frames(1);
    EXPECT_TRUE(overlay->lineSkipped);
    EXPECT_FALSE(overlay->holdFairyAccountable);
    Release(overlay->clickBlocker->gameObject());
    Frames(7);
    EXPECT_FLOAT_EQ(BubbleScale(), 0.0f);
    EXPECT_EQ(overlay->speechBubble->Alpha(), 0.0f);
}

// A press that goes down on the frame in which the line starts waiting closes it at once.
TEST_F(TutorialBlocks, APressOnTheFrameTheLineStartsWaitingClosesIt) {
    overlay->StartCoroutine(overlay->_ShowFairyDialog("Hello!", false));
    while (overlay->animatingFairy) Frames(1);
    PressDown(overlay->clickBlocker->gameObject());
    Frames(1);
    EXPECT_TRUE(overlay->lineSkipped);
}

// A held line never closes on a tap, only when the routine lets it go; endFairy closes a
// waiting line as if tapped.
TEST_F(TutorialBlocks, AHeldLineClosesOnlyWhenReleasedByTheRoutine) {
    overlay->StartCoroutine(overlay->_ShowFairyDialog("Hold on.", true));
    while (overlay->animatingFairy) Frames(1);
    for (int i = 0; i < 3; ++i) TapFrames(overlay->clickBlocker->gameObject(), 2);
    EXPECT_FALSE(overlay->lineSkipped);
    overlay->holdFairyAccountable = false;
    Frames(1);
    EXPECT_TRUE(overlay->lineSkipped);

    overlay->StartCoroutine(overlay->_ShowFairyDialog("Again.", false));
    while (overlay->animatingFairy) Frames(1);
    Frames(2);
    overlay->endFairy = true;
    Frames(1);
    EXPECT_TRUE(overlay->lineSkipped);
    EXPECT_FALSE(overlay->endFairy);
}

// TalkAction reads its line through the language manager, dims the screen and ends once the
// line was closed.
TEST_F(TutorialBlocks, TalkActionShowsTheLocalisedLineAndEndsWhenItCloses) {
    bool ended = false;
    struct Runner {
        static Routine Talk(Handle<Tutorial> t, bool* ended) {
            co_await t->TalkAction("tutorial_01_line2", false, true);
            *ended = true;
        }
    };
    overlay->StartCoroutine(Runner::Talk(overlay->GetHandle<Tutorial>(), &ended));
    Frames(18);  // 0.3 s
    EXPECT_EQ(overlay->fairyLabel->Text(), LanguageManager::Get("tutorial_01_line2"));
    Frames(12);
    EXPECT_FLOAT_EQ(overlay->blackout->Alpha(), 0.5f);
    while (overlay->animatingFairy) Frames(1);
    Frames(1);
    EXPECT_FALSE(ended);
    TapFrames(overlay->clickBlocker->gameObject(), 1);
    Frames(1);
    EXPECT_TRUE(ended);
}

// The click wait counts a touch held on either touch area, also one that went down earlier;
// a touch elsewhere never counts. The clone of the real button sits over it while waiting.
TEST_F(TutorialBlocks, AClickWaitCountsOnlyATouchHeldOnTheTouchAreas) {
    GameObject* clicker = overlay->Clicker.Get();
    GameObject* second = overlay->ClickerSec.Get();
    clicker->SetActive(true);
    second->SetActive(true);
    second->transform().SetLocalPosition({200, -300, 0});
    bool ended = false;
    struct Runner {
        static Routine Wait(Handle<Tutorial> t, Handle<GameObject> button, bool* ended) {
            co_await t->WaitClickAction(button, 1, true, false, true);
            *ended = true;
        }
    };
    GameObject* button = &overlay->bottomGradient->gameObject();
    overlay->StartCoroutine(Runner::Wait(overlay->GetHandle<Tutorial>(), button->GetHandle(), &ended));
    EXPECT_EQ(clicker->ChildCount(), 1);
    EXPECT_TRUE(overlay->handScaler->ActiveSelf());
    TapFrames(overlay->clickBlocker->gameObject(), 3);
    EXPECT_FALSE(ended);
    PressDown(*second);
    Frames(1);
    EXPECT_TRUE(ended);
    EXPECT_EQ(clicker->ChildCount(), 0);
    EXPECT_FALSE(overlay->handScaler->ActiveSelf());
    Release(*second);
    Frames(1);

    // Held since an earlier frame: the wait that starts now ends on its first test. With no
    // button there is no clone and no hand of its own, and a hand shown before is hidden at
    // its end as the wait asked for one.
    ended = false;
    PressDown(*clicker);
    Frames(3);
    overlay->SetTutorialHand(true);
    overlay->StartCoroutine(Runner::Wait(overlay->GetHandle<Tutorial>(), Handle<GameObject>(), &ended));
    EXPECT_TRUE(ended);
    EXPECT_EQ(clicker->ChildCount(), 0);
    EXPECT_FALSE(overlay->handScaler->ActiveSelf());
    Release(*clicker);
    Frames(1);
}

// The button wait: the spotlight moves over, the touch area takes the truncated size at the
// given place, and after the tap both rest again.
TEST_F(TutorialBlocks, AButtonWaitSizesTheTouchAreaAndRestoresIt) {
    bool ended = false;
    struct Runner {
        static Routine Wait(Handle<Tutorial> t, bool* ended) {
            co_await t->WaitClickBtnAction(Handle<GameObject>(), {0, 100, 0}, {200.9f, 100.2f}, {0.1f, -0.2f, 0},
                                           true, true, false);
            *ended = true;
        }
    };
    overlay->StartCoroutine(Runner::Wait(overlay->GetHandle<Tutorial>(), &ended));
    Frames(31);
    GameObject* clicker = overlay->Clicker.Get();
    Widget* area = clicker->GetComponent<Widget>();
    EXPECT_TRUE(clicker->ActiveSelf());
    EXPECT_EQ(area->Width(), 200);
    EXPECT_EQ(area->Height(), 100);
    EXPECT_FLOAT_EQ(overlay->vignette->Alpha(), 0.6f);
    EXPECT_EQ(overlay->vignette->Width(), 2400);
    EXPECT_FLOAT_EQ(overlay->vignette->gameObject().transform().LocalPosition().y, 100);
    TapFrames(*clicker, 1);
    EXPECT_TRUE(ended);
    Frames(20);
    EXPECT_EQ(area->Width(), Tutorial::kClickerWidth);
    EXPECT_EQ(area->Height(), Tutorial::kClickerHeight);
    EXPECT_EQ(clicker->transform().LocalPosition().x, Tutorial::kClickerPos.x);
    EXPECT_EQ(clicker->transform().LocalPosition().y, Tutorial::kClickerPos.y);
    EXPECT_FLOAT_EQ(overlay->blackout->Alpha(), 0.0f);
    EXPECT_FLOAT_EQ(overlay->vignette->Alpha(), 0.0f);
}

// Sprites of a clone are lifted just above the dimming layer, keeping their order.
TEST_F(TutorialBlocks, ChangeButtonDepthLiftsTheLowestSpriteJustAboveTheDimming) {
    struct Case {
        std::vector<int> before, after;
    };
    overlay->blackout->SetDepth(10);
    for (const Case& c : std::vector<Case>{{{3, 7, 12}, {11, 15, 20}}, {{11, 14}, {11, 14}}, {{10}, {11}}}) {
        GameObject* go = GameObject::Create("Clone", &overlay->gameObject()).Get();
        std::vector<Sprite*> sprites;
        for (int d : c.before) {
            Sprite* s = GameObject::Create("S", go)->AddComponent<Sprite>();
            s->SetDepth(d);
            sprites.push_back(s);
        }
        overlay->ChangeButtonDepth(go, true);
        std::vector<int> got;
        for (Sprite* s : sprites) got.push_back(s->Depth());
        EXPECT_EQ(got, c.after);
        EXPECT_TRUE(go->ActiveSelf());
        DestroyImmediate(go);
    }
}

// The fader's black layer and popups: waits end at once when nothing is open.
TEST_F(TutorialBlocks, PopupWaitsEndAtOnceWhenNothingIsOpen) {
    bool ended = false;
    struct Runner {
        static Routine Wait(Handle<Tutorial> t, bool* ended) {
            co_await t->WaitXpLevel();
            co_await t->WaitStallUnLock();
            co_await t->WaitAreanFinal();
            *ended = true;
        }
    };
    overlay->StartCoroutine(Runner::Wait(overlay->GetHandle<Tutorial>(), &ended));
    Frames(3);
    EXPECT_TRUE(ended);
    EXPECT_TRUE(overlay->clickBlocker->gameObject().ActiveSelf());
    EXPECT_FALSE(Tutorial::ShouldWait());
}

// The hand-shake with other screens' animations goes through the hub's notice.
TEST_F(TutorialBlocks, AnimationsOfOtherScreensReleaseTheWaitThroughTheHub) {
    bool ended = false;
    struct Runner {
        static Routine Wait(Handle<Tutorial> t, bool* ended) {
            co_await t->WaitAniContinue();
            *ended = true;
        }
    };
    overlay->tutorialAniContinue = false;
    overlay->StartCoroutine(Runner::Wait(overlay->GetHandle<Tutorial>(), &ended));
    Frames(5);
    EXPECT_FALSE(ended);
    Events::Instance()->TUTORIAL_CONTINUE();
    Frames(1);
    EXPECT_TRUE(ended);
}

// The first battle's swaps are recognised on the tiles' touch areas at strict thresholds, by
// the drag's distance from where the press on the area began.
TEST_F(TutorialBlocks, SwipesAreRecognisedPastTheirThresholdsOnly) {
    using Swap = Tutorial::Swap;
    struct Case {
        const char* what;
        Swap swap;
        bool onFirst;
        Vec2 drag;
        bool made;
    };
    const std::vector<Case> cases = {
        {"41 right from the first tile", Swap::Horizontal, true, {41, 0}, true},
        {"40 right from the first tile", Swap::Horizontal, true, {40, 0}, false},
        {"41 left from the first tile", Swap::Horizontal, true, {-41, 0}, false},
        {"41 left from the partner", Swap::Horizontal, false, {-41, 0}, true},
        {"40 left from the partner", Swap::Horizontal, false, {-40, 0}, false},
        {"down-left 31, 31 from the first tile", Swap::Diagonal, true, {-31, -31}, true},
        {"down-left 31, 29 from the first tile", Swap::Diagonal, true, {-31, -29}, false},
        {"down-left 30, 31 from the first tile", Swap::Diagonal, true, {-30, -31}, false},
        {"up-right 31, 31 from the partner", Swap::Diagonal, false, {31, 31}, true},
        {"up-right 31, 31 from the first tile", Swap::Diagonal, true, {31, 31}, false},
    };
    GameObject* first = overlay->tileCollider.Get();
    GameObject* partner = overlay->tileCollider2.Get();
    first->SetActive(true);
    partner->SetActive(true);
    first->transform().SetLocalPosition({-150, 0, 0});
    partner->transform().SetLocalPosition({150, 0, 0});
    struct Runner {
        static Routine Wait(Handle<Tutorial> t, Tutorial::Swap swap, bool* made) {
            co_await t->WaitForSwipe(swap);
            *made = true;
        }
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Tutorial::SwipeMatches(c.swap, c.onFirst, c.drag.x, c.drag.y), c.made) << c.what;
        bool made = false;
        Handle<Tutorial> h = overlay->GetHandle<Tutorial>();
        overlay->StartCoroutine(Runner::Wait(h, c.swap, &made));
        const Vec2 from = Point(c.onFirst ? *first : *partner);
        Input::QueuePointerMove(from);
        Input::QueuePointerDown(from);
        Frames(1);
        for (int i = 1; i <= 4; ++i) {
            Input::QueuePointerMove({from.x + c.drag.x * i / 4, from.y + c.drag.y * i / 4});
            Frames(1);
        }
        Frames(1);
        EXPECT_EQ(made, c.made) << c.what;
        Input::QueuePointerUp({from.x + c.drag.x, from.y + c.drag.y});
        Frames(1);
        overlay->StopAllCoroutines();
    }

    // A press elsewhere that slides onto a tile, or a release, starts the drag over.
    bool made = false;
    overlay->StartCoroutine(Runner::Wait(overlay->GetHandle<Tutorial>(), Swap::Horizontal, &made));
    const Vec2 from = Point(*first);
    Input::QueuePointerMove(from);
    Input::QueuePointerDown(from);
    Frames(2);
    Input::QueuePointerMove({from.x + 30, from.y});
    Frames(1);
    Input::QueuePointerUp({from.x + 30, from.y});
    Frames(1);
    Input::QueuePointerDown({from.x + 30, from.y});
    Frames(1);
    Input::QueuePointerMove({from.x + 60, from.y});
    Frames(1);
    EXPECT_FALSE(made) << "the second press began 30 right of the first; 30 more is not past 40";
    Input::QueuePointerMove({from.x + 71, from.y});
    Frames(1);
    EXPECT_TRUE(made);
    Input::QueuePointerUp({from.x + 71, from.y});
    Frames(1);
}

// The spotlight grows with tall screens: 1137 units keep scale 1, 1138 take 1138 / 1070.
TEST_F(TutorialBlocks, TheSpotlightScalesWithTallScreens) {
    for (int h : {1137, 1138, 1400}) {
        ScreenX::_height = h;
        Destroy(&overlay->gameObject());
        Frames(1);
        TutorialManager::LoadTutorial();
        Frames(1);
        overlay = Tutorial::Instance().Get();
        ASSERT_NE(overlay, nullptr);
        const float want = h > 1137 ? static_cast<float>(h) / 1070.0f : 1.0f;
        EXPECT_FLOAT_EQ(overlay->vignette->gameObject().transform().Parent()->LocalScale().x, want) << h;
        EXPECT_FLOAT_EQ(overlay->bottomAnchor->transform().LocalPosition().y, static_cast<float>(-(h / 2))) << h;
        EXPECT_GE(overlay->blackout->Height(), h) << "the dimmer covers the screen";
    }
    ScreenX::_height = 0;
}

}  // namespace
}  // namespace qm::test
