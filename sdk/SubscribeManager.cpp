/*
 * Notes subscription-message calls as lines of text and, for pushes and cancels that carry a
 * template id, posts a JSON body to the publisher's service. The send operations and the
 * subscription request stop at the note. Both kinds of post go through one helper whose reply ends
 * in the log, so callers learn nothing about success.
 */
#include "sdk/SubscribeManager.h"

#include <cstdio>

#include "framework/net/OrsinaSDK_WebRequest.h"
#include "framework/time/OrsinaSDK_TimeTool.h"
#include "platform/core/Log.h"
#include "platform/device/Json.h"
#include "platform/device/Preferences.h"

namespace qm {
namespace {

void Post(const std::string& path, const Json& body, const char* name) {
    const std::string url = OrsinaSDK_WebRequest::GetInstance()->getUrl() + path;
    Log::Info(std::string("+++++++++++SubscribeManager.") + name + ".url = " + url);
    // The reply handler keeps the bare name pointer until the answer arrives, so callers must pass
    // a string literal or other text that lives that long.
    OrsinaSDK_WebRequest::GetInstance()->Post(url, body.dump(), [name](bool, const std::string& text) {
        Log::Info(std::string("SubscribeManager.") + name + " " + Log::Printable(text, 160));
    }, true);
}

}  // namespace

SubscribeManager& SubscribeManager::Instance() {
    static SubscribeManager manager;
    return manager;
}

// Assigns over the one static object, so references to it stay valid, while its notes and the
// three template ids are cleared. The stored preference is untouched.
void SubscribeManager::Reset() { Instance() = SubscribeManager(); }

std::string SubscribeManager::TodayText() {
    const LocalDateTime now = OrsinaSDK_TimeTool::LocalNow();
    char buf[16];
    // Zero padding gives a fixed ten characters for four-digit years, so March 5 ends in "-03-05"
    // and two dates can be compared as plain text.
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d", now.Year(), now.Month(), now.Day());
    return buf;
}

void SubscribeManager::RequestSubscribeMessage(std::function<void()>) {
    requests_.push_back("RequestSubscribeMessage");
}

bool SubscribeManager::CanRequestSubscribeMessage() const {
    const std::string last = Preferences::GetString(kLastRequestPref, "");
    // Text in any other format also differs from today's and therefore permits a request.
    return last.empty() || last != TodayText();
}

void SubscribeManager::SendShopIncome(const std::string& content, int expire) {
    requests_.push_back("SendShopIncome " + content + " " + std::to_string(expire));
}

void SubscribeManager::SendRecoverPower(const std::string& cur, const std::string& content, int expire) {
    requests_.push_back("SendRecoverPower " + cur + " " + content + " " + std::to_string(expire));
}

void SubscribeManager::SendChest(int type, const std::string& content, int expire) {
    requests_.push_back("SendChest " + std::to_string(type) + " " + content + " " + std::to_string(expire));
}

void SubscribeManager::Send(const std::string& templateId, const MessageData&, int expire) {
    requests_.push_back("Send " + templateId + " " + std::to_string(expire));
}

void SubscribeManager::Push(const std::string& templateId, const MessageData& data, int expire) {
    // Noted before the id test, so the list also holds pushes that were not sent.
    requests_.push_back("Push " + templateId + " " + std::to_string(expire));
    if (templateId.empty()) {
        Log::Warning("SUBSCRIPTION PUSH WITHOUT A TEMPLATE ID; NOT SENT");
        return;
    }
    Json fields = Json::object();
    for (const auto& [field, texts] : data) {
        Json inner = Json::object();
        for (const auto& [k, v] : texts) inner[k] = v;
        fields[field] = std::move(inner);
    }
    Json body = Json::object();
    body["template_id"] = templateId;
    // The fields travel as a string containing JSON, not as a nested object, and the expiry as
    // decimal text: 3600 becomes "3600".
    body["data"] = fields.dump();
    body["expire"] = std::to_string(expire);
    Post("/subscribe/subscribeMessage", body, "Push");
}

void SubscribeManager::Cancel(const std::string& templateId) {
    // The note is made here and not in CancelSubscribe, so a direct call to that method leaves no
    // entry.
    requests_.push_back("Cancel " + templateId);
    CancelSubscribe(templateId);
}

void SubscribeManager::CancelSubscribe(const std::string& templateId) {
    if (templateId.empty()) {
        Log::Info("SubscribeManager.CancelSubscribe: no template id set; not sent");
        return;
    }
    Json body = Json::object();
    body["template_id"] = templateId;
    Post("/subscribe/cancelSubscribe", body, "CancelSubscribe");
}

}  // namespace qm
