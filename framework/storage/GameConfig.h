#pragma once
#include <string>

namespace qm {

// The publisher server's addresses and, per platform build, the analytics app key and
// the game version number. The server addresses come from the framework settings at
// first use; the keys and ids are empty until the start-up assigns them from the build's
// settings (LoadBuildSettings). None of these values is ever written to the log.
class GameConfig {
public:
    // Base of every publisher request: an absolute URL ending in "/".
    static const std::string& ServerRoot();
    static void SetServerRoot(std::string value);
    static const std::string& TestServerRoot();
    static void SetTestServerRoot(std::string value);

    static const std::string& EditorUMID();
    static void SetEditorUMID(std::string value);
    static int EditorGameVersion();
    static void SetEditorGameVersion(int value);
    static const std::string& iOSUMID();
    static void SetiOSUMID(std::string value);
    static const std::string& AndroidUMID();
    static void SetAndroidUMID(std::string value);
    static const std::string& WeChatUMID();
    static void SetWeChatUMID(std::string value);
    static int WeChatGameVersion();
    static void SetWeChatGameVersion(int value);
    static const std::string& WeChatAppID();
    static void SetWeChatAppID(std::string value);
    static const std::string& WeChatAppsecret();
    static void SetWeChatAppsecret(std::string value);
    static const std::string& TTUMID();
    static void SetTTUMID(std::string value);
    static int TTGameVersion();
    static void SetTTGameVersion(int value);
    static const std::string& OPPOUMID();
    static void SetOPPOUMID(std::string value);
    static int OPPOGameVersion();
    static void SetOPPOGameVersion(int value);

    // The start-up's assignment of the build's keys, ids and versions from the framework
    // settings (section "build"); a value the settings do not hold is left as it is.
    static void LoadBuildSettings();

    // Back to the values of first use (tests).
    static void Reset();
};

}  // namespace qm
