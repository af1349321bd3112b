#pragma once
#include <string>

namespace qm {

// The data service's signed URLs: the endpoint (the configured root followed by "/match/",
// "/login/", "/datalog/" or "/session/") followed directly by the 8-digit signature of
// "appId=..&channelId=..[&userId=..&accountType=..]&postTime=..&appSecret=..". The post time
// signed is the one the body sends, so the service can rebuild the text; values that could
// change the signed text's shape (holding "&" or "=") make the URL empty, and the report is
// then not sent.
class UrlSignTool {
public:
    static constexpr const char* content_type = "Content-Type";
    static constexpr const char* content_type_value = "application/json;charset=utf-8";

    static std::string rootUrl();
    static std::string initUrl();
    static std::string loginUrl();
    static std::string datalogUrl();
    static std::string sessiongUrl();

    // The source texts that are signed.
    static std::string InitSource(const std::string& postTime);
    static std::string UserSource(const std::string& postTime);

    static std::string GetInitUrl(const std::string& postTime);
    static std::string GetSignUrl(const std::string& originUrl, const std::string& postTime);
    static std::string GetLoginUrl(const std::string& postTime);
    static std::string GetDatalogUrl(const std::string& postTime);
    static std::string GetSessiongUrl(const std::string& postTime);
};

}  // namespace qm
