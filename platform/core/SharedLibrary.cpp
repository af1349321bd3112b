#include "platform/core/SharedLibrary.h"

#include <dlfcn.h>

namespace qm {

SharedLibrary::SharedLibrary(std::string soname) : soname_(std::move(soname)) {
    handle_ = ::dlopen(soname_.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle_) {
        const char* why = ::dlerror();
        failure_ = "LIBRARY NOT LOADED: " + soname_ + ": " + (why ? why : "not found");
    }
}

void* SharedLibrary::Symbol(const char* name) {
    if (!handle_) return nullptr;
    ::dlerror();
    void* at = ::dlsym(handle_, name);
    if (!at && failure_.empty()) failure_ = "LIBRARY FUNCTION NOT FOUND: " + soname_ + ": " + name;
    return at;
}

}  // namespace qm
