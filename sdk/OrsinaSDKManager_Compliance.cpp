// The publisher facade's compliance entry points: the privacy trigger, the real-name check,
// the age icon and notice, and the ISBN notice.
#include <sstream>

#include "framework/net/OrsinaSDK_WebRequest.h"
#include "framework/storage/GameConfig.h"
#include "framework/storage/OrsinaSDK_ConfigData.h"
#include "framework/ui/OrsinaSDK_CanvasDontDestory.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/core/Templates.h"
#include "platform/device/Json.h"
#include "platform/device/Preferences.h"
#include "platform/ui/BoxCollider2D.h"
#include "platform/ui/EventTrigger.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "sdk/CDKeyManager.h"
#include "sdk/OrsinaSDKManager.h"
#include "sdk/compliance/OrsinaSDK_DialogKit.h"
#include "sdk/compliance/OrsinaSDK_Yinsi.h"
#include "sdk/compliance/OrsinaSDK_ageAppropriate.h"
#include "sdk/compliance/OrsinaSDK_verified.h"

namespace qm {
namespace {

// Gives the default parent for dialogs. It returns null when the canvas singleton has no instance,
// and Open then passes that null on to Instantiate.
GameObject* SdkCanvas() {
    OrsinaSDK_CanvasDontDestory* canvas = OrsinaSDK_CanvasDontDestory::GetInstance();
    return canvas ? &canvas->gameObject() : nullptr;
}

// Puts the new object at its parent's origin at scale 1, whatever the template carried. The handle
// may come back empty, so callers that go on to use the object test it first. A null parent means
// the SDK canvas.
Handle<GameObject> Open(const char* path, GameObject* parent) {
    Handle<GameObject> obj = Templates::Instantiate(path, parent ? parent : SdkCanvas());
    if (GameObject* o = obj.Get()) {
        o->transform().SetLocalPosition(Vec3{0, 0, 0});
        o->transform().SetLocalScale(Vec3{1, 1, 1});
    }
    return obj;
}

// Builder registered under kIsbnTemplate. ShowIsbn later fills the label through the path
// "mask/Text", so the names "mask" and "Text" have to change in both places together.
void IsbnTemplate(GameObject& root) {
    OrsinaSDK_DialogKit::Window(root, 600, 200);
    Handle<GameObject> mask = GameObject::Create("mask", &root);
    OrsinaSDK_DialogKit::AddLabel(*mask, "Text", "", 20, 580, 180, Vec3{0, 0, 0});
}

constexpr const char* kIsbnTemplate = "OrsinaSDK/prefab/other/isbn";

}  // namespace

void OrsinaSDKManager::QuitGame() {
    if (sdk_) sdk_->QuitGame();
    else Application::Quit();
}

// Type 1 is the request made once the online configuration is applied; type 2 comes from the
// privacy icon. When no dialog is needed closeCB runs at once, otherwise the dialog takes it over
// and this method returns without waiting for the player.
void OrsinaSDKManager::showYSConfirm(int type, GameObject* parent, std::function<void()> closeCB) {
    const int protocol = GetiIsProtocol();
    // GetiIsProtocol also answers 1 when there is no platform object, so that case goes straight
    // to closeCB too.
    if (protocol == 1 || protocol == -1) {
        ShowSDKLog("服务器关闭隐私协议");
        if (closeCB) closeCB();
        return;
    }
    // Consent already given silences only type 1. Types 2 and 3 still open the dialog, so a player
    // who has agreed can read the text again.
    if (OrsinaSDK_Yinsi::ConsentGiven() && type == 1) {
        if (closeCB) closeCB();
        return;
    }
    // The template has to be registered before Open asks for it by path.
    OrsinaSDK_Yinsi::EnsureTemplate();
    Handle<GameObject> dialog = Open(OrsinaSDK_Yinsi::kTemplate, parent);
    auto* yinsi = dialog ? dialog->GetComponent<OrsinaSDK_Yinsi>() : nullptr;
    if (!yinsi) {
        Log::Error("PRIVACY DIALOG COULD NOT BE LOADED");
        return;
    }
    yinsi->SetCloseCB(std::move(closeCB));
    // The two numberings cross: type 2 opens detail "2", but type 3 opens detail "1". Both hide
    // the confirm part, and type 1 keeps the dialog as built.
    if (type == 2) {
        yinsi->hideConfirm();
        yinsi->showDetial("2");
    } else if (type == 3) {
        yinsi->hideConfirm();
        yinsi->showDetial("1");
    }
}

// Tries the cheapest answer first: the switch and the stored flag, then the service, and last the
// dialog. verifiedCloseCB runs after any of them settles the matter.
void OrsinaSDKManager::showVerified() {
    // The manager is looked up when this runs, not captured, because the network reply or the
    // dialog may come after it is gone. Copying the callback into cb keeps it alive even if it
    // replaces verifiedCloseCB while running.
    auto finished = [] {
        if (OrsinaSDKManager* m = OrsinaSDKManager::Existing())
            if (auto cb = m->verifiedCloseCB) cb();
    };
    // Without a platform object the check counts as switched on; only an explicit false turns it
    // off.
    const bool checkOn = sdk_ ? sdk_->isVerified : true;
    if (!checkOn || Preferences::GetInt(OrsinaSDK_verified::kVerifiedPref, 0) == 1) {
        finished();
        return;
    }
    // The dialog asks the player; it is also where a failed or unreadable query ends, so
    // that nothing but the service's answer counts as verified.
    auto openDialog = [finished] {
        OrsinaSDK_verified::EnsureTemplate();
        Handle<GameObject> dialog = Open(OrsinaSDK_verified::kTemplate, nullptr);
        if (auto* d = dialog ? dialog->GetComponent<OrsinaSDK_verified>() : nullptr) d->SetCloseCB(finished);
        else Log::Error("REAL-NAME DIALOG COULD NOT BE LOADED");
    };
    // The uuid is percent-encoded so that a character such as '&' in it cannot start another query
    // parameter. Both lambdas are captured by value, since this method's locals may be gone when
    // the reply arrives.
    OrsinaSDK_WebRequest::GetInstance()->Get(
        GameConfig::ServerRoot() + "app/antiAddiction/authenticationQuery?uuid=" +
            CDKeyManager::PercentEncode(openid_uuid()),
        [finished, openDialog](bool error, const std::string&  text) {
            if (error) {
                ShowSDKLog("REAL-NAME QUERY FAILED");
                openDialog();
                return;
            }
            const std::optional<Json> reply = JsonUtil::Parse(text, "real-name query");
            const Json* status = reply ? JsonUtil::Find(*reply, "data/authenticationStatus") : nullptr;
            // Only a JSON integer is accepted. A missing field or the string "1" counts as
            // unreadable and leads to the dialog.
            if (!status || !status->is_number_integer()) {
                ShowSDKLog("REAL-NAME QUERY UNREADABLE");
                openDialog();
                return;
            }
            const long long s = status->get<long long>();
            // Status 0 or 1 ends the check without a dialog; any other number, such as 2, is
            // logged and opens it.
            if (s == 0 || s == 1) {
                finished();
                return;
            }
            ShowSDKLog("REAL-NAME QUERY STATUS " + std::to_string(s));
            openDialog();
        },
        true);
}

void OrsinaSDKManager::showYinsiIcon(GameObject* obj) {
    const int protocol = GetiIsProtocol();
    // The child's name is the duplicate guard, so calling this again on the same object adds no
    // second icon.
    if (protocol == 1 || protocol == -1 || !obj || obj->FindChild("orsina_yinsiIcon")) return;
    Handle<GameObject> icon = GameObject::Create("orsina_yinsiIcon", obj);
    auto* s = icon->AddComponent<Sprite>();
    s->SetSpriteName("ysxy");
    s->MakePixelPerfect();
    icon->AddComponent<BoxCollider2D>()->SetFollowWidget(true);
    // Finds the manager at click time, so an icon that outlives it does nothing. With a null
    // parent the dialog opens on the SDK canvas.
    icon->AddComponent<EventTrigger>()->onClick.Add([] {
        if (OrsinaSDKManager* m = OrsinaSDKManager::Existing()) m->showYSConfirm(2, nullptr, nullptr);
    });
}

// Maps the configured code to an age: 0 and 3 give 16, 2 gives 12, and any other code, such as 1,
// gives 8. The codes 100 and -1 mean the display is off and give 0. showAge works out the same
// table itself, so a new code has to be added to both.
int OrsinaSDKManager::GetAgeIconInd() {
    const int code = OrsinaSDK_ConfigData::orsina_AgeAppropriate();
    if (code == 100 || code == -1) return 0;
    if (code == 0 || code == 3) return 16;
    if (code == 2) return 12;
    return 8;
}

void OrsinaSDKManager::showAge(GameObject* obj, GameObject* parent) {
    if (!obj || obj->FindChild("orsina_shiling")) return;
    int code = OrsinaSDK_ConfigData::orsina_AgeAppropriate();
    if (code == 100 || code == -1) {
        ShowSDKLog("服务器关闭适龄显示");
        return;
    }
    // Code 0 is treated as 3. It therefore ends as age 16 and picks the sprite "age16".
    if (code == 0) code = 3;
    const int age = code == 3 ? 16 : code == 2 ? 12 : 8;
    Handle<GameObject> icon = GameObject::Create("orsina_shiling", obj);
    auto* s = icon->AddComponent<Sprite>();
    s->SetSpriteName("age" + std::to_string(age));
    s->MakePixelPerfect();
    // After the sizing, which sets the scale back to 1.
    icon->transform().SetLocalScale(Vec3{1.5f, 1.5f, 1});
    icon->AddComponent<BoxCollider2D>()->SetFollowWidget(true);
    // The click can come long after the parent was destroyed. A handle then resolves to null and
    // Open falls back to the SDK canvas, where a raw pointer would dangle.
    Handle<GameObject> parentHandle = parent ? parent->GetHandle() : Handle<GameObject>();
    icon->AddComponent<EventTrigger>()->onClick.Add([parentHandle] {
        ShowSDKLog("显示适龄弹窗");
        OrsinaSDK_ageAppropriate::EnsureTemplate();
        Open(OrsinaSDK_ageAppropriate::kTemplate, parentHandle.Get());
    });
}

// Returns the body text first and the title second.
std::pair<std::string, std::string> OrsinaSDKManager::GetAgeContent() {
    const std::string n = std::to_string(GetAgeIconInd());
    // Matches any language name that contains "Chinese", so simplified and traditional variants
    // share this branch.
    if (Application::SystemLanguage().find("Chinese") != std::string::npos) {
        std::string dialog = OrsinaSDK_ageAppropriate::ChineseBody(GetAgeIconInd());
        // Drops the first line of the body, which the sentence below replaces, and keeps the rest
        // from the line break on. The body must contain a line break: without one find gives npos
        // and substr throws.
        const std::string rest = dialog.substr(dialog.find('\n'));
        return {"1.本游戏玩法简单,不存在写实对抗(战斗)画面和人物关系,无剧情和故事背景,适用于年满" + n +
                    "周岁及以上的用户,对于" + n + "周岁(含)到18周岁(不含)的未成年人用户,建议在家长监护下使用游戏产品。" +
                    rest,
                "适龄提示"};
    }
    return {OrsinaSDK_ageAppropriate::EnglishBody(GetAgeIconInd()), "Age Reminder"};
}

std::string OrsinaSDKManager::GetISBNContent() const { return sdk_ ? sdk_->isbn : std::string(); }

GameObject* OrsinaSDKManager::ShowIsbn(GameObject* parent) {
    // A notice that still exists, shown or hidden, is switched on again as it is. Its text is not
    // rebuilt and the parent argument has no effect.
    if (GameObject* existing = isbnObj_.Get()) {
        ShowSDKLog("isbn已存在");
        existing->SetActive(true);
        return existing;
    }
    const std::string raw = GetISBNContent();
    ShowSDKLog("isbn:" + raw);
    std::string lines;
    // '~' separates lines, so "A~B" becomes two lines and "A~~B" keeps an empty one between them.
    // An empty text yields no pieces and ends in the null return below.
    std::stringstream in(raw);
    std::string piece;
    bool first = true;
    while (std::getline(in, piece, '~')) {
        // The flag, rather than a test for empty lines, keeps a leading empty piece: "~A" gives a
        // blank line and then A.
        if (!first) lines += "\n";
        lines += piece;
        first = false;
    }
    if (lines.empty()) {
        ShowSDKLog("isbn为空");
        return nullptr;
    }
    if (!Templates::Exists(kIsbnTemplate)) Templates::Register(kIsbnTemplate, IsbnTemplate);
    Handle<GameObject> notice = Open(kIsbnTemplate, parent);
    if (!notice) return nullptr;
    notice->SetName("isbn");
    OrsinaSDK_DialogKit::SetLabelText(*notice, "mask/Text", lines);
    hideBanner();
    // Kept so that later calls reuse this notice and HideIsbn can find it.
    isbnObj_ = notice;
    return notice.Get();
}

void OrsinaSDKManager::HideIsbn() {
    // Deactivates instead of destroying, so the handle stays valid and ShowIsbn can bring the same
    // notice back.
    if (GameObject* n = isbnObj_.Get()) n->SetActive(false);
}

}  // namespace qm
