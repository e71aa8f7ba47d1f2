#pragma once

#include "engine/physics/collider.h"

namespace fennick {

enum class Touch { None, Solid, Trigger };

/// One thing to tell about two colliders.
struct ContactEvent {
    enum class Stage { Begin, Stay, End };

    Stage stage;
    Touch touch;
    /// The two colliders' ids, the lower first.
    std::pair<std::uint32_t, std::uint32_t> ids;
    /// As the first one sees it.
    Collision collision;
};

/// Calls the contact hooks of the components beside a collider and beside its body.
class ContactHooks {
public:
    /// Skips an event whose colliders an earlier hook has switched off. Once begun, it reaches both sides.
    static void Deliver(const ContactEvent& event);
    static bool WantsStay(const Collider& collider, Touch touch);

private:
    static void Tell(const std::vector<Ref<Component>>& listeners, const ContactEvent& event, const Collision& seen);
};

}  // namespace fennick
