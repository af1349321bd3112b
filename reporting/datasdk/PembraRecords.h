#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/device/Json.h"

namespace qm::pembra {

// The records of the data service's report bodies. Each writes one JSON object whose keys are
// its field names in declaration order ("subsciberId" and "resoulution" spelled as the service
// reads them); a relevant-info record sent before any device facts were gathered writes its
// device info as null.

struct AppInfo {
    std::string appId, channelId, packageName, platform, version;
    Json ToJson() const;
};

struct UserInfo {
    std::string userId;
    std::string accountType;
    int gender = 3;
    int age = 0;
    Json ToJson() const;
};

struct DeviceInfo {
    std::string deviceId;
    std::string subsciberId = "unknown";
    std::string resoulution;  // height "x" width
    std::string cpuArchitecture = "unknown";
    std::string osVersion, phoneModel, language;
    bool root = false;
    std::string simOperator = "unknown";
    std::string simOperatorCode = "unknown";
    std::string wifiMacAddress;  // the local IPv4 address, not a hardware address
    std::string country = "unknown";
    std::string timeZone;
    std::string netType;
    std::string location = "unknown";
    Json ToJson() const;
};

struct RelevantInfo {
    UserInfo userInfo;
    AppInfo appInfo;
    std::optional<DeviceInfo> deviceInfo;
    Json ToJson() const;
};

struct Params {
    std::string channel;  // written under the key "广告渠道"
    Json ToJson() const;
};

struct EventInfo {
    std::string eventId;
    Params params;
    Json ToJson() const;
};

struct PaymentInfo {
    std::string orderId, productId, payChannel, amount;
    Json ToJson() const;
};

struct InitInfo {
    std::string createTime, postTime, sdkVersion;
    AppInfo appInfo;
    Json ToJson() const;
};

struct LoginInfo {
    std::string createTime, postTime;
    RelevantInfo relevantInfo;
    Json ToJson() const;
};

struct SessionInfo {
    std::string createTime, postTime, sdkVersion;
    int duration = 0;
    RelevantInfo relevantInfo;
    Json ToJson() const;
};

struct DatalogInfo {
    std::string createTime, postTime;
    std::vector<PaymentInfo> paymentInfoList;
    std::vector<EventInfo> eventInfoList;
    RelevantInfo relevantInfo;
    Json ToJson() const;
};

}  // namespace qm::pembra
