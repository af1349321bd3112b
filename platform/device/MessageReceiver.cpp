/*
 * Passes a named text message to the one handler registered under that name, and keeps a handler's
 * exception from reaching the sender.
 */
#include "platform/device/MessageReceiver.h"

#include "platform/core/Log.h"

namespace qm {

void MessageReceiver::On(std::string method, Handler handler) {
    // An empty handler unregisters the name, so Receive never finds an entry it cannot call.
    if (handler) {
        handlers_[std::move(method)] = std::move(handler);
    } else {
        handlers_.erase(method);
    }
}

void MessageReceiver::Remove(const std::string& method) { handlers_.erase(method); }

bool MessageReceiver::Handles(const std::string& method) const { return handlers_.count(method) > 0; }

bool MessageReceiver::Receive(const std::string& method, const std::string& text) {
    auto it = handlers_.find(method);
    if (it == handlers_.end()) return false;
    Handler h = it->second;  // the handler may replace itself
    try {
        h(text);
    } catch (const std::exception& e) {
        Log::Error("MESSAGE HANDLER FAILED: " + method + ": " + e.what());
    } catch (...) {
        Log::Error("MESSAGE HANDLER FAILED: " + method);
    }
    // True means a handler was found, even if it threw.
    return true;
}

}  // namespace qm
