#include "reporting/datasdk/PembraRecords.h"

namespace qm::pembra {

Json AppInfo::ToJson() const {
    return Json{{"appId", appId}, {"channelId", channelId}, {"packageName", packageName}, {"platform", platform},
                {"version", version}};
}

Json UserInfo::ToJson() const {
    return Json{{"userId", userId}, {"accountType", accountType}, {"gender", gender}, {"age", age}};
}

Json DeviceInfo::ToJson() const {
    return Json{{"deviceId", deviceId},
                {"subsciberId", subsciberId},
                {"resoulution", resoulution},
                {"cpuArchitecture", cpuArchitecture},
                {"osVersion", osVersion},
                {"phoneModel", phoneModel},
                {"language", language},
                {"root", root},
                {"simOperator", simOperator},
                {"simOperatorCode", simOperatorCode},
                {"wifiMacAddress", wifiMacAddress},
                {"country", country},
                {"timeZone", timeZone},
                {"netType", netType},
                {"location", location}};
}

Json RelevantInfo::ToJson() const {
    return Json{{"userInfo", userInfo.ToJson()},
                {"appInfo", appInfo.ToJson()},
                {"deviceInfo", deviceInfo ? deviceInfo->ToJson() : Json(nullptr)}};
}

Json Params::ToJson() const { return Json{{"广告渠道", channel}}; }

Json EventInfo::ToJson() const { return Json{{"eventId", eventId}, {"params", params.ToJson()}}; }

Json PaymentInfo::ToJson() const {
    return Json{{"orderId", orderId}, {"productId", productId}, {"payChannel", payChannel}, {"amount", amount}};
}

Json InitInfo::ToJson() const {
    return Json{{"createTime", createTime}, {"postTime", postTime}, {"sdkVersion", sdkVersion},
                {"appInfo", appInfo.ToJson()}};
}

Json LoginInfo::ToJson() const {
    return Json{{"createTime", createTime}, {"postTime", postTime}, {"relevantInfo", relevantInfo.ToJson()}};
}

Json SessionInfo::ToJson() const {
    return Json{{"createTime", createTime}, {"postTime", postTime},       {"sdkVersion", sdkVersion},
                {"duration", duration},     {"relevantInfo", relevantInfo.ToJson()}};
}

Json DatalogInfo::ToJson() const {
    Json payments = Json::array();
    for (const auto& p : paymentInfoList) payments.push_back(p.ToJson());
    Json events = Json::array();
    for (const auto& e : eventInfoList) events.push_back(e.ToJson());
    return Json{{"createTime", createTime},
                {"postTime", postTime},
                {"paymentInfoList", payments},
                {"eventInfoList", events},
                {"relevantInfo", relevantInfo.ToJson()}};
}

}  // namespace qm::pembra
