#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qm {

// The executable's command line.
struct LaunchOptions {
    bool headless = false;
    int frames = -1;                    // stop after N frames; -1 runs until quit
    std::optional<double> fixedDt;      // seconds of game time per frame
    std::optional<std::uint32_t> seed;  // the engine's random generator
    std::string dataDir;                // preference store, logs, analytics files
    int screenWidth = 720;
    int screenHeight = 1280;
    std::string language;               // the device's system language
    bool log = false;                   // engine logger on
    bool help = false;
    std::string remoteSettings;         // remote-settings overrides file
    std::string config;                 // framework settings file
    std::string script;                 // scripted input
    std::string screenshot;             // last frame as PNG
    std::optional<int> scene;           // start in this scene instead of the boot scene

    // The frame time a run uses: --fixed-dt, else 1/60 when headless, else none (measured).
    std::optional<double> EffectiveFixedDt() const;

    enum class ParseResult { Ok, Help, Error };
    static ParseResult Parse(const std::vector<std::string>& args, LaunchOptions& out, std::string& error);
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
