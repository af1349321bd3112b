/*
 * Routes calls meant for Java to registered C++ handlers and carries queued text messages back to
 * scene objects. The call functions pass through Invoke, which finds the handler by key, records
 * the call and catches what the handler throws; As then turns the result into the wanted type or
 * the fallback. SendMessage stamps each message with the current frame, and DeliverMessages hands
 * on those from other frames. Both paths share one state, but its mutex guards just the message
 * queue, so handlers, records and the failure flag must stay on one thread.
 */
#include "platform/device/JavaBridge.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <mutex>

#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/device/MessageReceiver.h"
#include "platform/core/Time.h"

namespace qm {

namespace {

constexpr std::size_t kMaxRecorded = 1000;

struct Message {
    std::string object, method, text;
    long long frame;  // the frame it was sent in; delivered from the next one on (or after a clock reset)
};

struct BridgeState {
    std::map<std::string, JavaBridge::Handler, std::less<>> handlers;
    std::deque<JavaCall> calls;
    std::mutex queueMutex;
    std::vector<Message> queue;
    bool lastCallFailed = false;
};

BridgeState& S() {
    static BridgeState s;
    return s;
}

// The getter part keeps a singleton method apart from a static one of the same name: class A,
// getter g and method m give "A.g()#m", without a getter "A#m".
std::string Key(std::string_view className, std::string_view getter, std::string_view method) {
    std::string k(className);
    if (!getter.empty()) k.append(".").append(getter).append("()");
    return k.append("#").append(method);
}

JavaValue Invoke(std::string_view className, std::string_view getter, std::string_view method,
                 JavaBridge::Args args) {
    auto& s = S();
    JavaCall call{std::string(className), std::string(getter), std::string(method), std::move(args)};
    auto it = s.handlers.find(Key(className, getter, method));
    // A copy, so the handler may replace or remove itself, or reset the bridge, while it runs.
    JavaBridge::Handler handler = it == s.handlers.end() ? nullptr : it->second;
    // Recorded before the handler runs, so failed calls are kept too. The handler reads its
    // arguments from the local call, which stays valid if the record is dropped meanwhile.
    s.calls.push_back(call);
    if (s.calls.size() > kMaxRecorded) s.calls.pop_front();
    s.lastCallFailed = true;
    if (!handler) return {};
    try {
        JavaValue result = handler(call.args);
        s.lastCallFailed = false;
        return result;
    } catch (const std::exception& e) {
        Log::Error("JAVA CALL FAILED: " + Key(className, getter, method) + ": " + e.what());
    } catch (...) {
        Log::Error("JAVA CALL FAILED: " + Key(className, getter, method));
    }
    return {};
}

// The held type must match exactly, with no conversion: an int 1 asked for as bool gives the
// fallback and a warning. An empty value, as Invoke returns when a handler is missing or throws,
// gives the fallback without this warning.
template <class T>
T As(const JavaValue& v, T fallback, std::string_view className, std::string_view getter, std::string_view method) {
    if (const T* t = std::get_if<T>(&v)) return *t;
    if (!std::holds_alternative<std::monostate>(v))
        Log::Warning("JAVA CALL RETURNED ANOTHER TYPE: " + Key(className, getter, method));
    return fallback;
}

}  // namespace

void JavaBridge::CallStatic(std::string_view c, std::string_view m, Args args) { Invoke(c, {}, m, std::move(args)); }
bool JavaBridge::CallStaticBool(std::string_view c, std::string_view m, Args args, bool fallback) {
    return As(Invoke(c, {}, m, std::move(args)), fallback, c, {}, m);
}
int JavaBridge::CallStaticInt(std::string_view c, std::string_view m, Args args, int fallback) {
    return As(Invoke(c, {}, m, std::move(args)), fallback, c, {}, m);
}
std::string JavaBridge::CallStaticString(std::string_view c, std::string_view m, Args args, std::string fallback) {
    return As(Invoke(c, {}, m, std::move(args)), std::move(fallback), c, {}, m);
}

void JavaBridge::CallSingleton(std::string_view c, std::string_view g, std::string_view m, Args args) {
    Invoke(c, g, m, std::move(args));
}
bool JavaBridge::CallSingletonBool(std::string_view c, std::string_view g, std::string_view m, Args args,
                                   bool fallback) {
    return As(Invoke(c, g, m, std::move(args)), fallback, c, g, m);
}
int JavaBridge::CallSingletonInt(std::string_view c, std::string_view g, std::string_view m, Args args, int fallback) {
    return As(Invoke(c, g, m, std::move(args)), fallback, c, g, m);
}
std::string JavaBridge::CallSingletonString(std::string_view c, std::string_view g, std::string_view m, Args args,
                                            std::string fallback) {
    return As(Invoke(c, g, m, std::move(args)), std::move(fallback), c, g, m);
}

void JavaBridge::SetHandler(std::string_view className, std::string_view method, Handler handler) {
    SetSingletonHandler(className, {}, method, std::move(handler));
}

void JavaBridge::SetSingletonHandler(std::string_view className, std::string_view getter, std::string_view method,
                                     Handler handler) {
    auto& h = S().handlers;
    // An empty handler removes the entry, after which calls to that method count as failed.
    if (handler) {
        h[Key(className, getter, method)] = std::move(handler);
    } else {
        h.erase(Key(className, getter, method));
    }
}

void JavaBridge::SendMessage(std::string_view objectName, std::string_view method, std::string_view text) {
    auto& s = S();
    std::lock_guard lock(s.queueMutex);
    s.queue.push_back({std::string(objectName), std::string(method), std::string(text), Time::FrameCount()});
}

void JavaBridge::DeliverMessages() {
    auto& s = S();
    std::vector<Message> due;
    {
        std::lock_guard lock(s.queueMutex);
        const long long now = Time::FrameCount();
        // The test is != rather than <, so a message stamped 90 before the clock restarted still
        // goes out at frame 1. With now at 7, stamps 6, 7, 6 split into 6, 6 (due) and 7 (kept),
        // both groups in sending order.
        auto firstLater = std::stable_partition(s.queue.begin(), s.queue.end(),
                                                [now](const Message& m) { return m.frame != now; });
        due.assign(std::make_move_iterator(s.queue.begin()), std::make_move_iterator(firstLater));
        s.queue.erase(s.queue.begin(), firstLater);
    }
    // The lock is released by now: a receiver may call SendMessage, which takes the same
    // non-recursive mutex, and its new message waits for a later frame.
    for (const Message& m : due) {
        GameObject* target = GameObject::Find(m.object);
        if (!target) {
            Log::Warning("MESSAGE TARGET NOT FOUND: " + m.object + "." + m.method);
            continue;
        }
        bool received = false;
        // Receive stands left of ||, so each component gets the message even after another has
        // taken it.
        for (MessageReceiver* r : target->GetComponents<MessageReceiver>()) received = r->Receive(m.method, m.text) || received;
        if (!received) Log::Warning("MESSAGE NOT RECEIVED: " + m.object + "." + m.method);
    }
}

int JavaBridge::PendingMessages() {
    auto& s = S();
    std::lock_guard lock(s.queueMutex);
    return static_cast<int>(s.queue.size());
}

bool JavaBridge::LastCallFailed() { return S().lastCallFailed; }

const std::deque<JavaCall>& JavaBridge::Calls() { return S().calls; }

int JavaBridge::CountCalls(std::string_view className, std::string_view method) {
    int n = 0;
    // The getter is not compared, so static and singleton calls of the same name are counted
    // together, among the records still kept.
    for (const auto& c : S().calls) n += c.className == className && c.method == method;
    return n;
}

void JavaBridge::ClearCalls() { S().calls.clear(); }

void JavaBridge::Reset() {
    auto& s = S();
    s.handlers.clear();
    s.calls.clear();
    s.lastCallFailed = false;
    std::lock_guard lock(s.queueMutex);
    s.queue.clear();
}

}  // namespace qm
