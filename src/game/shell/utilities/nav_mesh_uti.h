#pragma once

#include "engine/navigation/nav_types.h"

namespace fennick::NavMeshUti {

/// The agent type that the navigation settings give this name, if any.
inline std::optional<NavAgentType> GetNavMeshAgentID(std::string_view name) { return NavAgentType::Find(name); }

}  // namespace fennick::NavMeshUti
