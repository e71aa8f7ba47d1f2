/*
 * Reads the navigation settings on first use and answers later calls from the kept copy. The keys
 * and counts are checked before anything is kept. The order of both lists matters, because areas
 * and agent types are known by their position in them.
 */
#include "engine/navigation/nav_settings.h"

#include "base/per_run.h"
#include "engine/content/content_files.h"
#include "engine/navigation/nav_types.h"

namespace fennick {
namespace {

NavSettings ReadSettings() {
    // An area's index is also its bit in `NavAreas`. The two bytes there hold 8 * 2 = 16 bits, so
    // a seventeenth area would have none.
    constexpr size_t kMostAreas = 8 * sizeof(NavAreas::bits);
    const ContentNode& file = ContentFiles::ReadYaml("settings/navigation.yaml");
    file.AllowOnly({"agentTypes", "areas"});
    NavSettings settings;
    for (const ContentNode& type : file["agentTypes"].AsMap()) {
        type.AllowOnly({"radius", "height", "step", "slope"});
        settings.agentTypes.push_back({type.GetKey(), type["radius"].AsFloat(), type["height"].AsFloat(),
                                       type["step"].AsFloat(), type["slope"].AsFloat()});
    }
    for (const ContentNode& area : file["areas"].AsList()) settings.areas.push_back(area.AsText());
    if (settings.agentTypes.empty()) file["agentTypes"].Fail("there must be an agent type");
    if (settings.areas.size() > kMostAreas) file["areas"].Fail("there can be at most {} areas", kMostAreas);
    return settings;
}

}  // namespace

const NavSettings& NavSettings::Current() {
    static PerRun<std::optional<NavSettings>> settings;
    // If reading fails, nothing is stored, and the next call reads the file again.
    if (!*settings) *settings = ReadSettings();
    return **settings;
}

int NavSettings::GetAreaIndex(std::string_view name) const {
    const auto found = std::ranges::find(areas, name);
    if (found == areas.end()) throw Error("there is no navigation area '{}'", name);
    return static_cast<int>(found - areas.begin());
}

}  // namespace fennick
