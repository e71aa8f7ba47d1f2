#pragma once

#include "engine/scene/component.h"

namespace fennick {

class Image;
class RadarController;

/// The whole-map view of the radar: tapping the minimap opens it over the play screen, and it closes with the round.
class BigRadar : public Component {
public:
    static void Describe(Schema<BigRadar>& schema);

    void Open();
    void Close();

    Ref<RadarController> radar;
    /// Shows the radar camera's picture large.
    Ref<Image> picture;

private:
    void OnCreate() override;
};

}  // namespace fennick
