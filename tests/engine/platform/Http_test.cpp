// Web requests against a local HTTPS server on the loopback address, with a certificate made when
// the test starts: answers, error statuses, the body cap, the total time-out, certificate checks,
// and the address rule.

#include "engine/platform/Http.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>
#include <openssl/x509v3.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <chrono>
#include <cstdio>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/TempDir.h"

namespace engine::http {
namespace {

// A self-signed certificate for 127.0.0.1, written as PEM files in a temporary folder.
class TestCertificate {
public:
    // Everything the signature covers, from version to extensions, has to be set before X509_sign;
    // a later change would make the signature invalid. Only the certificate goes to disk, for the
    // client to trust. The key stays in memory and is handed to the server directly.
    TestCertificate() {
        key_ = EVP_EC_gen("P-256");
        cert_ = X509_new();
        // The version field counts from zero, so 2 means X.509 v3, the version that allows
        // extensions.
        X509_set_version(cert_, 2);
        ASN1_INTEGER_set(X509_get_serialNumber(cert_), 1);
        // Valid from one minute ago, so that rounding or a small clock step cannot make it "not
        // yet valid", until an hour from now.
        X509_gmtime_adj(X509_getm_notBefore(cert_), -60);
        X509_gmtime_adj(X509_getm_notAfter(cert_), 3600);
        X509_set_pubkey(cert_, key_);
        X509_NAME* name = X509_get_subject_name(cert_);
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1, 0);
        // Issuer and subject are the same name, which together with signing by its own key makes
        // the certificate self-signed.
        X509_set_issuer_name(cert_, name);
        X509V3_CTX ctx;
        X509V3_set_ctx_nodb(&ctx);
        X509V3_set_ctx(&ctx, cert_, cert_, nullptr, nullptr, 0);
        // Clients match an IP address against the alternative name, and CA:TRUE lets the
        // certificate serve as its own trust anchor when loaded as a CA file.
        for (auto [nid, value] : {std::pair{NID_subject_alt_name, "IP:127.0.0.1"}, std::pair{NID_basic_constraints, "critical,CA:TRUE"}}) {
            X509_EXTENSION* ext = X509V3_EXT_conf_nid(nullptr, &ctx, nid, value);
            X509_add_ext(cert_, ext, -1);
            // X509_add_ext stores a copy, so the extension made here still has to be freed.
            X509_EXTENSION_free(ext);
        }
        X509_sign(cert_, key_, EVP_sha256());
        FILE* f = std::fopen(certPath().c_str(), "w");
        PEM_write_X509(f, cert_);
        std::fclose(f);
    }
    ~TestCertificate() {
        X509_free(cert_);
        EVP_PKEY_free(key_);
    }
    std::string certPath() const { return dir_.Sub("cert.pem"); }
    // Lent pointers: this object keeps ownership and frees both in its destructor.
    X509* cert() const { return cert_; }
    EVP_PKEY* key() const { return key_; }

private:
    TempDir dir_{"hoverfire-http"};
    EVP_PKEY* key_ = nullptr;
    X509* cert_ = nullptr;
};

// Answers every request by its path: /ok, /missing (404), /big (a body of 64 KiB), /slow (waits
// 1.2 s before answering).
class LoopbackServer {
public:
    // The socket is bound and listening, and port_ is filled in, before the thread starts. Url is
    // therefore right as soon as the constructor returns, and a client that connects before accept
    // runs waits in the backlog.
    explicit LoopbackServer(const TestCertificate& cert) {
        // A client that gave up closes its end; writing to it must not end the test program.
        std::signal(SIGPIPE, SIG_IGN);
        ctx_ = SSL_CTX_new(TLS_server_method());
        SSL_CTX_use_certificate(ctx_, cert.cert());
        SSL_CTX_use_PrivateKey(ctx_, cert.key());
        fd_ = socket(AF_INET, SOCK_STREAM, 0);
        // The port is left at zero so that the system picks a free one; getsockname reads it back.
        // Test runs side by side then do not fight over a port.
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
        listen(fd_, 8);
        socklen_t len = sizeof addr;
        getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
        port_ = ntohs(addr.sin_port);
        thread_ = std::thread([this] { Serve(); });
    }
    // The order matters. The accepting thread is joined first because it adds to answering_; after
    // that the vector no longer changes and can be walked without a lock. The context goes last,
    // since answers still running use it.
    ~LoopbackServer() {
        stop_ = true;
        // On Linux this wakes a thread blocked in accept, which then returns an error and ends
        // Serve. Closing the descriptor alone need not wake it.
        shutdown(fd_, SHUT_RDWR);
        close(fd_);
        thread_.join();
        for (std::thread& t : answering_) t.join();
        SSL_CTX_free(ctx_);
    }
    std::string Url(const std::string& path) const { return "https://127.0.0.1:" + std::to_string(port_) + path; }

private:
    void Serve() {
        while (!stop_) {
            const int client = accept(fd_, nullptr, nullptr);
            if (client < 0) return;
            // One thread per connection, so a slow answer does not hold up the next client. The
            // descriptor is captured by value because the local ends with this round of the loop.
            answering_.emplace_back([this, client] { Answer(client); });
        }
    }
    void Answer(int client) {
        SSL* ssl = SSL_new(ctx_);
        SSL_set_fd(ssl, client);
        // The handshake fails when the client rejects the certificate; then nothing is sent and
        // only the clean-up below runs.
        if (SSL_accept(ssl) == 1) {
            std::string request;
            char buffer[1024];
            // One read may return just part of the request, so reading goes on to the blank line
            // that ends the headers. A GET has no body to wait for.
            while (request.find("\r\n\r\n") == std::string::npos) {
                const int n = SSL_read(ssl, buffer, sizeof buffer);
                if (n <= 0) break;
                request.append(buffer, static_cast<std::size_t>(n));
            }
            std::string status = "200 OK", body = "hello";
            // The comma joins both assignments into one statement, so both depend on the if.
            if (request.starts_with("GET /missing")) status = "404 Not Found", body = "none";
            if (request.starts_with("GET /big")) body.assign(64 * 1024, 'x');
            if (request.starts_with("GET /slow")) std::this_thread::sleep_for(std::chrono::milliseconds(1200));
            const std::string reply = "HTTP/1.1 " + status + "\r\nContent-Length: " + std::to_string(body.size()) +
                                      "\r\nConnection: close\r\n\r\n" + body;
            SSL_write(ssl, reply.data(), static_cast<int>(reply.size()));
            SSL_shutdown(ssl);
        }
        SSL_free(ssl);
        // SSL_free leaves a descriptor given through SSL_set_fd open, so it is closed here.
        close(client);
    }

