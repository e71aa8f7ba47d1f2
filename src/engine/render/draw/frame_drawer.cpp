#include "engine/render/draw/frame_drawer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/render_system.h"
#include "platform/platform.h"
#include "platform/window.h"

namespace fennick {

FrameStats FrameDrawer::Draw() {
    gpu.stats = {};
    const glm::ivec2 size = Platform::Current().GetWindow().GetSize();
    glViewport(0, 0, size.x, size.y);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    DrawOverlay(size);
    return gpu.stats;
}

void FrameDrawer::DrawOverlay(glm::ivec2 size) {
    if (!scene.overlay.owner.IsAlive()) return;
    flatMesh.Clear();
    Guarded(scene.overlay.owner, [this] { scene.overlay.paint(flatMesh); });
    Mat4 toClip = glm::ortho(0.f, static_cast<float>(size.x), 0.f, static_cast<float>(size.y));
    // Whatever its z, everything lies in the screen.
    toClip[2] = Vec4(0);
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_BLEND);
    flats.Draw(flatMesh, toClip);
}

}  // namespace fennick
