/*
 * Turns command-line words into a LaunchOptions and tests what they name, giving each refusal as a
 * text. Parse looks at the words alone; CheckFiles then goes to the file system for the paths
 * Parse stored, and PrepareDataDir makes the data folder. The helpers at the top return a reason
 * as a string, empty meaning no objection, and CheckFiles stops at the first reason it gets.
 * DefaultDataDir and DefaultLanguage read the environment, not the parsed options, so choosing
 * between the two is left to the caller.
 */
#include "platform/core/LaunchOptions.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/device/Json.h"

namespace qm {

namespace {

// The whole text as a number in [lo, hi]. from_chars takes no blanks and no plus sign, and stops
// at the first character it cannot use: "12x" ends before the x, so r.ptr is not e and the text is
// refused. A number too large for long long comes back as an error code. out may already be
// written when the answer is false, so callers parse into a local.
bool ParseInt(const std::string& s, long long lo, long long hi, long long& out) {
    if (s.empty()) return false;
    const char* b = s.data();
    const char* e = s.data() + s.size();
    auto r = std::from_chars(b, e, out);
    return r.ec == std::errc() && r.ptr == e && out >= lo && out <= hi;
}

// The whole text as a finite number in [lo, hi]; no blanks, no trailing text, no locale.
bool ParseDouble(const std::string& s, double lo, double hi, double& out) {
    if (s.empty()) return false;
    const char* b = s.data();
    const char* e = s.data() + s.size();
    auto r = std::from_chars(b, e, out, std::chars_format::general);
    // from_chars also reads "inf" and "nan" as numbers; isfinite turns them away.
    return r.ec == std::errc() && r.ptr == e && std::isfinite(out) && out >= lo && out <= hi;
}

// User input goes into error texts through here, so that odd bytes in an argument cannot break up
// the message.
std::string Quoted(const std::string& s) { return "'" + Log::Printable(s) + "'"; }

// Why a file named by `option` cannot be read, empty when it can.
std::string Unreadable(const char* option, const std::string& path) {
    const std::string what = std::string(option) + " file " + Quoted(path);
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        // ENOTDIR means a folder in the path is really a file, as in "a.json/b"; to the user that
        // is the same as a missing file.
        if (errno == ENOENT || errno == ENOTDIR) return what + " does not exist";
        return what + " cannot be read (" + std::strerror(errno) + ")";
    }
    if (S_ISDIR(st.st_mode)) return what + " is a folder, not a file";
    if (S_ISFIFO(st.st_mode)) {
        // Opening a pipe waits for its writer: ask for the permission only.
        if (::access(path.c_str(), R_OK) != 0) return what + " cannot be read (" + std::strerror(errno) + ")";
        return "";
    }
    // Devices and sockets end here, so /dev/null is refused too.
    if (!S_ISREG(st.st_mode)) return what + " is not a file";
    // Really opening the file finds what its mode bits alone may not show; the descriptor is
    // closed at once, since only the answer matters.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return what + " cannot be read (" + std::strerror(errno) + ")";
    ::close(fd);
    return "";
}

// Why a settings file (a regular file that can be read) is not the JSON object it must be,
// empty when it is. A pipe is read once, by its reader, and is not looked into here.
std::string Malformed(const char* option, const std::string& path) {
    struct stat st {};
    // Unreadable has already run on this path, so a failing stat is not reported a second time
    // here.
    if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return "";
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    const std::string what = std::string(option) + " file " + Quoted(path);
    const std::string body = text.str();
    try {
        const Json parsed = Json::parse(body);
        // Valid JSON of another kind, such as [1,2] or 5, parses but is refused here.
        if (!parsed.is_object()) return what + " is not a JSON object";
    } catch (const Json::parse_error& e) {
        // The parser counts bytes from 1; the end of the text is one past its last byte.
        if (e.byte > body.size()) return what + " is not JSON (it ends too early)";
        return what + " is not JSON (at byte " + std::to_string(e.byte) + ")";
    }
    return "";
}

// Why the screenshot cannot be written to path, empty when it can.
std::string Unwritable(const std::string& path) {
    const std::string what = "--screenshot file " + Quoted(path);
    // path must not be empty, since back() on an empty string is undefined; CheckFiles skips an
    // unset screenshot. A trailing slash is caught before stat, so "shots/" gets this answer
    // whether or not the folder exists.
    if (path.back() == '/') return what + " names a folder, not a file";
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) {
        if (S_ISDIR(st.st_mode)) return what + " is a folder, not a file";
        // For a file that is already there its own write permission counts, and its folder is not
        // looked at.
        if (::access(path.c_str(), W_OK) != 0) return what + " cannot be written (" + std::strerror(errno) + ")";
        return "";
    }
    std::string folder = std::filesystem::path(path).parent_path().string();
    // A bare name such as "out.png" has no parent path; it goes into the current folder.
    if (folder.empty()) folder = ".";
    const std::string where = "--screenshot folder " + Quoted(folder);
    if (::stat(folder.c_str(), &st) != 0) {
        if (errno == ENOENT || errno == ENOTDIR) return where + " does not exist";
        return where + " cannot be used (" + std::strerror(errno) + ")";
    }
    if (!S_ISDIR(st.st_mode)) return where + " is not a folder";
    // Making a new entry in a folder takes both write and search permission on it. Nothing is
    // created by this check.
    if (::access(folder.c_str(), W_OK | X_OK) != 0) return where + " cannot be written (" + std::strerror(errno) + ")";
    return "";
}

}  // namespace

