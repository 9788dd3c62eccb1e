#pragma once
// The settings store: a table of values by text key, kept in memory, saved encrypted (see
// Encryptor) as the MS-NRBF stream of the table (see HordexUtils) in a file of the persistent
// data folder or in one player-preferences string. Reads and writes touch only the table;
// nothing reaches the disk until Save or SaveAsync.
//
// Values are null, bool, 32-bit int or text. Opening never fails: a missing save gives an empty
// table and the line "Hordex : No save file found. Creating new one."; stored bytes that cannot
// be decrypted or read give an empty table and one CorruptedFile report to the error listeners,
// and the damaged bytes stay until the next save replaces them.
//
// Reading a key with another type than it holds is a mismatch: it is logged as a warning naming
// the key and both types, TryGet answers nullopt and Get answers the default. Nothing here
// throws. Main thread only (SaveAsync writes on a worker thread and reports back on the main
// thread).

#include "core/store/HordexError.h"
#include "core/store/HordexLocation.h"
#include "engine/platform/Nrbf.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace Zendrix::Hordex {

class Hordex {
public:
    using Table = engine::nrbf::Table;
    using Value = engine::nrbf::Value;
    using ErrorListener = std::function<void(HordexError)>;
    using SaveCompleted = std::function<void(Hordex&)>;

    // The file store ID: file "{persistent data folder}/{ID}.hordex". Logs the path, reads the
    // file, registers ON_ERROR, then loads the table as described above. An ID that is empty or
    // holds a path separator or ".." is refused: logged as an error, reported as Unknown, and
    // the store works in memory only (its saves report Unknown and write nothing).
    static std::unique_ptr<Hordex> PersistentPath(const std::string& id, ErrorListener onError);
    // The preferences store ID: the Base64 text of the stored bytes under the preferences key
    // ID. Text that is not valid Base64 counts as corrupted.
    static std::unique_ptr<Hordex> PlayerPrefs(const std::string& id, ErrorListener onError);

    virtual ~Hordex();
    Hordex(const Hordex&) = delete;
    Hordex& operator=(const Hordex&) = delete;

    // Appends a listener; errors go to every listener in registration order. An empty listener
    // is kept and skipped.
    void AddErrorListener(ErrorListener action);

    // Stores VALUE under KEY, adding the key when absent. T is bool, std::int32_t, a text
    // (std::string, string_view, const char*), nullptr for null, or a Value. No event, no save.
    template <typename T>
    void Set(const std::string& key, T value) {
        hashtable_[key] = ToValue(std::move(value));
    }

    // The value under KEY as T (bool, std::int32_t, std::string or Value): DEFAULT_VALUE when the
    // key is absent, nullopt (logged) when it holds another type. A stored null reads as the
    // empty text for std::string and as a mismatch for bool and int.
    template <typename T>
    std::optional<T> TryGet(const std::string& key, T defaultValue) const;
    // The same, answering DEFAULT_VALUE on a mismatch (after logging it): the form for reading
    // settings at start-up, where a wrong stored type must not stop the game.
    template <typename T>
    T Get(const std::string& key, T defaultValue) const {
        return TryGet<T>(key, defaultValue).value_or(std::move(defaultValue));
    }
    std::string Get(const std::string& key, const char* defaultValue) const {
        return Get<std::string>(key, std::string(defaultValue));
    }
    // Get with the type's default: false, 0, the empty text, null.
    template <typename T>
    T Get(const std::string& key) const {
        return Get<T>(key, T{});
    }

    bool ContainsKey(const std::string& key) const { return hashtable_.count(key) != 0; }
    const Table& hashtable() const { return hashtable_; }
    const std::string& id() const { return id_; }
    HordexLocation location() const { return location_; }

    // Encrypts the table and writes it as one step. File store: replaces the file atomically
    // (temporary file, flush, rename), after any SaveAsync still writing. Preferences store:
    // sets the string and writes the preferences out. Failures are reported to the listeners
    // (CorruptedFile when the table cannot be encrypted, Unknown when it cannot be written) and
    // leave the previous save in place. True when written. Costs one key derivation.
    virtual bool Save() = 0;
    // File store: encrypts now, writes on a worker thread (saves of one store are written in
    // order), then calls ON_COMPLETED with the store on the main thread, unless the store was
    // destroyed first. When encryption fails nothing is written and ON_COMPLETED is not called;
    // a write failure is reported as Unknown instead of calling it. Preferences store: Save(),
    // then ON_COMPLETED at once.
    virtual void SaveAsync(SaveCompleted onCompleted) = 0;

    // Replaces the table with the one in STORED, by the opening rule: no bytes give an empty
    // table and the "no save file" line; bytes that cannot be read give an empty table and a
    // CorruptedFile report. The factories call it with what they read.
    void Load(std::span<const std::uint8_t> stored);

protected:
    Hordex(std::string id, HordexLocation location);

    // The stored bytes of the table; on failure a CorruptedFile report and no bytes.
    std::vector<std::uint8_t> ToEncryptedBytes();
    // The table in STORED; on failure a CorruptedFile report and an empty table.
    Table FromDecryptedBytes(std::span<const std::uint8_t> stored);
    // Calls every listener in registration order, skipping empty ones.
    void RaiseError(HordexError error);

private:
    template <typename T>
    static Value ToValue(T value);
    // Logs a read of KEY as WANTED when it holds STORED.
    void LogMismatch(const std::string& key, const char* wanted, const Value& stored) const;
    const Value* Find(const std::string& key) const;

    std::string id_;
    HordexLocation location_;
    std::vector<ErrorListener> onError_;
    Table hashtable_;
};

template <typename T>
Hordex::Value Hordex::ToValue(T value) {
    if constexpr (std::is_same_v<T, Value>) {
        return value;
    } else if constexpr (std::is_same_v<T, bool>) {
        return value;
    } else if constexpr (std::is_same_v<T, std::int32_t>) {
        return value;
    } else if constexpr (std::is_same_v<T, std::nullptr_t> || std::is_same_v<T, std::monostate>) {
        return std::monostate{};
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
        return std::string(std::string_view(value));
    } else {
        static_assert(!sizeof(T), "a store value is bool, std::int32_t, a text or null");
    }
}

template <typename T>
std::optional<T> Hordex::TryGet(const std::string& key, T defaultValue) const {
    static_assert(std::is_same_v<T, bool> || std::is_same_v<T, std::int32_t> ||
                      std::is_same_v<T, std::string> || std::is_same_v<T, Value>,
                  "a store value is read as bool, std::int32_t, std::string or Value");
    const Value* stored = Find(key);
    if (!stored) return defaultValue;
    if constexpr (std::is_same_v<T, Value>) {
        return *stored;
    } else {
        if (const T* v = std::get_if<T>(stored)) return *v;
        if constexpr (std::is_same_v<T, std::string>) {
            if (std::holds_alternative<std::monostate>(*stored)) return std::string();
        }
        const char* wanted = std::is_same_v<T, bool>           ? "bool"
                             : std::is_same_v<T, std::int32_t> ? "int"
                                                               : "string";
        LogMismatch(key, wanted, *stored);
        return std::nullopt;
    }
}

}  // namespace Zendrix::Hordex
