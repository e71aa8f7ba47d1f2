// HTTP in a browser: the exchanges go through the page's fetch, which is asynchronous and needs no thread. The checks
// are the desktop's: the schemes, the redirections, the size of the body while it comes in, the time for the whole
// exchange, the status, and the same words for each failure where the browser tells it apart.
#include <emscripten/em_js.h>
#include <emscripten/emscripten.h>
#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <limits>
#include <map>

#include "base/per_run.h"
#include "platform/completions.h"
#include "platform/http.h"
#include "platform/platform.h"

namespace fennick::Http {
namespace {

/// How an exchange in the page ended. The numbers are the page's too.
enum Outcome : int {
    kAnswered = 0,
    kTimedOut = 1,
    kTooLarge = 2,
    kUnreached = 3,
    kBadAddress = 4,
    kRedirected = 5,
};

/// The longest wait that the page's timers take; a longer time-out is as good as none.
constexpr double kLongestTimer = std::numeric_limits<std::int32_t>::max();
constexpr size_t kReadBlock = 64 * 1024;

// Starts exchange `id`. When it ends, the page calls `fennick_http_answered` with its outcome, the status and the size
// of the body, which it keeps until `FetchTake` copies it or `FetchForget` drops it. A redirection is followed only
// with `follow`; without, it ends the exchange. Every answer comes on a later turn of the page's loop.
// clang-format off
EM_JS(void, FetchStart, (int id, const char* address, int port, const char* form, double timeout, double maxBytes,
                         int follow), {
    const exchanges = Module.fennickFetches || (Module.fennickFetches = new Map());
    const controller = new AbortController();
    const exchange = { controller, body: null, timedOut: false };
    exchanges.set(id, exchange);
    const finish = (outcome, status) => {
        clearTimeout(exchange.timer);
        if (exchanges.get(id) !== exchange || exchange.finished) return;
        exchange.finished = true;
        _fennick_http_answered(id, outcome, status, exchange.body ? exchange.body.length : 0);
    };
    let url;
    try {
        url = new URL(UTF8ToString(address));
        if (port >= 0) url.port = String(port);
    } catch (e) {
        Promise.resolve().then(() => finish(4, 0));
        return;
    }
    const posted = form ? UTF8ToString(form) : null;
    if (timeout > 0) {
        exchange.timer = setTimeout(() => { exchange.timedOut = true; controller.abort(); }, timeout);
    }
    fetch(url, {
        method: posted === null ? "GET" : "POST",
        body: posted ?? undefined,
        headers: posted === null ? undefined : { "Content-Type": "application/x-www-form-urlencoded" },
        redirect: follow ? "follow" : "manual",
        credentials: "omit",
        cache: "no-store",
        signal: controller.signal,
    }).then(async (response) => {
        if (response.type === "opaqueredirect") return finish(5, 0);
        const chunks = [];
        let total = 0;
        const reader = response.body ? response.body.getReader() : null;
        while (reader) {
            const { done, value } = await reader.read();
            if (done) break;
            total += value.length;
            if (total > maxBytes) {
                finish(2, 0);
                controller.abort();
                return;
            }
            chunks.push(value);
        }
        const body = new Uint8Array(total);
        let at = 0;
        for (const chunk of chunks) {
            body.set(chunk, at);
            at += chunk.length;
        }
        exchange.body = body;
        finish(0, response.status);
    }).catch(() => finish(exchange.timedOut ? 1 : 3, 0));
});

EM_JS(void, FetchTake, (int id, char* into), {
    const exchange = Module.fennickFetches?.get(id);
    if (exchange?.body) HEAPU8.set(exchange.body, into);
});

EM_JS(void, FetchForget, (int id), {
    const exchanges = Module.fennickFetches;
    const exchange = exchanges?.get(id);
    if (!exchange) return;
    exchanges.delete(id);
    clearTimeout(exchange.timer);
    if (!exchange.finished) exchange.controller.abort();
});
// clang-format on

/// The exchanges of this run that still wait for the page, by their numbers there. At the end of the run the page
/// breaks them off, and what they answer later is dropped.
struct Exchanges {
    ~Exchanges() {
        for (const auto& [id, answer] : waiting) FetchForget(id);
    }
    std::map<int, std::function<void(HttpResponse)>> waiting;
    int next = 1;
};

PerRun<Exchanges> exchanges;

/// As an address escapes it: letters, digits and "-._~" stay, every other byte is written as %XX.
std::string Escape(std::string_view text) {
    std::string escaped;
    for (const unsigned char c : text) {
        const bool plain =
            std::isalnum(c) || std::string_view("-._~").find(static_cast<char>(c)) != std::string_view::npos;
        escaped += plain ? std::string(1, static_cast<char>(c)) : fmt::format("%{:02X}", c);
    }
    return escaped;
}

std::string EncodeForm(const HttpRequest& request) {
    std::string encoded;
    for (const auto& [name, value] : request.form) {
        encoded += fmt::format("{}{}={}", encoded.empty() ? "" : "&", Escape(name), Escape(value));
    }
    return encoded;
}

/// The scheme of an address in small letters, or nothing when it has none.
std::optional<std::string> Scheme(std::string_view address) {
    const size_t end = address.find("://");
    if (end == std::string_view::npos || end == 0) return std::nullopt;
    std::string scheme(address.substr(0, end));
    for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return scheme;
}

int FromHex(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    const int lower = std::tolower(static_cast<unsigned char>(c));
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

/// The file that a file address names on this machine, or nothing when it names another or is badly escaped.
std::optional<std::filesystem::path> FilePath(std::string_view address) {
    address.remove_prefix(std::string_view("file://").size());
    if (address.starts_with("localhost/")) address.remove_prefix(std::string_view("localhost").size());
    if (!address.starts_with('/')) return std::nullopt;
    std::string path;
    for (size_t i = 0; i < address.size(); ++i) {
        if (address[i] != '%') {
            path += address[i];
            continue;
        }
        const int high = i + 2 < address.size() ? FromHex(address[i + 1]) : -1;
        const int low = high >= 0 ? FromHex(address[i + 2]) : -1;
        if (low < 0) return std::nullopt;
        path += static_cast<char>(high * 16 + low);
        i += 2;
    }
    return path;
}

/// Reads a file as an answer, never holding more of it than the largest body allowed and one block.
HttpResponse ReadFile(const HttpRequest& request) {
    const auto path = FilePath(request.address);
    std::ifstream file;
    std::error_code failure;
    if (path && std::filesystem::is_regular_file(*path, failure)) file.open(*path, std::ios::binary);
    if (!file.is_open()) return {.error = "Couldn't read a file:// file"};
    HttpResponse response;
    std::string block(kReadBlock, '\0');
    while (file) {
        file.read(block.data(), static_cast<std::streamsize>(block.size()));
        const auto count = static_cast<size_t>(file.gcount());
        if (response.body.size() + count > request.maxBodyBytes) return {.error = "the answer is too large"};
        response.body.append(block, 0, count);
    }
    if (file.bad()) return {.error = "Couldn't read a file:// file"};
    return response;
}

/// Why an exchange failed before it reached the page, if it did.
std::optional<std::string> Refusal(const HttpRequest& request) {
    const std::optional<std::string> scheme = Scheme(request.address);
    if (!scheme) return "URL using bad/illegal format or missing URL";
    const bool allowed = request.local ? *scheme == "file" : *scheme == "http" || *scheme == "https";
    if (!allowed) return "Unsupported protocol";
    return std::nullopt;
}

HttpResponse Answer(int id, int outcome, int status, size_t size) {
    switch (outcome) {
        case kAnswered: break;
        case kTimedOut: return {.error = "Timeout was reached"};
        case kTooLarge: return {.error = "the answer is too large"};
        case kBadAddress: return {.error = "URL using bad/illegal format or missing URL"};
        // The page is not told the status of a redirection that it does not follow, nor where it leads.
        case kRedirected: return {.error = "the server answered with a redirection, which is not followed here"};
        // The page is not told whether the server was not there or did not share its answer with this page.
        default: return {.error = "Couldn't connect to server, or it does not share its answer with this page"};
    }
    if (status / 100 != 2) return {.error = fmt::format("the server answered with status {}", status)};
    HttpResponse response{.body = std::string(size, '\0')};
    FetchTake(id, response.body.data());
    return response;
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void fennick_http_answered(int id, int outcome, int status, double size) {
    const auto found = exchanges->waiting.find(id);
    if (found == exchanges->waiting.end()) return FetchForget(id);
    const std::function<void(HttpResponse)> answer = std::move(found->second);
    exchanges->waiting.erase(found);
    HttpResponse response = Answer(id, outcome, status, static_cast<size_t>(size));
    FetchForget(id);
    answer(std::move(response));
}

void Send(HttpRequest request, const Owner& owner, std::function<void(HttpResponse)> done) {
    const auto answer = Platform::Current().GetCompletions().Expect<HttpResponse>(owner, std::move(done));
    if (const std::optional<std::string> refused = Refusal(request)) return answer({.error = refused});
    // The file system of the page is in its memory: a file is read at once, and answered on the next frame.
    if (request.local) return answer(ReadFile(request));

    const int id = exchanges->next++;
    exchanges->waiting.emplace(id, answer);
    const std::string form = EncodeForm(request);
    const auto timeout = static_cast<double>(request.timeout.count());
    FetchStart(id, request.address.c_str(), request.port.value_or(-1), request.form.empty() ? nullptr : form.c_str(),
               std::min(timeout, kLongestTimer), static_cast<double>(request.maxBodyBytes),
               request.maxRedirects > 0 ? 1 : 0);
}

}  // namespace fennick::Http
