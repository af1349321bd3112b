#pragma once
#include <functional>
#include <string>

#include "platform/device/Json.h"

namespace qm {

// The data client's POST with attempts: the body as UTF-8 JSON with "Content-Type:
// application/json;charset=utf-8", up to `count` attempts. After each completed attempt the
// follow-up runs; a reply that asks again (AsksAgain) or a failed request starts the next
// attempt while any is left. The log names the tag, the endpoint and the body's size, never
// the signed URL's path, the body or the reply.
class PembraRequest {
public:
    // (done, reply text): done is false when the request failed.
    using Reply = std::function<void(bool done, const std::string& text)>;
    using Transport = std::function<void(const std::string& url, const std::string& body, Reply reply)>;

    static void Post(const std::string& url, const Json& data, std::function<void()> action, int count,
                     const std::string& tagName);
    // The service's retry rule, kept exactly as the service expects it: any "3" in the reply
    // text asks for another attempt; the status is not examined.
    static bool AsksAgain(const std::string& replyText);

    // Replaces the HTTP transport (tests); empty restores it.
    static void SetTransport(Transport transport);
};

}  // namespace qm
