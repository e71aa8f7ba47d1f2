/*
 * Turns the names that content uses for areas and agent types into bits and positions, by looking
 * them up in the current settings. Reordering the settings therefore changes the values behind the
 * same names.
 */
#include "engine/navigation/nav_types.h"

#include "engine/content/content_node.h"
#include "engine/navigation/nav_settings.h"

namespace fennick {

NavAreas NavAreas::Named(std::string_view name) {
    // The fourth area has index 3 and becomes 1 << 3 = 8.
    return {static_cast<std::uint16_t>(1 << NavSettings::Current().GetAreaIndex(name))};
}

NavAreas NavAreas::FromContent(const ContentNode& node) {
    // `all` has this meaning only as a lone text; within a list it is looked up like any other
    // name.
    if (node.IsText()) return node.AsText() == "all" ? All() : Named(node.AsText());
    NavAreas areas;
    for (const ContentNode& name : node.AsList()) areas.bits |= Named(name.AsText()).bits;
    return areas;
}

std::optional<NavAgentType> NavAgentType::Find(std::string_view name) {
    const std::vector<WalkerShape>& types = NavSettings::Current().agentTypes;
    const auto found = std::ranges::find(types, name, &WalkerShape::name);
    if (found == types.end()) return std::nullopt;
    return NavAgentType{static_cast<int>(found - types.begin())};
}

NavAgentType NavAgentType::FromContent(const ContentNode& node) {
    const std::optional<NavAgentType> type = Find(node.AsText());
    if (!type) node.Fail("there is no agent type '{}'", node.AsText());
    return *type;
}

}  // namespace fennick
