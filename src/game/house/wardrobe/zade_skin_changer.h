#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/house/persistence/brisel_data_manager.h"

namespace fennick {

/// Objects shown and hidden as one: a hat, made of its copy on each of the pet's models.
struct GroupedObject {
    static void Describe(Schema<GroupedObject>& schema);

    bool IsValid() const { return !objects.empty(); }
    void Toggle(bool isOn) const;

    std::vector<Ref<SceneObject>> objects;
};

/// Puts the chosen cosmetics on the pet.
class ZadeSkinChanger : public Component {
public:
    static void Describe(Schema<ZadeSkinChanger>& schema);

    void ChangeSkin(TypeCosmetic type, int id);

    std::vector<TypeCosmetic> availableCosmetics{TypeCosmetic::Hat};
    /// By the hat's id. Id 0 is no hat, and may be empty.
    std::vector<GroupedObject> arrHats;

private:
    void OnFirstFrame() override;

    GroupedObject currentHat;
};

}  // namespace fennick
