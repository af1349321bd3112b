#include <string>
#include <vector>

#include "platform/ui/Label.h"
#include "shell/util/ScreenX.h"
#include "shell/popups/UI_MessagePopup.h"
#include "tests/shell/popup_test_support.h"

namespace qm::test {
namespace {

class Alerts : public PopupTest {
protected:
    static bool Shows(const Handle<GameObject>& button) { return button && button->ActiveSelf(); }
    static std::vector<std::string> Texts(const std::vector<Handle<Label>>& labels) {
        std::vector<std::string> out;
        for (const auto& l : labels) out.push_back(l ? l->Text() : "<gone>");
        return out;
    }
    AlertManager& M() { return AlertManager::Instance(); }
};

TEST_F(Alerts, TheOneButtonAndTheTwoButtonLayouts) {
    AlertOK* ok = M().ShowOK("Signed in elsewhere", {});
    ASSERT_NE(ok, nullptr);
    EXPECT_EQ(ok->gameObject().Parent(), camera) << "under the object named Camera";
    EXPECT_EQ(ok->_contentText->Text(), "Signed in elsewhere");
    EXPECT_TRUE(Shows(ok->_ok1Btn));
    EXPECT_FALSE(Shows(ok->_okBtn));
    EXPECT_FALSE(Shows(ok->_cancelBtn));
    Tap(*ok->_ok1Btn);
    Frames(1);

    AlertOK* both = M().ShowOKAndCancel("No connection", {}, {});
    ASSERT_NE(both, nullptr);
    EXPECT_TRUE(Shows(both->_okBtn));
    EXPECT_TRUE(Shows(both->_cancelBtn));
    EXPECT_FALSE(Shows(both->_ok1Btn));
    EXPECT_EQ(Texts(both->_okBtnText), (std::vector<std::string>{"OK", "OK"})) << "the template's captions";
    EXPECT_EQ(Texts(both->_cancelText), (std::vector<std::string>{"Cancel", "Cancel"}));

    both->SetOKBtnTitle("Retry");
    both->SetCancelBtnTitle("Quit");
    EXPECT_EQ(Texts(both->_okBtnText), (std::vector<std::string>{"Retry", "Retry"}));
    EXPECT_EQ(Texts(both->_okBtn1Text), (std::vector<std::string>{"Retry", "Retry"})) << "both OK buttons";
    EXPECT_EQ(Texts(both->_cancelText), (std::vector<std::string>{"Quit", "Quit"}));
}

TEST_F(Alerts, OnlyOneAlertShowsAndASecondRequestGetsTheShownOneUnchanged) {
    std::vector<std::string> calls;
    AlertOK* first = M().ShowOK("first", [&calls] { calls.push_back("first ok"); });
    AlertOK* second = M().ShowOKAndCancel("second", [&calls] { calls.push_back("second ok"); },
                                          [&calls] { calls.push_back("second cancel"); });
    EXPECT_EQ(second, first);
    EXPECT_EQ(first->_contentText->Text(), "first");
    EXPECT_TRUE(Shows(first->_ok1Btn)) << "still the one-button layout";
    EXPECT_FALSE(Shows(first->_cancelBtn));
    int alerts = 0;
    for (const auto& c : camera->Children()) alerts += c->GetComponent<AlertOK>() ? 1 : 0;
    EXPECT_EQ(alerts, 1);

    Tap(*first->_ok1Btn);
    EXPECT_EQ(calls, std::vector<std::string>{"first ok"}) << "the second request's callbacks were not kept";
}

TEST_F(Alerts, AClickRunsItsCallbackOnceAndClosesTheAlert) {
    struct Case {
        const char* what;
        bool twoButtons;
        bool cancel;
        std::vector<std::string> expected;
    };
    for (const Case& c : {Case{"OK of one button", false, false, {"ok"}}, Case{"OK of two", true, false, {"ok"}},
                          Case{"Cancel", true, true, {"cancel"}}}) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> calls;
        AlertOK* a = c.twoButtons ? M().ShowOKAndCancel("?", [&calls] { calls.push_back("ok"); },
                                                        [&calls] { calls.push_back("cancel"); })
                                  : M().ShowOK("?", [&calls] { calls.push_back("ok"); });
        Handle<GameObject> obj = a->gameObject().GetHandle();
        AudioDevice::ClearEvents();
        GameObject* button = (c.cancel ? a->_cancelBtn : c.twoButtons ? a->_okBtn : a->_ok1Btn).Get();
        Tap(*button);
        Frames(3);
        EXPECT_EQ(calls, c.expected);
        EXPECT_TRUE(obj.IsNull());
        EXPECT_EQ(M().Shown(), nullptr);
        EXPECT_EQ(Plays(AudioConfig::Click), 1);
    }
    // The next request makes a new alert.
    AlertOK* next = M().ShowOK("again", {});
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->_contentText->Text(), "again");
    // A button without a callback only closes it.
    Handle<GameObject> obj = next->gameObject().GetHandle();
    Tap(*next->_ok1Btn);
    Frames(1);
    EXPECT_TRUE(obj.IsNull());
}

