#include "platform/http.h"

#include <fstream>
#include <future>

#include "platform/platform_fixture.h"
#include "support/loopback_server.h"

namespace fennick {
namespace {

constexpr int kPort = 8080;

using HttpClient = PlatformFixture;

TEST_F(HttpClient, OnlyAWholeTimelyAnswerOfTheRightSizeSucceeds) {
    LoopbackServer server;
    std::promise<void> testOver;
    server.Get("/good", [](auto&, auto& answer) { answer.set_content("purr", "text/plain"); });
    server.Get("/large", [](auto&, auto& answer) { answer.set_content(std::string(101, 'x'), "text/plain"); });
    server.Get("/slow", [over = testOver.get_future().share()](auto&, auto&) { over.wait(); });
    const std::string host = server.Start(kPort);
    Start();

    const auto fetch = [&](const std::string& address, std::chrono::milliseconds timeout = std::chrono::seconds(15),
                           bool local = false) {
        std::string outcome;
        Http::Send({.address = address, .port = kPort, .timeout = timeout, .maxBodyBytes = 100, .local = local}, this,
                   [&](const HttpResponse& response) { outcome = response.error.value_or(response.body); });
        EXPECT_TRUE(PollUntil([&] { return !outcome.empty(); }));
        return outcome;
    };
    EXPECT_EQ(fetch(host + "/good"), "purr");
    EXPECT_EQ(fetch(host + "/missing"), "the server answered with status 404");
    EXPECT_EQ(fetch(host + "/large"), "the answer is too large");
    EXPECT_EQ(fetch(host + "/slow", std::chrono::milliseconds(50)), "Timeout was reached");
    EXPECT_EQ(fetch("file:///dev/null"), "Unsupported protocol");

    // A local request reads a file, whatever its name, and nothing but a file.
    const std::filesystem::path file = folder / "50% of a cat's #1 nap?.txt";
    std::ofstream(file) << "zzz";
    std::ofstream(folder / "large") << std::string(101, 'x');
    const auto longest = std::chrono::seconds(15);
    EXPECT_EQ(fetch(Http::FileAddress(file), longest, true), "zzz");
    EXPECT_EQ(fetch(Http::FileAddress(folder / "large"), longest, true), "the answer is too large");
    EXPECT_EQ(fetch(Http::FileAddress(folder / "gone"), longest, true), "Couldn't read a file:// file");
    EXPECT_EQ(fetch(host + "/good", longest, true), "Unsupported protocol");
    testOver.set_value();
}

}  // namespace
}  // namespace fennick
