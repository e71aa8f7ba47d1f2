/*
 * Listens to the event hub while enabled and swaps its character between body and prop. Putting a
 * prop on spawns a random one under the character and hides the body's renderers; taking it off
 * destroys the prop and shows them again. `IsProping` guards both ways, so repeated requests do
 * nothing. The prop and unprop events name a character, while leaving the game state or showing
 * the enemy ends the disguise for whoever wears one.
 */
#include "game/world/disguise/skin_proper.h"

#include "base/random.h"
#include "engine/render/contact_shadow.h"
#include "engine/scene/schema.h"
#include "engine/scene/spawn.h"
#include "game/characters/actor/character.h"
#include "game/characters/appearance/perspective_camera.h"
#include "game/characters/appearance/skin_changer.h"
#include "game/shell/events/event_broker.h"
#include "game/shell/sound/sound_manager.h"
#include "game/shell/utilities/helper.h"
#include "game/world/disguise/disappear_effect.h"

namespace fennick {
namespace {

/// From inside, a prop is only stray faces. The player sees a small one in front instead, where its paws were.
void ShowInFirstPerson(SceneObject& prop, const Character& wearer) {
    constexpr Vec3 kFromEye{0, -0.95f, 1.5f};
    constexpr float kYawDegrees = 160;
    constexpr float kScale = 0.45f;
    // Reparented first, because the position, angles and scale that follow are all relative to the
    // camera.
    prop.SetParent(wearer.perspectiveCamera->Object());
    prop.SetLocalPosition(kFromEye);
    prop.SetLocalEuler({0, kYawDegrees, 0});
    prop.SetLocalScale(Vec3(kScale));
    // The shadow belongs to a prop that stands on the floor, and this one hangs before the camera.
    if (const Ref<ContactShadow> shadow = prop.FindInChildren<ContactShadow>()) shadow->SetEnabled(false);
    Helper::SetLayerRecursively(prop, Layers::Named("FPS"));
}

}  // namespace

CONTENT_TYPE(PropData);
CONTENT_TYPE(SkinProper);

void PropData::Describe(Schema<PropData>& schema) {
    schema.Required("PropObjects", &PropData::PropObjects);
    schema.AfterLoad([](const PropData& data) {
        // `Prop` draws an index from this list, so an empty one is refused at load.
        if (data.PropObjects.empty()) throw Error("there must be something to hide as");
    });
}

void SkinProper::Describe(Schema<SkinProper>& schema) {
    schema.Required("m_character", &SkinProper::m_character);
    schema.Required("probData", &SkinProper::probData);
}

void SkinProper::OnEnable() {
    const Ref<EventBroker> events = EventBroker::GetInstance();
    events->OnCharacterProp.Add(this, &SkinProper::HandlePropEvent);
    events->OnCharacterUnprop.Add(this, &SkinProper::HandleUnpropEvent);
    events->OnExitIngameState.Add(this, &SkinProper::Unprop);
    events->OnShowEnemy.Add(this, &SkinProper::Unprop);
}

void SkinProper::OnDisable() {
    // On shutdown the hub may go first, and then there is nothing left to unsubscribe from.
    if (!EventBroker::HaveInstance()) return;
    const Ref<EventBroker> events = EventBroker::GetInstance();
    events->OnCharacterProp.RemoveOwnedBy(this);
    events->OnCharacterUnprop.RemoveOwnedBy(this);
    events->OnExitIngameState.RemoveOwnedBy(this);
    events->OnShowEnemy.RemoveOwnedBy(this);
}

void SkinProper::HandlePropEvent(const Ref<Character>& character) {
    // The hub tells every listener about every character, so each one picks out its own.
    if (character == m_character) Prop();
}

void SkinProper::HandleUnpropEvent(const Ref<Character>& character) {
    if (character == m_character) Unprop();
}

void SkinProper::Prop() {
    // A second prop would overwrite `propObject`, and the first could no longer be taken away.
    if (IsProping) return;
    SoundManager::GetInstance()->PlayPropSound(m_character->audioSource);
    const std::vector<Ref<SceneObject>>& props = probData->PropObjects;
    // Spawned as a child of the character, so that it follows along. For the player,
    // `ShowInFirstPerson` then moves it under the camera.
    propObject = Spawn(props[Random::Index(props.size())], {m_character->Object()});
    if (m_character->IsPlayer()) ShowInFirstPerson(*propObject, *m_character);
    PlayDisappearEffect(m_character->GetPosition());
    m_character->skinChanger->HideAllRenderers();
    IsProping = true;
}

void SkinProper::Unprop() {
    if (!IsProping) return;
    SoundManager::GetInstance()->PlayPropSound(m_character->audioSource);
    // The prop may already have gone by other means, and the body must still come back.
    if (propObject) propObject->Destroy();
    PlayDisappearEffect(m_character->GetPosition());
    m_character->skinChanger->ShowAllRenderers(false);
    IsProping = false;
}

}  // namespace fennick
