/*
 * Sends each message through a fixed series of checks: a hold bound on the calling thread takes it
 * first, then the live captures get it even while the logger is off, and only an enabled logger
 * passes it on to the open file and to the sink or stderr. This state is shared without locks,
 * except for the hold pointer, which each thread has for itself. Release later sends held lines
 * down the same path. Printable uses none of that state.
 */
#include "platform/core/Log.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace qm {
namespace {
bool g_enabled = true;
Log::Sink g_sink;
// Head of the chain of live captures, newest first, linked through previous_.
LogCapture* g_capture = nullptr;
std::FILE* g_file = nullptr;
thread_local LogHold* t_hold = nullptr;

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "[info] ";
        case LogLevel::Warning: return "[warning] ";
        case LogLevel::Error: return "[error] ";
    }
    return "";
}

// The length of the well-formed UTF-8 sequence at text[i], 0 when there is none.
std::size_t SequenceLength(std::string_view text, std::size_t i) {
    const auto b = static_cast<unsigned char>(text[i]);
    std::size_t n = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // the allowed range of the second byte
    // C0 and C1 are not accepted as lead bytes: they could only spell values below 0x80, which
    // take one byte.
    if (b >= 0xC2 && b <= 0xDF) {
        n = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        n = 3;
        if (b == 0xE0) lo = 0xA0;       // no overlong forms
        if (b == 0xED) hi = 0x9F;       // no surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
        n = 4;
        if (b == 0xF0) lo = 0x90;
        if (b == 0xF4) hi = 0x8F;       // nothing above U+10FFFF
    } else {
        return 0;
    }
    // A sequence cut off by the end of the text counts as malformed, which also keeps the loop
    // below in bounds.
    if (i + n > text.size()) return 0;
    for (std::size_t k = 1; k < n; ++k) {
        const auto c = static_cast<unsigned char>(text[i + k]);
        if (c < (k == 1 ? lo : 0x80) || c > (k == 1 ? hi : 0xBF)) return 0;
    }
    return n;
}

void AppendEscaped(std::string& out, unsigned char b) {
    static const char digits[] = "0123456789ABCDEF";
    out += "\\x";
    out += digits[b >> 4];
    out += digits[b & 0xF];
}
}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    // Comes before the enabled check, so a held line is kept even while the logger is off; whether
    // it is printed is decided when Release writes it again.
    if (t_hold) {
        LogHold::Hold(level, message);
        return;
    }
    if (!g_capture && !g_enabled) return;  // nobody reads it: no copy made
    std::string text(message);
    if (g_capture) {
        LogCapture::Deliver(level, text);
    }
    if (!g_enabled) return;
    if (g_file) {
        std::fprintf(g_file, "%s%s\n", Prefix(level), text.c_str());
        std::fflush(g_file);
    }
    if (g_sink) {
        g_sink(level, text);
    } else {
        std::fprintf(stderr, "%s%s\n", Prefix(level), text.c_str());
    }
}

void Log::Tell(std::string_view message) {
    if (g_enabled || t_hold) {
        Write(LogLevel::Error, message);
        return;
    }
    std::string text(message);
    // Delivered here because Write, with the logger off, would stop after the captures and never
    // reach stderr.
    if (g_capture) LogCapture::Deliver(LogLevel::Error, text);
    std::fprintf(stderr, "quillmoor: %s\n", text.c_str());
}

bool Log::Enabled() { return g_enabled; }
void Log::SetEnabled(bool enabled) { g_enabled = enabled; }
void Log::SetSink(Sink sink) { g_sink = std::move(sink); }

bool Log::OpenFile(const std::string& path, std::string& error) {
    // The old file is closed first, so a failed open leaves no log file at all.
    CloseFile();
    g_file = std::fopen(path.c_str(), "w");
    if (!g_file) {
        error = std::strerror(errno);
        return false;
    }
    return true;
}

void Log::CloseFile() {
    if (g_file) std::fclose(g_file);
    g_file = nullptr;
}

bool Log::FileOpen() { return g_file != nullptr; }

void Log::Reset() {
    g_enabled = true;
    g_sink = nullptr;
    CloseFile();
}

std::string Log::Printable(std::string_view text, std::size_t maxChars) {
    std::string out;
    std::size_t chars = 0;
    for (std::size_t i = 0; i < text.size(); ++chars) {
        // Tested only while text remains, so a text of exactly maxChars characters gets no "...".
        // An escaped byte counts as one character, though it writes four.
        if (chars == maxChars) {
            out += "...";
            break;
        }
        const auto b = static_cast<unsigned char>(text[i]);
        if (b < 0x80) {
            if (b < 0x20 || b == 0x7F) AppendEscaped(out, b);
            else out += static_cast<char>(b);
            ++i;
            continue;
        }
        const std::size_t n = SequenceLength(text, i);
        if (n == 0) {
            AppendEscaped(out, b);
            // Only the bad byte is skipped, so a good character right after it survives: E2 41
            // gives \xE2 and then A.
            ++i;
            continue;
        }
        // U+0080 ... U+009F are control codes to a terminal as well.
        const bool c1 = b == 0xC2 && static_cast<unsigned char>(text[i + 1]) <= 0x9F;
        for (std::size_t k = 0; k < n; ++k) {
            if (c1) AppendEscaped(out, static_cast<unsigned char>(text[i + k]));
            else out += text[i + k];
        }
        i += n;
    }
    return out;
}

// Captures nest, and each must end before the one it was created inside, since the destructor puts
// previous_ back as the head.
LogCapture::LogCapture() : previous_(g_capture) { g_capture = this; }
LogCapture::~LogCapture() { g_capture = previous_; }

void LogCapture::Deliver(LogLevel level, const std::string& text) {
    for (LogCapture* c = g_capture; c; c = c->previous_) {
        c->lines_.push_back({level, text});
    }
}

void LogHold::Bind() { t_hold = this; }

void LogHold::Unbind() {
    if (t_hold == this) t_hold = nullptr;
}

// Needs a hold bound on this thread; Write checks that before calling.
void LogHold::Hold(LogLevel level, std::string_view message) { t_hold->lines_.push_back({level, std::string(message)}); }

void LogHold::Release() {
    std::vector<LogCapture::Line> lines;
    // The lines are moved out first: if this hold is still bound here, Write appends to lines_
    // again, which must not be the vector being walked.
    lines.swap(lines_);
    for (const auto& l : lines) Log::Write(l.level, l.text);
}

bool LogCapture::Contains(std::string_view fragment) const {
    for (const auto& l : lines_)
        if (l.text.find(fragment) != std::string::npos) return true;
    return false;
}

bool LogCapture::Contains(LogLevel level, std::string_view fragment) const {
    for (const auto& l : lines_)
        if (l.level == level && l.text.find(fragment) != std::string::npos) return true;
    return false;
}

int LogCapture::Count(LogLevel level) const {
    int n = 0;
    for (const auto& l : lines_)
        if (l.level == level) ++n;
    return n;
}

}  // namespace qm
