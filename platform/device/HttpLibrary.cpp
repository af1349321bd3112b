#include "platform/device/HttpLibrary.h"

namespace qm {

HttpLibrary::HttpLibrary(const std::string& soname) : LibraryFunctions(soname) {
    // Failure names the first function missing, if any.
    library_.Find(globalInit, "curl_global_init");
    library_.Find(easyInit, "curl_easy_init");
    library_.Find(easySetopt, "curl_easy_setopt");
    library_.Find(easyGetinfo, "curl_easy_getinfo");
    library_.Find(easyPerform, "curl_easy_perform");
    library_.Find(easyStrerror, "curl_easy_strerror");
    library_.Find(easyCleanup, "curl_easy_cleanup");
    library_.Find(slistAppend, "curl_slist_append");
    library_.Find(slistFreeAll, "curl_slist_free_all");
    library_.Find(multiInit, "curl_multi_init");
    library_.Find(multiAddHandle, "curl_multi_add_handle");
    library_.Find(multiRemoveHandle, "curl_multi_remove_handle");
    library_.Find(multiPerform, "curl_multi_perform");
    library_.Find(multiInfoRead, "curl_multi_info_read");
    library_.Find(multiPoll, "curl_multi_poll");
    // Set up where it is opened, before any request of the game's uses it: the library's
    // own start (its TLS library's included) is then off the main thread too.
    if (Usable()) initialised = globalInit(CURL_GLOBAL_DEFAULT) == CURLE_OK;
}

}  // namespace qm
