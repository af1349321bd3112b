/*
 * Takes the game from its first object to the request for the first playable scene. Awake applies
 * settings, language and resolution; Start registers the publisher's callbacks and then starts its
 * initialisation. The callbacks raise flags, and the gate in DoJumpScene3 is tried from Start,
 * from the archive answer and from the login answer until the flags are all up. Passing it starts
 * a delayed action that hands over to the global manager and the loading screen. Flags in members
 * belong to one Boot object, while the file-level and static ones outlast a reload of the boot
 * scene.
 */
#include "shell/boot/Boot.h"

#include <cmath>
#include <memory>

#include "framework/storage/FrameworkSettings.h"
#include "framework/storage/GameConfig.h"
#include "framework/storage/OrsinaSDK_ConfigData.h"
#include "framework/storage/OrsinaSDK_StorageMgr.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/core/SceneManager.h"
#include "profile/Quillmoor_YunSaveData.h"
#include "reporting/analytics/AttributionManager.h"
#include "reporting/analytics/GEManager.h"
#include "reporting/analytics/PembManager.h"
#include "reporting/events/Quillmoor_DataUpLoading.h"
#include "reporting/analytics/TAManager.h"
#include "sdk/OrsinaSDKManager.h"
#include "sdk/OrsinaSDK_CommonInit.h"
#include "shell/popups/AlertManager.h"
#include "shell/popups/AlertOK.h"
#include "shell/boot/DataManager.h"
#include "shell/boot/GeneralManager.h"
#include "shell/text/LanguageManager.h"
#include "shell/boot/LoadingPanel.h"
#include "shell/boot/Quillmoor_ADS.h"
#include "shell/state/Quillmoor_LoadTime.h"
#include "shell/util/ScreenX.h"
#include "shell/audio/SoundManager.h"

