#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/ref.h"

namespace fennick {

/// A GET, or with a form a POST. Redirections are followed only when asked, and only to http or https.
struct HttpRequest {
    /// An http or https address, or with `local` a file address; any other fails.
    std::string address;
    /// Holds over the address's own.
    std::optional<int> port;
    /// Names and values in their order, not yet escaped.
    std::vector<std::pair<std::string, std::string>> form;
    /// For the whole exchange.
    std::chrono::milliseconds timeout = std::chrono::seconds(15);
    size_t maxBodyBytes = 1 << 20;
    int maxRedirects = 0;
    /// Reads a file of this machine the same way, off the main thread: for what an earlier answer left on disk.
    bool local = false;
};

/// The whole body of a successful answer, or else why there is none.
struct HttpResponse {
    std::string body;
    std::optional<std::string> error;
};

namespace Http {

/// Works on a thread of its own (in a browser, through the page's fetch), and answers on a later frame if the owner
/// still lives.
void Send(HttpRequest request, const Owner& owner, std::function<void(HttpResponse)> done);
/// The address of a file for a `local` request, escaped as an address must be.
std::string FileAddress(const std::filesystem::path& file);

}  // namespace Http
}  // namespace fennick
