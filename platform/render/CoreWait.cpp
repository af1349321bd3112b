#include "platform/render/CoreWait.h"

#if defined(__linux__)
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#endif

namespace qm {

#if defined(__linux__)
CoreWait::CoreWait() {
    // The thread's own file: /proc/thread-self is a link that follows whichever thread reads it.
    const std::string path = "/proc/self/task/" + std::to_string(static_cast<long>(syscall(SYS_gettid))) + "/schedstat";
    fd_ = open(path.c_str(), O_RDONLY | O_CLOEXEC);
}

CoreWait::~CoreWait() {
    if (fd_ >= 0) close(fd_);
}

double CoreWait::Seconds() const {
    if (fd_ < 0) return 0;
    // "<ns on a core> <ns waiting for one> <slices>"
    char text[96];
    const ssize_t n = pread(fd_, text, sizeof text - 1, 0);
    if (n <= 0) return 0;
    text[n] = 0;
    char* end = nullptr;
    std::strtoull(text, &end, 10);
    if (end == text) return 0;
    const char* waited = end;
    const unsigned long long ns = std::strtoull(waited, &end, 10);
    if (end == waited) return 0;
    return static_cast<double>(ns) * 1e-9;
}
#else
CoreWait::CoreWait() = default;
CoreWait::~CoreWait() = default;
double CoreWait::Seconds() const { return 0; }
#endif

}  // namespace qm