namespace qm {

namespace {
bool g_isIPhoneX = false;
bool g_gateOpened = false;

constexpr int kMaxHeight = 1136;
constexpr int kNarrowWidth = 640;
constexpr int kMinWidth = 630;

// Rounded to the nearest whole number, halves to even, then lowered by 1 when odd.
int EvenRound(float v) {
    // Testing the remainder against 0 also catches negative odd numbers, whose remainder is -1 in
    // C++. As an example, 639.0 gives 639 and then 638.
    int r = Mathf::RoundToInt(v);
    return (r % 2 != 0) ? r - 1 : r;
}

bool IsChineseSystemLanguage(const std::string& name) {
    return name == "Chinese" || name == "ChineseSimplified" || name == "ChineseTraditional";
}
}  // namespace

bool Boot::IsiPhoneX() { return g_isIPhoneX; }
void Boot::SetIsiPhoneX(bool value) { g_isIPhoneX = value; }
bool Boot::GateOpened() { return g_gateOpened; }

void Boot::Reset() {
    g_isIPhoneX = false;
    g_gateOpened = false;
    IsLowRes = false;
    AlreadyChecked = false;
    LoggerWanted = false;
}

void Boot::Awake() {
    // Comes first so that whatever the next steps log already follows the switch.
    Log::SetEnabled(LoggerWanted);
    SetConfig();
    SetLanguage();
    CheckForResolutions();
    Application::SetTargetFrameRate(120);
    Application::SetSleepTimeout(Application::NeverSleep);
    Application::SetMultiTouchEnabled(false);
}

// Each lookup passes the value GameConfig holds now as its fallback, so a setting missing from the
// configuration leaves that value as it was.
void Boot::SetConfig() {
    // The build's settings, from its configuration; nothing secret is written in code.
    const std::string sharedKey = FrameworkSettings::GetString("build", "EditorUMID", GameConfig::EditorUMID());
    GameConfig::SetServerRoot(FrameworkSettings::GetString("", "serverRoot", GameConfig::ServerRoot()));
    // One configured value feeds three settings, so changing the EditorUMID entry reaches the
    // WeChat and TT ids as well; iOS and Android read entries of their own.
    GameConfig::SetEditorUMID(sharedKey);
    GameConfig::SetWeChatUMID(sharedKey);
    GameConfig::SetTTUMID(sharedKey);
    GameConfig::SetiOSUMID(FrameworkSettings::GetString("build", "iOSUMID", GameConfig::iOSUMID()));
    GameConfig::SetAndroidUMID(FrameworkSettings::GetString("build", "AndroidUMID", GameConfig::AndroidUMID()));
    GameConfig::SetWeChatAppID(FrameworkSettings::GetString("build", "WeChatAppID", GameConfig::WeChatAppID()));
    GameConfig::SetWeChatAppsecret(
        FrameworkSettings::GetString("build", "WeChatAppsecret", GameConfig::WeChatAppsecret()));
    GameConfig::SetWeChatGameVersion(61);
    GameConfig::SetTTGameVersion(8);
}

void Boot::SetLanguage() {
    const bool chinese =
        OrsinaSDK_ConfigData::IsChineseSimplified() || IsChineseSystemLanguage(Application::SystemLanguage());
    const std::string fallback = chinese ? "ChineseSimplified" : "English";
    auto& storage = OrsinaSDK_StorageMgr::GetInstance();
    // A stored choice wins over the system language. The result is written back, so after the
    // first run the key is filled and a later change of the phone's language no longer alters it.
    const std::string language = storage.GetString(kLanguageKey, fallback);
    storage.SetString(kLanguageKey, language);
}

// The out parameters are written only when the result is true. The early return also guarantees
// that the divisions by H below have a height above 1136.
bool Boot::FixedResolution(int width, int height, int& outWidth, int& outHeight) {
    if (height <= kMaxHeight) return false;
    const float W = static_cast<float>(width);
    const float H = static_cast<float>(height);
    // Height is fixed first and width follows the aspect ratio: 1080 x 1920 gives 639, made even
    // as 638, and the result is 638 x 1136.
    int w = EvenRound(static_cast<float>(kMaxHeight) / H * W);
    int h = kMaxHeight;
    // A long, narrow screen would fall below the minimum width, so width is fixed instead and
    // height may exceed 1136: 1242 x 2688 first gives 524, then becomes 640 x 1384.
    if (w < kMinWidth) {
        w = kNarrowWidth;
        h = EvenRound(static_cast<float>(kNarrowWidth) / (W / H));
    }
    outWidth = w;
    outHeight = h;
    return true;
}

void Boot::CheckForResolutions() {
    if (Application::IsEditor()) {
        if (Application::ScreenWidth() == 640 && Application::ScreenHeight() == 1386) SetIsiPhoneX(true);
        return;
    }
    int w = 0, h = 0;
    if (!IsiPhoneX() && !AlreadyChecked && FixedResolution(ScreenX::Width(), ScreenX::Height(), w, h)) {
        Quillmoor_ADS::isPrepareOver = true;
        // Read in two places later: Start skips its own gate attempt, and DoJumpScene3 moves the
        // wait to an object that outlives the coming reload.
        DataManager::Instance().ChangeResolution = true;
        Application::SetResolution(w, h, true);
        StartCoroutine(ResetResolution());
    }
    IsLowRes = ScreenX::Height() < 1024;
}

Routine Boot::ResetResolution() {
    // Set before the load, because the reloaded scene builds a new Boot that runs the same check;
    // without it a tall screen could be rescaled and reloaded again and again.
    AlreadyChecked = true;
    SceneManager::LoadScene(SceneManager::ActiveSceneIndex());
    co_return;
}

void Boot::Start() {
    TAManager::Init();
    TAManager::SendEventWithoutProperties("launch_game");
    SoundManager::Init();
    // The callbacks hold a handle instead of this, since a reload can destroy this object before
    // the publisher answers; a late answer then finds no Boot and does nothing.
    Handle<Boot> me = GetHandle<Boot>();
    OrsinaSDK_CommonInit::SetGetOnLineGameDataCallBack(
        [me](OrsinaSDKGetArchivesStatue status, const std::string& text) {
            if (Boot* b = me.Get()) b->OnArchiveAnswered(status, text);
        });
    OrsinaSDKManager::GetInstance()->yinsiCloseCB = [me] {
        if (Boot* b = me.Get()) b->OnPrivacyClosed();
    };
    OrsinaSDK_CommonInit::SetSDKInitCallBack([me](bool ok) {
        if (Boot* b = me.Get()) b->RetryLoginCallback(ok);
    });
    // Called after the three registrations, so an answer that comes at once already has its
    // receiver.
    OrsinaSDK_CommonInit::Init(kGameName, std::make_shared<Quillmoor_YunSaveData>(), false);
    if (DataManager::Instance().ChangeResolution) return;
    if (SceneManager::ActiveSceneIndex() == 0) {
        Quillmoor_ADS::isPrepareOver = true;
        // Catches the case where the publisher's answers came before the adverts flag was raised;
        // otherwise this attempt just logs the flags and returns.
        DoJumpScene3("ChangeResolution");
    }
}

// Neither the status nor the text is looked at: a failed or empty answer raises the flag too, so
// the start-up does not hang on the archive.
void Boot::OnArchiveAnswered(OrsinaSDKGetArchivesStatue, const std::string&) {
    auto& storage = OrsinaSDK_StorageMgr::GetInstance();
    // The key goes from 0 to 1 on the first answer, so the new-user property is reported once for
    // as long as the stored key lasts.
    if (storage.GetInt(kNewUserKey, 0, true) == 0) {
        storage.SetInt(kNewUserKey, 1, true);
        TAManager::UserSet(kNewUserKey, Quillmoor_LoadTime::Now().ToString());
    }
    OrsinaSDKManager::GetInstance()->mediaCheckAsync("abc");
    _isGetArchives = true;
    DoJumpScene3("GetOnLineGameDataCallBack");
}

void Boot::OnPrivacyClosed() {
    isYinsiClose = true;
    GeneralManager::overSDK = true;
}

// The result is ignored: a failed initialisation lets the start-up go on just as a successful one
// does.
void Boot::RetryLoginCallback(bool) {
    isSDKOver = true;
    DoJumpScene3("LoginCallback");
}

void Boot::DoJumpScene3(const std::string& where) {
    auto flag = [](bool b) { return b ? "true" : "false"; };
    Log::Info("Boot.DoJumpScene3 " + where + ": archives " + flag(_isGetArchives) + ", sdk " + flag(isSDKOver) +
              ", ads " + flag(Quillmoor_ADS::isPrepareOver) + ", privacy " + flag(isYinsiClose));
    if (!_isGetArchives || !isSDKOver || !Quillmoor_ADS::isPrepareOver || !isYinsiClose) return;
    // One pass per process: a second pass would initialise every table and the profile again.
    if (g_gateOpened) {
        Log::Warning("Boot.DoJumpScene3 " + where + ": the start-up has already passed the gate");
        return;
    }
    g_gateOpened = true;
    Quillmoor_DataUpLoading::GetInstance().UpLoadingDataForGuide(DataUpEnums::GuideStepID::Loading2);
    TAManager::Login();
    GEManager::Init();
    PembManager::Init();
    GameObject::Create(AttributionManager::kObjectName)->AddComponent<AttributionManager>();

    // Copied as a handle because the panel may be gone when the wait ends; the action then falls
    // back to the current loading screen.
    Handle<LoadingPanel> panel = _loadingPanel;
    auto action = [panel] {
        auto manager = GeneralManager::Instance();
        if (!manager) {
            Log::Error("Boot: no global manager when the start-up wait ended; the game cannot start");
            return;
        }
        // Has to finish before the home scene is requested, since it fills the tables and the
        // profile.
        manager->InitAwake();
        LoadingPanel* target = panel.Get() ? panel.Get() : LoadingPanel::Current().Get();
        if (target) target->LoadHomeScene();
        else Log::Error("Boot: no loading screen to load the home scene");
    };
    // A boot scene about to be loaded again takes this object with it: the wait then runs
    // on the global manager's object, which survives the reload.
    Behaviour* host = this;
    if (DataManager::Instance().ChangeResolution) {
        if (auto manager = GeneralManager::Instance()) host = manager.Get();
    }
    host->StartCoroutine(WaitForAction(kInitDelaySeconds, std::move(action)));
}

// Static, with both parameters taken by value, so the coroutine owns what it needs and can run on
// another object after this Boot is gone.
Routine Boot::WaitForAction(float delay, std::function<void()> act) {
    co_await Wait::Seconds(delay);
    if (act) act();
}

// The alert's OK button quits and its cancel button retries, which is why the titles are set that
// way round below. A retry ends in RetryLoginCallback, like the first initialisation.
void Boot::RetryLogin() {
    Handle<Boot> me = GetHandle<Boot>();
    AlertOK* alert = AlertManager::Instance().ShowOKAndCancel(
        LanguageManager::Get("alert_connect_error"), [] { Application::Quit(); },
        [me] {
            OrsinaSDKManager::GetInstance()->RetryInitOnlineData([me](bool ok) {
                if (Boot* b = me.Get()) b->RetryLoginCallback(ok);
            });
        });
    if (!alert) return;
    alert->SetOKBtnTitle(LanguageManager::Get("alert_quit"));
    alert->SetCancelBtnTitle(LanguageManager::Get("alert_retry"));
}

}  // namespace qm
