#pragma once
#include <memory>
#include <string>

#include "framework/net/OrsinaSDK_HttpHelper.h"
#include "framework/core/OrsinaSDK_SingletonAutoMono.h"

namespace qm {

// The blocking helper set up with the publisher's base address and identity headers.
class OrsinaSDK_HttpTool : public OrsinaSDK_SingletonAutoMono<OrsinaSDK_HttpTool> {
public:
    // Device description sent in the "device" header: five members, all empty.
    struct HeaderJson {
        std::string sdkVersion, platformVersion, androidVersion, model, networkType;
        std::string ToJson() const;
    };

    // Makes the helper and its headers on the first call.
    void checkHttp();
    // The publisher server root followed by "mini".
    std::string getUrl() const;
    std::string httpGet(const std::string& route, bool abs = false);
    std::string httpPost(const std::string& route, const std::string& data, bool abs = false);

    bool checking() const { return checking_; }
    OrsinaSDK_HttpHelper* http() const { return http_.get(); }
    HeaderJson headerJson;

private:
    bool checking_ = false;
    std::unique_ptr<OrsinaSDK_HttpHelper> http_;
};

}  // namespace qm
