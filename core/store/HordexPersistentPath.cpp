#include "core/store/HordexPersistentPath.h"

#include "core/store/HordexUtils.h"
#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/platform/Files.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <system_error>
#include <thread>

namespace Zendrix::Hordex {

// One worker thread per store, started on the first SaveAsync, writing jobs in the order they
// were queued; so an older table can never land on top of a newer one.
class HordexPersistentPath::Writer {
public:
    using Done = std::function<void(bool ok, std::string error)>;

    ~Writer() {
        {
            std::lock_guard guard(lock_);
            stopping_ = true;
        }
        wake_.notify_all();
        if (thread_.joinable()) thread_.join();
    }

    void Submit(std::string path, std::vector<std::uint8_t> bytes, Done done) {
        Job job{std::move(path), std::move(bytes), std::move(done)};
        std::unique_lock guard(lock_);
        if (!thread_.joinable()) thread_ = StartThread();
        if (!thread_.joinable()) {
            // No thread could be started: write on the caller's thread rather than lose the save.
            guard.unlock();
            Write(job);
            return;
        }
        jobs_.push_back(std::move(job));
        ++pending_;
        guard.unlock();
        wake_.notify_all();
    }

    // Returns once every job queued so far has been written.
    void WaitIdle() {
        std::unique_lock guard(lock_);
        idle_.wait(guard, [this] { return pending_ == 0; });
    }

private:
    struct Job {
        std::string path;
        std::vector<std::uint8_t> bytes;
        Done done;
    };

    void Run() {
        std::unique_lock guard(lock_);
        for (;;) {
            wake_.wait(guard, [this] { return stopping_ || !jobs_.empty(); });
            if (jobs_.empty()) return;  // stopping, and every job is written
            Job job = std::move(jobs_.front());
            jobs_.pop_front();
            guard.unlock();
            Write(job);
            guard.lock();
            if (--pending_ == 0) idle_.notify_all();
        }
    }

    std::thread StartThread() {
        try {
            return std::thread([this] { Run(); });
        } catch (const std::system_error& e) {
            engine::log::Warning(std::string("Hordex : cannot start the save thread: ") + e.what());
            return {};
        }
    }

    static void Write(Job& job) {
        std::string error;
        bool ok = engine::files::WriteAllBytesAtomic(job.path, job.bytes, &error);
        job.done(ok, std::move(error));
    }

    std::mutex lock_;
    std::condition_variable wake_;
    std::condition_variable idle_;
    std::deque<Job> jobs_;
    std::size_t pending_ = 0;
    bool stopping_ = false;
    std::thread thread_;
};

std::unique_ptr<HordexPersistentPath> HordexPersistentPath::Open(const std::string& id,
                                                                 ErrorListener onError) {
    auto store = std::make_unique<HordexPersistentPath>(id, HordexLocation::PersistentPath);
    store->AddErrorListener(std::move(onError));
    std::string reason;
    if (!HordexUtils::IsValidId(id, &reason)) {
        store->ReportFailure("refused store id '" + id + "': " + reason +
                             "; the store is kept in memory only");
        return store;
    }
    store->path_ = HordexUtils::GetPersistentPath(id);
    engine::log::Info("Hordex : Save file path: " + store->path_);
    auto bytes = HordexUtils::ReadFromDisk(store->path_);
    if (!bytes) {
        engine::log::Warning("Hordex : cannot read '" + store->path_ + "'.");
        store->RaiseError(HordexError::CorruptedFile);
        return store;
    }
    store->Load(*bytes);
    return store;
}

HordexPersistentPath::HordexPersistentPath(std::string id, HordexLocation location)
    : Hordex(std::move(id), location),
      writer_(std::make_unique<Writer>()),
      self_(std::make_shared<HordexPersistentPath*>(this)) {}

HordexPersistentPath::~HordexPersistentPath() {
    *self_ = nullptr;
    writer_.reset();  // joins the worker after its last write
}

void HordexPersistentPath::WaitForPendingWrites() { writer_->WaitIdle(); }

void HordexPersistentPath::ReportFailure(const std::string& error) {
    engine::log::Error("Hordex : " + error);
    RaiseError(HordexError::Unknown);
}

bool HordexPersistentPath::Save() {
    if (path_.empty()) {
        ReportFailure("'" + id() + "' has no file; nothing is saved");
        return false;
    }
    auto bytes = ToEncryptedBytes();
    if (bytes.empty()) return false;
    // A SaveAsync still in the queue holds an older table; it must land first.
    writer_->WaitIdle();
    std::string error;
    if (!engine::files::WriteAllBytesAtomic(path_, bytes, &error)) {
        ReportFailure("cannot save '" + id() + "': " + error);
        return false;
    }
    return true;
}

void HordexPersistentPath::SaveAsync(SaveCompleted onCompleted) {
    if (path_.empty()) {
        ReportFailure("'" + id() + "' has no file; nothing is saved");
        return;
    }
    auto bytes = ToEncryptedBytes();
    if (bytes.empty()) return;
    std::weak_ptr<HordexPersistentPath*> self = self_;
    writer_->Submit(path_, std::move(bytes),
                    [self, onCompleted = std::move(onCompleted)](bool ok, std::string error) {
                        // On the worker thread: hand the outcome to the main thread.
                        engine::MainThread::Post([self, onCompleted, ok, error = std::move(error)] {
                            auto alive = self.lock();
                            if (!alive || !*alive) return;
                            HordexPersistentPath& store = **alive;
                            if (!ok) {
                                store.ReportFailure("cannot save '" + store.id() + "': " + error);
                                return;
                            }
                            HordexUtils::SafeInvoke<Hordex&>(onCompleted, store);
                        });
                    });
}

}  // namespace Zendrix::Hordex
