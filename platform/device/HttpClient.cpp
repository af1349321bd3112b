/*
 * Runs HTTP requests without blocking the frame, through libcurl's multi interface. Send() checks
 * a request and stores it in the pending map, starting it at once or leaving it to wait for the
 * library. Poll() drives the transfers, moves finished and refused requests to the recent results,
 * and only then runs their callbacks. Cancel() and Reset() work on the same maps and flag
 * deliveries already under way, so callbacks may call them. The state has no lock, so the calls
 * belong on one thread.
 */
#include "platform/device/HttpClient.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <memory>

#include "platform/core/Log.h"
#include "platform/device/HttpLibrary.h"

namespace qm {

namespace {

// Held by unique_ptr because libcurl keeps the addresses of response and errorText: the object
// must not move while its handle exists.
struct Pending {
    std::uint64_t id = 0;
    CURL* easy = nullptr;
    curl_slist* headers = nullptr;
    std::string response;
    char errorText[CURL_ERROR_SIZE] = {0};
    std::function<void(const HttpResult&)> done;
    // Requests refused before they reach the network carry their result from the start.
    bool refused = false;
    HttpResult refusal;
    // Sent while the library was still being opened: kept as it was asked for, and started
    // by the first poll after the library is open.
    bool waiting = false;
    HttpRequest request;

