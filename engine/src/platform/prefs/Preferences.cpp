#include "engine/platform/Preferences.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <variant>

#include "engine/core/Log.h"
#include "platform/prefs/Database.h"

namespace engine {
namespace {

using Value = std::variant<int, float, std::string>;

PrefType TypeOfValue(const Value& v) { return static_cast<PrefType>(v.index()); }

std::string Quoted(const std::string& key) { return "'" + key + "'"; }

}  // namespace

const char* ToString(PrefType type) {
    switch (type) {
        case PrefType::Int: return "int";
        case PrefType::Float: return "float";
        case PrefType::String: return "string";
    }
    return "unknown type";
}

// Every value is held in memory as well as on disk: the store is small (about a hundred keys)
// and the game reads it many times a frame, so reads never touch SQLite. Writes go through to
// the database at once. The store assumes it is the only writer of its file.
struct PreferencesStore::Impl {
    mutable std::mutex mutex;
    std::string path;  // empty in memory
    prefs::Database db;
    std::unordered_map<std::string, Value> values;
    // Keys whose stored state lags behind VALUES because the database refused a write (disk
    // full, I/O error) or there is no database at all. Retried on every later write and on Save,
    // so the session never loses what it set.
    std::set<std::string> unsaved;
    bool writeFailing = false;
    mutable std::unordered_set<std::string> warnedKeys;

