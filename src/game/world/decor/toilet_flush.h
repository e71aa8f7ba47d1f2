#pragma once

#include "engine/scene/component.h"

namespace fennick {

class AudioSource;

/// Plays its sound about once a minute.
class ToiletFlush : public Component {
public:
    static void Describe(Schema<ToiletFlush>& schema);

private:
    void OnFirstFrame() override;
    Sequence FlushForever();

    Ref<AudioSource> audioSource;
};

}  // namespace fennick
