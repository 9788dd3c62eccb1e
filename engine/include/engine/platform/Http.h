#pragma once
// Web requests: HTTP GET on a worker thread, the answer handed back on the main thread.
//
// Only https addresses are fetched, except on the loopback address (127.0.0.1, ::1, localhost),
// where plain http is allowed too; redirects are not followed. TLS certificates and host names
// are always verified (against the system's authorities, or CA_FILE when given). The connect
// and total time-outs and the body size cap always apply: a request that exceeds one fails with
// an error text, it never hangs and never grows without bound.
//
// ON_DONE runs exactly once, on the main thread, at the start of a frame (engine::MainThread),
// never inside Get. It must not assume that the object which asked still exists: hold a Ref.

#include <cstddef>
#include <functional>
#include <string>

namespace engine::http {

struct Options {
    // Seconds to establish the connection (TLS handshake included).
    double connectTimeoutSeconds = 10.0;
    // Seconds for the whole request, from the start to the last byte.
    double totalTimeoutSeconds = 20.0;
    // Largest body accepted, in bytes; a longer one fails the request.
    std::size_t maxBodyBytes = 256 * 1024;
    // A PEM file of trusted authorities instead of the system's (tests with their own certificate).
    std::string caFile;
};

struct Response {
    // A 2xx answer whose body arrived whole.
    bool ok = false;
    // The HTTP status, 0 when no answer came.
    long status = 0;
    std::string body;
    // Why it failed (empty when ok): a refused address, a time-out, a TLS failure, "HTTP 404", ...
    std::string error;
};

// Starts the request. A refused address answers (still on the main thread, at the next frame)
// without touching the network.
void Get(const std::string& url, const Options& options, std::function<void(const Response&)> onDone);

// True when URL may be fetched under the rule above.
bool IsAllowedUrl(const std::string& url);

}  // namespace engine::http
