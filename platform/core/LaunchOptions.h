#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qm {

// The executable's command line. Parse accepts each option at most once in effect (the last
// one wins) and refuses anything it cannot take exactly: unknown options, missing or empty
// values, numbers with trailing text, out of range, not finite. CheckFiles then refuses files
// that cannot serve before anything runs. Error texts are one line and quote at most
// Log::kQuoteChars characters of the input, control bytes escaped.
struct LaunchOptions {
    bool headless = false;
    int frames = -1;                    // stop after N frames; -1 runs until quit
    std::optional<double> fixedDt;      // seconds of game time per frame
    std::optional<std::uint32_t> seed;  // the engine's random generator
    std::string dataDir;                // preference store, log, analytics files
    int screenWidth = 720;
    int screenHeight = 1280;
    std::string language;               // the device's system language
    bool log = false;                   // engine logger on: stderr and quillmoor.log
    bool help = false;
    std::string remoteSettings;         // remote-settings overrides file
    std::string config;                 // framework settings file
    std::string script;                 // scripted input
    std::string screenshot;             // last frame as PNG
    std::optional<int> scene;           // start in this scene instead of the boot scene
    // The Java side of the phone played in this process (builds with the debug aids only):
    // "pay" answers every payment as paid, "replay" also sends each paid order again.
    std::string javaDouble;
    // How that Java side answers a rewarded video: "finished" (the default) or "skipped".
    std::string javaVideo;

    static constexpr int kMaxFrames = 100000000;
    static constexpr double kMinFixedDt = 0.0001;
    static constexpr double kMaxFixedDt = 1.0;
    static constexpr int kMinScreen = 16;
    static constexpr int kMaxScreen = 16384;
    // The log file's name in the data folder.
    static constexpr const char* kLogFileName = "quillmoor.log";

    // The frame time a run uses: --fixed-dt, else 1/60 when headless, else none (measured).
    std::optional<double> EffectiveFixedDt() const;

    enum class ParseResult { Ok, Help, Error };
    static ParseResult Parse(const std::vector<std::string>& args, LaunchOptions& out, std::string& error);
    // The files the options name: --script, --config and --remote-settings must be files (or
    // pipes) that can be opened for reading, and a --config or --remote-settings file must
    // hold one JSON object; --screenshot must name a file, not a folder, in
    // an existing folder that can be written. False with the reason in error otherwise.
    bool CheckFiles(std::string& error) const;
    // Creates the data folder when missing. False with the reason in error when it cannot be;
    // a reason in warning when it exists but cannot be written (nothing of the run is kept).
    static bool PrepareDataDir(const std::string& dir, std::string& error, std::string& warning);
    static std::string Usage();
    // $XDG_DATA_HOME/quillmoor, else ~/.local/share/quillmoor, else ./quillmoor-data.
    static std::string DefaultDataDir();
    // The device language for a POSIX locale name ("zh_CN.UTF-8" -> "ChineseSimplified",
    // "ja_JP" -> "Japanese", ...); English for anything else.
    static std::string LanguageFromLocale(const std::string& locale);
    // From LC_ALL, LC_MESSAGES or LANG.
    static std::string DefaultLanguage();
};

}  // namespace qm
