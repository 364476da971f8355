/*
 * Serves HTTP over plain sockets for tests: one thread accepts connections and starts another for
 * each, which reads a request, asks the answer function and writes the reply. Every wait is cut
 * into short pieces so that `_isStopping`, which the destructor sets, ends all threads soon. The
 * answer function runs on the connection threads, so two calls to it may overlap.
 * `AnswerAsIdentityService` can serve as such a function.
 */
#include "support/LoopbackPeer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <vector>

namespace Testing {
namespace {

int ListenOnLoopback(int& port) {
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    // The port in `address` is still zero here, which asks the system for a free one; getsockname
    // then writes the chosen port back into `address`. The `||` chain stops at the first step that
    // fails.
    if (listener < 0 || bind(listener, reinterpret_cast<sockaddr*>(&address), size) != 0 || listen(listener, 64) != 0 ||
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        throw std::runtime_error("The loopback peer cannot listen.");
    port = ntohs(address.sin_port);
    return listener;
}

// Also true when the other side has hung up; the read that follows then returns 0. A timeout and
// an interrupted poll both give false, and the callers simply ask again.
bool IsReadable(int socket, int milliseconds) {
    pollfd watched{.fd = socket, .events = POLLIN, .revents = 0};
    return poll(&watched, 1, milliseconds) > 0;
}

// The name must match in case and be followed by a colon and one space. For "Content-Length: 12"
// at the start, the value begins at 0 + 14 + 2 = 16. The last header has no line end after it, as
// the callers cut the head there; the length is then huge and substr stops at the end of the text.
std::string HeaderValue(const std::string& head, const std::string& name) {
    const std::size_t start = head.find(name + ": ");
    if (start == std::string::npos)
        return {};
    const std::size_t value = start + name.size() + 2;
    return head.substr(value, head.find("\r\n", value) - value);
}

/// The second word of "GET /path HTTP/1.1".
std::string RequestPath(const std::string& text) {
    // In "GET /path HTTP/1.1" the spaces are at 3 and 9, so 9 - 3 - 1 = 5 characters are taken:
    // "/path".
    const std::size_t start = text.find(' ');
    if (start == std::string::npos)
        return {};
    return text.substr(start + 1, text.find(' ', start + 1) - start - 1);
}

} // namespace

LoopbackPeer::LoopbackPeer(Answer answer) : _answer(std::move(answer)), _socket(ListenOnLoopback(_port)) {
    _thread = std::thread([this] { Serve(); });
}

LoopbackPeer::~LoopbackPeer() {
    // Must come before the join, which would otherwise never return. `Serve` joins its connection
    // threads before it ends, so nothing uses the socket or this object any more when the socket
    // is closed.
    _isStopping = true;
    _thread.join();
    close(_socket);
}

std::string LoopbackPeer::DeadUrl() {
    int port = 0;
    // Binding finds a port that was free a moment ago; closing it at once leaves nobody to accept
    // there.
    close(ListenOnLoopback(port));
    return "http://127.0.0.1:" + std::to_string(port) + "/";
}

void LoopbackPeer::Serve() {
    std::vector<std::thread> connections;
    while (!_isStopping) {
        // The timeout brings the loop back to `_isStopping` at least every 50 milliseconds, even
        // if no client ever connects.
        if (!IsReadable(_socket, 50))
            continue;
        const int connection = accept4(_socket, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection >= 0)
            connections.emplace_back([this, connection] { Reply(connection); });
    }
    for (std::thread& connection : connections)
        connection.join();
}

void LoopbackPeer::Reply(int connection) {
    std::string text;
    char buffer[4096];
    // Bounds the wait for a client that stalls. If the head has arrived by then, the request is
    // still answered, with as much of the body as came.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::size_t headEnd = std::string::npos;
    std::size_t length = 0;
    while (!_isStopping && std::chrono::steady_clock::now() < deadline) {
        // The 4 is the blank line "\r\n\r\n" after the head. With a head of 60 bytes and a body of
        // 12, the request is complete at 76 bytes.
        if (headEnd != std::string::npos && text.size() >= headEnd + 4 + length)
            break;
        if (!IsReadable(connection, 50))
            continue;
        const ssize_t count = read(connection, buffer, sizeof buffer);
        if (count <= 0)
            break;
        text.append(buffer, static_cast<std::size_t>(count));
        // The whole text is searched, not just the new piece, because the blank line may be split
        // between two reads.
        if (headEnd == std::string::npos && (headEnd = text.find("\r\n\r\n")) != std::string::npos) {
            const std::string value = HeaderValue(text.substr(0, headEnd), "Content-Length");
            length = value.empty() ? 0 : std::stoul(value);
        }
    }
    // A connection that ends before its head is complete is neither counted nor answered.
    if (headEnd != std::string::npos) {
        ++_requests;
        const PeerRequest request{.path = RequestPath(text),
                                  .target = HeaderValue(text.substr(0, headEnd), "X-Amz-Target"),
                                  .body = text.substr(headEnd + 4)};
        const PeerReply answer = _answer(request);
        if (answer.status != 200 || !answer.body.empty()) {
            const std::string reply =
                "HTTP/1.1 " + std::to_string(answer.status) + (answer.status == 200 ? " OK" : " Refused") +
                "\r\nContent-Type: application/x-amz-json-1.1\r\nContent-Length: " +
                std::to_string(answer.body.size()) + "\r\nConnection: close\r\n\r\n" + answer.body;
            [[maybe_unused]] const ssize_t written = write(connection, reply.data(), reply.size());
        } else {
            // Holds the connection open and silent, so that a client can run into its own timeout.
            while (!_isStopping)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    close(connection);
}

std::string AnswerAsIdentityService(const PeerRequest& request) {
    if (request.target == "AWSCognitoIdentityService.GetId")
        return R"({"IdentityId":"eu-west-1:0f6a3b2c-test"})";
    if (request.target == "AWSCognitoIdentityService.GetCredentialsForIdentity") {
        // An hour ahead, so that the keys do not expire during a test. The reply carries it as
        // whole seconds since the epoch.
        const auto expiry = std::chrono::system_clock::now() + std::chrono::hours(1);
        const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(expiry.time_since_epoch()).count();
        return R"({"IdentityId":"eu-west-1:0f6a3b2c-test","Credentials":{"AccessKeyId":"ASIAPEER",)"
               R"("SecretKey":")" +
               std::string(kPeerSecretKey) + R"(","SessionToken":")" + kPeerSessionToken + R"(","Expiration":)" +
               std::to_string(seconds) + "}}";
    }
    // As a peer's answer this string becomes a reply with status 200, so only the body tells of
    // the error.
    return R"({"__type":"UnknownOperationException"})";
}

} // namespace Testing
