/*
 * Shows a consent screen made of three sibling views and switches between them by activating one
 * and deactivating the others. Build binds each button to a member function that is called on the
 * component found on the root at click time. The two document views open from the consent view and
 * return through EnterConfirmClicked. Accepting hides the screen without destroying it, while
 * cancelling quits the application directly.
 */
#include "sdk/compliance/Quillmoor_YinsiConfirm.h"

#include "platform/core/Application.h"
#include "platform/core/Templates.h"
#include "sdk/OrsinaSDKManager.h"
#include "sdk/compliance/OrsinaSDK_DialogKit.h"
#include "sdk/compliance/OrsinaSDK_Yinsi.h"

namespace qm {
namespace {

void Build(GameObject& root) {
    root.AddComponent<Quillmoor_YinsiConfirm>();
    GameObject& panel = OrsinaSDK_DialogKit::Window(root, 600, 760);
    // Turns a member function pointer into the callback AddButton takes. The pointer is copied
    // into the inner lambda, so the callback stays valid after Build returns.
    auto on = [](void (Quillmoor_YinsiConfirm::*m)()) {
        return [m](GameObject& r) {
            if (auto* c = r.GetComponent<Quillmoor_YinsiConfirm>()) (c->*m)();
        };
    };
    Handle<GameObject> consent = GameObject::Create("consent", &panel);
    OrsinaSDK_DialogKit::AddLabel(*consent, "msg", "请阅读并同意《用户协议》和《隐私政策》", 26, 520, 160, Vec3{0, 150, 0});
    OrsinaSDK_DialogKit::AddButton(*consent, "privacy", "隐私政策", Vec3{-130, 0, 0}, on(&Quillmoor_YinsiConfirm::ShowYinSiClicked), root);
    OrsinaSDK_DialogKit::AddButton(*consent, "agreement", "用户协议", Vec3{130, 0, 0}, on(&Quillmoor_YinsiConfirm::ShowUserClicked), root);
    OrsinaSDK_DialogKit::AddButton(*consent, "cancel", "退出游戏", Vec3{-130, -250, 0}, on(&Quillmoor_YinsiConfirm::CancelGameClicked), root);
    OrsinaSDK_DialogKit::AddButton(*consent, "sure", "进入游戏", Vec3{130, -250, 0}, on(&Quillmoor_YinsiConfirm::SureGameClicked), root);
    for (const char* view : {"privacy", "agreement"}) {
        Handle<GameObject> v = GameObject::Create(view, &panel);
        OrsinaSDK_DialogKit::AddButton(*v, "back", "返回", Vec3{0, -330, 0}, on(&Quillmoor_YinsiConfirm::EnterConfirmClicked), root);
        // Both document views start hidden, which leaves the consent view as the first one seen.
        v->SetActive(false);
    }
}

}  // namespace

void Quillmoor_YinsiConfirm::EnsureTemplate() {
    if (!Templates::Exists(kTemplate)) Templates::Register(kTemplate, Build);
}

void Quillmoor_YinsiConfirm::Start() { StartCoroutine(Setup()); }

Routine Quillmoor_YinsiConfirm::Setup() { co_await Wait::NextFrame(); }

// The name must be one of the views created under "panel" in Build; an unknown name changes
// nothing.
void Quillmoor_YinsiConfirm::Show(const char* view, bool on) {
    if (GameObject* v = gameObject().FindChild(std::string("panel/") + view)) v->SetActive(on);
}

void Quillmoor_YinsiConfirm::SureGameClicked() {
    OrsinaSDKManager::ShowSDKLog("进入游戏");
    OrsinaSDK_Yinsi::SetConsentGiven();
    gameObject().SetActive(false);
}

void Quillmoor_YinsiConfirm::CancelGameClicked() {
    OrsinaSDKManager::ShowSDKLog("退出游戏");
    Application::Quit();
}

void Quillmoor_YinsiConfirm::ShowYinSiClicked() {
    Show("consent", false);
    Show("privacy", true);
}

void Quillmoor_YinsiConfirm::ShowUserClicked() {
    Show("consent", false);
    Show("agreement", true);
}

void Quillmoor_YinsiConfirm::EnterConfirmClicked() {
    // Both documents are hidden without asking which was open, so one handler serves both back
    // buttons.
    Show("privacy", false);
    Show("agreement", false);
    Show("consent", true);
}

}  // namespace qm
