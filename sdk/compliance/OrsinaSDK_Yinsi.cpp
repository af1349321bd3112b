/*
 * Asks for consent to the user agreement and privacy policy, stores the answer and shows both
 * documents, fetched from the document server. Build wires its buttons to clickCall, which routes
 * a short text to acceptance, refusal or one of the document views. While the consent page is
 * visible, closing a document returns to it; with that page hidden, closing a document closes the
 * dialog. ClosePanel runs the close callback and DropPanel discards it, and the shared closed_
 * flag lets only the first of them take effect. Downloads finish later, so their handlers reach
 * the dialog through handles.
 */
#include "sdk/compliance/OrsinaSDK_Yinsi.h"

#include <utility>

#include "framework/net/OrsinaSDK_WebRequest.h"
#include "framework/storage/FrameworkSettings.h"
#include "framework/storage/OrsinaSDK_ConfigData.h"
#include "framework/time/OrsinaSDKTimer.h"
#include "platform/core/Log.h"
#include "platform/core/Templates.h"
#include "platform/device/HttpClient.h"
#include "platform/device/Preferences.h"
#include "platform/ui/Label.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/TextureWidget.h"
#include "sdk/OrsinaSDKManager.h"
#include "sdk/compliance/OrsinaSDK_DialogKit.h"
#include "sdk/compliance/OrsinaSDK_YinsiQuestion.h"

