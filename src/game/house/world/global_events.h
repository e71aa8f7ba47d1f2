#pragma once

#include "engine/scene/component.h"
#include "game/house/persistence/brisel_data_manager.h"

namespace fennick {

/// House-wide events for content to listen to.
class GlobalEvents : public Component {
public:
    static void Describe(Schema<GlobalEvents>& schema);

    /// With the index of what is now worn.
    Event<TypeCosmetic, int> onSkinChanged;
};

}  // namespace fennick
