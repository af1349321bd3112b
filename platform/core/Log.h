#pragma once
#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qm {

enum class LogLevel { Info, Warning, Error };

// The one logger of the game. Start-up may switch it off; tests capture it. Every enabled
// line goes to the sink (stderr by default) and, while one is open, to the log file too,
// which is flushed line by line so that a crash keeps what came before it.
class Log {
public:
    using Sink = std::function<void(LogLevel, const std::string&)>;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);
    static void Write(LogLevel level, std::string_view message);
    // A line the player must read whatever the logger's state (a store or a save that could
    // not be read as it was): an error line of the log while it is on, else the line on
    // stderr after the program's name. Captured as an error line either way.
    static void Tell(std::string_view message);

    static bool Enabled();
    static void SetEnabled(bool enabled);

    // Replaces the output (stderr by default). An empty sink restores stderr.
    static void SetSink(Sink sink);
    // Also writes every enabled line to this file, emptied first. False, with the reason in
    // error, when it cannot be opened; the lines then go to the sink alone.
    static bool OpenFile(const std::string& path, std::string& error);
    static void CloseFile();
    static bool FileOpen();
    // Enabled, stderr, no file.
    static void Reset();

    // Outside text as it may appear inside one line of a message: control bytes, C1 controls
    // and bytes that are not UTF-8 become \xNN escapes, and after maxChars characters the
    // rest is cut off and "..." follows.
    static std::string Printable(std::string_view text, std::size_t maxChars = kQuoteChars);
    static constexpr std::size_t kQuoteChars = 200;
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

// The lines a thread other than the main one writes, held to be written out on the main
// thread later, in order (the logger itself is not shared between threads). While bound on
// a thread, every line that thread writes goes here instead; the owner sees to it that
// Release and the bound thread's writing never overlap.
class LogHold {
public:
    LogHold() = default;
    LogHold(const LogHold&) = delete;
    LogHold& operator=(const LogHold&) = delete;

    // On the thread whose lines it holds, until Unbind on that thread.
    void Bind();
    void Unbind();
    // Writes out the lines held (as Log::Write does) and forgets them.
    void Release();

private:
    friend class Log;
    // Into the hold bound on this thread.
    static void Hold(LogLevel level, std::string_view message);
    std::vector<LogCapture::Line> lines_;
};

}  // namespace qm
