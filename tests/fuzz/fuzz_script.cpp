// The test-script parser: the steps are read and checked, never run.
//
// Input: a script text.
// Promised: a script either loads or reports the line that stops it; a loaded script's
// steps are known steps, in line order, whose numbers are finite (frame counts whole and
// within an int, durations not negative), so that running them cannot overflow.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <set>
#include <string>

#include "platform/render/ScriptRunner.h"
#include "tests/fuzz/fuzz_support.h"

using namespace qm;

namespace {

// The number an accepted argument stands for.
double Number(const std::string& text) {
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    FUZZ_CHECK(!text.empty() && end == text.c_str() + text.size());
    FUZZ_CHECK(std::isfinite(v));
    return v;
}

void CheckNumbers(const ScriptRunner::Step& step) {
    if (step.op == "frames") {
        const double n = Number(step.args.at(0));
        FUZZ_CHECK(n >= 0 && n == std::floor(n) && n <= std::numeric_limits<int>::max());
    } else if (step.op == "expect-scene") {
        const double n = Number(step.args.at(0));
        FUZZ_CHECK(n >= 0 && n == std::floor(n) && n <= std::numeric_limits<int>::max());
    } else if (step.op == "wait") {
        FUZZ_CHECK(Number(step.args.at(0)) >= 0);
    } else if (step.op == "tap") {
        for (std::size_t i = 0; i < 2; ++i) (void)Number(step.args.at(i));
    } else if (step.op == "drag") {
        for (std::size_t i = 0; i < 4; ++i) (void)Number(step.args.at(i));
        FUZZ_CHECK(Number(step.args.at(4)) >= 0);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::set<std::string> known = {"wait", "frames", "tap", "tap-object", "drag", "key", "type",
                                                "screenshot", "expect-text", "expect-active", "expect-scene", "expect-sprite",
                                                "app", "quit"};
    ScriptRunner runner;
    const bool loaded = runner.LoadText(std::string(reinterpret_cast<const char*>(data), size), "fuzz");
    FUZZ_CHECK(loaded == !runner.Failed());
    if (!loaded) {
        FUZZ_CHECK(!runner.Failure().empty());
        return 0;
    }
    int line = 0;
    for (const ScriptRunner::Step& step : runner.Steps()) {
        FUZZ_CHECK(known.count(step.op) == 1);
        FUZZ_CHECK(step.line > line);
        CheckNumbers(step);
        line = step.line;
    }
    return 0;
}
