/*
 * Builds a text from the configuration and the caller's post time, then appends that text's
 * signature to an endpoint. InitSource covers the app and the channel; UserSource adds the user id
 * and account type, and the login, datalog and session URLs go through it by way of GetSignUrl.
 * The secret enters only the signed text, not the URL around it.
 */
#include "reporting/datasdk/UrlSignTool.h"

#include "platform/core/Log.h"
#include "reporting/datasdk/IdTool.h"
#include "reporting/datasdk/PembradataConfig.h"
#include "reporting/datasdk/SignTool.h"

namespace qm {
namespace {

const PembradataConfig& Config() { return PembradataConfig::Instance(); }

// An empty value passes. A value such as "1&postTime=2" is refused, because inside the joined text
// it would read as a second field.
bool Plain(const std::string& value) { return value.find_first_of("&=") == std::string::npos; }

std::string Signed(const std::string& url, const std::string& source) {
    // Both source texts begin with "appId=", so an empty one can only mean a refused value; the
    // warning does not say which.
    if (source.empty()) {
        Log::Warning("PembraData: a signed value holds '&' or '='; the report is not sent");
        return {};
    }
    return url + SignTool::GetSign(source);
}

}  // namespace

std::string UrlSignTool::rootUrl() { return Config().host; }
std::string UrlSignTool::initUrl() { return rootUrl() + "/match/"; }
std::string UrlSignTool::loginUrl() { return rootUrl() + "/login/"; }
std::string UrlSignTool::datalogUrl() { return rootUrl() + "/datalog/"; }
std::string UrlSignTool::sessiongUrl() { return rootUrl() + "/session/"; }

std::string UrlSignTool::InitSource(const std::string& postTime) {
    const auto& c = Config();
    const std::string channel = c.ChannelId();
    // The channel is read once, so the value checked here is the very one that is joined below.
    if (!Plain(c.appId) || !Plain(channel) || !Plain(postTime) || !Plain(c.appSecret)) return {};
    return "appId=" + c.appId + "&channelId=" + channel + "&postTime=" + postTime + "&appSecret=" + c.appSecret;
}

std::string UrlSignTool::UserSource(const std::string& postTime) {
    const auto& c = Config();
    const std::string channel = c.ChannelId();
    const std::string userId = IdTool::GetUserId();
    if (!Plain(c.appId) || !Plain(channel) || !Plain(userId) || !Plain(c.accountType) || !Plain(postTime) ||
        !Plain(c.appSecret))
        return {};
    return "appId=" + c.appId + "&channelId=" + channel + "&userId=" + userId + "&accountType=" + c.accountType +
           "&postTime=" + postTime + "&appSecret=" + c.appSecret;
}

std::string UrlSignTool::GetInitUrl(const std::string& postTime) { return Signed(initUrl(), InitSource(postTime)); }

std::string UrlSignTool::GetSignUrl(const std::string& originUrl, const std::string& postTime) {
    return Signed(originUrl, UserSource(postTime));
}

std::string UrlSignTool::GetLoginUrl(const std::string& postTime) { return GetSignUrl(loginUrl(), postTime); }
std::string UrlSignTool::GetDatalogUrl(const std::string& postTime) { return GetSignUrl(datalogUrl(), postTime); }
std::string UrlSignTool::GetSessiongUrl(const std::string& postTime) { return GetSignUrl(sessiongUrl(), postTime); }

}  // namespace qm
