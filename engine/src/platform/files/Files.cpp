/*
 * Reads and writes whole files, and does small path and folder chores, on top of POSIX calls and
 * std::filesystem. Both read functions share one template and differ just in the container it
 * fills. A write goes to a temporary file beside the target, which is flushed, closed and then
 * renamed over it, so a write that fails before the rename leaves the old contents in place.
 * Failures come back as false or an empty optional, and the writers can also fill in an error
 * text.
 */
#include "engine/platform/Files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace engine::files {
namespace {

namespace fs = std::filesystem;

// Takes the error number as a parameter because errno may have been overwritten by later cleanup
// calls.
std::string ErrnoText(const char* what, const std::string& path, int err) {
    return std::string(what) + " '" + path + "': " + std::strerror(err);
}

void SetError(std::string* error, std::string text) {
    if (error) *error = std::move(text);
}

// The folder part of PATH ("." for a bare name), for the temporary file and the folder fsync.
std::string ParentOf(const std::string& path) {
    auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool WriteFully(int fd, const std::uint8_t* data, std::size_t size) {
    while (size > 0) {
        // write may take fewer bytes than asked, so the loop moves on by what was accepted. On
        // failure errno is left for the caller to read.
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        data += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// Reads the whole of an open descriptor into OUT.
template <typename Buffer>
bool ReadFully(int fd, Buffer& out) {
    struct stat st {};
    if (::fstat(fd, &st) != 0 || S_ISDIR(st.st_mode)) return false;
    // The reported size is just a hint for the reservation. The loop below reads until read
    // returns 0, so a file that grows or reports size 0 is still read to its end.
    if (st.st_size > 0) out.reserve(static_cast<std::size_t>(st.st_size));
    char chunk[64 * 1024];
    for (;;) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) return true;
        out.insert(out.end(), chunk, chunk + n);
    }
}

template <typename Buffer>
std::optional<Buffer> ReadAll(const std::string& path) {
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return std::nullopt;
    Buffer out;
    bool ok = ReadFully(fd, out);
    ::close(fd);
    if (!ok) return std::nullopt;
    return out;
}

}  // namespace

bool Exists(const std::string& path) {
    struct stat st {};
    return !path.empty() && ::stat(path.c_str(), &st) == 0;
}

std::optional<std::vector<std::uint8_t>> ReadAllBytes(const std::string& path) {
    return ReadAll<std::vector<std::uint8_t>>(path);
}

std::optional<std::string> ReadAllText(const std::string& path) {
    return ReadAll<std::string>(path);
}

bool WriteAllBytesAtomic(const std::string& path, std::span<const std::uint8_t> data,
                         std::string* error) {
    if (path.empty() || path.back() == '/') {
        SetError(error, "not a file path: '" + path + "'");
        return false;
    }
    std::string parent = ParentOf(path);
    std::string temp = path + ".tmp-XXXXXX";
    // mkstemp replaces the X's in place, so temp then holds the real name. Being in the target's
    // folder keeps the later rename within one file system.
    int fd = ::mkstemp(temp.data());
    if (fd < 0) {
        SetError(error, ErrnoText("cannot create a temporary file for", path, errno));
        return false;
    }
    // A replaced file keeps its mode; mkstemp's 0600 would otherwise stick.
    struct stat old {};
    // The mask drops the file type bits: 0100755 becomes 0755. A new file gets 0644.
    mode_t mode = ::stat(path.c_str(), &old) == 0 ? (old.st_mode & 07777) : 0644;
    ::fchmod(fd, mode);

    const char* failed = nullptr;
    int err = 0;
    if (!WriteFully(fd, data.data(), data.size())) failed = "cannot write";
    else if (::fsync(fd) != 0) failed = "cannot flush";
    // Saved now, since the close below may change errno.
    if (failed) err = errno;
    // close runs even after a failure, to release the descriptor, but its own error counts just
    // when nothing failed earlier.
    if (::close(fd) != 0 && !failed) {
        failed = "cannot close";
        err = errno;
    }
    if (!failed && ::rename(temp.c_str(), path.c_str()) != 0) {
        failed = "cannot replace";
        err = errno;
    }
    if (failed) {
        ::unlink(temp.c_str());
        SetError(error, ErrnoText(failed, path, err));
        return false;
    }
    // The rename itself must reach the disk, or a crash could bring back the old name.
    int dir = ::open(parent.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool WriteAllTextAtomic(const std::string& path, std::string_view text, std::string* error) {
    auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    return WriteAllBytesAtomic(path, bytes, error);
}

bool Delete(const std::string& path) {
    std::error_code ec;
    // A path that does not exist gives false, because fs::remove reports whether it removed
    // something.
    return !path.empty() && fs::remove(path, ec) && !ec;
}

bool CreateDirectories(const std::string& path) {
    if (path.empty()) return false;
    std::error_code ec;
    fs::create_directories(path, ec);
    // create_directories returns false for a folder that was already there, so success is judged
    // by whether the folder exists now.
    return fs::is_directory(path, ec);
}

char DirectorySeparator() { return '/'; }

std::string Combine(std::string_view a, std::string_view b) {
    // An absolute second part replaces the first: "a" and "/b" give "/b", while "a" and "b" give
    // "a/b".
    if (a.empty() || (!b.empty() && b.front() == '/')) return std::string(b);
    std::string out(a);
    if (b.empty()) return out;
    if (out.back() != '/') out.push_back('/');
    out.append(b);
    return out;
}

}  // namespace engine::files
