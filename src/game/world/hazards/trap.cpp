/*
 * Sets a mine off when a living character other than its owner enters its trigger, or after a
 * delay that a caller asked for. Both ways end in Detonate, which shows the blast, plays the
 * sound, gives the mine back to the pool and then deals the kill. The owner given to SetOwner is
 * spared by the trigger, gets the outline if it is the player, and is the one through whom the
 * kill is made.
 */
#include "game/world/hazards/trap.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/render/outline.h"
#include "engine/scene/schema.h"
#include "game/characters/actor/character.h"
#include "game/shell/pools/simple_pool.h"
#include "game/shell/sound/sound_manager.h"

namespace fennick {

CONTENT_TYPE(Trap);

void Trap::Describe(Schema<Trap>& schema) {
    schema.Field("explosionFX", &Trap::explosionFX);
    schema.Field("audioSource", &Trap::audioSource);
    schema.Required("model", &Trap::model);
    schema.Field("radius", &Trap::radius);
    schema.Field("outline", &Trap::outline);
}

void Trap::SetOwner(const Ref<Character>& newOwner) {
    owner = newOwner;
    if (outline) outline->SetEnabled(owner && owner->IsPlayer());
}

void Trap::SetVisible(bool) { model->SetActive(true); }

void Trap::DelayedDetonate(const Ref<Character>& character, float time) { Run(DetonateAfter(character, time)); }

// Takes the character by value, since the coroutine goes on after the caller's reference may have
// ended.
Sequence Trap::DetonateAfter(Ref<Character> character, float time) {
    co_await Seconds(time);
    Detonate(character);
}

void Trap::OnTriggerBegin(Collider& other) {
    const Ref<Character> victim = other.Object().FindInParents<Character>();
    // With no owner set, any living character sets it off.
    if (!victim || victim == owner || !victim->isAlive) return;
    Detonate(victim);
}

void Trap::Detonate(const Ref<Character>& character) {
    if (explosionFX) {
        const Ref<SceneObject> blast = SimplePool::Spawn(explosionFX, model->GetPosition(), kNoRotation);
        // GetRadius already counts the trap's own scale: a radius of 2 on a trap scaled by 1.5
        // gives a blast scaled to 3.
        blast->SetLocalScale(Vec3(GetRadius()));
    }
    if (audioSource) {
        audioSource->Stop();
        SoundManager::GetInstance()->PlayFxSound(SoundManager::Other::MineExplode, audioSource);
    }
    SimplePool::Despawn(Object());
    // An unowned mine, as the map places them, kills in its own name.
    if (!character) return;
    if (owner) {
        owner->Kill(character);
    } else {
        character->Die(nullptr);
    }
}

}  // namespace fennick
