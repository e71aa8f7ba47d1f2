#pragma once

#include "engine/scene/assets.h"

namespace fennick {

class AudioClip;
class Component;

/// How a kind of door sounds.
class DoorType : public DataAsset {
public:
    static void Describe(Schema<DoorType>& schema);

    Ref<AudioClip> OpenSound;
    Ref<AudioClip> CloseSound;
};

/// Plays on the source beside the door.
void PlayDoorSound(const Component& door, const Ref<AudioClip>& clip);
/// Refuses content in which a door lacks its animation handler or its source.
void CheckDoorParts(const Component& door);

}  // namespace fennick
