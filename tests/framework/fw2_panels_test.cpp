#include <string>
#include <vector>

#include "framework/ui/OrsinaSDK_BasePanel.h"
#include "framework/ui/OrsinaSDK_HaveNoNetPanel.h"
#include "framework/ui/OrsinaSDK_UIManager.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/Sprite.h"
#include "platform/core/Templates.h"
#include "tests/framework/fw2_test_support.h"

namespace qm::test {

namespace {

struct Journal {
    int shown = 0;
    int closed = 0;
};
Journal* gJournal = nullptr;

class TestPanel : public OrsinaSDK_BasePanel {
protected:
    void onShow() override {
        if (gJournal) gJournal->shown++;
    }
    void onClose() override {
        if (gJournal) gJournal->closed++;
        OrsinaSDK_BasePanel::onClose();
    }
};

// A panel template with its own root: a full-screen backdrop and a body.
void RegisterPanel(const char* path, OrsinaSDK_PopType type, bool touchBgClose = false, bool bgButton = false) {
    Templates::Register(path, [=](GameObject& root) {
        auto* uiRoot = root.AddComponent<UIRoot>();
        uiRoot->SetScaling(UIRoot::Scaling::ConstantPixelSize);
        uiRoot->SetSortingOrder(120);
        root.AddComponent<Panel>();
        auto* panel = root.AddComponent<TestPanel>();
        GameObject* bg = GameObject::Create("bg", &root).Get();
        auto* bgSprite = bg->AddComponent<Sprite>();
        bgSprite->SetDimensions(720, 1280);
        if (bgButton) {
            bg->AddComponent<BoxCollider2D>()->SetFollowWidget(true);
            bg->AddComponent<EventTrigger>();
        }
        GameObject* window = GameObject::Create("window", &root).Get();
        window->transform().SetLocalScale(1.5f);
        window->AddComponent<Sprite>()->SetDimensions(300, 200);
        panel->bg = bgSprite->GetHandle<Widget>();
        panel->bgOpacity = 200;
        panel->window = window->GetHandle();
        panel->popType = type;
        panel->touchBgClose = touchBgClose;
    });
}

}  // namespace

class Fw2Panels : public Fw2Test {
protected:
    void SetUp() override {
        Fw2Test::SetUp();
        gJournal = &journal;
        RegisterPanel("OrsinaSDK/prefab/layer/ScalePanel", OrsinaSDK_PopType::Scale);
        RegisterPanel("OrsinaSDK/prefab/layer/FadePanel", OrsinaSDK_PopType::Fade);
        RegisterPanel("OrsinaSDK/prefab/layer/BgClosePanel", OrsinaSDK_PopType::None, true);
        RegisterPanel("OrsinaSDK/prefab/layer/BgButtonPanel", OrsinaSDK_PopType::None, true, true);
        Templates::Register("OrsinaSDK/prefab/layer/NoPanel", [](GameObject&) {});
    }
    void TearDown() override {
        gJournal = nullptr;
        Fw2Test::TearDown();
    }
    static TestPanel* Show(const std::string& name) {
        TestPanel* got = nullptr;
        OrsinaSDK_UIManager::GetInstance().ShowSDKPanel<TestPanel>(name, [&](TestPanel* p) { got = p; });
        return got;
    }
    static void Tap(Vec2 pixels) {
        Input::QueuePointerDown(pixels);
        Input::QueuePointerUp(pixels);
        Frames(3);
    }
    Journal journal;
};

TEST_F(Fw2Panels, ShownOnceByNameAndRegistered) {
    auto& ui = OrsinaSDK_UIManager::GetInstance();
    TestPanel* p = Show("ScalePanel");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->panelKey, "ScalePanel");
    EXPECT_EQ(p->tweenID(), std::to_string(p->gameObject().InstanceId()) + "panelTween");
    EXPECT_EQ(ui.GetPanel<TestPanel>("ScalePanel"), p);
    EXPECT_EQ(ui.GetPanel<OrsinaSDK_HaveNoNetPanel>("ScalePanel"), nullptr);
    // Showing the name again makes nothing new and hands over the open panel.
    EXPECT_EQ(Show("ScalePanel"), p);
    EXPECT_EQ(ui.OpenCount(), 1u);
    RunFor(0.5);
    EXPECT_EQ(journal.shown, 1);
    p->ShowMe();
    RunFor(0.5);
    EXPECT_EQ(journal.shown, 1);
    // Templates that are missing or carry no panel leave nothing registered.
    EXPECT_EQ(Show("Missing"), nullptr);
    EXPECT_EQ(Show("NoPanel"), nullptr);
    EXPECT_EQ(ui.OpenCount(), 1u);
    ui.HidePanel("Missing");
    ui.HidePanel("");
    EXPECT_EQ(ui.OpenCount(), 1u);
}