std::optional<double> LaunchOptions::EffectiveFixedDt() const {
    // An explicit value wins with or without headless.
    if (fixedDt) return fixedDt;
    if (headless) return 1.0 / 60.0;
    return std::nullopt;
}

std::string LaunchOptions::DefaultDataDir() {
    // An empty variable counts as unset; otherwise the path would become "/quillmoor" at the root.
    // The same holds for HOME below. The folder is only named here, not created.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/quillmoor";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/quillmoor";
    return "./quillmoor-data";
}

std::string LaunchOptions::LanguageFromLocale(const std::string& locale) {
    auto starts = [&](const char* prefix) { return locale.rfind(prefix, 0) == 0; };
    // The Simplified prefixes must be tested before the plain "zh" below, which takes every other
    // Chinese locale: "zh_TW" and a bare "zh" both give ChineseTraditional.
    if (starts("zh_CN") || starts("zh_SG") || starts("zh_Hans")) return "ChineseSimplified";
    if (starts("zh")) return "ChineseTraditional";
    static const std::pair<const char*, const char*> byCode[] = {
        {"pt", "Portuguese"}, {"es", "Spanish"}, {"fr", "French"},   {"de", "German"},
        {"ru", "Russian"},    {"ja", "Japanese"}, {"ko", "Korean"},  {"it", "Italian"},
    };
    // The code must be the whole language part, so what follows it is checked: "fr" and "fr_CA"
    // match French, while "kok_IN" begins with "ko" but has a k in third place and falls through
    // to English. Reading locale[2] is within bounds, because a match of the prefix means at least
    // two characters and size 2 is tested first.
    for (const auto& [code, name] : byCode)
        if (starts(code) && (locale.size() == 2 || locale[2] == '_' || locale[2] == '.' || locale[2] == '-')) return name;
    return "English";
}

std::string LaunchOptions::DefaultLanguage() {
    // The first variable that is set and not empty decides alone, even when its locale is not
    // known: LC_ALL=C with LANG=ja_JP gives English.
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* v = std::getenv(var); v && *v) return LanguageFromLocale(v);
    }
    return "English";
}

