#pragma once

#include "engine/scene/component.h"

namespace fennick {

/// Shows the form of the consent service's stand-in, and reports the answer.
class ConsentFormPresenter : public Component {
public:
    static void Describe(Schema<ConsentFormPresenter>& schema);

private:
    void OnCreate() override;
    void Refresh();

    Ref<SceneObject> form;
};

}  // namespace fennick
