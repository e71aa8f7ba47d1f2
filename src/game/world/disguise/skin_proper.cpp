#include "game/world/disguise/skin_proper.h"

#include "base/random.h"
#include "engine/scene/schema.h"
#include "engine/scene/spawn.h"
#include "game/characters/actor/character.h"
#include "game/characters/appearance/skin_changer.h"
#include "game/shell/events/event_broker.h"
#include "game/shell/sound/sound_manager.h"
#include "game/world/disguise/disappear_effect.h"

namespace fennick {

CONTENT_TYPE(PropData);
CONTENT_TYPE(SkinProper);

void PropData::Describe(Schema<PropData>& schema) {
    schema.Required("PropObjects", &PropData::PropObjects);
    schema.AfterLoad([](const PropData& data) {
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
    if (!EventBroker::HaveInstance()) return;
    const Ref<EventBroker> events = EventBroker::GetInstance();
    events->OnCharacterProp.RemoveOwnedBy(this);
    events->OnCharacterUnprop.RemoveOwnedBy(this);
    events->OnExitIngameState.RemoveOwnedBy(this);
    events->OnShowEnemy.RemoveOwnedBy(this);
}

void SkinProper::HandlePropEvent(const Ref<Character>& character) {
    if (character == m_character) Prop();
}

void SkinProper::HandleUnpropEvent(const Ref<Character>& character) {
    if (character == m_character) Unprop();
}

void SkinProper::Prop() {
    if (IsProping) return;
    SoundManager::GetInstance()->PlayPropSound(m_character->audioSource);
    const std::vector<Ref<SceneObject>>& props = probData->PropObjects;
    propObject = Spawn(props[Random::Index(props.size())], {m_character->Object()});
    PlayDisappearEffect(m_character->GetPosition());
    m_character->skinChanger->HideAllRenderers();
    IsProping = true;
}

void SkinProper::Unprop() {
    if (!IsProping) return;
    SoundManager::GetInstance()->PlayPropSound(m_character->audioSource);
    if (propObject) propObject->Destroy();
    PlayDisappearEffect(m_character->GetPosition());
    m_character->skinChanger->ShowAllRenderers(false);
    IsProping = false;
}

}  // namespace fennick
