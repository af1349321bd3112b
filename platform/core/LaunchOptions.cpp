#include "platform/core/LaunchOptions.h"

#include <charconv>
#include <cstdlib>
#include <set>

namespace qm {

namespace {

bool ParseInt(const std::string& s, long long lo, long long hi, long long& out) {
    if (s.empty()) return false;
    const char* b = s.data();
    const char* e = s.data() + s.size();
    auto r = std::from_chars(b, e, out);
    return r.ec == std::errc() && r.ptr == e && out >= lo && out <= hi;
}

bool ParseDouble(const std::string& s, double& out) {
    if (s.empty()) return false;
    char* end = nullptr;
    out = std::strtod(s.c_str(), &end);
    return end && *end == '\0' && out == out;
}

}  // namespace

std::optional<double> LaunchOptions::EffectiveFixedDt() const {
    if (fixedDt) return fixedDt;
    if (headless) return 1.0 / 60.0;
    return std::nullopt;
}

std::string LaunchOptions::DefaultDataDir() {
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return std::string(xdg) + "/quillmoor";
    if (const char* home = std::getenv("HOME"); home && *home) return std::string(home) + "/.local/share/quillmoor";
    return "./quillmoor-data";
}

std::string LaunchOptions::LanguageFromLocale(const std::string& locale) {
    auto starts = [&](const char* prefix) { return locale.rfind(prefix, 0) == 0; };
    if (starts("zh_CN") || starts("zh_SG") || starts("zh_Hans")) return "ChineseSimplified";
    if (starts("zh")) return "ChineseTraditional";
    static const std::pair<const char*, const char*> byCode[] = {
        {"pt", "Portuguese"}, {"es", "Spanish"}, {"fr", "French"},   {"de", "German"},
        {"ru", "Russian"},    {"ja", "Japanese"}, {"ko", "Korean"},  {"it", "Italian"},
    };
    for (const auto& [code, name] : byCode)
        if (starts(code) && (locale.size() == 2 || locale[2] == '_' || locale[2] == '.' || locale[2] == '-')) return name;
    return "English";
}

std::string LaunchOptions::DefaultLanguage() {
    for (const char* var : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (const char* v = std::getenv(var); v && *v) return LanguageFromLocale(v);
    }
    return "English";
}

std::string LaunchOptions::Usage() {
    return "Usage: quillmoor [options]\n"
           "  --headless            no window; frames are rendered off screen\n"
           "  --frames N            stop after N frames\n"
           "  --fixed-dt S          each frame advances S seconds (default 1/60 when headless)\n"
           "  --seed N              seed of the random generator\n"
           "  --data-dir DIR        preferences, logs and analytics files (default $XDG_DATA_HOME/quillmoor)\n"
           "  --screen WxH          screen size in device pixels (default 720x1280)\n"
           "  --lang NAME           the device's system language (English, ChineseSimplified, ...;\n"
           "                        default from the locale)\n"
           "  --log                 engine logger on\n"
           "  --remote-settings F   remote-settings overrides (JSON)\n"
           "  --config F            framework settings (JSON)\n"
           "  --script F            drive the run with scripted input\n"
           "  --screenshot F        write the last frame as PNG\n"
           "  --scene N             start in scene N instead of the boot scene (tools and tests)\n"
           "  --help                this text\n";
}

LaunchOptions::ParseResult LaunchOptions::Parse(const std::vector<std::string>& args, LaunchOptions& o,
                                                std::string& error) {
    static const std::set<std::string> withValue = {"--frames", "--fixed-dt", "--seed", "--data-dir",
                                                    "--screen", "--lang", "--remote-settings", "--config",
                                                    "--script", "--screenshot", "--scene"};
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
        if (!withValue.count(a)) {
            error = "unknown option: " + a;
            return ParseResult::Error;
        }
        if (i + 1 >= args.size()) {
            error = "option " + a + " needs a value";
            return ParseResult::Error;
        }
        const std::string& v = args[++i];
        long long n = 0;
        if (a == "--frames") {
            if (!ParseInt(v, 0, 100000000, n)) {
                error = "--frames needs a whole number of frames, got '" + v + "'";
                return ParseResult::Error;
            }
            o.frames = static_cast<int>(n);
        } else if (a == "--fixed-dt") {
            double d = 0;
            if (!ParseDouble(v, d) || d <= 0 || d > 1) {
                error = "--fixed-dt needs seconds above 0 and at most 1, got '" + v + "'";
                return ParseResult::Error;
            }
            o.fixedDt = d;
        } else if (a == "--seed") {
            if (!ParseInt(v, 0, 4294967295LL, n)) {
                error = "--seed needs a whole number from 0 to 4294967295, got '" + v + "'";
                return ParseResult::Error;
            }
            o.seed = static_cast<std::uint32_t>(n);
        } else if (a == "--data-dir") {
            if (v.empty()) {
                error = "--data-dir needs a folder";
                return ParseResult::Error;
            }
            o.dataDir = v;
        } else if (a == "--screen") {
            auto x = v.find('x');
            long long w = 0, h = 0;
            if (x == std::string::npos || !ParseInt(v.substr(0, x), 16, 16384, w) ||
                !ParseInt(v.substr(x + 1), 16, 16384, h)) {
                error = "--screen needs WIDTHxHEIGHT in pixels, got '" + v + "'";
                return ParseResult::Error;
            }
            o.screenWidth = static_cast<int>(w);
            o.screenHeight = static_cast<int>(h);
        } else if (a == "--lang") {
            if (v.empty()) {
                error = "--lang needs a language name";
                return ParseResult::Error;
            }
            o.language = v;
        } else if (a == "--scene") {
            if (!ParseInt(v, 0, 1000, n)) {
                error = "--scene needs a scene number, got '" + v + "'";
                return ParseResult::Error;
            }
            o.scene = static_cast<int>(n);
        } else if (a == "--remote-settings") {
            o.remoteSettings = v;
        } else if (a == "--config") {
            o.config = v;
        } else if (a == "--script") {
            o.script = v;
        } else if (a == "--screenshot") {
            o.screenshot = v;
        }
    }
    return ParseResult::Ok;
}

}  // namespace qm
