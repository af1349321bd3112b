#pragma once
#include <curl/curl.h>

#include <string>

#include "platform/core/SharedLibrary.h"

namespace qm {

// The functions of the HTTP library (libcurl), opened when the first request is made rather
// than at process start: the library and the two dozen it needs are then mapped only by a
// run that sends something. The header gives the types and the functions' signatures only;
// every call goes through the pointers here (curl_easy_setopt and curl_easy_getinfo without
// the header's compile-time check of each option's value type). Get may be called from any
// thread: the library is opened once, by the first caller, and the others wait for it. When
// it is missing or lacks one of the functions, Usable is false and Failure says why in one
// line; none of the pointers is then to be called.
class HttpLibrary {
public:
    static constexpr const char* kSoname = "libcurl.so.4";
    // The library of kSoname, opened on the first call.
    static const HttpLibrary& Get();
    // Starts opening the library of kSoname on a thread of its own and returns at once, for a
    // run that is sure to need it soon: its start-up goes on meanwhile, and a Get called before
    // the opening is done waits for it.
    static void OpenInBackground();
    // The library of `soname`, opened now (each one made opens it again).
    explicit HttpLibrary(const std::string& soname);

    bool Usable() const { return library_.Usable(); }
    const std::string& Failure() const { return library_.Failure(); }

    decltype(&curl_global_init) globalInit = nullptr;
    decltype(&curl_easy_init) easyInit = nullptr;
    decltype(&curl_easy_setopt) easySetopt = nullptr;
    decltype(&curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&curl_easy_perform) easyPerform = nullptr;
    decltype(&curl_easy_strerror) easyStrerror = nullptr;
    decltype(&curl_easy_cleanup) easyCleanup = nullptr;
    decltype(&curl_slist_append) slistAppend = nullptr;
    decltype(&curl_slist_free_all) slistFreeAll = nullptr;
    decltype(&curl_multi_init) multiInit = nullptr;
    decltype(&curl_multi_add_handle) multiAddHandle = nullptr;
    decltype(&curl_multi_remove_handle) multiRemoveHandle = nullptr;
    decltype(&curl_multi_perform) multiPerform = nullptr;
    decltype(&curl_multi_info_read) multiInfoRead = nullptr;
    decltype(&curl_multi_poll) multiPoll = nullptr;

private:
    SharedLibrary library_;
};

}  // namespace qm
