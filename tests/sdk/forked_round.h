#pragma once
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "platform/device/JavaBridge.h"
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

// One line to the parent through the round's pipe (one write: a kill never tears it).
inline void WriteLine(int fd, const std::string& line) {
    const std::string l = line + "\n";
    [[maybe_unused]] ssize_t n = ::write(fd, l.data(), l.size());
}

// What the Java side keeps across the game's deaths, rebuilt from the rounds' lines:
// "start GEMS" (the profile's gems before any order), "paid ORDER [PRODUCT]", "ack ORDER".
struct JavaLedger {
    std::vector<std::string> paid;
    std::map<std::string, std::string> productOf;
    std::set<std::string> acked;
    int startGems = -1;

    // Runs child(fd) as one round, notes what it told, and says whether it was killed.
    bool Round(const std::function<void(int fd)>& child) {
        const ForkedRound round = RunForkedRound(child);
        std::istringstream lines(round.output);
        for (std::string line; std::getline(lines, line);) {
            std::istringstream words(line);
            std::string verb, word;
            if (!(words >> verb >> word)) continue;
            if (verb == "paid") {
                paid.push_back(word);
                if (std::string product; words >> product) productOf[word] = product;
            } else if (verb == "ack") {
                acked.insert(word);
            } else if (verb == "start") {
                startGems = std::stoi(word);
            }
        }
        return round.killed;
    }

    // The paid orders the Java side has not heard acknowledged, in the order they were paid.
    std::vector<std::string> Unacked() const {
        std::vector<std::string> open;
        for (const std::string& order : paid)
            if (!acked.count(order)) open.push_back(order);
        return open;
    }
};

// Plays `rounds` rounds (seeds 1 to rounds, each perhaps killed), then the last round (seed 0,
// never killed, which replays what the Java side still holds); returns how many were killed.
inline int KilledRounds(int rounds, const std::function<bool(int seed, bool last)>& round) {
    int kills = 0;
    for (int r = 0; r < rounds; ++r) kills += round(r + 1, false) ? 1 : 0;
    round(0, true);
    return kills;
}

// The Java side's acknowledgement: it tells the parent "ack" for the order it last sent
// (`current`, read when the game acknowledges), between kill(2) before and kill(3) after.
inline void NoteAcks(int fd, const std::string& current, std::function<void(int at)> kill) {
    JavaBridge::SetHandler(OrsinaSDK_AndroidUtil::kJsUtilClass, "callPayBack",
                           [fd, &current, kill = std::move(kill)](const JavaBridge::Args&) -> JavaValue {
                               kill(2);
                               WriteLine(fd, "ack " + current);
                               kill(3);
                               return {};
                           });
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
