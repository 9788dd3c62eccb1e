/*
 * Passes log messages to stderr and to registered sinks, and counts errors. Write is the one path:
 * the level helpers forward to it, and it reads the sinks and console settings from a shared
 * registry under its lock. A Capture is a sink that stores lines for later queries while it lives.
 */
#include "engine/core/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <vector>

namespace engine {

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

namespace log {
namespace {

// The log is process-wide by nature: one registry of sinks behind one lock.
struct Registry {
    std::mutex mutex;
    std::vector<std::pair<int, Sink>> sinks;
    int nextId = 1;
    LogLevel consoleLevel = LogLevel::Warning;
    bool consoleEnabled = true;
    std::atomic<std::uint64_t> errors{0};
};

// A function-local static is built on first use, so logging also works from the initializers of
// other globals.
Registry& Reg() {
    static Registry r;
    return r;
}

}  // namespace

void Write(LogLevel level, std::string_view message) {
    Registry& r = Reg();
    // Counted before filtering, so errors hidden from the console still count.
    if (level == LogLevel::Error) r.errors.fetch_add(1);
    std::vector<std::pair<int, Sink>> sinks;
    bool console = false;
    {
        std::lock_guard lock(r.mutex);
        // The sinks are copied so they can run after the lock is released. A sink that itself
        // logs, or adds or removes sinks, would otherwise deadlock on this non-recursive mutex.
        sinks = r.sinks;
        console = r.consoleEnabled && level >= r.consoleLevel;
        if (console) {
            // A string_view need not end in a null byte, so the length is passed along. Printing
            // under the lock keeps the console lines of different threads whole.
            std::fprintf(stderr, "[%s] %.*s\n", ToString(level), static_cast<int>(message.size()),
                         message.data());
        }
    }
    for (auto& [id, sink] : sinks) sink(level, message);
}

void Debug(std::string_view message) { Write(LogLevel::Debug, message); }
void Info(std::string_view message) { Write(LogLevel::Info, message); }
void Warning(std::string_view message) { Write(LogLevel::Warning, message); }
void Error(std::string_view message) { Write(LogLevel::Error, message); }

int AddSink(Sink sink) {
    Registry& r = Reg();
    std::lock_guard lock(r.mutex);
    // Ids count up and aren't reused on removal, so an old id can't remove a newer sink.
    int id = r.nextId++;
    r.sinks.emplace_back(id, std::move(sink));
    return id;
}

void RemoveSink(int id) {
    Registry& r = Reg();
    std::lock_guard lock(r.mutex);
    std::erase_if(r.sinks, [id](const auto& s) { return s.first == id; });
}

void SetConsoleLevel(LogLevel level) {
    std::lock_guard lock(Reg().mutex);
    Reg().consoleLevel = level;
}

void SetConsoleEnabled(bool enabled) {
    std::lock_guard lock(Reg().mutex);
    Reg().consoleEnabled = enabled;
}

std::uint64_t ErrorCount() { return Reg().errors.load(); }
void ResetErrorCount() { Reg().errors.store(0); }

Capture::Capture() {
    // The sink keeps a pointer to this object, so the object must stay at its address until the
    // destructor removes the sink.
    id_ = AddSink([this](LogLevel level, std::string_view text) {
        lines_.push_back({level, std::string(text)});
    });
}

Capture::~Capture() { RemoveSink(id_); }

// Case-sensitive substring search. An empty text matches as soon as one line has been captured.
bool Capture::Contains(std::string_view text) const {
    for (const auto& l : lines_)
        if (l.text.find(text) != std::string::npos) return true;
    return false;
}

bool Capture::Contains(LogLevel level, std::string_view text) const {
    for (const auto& l : lines_)
        if (l.level == level && l.text.find(text) != std::string::npos) return true;
    return false;
}

std::size_t Capture::Count(LogLevel level) const {
    std::size_t n = 0;
    for (const auto& l : lines_)
        if (l.level == level) ++n;
    return n;
}

}  // namespace log
}  // namespace engine
