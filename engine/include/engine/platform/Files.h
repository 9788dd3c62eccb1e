#pragma once
// Whole-file reads and crash-safe whole-file replacement. Paths are plain strings with '/'.
// None of these throw; failures answer false or nullopt (and an error text where asked).

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::files {

// True when PATH names an existing file or folder.
bool Exists(const std::string& path);

// The whole content, or nullopt when the file is missing, a folder, or unreadable.
std::optional<std::vector<std::uint8_t>> ReadAllBytes(const std::string& path);
std::optional<std::string> ReadAllText(const std::string& path);

// Replaces PATH as one step: writes a temporary file in the same folder, flushes and fsyncs it,
// renames it over PATH and fsyncs the folder. A crash leaves either the old or the new content,
// never half a file. On failure the old file is untouched, the temporary is removed and ERROR
// (when given) says what failed. The folder must exist. A new file gets mode 0644; a replaced
// file keeps its mode.
bool WriteAllBytesAtomic(const std::string& path, std::span<const std::uint8_t> data,
                         std::string* error = nullptr);
bool WriteAllTextAtomic(const std::string& path, std::string_view text,
                        std::string* error = nullptr);

// Removes the file (or empty folder) PATH. True when something was removed.
bool Delete(const std::string& path);

// Creates PATH and its missing parents. True when the folder exists afterwards.
bool CreateDirectories(const std::string& path);

char DirectorySeparator();

// A joined with B by one separator. An empty A gives B; an absolute B is returned unchanged.
std::string Combine(std::string_view a, std::string_view b);

}  // namespace engine::files
