#pragma once
// A display for runs on machines without one (tests, benchmarks, screenshots in CI): when
// $DISPLAY is not set, a private X server (Xvfb) is started on a free display number with Mesa's
// software renderer (LIBGL_ALWAYS_SOFTWARE=1), and $DISPLAY points at it until the object goes,
// when the server is stopped and the environment restored. A set $DISPLAY is used as it is.
//
// Start it before the first window opens (SDL reads $DISPLAY when its video starts). The server
// also stops when this process dies. POSIX only.

#include <string>

namespace engine {

class VirtualDisplay {
public:
    enum class Status {
        // $DISPLAY was set: nothing was started.
        Existing,
        // Xvfb runs for this object.
        Started,
        // No Xvfb program on the PATH.
        Missing,
        // Xvfb was found but did not come up.
        Failed,
    };

    // Ensures a display of WIDTH x HEIGHT pixels (24-bit colour) as described above. Blocks until
    // the server accepts connections (at most about ten seconds).
    explicit VirtualDisplay(int width = 1280, int height = 720);
    ~VirtualDisplay();
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    Status status() const { return status_; }
    // Existing or Started.
    bool available() const { return status_ == Status::Existing || status_ == Status::Started; }
    // One line saying what happened ("started Xvfb on :3", "Xvfb is not installed", ...).
    const std::string& message() const { return message_; }
    // The display name in use (":3"), "" when none.
    const std::string& display() const { return display_; }

private:
    void Start(int width, int height);
    void Stop();

    Status status_ = Status::Failed;
    std::string message_;
    std::string display_;
    int pid_ = -1;
    bool hadSoftwareVar_ = false;
    std::string oldSoftwareVar_;
};

}  // namespace engine