TEST_F(Alerts, ACallbackThatShowsTheNextAlertGetsANewOne) {
    AlertOK* retry = nullptr;
    AlertOK* first = M().ShowOK("network error", [this, &retry] { retry = M().ShowOK("still no network", {}); });
    Tap(*first->_ok1Btn);
    ASSERT_NE(retry, nullptr);
    EXPECT_NE(retry, first);
    Frames(1);
    EXPECT_EQ(M().Shown(), retry);
    EXPECT_EQ(retry->_contentText->Text(), "still no network");
}

TEST_F(Alerts, WithoutACameraNoAlertIsShown) {
    DestroyImmediate(camera);
    AlertManager::Reset();
    LogCapture log;
    EXPECT_EQ(M().ShowOK("lost", {}), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "ALERT: NO CAMERA OBJECT"));
}

class Message : public PopupTest {
protected:
    UI_MessagePopup* Show(const std::string& text) {
        auto* m = PopupHelper::LoadPopup<UI_MessagePopup>(Enums::Popups::MessagePopup, nullptr);
        if (m) m->SetMessage(text);
        return m;
    }
};

TEST_F(Message, ItShowsItsTextOverTheBackdropAndClosesOnItsBackButton) {
    UI_MessagePopup* m = Show("This level mode is not open yet.");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->gameObject().Name(), "MessagePopup");
    Frames(1);
    EXPECT_EQ(m->_label->Text(), "This level mode is not open yet.");
    EXPECT_EQ(m->blackout->Width(), 720);
    EXPECT_EQ(m->blackout->Height(), 1280);
    EXPECT_GT(m->blackout->Alpha(), 0.1f) << "the backdrop fades in from 0.1";
    EXPECT_LT(m->blackout->Alpha(), 0.3f);
    Frames(Seconds(0.35f));
    EXPECT_FLOAT_EQ(m->blackout->Alpha(), 0.9f);
    EXPECT_FLOAT_EQ(m->contentFader->Alpha(), 1);
    EXPECT_FLOAT_EQ(m->contentFader->transform().LocalScale().x, 1) << "the punch has settled";

    Handle<GameObject> obj = m->gameObject().GetHandle();
    Tap(*m->backButton);
    Frames(Seconds(0.3f));
    EXPECT_TRUE(obj.IsNull());
}

TEST_F(Message, TheBackKeyClosesItOnce) {
    UI_MessagePopup* m = Show("hello");
    Frames(Seconds(0.4f));
    Handle<GameObject> obj = m->gameObject().GetHandle();
    AudioDevice::ClearEvents();
    Input::QueueKeyTap(KeyCode::Escape);
    Frames(2);
    Input::QueueKeyTap(KeyCode::Escape);
    Frames(Seconds(0.3f));
    EXPECT_TRUE(obj.IsNull());
    EXPECT_EQ(Plays(AudioConfig::SlideSoftReverse), 1) << "one outro";
}

TEST_F(Message, OnASmallerScreenThePanelShrinksByTheSmallerRatio) {
    struct Case {
        int w, h;
        float scale;
    };
    for (Case c : {Case{640, 1136, 0.8875f}, Case{720, 1280, 1}, Case{1080, 1920, 1}, Case{720, 1000, 0.78125f},
                   Case{600, 1600, 600.0f / 720.0f}}) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        ScreenX::_width = c.w;
        ScreenX::_height = c.h;
        UI_MessagePopup* m = Show("fit");
        Frames(Seconds(0.4f));
        EXPECT_FLOAT_EQ(m->contentFader->transform().LocalScale().x, c.scale);
        EXPECT_EQ(m->blackout->Width(), c.w);
        EXPECT_EQ(m->blackout->Height(), c.h);
        DestroyImmediate(&m->gameObject());
    }
}

}  // namespace
}  // namespace qm::test
