#pragma once

#include "engine/core/Tasks.h"

#include <string>
#include <utility>
#include <vector>

/// Requests over HTTP and HTTPS. They run on a thread of their own, many at once, so that none holds up the main
/// thread or the workers. Certificates are always verified, and redirects are not followed.
namespace Engine::Http {

struct Request {
    std::string method = "POST";
    std::string url;
    /// Name and value. Never logged.
    std::vector<std::pair<std::string, std::string>> headers;
    std::string body;
    /// Of the whole exchange, and of making the connection, in seconds.
    double timeoutSeconds = 10;
    double connectTimeoutSeconds = 5;
};

struct Response {
    /// 0 when no answer came.
    long status = 0;
    std::string body;
    /// Why no answer came; empty when one did, whatever its status.
    std::string error;

    bool isAnswered() const { return error.empty(); }
    bool isSuccess() const { return isAnswered() && status >= 200 && status < 300; }
};

/// The largest answer taken, in bytes. A longer one is an error.
inline constexpr std::size_t kMaxResponseSize = 16 << 20;

/// Never fails: a request that gets no answer completes with its `error`, on the requests' thread.
Task<Response> Send(Request request);

/// Cancels what is in flight and joins the thread, as the program ends. Requests in flight then, and any made later,
/// complete with an error. Main thread only.
void Shutdown();

} // namespace Engine::Http
