#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

enum class LogLevel { Info, Warning, Error };

// The one logger of the game. Start-up may switch it off; tests capture it.
class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);

    static bool Enabled();
    static void SetEnabled(bool enabled);

    // Replaces the output (stderr by default). An empty sink restores stderr.
    static void SetSink(Sink sink);
    static void Reset();
};

// Collects every line written while it lives, whether or not the logger is enabled,
// so that tests can read the fixed diagnostic texts.
class LogCapture {
public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& Lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;
    bool Contains(LogLevel level, std::string_view fragment) const;
    int Count(LogLevel level) const;
    void Clear() { lines_.clear(); }

    static void Deliver(LogLevel level, const std::string& text);

private:
    std::vector<Line> lines_;
    LogCapture* previous_;
};

}  // namespace qm
