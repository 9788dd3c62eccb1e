// A headless run from a fresh data folder plays with no end of its own until it is asked to
// stop, then stops cleanly: the summary is printed, the player's files are written and nothing
// was logged as an error on the way.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <csignal>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

#include "RunningProgram.h"
#include "engine/platform/TempDir.h"

namespace hf::test::proof {
namespace {

namespace fs = std::filesystem;

// Waits (reading FILE every tenth of a second, at most SECONDS) until the game's services log
// shows level 1 started COUNT times.
bool WaitForLevelStarts(const std::string& file, int count, double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
        std::ifstream in(file);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        int starts = 0;
        for (std::size_t at = text.find("\"Level_1_Start\""); at != std::string::npos; at = text.find("\"Level_1_Start\"", at + 1))
            ++starts;
        if (starts >= count) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return false;
}

TEST(HeadlessStop, AFreshRunPlaysUntilTheStopSignalAndEndsWithoutErrors) {
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(strsignal(signal));
        engine::TempDir data("hoverfire-stop");
        // The consent endpoint's reply stands in for the network, so the run needs none.
        RunningProgram run({"--headless", "--data-dir", data.path(), "--sim-consent-reply=unreadable"});
        ASSERT_TRUE(run.started());
        // A whole level is played (and lost by its clock, nobody flies) before the stop: the
        // services log, written as the game goes, shows the level starting a second time.
        ASSERT_TRUE(WaitForLevelStarts(data.Sub("services.jsonl"), 2, 300)) << run.output();
        run.Signal(signal);
        const int status = run.Wait();
        ASSERT_TRUE(WIFEXITED(status)) << run.output();
        EXPECT_EQ(WEXITSTATUS(status), 0) << run.output();
        EXPECT_NE(run.output().find("level 1: lost"), std::string::npos) << run.output();
        EXPECT_NE(run.output().find("hoverfire: "), std::string::npos) << "the summary line";
        EXPECT_NE(run.output().find(", 0 errors"), std::string::npos) << run.output();
        EXPECT_TRUE(ErrorLines(run.output()).empty()) << run.output();
        for (const char* file : {"preferences.db", "AppSettings.hordex", "services.jsonl"})
            EXPECT_TRUE(fs::exists(fs::path(data.path()) / file)) << file;
    }
}

}  // namespace
}  // namespace hf::test::proof
