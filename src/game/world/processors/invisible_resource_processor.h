#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/scene/sequence.h"
#include "game/world/processors/collectible_resource_processor.h"

namespace fennick {

class Material;
class MeshRenderer;
class SkinChanger;
class WeaponUser;

/// Makes its character immortal and unseen. The player still sees a ghost of its own body.
class InvisibleResourceProcessor : public CollectibleResourceProcessor {
public:
    InvisibleResourceProcessor(const CollectibleResource& resource, Collector& collector);

    void Clear() override;

private:
    using MaterialTable = std::map<Ref<MeshRenderer>, std::vector<Ref<Material>>>;

    void TurnInvisible();
    void TurnVisible();
    void OnWeaponChanged(const Ref<SkinChanger>& skin, const Ref<WeaponUser>& weapon);
    void Record(const Ref<MeshRenderer>& renderer);
    void Conceal(MeshRenderer& renderer) const;
    void Restore(MeshRenderer& renderer, const std::vector<Ref<Material>>& materials) const;

    /// Shared by all on one stack, so that a later one does not take the ghost for the real look.
    std::shared_ptr<MaterialTable> OriginalMaterials;
    JobHandle timer;
    /// False once a newer invisibility governs the look.
    bool CanTurnVisible = true;
    bool isVisible = true;
};

}  // namespace fennick
