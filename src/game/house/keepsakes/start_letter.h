#pragma once

#include "engine/scene/component.h"

namespace fennick {

/// The letter that waits for the pet at the start of a new game, with an arrow that points it out.
class StartLetter : public Component {
public:
    static void Describe(Schema<StartLetter>& schema);

    /// Bound to the letter's reading.
    void OnReadLetter();
    void ToggleTutArrow(bool isOn);

    Ref<SceneObject> tutArrow;

private:
    void OnFirstFrame() override;
};

}  // namespace fennick
