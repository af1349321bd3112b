#include <filesystem>
#include <string>

#include "framework/ui/OrsinaSDK_CanvasDontDestory.h"
#include "framework/ui/OrsinaSDK_CommonSimpleTool.h"
#include "framework/ui/OrsinaSDK_Loading.h"
#include "framework/ui/OrsinaSDK_ShowToastBase.h"
#include "framework/ui/OrsinaSDK_ShowToastMgr.h"
#include "platform/ui/Label.h"
#include "platform/render/Screenshot.h"
#include "platform/ui/Sprite.h"
#include "platform/core/Templates.h"
#include "tests/framework/fw2_test_support.h"

namespace qm::test {

namespace {

// A toast template with chosen animation settings, under the game folder `game`.
void RegisterToast(const std::string& game, float speed, OrsinaSDK_ToasShowType show = OrsinaSDK_ToasShowType::Scale,
                   OrsinaSDK_ToasShowType hide = OrsinaSDK_ToasShowType::Scale) {
    Templates::Register(game + "/prefab/other/toastNode", [=](GameObject& root) {
        root.AddComponent<Sprite>()->SetDimensions(400, 80);
        GameObject* label = GameObject::Create("txt", &root).Get();
        auto* toast = root.AddComponent<OrsinaSDK_ShowToastBase>();
        toast->txt = label->AddComponent<Label>()->GetHandle<Label>();
        toast->speed = speed;
        toast->showType = show;
        toast->hideType = hide;
    });
}

float ScaleOf(GameObject* o) { return o->transform().LocalScale().x; }

std::string ShotPath(const char* name) {
    return (std::filesystem::temp_directory_path() / name).string();
}

}  // namespace

using Fw2Toast = Fw2Test;

TEST_F(Fw2Toast, DefaultToastGrowsStaysAndShrinks) {
    OrsinaSDK_CommonSimpleTool::ShowToast("保存成功");
    auto* mgr = OrsinaSDK_ShowToastMgr::Existing();
    ASSERT_NE(mgr, nullptr);
    ASSERT_EQ(mgr->toastPool().size(), 1u);
    GameObject* toast = mgr->toastPool()[0].Get();
    EXPECT_EQ(toast->Parent(), &OrsinaSDK_CanvasDontDestory::GetInstance()->gameObject());
    EXPECT_EQ(toast->GetComponent<OrsinaSDK_ShowToastBase>()->txt->Text(), "保存成功");
    EXPECT_FLOAT_EQ(toast->transform().LocalPosition().y, 384);
    EXPECT_EQ(ScaleOf(toast), 0);
    RunFor(0.5);
    EXPECT_GT(ScaleOf(toast), 0.5f);
    RunFor(0.6);  // 1.1 s: grown, staying
    EXPECT_FLOAT_EQ(ScaleOf(toast), 1);
    RunFor(0.8);  // 1.9 s: still staying
    EXPECT_FLOAT_EQ(ScaleOf(toast), 1);
    RunFor(0.9);  // 2.8 s: shrinking (the in-back ease first swells a little)
    EXPECT_LT(ScaleOf(toast), 0.8f);
    EXPECT_TRUE(toast->ActiveSelf());
    RunFor(0.3);  // 3.1 s: gone
    EXPECT_FALSE(toast->ActiveSelf());
}

TEST_F(Fw2Toast, ToastsArePooledAndTheNewestDrawsOnTop) {
    auto* mgr = OrsinaSDK_ShowToastMgr::GetInstance();
    mgr->showToast("one");
    Frames(1);
    mgr->showToast("two");
    ASSERT_EQ(mgr->toastPool().size(), 2u);
    GameObject* first = mgr->toastPool()[0].Get();
    GameObject* second = mgr->toastPool()[1].Get();
    EXPECT_GT(second->SiblingIndex(), first->SiblingIndex());
    RunFor(3.5);
    mgr->showToast("three");
    EXPECT_EQ(mgr->toastPool().size(), 2u);
    EXPECT_TRUE(first->ActiveSelf());
    EXPECT_FALSE(second->ActiveSelf());
    EXPECT_EQ(first->GetComponent<OrsinaSDK_ShowToastBase>()->txt->Text(), "three");
    EXPECT_GT(first->SiblingIndex(), second->SiblingIndex());
}

TEST_F(Fw2Toast, SpeedSetsTheDurationOfEachAnimation) {
    struct Case {
        float speed;
        double grownAt;  // seconds after which the entry is over
        double goneAt;   // seconds after which the toast is off
    };
    for (Case c : {Case{2, 0.55, 2.1}, Case{0, 0.05, 1.1}}) {
        ResetFrameworkUi();
        OrsinaSDK_GlobalValue::SetGameName("Quillmoor");
        RegisterToast("Quillmoor", c.speed);
        OrsinaSDK_CommonSimpleTool::ShowToast("fast");
        GameObject* toast = OrsinaSDK_ShowToastMgr::Existing()->toastPool()[0].Get();
        EXPECT_FLOAT_EQ(toast->GetComponent<OrsinaSDK_ShowToastBase>()->Duration(), c.speed == 0 ? 0 : 1 / c.speed);
        RunFor(c.grownAt);
        EXPECT_FLOAT_EQ(ScaleOf(toast), 1) << c.speed;
        RunFor(c.goneAt - c.grownAt);
        EXPECT_FALSE(toast->ActiveSelf()) << c.speed;
    }
}

TEST_F(Fw2Toast, HideAllDuringTheStayStartsTheExitAtOnce) {
    OrsinaSDK_CommonSimpleTool::ShowToast("bye");
    GameObject* toast = OrsinaSDK_ShowToastMgr::Existing()->toastPool()[0].Get();
    RunFor(1.2);
    OrsinaSDK_CommonSimpleTool::HideAllToast();
    RunFor(0.8);
    EXPECT_LT(ScaleOf(toast), 0.8f);
    RunFor(0.3);
    EXPECT_FALSE(toast->ActiveSelf());
}

TEST_F(Fw2Toast, FadeAndMoveUpAnimations) {
    RegisterToast("Quillmoor", 1, OrsinaSDK_ToasShowType::FadeAndMoveUp, OrsinaSDK_ToasShowType::Fade);
    OrsinaSDK_CommonSimpleTool::ShowToast("up");
    GameObject* toast = OrsinaSDK_ShowToastMgr::Existing()->toastPool()[0].Get();
    auto* base = toast->GetComponent<OrsinaSDK_ShowToastBase>();
    EXPECT_FLOAT_EQ(toast->transform().LocalPosition().y, 0);
    ASSERT_NE(base->canvasGroup(), nullptr);
    EXPECT_EQ(base->canvasGroup()->Alpha(), 0);
    RunFor(1.05);
    EXPECT_FLOAT_EQ(toast->transform().LocalPosition().y, 100);
    EXPECT_FLOAT_EQ(base->canvasGroup()->Alpha(), 1);
    RunFor(1.5);  // fading out
    EXPECT_LT(base->canvasGroup()->Alpha(), 1);
    RunFor(0.6);
    EXPECT_FALSE(toast->ActiveSelf());
    EXPECT_EQ(base->canvasGroup()->Alpha(), 1);  // put back for the next show
}

TEST_F(Fw2Toast, GameNameChangeRebuildsThePool) {
    RegisterToast("OtherGame", 1);
    auto* mgr = OrsinaSDK_ShowToastMgr::GetInstance();
    mgr->showToast("a");
    Handle<GameObject> old = mgr->toastPool()[0];
    RunFor(3.5);
    OrsinaSDK_GlobalValue::SetGameName("OtherGame");
    mgr->showToast("b");
    ASSERT_EQ(mgr->toastPool().size(), 1u);
    EXPECT_NE(mgr->toastPool()[0].Get(), old.Get());
    Frames(1);
    EXPECT_TRUE(old.IsNull());
    // A game without a toast template shows nothing and pools nothing.
    OrsinaSDK_GlobalValue::SetGameName("NoSuchGame");
    LogCapture logs;
    mgr->showToast("c");
    EXPECT_TRUE(mgr->toastPool().empty());
}

TEST_F(Fw2Toast, LoadingOverlayShowsUntilHidden) {
    auto* loading = OrsinaSDK_Loading::GetInstance();
    EXPECT_FALSE(loading->GetIsShow());
    loading->hideLoading();  // nothing to hide yet
    OrsinaSDK_CommonSimpleTool::ShowLoading();
    OrsinaSDK_CommonSimpleTool::ShowLoading();
    OrsinaSDK_LoadingPanel* panel = loading->loadingPanel();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(OrsinaSDK_CanvasDontDestory::GetInstance()->gameObject().GetComponentsInChildren<OrsinaSDK_LoadingPanel>().size(), 1u);
    EXPECT_EQ(panel->txt->Text(), "加载中...");
    float angle = panel->icon->transform().LocalRotationZ();
    RunFor(2.0);  // the minimum time alone does not hide it
    EXPECT_TRUE(loading->GetIsShow());
    EXPECT_NEAR(panel->icon->transform().LocalRotationZ(), angle - 128, 1e-3);  // one degree per frame
    OrsinaSDK_CommonSimpleTool::HideLoading();
    EXPECT_FALSE(loading->GetIsShow());
    EXPECT_FALSE(panel->gameObject().ActiveSelf());
    // Shown again: the same overlay; a caller's completion after the minimum time hides it.
    loading->showLoading();
    EXPECT_EQ(loading->loadingPanel(), panel);
    RunFor(0.6);
    panel->SetFinishedStemp(panel->finishedStemp() + 1);
    EXPECT_FALSE(loading->GetIsShow());
}

TEST_F(Fw2Toast, MissingLoadingTemplateIsLogged) {
    OrsinaSDK_GlobalValue::SetGameName("NoSuchGame");
    OrsinaSDK_GlobalValue::SetSdkForderName("NoSuchFolder");
    LogCapture logs;
    OrsinaSDK_Loading::GetInstance()->showLoading();
    EXPECT_FALSE(OrsinaSDK_Loading::GetInstance()->GetIsShow());
    EXPECT_TRUE(logs.Contains("NoSuchGame/prefab/other/loading不存在"));
}

// Pictures of a toast and of the loading overlay over a game screen, drawn headless.
TEST_F(Fw2Toast, ScreenshotsShowTheToastAndTheOverlay) {
    GameObject* game = UIRoot::Create("UI Root").Get();
    auto* screen = game->AddComponent<Sprite>();
    screen->SetSpriteName("green");
    screen->SetDimensions(700, 1260);
    OrsinaSDK_CommonSimpleTool::ShowToast("购买成功 Purchase complete");
    RunFor(1.5);
    const std::string toastShot = ShotPath("fw2_toast.png");
    ASSERT_TRUE(Screenshot::Save(toastShot));
    EXPECT_GT(std::filesystem::file_size(toastShot), 1000u);
    RunFor(2.0);
    OrsinaSDK_CommonSimpleTool::ShowLoading();
    RunFor(0.3);
    const std::string loadingShot = ShotPath("fw2_loading.png");
    ASSERT_TRUE(Screenshot::Save(loadingShot));
    EXPECT_GT(std::filesystem::file_size(loadingShot), 1000u);
}

}  // namespace qm::test
