#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/core/Resources.h"
#include "platform/device/Preferences.h"

// Shared by the libFuzzer targets of this folder. Each target reads its whole input as
// untrusted bytes; any crash, sanitizer report or broken promise (FUZZ_CHECK) is a finding.
namespace qm::fuzz {

// Once per process: the logger off (bad input is expected on every run and its log lines
// would only slow the fuzzer down), the resource root on an empty folder so that only the
// text a run provides exists, and preferences in memory so that nothing reaches the disk.
inline void QuietProcess() {
    Log::SetEnabled(false);
    const auto empty = std::filesystem::temp_directory_path() / "qm_fuzz_no_resources";
    std::error_code ec;
    std::filesystem::create_directories(empty, ec);
    Resources::SetRoot(empty.string());
    Preferences::OpenInMemory();
}

// The input as text, taken apart front to back.
struct Bytes {
    std::string_view rest;

    Bytes(const std::uint8_t* data, std::size_t size) : rest(reinterpret_cast<const char*>(data), size) {}

    // The first byte (0 when none are left).
    std::uint8_t Byte() {
        if (rest.empty()) return 0;
        const auto b = static_cast<std::uint8_t>(rest.front());
        rest.remove_prefix(1);
        return b;
    }
    // The text up to the first `separator` (all of it when there is none); the separator is dropped.
    std::string_view Until(char separator) {
        const std::size_t at = rest.find(separator);
        const std::string_view piece = rest.substr(0, at);
        rest = at == std::string_view::npos ? std::string_view() : rest.substr(at + 1);
        return piece;
    }
};

}  // namespace qm::fuzz

// Every target starts quiet; each target is one source file, so this is defined once per program.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    qm::fuzz::QuietProcess();
    return 0;
}

// A promise of the code under test that the fuzzer should hold it to: breaking it aborts
// the run with the condition, so libFuzzer saves the input.
#define FUZZ_CHECK(cond)                                                              \
    do {                                                                              \
        if (!(cond)) {                                                                \
            std::fprintf(stderr, "FUZZ_CHECK failed: %s (%s:%d)\n", #cond, __FILE__, __LINE__); \
            std::abort();                                                             \
        }                                                                             \
    } while (0)