bool LaunchOptions::CheckFiles(std::string& error) const {
    const std::pair<const char*, const std::string*> inputs[] = {
        {"--script", &script}, {"--config", &config}, {"--remote-settings", &remoteSettings}};
    for (const auto& [option, path] : inputs) {
        // An empty path means the option was not given.
        if (path->empty()) continue;
        error = Unreadable(option, *path);
        // Scripts are not JSON, so only the two settings files are parsed. The test compares
        // addresses, not text, and so still holds when two options name the same file.
        if (error.empty() && path != &script) error = Malformed(option, *path);
        if (!error.empty()) return false;
    }
    if (!screenshot.empty()) {
        error = Unwritable(screenshot);
        if (!error.empty()) return false;
    }
    return true;
}

bool LaunchOptions::PrepareDataDir(const std::string& dir, std::string& error, std::string& warning) {
    warning.clear();
    std::error_code ec;
    std::filesystem::create_directories(dir, ec);
    // create_directories need not report an existing non-folder as an error, so the result is
    // checked. is_directory may itself set ec; the second !ec keeps that error instead of
    // replacing it with not_a_directory.
    if (!ec && !std::filesystem::is_directory(dir, ec) && !ec) ec = std::make_error_code(std::errc::not_a_directory);
    if (ec) {
        error = "cannot create the data folder " + Quoted(dir) + ": " + ec.message();
        return false;
    }
    // A folder that exists but is read-only does not stop the run: the result stays true and only
    // warning is filled.
    if (::access(dir.c_str(), W_OK | X_OK) != 0)
        warning = "the data folder " + Quoted(dir) + " cannot be written (" + std::strerror(errno) +
                  "): preferences, analytics and the log of this run are not kept";
    return true;
}

// Limits and defaults are spelled out as text here, and the limits again in Parse's messages. A
// change to kMaxFrames, the fixed-dt or screen bounds or the default size has to be repeated by
// hand.
std::string LaunchOptions::Usage() {
    return "Usage: quillmoor [options]\n"
           "  --headless            no window; every frame is drawn in memory instead\n"
           "  --frames N            stop after N frames (0 to 100000000)\n"
           "  --fixed-dt S          each frame advances S seconds, 0.0001 to 1 (default 1/60 when\n"
           "                        headless)\n"
           "  --seed N              seed of the random generator (0 to 4294967295)\n"
           "  --data-dir DIR        preferences, log and analytics files (default $XDG_DATA_HOME/quillmoor)\n"
           "  --screen WxH          screen size in device pixels, 16 to 16384 each (default 720x1280)\n"
           "  --lang NAME           the device's system language (English, ChineseSimplified, ...;\n"
           "                        default from the locale)\n"
           "  --log                 log lines to stderr and to quillmoor.log in the data folder\n"
           "  --remote-settings F   remote-settings overrides (JSON)\n"
           "  --config F            framework settings (JSON)\n"
           "  --script F            drive the run with scripted input\n"
           "  --screenshot F        write the last frame as PNG (into an existing folder)\n"
           "  --scene N             start in scene N instead of the boot scene (tools and tests)\n"
           "  --java-double MODE    play the phone's Java side: pay (payments answered as paid),\n"
           "                        replay (each paid order is also sent again) or reissue (orders\n"
           "                        re-issued when the lobby is up, one sent twice); debug aids only\n"
           "  --java-video MODE     how that Java side answers a rewarded video: finished (the\n"
           "                        default) or skipped; debug aids only\n"
           "  --help                this text\n"
           "Exit codes: 0 done, 1 a script step or the screenshot failed, 2 bad command line or files.\n";
}

