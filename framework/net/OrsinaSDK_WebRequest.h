#pragma once
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "framework/core/OrsinaSDK_SingletonAutoMono.h"
#include "framework/storage/StringDictionary.h"
#include "platform/device/HttpClient.h"

namespace qm {

// The HTTP client of the publisher framework, on its own persistent object. Relative
// paths are joined as the server root, "mini" and the path ("/archives/updateArchives");
// every GET and POST carries the common headers "channel", "platform", "umid", "uuid",
// "device" and "openid" (once the publisher manager has its platform object) and
// "Content-Type" = "application/json", and times out after 5 s. Requests return at once;
// the callback runs on the main thread in a later frame.
//
// Text callbacks get (error flag, text): the flag is set after a network error, a
// time-out or an HTTP status of 400 and above, and the text is then the error
// description; otherwise it is the response body. Log lines name the URL with its query
// values masked and the names of extra headers, never header values or bodies.
class OrsinaSDK_WebRequest : public OrsinaSDK_SingletonAutoMono<OrsinaSDK_WebRequest> {
public:
    using TextCallback = std::function<void(bool, const std::string&)>;
    // (error flag, error text or null, body or null).
    using BytesCallback = std::function<void(bool, const std::string*, const std::string*)>;
    using Headers = std::vector<std::pair<std::string, std::string>>;

    // A device description record of five texts (empty by default).
    struct headerJson {
        std::string sdkVersion;
        std::string platformVersion;
        std::string androidVersion;
        std::string model;
        std::string networkType;

        headerJson() = default;
        headerJson(std::string sdkVersion, std::string platformVersion, std::string androidVersion, std::string model,
                   std::string networkType)
            : sdkVersion(std::move(sdkVersion)),
              platformVersion(std::move(platformVersion)),
              androidVersion(std::move(androidVersion)),
              model(std::move(model)),
              networkType(std::move(networkType)) {}
    };

    // The server root followed by "mini".
    std::string getUrl() const;
    std::string getUrlNoMini() const;
    std::string getUrlNoMiniTest() const;

    void Get(const std::string& url, TextCallback actionResult, bool abs = false, const Headers& addHead = {});
    void Post(const std::string& serverURL, std::string lstformData, TextCallback actionResult, bool abs = false,
              const Headers& addHead = {});
    // The dictionary is sent as one JSON object, members in insertion order.
    void Post(const std::string& serverURL, const StringDictionary& lstformData, TextCallback actionResult,
              bool abs = false, const Headers& addHead = {});
    // The same with the extra headers (required, empty for none) before abs.
    void Post(const std::string& serverURL, const StringDictionary& lstformData, TextCallback actionResult,
              const Headers& addHeader, bool abs = false);
    // PUT of the content with "Content-Type" = "text/json;charset=utf-8" only; the callback
    // gets (success flag, response body).
    void UploadByPut(const std::string& url, std::string contentBytes, TextCallback actionResult, bool abs = false);
    // The body bytes, in memory.
    void GetBytes(const std::string& url, BytesCallback actionResult, bool abs = false);
    // Cancels the last GET started for the URL when it is still running (its callback is
    // then not called); a finished one is left alone.
    void RemoveGet(const std::string& url, bool abs = false);

    // Common headers, Content-Type and time-out onto a request.
    void Optimset(HttpRequest& request);
    // Rebuilds the common headers from the publisher manager; left as they are while it
    // has no platform object.
    void setHeader();

    const Headers& headers() const { return headers_; }
    int timeout() const { return timeout_; }
    static constexpr const char* kContentType = "application/json";

    // The server-time URL, which is neither logged nor given extra headers.
    static std::string ServerTimeUrl();
    // The URL with every query value replaced by "***".
    static std::string MaskedUrl(const std::string& url);

private:
    std::string FullUrl(const std::string& url, bool abs) const;
    static void SetHeaderOn(HttpRequest& request, const std::string& name, const std::string& value);

    Headers headers_;
    int timeout_ = 5;
    std::map<std::string, HttpHandle> gettingUrlDic_;
};

}  // namespace qm