    // A handle or a list was made by the library, which is then loaded.
    ~Pending() {
        // The handle goes first, as it still refers to the header list. It must already be out of
        // the multi handle, which Poll(), Cancel() and Reset() see to before they erase.
        if (easy) HttpLibrary::Get().easyCleanup(easy);
        if (headers) HttpLibrary::Get().slistFreeAll(headers);
    }
};

// The callback is moved out of the pending map before it runs, so it can send or cancel requests
// without disturbing the loop that calls it.
struct Delivery {
    std::uint64_t id;
    std::function<void(const HttpResult&)> done;
    bool cancelled = false;
};

struct HttpState {
    CURLM* multi = nullptr;
    std::uint64_t nextId = 0;
    std::map<std::uint64_t, std::unique_ptr<Pending>> pending;
    std::map<std::uint64_t, HttpResult> recent;  // finished at the last poll
    // Set only while Poll() runs callbacks, and points to that call's local list.
    std::vector<Delivery>* delivering = nullptr;
};

HttpState& S() {
    static HttpState s;
    return s;
}

// The HTTP library, opened by the first request that is not refused on its face; null when it
// cannot be used, which is told once and refuses every request as an unavailable client does.
const HttpLibrary* Library() {
    const HttpLibrary& lib = HttpLibrary::Get();
    if (lib.Usable()) return &lib;
    static bool told = false;
    if (!told) {
        told = true;
        Log::Warning(lib.Failure() + ": HTTP requests fail");
    }
    return nullptr;
}

// Made on first use and kept from then on, also across Reset(). Null makes Begin() refuse the
// request.
CURLM* Multi() {
    auto& s = S();
    if (!s.multi) {
        const HttpLibrary& lib = HttpLibrary::Get();
        if (!lib.initialised) return nullptr;
        s.multi = lib.multiInit();
    }
    return s.multi;
}

// libcurl takes a return value other than the offered byte count as a write error and ends the
// transfer, so the full size is returned.
std::size_t Append(char* data, std::size_t size, std::size_t count, void* user) {
    static_cast<std::string*>(user)->append(data, size * count);
    return size * count;
}

bool IsTokenChar(unsigned char c) {
    return std::isalnum(c) || std::string_view("!#$%&'*+-.^_`|~").find(static_cast<char>(c)) != std::string_view::npos;
}

// Header names are tokens and values hold no line breaks, so no header can add others.
bool ValidHeader(const std::string& name, const std::string& value) {
    // The empty name is tested separately, because all_of is true for an empty range.
    if (name.empty() || !std::all_of(name.begin(), name.end(), [](char c) { return IsTokenChar(static_cast<unsigned char>(c)); }))
        return false;
    // The length 3 is given so that the zero byte is part of the set; as a plain C string it would
    // end the set after "\r\n".
    return value.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
}

bool SameName(const std::string& a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

// Only marks the request. Poll() delivers the refusal like any other result, so the callback does
// not run inside Send().
void Refuse(Pending& p, std::string why) {
    p.refused = true;
    p.refusal.isError = true;
    p.refusal.error = std::move(why);
    Log::Warning("HTTP REQUEST REFUSED: " + p.refusal.error);
}

// Refuses a request that no library could send as asked.
void Check(Pending& p, const HttpRequest& r) {
    static const char* const kMethods[] = {"GET", "POST", "PUT", "DELETE", "HEAD"};
    // The comparison is case-sensitive: "get" is refused.
    if (std::find_if(std::begin(kMethods), std::end(kMethods), [&](const char* m) { return r.method == m; }) ==
        std::end(kMethods)) {
        Refuse(p, "unsupported method " + r.method);
        return;
    }
    for (const auto& [name, value] : r.headers) {
        if (!ValidHeader(name, value)) {
            Refuse(p, "invalid header " + name);
            return;
        }
    }
}

// Makes the library's handle of a checked request.
void Configure(Pending& p, const HttpRequest& r) {
    const HttpLibrary* lib = Library();
    if (!lib) {
        Refuse(p, "HTTP client unavailable");
        return;
    }
    bool hasExpect = false;
    for (const auto& [name, value] : r.headers) {
        hasExpect = hasExpect || SameName(name, "Expect");
        // An empty value is written "Name;" so that the header is sent and not dropped.
        std::string line = value.empty() ? name + ";" : name + ": " + value;
        p.headers = lib->slistAppend(p.headers, line.c_str());
    }
    // A bare "Expect:" removes the header libcurl may add for larger bodies, which would make it
    // wait for a 100 response first. A caller's own Expect header is left alone.
    if (!hasExpect) p.headers = lib->slistAppend(p.headers, "Expect:");

    CURL* e = p.easy = lib->easyInit();
    if (!e) {
        Refuse(p, "out of memory");
        return;
    }
    lib->easySetopt(e, CURLOPT_URL, r.url.c_str());
    lib->easySetopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    lib->easySetopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    lib->easySetopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    lib->easySetopt(e, CURLOPT_MAXREDIRS, 10L);
    lib->easySetopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    lib->easySetopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    lib->easySetopt(e, CURLOPT_NOSIGNAL, 1L);
    if (r.timeoutSeconds > 0) {
        // 0 would mean no limit to libcurl, so tiny values are raised: 0.0004 seconds is 0.4 ms,
        // cut to 0, then 1. A timeout of 0 or less leaves the library's defaults.
        const long ms = std::max(1L, static_cast<long>(r.timeoutSeconds * 1000.0));
        lib->easySetopt(e, CURLOPT_TIMEOUT_MS, ms);
        lib->easySetopt(e, CURLOPT_CONNECTTIMEOUT_MS, ms);
    }
    // libcurl keeps this pointer and does not copy the list, so p owns it until the handle is
    // gone.
    lib->easySetopt(e, CURLOPT_HTTPHEADER, p.headers);
    lib->easySetopt(e, CURLOPT_WRITEFUNCTION, &Append);
    lib->easySetopt(e, CURLOPT_WRITEDATA, &p.response);
    lib->easySetopt(e, CURLOPT_ERRORBUFFER, p.errorText);
    // The id travels as a pointer value, not as an address; Poll() turns it back to find the
    // request.
    lib->easySetopt(e, CURLOPT_PRIVATE, reinterpret_cast<void*>(static_cast<std::uintptr_t>(p.id)));
    // GET and HEAD ignore a body. POST and PUT go through the post fields even when empty, DELETE
    // only when it has a body.
    if (r.method == "HEAD") {
        lib->easySetopt(e, CURLOPT_NOBODY, 1L);
    } else if (r.method == "GET") {
        lib->easySetopt(e, CURLOPT_HTTPGET, 1L);
    } else if (r.method != "DELETE" || !r.body.empty()) {
        // The size must be set before the copy: otherwise libcurl measures the body with strlen
        // and cuts it at the first zero byte.
        lib->easySetopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body.size()));
        lib->easySetopt(e, CURLOPT_COPYPOSTFIELDS, r.body.c_str());
        // Post fields imply POST, so other methods put their own verb in its place.
        if (r.method != "POST") lib->easySetopt(e, CURLOPT_CUSTOMREQUEST, r.method.c_str());
    } else {
        lib->easySetopt(e, CURLOPT_CUSTOMREQUEST, "DELETE");
    }
}

// Must run while the handle exists, since the status is read from it. After a network error the
// body holds whatever had arrived.
HttpResult Finish(Pending& p, CURLcode code) {
    const HttpLibrary& lib = HttpLibrary::Get();
    HttpResult r;
    lib.easyGetinfo(p.easy, CURLINFO_RESPONSE_CODE, &r.status);
    r.body = std::move(p.response);
    if (code != CURLE_OK) {
        r.isError = true;
        // The error buffer can stay empty, in which case the general text for the code is used.
        const std::string detail = p.errorText[0] ? p.errorText : lib.easyStrerror(code);
        switch (code) {
            case CURLE_OPERATION_TIMEDOUT: r.error = "time-out: " + detail; break;
            case CURLE_COULDNT_CONNECT: r.error = "connection refused: " + detail; break;
            case CURLE_COULDNT_RESOLVE_HOST: r.error = "host not found: " + detail; break;
            default: r.error = "network error: " + detail; break;
        }
    } else if (r.status >= 400) {
        r.isError = true;
        r.error = "HTTP " + std::to_string(r.status);
    }
    return r;
}

// Hands a checked request to the library, or refuses it.
void Begin(Pending& p, const HttpRequest& r) {
    Configure(p, r);
    if (!p.refused) {
        CURLM* multi = Multi();
        if (!multi || HttpLibrary::Get().multiAddHandle(multi, p.easy) != CURLM_OK) Refuse(p, "HTTP client unavailable");
    }
    // A handle that never joined the multi handle is freed and nulled now, because Cancel() and
    // Reset() take a non-null handle as one to remove from it.
    if (p.refused && p.easy) {
        HttpLibrary::Get().easyCleanup(p.easy);
        p.easy = nullptr;
    }
}

// The requests that waited for the library, begun in the order they were sent.
void BeginWaiting() {
    // The map is ordered by id, which is the order of sending. Begin() may refuse a request but
    // does not erase it, so the iteration stays valid.
    for (auto& [id, p] : S().pending) {
        if (!p->waiting) continue;
        p->waiting = false;
        Begin(*p, p->request);
        // Frees the kept copy; libcurl has its own of the URL, headers and body.
        p->request = HttpRequest{};
    }
}

bool AnyWaiting() {
    const auto& pending = S().pending;
    return std::any_of(pending.begin(), pending.end(), [](const auto& e) { return e.second->waiting; });
}

}  // namespace

