#pragma once

#include <atomic>
#include <functional>
#include <string>
#include <thread>
#include <utility>

namespace Testing {

/// One HTTP request as the peer read it.
struct PeerRequest {
    /// Of the request line, such as "/bundles/Linux".
    std::string path;
    /// The "X-Amz-Target" header.
    std::string target;
    std::string body;
};

/// What the peer answers: a body with its status.
struct PeerReply {
    /// A plain answer, with status 200.
    PeerReply(std::string body) : body(std::move(body)) {}
    PeerReply(int status, std::string body) : status(status), body(std::move(body)) {}

    int status = 200;
    std::string body;
};

/// A small HTTP server on 127.0.0.1 and a free port, for one test. Each connection gets one answer from `answer`,
/// or none while `answer` returns an empty body with status 200, until the peer stops. It stops when it is destroyed.
class LoopbackPeer {
public:
    /// The status line and headers are added to the body that `answer` returns.
    using Answer = std::function<PeerReply(const PeerRequest&)>;

    explicit LoopbackPeer(Answer answer);
    LoopbackPeer(const LoopbackPeer&) = delete;
    ~LoopbackPeer();

    std::string url() const { return "http://127.0.0.1:" + std::to_string(_port) + "/"; }
    int requestCount() const { return _requests; }

    /// A loopback address on which nothing listens.
    static std::string DeadUrl();

private:
    void Serve();
    void Reply(int connection);

    Answer _answer;
    /// Before the socket, which sets it.
    int _port = 0;
    int _socket = -1;
    std::atomic<int> _requests = 0;
    std::atomic<bool> _isStopping = false;
    std::thread _thread;
};

/// An identity service that hands out the keys below for every identity of any pool.
std::string AnswerAsIdentityService(const PeerRequest& request);

inline constexpr const char* kPeerSecretKey = "peer-secret-7Hq2vX";
inline constexpr const char* kPeerSessionToken = "peer-session-token-9Lw4zN";

} // namespace Testing