    SSL_CTX* ctx_ = nullptr;
    int fd_ = -1;
    int port_ = 0;
    std::atomic<bool> stop_{false};
    std::thread thread_;
    // Joined before the server goes, so a slow answer never outlives its test.
    std::vector<std::thread> answering_;
};

class HttpTest : public ::testing::Test {
protected:
    HttpTest() { world.MakeCurrent(); }
    // Steps the world until the answer of URL arrives (at most ten seconds of real time).
    Response Fetch(const std::string& url, Options options) {
        std::optional<Response> answer;
        const auto mainThread = std::this_thread::get_id();
        bool onMainThread = false;
        Get(url, options, [&](const Response& r) {
            answer = r;
            onMainThread = std::this_thread::get_id() == mainThread;
        });
        // The callback must wait for a later step of the world, even when the request is refused
        // at once, so callers can finish their own set-up after Get returns.
        EXPECT_FALSE(answer) << "answered inside Get";
        // 2000 rounds of 5 ms make the ten seconds. World time moves 0.005 s a round, about in
        // step with the sleep.
        for (int i = 0; i < 2000 && !answer; ++i) {
            world.Step(0.005f);
            if (!answer) std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_TRUE(onMainThread);
        // If nothing came, a failed response with its own text is returned, so the caller's checks
        // fail with a readable message.
        return answer.value_or(Response{false, 0, {}, "no answer"});
    }
    // Being self-signed, the certificate file is its own authority, so naming it as the CA file is
    // enough for the client to accept the server.
    Options Trusting() const {
        Options o;
        o.caFile = cert.certPath();
        return o;
    }

    World world;
    // Declared before server, whose constructor needs it; members are built in this order and
    // destroyed in reverse.
    TestCertificate cert;
    LoopbackServer server{cert};
};

TEST_F(HttpTest, AnswersEachOutcomeOnTheMainThread) {
    struct Case {
        const char* path;
        bool ok;
        long status;
        const char* errorPart;
    };
    // With the options below, /big sends 65536 bytes against a cap of 1000, and /slow waits 1.2 s
    // against 0.3 s. The status is still 200 for /big because the headers had arrived, but 0 for
    // /slow, where no answer had.
    const Case cases[] = {
        {"/ok", true, 200, ""},
        {"/missing", false, 404, "HTTP 404"},
        {"/big", false, 200, "larger than 1000 bytes"},
        {"/slow", false, 0, "timed out"},
    };
    for (const Case& c : cases) {
        Options o = Trusting();
        o.maxBodyBytes = 1000;
        o.totalTimeoutSeconds = 0.3;
        const Response r = Fetch(server.Url(c.path), o);
        EXPECT_EQ(r.ok, c.ok) << c.path << ": " << r.error;
        EXPECT_EQ(r.status, c.status) << c.path;
        // An empty errorPart is found at position 0, so this check says nothing about the
        // successful case.
        EXPECT_NE(r.error.find(c.errorPart), std::string::npos) << c.path << ": " << r.error;
        // A failed request hands over no body, not even the "none" sent with the 404 or the part
        // of /big that fitted.
        if (c.ok) EXPECT_EQ(r.body, "hello");
        else EXPECT_EQ(r.body, "");
    }
}

TEST_F(HttpTest, AnUntrustedCertificateFailsTheRequest) {
    // Same server and path as the successful case above; only the CA file is left out, so trust
    // alone decides the result.
    const Response r = Fetch(server.Url("/ok"), Options{});
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.empty());
    EXPECT_EQ(r.body, "");
}

TEST_F(HttpTest, OnlyHttpsOrTheLoopbackAddressIsFetched) {
    struct Case {
        const char* url;
        bool allowed;
    };
    const Case cases[] = {
        {"https://consent.example/getconfig/pubvendors", true},
        {"HTTPS://Example.com", true},
        {"http://example.com/", false},
        {"http://127.0.0.1:8080/x", true},
        {"http://localhost/x", true},
        {"http://[::1]:9/x", true},
        {"http://127.0.0.1.example.com/", false},
        {"http://user@127.0.0.1/", true},
        {"http://127.0.0.1@example.com/", false},
        {"ftp://example.com/file", false},
        {"file:///etc/passwd", false},
        {"not a url", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsAllowedUrl(c.url), c.allowed) << c.url;
    // Checks that Get applies the rule itself, and that the refusal arrives through the callback
    // like any other failure.
    const Response r = Fetch("http://example.com/", Options{});
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.error.find("refused"), std::string::npos);
}

}  // namespace
}  // namespace engine::http
