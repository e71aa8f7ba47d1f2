#pragma once

#include "engine/scene/component.h"

namespace fennick {

/// Shows the banner and the medium rectangle of the ad service's stand-in, each where content puts it.
class BannerPresenter : public Component {
public:
    static void Describe(Schema<BannerPresenter>& schema);

private:
    void OnCreate() override;
    void Refresh();

    Ref<SceneObject> banner;
    Ref<SceneObject> mediumRectangle;
};

}  // namespace fennick