TEST_F(Fw2Panels, ScaleInWithOvershootAndOutWhileFading) {
    TestPanel* p = Show("ScalePanel");
    ASSERT_NE(p, nullptr);
    Handle<GameObject> obj = p->gameObject().GetHandle();
    GameObject* window = p->window.Get();
    EXPECT_EQ(window->transform().LocalScale().x, 0);
    ASSERT_NE(p->inputLayer(), nullptr);
    EXPECT_TRUE(p->inputLayer()->ActiveSelf());  // touches are swallowed while it grows
    float peak = 0;
    for (int i = 0; i < 16; ++i) {
        Frames(1);
        peak = std::max(peak, window->transform().LocalScale().x);
    }
    EXPECT_GT(peak, 1.5f);  // out-back overshoot beyond the recorded scale
    EXPECT_FLOAT_EQ(window->transform().LocalScale().x, 1.5f);
    EXPECT_TRUE(p->isShowOver());
    EXPECT_FALSE(p->inputLayer()->ActiveSelf());
    EXPECT_NEAR(p->bg->Alpha(), 200.0f / 255.0f, 1e-4);

    int closeEvents = 0;
    p->closeEvent = [&] { ++closeEvents; };
    OrsinaSDK_UIManager::GetInstance().HidePanel("ScalePanel");
    EXPECT_EQ(OrsinaSDK_UIManager::GetInstance().OpenCount(), 0u);
    EXPECT_TRUE(p->inputLayer()->ActiveSelf());
    p->CloseMe();  // closing twice closes once
    Frames(6);
    EXPECT_LT(p->windGroup()->Alpha(), 1.0f);
    EXPECT_GT(p->windGroup()->Alpha(), 0.0f);
    Frames(10);
    EXPECT_EQ(journal.closed, 1);
    EXPECT_EQ(closeEvents, 1);
    EXPECT_TRUE(obj.IsNull());  // destroyed after closing
    // The name opens a new panel now.
    TestPanel* again = Show("ScalePanel");
    ASSERT_NE(again, nullptr);
}

TEST_F(Fw2Panels, FadeShowsTheBodyOpacity) {
    TestPanel* p = Show("FadePanel");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->windGroup()->Alpha(), 0);
    Frames(6);
    EXPECT_GT(p->windGroup()->Alpha(), 0);
    EXPECT_LT(p->windGroup()->Alpha(), 1);
    Frames(10);
    EXPECT_EQ(p->windGroup()->Alpha(), 1);
    EXPECT_EQ(p->window->transform().LocalScale().x, 1.5f);
}

TEST_F(Fw2Panels, BackdropTouchCloses) {
    TestPanel* p = Show("BgClosePanel");
    ASSERT_NE(p, nullptr);
    Handle<GameObject> obj = p->gameObject().GetHandle();
    EXPECT_EQ(p->bg->gameObject().GetComponents<EventTrigger>().size(), 1u);
    Frames(2);
    Tap({20, 20});  // a corner of the backdrop, away from the body
    EXPECT_EQ(OrsinaSDK_UIManager::GetInstance().OpenCount(), 0u);
    EXPECT_TRUE(obj.IsNull());
    // A backdrop that already has a button gets no second one.
    TestPanel* q = Show("BgButtonPanel");
    ASSERT_NE(q, nullptr);
    EXPECT_EQ(q->bg->gameObject().GetComponents<EventTrigger>().size(), 1u);
    Frames(2);
    Tap({20, 20});
    EXPECT_EQ(OrsinaSDK_UIManager::GetInstance().OpenCount(), 1u);
}

TEST_F(Fw2Panels, PanelDestroyedElsewhereUnregistersItself) {
    TestPanel* p = Show("FadePanel");
    ASSERT_NE(p, nullptr);
    Destroy(&p->gameObject());
    Frames(1);
    EXPECT_EQ(OrsinaSDK_UIManager::GetInstance().OpenCount(), 0u);
    EXPECT_EQ(OrsinaSDK_UIManager::GetInstance().GetPanel<TestPanel>("FadePanel"), nullptr);
}

TEST_F(Fw2Panels, NoNetworkNoticeShowsItsTextsAndClosesOnConfirm) {
    OrsinaSDK_HaveNoNetPanel* notice = nullptr;
    OrsinaSDK_UIManager::GetInstance().ShowSDKPanel<OrsinaSDK_HaveNoNetPanel>(
        OrsinaSDK_HaveNoNetPanel::kName, [&](OrsinaSDK_HaveNoNetPanel* p) { notice = p; });
    ASSERT_NE(notice, nullptr);
    Handle<GameObject> obj = notice->gameObject().GetHandle();
    RunFor(0.5);
    auto* root = notice->gameObject().GetComponent<UIRoot>();
    EXPECT_FLOAT_EQ(root->ScaleFactor(), 1.0f);  // 720 wide in portrait
    auto* msg = notice->gameObject().FindChild("window/msg")->GetComponent<Label>();
    EXPECT_EQ(msg->Text(), "请检查网络设置后重试");
    GameObject* sure = notice->gameObject().FindChild("window/SureBtn");
    ASSERT_NE(sure, nullptr);
    Vec2 at = root->WorldToScreen(sure->transform().Position());
    Tap(at);
    RunFor(0.5);
    EXPECT_TRUE(obj.IsNull());
    EXPECT_EQ(OrsinaSDK_UIManager::GetInstance().OpenCount(), 0u);
    EXPECT_FLOAT_EQ(OrsinaSDK_HaveNoNetPanel::ScaleFactorFor(1080, 2340, true), 1.5f);
    EXPECT_FLOAT_EQ(OrsinaSDK_HaveNoNetPanel::ScaleFactorFor(1080, 2340, false), 3.25f);
}

}  // namespace qm::test
