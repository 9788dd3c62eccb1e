#pragma once
// The store's helpers: the table's serialized form, the file path of a store, the whole-file
// read, and callbacks that are called only when set.

#include "engine/platform/Nrbf.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

namespace Zendrix::Hordex {

class HordexUtils {
public:
    using Table = engine::nrbf::Table;
    using Value = engine::nrbf::Value;

    // The MS-NRBF stream of TABLE (exactly the records engine/platform/Nrbf.h lists), or
    // nullopt with the reason in ERROR when a text is not valid UTF-8.
    static std::optional<std::vector<std::uint8_t>> Serialize(const Table& table,
                                                              std::string* error = nullptr);
    // The table in STREAM, or nullopt with the reason in ERROR when it is not a table stream.
    static std::optional<Table> Deserialize(std::span<const std::uint8_t> stream,
                                            std::string* error = nullptr);

    // "{persistent data folder}{separator}{id}.hordex".
    static std::string GetPersistentPath(const std::string& id);

    // True when ID can name a store file: not empty, and no path separator ('/' or '\\'), no
    // "..", no NUL. Otherwise false with the reason in REASON.
    static bool IsValidId(const std::string& id, std::string* reason = nullptr);

    // The whole file; an empty array when it does not exist; nullopt when it exists but cannot
    // be read (so that an unreadable save is never mistaken for a fresh install).
    static std::optional<std::vector<std::uint8_t>> ReadFromDisk(const std::string& path);

    // Calls CALLBACK with ARGS only when it is set.
    template <typename... Args>
    static void SafeInvoke(const std::function<void(Args...)>& callback, Args... args) {
        if (callback) callback(std::forward<Args>(args)...);
    }

    // Adds KEY with VALUE only when the key is absent. True when it was added.
    static bool AddOrCreate(Table& table, const std::string& key, Value value);
};

}  // namespace Zendrix::Hordex
