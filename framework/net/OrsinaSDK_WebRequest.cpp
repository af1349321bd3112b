/*
 * Builds requests for HttpClient and turns each HttpResult into a callback. Get, Post and GetBytes
 * pass through Optimset, which refreshes the shared headers_ and stamps them on the request, while
 * UploadByPut sets its own header. Extra headers go on after Optimset, so a caller's value wins
 * over a common one of the same name. Only Get records its handle, under the full address, for
 * RemoveGet to cancel. Exceptions derived from callbacks are logged and go no further.
 */
#include "framework/net/OrsinaSDK_WebRequest.h"

#include <cctype>
#include <exception>

#include "framework/storage/GameConfig.h"
#include "platform/core/Log.h"
#include "sdk/OrsinaSDKManager.h"

namespace qm {
namespace {

// HTTP header names are case-insensitive; a plain comparison would let "content-type" and
// "Content-Type" both onto one request.
bool SameHeaderName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
    return true;
}

// Error flag and error description of a finished request.
bool IsFailure(const HttpResult& r) { return r.isError || r.status >= 400; }

std::string ErrorText(const HttpResult& r) {
    if (!r.error.empty()) return r.error;
    return "HTTP/1.1 " + std::to_string(r.status);
}

// The flag is passed on as given, and its meaning is the caller's: Get and Post pass failure,
// UploadByPut passes success. An empty callback is allowed and skipped, since calling it would
// throw.
void Deliver(const OrsinaSDK_WebRequest::TextCallback& cb, bool flag, const std::string& text) {
    if (!cb) return;
    try {
        cb(flag, text);
    } catch (const std::exception& e) {
        Log::Error(std::string("HTTP CALLBACK FAILED: ") + e.what());
    } catch (...) {
        Log::Error("HTTP CALLBACK FAILED");
    }
}

}  // namespace

std::string OrsinaSDK_WebRequest::getUrl() const { return GameConfig::ServerRoot() + "mini"; }
std::string OrsinaSDK_WebRequest::getUrlNoMini() const { return GameConfig::ServerRoot(); }
std::string OrsinaSDK_WebRequest::getUrlNoMiniTest() const { return GameConfig::TestServerRoot(); }

// Has no "mini" in it, so Get recognises this address only when it is passed whole with abs set.
std::string OrsinaSDK_WebRequest::ServerTimeUrl() { return GameConfig::ServerRoot() + "/tool/time"; }

// The parts are joined without adding a slash, so a relative path has to bring its own.
std::string OrsinaSDK_WebRequest::FullUrl(const std::string& url, bool abs) const { return abs ? url : getUrl() + url; }

std::string OrsinaSDK_WebRequest::MaskedUrl(const std::string& url) {
    auto q = url.find('?');
    if (q == std::string::npos) return url;
    std::string out = url.substr(0, q + 1);
    std::string query = url.substr(q + 1);
    std::size_t start = 0;
    // The test is <= so that a query ending in "&" gets one more round with an empty part, after
    // which the loop breaks.
    while (start <= query.size()) {
        std::size_t amp = query.find('&', start);
        std::string part = query.substr(start, amp == std::string::npos ? std::string::npos : amp - start);
        auto eq = part.find('=');
        // The cut is at the first "=", so "a=1=2" becomes "a=***" and nothing after it shows. As a
        // whole, "p?a=1&b=2" becomes "p?a=***&b=***".
        out += eq == std::string::npos ? part : part.substr(0, eq + 1) + "***";
        if (amp == std::string::npos) break;
        out += '&';
        start = amp + 1;
    }
    return out;
}

void OrsinaSDK_WebRequest::SetHeaderOn(HttpRequest& request, const std::string& name, const std::string& value) {
    // A match is overwritten in place and keeps its first spelling, so setting a header twice does
    // not send it twice.
    for (auto& [n, v] : request.headers) {
        if (SameHeaderName(n, name)) {
            v = value;
            return;
        }
    }
    request.headers.emplace_back(name, value);
}

void OrsinaSDK_WebRequest::setHeader() {
    OrsinaSDKManager* manager = OrsinaSDKManager::Existing();
    if (!manager || !manager->sdk()) return;
    // Cleared only after the check above, so a missing platform object leaves the previous list in
    // place. Without the clearing, each request would append the six headers again.
    headers_.clear();
    headers_.emplace_back("channel", manager->platformString());
    headers_.emplace_back("platform", manager->platform());
    headers_.emplace_back("umid", manager->sdk()->GetUMID());
    headers_.emplace_back("uuid", manager->openid_uuid());
    // The JSON encoding of an empty text.
    headers_.emplace_back("device", "\"\"");
    headers_.emplace_back("openid", manager->GetOpenID());
}

void OrsinaSDK_WebRequest::Optimset(HttpRequest& request) {
    // Rebuilt for each request, so a changed openid goes out with the next one.
    setHeader();
    for (const auto& [name, value] : headers_) SetHeaderOn(request, name, value);
    SetHeaderOn(request, "Content-Type", kContentType);
    request.timeoutSeconds = timeout_;
}

