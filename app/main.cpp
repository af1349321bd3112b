// The game executable: parses the command line, prepares the engine and runs the frame loop.
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "app/GameHost.h"
#include "platform/core/LaunchOptions.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    qm::LaunchOptions options;
    std::string error;
    switch (qm::LaunchOptions::Parse(args, options, error)) {
        case qm::LaunchOptions::ParseResult::Help:
            std::fputs(qm::LaunchOptions::Usage().c_str(), stdout);
            return 0;
        case qm::LaunchOptions::ParseResult::Error:
            std::fprintf(stderr, "quillmoor: %s (see --help)\n", error.c_str());
            return 2;
        case qm::LaunchOptions::ParseResult::Ok:
            break;
    }
    return qm::GameHost::Run(options);
}
