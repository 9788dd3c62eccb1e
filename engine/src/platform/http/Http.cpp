/*
 * Fetches a web address with libcurl on a background thread and hands the result to a callback
 * through MainThread::Post. The address is checked before a thread is started: https to a named
 * host passes, and plain http passes just for the loopback names. A refused address is answered
 * through the same post, so callers handle one kind of reply. The body is delivered only for a 2xx
 * status; other outcomes carry an error text.
 */
#include "engine/platform/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <mutex>
#include <thread>
#include <utility>

#include "engine/core/MainThread.h"

namespace engine::http {

namespace {

std::string Lower(std::string s) {
    // The character is taken as unsigned because std::tolower is undefined for negative values.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return s;
}

// The scheme and the host of URL ("" when it has none).
std::pair<std::string, std::string> SchemeAndHost(const std::string& url) {
    const auto sep = url.find("://");
    if (sep == std::string::npos) return {};
    const std::string scheme = Lower(url.substr(0, sep));
    std::string rest = url.substr(sep + 3);
    rest = rest.substr(0, rest.find_first_of("/?#"));
    // What precedes the last '@' is user information, not the host: "localhost@other" has the host
    // "other".
    if (const auto at = rest.rfind('@'); at != std::string::npos) rest = rest.substr(at + 1);
    std::string host;
    if (!rest.empty() && rest.front() == '[') {
        // A bracketed IPv6 host contains colons, so it is cut after the bracket instead:
        // "[::1]:8080" gives "[::1]".
        host = rest.substr(0, rest.find(']') == std::string::npos ? rest.size() : rest.find(']') + 1);
    } else {
        host = rest.substr(0, rest.find(':'));
    }
    return {scheme, Lower(host)};
}

struct Transfer {
    std::string body;
    std::size_t cap = 0;
    bool tooLarge = false;
};

std::size_t OnData(char* data, std::size_t size, std::size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    const std::size_t n = size * count;
    // Checked before appending, so the body never grows past the cap.
    if (t->body.size() + n > t->cap) {
        t->tooLarge = true;
        return 0;  // makes curl stop with a write error
    }
    t->body.append(data, n);
    return n;
}

long Millis(double seconds) { return seconds <= 0.0 ? 1L : static_cast<long>(seconds * 1000.0); }

Response Fetch(const std::string& url, const Options& options) {
    static std::once_flag init;
    // The global setup must run once before the first handle is made, even when several fetches
    // start together.
    std::call_once(init, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    Response response;
    CURL* curl = curl_easy_init();
    if (!curl) {
        response.error = "cannot start a web request";
        return response;
    }
    Transfer transfer;
    transfer.cap = options.maxBodyBytes;
    char errorText[CURL_ERROR_SIZE] = {};
    curl_easy_setopt(curl, CURLOPT_URL, url.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, "https,http");
    // Redirects are not followed, since their target would not have passed IsAllowedUrl. A 302
    // ends as the error "HTTP 302".
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps curl from using signals for timeouts, which do not mix with worker threads.
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, Millis(options.connectTimeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, Millis(options.totalTimeoutSeconds));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!options.caFile.empty()) curl_easy_setopt(curl, CURLOPT_CAINFO, options.caFile.c_str());
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, &OnData);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorText);
    const CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &response.status);
    curl_easy_cleanup(curl);
    // Tested first, because curl reports the stop made by OnData as a mere write error.
    if (transfer.tooLarge) {
        response.error = "the answer is larger than " + std::to_string(options.maxBodyBytes) + " bytes";
    } else if (code != CURLE_OK) {
        // The buffer stays empty when curl has no details to add, so the general text for the code
        // stands in.
        response.error = errorText[0] ? std::string(errorText) : std::string(curl_easy_strerror(code));
        if (code == CURLE_OPERATION_TIMEDOUT) response.error = "timed out: " + response.error;
    } else if (response.status < 200 || response.status > 299) {
        response.error = "HTTP " + std::to_string(response.status);
    } else {
        response.ok = true;
        response.body = std::move(transfer.body);
    }
    return response;
}

}  // namespace

bool IsAllowedUrl(const std::string& url) {
    const auto [scheme, host] = SchemeAndHost(url);
    if (host.empty()) return false;
    if (scheme == "https") return true;
    return scheme == "http" && (host == "127.0.0.1" || host == "localhost" || host == "[::1]");
}

void Get(const std::string& url, const Options& options, std::function<void(const Response&)> onDone) {
    if (!IsAllowedUrl(url)) {
        Response refused;
        refused.error = "refused address (https only, or http on the loopback address)";
        MainThread::Post([onDone = std::move(onDone), refused] {
            if (onDone) onDone(refused);
        });
        return;
    }
    // The address and options are copied into the thread, because the caller's references may be
    // gone before the fetch ends.
    std::thread([url, options, onDone = std::move(onDone)]() mutable {
        Response response = Fetch(url, options);
        MainThread::Post([onDone = std::move(onDone), response = std::move(response)] {
            if (onDone) onDone(response);
        });
    }).detach();
}

}  // namespace engine::http
