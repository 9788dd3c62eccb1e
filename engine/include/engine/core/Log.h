#pragma once
// Engine log: levelled lines to pluggable sinks. The default sink prints warnings and errors to
// standard error; the window run adds a file sink in the data folder; tests add capturing sinks.
// Thread-safe: lines from worker threads are written under a lock.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel : std::uint8_t { Debug = 0, Info = 1, Warning = 2, Error = 3 };

const char* ToString(LogLevel level);

namespace log {

using Sink = std::function<void(LogLevel, std::string_view)>;

void Debug(std::string_view message);
void Info(std::string_view message);
void Warning(std::string_view message);
void Error(std::string_view message);
void Write(LogLevel level, std::string_view message);

// Adds a sink and returns its id for RemoveSink. Sinks are called in the order added.
int AddSink(Sink sink);
void RemoveSink(int id);

// The console sink prints lines at or above this level (default Warning). Set to a level above
// Error to silence it.
void SetConsoleLevel(LogLevel level);
void SetConsoleEnabled(bool enabled);

// Number of lines written at Error level since start (or since ResetErrorCount); the headless run
// turns a non-zero count into exit code 1.
std::uint64_t ErrorCount();
void ResetErrorCount();

// Captures every line written while it lives; handy in tests.
class Capture {
public:
    Capture();
    ~Capture();
    Capture(const Capture&) = delete;
    Capture& operator=(const Capture&) = delete;

    struct Line {
        LogLevel level;
        std::string text;
    };
    const std::vector<Line>& Lines() const { return lines_; }
    // True when some captured line (of LEVEL, in the second form) contains TEXT.
    bool Contains(std::string_view text) const;
    bool Contains(LogLevel level, std::string_view text) const;
    std::size_t Count(LogLevel level) const;
    void Clear() { lines_.clear(); }

private:
    std::vector<Line> lines_;
    int id_;
};

}  // namespace log
}  // namespace engine
