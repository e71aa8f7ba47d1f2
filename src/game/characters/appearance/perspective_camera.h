#pragma once

#include "engine/scene/component.h"
#include "game/characters/appearance/perspective.h"

namespace fennick {

/// A character's eye. It switches between the first-person and third-person models.
class PerspectiveCamera : public Component {
public:
    static void Describe(Schema<PerspectiveCamera>& schema);

    Ref<SceneObject> firstPersonModel;
    Ref<SceneObject> thirdPersonModel;
    Perspective perspective = Perspective::ThirdPerson;

    /// What the mover pitches and the camera rig follows.
    Ref<SceneObject> GetCameraTransform() const { return Object(); }
    void SetPerspective(Perspective newPerspective);
    void ResetView();
};

}  // namespace fennick
