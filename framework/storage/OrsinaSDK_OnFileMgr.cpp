/*
 * Moves the player's archive between a string dictionary in memory, the device's preferences and
 * the server. Uploads start from a delayed call, an interval check or a repeating timer and meet
 * in BackupData, which posts the dictionary with the local data version; the reply advances that
 * version. Downloads pass through a chain of checks, then a comparison of player progress, before
 * CacheToLocal replaces the dictionary and writes preferences. The stored version links both
 * directions, since it decides whether an online archive counts as newer. Replies and timers look
 * up Instance() when they run and hold no pointer to the manager.
 */
#include "framework/storage/OrsinaSDK_OnFileMgr.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <limits>
#include <memory>
#include <utility>

#include "framework/storage/ArchiveHooks.h"
#include "framework/storage/FrameworkSettings.h"
#include "framework/time/OrsinaSDKTimer.h"
#include "framework/storage/OrsinaSDK_ArchiveReader.h"
#include "framework/net/OrsinaSDK_Base64.h"
#include "framework/storage/OrsinaSDK_ConfigData.h"
#include "framework/storage/OrsinaSDK_OnFileBase.h"
#include "framework/storage/OrsinaSDK_StorageMgr.h"
#include "framework/net/OrsinaSDK_WebRequest.h"
#include "framework/time/GameClock.h"
#include "platform/core/Application.h"
#include "platform/core/Log.h"
#include "platform/device/Json.h"
#include "platform/device/KeptCopies.h"
#include "platform/device/Preferences.h"
#include "sdk/OrsinaSDKManager.h"