HttpHandle HttpClient::Send(HttpRequest request, std::function<void(const HttpResult&)> done) {
    auto& s = S();
    auto p = std::make_unique<Pending>();
    // Ids start at 1 and are not reused, even after Reset(), so an old handle cannot match a newer
    // request.
    p->id = ++s.nextId;
    p->done = std::move(done);
    Check(*p, request);
    if (!p->refused) {
        // IfOpen() is asked here because Get() waits for the opening, which would stall the frame.
        if (HttpLibrary::IfOpen()) {
            Begin(*p, request);
        } else {
            p->waiting = true;
            p->request = std::move(request);
        }
    }
    HttpHandle h(p->id);
    s.pending.emplace(p->id, std::move(p));
    return h;
}

void HttpClient::Cancel(const HttpHandle& h) {
    auto& s = S();
    auto it = s.pending.find(h.id);
    if (it != s.pending.end()) {
        // Taken out of the multi handle before erase() destroys the request and frees its handle.
        if (it->second->easy && s.multi) HttpLibrary::Get().multiRemoveHandle(s.multi, it->second->easy);
        s.pending.erase(it);
    }
    if (s.delivering) {
        // A request finished in the current round has left the pending map, so its callback is
        // held back by this flag instead.
        for (auto& d : *s.delivering)
            if (d.id == h.id) d.cancelled = true;
    }
}

// Done means no longer pending, which includes cancelled requests and ids never given out. Inside
// a callback its own request already counts as done.
bool HttpClient::IsDone(const HttpHandle& h) {
    auto& s = S();
    return !h.Valid() || h.id > s.nextId || s.pending.find(h.id) == s.pending.end();
}

// The pointer holds only until the next Poll() or Reset() clears the results; copy what must last
// longer.
const HttpResult* HttpClient::Result(const HttpHandle& h) {
    auto& s = S();
    auto it = s.recent.find(h.id);
    return it == s.recent.end() ? nullptr : &it->second;
}

