/*
 * Owns a uniquely named folder under the system's temporary folder and deletes it with all its
 * contents on destruction. An empty path_ means nothing is owned, which is also the state after a
 * failed creation or a move.
 */
#include "engine/platform/TempDir.h"

#include <stdlib.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

TempDir::TempDir(std::string_view prefix) {
    std::error_code ec;
    fs::path base = fs::temp_directory_path(ec);
    if (ec) base = "/tmp";
    std::string pattern = (base / (std::string(prefix) + "-XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) {
        log::Error("TempDir: cannot create '" + pattern + "': " + std::strerror(errno));
        return;
    }
    path_ = std::move(pattern);
}

TempDir::~TempDir() { Remove(); }

// A moved-from string need not be empty, so it is cleared; otherwise both objects could delete the
// same folder.
TempDir::TempDir(TempDir&& other) noexcept : path_(std::move(other.path_)) { other.path_.clear(); }

TempDir& TempDir::operator=(TempDir&& other) noexcept {
    if (this != &other) {
        // The folder held so far is deleted first, or its path would be lost.
        Remove();
        path_ = std::move(other.path_);
        other.path_.clear();
    }
    return *this;
}

std::string TempDir::Sub(std::string_view name) const {
    return path_ + "/" + std::string(name);
}

void TempDir::Remove() {
    if (path_.empty()) return;
    std::error_code ec;
    fs::remove_all(path_, ec);
    if (ec) log::Warning("TempDir: cannot remove '" + path_ + "': " + ec.message());
    path_.clear();
}

}  // namespace engine
