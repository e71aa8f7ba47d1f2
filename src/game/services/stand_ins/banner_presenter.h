#pragma once

#include "engine/scene/component.h"

namespace fennick {

/// Shows the banner of the ad service's stand-in. It lies where content puts it: in the place that layouts keep free.
class BannerPresenter : public Component {
public:
    static void Describe(Schema<BannerPresenter>& schema);

private:
    void OnCreate() override;
    void Refresh();

    Ref<SceneObject> banner;
};

}  // namespace fennick
