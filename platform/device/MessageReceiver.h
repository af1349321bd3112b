#pragma once
#include <functional>
#include <map>
#include <string>

#include "platform/core/Component.h"

namespace qm {

// Lets a scene object receive text messages by method name, as the Java side sends them
// ("androidReceiverObj", "ReceiverResult", json). Handlers run on the main thread.
class MessageReceiver : public Component {
public:
    using Handler = std::function<void(const std::string& text)>;

    // Registers (or replaces) the handler of a method name.
    void On(std::string method, Handler handler);
    void Remove(const std::string& method);
    bool Handles(const std::string& method) const;
    // Calls the method's handler; false when there is none. A handler's exception is
    // logged and goes no further.
    bool Receive(const std::string& method, const std::string& text);

    std::string TypeName() const override { return "MessageReceiver"; }

private:
    std::map<std::string, Handler, std::less<>> handlers_;
};

}  // namespace qm
