#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/device/Json.h"
#include "sdk/OrsinaSDK_AndroidUtil.h"

// The kill tests' pieces: a fresh folder for the store a run of rounds shares, and one round
// of the game in a forked process that tells the parent, line by line through a pipe, what
// its Java side saw before it ended or was killed.
namespace qm::test {

class ScopedTempFolder {
public:
    explicit ScopedTempFolder(const std::string& prefix)
        : path_(std::filesystem::temp_directory_path() / (prefix + std::to_string(::getpid()))) {
        std::filesystem::remove_all(path_);
        std::filesystem::create_directories(path_);
    }
    ~ScopedTempFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScopedTempFolder(const ScopedTempFolder&) = delete;
    ScopedTempFolder& operator=(const ScopedTempFolder&) = delete;
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

struct ForkedRound {
    std::string output;  // what the child wrote to its pipe
    bool killed = false;  // the child died of SIGKILL
};

// Runs child(fd) in a forked process (fd: the pipe's writing end) and waits for it.
inline ForkedRound RunForkedRound(const std::function<void(int fd)>& child) {
    ForkedRound round;
    int fds[2];
    if (::pipe(fds) != 0) return round;
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::close(fds[0]);
        child(fds[1]);
        ::_exit(0);
    }
    ::close(fds[1]);
    char buffer[4096];
    for (ssize_t n; (n = ::read(fds[0], buffer, sizeof buffer)) > 0;) round.output.append(buffer, static_cast<std::size_t>(n));
    ::close(fds[0]);
    int status = 0;
    ::waitpid(pid, &status, 0);
    round.killed = WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
    return round;
}

// The Java side's pay reply that re-issues an order already paid (flag 2).
inline std::string PayReplayReply(int payId, const std::string& order) {
    Json reply = Json::object();
    reply["code"] = OrsinaSDK_AndroidUtil::ACTION_PAY;
    reply["flag"] = 2;
    reply["action_id"] = payId;
    reply["order_id"] = order;
    return reply.dump();
}

}  // namespace qm::test
