#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

// A blocking HTTP helper with a cookie jar and browser-like request settings. It waits
// for the answer on the calling thread, so it is for tools only; the game's requests go
// through the framework's frame-driven HTTP client. Only http and https addresses are
// fetched, and server certificates and host names are always verified.
class OrsinaSDK_HttpHelper {
public:
    struct Cookie {
        std::string name;
        std::string value;
        std::string domain;
    };

    static constexpr int ConnectionLimit = 100;

    OrsinaSDK_HttpHelper();

    void SetEncoding(std::string encoding) { encoding_ = std::move(encoding); }
    void SetUserAgent(std::string agent) { useragent_ = std::move(agent); }
    // Draws one of the four browser user agents again.
    void RandUserAgent();
    void SetCookiesString(std::string cookies) { cookies_ = std::move(cookies); }
    void SetTimeOut(int milliseconds) { timeout_ = milliseconds; }
    void SetContentType(std::string type) { contenttype_ = std::move(type); }
    void SetAccept(std::string accept) { accept_ = std::move(accept); }
    // Sets or replaces a header.
    void AddHeader(const std::string& key, const std::string& value) { headers_[key] = value; }
    void ClearHeader() { headers_.clear(); }
    // Forgets the cookie text, the cookies and the headers.
    void InitCookie();

    std::string HttpGet(const std::string& url) { return HttpGet(url, url); }
    std::string HttpGet(const std::string& url, const std::string& refer);
    std::vector<std::uint8_t> HttpGetMine(const std::string& url);
    std::string HttpPost(const std::string& url, std::string_view data) { return HttpPost(url, data, url); }
    std::string HttpPost(const std::string& url, std::string_view data, const std::string& refer);

    // "a=1; b=2, c=3" -> cookies; parts without exactly one "=" and the attributes
    // domain, path and expires are left out.
    static std::vector<Cookie> ConvertCookieString(std::string_view ck);
    // Every byte as "%" and its lower-case hexadecimal value (no leading zero).
    static std::string UrlEncode(std::string_view str);
    // Host of an address, without a port.
    static std::string HostOf(const std::string& url);

    const std::string& useragent() const { return useragent_; }
    int timeout() const { return timeout_; }
    const std::string& cookies() const { return cookies_; }
    const std::vector<Cookie>& cookiecollection() const { return cookiecollection_; }
    const std::map<std::string, std::string>& headers() const { return headers_; }
    static const std::vector<std::string>& UserAgents();

private:
    struct Answer {
        bool ok = false;
        std::string body;
        std::vector<std::string> setCookies;
        std::string error;
    };
    Answer Perform(const std::string& url, const std::string& refer, const std::string* postBody);
    void TakeCookies(const Answer& answer, const std::string& url, bool rawText);

    std::string encoding_ = "UTF-8";
    std::string useragent_;
    std::string accept_ = "text/html, application/xhtml+xml, application/xml, */*";
    int timeout_ = 30000;
    std::string contenttype_ = "application/json";
    std::string cookies_;
    std::vector<Cookie> cookiecollection_;
    std::map<std::string, std::string> headers_;
};

}  // namespace qm
