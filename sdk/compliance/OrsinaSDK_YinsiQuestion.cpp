/*
 * Builds a two-button question and carries out its answer: accepting records the consent through
 * OrsinaSDK_Yinsi, cancelling asks the existing SDK manager to quit. EnsureTemplate registers
 * Build, which puts the component on the root, and the buttons reach their click methods through
 * that root.
 */
#include "sdk/compliance/OrsinaSDK_YinsiQuestion.h"

#include "platform/core/Templates.h"
#include "sdk/OrsinaSDKManager.h"
#include "sdk/compliance/OrsinaSDK_DialogKit.h"
#include "sdk/compliance/OrsinaSDK_Yinsi.h"

namespace qm {
namespace {

void Build(GameObject& root) {
    root.AddComponent<OrsinaSDK_YinsiQuestion>();
    GameObject& panel = OrsinaSDK_DialogKit::Window(root, 560, 360);
    OrsinaSDK_DialogKit::AddLabel(panel, "msg", "不同意将无法进入游戏，是否同意《用户协议》和《隐私政策》？", 26, 500, 160,
                                  Vec3{0, 60, 0});
    OrsinaSDK_DialogKit::AddButton(panel, "cancel", "退出游戏", Vec3{-130, -110, 0}, [](GameObject& r) {
        // The component is looked up at click time, so a click on a root without it does nothing.
        if (auto* q = r.GetComponent<OrsinaSDK_YinsiQuestion>()) q->cancleClick();
    }, root);
    OrsinaSDK_DialogKit::AddButton(panel, "sure", "同意", Vec3{130, -110, 0}, [](GameObject& r) {
        if (auto* q = r.GetComponent<OrsinaSDK_YinsiQuestion>()) q->sureClick();
    }, root);
}

}  // namespace

void OrsinaSDK_YinsiQuestion::EnsureTemplate() {
    // The test lets EnsureTemplate be called repeatedly without registering a second time.
    if (!Templates::Exists(kTemplate)) Templates::Register(kTemplate, Build);
}

void OrsinaSDK_YinsiQuestion::sureClick() {
    OrsinaSDK_Yinsi::SetConsentGiven();
    Destroy(&gameObject());
}

void OrsinaSDK_YinsiQuestion::cancleClick() {
    Destroy(&gameObject());
    if (OrsinaSDKManager* m = OrsinaSDKManager::Existing()) m->QuitGame();
}

}  // namespace qm
