#include "reporting/datasdk/PembraRequest.h"

#include <memory>
#include <utility>

#include "platform/device/HttpClient.h"
#include "reporting/datasdk/PembraDebug.h"
#include "reporting/datasdk/UrlSignTool.h"

namespace qm {
namespace {

PembraRequest::Transport& Installed() {
    static PembraRequest::Transport transport;
    return transport;
}

// The endpoint without its signature, for the log.
std::string Endpoint(const std::string& url) {
    const auto slash = url.rfind('/');
    return slash == std::string::npos ? std::string() : url.substr(0, slash + 1);
}

void Send(const std::string& url, const std::string& body, PembraRequest::Reply reply) {
    if (Installed()) {
        Installed()(url, body, std::move(reply));
        return;
    }
    HttpRequest request;
    request.method = "POST";
    request.url = url;
    request.body = body;
    request.headers = {{UrlSignTool::content_type, UrlSignTool::content_type_value}};
    HttpClient::Send(std::move(request), [reply = std::move(reply)](const HttpResult& result) {
        // A transport failure is "not done"; an answer of any status is done, as the service's
        // rule reads the text only.
        reply(result.status != 0, result.body);
    });
}

}  // namespace

void PembraRequest::SetTransport(Transport transport) { Installed() = std::move(transport); }

bool PembraRequest::AsksAgain(const std::string& replyText) { return replyText.find('3') != std::string::npos; }

void PembraRequest::Post(const std::string& url, const Json& data, std::function<void()> action, int count,
                         const std::string& tagName) {
    if (count <= 0 || url.empty()) return;
    const int left = count - 1;
    const std::string body = JsonUtil::Dump(data);
    PembraDebug::Log({tagName + "-请求--" + Endpoint(url), std::to_string(body.size()) + " bytes"});
    Send(url, body, [url, data, action, left, tagName](bool done, const std::string& text) {
        if (done) {
            PembraDebug::Log({tagName + "-响应请求" + Endpoint(url), std::to_string(text.size()) + " bytes"});
            if (AsksAgain(text)) Post(url, data, action, left, "");
        } else {
            PembraDebug::Log({tagName + "-响应请求" + Endpoint(url), "ERROR"});
            Post(url, data, action, left, "");
        }
        if (action) action();
    });
}

}  // namespace qm
