#pragma once

#include "engine/scene/assets.h"

namespace fennick {

class AudioClip;

/// How a kind of door sounds.
class DoorType : public DataAsset {
public:
    static void Describe(Schema<DoorType>& schema);

    Ref<AudioClip> OpenSound;
    Ref<AudioClip> CloseSound;
};

}  // namespace fennick
