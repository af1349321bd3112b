// The stores beside the profile: the key-value store of the offers and counters, the A/B
// data folder and its assignment time, and the first-pay offer's closing flag.
#include <array>
#include <string>

#include "framework/storage/OrsinaSDK_StorageMgr.h"
#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/device/Json.h"
#include "platform/device/Preferences.h"
#include "profile/ProfileState.h"
#include "profile/UserProfile.h"
#include "reporting/events/Quillmoor_AllDataUpLoading.h"
#include "reporting/analytics/TAManager.h"

namespace qm {
namespace {

constexpr const char* kABTimeKey = "savecontrolABtime";
constexpr const char* kABValueKey = "savecontrolABValue";
constexpr const char* kHeroUpKey = "saveHeroUpStorge";
constexpr const char* kDefaultFolder = "data_A";
constexpr std::array<const char*, 4> kFolders = {"data_A", "data_B", "data_C", "data_D"};

OrsinaSDK_StorageMgr& Storage() { return OrsinaSDK_StorageMgr::GetInstance(); }

void Flush() {
    if (!Preferences::Save()) Log::Warning("PREFERENCES NOT COMMITTED; THE NEXT SAVE TRIES AGAIN");
}

// The letter of one of the four A/B folders, or nothing for any other text.
std::optional<char> FolderLetter(std::string_view path) {
    for (const char* folder : kFolders)
        if (path == folder) return folder[5];
    return std::nullopt;
}

// Design tables load from the folder, so only the four A/B folders count, and only one
// that holds resources.
bool UsableFolder(std::string_view path) { return FolderLetter(path) && Resources::AnyUnder(std::string(path)); }

}  // namespace

void UserProfile::setOtherLocalStorage(std::string_view name, std::string_view value) {
    Storage().SetString(std::string(OtherUserKey) + std::string(name), value, false);
    // Inside a SaveScope the write waits for the scope's save, so that an operation built
    // of several writes (a paid order's changes) reaches the disk in one commit.
    if (Profile().saveScopes > 0) {
        Profile().savePending = true;
        return;
    }
    Flush();
}

std::string UserProfile::getOtherLocalStorage(std::string_view name) {
    const std::string key = std::string(OtherUserKey) + std::string(name);
    std::string value = Storage().GetString(key, "", false);
    Storage().SetString(key, value, false);
    return value;
}

void UserProfile::setDataPathStorge(std::string_view time) {
    Storage().SetString(kABTimeKey, time, false);
    Flush();
}

std::string UserProfile::getDataPathStorge() { return Storage().GetString(kABTimeKey, "", false); }

void UserProfile::setDataPathValueStorge(std::string_view requested) {
    std::string path(requested);
    if (!UsableFolder(path)) {
        Json event = Json::object();
        event["eventName"] = "read_abtest_error";
        event["path"] = path;
        TAManager::SendEvent(event);
        path = kDefaultFolder;
    }
    TAManager::UserSet("datapath", path);
    Json report = Json::object();
    if (auto letter = FolderLetter(path)) report["type"] = std::string(1, *letter);
    Quillmoor_AllDataUpLoading::Instance().UpLoadingForOut(report, "mini/events/userClassify");
    Storage().SetString(kABValueKey, path, false);
    Flush();
    Log::Info("存储路径  ：" + path);
}

std::string UserProfile::getDataPathValueStorge() {
    std::string value = Storage().GetString(kABValueKey, kDefaultFolder, false);
    if (!UsableFolder(value)) {
        if (!FolderLetter(value)) Log::Warning("STORED DATA FOLDER IS NO A/B FOLDER, data_A IS USED: " + Log::Printable(value));
        setDataPathValueStorge(kDefaultFolder);
        value = kDefaultFolder;
    }
    Log::Info("读取路径  ：" + value);
    return value;
}

void UserProfile::SetHeroUpStorge(int value) {
    Storage().SetInt(kHeroUpKey, value, false);
    Flush();
}

int UserProfile::GetHeroUpStorge() { return Storage().GetInt(kHeroUpKey, 0, false); }

}  // namespace qm
