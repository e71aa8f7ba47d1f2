#pragma once

#include <map>
#include <vector>

#include "engine/scene/component.h"

namespace fennick {

class Collider;

/// Something the pet can stand on and be carried by; its collider is what the pet stands on.
class Ridable : public Component {
public:
    static void Describe(Schema<Ridable>& schema);

    Ref<Collider> collider;
    /// Someone has got on. The scene binds it to tasks and sounds.
    Event<> onRide;
};

/// Knows which ridable a collider belongs to. The scene lists its ridables, and the map is made from that list.
class RidableSystem : public Component {
public:
    static inline Ref<RidableSystem> Instance;

    static void Describe(Schema<RidableSystem>& schema);

    /// Empty for a collider that is not known.
    Ref<Ridable> TryGetRidable(const Ref<Collider>& collider) const;
    /// The first ridable given for a collider stays.
    void AddRidable(const Ref<Collider>& collider, const Ref<Ridable>& ridable);
    void RemoveRidable(const Ref<Collider>& collider);
    void ResetDicts() { dictRidable.clear(); }

private:
    void OnCreate() override;

    std::vector<Ref<Ridable>> ridables;
    std::map<Ref<Collider>, Ref<Ridable>> dictRidable;
};

}  // namespace fennick
