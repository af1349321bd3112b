/*
 * Wraps one OrsinaSDK_HttpHelper that is made on the first request and reused, so its cookies
 * carry over. Each call runs checkHttp, joins the address and blocks until the answer is there.
 */
#include "framework/net/OrsinaSDK_HttpTool.h"

#include "framework/net/OrsinaSDK_WebRequest.h"
#include "platform/device/Json.h"

namespace qm {

std::string OrsinaSDK_HttpTool::HeaderJson::ToJson() const {
    Json j = Json::object();
    j["sdkVersion"] = sdkVersion;
    j["platformVersion"] = platformVersion;
    j["androidVersion"] = androidVersion;
    j["model"] = model;
    j["networkType"] = networkType;
    return j.dump();
}

// Later calls return at once, so the identity headers are a snapshot: a change to headerJson after
// the first request is not sent.
void OrsinaSDK_HttpTool::checkHttp() {
    if (checking_) return;
    http_ = std::make_unique<OrsinaSDK_HttpHelper>();
    checking_ = true;
    auto* web = OrsinaSDK_WebRequest::GetInstance();
    web->setHeader();
    // Only these four are copied; "openid" is left out, and "device" is filled from headerJson
    // below.
    for (const auto& [name, value] : web->headers())
        if (name == "channel" || name == "platform" || name == "umid" || name == "uuid") http_->AddHeader(name, value);
    http_->AddHeader("device", headerJson.ToJson());
}

std::string OrsinaSDK_HttpTool::getUrl() const { return OrsinaSDK_WebRequest::GetInstance()->getUrl(); }

std::string OrsinaSDK_HttpTool::httpGet(const std::string& route, bool abs) {
    checkHttp();
    std::string url = abs ? route : getUrl() + route;
    return http_->HttpGet(url, url);
}

std::string OrsinaSDK_HttpTool::httpPost(const std::string& route, const std::string& data, bool abs) {
    checkHttp();
    std::string url = abs ? route : getUrl() + route;
    return http_->HttpPost(url, data, url);
}

}  // namespace qm
