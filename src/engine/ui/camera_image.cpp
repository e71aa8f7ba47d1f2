/*
 * Switches the camera's object on and off with this component, and hands its texture to the Image
 * beside it on every enable.
 */
#include "engine/ui/camera_image.h"

#include "base/error.h"
#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"

namespace fennick {

CONTENT_TYPE(CameraImage);

void CameraImage::Describe(Schema<CameraImage>& schema) {
    schema.Required("camera", &CameraImage::camera);
    schema.AfterLoad([](const CameraImage& image) {
        if (!image.camera->DrawsToTexture()) throw Error("the camera of a picture needs a texture size");
    });
}

void CameraImage::OnEnable() {
    camera->Object().SetActive(true);
    Find<Image>()->texture = camera->GetTexture();
}

void CameraImage::OnDisable() {
    // An empty reference is passed over here, while OnEnable needs a camera.
    if (camera) camera->Object().SetActive(false);
}

}  // namespace fennick
