/*
 * Loads the two sounds of a door kind and holds the helpers that doors share for playing them and
 * for checking their parts.
 */
#include "game/world/doors/door_type.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/schema.h"
#include "game/shell/sound/sound_manager.h"
#include "game/world/doors/door_animation_handler.h"

namespace fennick {

CONTENT_TYPE(DoorType);

void DoorType::Describe(Schema<DoorType>& schema) {
    schema.Required("OpenSound", &DoorType::OpenSound);
    schema.Required("CloseSound", &DoorType::CloseSound);
}

void PlayDoorSound(const Component& door, const Ref<AudioClip>& clip) {
    SoundManager::GetInstance()->PlayFxSound(clip, door.Find<AudioSource>());
}

// DoorController runs this after loading, which is why it uses its animation handler later without
// testing for null.
void CheckDoorParts(const Component& door) {
    if (!door.Find<DoorAnimationHandler>()) throw Error("a door needs a door animation handler beside it");
    if (!door.Find<AudioSource>()) throw Error("a door needs an AudioSource beside it");
}

}  // namespace fennick
