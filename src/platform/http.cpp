#include "platform/http.h"

#include <curl/curl.h>
#include <fmt/core.h>

#include <atomic>
#include <list>
#include <stop_token>
#include <thread>

#include "base/per_run.h"
#include "platform/completions.h"
#include "platform/platform.h"

namespace fennick::Http {
namespace {

/// The longest that an exchange waits for its sockets at a time. The library's own time-outs and a stop cut it short.
constexpr int kLongestWaitMilliseconds = 1000;

/// What the library's callbacks share during one exchange.
struct Download {
    size_t maxBytes = 0;
    std::string body;
};

size_t Receive(char* bytes, size_t, size_t count, Download* download) {
    if (download->body.size() + count > download->maxBytes) return CURL_WRITEFUNC_ERROR;
    download->body.append(bytes, count);
    return count;
}

std::string Escape(CURL* curl, const std::string& text) {
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(curl, text.data(), static_cast<int>(text.size())), curl_free);
    return escaped ? escaped.get() : "";
}

std::string EncodeForm(CURL* curl, const HttpRequest& request) {
    std::string encoded;
    for (const auto& [name, value] : request.form) {
        encoded += fmt::format("{}{}={}", encoded.empty() ? "" : "&", Escape(curl, name), Escape(curl, value));
    }
    return encoded;
}

/// Runs the exchange until it ends or is stopped. The stop wakes the wait at once, whatever the exchange is waiting
/// for, so that the run can end without waiting for a server that never answers.
CURLcode Perform(CURL* curl, const std::stop_token& stop) {
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> handle(curl_multi_init(), curl_multi_cleanup);
    CURLM* const multi = handle.get();
    if (!multi || curl_multi_add_handle(multi, curl) != CURLM_OK) return CURLE_FAILED_INIT;
    CURLcode result = CURLE_ABORTED_BY_CALLBACK;
    {
        const std::stop_callback wake(stop, [multi] { curl_multi_wakeup(multi); });
        int running = 1;
        while (running > 0 && !stop.stop_requested()) {
            if (curl_multi_perform(multi, &running) != CURLM_OK) break;
            if (running > 0 && curl_multi_poll(multi, nullptr, 0, kLongestWaitMilliseconds, nullptr) != CURLM_OK) break;
        }
        int queued = 0;
        while (const CURLMsg* message = curl_multi_info_read(multi, &queued)) {
            if (message->msg == CURLMSG_DONE) result = message->data.result;
        }
    }
    curl_multi_remove_handle(multi, curl);
    return result;
}

HttpResponse Exchange(const HttpRequest& request, const std::stop_token& stop) {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
    CURL* const curl = handle.get();
    if (!curl) return {.error = "the HTTP library did not start"};

    Download download{request.maxBodyBytes};
    curl_easy_setopt(curl, CURLOPT_URL, request.address.c_str());
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, request.local ? "file" : "http,https");
    if (request.port) curl_easy_setopt(curl, CURLOPT_PORT, long{*request.port});
    if (request.maxRedirects > 0) {
        curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
        curl_easy_setopt(curl, CURLOPT_MAXREDIRS, long{request.maxRedirects});
        curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    }
    if (!request.form.empty()) curl_easy_setopt(curl, CURLOPT_COPYPOSTFIELDS, EncodeForm(curl, request).c_str());
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(request.timeout.count()));
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // A name still being looked up when the exchange is stopped is left to its own thread, not waited for.
    curl_easy_setopt(curl, CURLOPT_QUICK_EXIT, 1L);
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, Receive);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &download);

    const CURLcode result = Perform(curl, stop);
    if (result == CURLE_WRITE_ERROR) return {.error = "the answer is too large"};
    if (result != CURLE_OK) return {.error = curl_easy_strerror(result)};
    long status = 0;
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &status);
    // A file has no status to answer with.
    if (!request.local && status / 100 != 2) {
        return {.error = fmt::format("the server answered with status {}", status)};
    }
    return {.body = std::move(download.body)};
}

/// An exchange under way. Destroying it breaks the exchange off.
struct Worker {
    std::atomic<bool> finished = false;
    std::jthread thread;
};

/// The exchanges of this run. At its end all of them are stopped before any is waited for.
struct Workers {
    ~Workers() {
        for (Worker& worker : running) worker.thread.request_stop();
    }
    std::list<Worker> running;
};

}  // namespace

void Send(HttpRequest request, const Owner& owner, std::function<void(HttpResponse)> done) {
    // In this order, so that the workers end before the library does. A failure shows in `curl_easy_init`.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
    static PerRun<Workers> workers;

    workers->running.remove_if([](const Worker& worker) { return worker.finished.load(); });
    Worker& worker = workers->running.emplace_back();
    const auto answer = Platform::Current().GetCompletions().Expect<HttpResponse>(owner, std::move(done));
    worker.thread = std::jthread([&worker, request = std::move(request), answer](const std::stop_token& stop) {
        answer(Exchange(request, stop));
        worker.finished = true;
    });
}

}  // namespace fennick::Http
