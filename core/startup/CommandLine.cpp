/*
 * Turns the program's words into a CommandLine in one pass from left to right, stopping at the
 * first word that is wrong. The argc overload drops the program name and hands the rest to the
 * vector overload, which does the work. A flag that takes a value also consumes the word after it.
 * A repeated flag overwrites its earlier value, while --sim- flags accumulate in the order given.
 */
#include "core/startup/CommandLine.h"

#include <limits>

#include "engine/core/Text.h"

namespace Startup {

namespace {

// The bare word "--" is too short to count as a flag, so it can be taken as a value; so can "-5",
// which ParseWhole then refuses.
bool IsFlag(std::string_view word) { return word.size() > 2 && word.substr(0, 2) == "--"; }

// Digits only: the engine's parser would take a sign or spaces, which a count or seed must not have.
bool ParseWhole(std::string_view text, long long& out) {
    // Eighteen digits stay below 10^18, which fits a long long, so a longer text is refused before
    // it could overflow.
    if (text.empty() || text.size() > 18) return false;
    for (char c : text)
        if (c < '0' || c > '9') return false;
    return engine::text::ParseInt(text, out);
}

}  // namespace

std::string CommandLine::Usage() {
    return "usage: hoverfire [--headless] [--data-dir DIR] [--seed S] [--frames N] [--screenshot FILE] "
           "[--sim-NAME[=VALUE]]...";
}

std::optional<CommandLine> CommandLine::Parse(int argc, const char* const* argv, std::string& error) {
    std::vector<std::string_view> args;
    for (int i = 1; i < argc; ++i) args.emplace_back(argv[i]);
    return Parse(args, error);
}

std::optional<CommandLine> CommandLine::Parse(const std::vector<std::string_view>& args, std::string& error) {
    CommandLine out;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string_view word = args[i];
        // The value of a flag that takes one; false (with ERROR set) when it is missing.
        auto value = [&](std::string_view& v) {
            if (i + 1 >= args.size() || IsFlag(args[i + 1]) || args[i + 1].empty()) {
                error = std::string(word) + " needs a value";
                return false;
            }
            // Moving the loop's own index keeps the value from being read again as an argument.
            v = args[++i];
            return true;
        };
        std::string_view v;
        long long number = 0;
        if (word == "--headless") {
            out.headless = true;
        } else if (word == "--data-dir") {
            if (!value(v)) return std::nullopt;
            out.dataDir = std::string(v);
        } else if (word == "--seed") {
            if (!value(v)) return std::nullopt;
            if (!ParseWhole(v, number) || number > std::numeric_limits<std::uint32_t>::max()) {
                error = "--seed takes a whole number from 0 to 4294967295, not \"" + std::string(v) + "\"";
                return std::nullopt;
            }
            out.seed = static_cast<std::uint32_t>(number);
        } else if (word == "--frames") {
            if (!value(v)) return std::nullopt;
            if (!ParseWhole(v, number) || number < 1) {
                error = "--frames takes a whole number of at least 1, not \"" + std::string(v) + "\"";
                return std::nullopt;
            }
            out.frames = number;
        } else if (word == "--screenshot") {
            if (!value(v)) return std::nullopt;
            out.screenshot = std::string(v);
        } else if (word.substr(0, 6) == "--sim-" && word.size() > 6) {
            std::string arg(word);
            // "--sim-x 5" is stored as "--sim-x=5"; a word that already holds '=' leaves the next
            // one alone.
            if (word.find('=') == std::string_view::npos && i + 1 < args.size() && !IsFlag(args[i + 1]))
                arg += engine::text::Concat({"=", args[++i]});
            out.simArgs.push_back(std::move(arg));
        } else {
            error = "unknown argument \"" + std::string(word) + "\"";
            return std::nullopt;
        }
    }
    return out;
}

}  // namespace Startup
