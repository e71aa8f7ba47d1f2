#include "platform/completions.h"

#include <mutex>
#include <vector>

namespace fennick {

/// The only part that other threads touch.
struct Completions::Inbox {
    using Results = std::vector<std::pair<std::uint64_t, std::any>>;

    Results Take() {
        std::lock_guard lock(mutex);
        return std::exchange(results, {});
    }

    std::mutex mutex;
    Results results;
};

Completions::Completions() : inbox(std::make_shared<Inbox>()) {}

void Completions::Post(const Owner& owner, std::function<void()> callback) {
    ExpectAny(owner, [callback = std::move(callback)](const std::any&) { callback(); })({});
}

Completions::Call Completions::ExpectAny(const Owner& owner, Call callback) {
    const std::uint64_t ticket = nextTicket++;
    waiting[ticket] = {owner.lifeline, std::move(callback)};
    return [inbox = inbox, ticket](std::any result) {
        std::lock_guard lock(inbox->mutex);
        inbox->results.emplace_back(ticket, std::move(result));
    };
}

void Completions::RunDue() {
    for (auto& posted : inbox->Take()) {
        const auto entry = waiting.extract(posted.first);
        if (!entry || !entry.mapped().owner.IsAlive()) continue;
        Guarded(entry.mapped().owner, [&] { entry.mapped().callback(std::move(posted.second)); });
    }
    std::erase_if(waiting, [](const auto& entry) { return !entry.second.owner.IsAlive(); });
}

}  // namespace fennick
