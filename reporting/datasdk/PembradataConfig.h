#pragma once
#include <string>

namespace qm {

// The data-reporting client's settings, read from the framework settings' section
// "pembradata" (the shipped settings hold none; a --config file supplies them): "enabled"
// (false), "host" (the service's API root, "https://...", ending in "/sdk/v1"), "appId",
// "appSecret", "packageName", "logTime" (300 s), "channelIdType" (a channel name, the first
// by default), "sdkVersion" ("v1.0.0"), "ePlatform" ("Android" or "miniGame"), "accountType"
// ("registered") and "debug" (false: the client's log off). The secret signs requests; it is
// never sent and never logged. Without an app id, secret and host the client stays off.
class PembradataConfig {
public:
    enum class EChannelId {
        APPPEMBRa, JianChuang, DuoLe, M4399, VIVO, OPPO, XIAOMI, MEIZU, TAPTAP, Momoyu, BILIBILI, GOOGLEPLAY,
        OHAYOO, wechat, bytedance, QQMini, kuaiShou, HuoShan
    };
    enum class EAndroidPlatform { Android, miniGame };
    static constexpr const char* IOS = "iOS";
    static constexpr const char* MiniGame = "miniGame";
    static constexpr const char* PC = "pc";
    static constexpr const char* AppStore = "APP Store";

    bool enabled = false;
    std::string host;
    std::string appId;
    std::string appSecret;
    std::string packageName;
    int logTime = 300;
    EChannelId channelIdType = EChannelId::APPPEMBRa;
    std::string sdkVersion = "v1.0.0";
    EAndroidPlatform ePlatform = EAndroidPlatform::Android;
    std::string accountType = "registered";
    bool debug = false;

    // The settings, read once (and copied into PembraDebug).
    static const PembradataConfig& Instance();
    // Replaces the settings (tests).
    static void Set(PembradataConfig config);
    static void Reset();

    // True when the client may run: switched on, with an app id, a secret and an https host.
    bool Usable() const;
    std::string Platform() const;
    std::string ChannelId() const;
    std::string PackageName() const;
    static std::string ChannelName(EChannelId id);
};

}  // namespace qm
