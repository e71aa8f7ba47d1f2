#pragma once

#include "engine/scene/component.h"

namespace fennick {

/// Names the ground inside a box, or takes it out of the mesh. It counts when its scene's mesh is built.
class NavArea : public Component {
public:
    static void Describe(Schema<NavArea>& schema);

    /// One of the settings' areas, or `Blocked`.
    std::string area;
    Vec3 center;
    Vec3 size;

    /// The area's place in the settings; nothing for `Blocked`.
    std::optional<int> GetAreaIndex() const;
};

}  // namespace fennick
