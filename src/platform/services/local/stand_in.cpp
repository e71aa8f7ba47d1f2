#include "platform/services/local/stand_in.h"

#include <fmt/core.h>

#include <random>

#include "platform/clock.h"
#include "platform/completions.h"
#include "platform/files.h"
#include "platform/platform.h"
#include "platform/services/reachability_service.h"
#include "platform/services/services.h"

namespace fennick {

void StandIn::Later(const Owner& owner, std::function<void()> answer) const {
    platform.GetCompletions().Post(owner, std::move(answer));
}

bool StandIn::IsOnline() const { return Services::Current().reachability.IsOnline(); }

DateTime StandIn::GetUtcNow() const { return platform.GetClock().GetUtcNow(); }

std::filesystem::path StandIn::InDataFolder(std::string_view name) const { return platform.GetDataFolder() / name; }

std::string StandIn::GetLastingId(std::string_view fileName) {
    if (lastingId.empty()) lastingId = Files::Read(InDataFolder(fileName)).value_or("");
    if (lastingId.empty()) {
        // Not from `Random`: a first run must draw the same numbers as any other.
        std::random_device source;
        lastingId = fmt::format("{:08x}{:08x}{:08x}{:08x}", source(), source(), source(), source());
        Files::Write(InDataFolder(fileName), lastingId);
    }
    return lastingId;
}

}  // namespace fennick
