// Temporary: stands in for the browser's fetch until it is built. Every request fails on a later frame.
#include "platform/completions.h"
#include "platform/http.h"
#include "platform/platform.h"

namespace fennick::Http {

std::string FileAddress(const std::filesystem::path& file) { return "file://" + file.string(); }

void Send(HttpRequest /*request*/, const Owner& owner, std::function<void(HttpResponse)> done) {
    Platform::Current().GetCompletions().Post(
        owner, [done = std::move(done)] { done(HttpResponse{.error = "this web build cannot make requests yet"}); });
}

}  // namespace fennick::Http
