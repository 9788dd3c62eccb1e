#pragma once
// The shipped program started as a separate process, the way a player's system or a script
// starts it: its output (standard output and error together) is collected as it comes, it can
// be waited on line by line, sent a signal, or killed. Header-only, for the proof tests.

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <string>
#include <vector>

extern char** environ;

namespace hf::test::proof {

// The program built beside the tests.
inline std::string ProgramPath() { return HF_PROGRAM_PATH; }

class RunningProgram {
public:
    // Starts the program with ARGS; ENV entries ("NAME=value") are added to this process's
    // environment. started() tells whether it runs.
    explicit RunningProgram(const std::vector<std::string>& args, const std::vector<std::string>& env = {}) {
        int fds[2];
        if (::pipe(fds) != 0) return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
        posix_spawn_file_actions_adddup2(&actions, fds[1], STDERR_FILENO);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addclose(&actions, fds[1]);

        std::vector<std::string> argStore{ProgramPath()};
        argStore.insert(argStore.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& a : argStore) argv.push_back(a.data());
        argv.push_back(nullptr);
        std::vector<std::string> envStore;
        for (char** e = environ; *e; ++e) envStore.emplace_back(*e);
        envStore.insert(envStore.end(), env.begin(), env.end());
        std::vector<char*> envp;
        for (auto& e : envStore) envp.push_back(e.data());
        envp.push_back(nullptr);

        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(fds[1]);
        out_ = fds[0];
        ::fcntl(out_, F_SETFL, ::fcntl(out_, F_GETFL) | O_NONBLOCK);
    }
    ~RunningProgram() {
        if (pid_ > 0 && !exited_) {
            ::kill(pid_, SIGKILL);
            Wait();
        }
        if (out_ >= 0) ::close(out_);
    }
    RunningProgram(const RunningProgram&) = delete;
    RunningProgram& operator=(const RunningProgram&) = delete;

    bool started() const { return pid_ > 0; }
    const std::string& output() const { return output_; }

    // Reads output until TEXT appears in it (true) or SECONDS of wall time pass or the program
    // ends (false).
    bool WaitForText(const std::string& text, double seconds) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (output_.find(text) == std::string::npos) {
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
            if (left.count() <= 0) return false;
            if (!ReadSome(static_cast<int>(left.count()))) return output_.find(text) != std::string::npos;
        }
        return true;
    }
    // Reads output for SECONDS of wall time (less when the program ends).
    void ReadFor(double seconds) { WaitForText(std::string(1, '\0'), seconds); }

    void Signal(int signal) {
        if (pid_ > 0 && !exited_) ::kill(pid_, signal);
    }

    // Waits for the end, reading the rest of the output; the wait status.
    int Wait() {
        if (pid_ <= 0) return -1;
        while (!exited_ && ReadSome(1000)) {
        }
        if (!exited_) {
            while (::waitpid(pid_, &status_, 0) < 0 && errno == EINTR) {
            }
            exited_ = true;
        }
        return status_;
    }

private:
    // One read of whatever is there within TIMEOUTMS; false once the output is closed.
    bool ReadSome(int timeoutMs) {
        if (out_ < 0) return false;
        pollfd p{out_, POLLIN, 0};
        const int ready = ::poll(&p, 1, timeoutMs);
        if (ready <= 0) return ready == 0 || errno == EINTR;
        char buffer[4096];
        const ssize_t n = ::read(out_, buffer, sizeof buffer);
        if (n > 0) {
            output_.append(buffer, static_cast<std::size_t>(n));
            return true;
        }
        if (n < 0 && (errno == EAGAIN || errno == EINTR)) return true;
        ::close(out_);
        out_ = -1;
        return false;
    }

    pid_t pid_ = -1;
    int out_ = -1;
    int status_ = 0;
    bool exited_ = false;
    std::string output_;
};

// Lines of OUTPUT that the program's log wrote at error level.
inline std::vector<std::string> ErrorLines(const std::string& output) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < output.size()) {
        std::size_t end = output.find('\n', start);
        if (end == std::string::npos) end = output.size();
        const std::string line = output.substr(start, end - start);
        if (line.find("[error]") != std::string::npos) lines.push_back(line);
        start = end + 1;
    }
    return lines;
}

}  // namespace hf::test::proof
