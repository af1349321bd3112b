/*
 * Runs one blocking libcurl transfer per call and keeps a cookie list between calls. HttpGet,
 * HttpGetMine and HttpPost hand the work to Perform, which builds the request from the member
 * settings and returns an Answer. Only when that is ok does TakeCookies store the Set-Cookie lines
 * gathered on the way. HttpGet and HttpPost store them as entries bound to a host, which Perform
 * sends back on later requests to it, while HttpGetMine keeps the text itself in cookies_. A
 * failed call returns an empty result, the same as an empty body. The members are shared without a
 * lock, so one object serves one thread at a time.
 */
#include "framework/net/OrsinaSDK_HttpHelper.h"

#include <cctype>
#include <cstdio>

#include "platform/core/Random.h"
#include "platform/device/HttpLibrary.h"
#include "sdk/OrsinaSDKManager.h"

namespace qm {
namespace {

// The cast to unsigned char is needed because isspace is undefined for negative values. Text of
// spaces only ends with b equal to e and gives "".
std::string Trim(std::string_view s) {
    std::size_t b = 0, e = s.size();
    while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
    while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
    return std::string(s.substr(b, e - b));
}

std::vector<std::string> Split(std::string_view s, char sep) {
    std::vector<std::string> out;
    std::size_t start = 0;
    // The test is <= so that a separator at the end still yields a last empty piece: "a=" gives
    // "a" and "", which lets a cookie with an empty value pass the two-halves test. Empty text
    // gives one empty piece.
    while (start <= s.size()) {
        std::size_t at = s.find(sep, start);
        if (at == std::string_view::npos) at = s.size();
        out.emplace_back(s.substr(start, at - start));
        start = at + 1;
    }
    return out;
}

std::string Lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

// libcurl may call this many times for one body, and the chunks are not zero-terminated, hence
// append with a length. Returning any other count than the one received makes libcurl abort the
// transfer.
std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

// Receives one header line per call, including those of redirect answers, so cookies set along the
// way are gathered too. A status line such as "HTTP/1.1 200 OK" has no colon and is passed over.
std::size_t WriteHeader(char* data, std::size_t size, std::size_t count, void* user) {
    std::string line(data, size * count);
    auto colon = line.find(':');
    // Header names are case-insensitive, so the name is lowered first. Trim also takes the line
    // break off the stored value.
    if (colon != std::string::npos && Lower(Trim(line.substr(0, colon))) == "set-cookie")
        static_cast<std::vector<std::string>*>(user)->push_back(Trim(line.substr(colon + 1)));
    return size * count;
}

}  // namespace

const std::vector<std::string>& OrsinaSDK_HttpHelper::UserAgents() {
    static const std::vector<std::string> agents = {
        "Mozilla/5.0 (Windows NT 6.1; WOW64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/42.0.2311.90 Safari/537.36",
        "Mozilla/4.0 (compatible; MSIE 7.0; Windows NT 6.1; Trident/7.0; SLCC2; .NET CLR 2.0.50727)",
        "Mozilla/5.0 (Windows NT 6.1; WOW64; rv:36.0) Gecko/20100101 Firefox/36.0",
        "Mozilla/5.0 (Windows NT 6.1; rv:31.0) Gecko/20100101 Firefox/31.0",
    };
    return agents;
}

OrsinaSDK_HttpHelper::OrsinaSDK_HttpHelper() { RandUserAgent(); }

void OrsinaSDK_HttpHelper::RandUserAgent() {
    // This relies on Range leaving out its upper bound: with four agents the valid indexes are 0
    // to 3.
    useragent_ = UserAgents()[static_cast<std::size_t>(Random::Range(0, static_cast<int>(UserAgents().size())))];
}

void OrsinaSDK_HttpHelper::InitCookie() {
    cookies_.clear();
    cookiecollection_.clear();
    headers_.clear();
}

std::string OrsinaSDK_HttpHelper::HostOf(const std::string& url) {
    auto scheme = url.find("://");
    std::size_t start = scheme == std::string::npos ? 0 : scheme + 3;
    std::size_t end = url.find_first_of("/?#", start);
    std::string host = url.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // The user part goes before the port because it may hold a colon itself: "u:p@h:80" becomes
    // "h:80" and then "h", while cutting at the colon first would leave "u".
    if (auto at = host.rfind('@'); at != std::string::npos) host = host.substr(at + 1);
    if (auto colon = host.find(':'); colon != std::string::npos) host = host.substr(0, colon);
    return host;
}

std::vector<OrsinaSDK_HttpHelper::Cookie> OrsinaSDK_HttpHelper::ConvertCookieString(std::string_view ck) {
    std::vector<Cookie> out;
    for (const std::string& part : Split(ck, ';')) {
        if (part.empty()) continue;
        for (const std::string& piece : Split(part, ',')) {
            std::vector<std::string> halves = Split(Trim(piece), '=');
            // Flags without a value, such as Secure, end here. So does the tail of an expires
            // date, which the comma split cuts in two: "expires=Wed" is dropped by its name below,
            // and the rest has no "=".
            if (halves.size() != 2) continue;
            std::string name = Trim(halves[0]), value = Trim(halves[1]);
            std::string lower = Lower(name);
            if (lower == "domain" || lower == "path" || lower == "expires") continue;
            // The domain stays empty, which Perform takes as fit for every host, until TakeCookies
            // fills it in.
            out.push_back({name, value, ""});
        }
    }
    return out;
}

std::string OrsinaSDK_HttpHelper::UrlEncode(std::string_view str) {
    std::string out;
    char buf[8];
    // The unsigned type keeps byte 0xC3 at 195, printed as "%c3". A negative char would widen to
    // ffffffc3 and no longer fit in buf.
    for (unsigned char c : str) {
        std::snprintf(buf, sizeof buf, "%%%x", static_cast<unsigned>(c));
        out += buf;
    }
    return out;
}

// A null postBody makes a GET, any other a POST, even with empty text. The early returns come
// before the header list exists and without a live handle, so they have nothing to free.
OrsinaSDK_HttpHelper::Answer OrsinaSDK_HttpHelper::Perform(const std::string& url, const std::string& refer,
                                                          const std::string* postBody) {
    Answer answer;
    const HttpLibrary& lib = HttpLibrary::Get();
    if (!lib.Usable()) {
        answer.error = lib.Failure();
        return answer;
    }
    CURL* curl = lib.easyInit();
    if (!curl) {
        answer.error = "curl_easy_init failed";
        return answer;
    }
    std::string host = HostOf(url);
    std::string cookieHeader;
    for (const Cookie& c : cookiecollection_) {
        // Only an exact host match counts, so a cookie taken from one host is not sent to its
        // subdomains. Two matching entries are joined as "a=1; b=2".
        if (!c.domain.empty() && c.domain != host) continue;
        if (!cookieHeader.empty()) cookieHeader += "; ";
        cookieHeader += c.name + "=" + c.value;
    }
    curl_slist* list = nullptr;
    // libcurl copies each string into the list, so the temporaries may die at the end of the
    // statement. The returned head must be kept for the next append.
    list = lib.slistAppend(list, ("Content-Type: " + contenttype_).c_str());
    list = lib.slistAppend(list, ("Accept: " + accept_).c_str());
    list = lib.slistAppend(list, "Connection: keep-alive");
    for (const auto& [k, v] : headers_) list = lib.slistAppend(list, (k + ": " + v).c_str());
    lib.easySetopt(curl, CURLOPT_URL, url.c_str());
    lib.easySetopt(curl, CURLOPT_PROTOCOLS_STR, "http,https");
    // Redirect targets are checked against this list of their own, not against the one for the
    // first address.
    lib.easySetopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    lib.easySetopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    lib.easySetopt(curl, CURLOPT_MAXREDIRS, 10L);
    // The "*" matches every host, so a proxy named in the environment is bypassed as well.
    lib.easySetopt(curl, CURLOPT_NOPROXY, "*");
    lib.easySetopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    lib.easySetopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    // The limit covers the whole transfer with its redirects; the default of 30000 is 30 seconds,
    // and 0 means no limit. The option is read as a long, hence the cast.
    lib.easySetopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(timeout_));
    lib.easySetopt(curl, CURLOPT_USERAGENT, useragent_.c_str());
    lib.easySetopt(curl, CURLOPT_REFERER, refer.c_str());
    lib.easySetopt(curl, CURLOPT_HTTPHEADER, list);
    if (!cookieHeader.empty()) lib.easySetopt(curl, CURLOPT_COOKIE, cookieHeader.c_str());
    lib.easySetopt(curl, CURLOPT_WRITEFUNCTION, WriteBody);
    lib.easySetopt(curl, CURLOPT_WRITEDATA, &answer.body);
    lib.easySetopt(curl, CURLOPT_HEADERFUNCTION, WriteHeader);
    lib.easySetopt(curl, CURLOPT_HEADERDATA, &answer.setCookies);
    if (postBody) {
        lib.easySetopt(curl, CURLOPT_POST, 1L);
        // libcurl keeps this pointer without copying, so the body must live until easyPerform
        // returns. The explicit size lets it contain zero bytes.
        lib.easySetopt(curl, CURLOPT_POSTFIELDS, postBody->data());
        lib.easySetopt(curl, CURLOPT_POSTFIELDSIZE, static_cast<long>(postBody->size()));
    }
    CURLcode rc = lib.easyPerform(curl);
    long status = 0;
    lib.easyGetinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    // A transport error is reported ahead of any status. A completed transfer with status 404
    // still fails, as "HTTP 404", although its body has been received.
    if (rc != CURLE_OK) {
        answer.error = lib.easyStrerror(rc);
    } else if (status >= 400) {
        answer.error = "HTTP " + std::to_string(status);
    } else {
        answer.ok = true;
    }
    // The handle only points at the list, so it may be freed only once the transfer is over.
    lib.slistFreeAll(list);
    lib.easyCleanup(curl);
    return answer;
}

