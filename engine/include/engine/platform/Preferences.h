#pragma once
// Player preferences: small typed values by key (int, float, string), kept in an SQLite database
// in the data folder, one row per key with its type.
//
// Durability: every set is its own committed transaction in a write-ahead-logged database, so a
// process killed right after a set (even by SIGKILL) loses nothing; Save() is never needed for
// that. The database runs with synchronous=NORMAL: in WAL mode that is safe against crashes of
// the process and never corrupts the file; only a power cut may drop the very last commits.
//
// Cost: the values are also held in memory, so a read is a hash lookup and never touches the
// database; a set is one small transaction through a cached prepared statement (tens of
// microseconds, see bench/bench_preferences). Keys are always bound parameters, never SQL text.
// One store per file: a store does not see changes that another process makes to its file.
//
// Bad data never crashes and never loses player data: a database that cannot be opened or is
// damaged is moved aside as "<name>.corrupt-<n>" and a fresh store is started; if even that
// fails the store works in memory. A read with another stored type than asked returns the
// default and logs a warning once per key.
//
// Thread-safe: every operation runs under the store's own lock.

#include <memory>
#include <optional>
#include <string>

namespace engine {

enum class PrefType { Int = 0, Float = 1, String = 2 };

const char* ToString(PrefType type);

class PreferencesStore {
public:
    // Opens (creating its folders and the database when missing) the store at PATH. Never
    // returns null: on failure the store has recovered as described above, or works in memory;
    // ERROR (when given) then receives what went wrong, and it is logged as an error.
    static std::unique_ptr<PreferencesStore> Open(const std::string& path,
                                                  std::string* error = nullptr);
    // A store that lives only as long as the object.
    static std::unique_ptr<PreferencesStore> OpenInMemory();

    ~PreferencesStore();
    PreferencesStore(const PreferencesStore&) = delete;
    PreferencesStore& operator=(const PreferencesStore&) = delete;

    // Setting a key that holds another type replaces it: its type changes.
    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, const std::string& value);

    // DEF when the key is missing or holds another type (the latter logs a warning once per key).
    int GetInt(const std::string& key, int def = 0) const;
    float GetFloat(const std::string& key, float def = 0.0f) const;
    std::string GetString(const std::string& key, std::string def = "") const;

    bool HasKey(const std::string& key) const;
    // The stored type of KEY, or nullopt when it is missing.
    std::optional<PrefType> TypeOf(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Explicit write-out: checkpoints the log into the main database file. The store is durable
    // without it. Also retries writes the database refused earlier (a full disk, an I/O error:
    // such values stay readable in this run and are retried on every later write). False while
    // something is still unwritten (logged when the write failed) or the checkpoint fails.
    bool Save();

    // The database path, or "" for a store in memory.
    const std::string& path() const;
    bool inMemory() const;

    struct Impl;

private:
    explicit PreferencesStore(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// The preferences the game calls: the same operations, forwarding to the active store.
// With no store set, an in-memory store is used (and a warning logged once), so nothing the
// game writes survives the run.
class PlayerPrefs {
public:
    // Makes STORE (not owned; it must outlive its use here) the active store; null goes back to
    // the in-memory fallback.
    static void Use(PreferencesStore* store);
    static PreferencesStore& Active();

    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static void SetString(const std::string& key, const std::string& value);
    static int GetInt(const std::string& key, int def = 0);
    static float GetFloat(const std::string& key, float def = 0.0f);
    static std::string GetString(const std::string& key, std::string def = "");
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();
    static void Save();
};

}  // namespace engine
