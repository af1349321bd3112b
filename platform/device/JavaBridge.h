#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace qm {

// A value passed to or returned from a Java method.
using JavaValue = std::variant<std::monostate, bool, int, float, std::string>;

// One call as the bridge saw it.
struct JavaCall {
    std::string className;
    std::string singleton;  // the static getter of a singleton call ("getInstance"), empty for static calls
    std::string method;
    std::vector<JavaValue> args;
};

// Calls into the Android Java side and messages back from it. There is no Java on this
// machine: every call goes to a handler registered in C++ (the SDK layer registers its
// stand-ins) and is recorded; a call without a handler does nothing and gives the
// fallback. Messages from the Java side to a named scene object are queued (from any
// thread) and delivered on the main thread at the next frame to the object's
// MessageReceiver components.
class JavaBridge {
public:
    using Args = std::vector<JavaValue>;
    using Handler = std::function<JavaValue(const Args& args)>;

    // Static methods of a class by name ("com.util.JsUtil", "callPay", {3}).
    static void CallStatic(std::string_view className, std::string_view method, Args args = {});
    static bool CallStaticBool(std::string_view className, std::string_view method, Args args = {},
                               bool fallback = false);
    static int CallStaticInt(std::string_view className, std::string_view method, Args args = {}, int fallback = 0);
    static std::string CallStaticString(std::string_view className, std::string_view method, Args args = {},
                                        std::string fallback = "");
    // Methods of the object a static getter returns ("com.util.KovaAPI", "getInstance", "login").
    static void CallSingleton(std::string_view className, std::string_view getter, std::string_view method,
                              Args args = {});
    static bool CallSingletonBool(std::string_view className, std::string_view getter, std::string_view method,
                                  Args args = {}, bool fallback = false);
    static int CallSingletonInt(std::string_view className, std::string_view getter, std::string_view method,
                                Args args = {}, int fallback = 0);
    static std::string CallSingletonString(std::string_view className, std::string_view getter,
                                           std::string_view method, Args args = {}, std::string fallback = "");

    // The C++ side of a Java method. A handler returning another type than the caller
    // asks for gives the caller's fallback and a warning.
    static void SetHandler(std::string_view className, std::string_view method, Handler handler);
    static void SetSingletonHandler(std::string_view className, std::string_view getter, std::string_view method,
                                    Handler handler);

    // Java side -> scene object "objectName", method "method", with text.
    static void SendMessage(std::string_view objectName, std::string_view method, std::string_view text);
    // Delivers the messages queued before this frame (the per-frame poll).
    static void DeliverMessages();
    static int PendingMessages();

    // Whether the last call found no Java method (no handler) or its method raised an error;
    // callers that must tell a failed call from a default answer ask right after the call.
    static bool LastCallFailed();

    // The most recent calls (up to 1000), oldest first.
    static const std::deque<JavaCall>& Calls();
    static int CountCalls(std::string_view className, std::string_view method);
    static void ClearCalls();
    // Forgets handlers, calls and queued messages (tests).
    static void Reset();
};

}  // namespace qm
