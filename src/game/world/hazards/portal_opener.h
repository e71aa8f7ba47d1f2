#pragma once

#include "engine/scene/component.h"

namespace fennick {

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

private:
    Sequence OpenAfter(float time);
    Sequence CloseAfter(float time);
    bool IsSwingOver() const;

    float lastOpenTime = 0;
    bool everOpened = false;
};

}  // namespace fennick