// Options are written into o as they are met, so after an Error it holds those that came before
// the bad one. Help returns at once and leaves later words unchecked, but an error ahead of it is
// reported first.
LaunchOptions::ParseResult LaunchOptions::Parse(const std::vector<std::string>& args, LaunchOptions& o,
                                                std::string& error) {
    // Every option that takes a value must be listed here, or it is refused as unknown before the
    // branches below are reached.
    static const std::set<std::string> withValue = {"--frames", "--fixed-dt", "--seed", "--data-dir",
                                                    "--screen", "--lang", "--remote-settings", "--config",
                                                    "--script", "--screenshot", "--scene", "--java-double",
                                                    "--java-video"};
    static const std::set<std::string> flags = {"--headless", "--log", "--help", "-h"};
    auto fail = [&](std::string why) {
        error = std::move(why);
        return ParseResult::Error;
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a == "--help" || a == "-h") {
            o.help = true;
            return ParseResult::Help;
        }
        if (a == "--headless") {
            o.headless = true;
            continue;
        }
        if (a == "--log") {
            o.log = true;
            continue;
        }
        if (!withValue.count(a)) return fail("unknown option " + Quoted(a));
        if (i + 1 >= args.size()) return fail("option " + a + " needs a value");
        // The index moves past the value, so the loop does not take it for an option.
        const std::string& v = args[++i];
        // "--script --headless" lost its file name; taking the next option as one hides that.
        if (withValue.count(v) || flags.count(v)) return fail("option " + a + " needs a value, got the option " + v);
        const std::string got = ", got " + Quoted(v);
        long long n = 0;
        if (a == "--frames") {
            // The range check comes before the cast, so the narrowing to int cannot lose anything.
            if (!ParseInt(v, 0, kMaxFrames, n)) return fail("--frames needs a whole number from 0 to 100000000" + got);
            o.frames = static_cast<int>(n);
        } else if (a == "--fixed-dt") {
            double d = 0;
            if (!ParseDouble(v, kMinFixedDt, kMaxFixedDt, d))
                return fail("--fixed-dt needs seconds from 0.0001 to 1" + got);
            o.fixedDt = d;
        } else if (a == "--seed") {
            if (!ParseInt(v, 0, 4294967295LL, n)) return fail("--seed needs a whole number from 0 to 4294967295" + got);
            o.seed = static_cast<std::uint32_t>(n);
        } else if (a == "--data-dir") {
            if (v.empty()) return fail("--data-dir needs a folder");
            o.dataDir = v;
        } else if (a == "--screen") {
            auto x = v.find('x');
            long long w = 0, h = 0;
            // Split at the first x: "720x1280" gives 720 and 1280. "720x" leaves an empty height
            // and "720x1280x2" leaves "1280x2", and ParseInt refuses both. The size is stored only
            // once both halves are good.
            if (x == std::string::npos || !ParseInt(v.substr(0, x), kMinScreen, kMaxScreen, w) ||
                !ParseInt(v.substr(x + 1), kMinScreen, kMaxScreen, h))
                return fail("--screen needs WIDTHxHEIGHT in pixels, 16 to 16384 each" + got);
            o.screenWidth = static_cast<int>(w);
            o.screenHeight = static_cast<int>(h);
        } else if (a == "--lang") {
            if (v.empty()) return fail("--lang needs a language name");
            o.language = v;
        } else if (a == "--java-double") {
            if (v != "pay" && v != "replay" && v != "reissue")
                return fail("--java-double needs pay, replay or reissue" + got);
            o.javaDouble = v;
        } else if (a == "--java-video") {
            if (v != "finished" && v != "skipped") return fail("--java-video needs finished or skipped" + got);
            o.javaVideo = v;
        } else if (a == "--scene") {
            if (!ParseInt(v, 0, 1000, n)) return fail("--scene needs a scene number from 0 to 1000" + got);
            o.scene = static_cast<int>(n);
        } else {
            // The options that name a file.
            if (v.empty()) return fail(a + " needs a file name");
            if (a == "--remote-settings") o.remoteSettings = v;
            else if (a == "--config") o.config = v;
            else if (a == "--script") o.script = v;
            else o.screenshot = v;
        }
    }
    return ParseResult::Ok;
}

}  // namespace qm
