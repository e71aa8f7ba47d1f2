#pragma once

#include "engine/scene/component.h"

namespace fennick {

/// Shows its first two children shortly after a level starts, until the next touch or key.
class UITutorials : public Component {
public:
    static void Describe(Schema<UITutorials>& schema);

private:
    void OnFrame() override;

    float delay = 1;
    float currentTime = 0;
};

}  // namespace fennick
