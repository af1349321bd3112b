#include "platform/core/Log.h"

#include <cstdio>

namespace qm {
namespace {
bool g_enabled = true;
Log::Sink g_sink;
LogCapture* g_capture = nullptr;

const char* Prefix(LogLevel level) {
    switch (level) {
        case LogLevel::Info: return "[info] ";
        case LogLevel::Warning: return "[warning] ";
        case LogLevel::Error: return "[error] ";
    }
    return "";
}
}  // namespace

void Log::Info(std::string_view message) { Write(LogLevel::Info, message); }
void Log::Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Log::Error(std::string_view message) { Write(LogLevel::Error, message); }

void Log::Write(LogLevel level, std::string_view message) {
    std::string text(message);
    if (g_capture) {
        LogCapture::Deliver(level, text);
    }
    if (!g_enabled) return;
    if (g_sink) {
        g_sink(level, text);
    } else {
        std::fprintf(stderr, "%s%s\n", Prefix(level), text.c_str());
    }
}

bool Log::Enabled() { return g_enabled; }
void Log::SetEnabled(bool enabled) { g_enabled = enabled; }
void Log::SetSink(Sink sink) { g_sink = std::move(sink); }
void Log::Reset() {
    g_enabled = true;
    g_sink = nullptr;
}

LogCapture::LogCapture() : previous_(g_capture) { g_capture = this; }
LogCapture::~LogCapture() { g_capture = previous_; }

void LogCapture::Deliver(LogLevel level, const std::string& text) {
    for (LogCapture* c = g_capture; c; c = c->previous_) {
        c->lines_.push_back({level, text});
    }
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
