#pragma once
// The file store: the stored bytes are the whole content of "{persistent data folder}/{id}.hordex".
// Saves replace the file atomically, so a crash during a save leaves the previous file whole.

#include "core/store/Hordex.h"

#include <memory>
#include <string>

namespace Zendrix::Hordex {

class HordexPersistentPath : public Hordex {
public:
    // The opening steps of Hordex::PersistentPath: build and log the path, read the file,
    // register ON_ERROR, load the table.
    static std::unique_ptr<HordexPersistentPath> Open(const std::string& id, ErrorListener onError);

    // A store with an empty table that has not read anything yet.
    HordexPersistentPath(std::string id, HordexLocation location);
    // Waits for writes still running (a save in flight is finished, not cut); completions not
    // yet delivered are dropped.
    ~HordexPersistentPath() override;

    bool Save() override;
    void SaveAsync(SaveCompleted onCompleted) override;

    // Returns once every SaveAsync queued so far has been written; their completions are still
    // delivered on the main thread. For the quit path and tests.
    void WaitForPendingWrites();

    // The file's path, or "" when the id was refused.
    const std::string& path() const { return path_; }

private:
    class Writer;

    // Reports a refused id or a failed write: logged as an error, Unknown to the listeners.
    void ReportFailure(const std::string& error);

    std::string path_;
    std::unique_ptr<Writer> writer_;
    // Read by completions posted to the main thread: null once the store is gone.
    std::shared_ptr<HordexPersistentPath*> self_;
};

}  // namespace Zendrix::Hordex
