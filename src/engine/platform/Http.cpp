/*
 * Sends HTTP requests with libcurl from one background thread and answers each through a `Task`.
 * `Send` wraps the request in a `Transfer`, which passes through a queue guarded by the client's
 * mutex into the thread's own list, where it stays until curl is done with it. The thread starts
 * with the first request and sleeps in curl's poll until there is traffic or a wakeup. Failures
 * arrive in the response's `error`, and requests cut off by the shutdown or sent after it are
 * answered as cancelled.
 */
#include "engine/platform/Http.h"

#include <curl/curl.h>

#include <algorithm>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>

namespace Engine::Http {
namespace {

constexpr const char* kCancelled = "The request was cancelled, as the program ends.";

// Curl keeps raw pointers to the body, headers, error text and the transfer itself, so it must
// stay at one address until its handle has left the multi handle. That is why it is passed around
// by `unique_ptr`.
struct Transfer {
    Request request;
    TaskSource<Response> source;
    Response response;
    CURL* handle = nullptr;
    curl_slist* headers = nullptr;
    char errorText[CURL_ERROR_SIZE] = {};
    bool isTooLong = false;

    ~Transfer() {
        curl_slist_free_all(headers);
        if (handle)
            curl_easy_cleanup(handle);
    }
};

std::size_t Receive(char* data, std::size_t size, std::size_t count, void* user) {
    auto& transfer = *static_cast<Transfer*>(user);
    const std::size_t length = size * count;
    // Checked before appending, so the body never exceeds the limit. Returning less than `length`
    // makes curl abort the transfer, and the flag lets `Describe` give the real reason.
    if (transfer.response.body.size() + length > kMaxResponseSize) {
        transfer.isTooLong = true;
        return 0;
    }
    transfer.response.body.append(data, length);
    return length;
}

long Milliseconds(double seconds) {
    // Curl takes 0 as a request for its own default, so zero or less becomes 1 ms; 2.5 seconds
    // become 2500.
    return seconds <= 0 ? 1 : static_cast<long>(seconds * 1000);
}

/// False when curl refuses the request as it stands.
bool Prepare(Transfer& transfer) {
    transfer.handle = curl_easy_init();
    if (!transfer.handle)
        return false;
    CURL* const handle = transfer.handle;
    const Request& request = transfer.request;
    for (const auto& [name, value] : request.headers)
        transfer.headers = curl_slist_append(transfer.headers, (name + ": " + value).c_str());
    // Curl would otherwise add one, and wait for the server's leave to send the body.
    transfer.headers = curl_slist_append(transfer.headers, "Expect:");

    // Each result is folded into `isOk`, so a single refused option fails the whole request.
    bool isOk = curl_easy_setopt(handle, CURLOPT_URL, request.url.c_str()) == CURLE_OK;
    isOk &= curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
    isOk &= curl_easy_setopt(handle, CURLOPT_CUSTOMREQUEST, request.method.c_str()) == CURLE_OK;
    if (request.method != "GET") {
        // The explicit size lets the body contain zero bytes. Curl does not copy the body, which
        // therefore stays in the transfer.
        isOk &= curl_easy_setopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size())) ==
                CURLE_OK;
        isOk &= curl_easy_setopt(handle, CURLOPT_POSTFIELDS, request.body.c_str()) == CURLE_OK;
    }
    isOk &= curl_easy_setopt(handle, CURLOPT_HTTPHEADER, transfer.headers) == CURLE_OK;
    isOk &= curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L) == CURLE_OK;
    isOk &= curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L) == CURLE_OK;
    // A redirect is handed to the caller as the answer it is, with its own status.
    isOk &= curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 0L) == CURLE_OK;
    // Keeps curl from using signals for timeouts, which does not go with several threads.
    isOk &= curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L) == CURLE_OK;
    isOk &= curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, Milliseconds(request.timeoutSeconds)) == CURLE_OK;
    isOk &=
        curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(request.connectTimeoutSeconds)) == CURLE_OK;
    isOk &= curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, &Receive) == CURLE_OK;
    isOk &= curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer) == CURLE_OK;
    isOk &= curl_easy_setopt(handle, CURLOPT_ERRORBUFFER, transfer.errorText) == CURLE_OK;
    // Lets `Finish` get from curl's handle back to the transfer.
    isOk &= curl_easy_setopt(handle, CURLOPT_PRIVATE, &transfer) == CURLE_OK;
    return isOk;
}

std::string Describe(CURLcode code, const Transfer& transfer) {
    // Comes first because curl itself would only report a failed write.
    if (transfer.isTooLong)
        return "The answer is longer than the largest taken.";
    const std::string text = transfer.errorText[0] ? transfer.errorText : curl_easy_strerror(code);
    return "The request failed: " + text;
}

/// The thread with its curl handle, and the requests that wait for it to take them in.
struct Loop {
    CURLM* multi = curl_multi_init();
    // This and `isStopping` are shared with the callers' threads and touched only under the
    // client's mutex.
    std::deque<std::unique_ptr<Transfer>> queue;
    bool isStopping = false;
    std::thread thread;
};

class Client {
public:
    ~Client() { Stop(); }

