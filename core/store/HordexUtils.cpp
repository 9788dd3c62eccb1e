/*
 * Stateless helpers for the stores: the NRBF reader and writer turn a table into bytes and back,
 * and the rest decide which file an id names and how it is read.
 */
#include "core/store/HordexUtils.h"

#include "engine/platform/Application.h"
#include "engine/platform/Files.h"

namespace Zendrix::Hordex {

std::optional<std::vector<std::uint8_t>> HordexUtils::Serialize(const Table& table,
                                                                std::string* error) {
    return engine::nrbf::WriteHashtable(table, error);
}

std::optional<HordexUtils::Table> HordexUtils::Deserialize(std::span<const std::uint8_t> stream,
                                                           std::string* error) {
    return engine::nrbf::ReadHashtable(stream, error);
}

// The id goes into the path as given, so it must have passed IsValidId first.
std::string HordexUtils::GetPersistentPath(const std::string& id) {
    return engine::Application::persistentDataPath() + engine::files::DirectorySeparator() + id +
           ".hordex";
}

bool HordexUtils::IsValidId(const std::string& id, std::string* reason) {
    auto refuse = [&](const char* why) {
        if (reason) *reason = why;
        return false;
    };
    if (id.empty()) return refuse("the id is empty");
    if (id.find_first_of("/\\") != std::string::npos) return refuse("the id contains a path separator");
    if (id.find('\0') != std::string::npos) return refuse("the id contains a NUL character");
    // Two dots are refused anywhere, not only as a path step: "a..b" fails, "a.b" passes.
    if (id.find("..") != std::string::npos) return refuse("the id contains \"..\"");
    return true;
}

std::optional<std::vector<std::uint8_t>> HordexUtils::ReadFromDisk(const std::string& path) {
    // A missing file gives an engaged but empty array, so callers must test the optional before
    // the size.
    if (!engine::files::Exists(path)) return std::vector<std::uint8_t>{};
    return engine::files::ReadAllBytes(path);
}

bool HordexUtils::AddOrCreate(Table& table, const std::string& key, Value value) {
    // emplace leaves an existing entry untouched and reports false in second.
    return table.emplace(key, std::move(value)).second;
}

}  // namespace Zendrix::Hordex
