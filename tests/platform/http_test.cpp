/*
 * Checks Http::Send against two servers on the loopback address. One gives set answers, so that
 * each ending, be it a body, a status, an excess of bytes, a timeout or a refused protocol, shows
 * in the single string that fetch returns. The other takes requests and stays silent, which holds
 * many exchanges open while the run ends. Results arrive through polling, so both tests poll until
 * a condition holds.
 */
#include "platform/http.h"

#include <arpa/inet.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <fstream>
#include <future>

#include "base/per_run.h"
#include "platform/platform_fixture.h"
#include "support/loopback_server.h"

namespace fennick {
namespace {

constexpr int kPort = 8080;

using HttpClient = PlatformFixture;

/// Takes in connections and reads what comes, but never answers. It counts the connections that the other end closed.
class SilentServer {
public:
    explicit SilentServer(int port) : listener(socket(AF_INET, SOCK_STREAM, 0)), wake(eventfd(0, 0)) {
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port)};
        inet_pton(AF_INET, LoopbackHost().c_str(), &address.sin_addr);
        const int yes = 1;
        setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
        // NOLINTNEXTLINE(cppcoreguidelines-pro-type-reinterpret-cast): the socket interface takes any address so.
        if (bind(listener, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0 ||
            listen(listener, SOMAXCONN) != 0) {
            throw Error("cannot listen on {}:{}", LoopbackHost(), port);
        }
        thread = std::jthread([this] { Serve(); });
    }
    ~SilentServer() {
        // Serve sleeps in poll without a time limit, so writing to the eventfd is what wakes it
        // and lets join return.
        const std::uint64_t one = 1;
        static_cast<void>(write(wake, &one, sizeof one));
        thread.join();
        for (const pollfd& watched : watching) close(watched.fd);
        close(wake);
    }

    std::string Address() const { return "http://" + LoopbackHost(); }
    /// Connections that sent something.
    int Asked() const { return asked; }
    int Closed() const { return closed; }

private:
    void Serve() {
        // The first two places stay fixed: Serve reads watching[0] as the signal to stop and
        // watching[1] as a waiting connection. Accepted connections begin at index 2.
        watching = {{.fd = wake, .events = POLLIN}, {.fd = listener, .events = POLLIN}};
        std::set<int> heard;
        while (poll(watching.data(), watching.size(), -1) >= 0 && !(watching[0].revents & POLLIN)) {
            if (watching[1].revents & POLLIN)
                watching.push_back({.fd = accept(listener, nullptr, nullptr), .events = POLLIN});
            // A connection accepted just now has revents of zero and is passed over until the next
            // poll, so read is called only where poll reported something.
            for (auto watched = watching.begin() + 2; watched != watching.end();) {
                std::array<char, 4096> bytes{};
                if (!(watched->revents & (POLLIN | POLLHUP | POLLERR))) {
                    ++watched;
                } else if (read(watched->fd, bytes.data(), bytes.size()) > 0) {
                    // A request may arrive in several pieces; the set lets its connection count
                    // only once.
                    if (heard.insert(watched->fd).second) ++asked;
                    ++watched;
                } else {
                    // read gave zero or an error, so the other end is gone. erase returns the next
                    // place, hence no step forward here.
                    ++closed;
                    close(watched->fd);
                    watched = watching.erase(watched);
                }
            }
        }
    }

    int listener;
    int wake;
    std::vector<pollfd> watching;
    std::atomic<int> asked = 0;
    std::atomic<int> closed = 0;
    std::jthread thread;
};

TEST_F(HttpClient, OnlyAWholeTimelyAnswerOfTheRightSizeSucceeds) {
    LoopbackServer server;
    std::promise<void> testOver;
    server.Get("/good", [](auto&, auto& answer) { answer.set_content("purr", "text/plain"); });
    server.Get("/large", [](auto&, auto& answer) { answer.set_content(std::string(101, 'x'), "text/plain"); });
    // Holds its answer back until testOver is set, far beyond the 50 ms that the request allows.
    server.Get("/slow", [over = testOver.get_future().share()](auto&, auto&) { over.wait(); });
    const std::string host = server.Start(kPort);
    Start();

    const auto fetch = [&](const std::string& address, std::chrono::milliseconds timeout = std::chrono::seconds(15),
                           bool local = false) {
        // Empty means no answer yet, so an exchange that rightly ends with an empty body cannot be
        // tested with fetch.
        std::string outcome;
        // The limit of 100 bytes is one below the 101 letters of the large answers.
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
    // In an address '#' and '?' would end the path and '%' would begin an escape, so FileAddress
    // has to encode them.
    std::ofstream(file) << "zzz";
    std::ofstream(folder / "large") << std::string(101, 'x');
    const auto longest = std::chrono::seconds(15);
    EXPECT_EQ(fetch(Http::FileAddress(file), longest, true), "zzz");
    EXPECT_EQ(fetch(Http::FileAddress(folder / "large"), longest, true), "the answer is too large");
    EXPECT_EQ(fetch(Http::FileAddress(folder / "gone"), longest, true), "Couldn't read a file:// file");
    EXPECT_EQ(fetch(host + "/good", longest, true), "Unsupported protocol");
    testOver.set_value();
}

TEST_F(HttpClient, TheEndOfTheRunBreaksOffExchangesThatNeverAnswerAndDropsTheirResults) {
    constexpr int kExchanges = 64;
    SilentServer server(kPort);
    Start();
    auto owner = std::make_unique<Tracked>();
    int answered = 0;
    for (int i = 0; i < kExchanges; ++i) {
        Http::Send({.address = server.Address() + "/creative.png", .port = kPort, .timeout = std::chrono::hours(1)},
                   *owner, [&](const HttpResponse&) { ++answered; });
    }
    // All 64 requests have reached the server before the run ends, so none is merely broken off
    // while connecting.
    ASSERT_TRUE(PollUntil([&] { return server.Asked() == kExchanges; }));

    // As the game quits: what waits for the answers is gone first, then the run ends. Each exchange would wait an hour
    // for its answer; were they broken off one after another, ending the run would take a minute or so.
    owner.reset();
    // On a thread of its own, so that wait_for can put a limit on it.
    auto ended = std::async(std::launch::async, EndRun);
    ASSERT_EQ(ended.wait_for(std::chrono::seconds(20)), std::future_status::ready);
    EXPECT_TRUE(PollUntil([&] { return server.Closed() == kExchanges; })) << server.Closed();
    // Three more frames give any result still queued the chance to run; the owner is gone, so the
    // count must stay zero.
    Poll(3);
    EXPECT_EQ(answered, 0);
}

}  // namespace
}  // namespace fennick