    void Add(std::unique_ptr<Transfer> transfer) {
        const std::scoped_lock lock(_mutex);
        if (_isShutDown) {
            // No thread will take it any more, so it is answered here instead of leaving its task
            // waiting.
            transfer->source.Complete(Response{.error = kCancelled});
            return;
        }
        if (!_loop) {
            _loop = std::make_unique<Loop>();
            // The thread gets the plain pointer because `Stop` empties `_loop`, while the `Loop`
            // itself stays where it is until the thread has been joined.
            _loop->thread = std::thread([this, loop = _loop.get()] { Work(*loop); });
        }
        _loop->queue.push_back(std::move(transfer));
        // A wakeup sent before the thread reaches its poll is not lost: the next poll returns at
        // once.
        curl_multi_wakeup(_loop->multi);
    }

    void Stop() {
        std::unique_ptr<Loop> loop;
        {
            const std::scoped_lock lock(_mutex);
            _isShutDown = true;
            // Taking the loop out makes a second `Stop` return early, as the destructor's does
            // after `Shutdown`.
            loop = std::move(_loop);
            if (!loop)
                return;
            loop->isStopping = true;
            curl_multi_wakeup(loop->multi);
        }
        // Joined without the mutex, which `Work` still needs to see `isStopping`. The multi handle
        // may go only after the thread is done with it.
        loop->thread.join();
        curl_multi_cleanup(loop->multi);
    }

private:
    void Work(Loop& loop) {
        std::vector<std::unique_ptr<Transfer>> running;
        while (true) {
            std::deque<std::unique_ptr<Transfer>> added;
            bool isStopping = false;
            {
                const std::scoped_lock lock(_mutex);
                // Queue and flag are read under one lock. Nothing is queued once the flag is set,
                // so the last swap gets everything.
                added.swap(loop.queue);
                isStopping = loop.isStopping;
            }
            // Done even when stopping, so that late requests land in `running` and are cancelled
            // with the others below.
            for (auto& transfer : added)
                Start(loop.multi, std::move(transfer), running);
            if (isStopping)
                break;

            int active = 0;
            curl_multi_perform(loop.multi, &active);
            while (true) {
                int left = 0;
                CURLMsg* message = curl_multi_info_read(loop.multi, &left);
                if (!message)
                    break;
                // The message is not valid after its handle is removed, so `Finish` gets copies of
                // the handle and result.
                if (message->msg == CURLMSG_DONE)
                    Finish(loop.multi, message->easy_handle, message->data.result, running);
            }
            curl_multi_poll(loop.multi, nullptr, 0, 1000, nullptr);
        }
        for (auto& transfer : running) {
            curl_multi_remove_handle(loop.multi, transfer->handle);
            transfer->source.Complete(Response{.error = kCancelled});
        }
    }

    static void Start(CURLM* multi, std::unique_ptr<Transfer> transfer,
                      std::vector<std::unique_ptr<Transfer>>& running) {
        if (!Prepare(*transfer) || curl_multi_add_handle(multi, transfer->handle) != CURLM_OK) {
            transfer->source.Complete(Response{.error = "The request could not be made."});
            return;
        }
        running.push_back(std::move(transfer));
    }

    static void Finish(CURLM* multi, CURL* handle, CURLcode code, std::vector<std::unique_ptr<Transfer>>& running) {
        curl_multi_remove_handle(multi, handle);
        void* user = nullptr;
        curl_easy_getinfo(handle, CURLINFO_PRIVATE, &user);
        const auto found = std::ranges::find(running, user, [](const auto& transfer) { return transfer.get(); });
        if (found == running.end())
            return;
        // Held here until the function ends, since `handle` and the response are still needed; its
        // destructor then frees the handle.
        const std::unique_ptr<Transfer> transfer = std::move(*found);
        running.erase(found);
        // This means that an answer came, whatever its status: a 404 ends up here too, with its
        // body.
        if (code == CURLE_OK) {
            curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &transfer->response.status);
        } else {
            // Part of a body may have arrived before the failure, and it is not passed on.
            transfer->response.body.clear();
            transfer->response.error = Describe(code, *transfer);
        }
        transfer->source.Complete(std::move(transfer->response));
    }

    std::mutex _mutex;
    std::unique_ptr<Loop> _loop;
    bool _isShutDown = false;
};

Client& TheClient() {
    // Destroyed as the program exits, which stops the thread if `Shutdown` has not.
    static Client client;
    return client;
}

} // namespace

Task<Response> Send(Request request) {
    static std::once_flag initialized;
    // Curl's global setup must be finished before any handle is made, and `call_once` makes other
    // senders wait for it.
    std::call_once(initialized, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    auto transfer = std::make_unique<Transfer>();
    transfer->request = std::move(request);
    // Taken before the transfer is handed over, as it may be finished and gone by the time `Add`
    // returns.
    Task<Response> task = transfer->source.task();
    TheClient().Add(std::move(transfer));
    return task;
}

void Shutdown() {
    // Blocks until the thread has ended. Even if nothing was ever sent, later requests are turned
    // away.
    TheClient().Stop();
}

} // namespace Engine::Http