WaitAwaiter HttpClient::Await(const HttpHandle& h) {
    const std::uint64_t id = h.id;
    // Captures the id by value, since the caller's handle may be gone when the condition is tested
    // in a later frame.
    return Wait::Until([id] { return IsDone(HttpHandle(id)); });
}

void HttpClient::Poll() {
    auto& s = S();
    if (s.delivering) return;  // a callback polled again: finish this round first
    s.recent.clear();
    // Comes before the transfers are driven, so that newly begun requests make progress in this
    // same poll.
    if (AnyWaiting() && HttpLibrary::IfOpen()) BeginWaiting();
    std::vector<Delivery> finished;
    if (s.multi && !s.pending.empty()) {
        const HttpLibrary& lib = HttpLibrary::Get();
        int running = 0;
        lib.multiPerform(s.multi, &running);
        int left = 0;
        while (CURLMsg* msg = lib.multiInfoRead(s.multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            void* priv = nullptr;
            lib.easyGetinfo(msg->easy_handle, CURLINFO_PRIVATE, &priv);
            const auto id = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(priv));
            // Read before the handle is removed, because removal invalidates the message.
            const CURLcode code = msg->data.result;
            auto it = s.pending.find(id);
            if (it == s.pending.end()) continue;
            lib.multiRemoveHandle(s.multi, msg->easy_handle);
            s.recent[id] = Finish(*it->second, code);
            finished.push_back({id, std::move(it->second->done)});
            s.pending.erase(it);
        }
    }
    // Refused requests have no transfer and so no message from libcurl; this second pass collects
    // them, including any refused by BeginWaiting() just now.
    for (auto it = s.pending.begin(); it != s.pending.end();) {
        if (!it->second->refused) {
            ++it;
            continue;
        }
        s.recent[it->first] = std::move(it->second->refusal);
        finished.push_back({it->first, std::move(it->second->done)});
        it = s.pending.erase(it);
    }
    // Callbacks run in sending order, not in order of completion: if 7 finished and 5 was refused,
    // 5 is called first.
    std::sort(finished.begin(), finished.end(), [](const Delivery& a, const Delivery& b) { return a.id < b.id; });
    s.delivering = &finished;
    for (std::size_t i = 0; i < finished.size(); ++i) {
        if (finished[i].cancelled || !finished[i].done) continue;
        auto r = s.recent.find(finished[i].id);
        // A callback that calls Reset() empties the results, so each one is looked up again just
        // before use.
        if (r == s.recent.end()) continue;
        // An exception must not leave the loop: the remaining callbacks would be lost and
        // delivering would keep pointing at a dead list, which stops later polls.
        try {
            finished[i].done(r->second);
        } catch (const std::exception& e) {
            Log::Error(std::string("HTTP CALLBACK FAILED: ") + e.what());
        } catch (...) {
            Log::Error("HTTP CALLBACK FAILED");
        }
    }
    s.delivering = nullptr;
}

void HttpClient::WaitForActivity(int maxMilliseconds) {
    auto& s = S();
    if (maxMilliseconds <= 0) return;
    if (AnyWaiting() && !s.delivering) {
        HttpLibrary::Get();  // waits for the opening: there is no activity before it
        BeginWaiting();
    }
    if (!s.multi || s.pending.empty()) return;
    // Sleeps until there is network activity or the time is up. It delivers nothing; a Poll() must
    // follow.
    HttpLibrary::Get().multiPoll(s.multi, nullptr, 0, maxMilliseconds, nullptr);
}

// Counts waiting and refused requests too, until a poll delivers them.
int HttpClient::ActiveCount() { return static_cast<int>(S().pending.size()); }

// Drops requests without calling their callbacks, and flags the rest of a round in progress. The
// multi handle and the id counter are kept for further requests.
void HttpClient::Reset() {
    auto& s = S();
    for (auto& [id, p] : s.pending)
        if (p->easy && s.multi) HttpLibrary::Get().multiRemoveHandle(s.multi, p->easy);
    s.pending.clear();
    s.recent.clear();
    if (s.delivering)
        for (auto& d : *s.delivering) d.cancelled = true;
}

}  // namespace qm
