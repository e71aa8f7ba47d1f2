/*
 * Makes the props of the bot tests: characters that neither act nor fall, and slabs to block their
 * sight.
 */
#include "bot_test.h"

#include "engine/physics/rigid_body.h"
#include "game/world/world_api.h"

namespace fennick {

Ref<Character> BotTest::AddStatue(Role role, Vec3 offset, bool isPlayer) {
    const Ref<Character> statue =
        Level().SpawnCharacter(role, Level().worldAPI->EnemySpawnPoints.at(0)->GetPosition(), isPlayer);
    // The spawn needs a point in the level, so the statue is made there, switched off and then
    // lifted. Being kinematic keeps it from falling.
    statue->SetCanMove(false);
    statue->SetEnabled(false);
    statue->rBody->SetKinematic(true);
    statue->Object().SetPose(kSky + offset, kNoRotation);
    return statue;
}

Ref<SceneObject> BotTest::AddSlab(std::string_view layer, float ahead) {
    // The name comes from the layer, so use one slab per layer in a test.
    LoadYaml(fmt::format("[{{name: {0}Slab, layer: {0}, at: [0, {1}, {2}], BoxCollider: {{size: [40, 10, 0.2]}}}}]",
                         layer, kSky.y, ahead));
    return ObjectAt(fmt::format("{}Slab", layer));
}

}  // namespace fennick