void OrsinaSDK_WebRequest::Get(const std::string& url, TextCallback actionResult, bool abs, const Headers& addHead) {
    std::string full = FullUrl(url, abs);
    bool isServerTime = full == ServerTimeUrl();
    HttpRequest request;
    request.method = "GET";
    request.url = full;
    if (!isServerTime) OrsinaSDKManager::ShowSDKLog("  ------------------------ url" + MaskedUrl(full));
    Optimset(request);
    if (!isServerTime) {
        for (const auto& [name, value] : addHead) {
            OrsinaSDKManager::ShowSDKLog("  key:" + name);
            SetHeaderOn(request, name, value);
        }
    }
    // The callback runs after Get has returned, so it owns copies of what it needs. It does not
    // capture this and so does not depend on the object still existing.
    HttpHandle handle = HttpClient::Send(std::move(request), [cb = std::move(actionResult), full, isServerTime](const HttpResult& r) {
        if (!isServerTime) OrsinaSDKManager::ShowSDKLog("   url" + MaskedUrl(full) + "   请求完成");
        bool failed = IsFailure(r);
        Deliver(cb, failed, failed ? ErrorText(r) : r.body);
    });
    // The key is the joined address, so RemoveGet has to be given a url and abs that join to the
    // same text. A newer GET of that address replaces the handle.
    gettingUrlDic_[full] = handle;
}

void OrsinaSDK_WebRequest::Post(const std::string& serverURL, std::string lstformData, TextCallback actionResult, bool abs,
                                const Headers& addHead) {
    HttpRequest request;
    request.method = "POST";
    request.url = FullUrl(serverURL, abs);
    request.body = std::move(lstformData);
    Optimset(request);
    for (const auto& [name, value] : addHead) SetHeaderOn(request, name, value);
    HttpClient::Send(std::move(request), [cb = std::move(actionResult)](const HttpResult& r) {
        bool failed = IsFailure(r);
        Deliver(cb, failed, failed ? ErrorText(r) : r.body);
    });
}

// Goes through the text overload, so both dictionary forms share its headers and failure handling.
void OrsinaSDK_WebRequest::Post(const std::string& serverURL, const StringDictionary& lstformData, TextCallback actionResult,
                                bool abs, const Headers& addHead) {
    Post(serverURL, lstformData.ToJsonText(), std::move(actionResult), abs, addHead);
}

void OrsinaSDK_WebRequest::Post(const std::string& serverURL, const StringDictionary& lstformData, TextCallback actionResult,
                                const Headers& addHeader, bool abs) {
    Post(serverURL, lstformData.ToJsonText(), std::move(actionResult), abs, addHeader);
}

void OrsinaSDK_WebRequest::UploadByPut(const std::string& url, std::string contentBytes, TextCallback actionResult, bool abs) {
    HttpRequest request;
    request.method = "PUT";
    request.url = FullUrl(url, abs);
    request.body = std::move(contentBytes);
    // Optimset is not called here, so the time-out has to be set by hand.
    request.timeoutSeconds = timeout_;
    request.headers.emplace_back("Content-Type", "text/json;charset=utf-8");
    HttpClient::Send(std::move(request), [cb = std::move(actionResult)](const HttpResult& r) {
        OrsinaSDKManager::ShowSDKLog("_UploadByPut---result:" + r.body);
        // The flag is the reverse of the one in Get and Post, and the body is passed even on
        // failure: a 404 gives false with the server's text, not ErrorText.
        Deliver(cb, !IsFailure(r), r.body);
    });
}

void OrsinaSDK_WebRequest::GetBytes(const std::string& url, BytesCallback actionResult, bool abs) {
    HttpRequest request;
    request.method = "GET";
    request.url = FullUrl(url, abs);
    Optimset(request);
    HttpClient::Send(std::move(request), [cb = std::move(actionResult)](const HttpResult& r) {
        if (!cb) return;
        bool failed = IsFailure(r);
        std::string error = failed ? ErrorText(r) : std::string();
        try {
            // Exactly one of the two pointers is set. Both point at data that is only good during
            // the call, so a callback that keeps it must copy it.
            cb(failed, failed ? &error : nullptr, failed ? nullptr : &r.body);
        } catch (const std::exception& e) {
            Log::Error(std::string("HTTP CALLBACK FAILED: ") + e.what());
        } catch (...) {
            Log::Error("HTTP CALLBACK FAILED");
        }
    });
}

void OrsinaSDK_WebRequest::RemoveGet(const std::string& url, bool abs) {
    auto it = gettingUrlDic_.find(FullUrl(url, abs));
    // An address no GET was started for is ignored. Found entries stay in the map, which is why
    // the next line asks whether the request is done.
    if (it == gettingUrlDic_.end()) return;
    if (!HttpClient::IsDone(it->second)) HttpClient::Cancel(it->second);
}

}  // namespace qm
