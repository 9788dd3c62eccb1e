#pragma once
// A fresh, uniquely named folder under the system's temporary folder (/tmp unless TMPDIR says
// otherwise), removed with everything in it when the object is destroyed. For tests and for
// runs that must not touch the player's data folder.

#include <string>
#include <string_view>

namespace engine {

class TempDir {
public:
    // PREFIX starts the folder's name ("<prefix>-XXXXXX"). A failure to create the folder is
    // logged as an error and leaves path() empty.
    explicit TempDir(std::string_view prefix = "hoverfire");
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    TempDir(TempDir&& other) noexcept;
    TempDir& operator=(TempDir&& other) noexcept;

    // Absolute, no trailing separator.
    const std::string& path() const { return path_; }
    // path() joined with NAME.
    std::string Sub(std::string_view name) const;

private:
    void Remove();
    std::string path_;
};

}  // namespace engine
