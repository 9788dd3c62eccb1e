/*
 * Makes sure the process has an X display, keeping the one named by DISPLAY or else starting an
 * Xvfb child. The constructor hands over to Start, which finds the program, forks it, waits for
 * the display number on a pipe and then sets the environment. Stop, which the destructor also
 * runs, ends the child and undoes those environment changes. The environment is shared by the
 * whole process, so the object has to exist before anything connects to the display, and outlive
 * its use.
 */
#include "engine/window/VirtualDisplay.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace engine {

namespace {

constexpr int kStartTimeoutMs = 10000;

// The Xvfb program on the PATH, "" when there is none.
std::string FindXvfb() {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "/usr/bin:/bin";
    std::size_t start = 0;
    // The search ends once start passes the size: for "/usr/bin:/bin", 13 characters long, start
    // goes 0, 9, 14. An empty last entry is still visited and then skipped.
    while (start <= dirs.size()) {
        std::size_t end = dirs.find(':', start);
        if (end == std::string::npos) end = dirs.size();
        std::string candidate = dirs.substr(start, end - start);
        if (!candidate.empty()) {
            candidate += "/Xvfb";
            if (access(candidate.c_str(), X_OK) == 0) return candidate;
        }
        start = end + 1;
    }
    return "";
}

bool SocketExists(int display) {
    struct stat st {};
    const std::string socket = "/tmp/.X11-unix/X" + std::to_string(display);
    return stat(socket.c_str(), &st) == 0;
}

// Reads the display number the server writes to FD once it listens; -1 when the server exits
// or does not answer in time.
int ReadDisplayNumber(int fd, int pid) {
    std::string digits;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kStartTimeoutMs);
    while (std::chrono::steady_clock::now() < deadline) {
        // Waits in slices of 100 ms, so the loop can check the child and the deadline in between.
        // The number may come in several reads, hence digits collects them until the newline.
        pollfd p{fd, POLLIN, 0};
        const int ready = poll(&p, 1, 100);
        if (ready > 0) {
            char buffer[16];
            const ssize_t n = read(fd, buffer, sizeof buffer);
            if (n <= 0) break;  // the server closed its end: it exited
            digits.append(buffer, static_cast<std::size_t>(n));
            if (digits.find('\n') != std::string::npos) break;
        }
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return -1;
    }
    // Without the newline the number may be cut short, such as "1" out of "12", so it counts as no
    // answer.
    if (digits.empty() || digits.find('\n') == std::string::npos) return -1;
    try {
        // stoi stops at the newline, so "99\n" gives 99; text that is no number throws and becomes
        // -1.
        return std::stoi(digits);
    } catch (...) {
        return -1;
    }
}

}  // namespace

VirtualDisplay::VirtualDisplay(int width, int height) {
    // An empty DISPLAY is treated like an unset one.
    if (const char* existing = std::getenv("DISPLAY"); existing && *existing) {
        status_ = Status::Existing;
        display_ = existing;
        message_ = "using the display " + display_;
        return;
    }
    Start(width, height);
}

VirtualDisplay::~VirtualDisplay() { Stop(); }

void VirtualDisplay::Start(int width, int height) {
    const std::string xvfb = FindXvfb();
    if (xvfb.empty()) {
        status_ = Status::Missing;
        message_ = "Xvfb is not installed (no display and no virtual one)";
        return;
    }
    int pipeFds[2];
    if (pipe(pipeFds) != 0) {
        message_ = "could not make a pipe for Xvfb";
        return;
    }
    // Everything the child needs is made before fork: only async-signal-safe calls follow it.
    const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
    // The child inherits the pipe's write end under the same number, so that number can be passed
    // as text.
    const std::string fdText = std::to_string(pipeFds[1]);
    std::vector<std::string> args = {xvfb, "-displayfd", fdText, "-screen", "0", screen, "-nolisten", "tcp",
                                     "-noreset"};
    std::vector<char*> argv;
    // These pointers lead into the strings of args, so args must not change or go away before
    // execv.
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const int parent = static_cast<int>(getpid());

    const pid_t pid = fork();
    if (pid < 0) {
        close(pipeFds[0]);
        close(pipeFds[1]);
        message_ = "could not start Xvfb (fork failed)";
        return;
    }
    if (pid == 0) {
        // The server must not outlive a test that crashes.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        // If the parent died before prctl took effect, no signal would come; a changed parent id
        // reveals that case.
        if (getppid() != parent) _exit(1);
        close(pipeFds[0]);
        const int devNull = open("/dev/null", O_RDWR);
        if (devNull >= 0) {
            dup2(devNull, STDIN_FILENO);
            dup2(devNull, STDOUT_FILENO);
            dup2(devNull, STDERR_FILENO);
        }
        execv(argv[0], argv.data());
        // Reached only when execv fails. _exit skips the exit handlers and stdio buffers inherited
        // from the parent.
        _exit(127);
    }
    // While the parent held a write end open, reading would never report the end of the pipe after
    // the server exits.
    close(pipeFds[1]);
    pid_ = static_cast<int>(pid);
    const int number = ReadDisplayNumber(pipeFds[0], pid_);
    close(pipeFds[0]);
    if (number < 0) {
        Stop();
        status_ = Status::Failed;
        message_ = "Xvfb did not start";
        return;
    }
    // The number is written once the server listens; the socket follows at once, but wait for it
    // so a client never races the server.
    for (int i = 0; i < 100 && !SocketExists(number); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(20));

    display_ = ":" + std::to_string(number);
    // Remembers whether the variable was set at all, so Stop can choose between restoring and
    // removing it.
    if (const char* sw = std::getenv("LIBGL_ALWAYS_SOFTWARE")) {
        hadSoftwareVar_ = true;
        oldSoftwareVar_ = sw;
    }
    setenv("DISPLAY", display_.c_str(), 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    status_ = Status::Started;
    message_ = "started Xvfb on " + display_;
}

void VirtualDisplay::Stop() {
    // With no child running there is nothing to undo, which also makes a second call harmless.
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    int status = 0;
    bool gone = false;
    // Gives the server up to 100 x 20 ms, about 2 seconds, to end by itself; waitpid also reaps
    // it, so no zombie stays behind.
    for (int i = 0; i < 100 && !gone; ++i) {
        if (waitpid(pid_, &status, WNOHANG) == pid_) gone = true;
        else std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (!gone) {
        kill(pid_, SIGKILL);
        // This wait may block, since SIGKILL cannot be caught or ignored.
        waitpid(pid_, &status, 0);
    }
    pid_ = -1;
    if (status_ == Status::Started) {
        // Removed rather than restored, as the constructor calls Start only when DISPLAY was unset
        // or empty.
        unsetenv("DISPLAY");
        if (hadSoftwareVar_) setenv("LIBGL_ALWAYS_SOFTWARE", oldSoftwareVar_.c_str(), 1);
        else unsetenv("LIBGL_ALWAYS_SOFTWARE");
    }
}

}  // namespace engine
