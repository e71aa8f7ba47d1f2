/*
 * Binds the look settings to their names in the content and rejects crossed pitch limits on
 * loading, because the mover's `std::clamp` needs them in order; equal limits pass.
 */
#include "game/characters/camera/camera_config.h"

#include "engine/scene/schema.h"

namespace fennick {

CONTENT_TYPE(CameraConfig);

void CameraConfig::Describe(Schema<CameraConfig>& schema) {
    schema.Field("sensitivityX", &CameraConfig::sensitivityX);
    schema.Field("sensitivityY", &CameraConfig::sensitivityY);
    schema.Field("minimumY", &CameraConfig::minimumY);
    schema.Field("maximumY", &CameraConfig::maximumY);
    schema.AfterLoad([](const CameraConfig& config) {
        if (config.minimumY > config.maximumY) throw Error("minimumY is above maximumY");
    });
}

}  // namespace fennick