namespace qm {
namespace {

// The publisher companies whose documents the dialog can show, and their folders on the
// document server; a name not listed uses the first.
constexpr std::pair<const char*, const char*> kCompanyFolders[] = {
    {"orsina", "orsina"},         {"orsina_play", "orsinaplay"}, {"kova", "kova"},
    {"kova_games", "kovagames"},  {"quill", "quill"},            {"moor_studio", "moorstudio"}};

void Build(GameObject& root) {
    root.AddComponent<OrsinaSDK_Yinsi>();
    GameObject& panel = OrsinaSDK_DialogKit::Window(root, 600, 760);
    // Makes a click handler that owns its copy of the text and finds the dialog component on the
    // root it is given, so each copy of the template answers its own buttons.
    auto click = [](const char* type) {
        std::string t = type;
        return [t](GameObject& r) {
            if (auto* d = r.GetComponent<OrsinaSDK_Yinsi>()) d->clickCall(t);
        };
    };
    Handle<GameObject> confirm = GameObject::Create("confirm", &panel);
    OrsinaSDK_DialogKit::AddLabel(*confirm, "title", "用户协议与隐私政策", 32, 540, 50, Vec3{0, 300, 0});
    OrsinaSDK_DialogKit::AddLabel(*confirm, "msg", "请阅读并同意《用户协议》和《隐私政策》后开始游戏", 24, 520, 200,
                                  Vec3{0, 120, 0});
    OrsinaSDK_DialogKit::AddButton(*confirm, "yinsi", "隐私政策", Vec3{-130, -60, 0}, click("yinsi"), root);
    OrsinaSDK_DialogKit::AddButton(*confirm, "user", "用户协议", Vec3{130, -60, 0}, click("user"), root);
    OrsinaSDK_DialogKit::AddButton(*confirm, "no", "不同意", Vec3{-130, -250, 0}, click("no"), root);
    OrsinaSDK_DialogKit::AddButton(*confirm, "sure", "同意", Vec3{130, -250, 0}, click("sure"), root);

    Handle<GameObject> ys = GameObject::Create("ysNd", &panel);
    ys->AddComponent<Sprite>()->SetDimensions(560, 600);
    OrsinaSDK_DialogKit::AddLabel(*ys, "Text", "", 20, 540, 580, Vec3{0, 20, 0})->SetAlignment(Label::Alignment::Left);
    OrsinaSDK_DialogKit::AddButton(*ys, "closeYS", "返回", Vec3{0, -330, 0}, click("closeYS"), root);
    ys->SetActive(false);

    Handle<GameObject> user = GameObject::Create("userDescNd", &panel);
    Handle<GameObject> content = GameObject::Create("content", &*user);
    // The height starts at 0 because setImage adds each page's height to it: pages of 800 and 600
    // would leave 1400.
    content->AddComponent<Sprite>()->SetDimensions(560, 0);
    OrsinaSDK_DialogKit::AddButton(*user, "closeUserDesc", "返回", Vec3{0, -330, 0}, click("closeUserDesc"), root);
    user->SetActive(false);
}

void Quit() {
    if (OrsinaSDKManager* m = OrsinaSDKManager::Existing()) m->QuitGame();
}

}  // namespace

bool OrsinaSDK_Yinsi::ConsentGiven() { return Preferences::GetInt(kConsentPref, 0) != 0; }

Signal<bool>& OrsinaSDK_Yinsi::ConsentChanged() {
    static Signal<bool> signal;
    return signal;
}

void OrsinaSDK_Yinsi::SetConsentGiven() {
    // The earlier state is read before writing so that listeners hear only the change from no to
    // yes. They are told after the save and already find ConsentGiven() true; accepting again
    // saves but raises nothing.
    const bool before = ConsentGiven();
    Preferences::SetInt(kConsentPref, 1);
    Preferences::Save();
    if (!before) ConsentChanged().Raise(true);
}

std::string OrsinaSDK_Yinsi::DocumentAddress() {
    const std::string& company = OrsinaSDK_ConfigData::companyName();
    const char* folder = kCompanyFolders[0].second;
    // "kova_games" selects the folder "kovagames"; a name outside the table keeps the first entry,
    // "orsina".
    for (const auto& [name, f] : kCompanyFolders)
        if (company == name) folder = f;
    // "comm/" is joined on directly, so the configured server text has to bring its own trailing
    // slash.
    return FrameworkSettings::GetString("publisher", "DocServer") + "comm/company/" + folder + "/app/src/main/assets/";
}

void OrsinaSDK_Yinsi::EnsureTemplate() {
    if (!Templates::Exists(kTemplate)) Templates::Register(kTemplate, Build);
}

void OrsinaSDK_Yinsi::hideConfirm() {
    // Hiding this page also changes what the back buttons do, since clickCall reads its active
    // state to choose between returning and closing.
    if (GameObject* c = gameObject().FindChild("panel/confirm")) c->SetActive(false);
}

void OrsinaSDK_Yinsi::showUserDesc() {
    if (GameObject* u = gameObject().FindChild("panel/userDescNd")) u->SetActive(true);
}

void OrsinaSDK_Yinsi::showDetial(const std::string& type) {
    const std::string address = DocumentAddress();
    // "1" selects the agreement, shown as page pictures; any other value, such as the "2"
    // clickCall passes, selects the privacy text.
    if (type == "1") {
        showUserDesc();
        // The flag covers the time before the first page arrives, when the count is still 0, so
        // tapping again does not start a second download chain.
        if (!pagesRequested_ && AgreementPages() == 0) {
            pagesRequested_ = true;
            setImage(address + "agreement_", 1, 3);
        }
        return;
    }
    Handle<GameObject> me = gameObject().GetHandle();
    OrsinaSDK_WebRequest::GetInstance()->Get(
        address + "privacypolicy.txt",
        [me](bool, const std::string& text) {
            // A failed download shows its error text in the view.
            GameObject* root = me.Get();
            if (!root) return;
            OrsinaSDK_DialogKit::SetLabelText(*root, "panel/ysNd/Text", text);
            // The label is measured 0.3 s after its text is set, and the view then takes the
            // label's size. The dialog may close in the meantime, so every object is looked up
            // anew.
            OrsinaSDKTimer::Once(0.3f, [me] {
                GameObject* r = me.Get();
                GameObject* t = r ? r->FindChild("panel/ysNd/Text") : nullptr;
                GameObject* area = r ? r->FindChild("panel/ysNd") : nullptr;
                Label* l = t ? t->GetComponent<Label>() : nullptr;
                Sprite* s = area ? area->GetComponent<Sprite>() : nullptr;
                if (l && s) s->SetDimensions(l->Width(), l->Height());
            }, root);
        },
        true);
    // Opens the view without waiting for the download, so the text appears in it when the reply
    // comes.
    if (GameObject* ys = gameObject().FindChild("panel/ysNd")) ys->SetActive(true);
}

int OrsinaSDK_Yinsi::AgreementPages() const {
    GameObject* content = gameObject().FindChild("panel/userDescNd/content");
    // Every child of the content object counts as a page, so nothing else may be placed under it.
    return content ? content->ChildCount() : 0;
}

void OrsinaSDK_Yinsi::setImage(const std::string& path, int index, int lastInd) {
    // Ends the chain: starting at 1 with a last index of 3, it asks for pages 1, 2 and 3 in turn,
    // and the call with 4 returns here.
    if (index <= 0 || index > lastInd) return;
    HttpRequest request;
    request.url = path + std::to_string(index) + ".jpg";
    Handle<OrsinaSDK_Yinsi> self = GetHandle<OrsinaSDK_Yinsi>();
    HttpClient::Send(std::move(request), [self, path, index, lastInd](const HttpResult& result) {
        OrsinaSDK_Yinsi* me = self.Get();
        if (!me) return;
        // An empty body counts as a failure even without an error, and returning here means no
        // further page is requested.
        if (result.isError || result.body.empty()) {
            OrsinaSDKManager::ShowSDKLog("下载失败，请检查网络，或者下载地址是否正确 " + result.error);
            return;
        }
        GameObject* content = me->gameObject().FindChild("panel/userDescNd/content");
        if (!content) return;
        Handle<GameObject> page = GameObject::Create("agreement_" + std::to_string(index), content);
        page->SetLayer(8);
        auto* picture = page->AddComponent<TextureWidget>();
        if (!picture->SetImageBytes(result.body, "agreement page " + std::to_string(index))) {
            // Refused data ends the chain like a failed download; the pages before it stay.
            Destroy(page.Get());
            return;
        }
        picture->SetPivot(Pivot::BottomLeft);
        picture->MakePixelPerfect();
        page->transform().SetLocalPosition(Vec3{0, 0, 0});
        page->transform().SetLocalScale(Vec3{1, 1, 1});
        if (Sprite* area = content->GetComponent<Sprite>())
            area->SetDimensions(area->Width(), area->Height() + picture->NaturalHeight());
        // The next page is requested only once this one is in place, which keeps the pages in
        // order whatever the download times.
        me->setImage(path, index + 1, lastInd);
    });
}

void OrsinaSDK_Yinsi::clickCall(const std::string& type) {
    GameObject* confirm = gameObject().FindChild("panel/confirm");
    // Read before any branch runs, because it tells whether the dialog was opened for consent or
    // only to read a document.
    const bool consentVisible = confirm && confirm->ActiveSelf();
    if (type == "sure") {
        sureClick();
    } else if (type == "no") {
        OrsinaSDKManager* m = OrsinaSDKManager::Existing();
        // The second question is offered only when the facade exists and reports 0; in every other
        // case a refusal goes straight to quitting.
        if (m && m->GetiIsProtocol() == 0) {
            // The question stays on the persistent canvas, over everything, until it is
            // answered: its accept records the consent, its cancel quits.
            ShowYInsiQuestion();
            // Closing comes after the question is created, because the question takes its parent
            // from this object. The close callback runs here with no consent recorded by this
            // click, so its owner must check ConsentGiven() and not read a close as acceptance.
            ClosePanel();
        } else {
            // No question to ask again: a refusal ends the game rather than playing without consent.
            DropPanel();
            Quit();
        }
    } else if (type == "yinsi") {
        showDetial("2");
    } else if (type == "user") {
        showDetial("1");
    } else if (type == "closeYS") {
        if (GameObject* ys = gameObject().FindChild("panel/ysNd")) ys->SetActive(false);
        if (!consentVisible) ClosePanel();
    } else if (type == "closeUserDesc") {
        if (GameObject* u = gameObject().FindChild("panel/userDescNd")) u->SetActive(false);
        if (!consentVisible) ClosePanel();
    }
}

void OrsinaSDK_Yinsi::sureClick() {
    // Consent is stored before the panel closes, so the close callback already sees it.
    SetConsentGiven();
    ClosePanel();
}

void OrsinaSDK_Yinsi::ShowYInsiQuestion() {
    OrsinaSDK_YinsiQuestion::EnsureTemplate();
    // The question becomes a sibling of this dialog, not a child, so it outlives the destruction
    // that follows; a dialog without a parent passes null.
    GameObject* parent = gameObject().transform().Parent() ? &gameObject().transform().Parent()->gameObject() : nullptr;
    Handle<GameObject> q = Templates::Instantiate(OrsinaSDK_YinsiQuestion::kTemplate, parent);
    if (!q) return;
    q->transform().SetLocalPosition(Vec3{0, 0, 0});
    q->transform().SetLocalScale(Vec3{1, 1, 1});
}

void OrsinaSDK_Yinsi::ClosePanel() {
    if (closed_) return;
    closed_ = true;
    // With the flag set and the callback moved out, a callback that calls ClosePanel again returns
    // at once and cannot run itself twice. The object is destroyed last, so it is still there
    // while the callback runs.
    std::function<void()> cb = std::move(closeCB_);
    closeCB_ = nullptr;
    if (cb) cb();
    Destroy(&gameObject());
}

void OrsinaSDK_Yinsi::DropPanel() {
    if (closed_) return;
    closed_ = true;
    // The callback is discarded unrun, and since closed_ is set, a later ClosePanel cannot bring
    // it back.
    closeCB_ = nullptr;
    Destroy(&gameObject());
}

}  // namespace qm