namespace qm {
namespace {

// Held through a pointer so that ResetForTests can swap in a fresh object; references taken from
// Instance() before that no longer hold.
std::unique_ptr<OrsinaSDK_OnFileMgr>& Stored() {
    static std::unique_ptr<OrsinaSDK_OnFileMgr> instance = std::make_unique<OrsinaSDK_OnFileMgr>();
    return instance;
}

void SdkLog(const std::string& text) { OrsinaSDKManager::ShowSDKLog(text); }

OrsinaSDK_StorageMgr& Storage() { return OrsinaSDK_StorageMgr::GetInstance(); }

OrsinaSDKManager& Manager() { return *OrsinaSDKManager::GetInstance(); }

// Without an SDK object the answer comes from a default-constructed base, so requests carry a game
// version in either case.
int GameVersion() {
    if (const OrsinaSDKBase* sdk = Manager().sdk()) return sdk->GetGameVersion();
    return OrsinaSDKBase().GetGameVersion();
}

// The version after v; the largest version stays where it is instead of wrapping.
std::int32_t NextVersion(std::int32_t v) { return v < std::numeric_limits<std::int32_t>::max() ? v + 1 : v; }

// Seconds as a number is written in the log: shortest form, no trailing zeros.
std::string Seconds(double s) {
    // std::to_chars writes no terminating null, so the length comes from res.ptr; 64 characters
    // are enough for any double in shortest form. 1.5 gives "1.5" and 60.0 gives "60".
    char buf[64];
    auto res = std::to_chars(buf, buf + sizeof buf, s);
    return std::string(buf, res.ptr);
}

// Preferences that only this device writes, directly rather than through the publisher
// storage (the framework's own and those the player's save names); a genuine archive never
// lists them, so a downloaded one may not set them.
bool IsDeviceOnlyKey(std::string_view key) {
    return key == OrsinaSDK_OnFileMgr::kDataVersionKey || key == "allKey" || KeptCopies::IsKeptKey(key) ||
           ArchiveHooks::IsDeviceOnlyKey(key);
}

// The match is exact: "TRUE" or " 1" is not accepted.
bool IsBoolText(std::string_view t) {
    return t == "True" || t == "False" || t == "true" || t == "false" || t == "1" || t == "0";
}

}  // namespace

OrsinaSDK_OnFileMgr& OrsinaSDK_OnFileMgr::Instance() { return *Stored(); }

void OrsinaSDK_OnFileMgr::ResetForTests() { Stored() = std::make_unique<OrsinaSDK_OnFileMgr>(); }

// ---- the archive dictionary ----

std::optional<std::string> OrsinaSDK_OnFileMgr::GetDataByKey(std::string_view key) const {
    // Hands out a copy, so the caller may keep it while the dictionary changes.
    if (const std::string* v = gameDataDic_.Find(key)) return *v;
    return std::nullopt;
}

void OrsinaSDK_OnFileMgr::ChangeGameDataDic(std::string_view key, std::string value) {
    gameDataDic_.Set(key, std::move(value));
}

void OrsinaSDK_OnFileMgr::RemoveSthKey(std::string_view key) { gameDataDic_.Remove(key); }

bool OrsinaSDK_OnFileMgr::ContainsDataKey(std::string_view key) const { return gameDataDic_.Contains(key); }

void OrsinaSDK_OnFileMgr::SetGameDataDicVal(std::string_view str) {
    // The archive is the player's data: only its size goes to the log.
    SdkLog("在线存档数据返回:" + std::to_string(str.size()) + " bytes");
    // Parsed into a separate object first, so a failed parse cannot leave gameDataDic_ half
    // replaced.
    auto d = StringDictionary::FromJsonText(str);
    if (!d) {
        Log::Warning("ARCHIVE TEXT IS NOT A JSON OBJECT; THE ARCHIVE DICTIONARY IS KEPT");
        return;
    }
    gameDataDic_ = std::move(*d);
    OrsinaSDK_StorageMgr& storage = Storage();
    if (storage.GetBool("isRemovedAD", false, false) || storage.GetBool("isRemovedAD", false, true))
        Manager().SetIsRemovedAD(true);
}

// ---- uploads ----

void OrsinaSDK_OnFileMgr::SaveToOnLineActualTime(float delayTime) {
    OrsinaSDKTimer::Once(delayTime, [] { Instance().BackupData(); }, &Manager().gameObject());
}

void OrsinaSDK_OnFileMgr::SaveToOnLine() {
    // Uploads only when onFileIntervalTime seconds have passed since the stored time of the last
    // accepted upload. With no stored time the default is now, so the elapsed time is about 0 and
    // a positive interval holds the upload back.
    const LocalDateTime now = GameClock::Now();
    OrsinaSDK_StorageMgr& storage = Storage();
    const std::string text = storage.GetString(kLastArchivesTimeKey, now.ToString(), true);
    const auto last = LocalDateTime::Parse(text);
    if (!last) {
        // Possible only through a damaged store or archive: the count starts again now.
        Log::Warning(std::string("STORED VALUE IS NOT A DATE-TIME, STARTING AGAIN FROM NOW: ") + kLastArchivesTimeKey);
        storage.SetString(kLastArchivesTimeKey, now.ToString(), true);
        return;
    }
    const double elapsed = static_cast<double>(now.MillisecondsSince(*last)) / 1000.0;
    const int interval = Manager().onFileIntervalTime();
    // With an interval of 60, 59.9 seconds is too early and exactly 60 uploads.
    if (elapsed < interval) {
        SdkLog("OrsinaSDK_OnFileMgr.TotalSeconds = " + Seconds(elapsed) + " onFileIntervalTime = " + std::to_string(interval));
        return;
    }
    BackupData();
}

void OrsinaSDK_OnFileMgr::StartAutoArchive() {
    // Only one timer id is remembered, so an earlier timer must be removed first; otherwise a
    // second start would leave it running with nothing able to stop it.
    StopAutoArchive();
    const int interval = Manager().onFileIntervalTime();
    SdkLog("OrsinaSDK_OnFileMgr.AutoArchive:" + std::to_string(interval));
    // The timer goes to BackupData without the elapsed-time check of SaveToOnLine, so this lower
    // bound is what limits how often it uploads when the configured interval is small.
    const float period = static_cast<float>(interval > kMinAutoArchivePeriod ? interval : kMinAutoArchivePeriod);
    _autoArchiveTimerId = OrsinaSDKTimer::Forever([] { Instance().SaveToOnLineActualTime(0); }, period, period, 0);
}

void OrsinaSDK_OnFileMgr::StopAutoArchive() { OrsinaSDKTimer::removeTimer(_autoArchiveTimerId); }

// A refusal here is only logged: no callback, no failure event, and neither the version nor the
// last upload time changes.
void OrsinaSDK_OnFileMgr::BackupData() {
    if (!OrsinaSDK_ConfigData::isOpenOnFile()) {
        SdkLog("BackupData.isOpenOnFile == false");
        return;
    }
    // Set by a download that was applied. It holds back one upload, which would mostly return what
    // was just received, and clears itself so that the next one goes through. It is tested after
    // the cloud switch, so a call refused by that switch does not use it up.
    if (_isDownload) {
        SdkLog("BackupData._isDownload == true");
        _isDownload = false;
        return;
    }
    OrsinaSDKManager& manager = Manager();
    if (manager.GetOpenID().empty()) {
        SdkLog("archive fail openId is null");
        return;
    }
    if (!manager.isGameData()) {
        SdkLog("BackupData.isGameData = false");
        return;
    }
    OrsinaSDK_StorageMgr& storage = Storage();
    const std::int32_t ver = storage.OnlyGetPlayerPrefs(kDataVersionKey, 0);
    storage.SetInt(kOnlineDataVersionKey, ver, true);
    const std::string strData = gameDataDic_.ToJsonText();
    if (strData.empty()) {
        SdkLog("BackupData.strData = null");
        return;
    }
    StringDictionary body;
    body.Set("archivesVersion", std::to_string(ver));
    body.Set("gameVersion", std::to_string(GameVersion()));
    body.Set("archivesContent", OrsinaSDK_Base64::Encrypt(strData));
    SdkLog("BackupData.LocalVersion = " + std::to_string(ver) + " url = " + kUploadPath);
    // The version is captured with the request, so the reply advances from the version that was
    // sent and not from whatever is stored when it arrives.
    OrsinaSDK_WebRequest::GetInstance()->Post(kUploadPath, body, [ver](bool isError, const std::string& text) {
        Instance().OnUploadReply(isError, text, ver);
    });
}

// Transport error, unreadable reply and a code other than 200 all end in BackupFail and leave the
// stored version and upload time alone, so the next attempt sends the same version again.
void OrsinaSDK_OnFileMgr::OnUploadReply(bool isError, const std::string& text, std::int32_t ver) {
    if (isError) {
        // The error description of the transport (never a body).
        SdkLog("BackupData transport error: " + text);
        BackupFail(text, ver);
        return;
    }
    std::string why;
    const auto reply = OrsinaSDK_ArchiveReader::ReadReply(text, &why);
    if (!reply) {
        SdkLog("BackupData reply is not readable: " + why);
        BackupFail(text, ver);
        return;
    }
    if (reply->code != 200) {
        SdkLog("BackupData.code = " + std::to_string(reply->code));
        BackupFail(text, ver);
        return;
    }
    // After version 7 is accepted, 8 is stored and the next upload carries 8. The time written
    // next restarts the interval that SaveToOnLine measures.
    Storage().OnlySetPlayerPrefs(kDataVersionKey, NextVersion(ver));
    Storage().SetString(kLastArchivesTimeKey, GameClock::Now().ToString(), true);
}

void OrsinaSDK_OnFileMgr::BackupFail(const std::string& str, std::int32_t ver) {
    // The text may be a reply that carries the archive back: the log gets its size only.
    SdkLog("BackupData.error (" + std::to_string(str.size()) + " bytes)");
    Json properties = Json::object();
    properties["eventName"] = "update_archives_fail";
    properties["reason"] = str;
    properties["local_version"] = ver;
    ArchiveHooks::Event(properties);
}

// ---- download ----

void OrsinaSDK_OnFileMgr::Deliver(const ArchiveCallback& callback, OrsinaSDKGetArchivesStatue status,
                                  const std::string& message) {
    // The callback is optional, and an exception from it stops here, so the caller's remaining
    // steps still run; OnDownloadReply sets _isDownload after delivering success and depends on
    // this.
    if (!callback) return;
    try {
        callback(status, message);
    } catch (const std::exception& e) {
        Log::Error(std::string("ARCHIVE CALLBACK FAILED: ") + e.what());
    } catch (...) {
        Log::Error("ARCHIVE CALLBACK FAILED");
    }
}

void OrsinaSDK_OnFileMgr::getOnlineGameData(ArchiveCallback callback) {
    // A new attempt drops the upload skip left by an earlier download, even when this attempt is
    // then refused.
    _isDownload = false;
    if (!OrsinaSDK_ConfigData::isOpenOnFile()) {
        SdkLog("getOnlineGameData.isOpenOnFile == false");
        Deliver(callback, OrsinaSDKGetArchivesStatue::FAIL, kReadFailed);
        return;
    }
    OrsinaSDKManager& manager = Manager();
    if (manager.GetOpenID().empty()) {
        SdkLog("getOnlineGameData.openId == null");
        Deliver(callback, OrsinaSDKGetArchivesStatue::FAIL, kReadFailed);
        return;
    }
    // Tested after the cloud switch and the open id, so ISLOCK is reported only when both of those
    // are in order; otherwise the caller gets FAIL.
    if (!manager.isGameData()) {
        SdkLog("getOnlineGameData.error = OrsinaSDKGetArchivesStatue.ISLOCK");
        Deliver(callback, OrsinaSDKGetArchivesStatue::ISLOCK, kSwitchOff);
        return;
    }
    const int gameVersion = GameVersion();
    // This value goes into the request and is also captured for the reply, so the online version
    // is compared with the one the server was told about.
    const std::int32_t archiveVersion = Storage().OnlyGetPlayerPrefs(kDataVersionKey, 0);
    const std::string path = std::string(kDownloadPath) + "?gameVersion=" + std::to_string(gameVersion) +
                             "&archiveVersion=" + std::to_string(archiveVersion);
    SdkLog("getOnlineGameData.url:" + path);
    ArchiveHooks::EventWithoutProperties("get_archives_start");
    OrsinaSDK_WebRequest::GetInstance()->Get(
        path, [archiveVersion, callback = std::move(callback)](bool isError, const std::string& text) {
            Instance().OnDownloadReply(isError, text, archiveVersion, callback);
        });
}

void OrsinaSDK_OnFileMgr::OnDownloadReply(bool isError, const std::string& text, std::int32_t archiveVersion,
                                          const ArchiveCallback& callback) {
    using S = OrsinaSDKGetArchivesStatue;
    // Sent for every reply, failed or not, to pair with "get_archives_start"; requests refused
    // before that event send neither.
    ArchiveHooks::EventWithoutProperties("get_archives_end");
    if (isError) {
        // The error description of the transport (never a body).
        SdkLog("getOnlineGameData.error=" + text);
        Json properties = Json::object();
        properties["eventName"] = "get_archives_fail";
        properties["reason"] = text;
        ArchiveHooks::Event(properties);
        // A transport failure is the one outcome that may leave the callback waiting: it goes to
        // the retry alert, while the other branches report a status at once.
        GetError(callback);
        return;
    }
    SdkLog("getOnlineGameData.success=" + std::to_string(text.size()) + " bytes");
    std::string why;
    const auto reply = OrsinaSDK_ArchiveReader::ReadReply(text, &why);
    if (!reply) {
        SdkLog("getOnlineGameData.gameDataReturnDataa == null");
        SdkLog("getOnlineGameData reply is not readable: " + why);
        Deliver(callback, S::FAIL, kReadFailed);
        return;
    }
    if (reply->code != 200) {
        // A refusal of the server: the archive was not read (it says nothing of versions).
        SdkLog("getOnlineGameData.gameDataReturnDataa.code = " + std::to_string(reply->code));
        Deliver(callback, S::FAIL, kReadFailed);
        return;
    }
    if (!reply->hasData) {
        SdkLog("getOnlineGameData reply has no data");
        Deliver(callback, S::FAIL, kReadFailed);
        return;
    }
    const std::int32_t onlineVersion = reply->archivesVersion;
    // Equal versions count as local being current. Since an accepted upload of 7 stores 8, this
    // device's own last upload comes back as 7 <= 8 and is not applied over newer local data.
    if (onlineVersion <= archiveVersion) {
        SdkLog("getOnlineGameData.onlineVersion = " + std::to_string(onlineVersion) +
               " archiveVersion = " + std::to_string(archiveVersion));
        Deliver(callback, S::FAIL, kLocalNewer);
        return;
    }
    // Both branches below store onlineVersion + 1, which would overflow a signed 32-bit integer at
    // the maximum, so this check has to come before them.
    if (onlineVersion == std::numeric_limits<std::int32_t>::max()) {
        SdkLog("getOnlineGameData.onlineVersion has no version after it");
        Deliver(callback, S::FAIL, kReadFailed);
        return;
    }
    std::string json;
    auto online = OrsinaSDK_ArchiveReader::ReadContent(reply->archivesContent, &why, &json);
    if (!online) {
        SdkLog("getOnlineGameData.archivesContent is not readable: " + why);
        Deliver(callback, S::FAIL, kReadFailed);
        return;
    }
    if (!ArchiveHooks::HasPlayer()) {
        // Nothing to compare the downloaded player with, so nothing may replace local data.
        SdkLog("getOnlineGameData: no player profile is known, the archive is not used");
        Deliver(callback, S::FAIL, kReadFailed);
        return;
    }
    // An archive without a profile entry is not refused here; CanUse then receives an empty text.
    const std::string* profile = online->Find(ArchiveHooks::ProfileKey());
    const std::string onlineStr = profile ? *profile : std::string();
    if (CanUse(onlineStr)) {
        SdkLog("getOnlineGameData.use online data version " + std::to_string(onlineVersion));
        // The dictionary must be replaced before the adapter runs, because the adapter's base
        // reads its entries through GetDataByKey. The decoded text was kept apart in json, as
        // online is moved away here.
        CacheToLocal(std::move(*online));
        if (OrsinaSDK_OnFileBase* adapter = Manager().onFileBase()) adapter->UpOnlineToLocal(json);
        // Applying online version 12 stores 13: the same archive is then refused as not newer, and
        // the next upload carries 13.
        Storage().OnlySetPlayerPrefs(kDataVersionKey, onlineVersion + 1);
        // The applied archive and its version reach the disk together.
        Preferences::Save();
        Deliver(callback, S::SUCCESS, kReadOk);
        // Raised after the callback has run, so an upload started inside the callback is not the
        // one BackupData holds back.
        _isDownload = true;
    } else {
        SdkLog("getOnlineGameData.CanUse = false");
        // The version moves past the refused archive as well: with 12 online, 13 is stored, so the
        // local progress goes up as 13 and a later download of 12 stops at the version check.
        Storage().OnlySetPlayerPrefs(kDataVersionKey, onlineVersion + 1);
        Deliver(callback, S::FAIL, kDataError);
    }
}

void OrsinaSDK_OnFileMgr::JudgeGetGameDataOnLine() {
    getOnlineGameData([](OrsinaSDKGetArchivesStatue status, const std::string& message) {
        // The reply can come late, so the manager is looked up now and may be null, in which case
        // the result is dropped.
        OrsinaSDKManager* manager = OrsinaSDKManager::Existing();
        if (!manager || !manager->getOnLineGameDataCallBack) return;
        // Invoked once: cleared before it runs.
        ArchiveCallback registered = std::exchange(manager->getOnLineGameDataCallBack, nullptr);
        Deliver(registered, status, message);
    });
}

// Level decides first and xp only breaks a tie. With level 5 and xp 200 here, an online 6/0 or
// 5/201 is used, while 5/200 and 4/999 are refused and reported. An empty local profile accepts
// the online one without comparing.
bool OrsinaSDK_OnFileMgr::CanUse(std::string_view onlineStr) {
    const std::string local = ArchiveHooks::LocalProfileText();
    if (local.empty()) {
        SdkLog("getOnlineGameData.CanUse = null");
        return true;
    }
    const auto mine = OrsinaSDK_ArchiveReader::ReadProgress(local);
    const auto theirs = OrsinaSDK_ArchiveReader::ReadProgress(onlineStr);
    const int a = mine.xplevel, b = mine.xp, c = theirs.xplevel, d = theirs.xp;
    if (c > a || (c == a && d > b)) return true;
    SdkLog("getOnlineGameData.CanUse.localxplevel = " + std::to_string(a) + " onlinexplevel = " + std::to_string(c));
    SdkLog("getOnlineGameData.CanUse.localxp = " + std::to_string(b) + " onlinexp = " + std::to_string(d));
    Json data = Json::object();
    data["localxplevel"] = a;
    data["localxp"] = b;
    data["onlinexplevel"] = c;
    data["onlinexp"] = d;
    ArchiveHooks::ArchivesDataError(std::move(data));
    return false;
}

void OrsinaSDK_OnFileMgr::CacheToLocal(StringDictionary onlineData) {
    // This device's registry (persisted and of this run), read before the archive's replaces it.
    StringDictionary localTypes;
    if (auto persisted = StringDictionary::FromJsonText(Preferences::GetString(OrsinaSDK_StorageMgr::kAllKeysKey, "")))
        localTypes = std::move(*persisted);
    // Written over the persisted entries, so where both know a key the type from this run wins.
    for (const auto& [key, type] : Storage().GetAllKey().Entries()) localTypes.Set(key, type);

    // Replaced before the registry is examined: if the registry is absent or unreadable, the new
    // dictionary stays but no preference is written.
    gameDataDic_ = std::move(onlineData);
    const std::string* registryText = gameDataDic_.Find(OrsinaSDK_StorageMgr::kAllKeysKey);
    if (!registryText || registryText->empty()) return;
    std::string why;
    // The registry is parsed into its own object, so skip can remove entries from gameDataDic_
    // without disturbing the loop over it.
    const auto registry = OrsinaSDK_ArchiveReader::ReadRegistry(*registryText, &why);
    if (!registry) {
        Log::Warning("ARCHIVE REGISTRY IS NOT READABLE, NO PREFERENCE WRITTEN: " + why);
        return;
    }
    int skipped = 0;
    auto skip = [&](const std::string& key, const char* reason) {
        Log::Warning(std::string("ARCHIVE ENTRY LEFT OUT (") + reason + "): " + Log::Printable(key, 80));
        // Taken out of the dictionary too, so GetDataByKey does not find a rejected value and the
        // next upload does not send it back.
        gameDataDic_.Remove(key);
        ++skipped;
    };
    for (const auto& [key, type] : registry->Entries()) {
        const std::string* found = gameDataDic_.Find(key);
        if (!found) continue;
        // Copied because found points into gameDataDic_, which skip changes.
        const std::string value = *found;
        // An entry with another type name stays in the dictionary, but is not written to the
        // preferences nor counted as left out.
        if (type != "string" && type != "bool" && type != "int" && type != "float") continue;
        if (IsDeviceOnlyKey(key)) {
            skip(key, "a preference of this device only");
            continue;
        }
        // A key registered here as int is not overwritten by an archive that calls it string. A
        // key this device does not know passes.
        if (const std::string* mine = localTypes.Find(key); mine && *mine != type) {
            skip(key, "its type differs from this device's");
            continue;
        }
        if (type == "string") {
            // The text the archive replaces is kept aside (the last few), never only overwritten.
            if (Preferences::HasKey(key)) KeptCopies::Keep(key, Preferences::GetString(key));
            Preferences::SetString(key, value);
        } else if (type == "bool") {
            // A bool is stored as its text, unchanged: "1" stays "1" and is not turned into
            // "True".
            if (!IsBoolText(value)) {
                skip(key, "not a bool");
                continue;
            }
            Preferences::SetString(key, value);
        } else if (type == "int") {
            std::int32_t v = 0;
            if (!OrsinaSDK_StorageMgr::ParseInt(value, v)) {
                skip(key, "not a 32-bit integer");
                continue;
            }
            Preferences::SetInt(key, v);
        } else {
            float v = 0;
            // Text that parses to infinity or NaN is left out as well.
            if (!OrsinaSDK_StorageMgr::ParseFloat(value, v) || !std::isfinite(v)) {
                skip(key, "not a finite float");
                continue;
            }
            Preferences::SetFloat(key, v);
        }
    }
    if (skipped) Log::Warning("ARCHIVE APPLIED WITH " + std::to_string(skipped) + " ENTRIES LEFT OUT");
}

// ---- the transport-failure alert ----

std::string OrsinaSDK_OnFileMgr::NetworkErrorText() {
    return "网络错误,请重试\r\n客服QQ:" + FrameworkSettings::GetString("publisher", "CustomerServiceQQ", "");
}

// When the alert is shown the callback is not called yet: retrying starts the download again with
// the same callback, and the other choice quits the application. If no alert could be shown, FAIL
// is delivered at once so that the caller is not left waiting.
void OrsinaSDK_OnFileMgr::GetError(ArchiveCallback callback) {
    const ArchiveHooks::AlertAnswer answer = ArchiveHooks::ShowRetryAlert(
        NetworkErrorText(), [] { Application::Quit(); }, [callback] { Instance().getOnlineGameData(callback); });
    switch (answer) {
        case ArchiveHooks::AlertAnswer::Shown:
            return;
        case ArchiveHooks::AlertAnswer::AnotherShown:
            // Only one alert shows at a time; asking while another is shown would rename that one.
            Log::Error("ARCHIVE RETRY ALERT NOT SHOWN: ANOTHER ALERT IS SHOWN");
            break;
        case ArchiveHooks::AlertAnswer::NotShown:
            Log::Error("ARCHIVE RETRY ALERT COULD NOT BE SHOWN");
            break;
    }
    Deliver(callback, OrsinaSDKGetArchivesStatue::FAIL, kReadFailed);
}

}  // namespace qm
