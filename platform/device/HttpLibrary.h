#pragma once
#include <curl/curl.h>

#include <string>

#include "platform/core/LibraryFunctions.h"

namespace qm {

// The functions of the HTTP library (libcurl), opened when the first request is made rather
// than at process start: the library and the two dozen it needs are then mapped only by a
// run that sends something. The header gives the types and the functions' signatures only;
// every call goes through the pointers here (curl_easy_setopt and curl_easy_getinfo without
// the header's compile-time check of each option's value type). Opened and told as
// LibraryFunctions says.
class HttpLibrary : public LibraryFunctions<HttpLibrary> {
public:
    static constexpr const char* kSoname = "libcurl.so.4";
    // The library of `soname`, opened now (each one made opens it again).
    explicit HttpLibrary(const std::string& soname);

    // The library's global set-up (curl_global_init) succeeded, made by the constructor of a
    // usable library; without it no request is sent.
    bool initialised = false;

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
};

}  // namespace qm
