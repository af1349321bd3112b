// The game executable: parses the command line, checks the files it names, prepares the
// engine and runs the frame loop. Exit codes: 0 done, 1 a script step or the screenshot
// failed, 2 a bad command line or a file that cannot serve (one line on stderr).
#include <cstdio>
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
    if (!options.CheckFiles(error)) {
        std::fprintf(stderr, "quillmoor: %s\n", error.c_str());
        return 2;
    }
    return qm::GameHost::Run(options);
}
