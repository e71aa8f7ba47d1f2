/*
 * Plays a weapon model's attack effect and switches the model between its first-person and default
 * views. `OnAttackFrame` takes the pose from `fx`, while a derived model may call
 * `PlayAttackEffect` with a pose of its own. Both views go through `SetView`.
 */
#include "game/weapons/models/weapon_user.h"

#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "game/characters/camera/camera_controller.h"
#include "game/characters/camera/preset_positioner.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/prefab_storage.h"
#include "game/shell/pools/simple_pool.h"
#include "game/shell/utilities/helper.h"

namespace fennick {

CONTENT_TYPE(WeaponUser);

void WeaponUser::Describe(Schema<WeaponUser>& schema) {
    schema.Required("presetPositioner", &WeaponUser::presetPositioner);
    schema.Field("fx", &WeaponUser::fx);
    schema.Field("weaponType", &WeaponUser::weaponType);
    schema.Field("renderers", &WeaponUser::renderers);
    schema.Field("CameraHeight", &WeaponUser::CameraHeight);
}

void WeaponUser::OnAttackFrame() {
    if (fx) PlayAttackEffect(fx->GetPosition(), fx->GetRotation());
}

void WeaponUser::PlayAttackEffect(Vec3 position, Quat rotation) {
    newFx = SimplePool::Spawn(fx, position, rotation, false);
    // The copy does not hang under the parents of `fx`, so it takes over their scaling through the
    // world scale.
    newFx->SetLocalScale(fx->GetWorldScale());
    // The effect stays where the blow fell, while the holder moves on.
    newFx->SetParent(PrefabStorage::Instance->Object());
    // Switched on last, so that the effect starts with its scale and parent in place.
    newFx->SetActive(true);
}

void WeaponUser::SetView(std::string_view layer, float cameraY, bool isPlayer) {
    // Only the player's model moves the weapon camera: a `CameraHeight` of 0.3 puts it at -0.3 in
    // first person, and the default view returns it to 0.
    if (isPlayer) GameManager::Instance->mainCamera->WeaponCamera->Object().SetLocalPosition({0, cameraY, 0});
    for (const Ref<SceneObject>& renderer : renderers) Helper::SetLayerRecursively(*renderer, Layers::Named(layer));
}

}  // namespace fennick
