#pragma once
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "framework/storage/StringDictionary.h"
#include "sdk/OrsinaSDKGetArchivesStatue.h"

namespace qm {

// The cloud archive: a copy of the player's stored data on the publisher's server. It
// holds the archive dictionary (every value written or read through the publisher
// storage, as text under its stored key; empty at every launch), uploads it as JSON in the
// framework's Base64 with a version counter, and downloads it back.
//
// Rules it keeps:
// - Both directions need the framework's archive switch (OrsinaSDK_ConfigData), a platform
//   user id and the publisher manager's archive switch `isGameData`; each refusal is one log
//   line (and, for a download, a result).
// - The local version "Or_DataVersion" (a raw preference) is what the next upload sends and
//   what a download must exceed. A successful upload of v makes it v + 1; a download of a
//   newer V, used or declined, makes it V + 1.
// - A download replaces local data only when the server's version is newer and the
//   downloaded player is further ahead (higher XP level, or the same level and more XP) or
//   there is no local profile. The next upload after a used download is skipped once.
// - A download is outside input: a reply or archive that does not read exactly as the
//   archive writes it (see OrsinaSDK_ArchiveReader) changes nothing and gives FAIL with
//   "在线存档读取失败"; while it is applied, registry entries whose value does not read as
//   their type, whose type disagrees with this device's registry, or which name a preference
//   that only this device writes, are left out with a log line.
// - Every download delivers exactly one result, except after a transport failure, which
//   shows the quit-or-retry alert instead (FAIL with the read-failure text when no alert can
//   be shown). A reply code other than 200 is a read failure, not a newer local version.
// - Log lines carry versions, codes, byte counts and key names; never the archive, a reply
//   body, the player's identity or a header value.
// - The player's save, the reports and the retry alert lie above the archive: it reaches
//   them through ArchiveHooks, which those layers install. While no player is installed a
//   downloaded archive is never applied (FAIL with the read-failure text), and times are
//   the game clock's (GameClock).
//
// Main thread only; replies are handled in the frame in which they arrive.
class OrsinaSDK_OnFileMgr {
public:
    using ArchiveCallback = std::function<void(OrsinaSDKGetArchivesStatue, const std::string&)>;

    // Stored keys and request paths.
    static constexpr const char* kDataVersionKey = "Or_DataVersion";
    static constexpr const char* kOnlineDataVersionKey = "Or_Online_DataVersion";
    static constexpr const char* kLastArchivesTimeKey = "last_archives_time";
    static constexpr const char* kUploadPath = "/archives/updateArchives";
    static constexpr const char* kDownloadPath = "/archives/getArchivesPro";
    // Result texts.
    static constexpr const char* kReadFailed = "在线存档读取失败";
    static constexpr const char* kSwitchOff = "在线存档开关未开";
    static constexpr const char* kLocalNewer = "本地版本大于服务器版本";
    static constexpr const char* kReadOk = "读取成功";
    static constexpr const char* kDataError = "data error";
    // The auto-archive period is never shorter than this (seconds).
    static constexpr int kMinAutoArchivePeriod = 5;

    static OrsinaSDK_OnFileMgr& Instance();

    // ---- The archive dictionary (the publisher storage's mirror) ----
    // The text under key, or nothing when there is no entry.
    std::optional<std::string> GetDataByKey(std::string_view key) const;
    // Sets the entry, adding it when absent.
    void ChangeGameDataDic(std::string_view key, std::string value);
    void RemoveSthKey(std::string_view key);
    bool ContainsDataKey(std::string_view key) const;

    const StringDictionary& gameDataDic() const { return gameDataDic_; }
    // Replaces the whole dictionary (a downloaded archive).
    void SetGameDataDic(StringDictionary dic) { gameDataDic_ = std::move(dic); }
    void ClearGameDataDic() { gameDataDic_.Clear(); }
    // Replaces the dictionary with the JSON object of str (left as it is when str is not
    // one) and sets the ad-removed flag when the archive says so.
    void SetGameDataDicVal(std::string_view str);

    // ---- Uploads ----
    // One upload after delayTime seconds on the framework timer, owned by the publisher
    // manager's object (dropped with it); no throttle.
    void SaveToOnLineActualTime(float delayTime);
    // An upload only when the last successful one is at least the interval ago by the game
    // clock; the first call on a device only records the time.
    void SaveToOnLine();
    // (Re)starts the repeating upload every max(interval, 5) s; one timer at a time.
    void StartAutoArchive();
    void StopAutoArchive();
    int autoArchiveTimerId() const { return _autoArchiveTimerId; }
    // The upload itself, through its guards.
    void BackupData();

    // ---- Download ----
    // Asks the server for a newer archive; callback(status, message) gets the result.
    void getOnlineGameData(ArchiveCallback callback);
    // The download with its result forwarded to the publisher manager's registered archive
    // callback (once), or dropped when none is registered.
    void JudgeGetGameDataOnLine();
    // Whether the downloaded profile text replaces the local player.
    bool CanUse(std::string_view onlineStr);
    // Applies a downloaded (already read) archive dictionary.
    void CacheToLocal(StringDictionary onlineData);
    // The transport-failure alert: quit, or retry the download with the same callback.
    void GetError(ArchiveCallback callback);
    // Reports a failed upload.
    void BackupFail(const std::string& str, std::int32_t ver);

    bool isDownload() const { return _isDownload; }

    // The alert text of GetError, with the configured support number.
    static std::string NetworkErrorText();
    // An empty manager again (tests).
    static void ResetForTests();

private:
    void OnUploadReply(bool isError, const std::string& text, std::int32_t ver);
    void OnDownloadReply(bool isError, const std::string& text, std::int32_t archiveVersion,
                         const ArchiveCallback& callback);
    static void Deliver(const ArchiveCallback& callback, OrsinaSDKGetArchivesStatue status, const std::string& message);

    StringDictionary gameDataDic_;
    bool _isDownload = false;
    int _autoArchiveTimerId = 0;
};

}  // namespace qm