    void Load();
    bool Persist(const std::string& key);
    void FlushUnsaved();
    void Write(const std::string& key, std::optional<Value> value);
    template <typename T>
    T Get(const std::string& key, T def, PrefType asked) const;
};

void PreferencesStore::Impl::Load() {
    std::string error;
    bool ok = db.ForEach([this](const std::string& key, prefs::Row& row) {
        switch (row.type) {
            case static_cast<int>(PrefType::Int):
                values[key] = static_cast<int>(std::clamp<std::int64_t>(
                    row.integer, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
                return;
            case static_cast<int>(PrefType::Float):
                // SQLite keeps a NaN as NULL.
                values[key] = row.isNull ? std::numeric_limits<float>::quiet_NaN()
                                         : static_cast<float>(row.real);
                return;
            case static_cast<int>(PrefType::String): values[key] = std::move(row.text); return;
            default:
                log::Warning("Preferences: key " + Quoted(key) + " in " + db.describe() +
                             " has an unknown stored type " + std::to_string(row.type) +
                             "; it reads as missing");
        }
    }, &error);
    if (!ok)
        log::Error("Preferences: cannot read every value of " + db.describe() + ": " + error);
}

bool PreferencesStore::Impl::Persist(const std::string& key) {
    if (!db.isOpen()) return false;
    std::string error;
    bool ok = true;
    auto it = values.find(key);
    if (it == values.end()) {
        ok = db.Delete(key, &error);
    } else {
        const Value& v = it->second;
        switch (TypeOfValue(v)) {
            case PrefType::Int: ok = db.SetInt(key, std::get<int>(v), &error); break;
            case PrefType::Float: ok = db.SetFloat(key, std::get<float>(v), &error); break;
            case PrefType::String: ok = db.SetText(key, std::get<std::string>(v), &error); break;
        }
    }
    if (!ok && !writeFailing) {
        // One line per run of failures, not one per frame.
        log::Error("Preferences: cannot write " + Quoted(key) + " to " + db.describe() + ": " +
                   error + "; keeping unsaved values in memory and retrying");
    }
    writeFailing = !ok;
    return ok;
}

void PreferencesStore::Impl::FlushUnsaved() {
    for (auto it = unsaved.begin(); it != unsaved.end();) {
        if (!Persist(*it)) return;
        it = unsaved.erase(it);
    }
}

void PreferencesStore::Impl::Write(const std::string& key, std::optional<Value> value) {
    std::lock_guard lock(mutex);
    if (value) values.insert_or_assign(key, std::move(*value));
    else values.erase(key);
    if (!unsaved.empty()) FlushUnsaved();
    if (!Persist(key)) unsaved.insert(key);
}

template <typename T>
T PreferencesStore::Impl::Get(const std::string& key, T def, PrefType asked) const {
    std::lock_guard lock(mutex);
    auto it = values.find(key);
    if (it == values.end()) return def;
    if (const T* v = std::get_if<T>(&it->second)) return *v;
    if (warnedKeys.insert(key).second)
        log::Warning("Preferences: key " + Quoted(key) + " is stored as " +
                     ToString(TypeOfValue(it->second)) + ", read as " + ToString(asked) +
                     "; reading the default");
    return def;
}

PreferencesStore::PreferencesStore(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

PreferencesStore::~PreferencesStore() {
    std::lock_guard lock(impl_->mutex);
    if (!impl_->unsaved.empty() && impl_->db.isOpen()) impl_->FlushUnsaved();
    if (!impl_->unsaved.empty() && !impl_->path.empty())
        log::Error("Preferences: " + std::to_string(impl_->unsaved.size()) +
                   " values could not be written to '" + impl_->path + "'");
}

std::unique_ptr<PreferencesStore> PreferencesStore::OpenInMemory() {
    auto impl = std::make_unique<Impl>();
    std::string error;
    // Without even an in-memory database the value table alone carries the store.
    if (!impl->db.Open(":memory:", &error))
        log::Error("Preferences: cannot create a database in memory: " + error);
    return std::unique_ptr<PreferencesStore>(new PreferencesStore(std::move(impl)));
}

std::unique_ptr<PreferencesStore> PreferencesStore::Open(const std::string& path,
                                                         std::string* error) {
    auto impl = std::make_unique<Impl>();
    std::string why;
    if (prefs::OpenOrRecover(path, impl->db, &why)) {
        impl->path = path;
        impl->Load();
        if (error) *error = why;  // non-empty when a damaged file was moved aside
        return std::unique_ptr<PreferencesStore>(new PreferencesStore(std::move(impl)));
    }
    log::Error("Preferences: working in memory, nothing set in this run will be kept (" + why +
               ")");
    if (error) *error = why;
    return OpenInMemory();
}

void PreferencesStore::SetInt(const std::string& key, int value) { impl_->Write(key, value); }

void PreferencesStore::SetFloat(const std::string& key, float value) { impl_->Write(key, value); }

void PreferencesStore::SetString(const std::string& key, const std::string& value) {
    impl_->Write(key, value);
}

int PreferencesStore::GetInt(const std::string& key, int def) const {
    return impl_->Get<int>(key, def, PrefType::Int);
}

float PreferencesStore::GetFloat(const std::string& key, float def) const {
    return impl_->Get<float>(key, def, PrefType::Float);
}

std::string PreferencesStore::GetString(const std::string& key, std::string def) const {
    return impl_->Get<std::string>(key, std::move(def), PrefType::String);
}

bool PreferencesStore::HasKey(const std::string& key) const {
    std::lock_guard lock(impl_->mutex);
    return impl_->values.count(key) != 0;
}

std::optional<PrefType> PreferencesStore::TypeOf(const std::string& key) const {
    std::lock_guard lock(impl_->mutex);
    auto it = impl_->values.find(key);
    if (it == impl_->values.end()) return std::nullopt;
    return TypeOfValue(it->second);
}

void PreferencesStore::DeleteKey(const std::string& key) { impl_->Write(key, std::nullopt); }

void PreferencesStore::DeleteAll() {
    std::lock_guard lock(impl_->mutex);
    Impl& s = *impl_;
    // Remember what was there: if the clear fails, each key is retried as a delete.
    for (const auto& [key, value] : s.values) s.unsaved.insert(key);
    s.values.clear();
    s.warnedKeys.clear();
    std::string error;
    if (s.db.isOpen() && s.db.DeleteAll(&error)) {
        s.unsaved.clear();
        s.writeFailing = false;
        return;
    }
    if (s.db.isOpen())
        log::Error("Preferences: cannot clear " + s.db.describe() + ": " + error +
                   "; retrying key by key");
    else
        s.unsaved.clear();
}

bool PreferencesStore::Save() {
    std::lock_guard lock(impl_->mutex);
    impl_->FlushUnsaved();
    if (!impl_->unsaved.empty()) return false;
    if (impl_->path.empty()) return true;
    std::string error;
    if (!impl_->db.Checkpoint(&error)) {
        log::Error("Preferences: cannot write out " + impl_->db.describe() + ": " + error);
        return false;
    }
    return true;
}

const std::string& PreferencesStore::path() const { return impl_->path; }

bool PreferencesStore::inMemory() const { return impl_->path.empty(); }

}  // namespace engine