void OrsinaSDK_HttpHelper::TakeCookies(const Answer& answer, const std::string& url, bool rawText) {
    std::string host = HostOf(url);
    for (const std::string& line : answer.setCookies) {
        if (rawText) {
            // Each line overwrites the one before, so the last Set-Cookie value remains. Without
            // such a line cookies_ keeps its former text.
            cookies_ = line;
            continue;
        }
        for (Cookie c : ConvertCookieString(line)) {
            c.domain = host;
            bool replaced = false;
            // A name is kept once per host: "a=1" followed by "a=2" leaves a single entry with
            // value 2, in its old place.
            for (Cookie& existing : cookiecollection_)
                if (existing.name == c.name && existing.domain == c.domain) {
                    existing.value = c.value;
                    replaced = true;
                }
            if (!replaced) cookiecollection_.push_back(c);
        }
    }
}

std::string OrsinaSDK_HttpHelper::HttpGet(const std::string& url, const std::string& refer) {
    Answer a = Perform(url, refer, nullptr);
    if (!a.ok) {
        OrsinaSDKManager::ShowSDKLog("HttpGet Error: " + a.error);
        return {};
    }
    TakeCookies(a, url, false);
    return a.body;
}

// Sends the address as its own referrer and, unlike HttpGet, returns empty on failure without a
// log line.
std::vector<std::uint8_t> OrsinaSDK_HttpHelper::HttpGetMine(const std::string& url) {
    Answer a = Perform(url, url, nullptr);
    if (!a.ok) return {};
    TakeCookies(a, url, true);
    return std::vector<std::uint8_t>(a.body.begin(), a.body.end());
}

std::string OrsinaSDK_HttpHelper::HttpPost(const std::string& url, std::string_view data, const std::string& refer) {
    // The trimmed copy is a local that outlives Perform, which needs the bytes to stay in place
    // during the transfer.
    std::string body = Trim(data);
    Answer a = Perform(url, refer, &body);
    if (!a.ok) {
        OrsinaSDKManager::ShowSDKLog("HttpPost Error: " + a.error);
        return {};
    }
    TakeCookies(a, url, false);
    return a.body;
}

}  // namespace qm
