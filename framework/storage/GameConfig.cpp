#include "framework/storage/GameConfig.h"

#include <optional>

#include "framework/storage/FrameworkSettings.h"
#include "platform/core/Log.h"

namespace qm {
namespace {

struct ConfigState {
    std::string serverRoot;
    std::string testServerRoot;
    std::string editorUMID;
    int editorGameVersion = 1;
    std::string iosUMID;
    std::string androidUMID;
    std::string weChatUMID;
    int weChatGameVersion = 1;
    std::string weChatAppID;
    std::string weChatAppsecret;
    std::string ttUMID;
    int ttGameVersion = 1;
    std::string oppoUMID;
    int oppoGameVersion = 1;
};

void WarnIfNoTrailingSlash(const std::string& root, const char* what) {
    if (!root.empty() && root.back() != '/') Log::Warning(std::string("SERVER ROOT DOES NOT END IN /: ") + what);
}

std::optional<ConfigState>& Stored() {
    static std::optional<ConfigState> state;
    return state;
}

ConfigState& State() {
    auto& state = Stored();
    if (!state) {
        state.emplace();
        state->serverRoot = FrameworkSettings::GetString("", "serverRoot");
        state->testServerRoot = FrameworkSettings::GetString("", "testServerRoot");
        if (state->serverRoot.empty()) Log::Warning("SERVER ROOT IS NOT SET");
        WarnIfNoTrailingSlash(state->serverRoot, "serverRoot");
        WarnIfNoTrailingSlash(state->testServerRoot, "testServerRoot");
    }
    return *state;
}

void AssignString(std::string& field, const char* key) {
    if (FrameworkSettings::Has("build", key)) field = FrameworkSettings::GetString("build", key, field);
}

void AssignInt(int& field, const char* key) {
    if (FrameworkSettings::Has("build", key)) field = FrameworkSettings::GetInt("build", key, field);
}

}  // namespace

const std::string& GameConfig::ServerRoot() { return State().serverRoot; }
void GameConfig::SetServerRoot(std::string value) { State().serverRoot = std::move(value); }
const std::string& GameConfig::TestServerRoot() { return State().testServerRoot; }
void GameConfig::SetTestServerRoot(std::string value) { State().testServerRoot = std::move(value); }
const std::string& GameConfig::EditorUMID() { return State().editorUMID; }
void GameConfig::SetEditorUMID(std::string value) { State().editorUMID = std::move(value); }
int GameConfig::EditorGameVersion() { return State().editorGameVersion; }
void GameConfig::SetEditorGameVersion(int value) { State().editorGameVersion = value; }
const std::string& GameConfig::iOSUMID() { return State().iosUMID; }
void GameConfig::SetiOSUMID(std::string value) { State().iosUMID = std::move(value); }
const std::string& GameConfig::AndroidUMID() { return State().androidUMID; }
void GameConfig::SetAndroidUMID(std::string value) { State().androidUMID = std::move(value); }
const std::string& GameConfig::WeChatUMID() { return State().weChatUMID; }
void GameConfig::SetWeChatUMID(std::string value) { State().weChatUMID = std::move(value); }
int GameConfig::WeChatGameVersion() { return State().weChatGameVersion; }
void GameConfig::SetWeChatGameVersion(int value) { State().weChatGameVersion = value; }
const std::string& GameConfig::WeChatAppID() { return State().weChatAppID; }
void GameConfig::SetWeChatAppID(std::string value) { State().weChatAppID = std::move(value); }
const std::string& GameConfig::WeChatAppsecret() { return State().weChatAppsecret; }
void GameConfig::SetWeChatAppsecret(std::string value) { State().weChatAppsecret = std::move(value); }
const std::string& GameConfig::TTUMID() { return State().ttUMID; }
void GameConfig::SetTTUMID(std::string value) { State().ttUMID = std::move(value); }
int GameConfig::TTGameVersion() { return State().ttGameVersion; }
void GameConfig::SetTTGameVersion(int value) { State().ttGameVersion = value; }
const std::string& GameConfig::OPPOUMID() { return State().oppoUMID; }
void GameConfig::SetOPPOUMID(std::string value) { State().oppoUMID = std::move(value); }
int GameConfig::OPPOGameVersion() { return State().oppoGameVersion; }
void GameConfig::SetOPPOGameVersion(int value) { State().oppoGameVersion = value; }

void GameConfig::LoadBuildSettings() {
    ConfigState& s = State();
    AssignString(s.editorUMID, "EditorUMID");
    AssignInt(s.editorGameVersion, "EditorGameVersion");
    AssignString(s.iosUMID, "iOSUMID");
    AssignString(s.androidUMID, "AndroidUMID");
    AssignString(s.weChatUMID, "WeChatUMID");
    AssignInt(s.weChatGameVersion, "WeChatGameVersion");
    AssignString(s.weChatAppID, "WeChatAppID");
    AssignString(s.weChatAppsecret, "WeChatAppsecret");
    AssignString(s.ttUMID, "TTUMID");
    AssignInt(s.ttGameVersion, "TTGameVersion");
    AssignString(s.oppoUMID, "OPPOUMID");
    AssignInt(s.oppoGameVersion, "OPPOGameVersion");
}

void GameConfig::Reset() { Stored().reset(); }

}  // namespace qm
