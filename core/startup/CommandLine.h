#pragma once
// The program's command line. Flags:
//   --headless          no window: the step driver (fixed 1/60 s frames as fast as the machine
//                       allows), one progress line per level and a summary at the end
//   --data-dir DIR      the folder of the preferences, the settings store and the service log
//   --seed S            seeds every random source (a whole number, 0 to 4294967295)
//   --frames N          stops after N frames (N >= 1)
//   --screenshot FILE   writes the last frame as a PNG
//   --sim-...           handed to the SDK simulation unchanged (with a value after '=' or as
//                       the next word when that word is not a flag)
// Anything else, a missing value or a value that does not parse is a usage error: the program
// prints Usage() and exits with code 2.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Startup {

struct CommandLine {
    bool headless = false;
    // Empty: the platform's default data folder.
    std::string dataDir;
    std::optional<std::uint32_t> seed;
    // Absent: run until the window closes (or the process is told to stop).
    std::optional<long long> frames;
    // Empty: no picture.
    std::string screenshot;
    // The --sim- flags as given, each with its value joined by '='.
    std::vector<std::string> simArgs;

    // The options of ARGS (the words after the program name). On a usage error returns nullopt
    // and puts one line saying what is wrong into ERROR.
    static std::optional<CommandLine> Parse(const std::vector<std::string_view>& args, std::string& error);
    static std::optional<CommandLine> Parse(int argc, const char* const* argv, std::string& error);
    // "usage: hoverfire [--headless] ..." on one line.
    static std::string Usage();
};

}  // namespace Startup
