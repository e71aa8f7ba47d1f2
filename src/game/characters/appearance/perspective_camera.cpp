/*
 * Stores the chosen perspective and derives the visibility of both models from it, so that one
 * call never leaves both switched on.
 */
#include "game/characters/appearance/perspective_camera.h"

#include "engine/scene/schema.h"

namespace fennick {

void PerspectiveCamera::Describe(Schema<PerspectiveCamera>& schema) {
    schema.Required("firstPersonModel", &PerspectiveCamera::firstPersonModel);
    schema.Required("thirdPersonModel", &PerspectiveCamera::thirdPersonModel);
}

void PerspectiveCamera::SetPerspective(Perspective newPerspective) {
    perspective = newPerspective;
    firstPersonModel->SetActive(perspective == Perspective::FirstPerson);
    thirdPersonModel->SetActive(perspective == Perspective::ThirdPerson);
    // Third person drops any pitch left on this object, while the other perspectives keep the
    // current view.
    if (perspective == Perspective::ThirdPerson) ResetView();
}

void PerspectiveCamera::ResetView() { Object().SetLocalRotation(kNoRotation); }

CONTENT_TYPE(PerspectiveCamera);

}  // namespace fennick
