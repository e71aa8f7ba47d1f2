#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tweens.h"

namespace fennick {

class AudioSource;

/// The two doors over a hole, which swing down and back up when something comes out of it or goes in.
class PortalOpener : public Component {
public:
    static void Describe(Schema<PortalOpener>& schema);

    void Open() { Open(0); }
    void Open(float time);
    void Close();
    void Close(float time);
    /// While the last swing lasts.
    bool IsOpenning() const;
    float GetOpenTime() const { return openTime; }

    Ref<SceneObject> leftDoor;
    Ref<SceneObject> rightDoor;
    /// Seconds of one swing.
    float openTime = 0.5f;
    /// Plays its clip with every swing.
    Ref<AudioSource> audioSource;

private:
    Sequence OpenAfter(float time);
    Sequence CloseAfter(float time);
    bool IsSwingOver() const;
    void Swing(float leftAngle, float rightAngle, TurnMode rightMode);

    float lastOpenTime = 0;
    bool everOpened = false;
};

}  // namespace fennick
