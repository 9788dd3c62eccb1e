// The shipped program run as a player or a script would run it: its exit codes, what it leaves
// in the data folder, and a damaged data folder.

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/TempDir.h"

namespace {

namespace fs = std::filesystem;

// The consent endpoint's reply stands in for the network and cannot be read, so the splash goes
// on as after a failed request (no question to answer) and the runs do not depend on a network.
constexpr const char* kNoNetwork = " --sim-consent-reply=unreadable";

// build/tests/test_game -> build/app/hoverfire.
fs::path Program() { return fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "app" / "hoverfire"; }

struct RunResult {
    int code = -1;
    std::string output;
};

RunResult RunProgram(const std::string& args) {
    RunResult run;
    const std::string command = Program().string() + " " + args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    char buffer[512];
    while (fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
    const int status = pclose(pipe);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

class ProgramRun : public ::testing::Test {
protected:
    void SetUp() override {
        if (!fs::exists(Program())) GTEST_SKIP() << "the program is not built: " << Program();
    }
    engine::TempDir data{"hoverfire-run"};
};

TEST_F(ProgramRun, AHeadlessRunExitsCleanlyAndLeavesThePlayersDataBehind) {
    const RunResult run = RunProgram("--headless --frames 3000 --seed 3 --data-dir " + data.path() + kNoNetwork);
    EXPECT_EQ(run.code, 0) << run.output;
    EXPECT_NE(run.output.find("3000 frames"), std::string::npos) << run.output;
    EXPECT_NE(run.output.find("scene Game"), std::string::npos) << run.output;
    for (const char* file : {"preferences.db", "AppSettings.hordex", "services.jsonl"})
        EXPECT_TRUE(fs::exists(fs::path(data.path()) / file)) << file;
    EXPECT_GT(fs::file_size(fs::path(data.path()) / "services.jsonl"), 0u);
}

TEST_F(ProgramRun, BadArgumentsPrintTheUsageAndExitWithTwo) {
    for (const char* args : {"--bogus", "--frames", "--frames 0", "--seed x", "--sim-no-such-knob=1"}) {
        const RunResult run = RunProgram(args);
        EXPECT_EQ(run.code, 2) << args << ": " << run.output;
        EXPECT_NE(run.output.find("usage: hoverfire"), std::string::npos) << args << ": " << run.output;
    }
}

// Damaged files are set aside with a log line, the game starts fresh, and nothing is overwritten
// in place: the damaged preferences stay readable beside the new ones.
TEST_F(ProgramRun, ADamagedDataFolderStillStartsTheGame) {
    const fs::path prefs = fs::path(data.path()) / "preferences.db";
    {
        std::ofstream(prefs) << "this is not a database, it is a damaged file from a crashed disk";
        std::ofstream(fs::path(data.path()) / "AppSettings.hordex") << "garbage";
    }
    const RunResult run = RunProgram("--headless --frames 600 --data-dir " + data.path() + kNoNetwork);
    EXPECT_NE(run.output.find("scene Game"), std::string::npos) << run.output;
    bool setAside = false;
    for (const auto& entry : fs::directory_iterator(data.path()))
        if (entry.path().filename().string().rfind("preferences.db.corrupt-", 0) == 0) setAside = true;
    EXPECT_TRUE(setAside) << "the damaged preferences are kept beside the fresh ones";
    EXPECT_TRUE(fs::exists(prefs));
}

}  // namespace
