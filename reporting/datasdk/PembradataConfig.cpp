#include "reporting/datasdk/PembradataConfig.h"

#include <array>
#include <optional>
#include <utility>

#include "framework/storage/FrameworkSettings.h"
#include "reporting/datasdk/PembraDebug.h"

namespace qm {
namespace {

constexpr std::array<const char*, 18> kChannels = {
    "APPPEMBRa", "JianChuang", "DuoLe",     "M4399",  "VIVO",   "OPPO",    "XIAOMI", "MEIZU",    "TAPTAP",
    "Momoyu",    "BILIBILI",   "GOOGLEPLAY", "OHAYOO", "wechat", "bytedance", "QQMini", "kuaiShou", "HuoShan"};
constexpr const char* kSection = "pembradata";

std::optional<PembradataConfig>& Held() {
    static std::optional<PembradataConfig> config;
    return config;
}

PembradataConfig FromSettings() {
    PembradataConfig c;
    c.enabled = FrameworkSettings::GetBool(kSection, "enabled", false);
    c.host = FrameworkSettings::GetString(kSection, "host");
    c.appId = FrameworkSettings::GetString(kSection, "appId");
    c.appSecret = FrameworkSettings::GetString(kSection, "appSecret");
    c.packageName = FrameworkSettings::GetString(kSection, "packageName");
    c.logTime = FrameworkSettings::GetInt(kSection, "logTime", 300);
    const std::string channel = FrameworkSettings::GetString(kSection, "channelIdType", kChannels[0]);
    for (std::size_t i = 0; i < kChannels.size(); ++i)
        if (channel == kChannels[i]) c.channelIdType = static_cast<PembradataConfig::EChannelId>(i);
    c.sdkVersion = FrameworkSettings::GetString(kSection, "sdkVersion", "v1.0.0");
    if (FrameworkSettings::GetString(kSection, "ePlatform", "Android") == "miniGame")
        c.ePlatform = PembradataConfig::EAndroidPlatform::miniGame;
    c.accountType = FrameworkSettings::GetString(kSection, "accountType", "registered");
    c.debug = FrameworkSettings::GetBool(kSection, "debug", false);
    return c;
}

}  // namespace

const PembradataConfig& PembradataConfig::Instance() {
    if (!Held()) {
        Held() = FromSettings();
        PembraDebug::debug = Held()->debug;
    }
    return *Held();
}

void PembradataConfig::Set(PembradataConfig config) {
    PembraDebug::debug = config.debug;
    Held() = std::move(config);
}

void PembradataConfig::Reset() {
    Held().reset();
    PembraDebug::debug = true;
}

bool PembradataConfig::Usable() const {
    return enabled && !appId.empty() && !appSecret.empty() && host.rfind("https://", 0) == 0 && logTime > 0;
}

std::string PembradataConfig::ChannelName(EChannelId id) {
    const auto i = static_cast<std::size_t>(id);
    return i < kChannels.size() ? kChannels[i] : "";
}

std::string PembradataConfig::Platform() const {
    return ePlatform == EAndroidPlatform::miniGame ? "miniGame" : "Android";
}

std::string PembradataConfig::ChannelId() const { return Platform() == IOS ? AppStore : ChannelName(channelIdType); }

std::string PembradataConfig::PackageName() const {
    return Platform() == IOS ? packageName : packageName + "." + ChannelId();
}

}  // namespace qm
