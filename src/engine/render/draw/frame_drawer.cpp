#include "engine/render/draw/frame_drawer.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/camera.h"
#include "engine/render/draw/sky_mesh.h"
#include "engine/render/outline.h"
#include "engine/render/see_through_pass.h"
#include "engine/render/texture.h"
#include "platform/platform.h"
#include "platform/window.h"

namespace fennick {
namespace {

/// The screen height at which an outline's width is in pixels.
constexpr float kOutlineScreenHeight = 720;
/// An outline is drawn at this share of its distance, so that it shows against the floor that its object stands on.
constexpr float kOutlineNearness = 0.93f;

// The stencil's bits, by which silhouettes and outlines touch each pixel once.
constexpr GLuint kSilhouetteBit = 1;
constexpr GLuint kOutlineBit = 2;

/// How a pass meets what has been drawn before it.
struct Pass {
    GLenum depthTest = GL_LEQUAL;
    bool writesDepth = false;
    bool blends = true;
    /// It draws only where this bit is clear, and sets it.
    GLuint stencilBit = 0;
};

constexpr Pass kOpaquePass{.writesDepth = true, .blends = false};

void Begin(const Pass& pass) {
    SetCapability(GL_DEPTH_TEST, pass.depthTest != GL_ALWAYS);
    glDepthFunc(pass.depthTest);
    glDepthMask(pass.writesDepth);
    SetCapability(GL_BLEND, pass.blends);
    SetCapability(GL_STENCIL_TEST, pass.stencilBit != 0);
    glStencilFunc(GL_NOTEQUAL, static_cast<GLint>(pass.stencilBit), pass.stencilBit);
    glStencilMask(pass.stencilBit != 0 ? pass.stencilBit : ~0u);
}

void Clear(std::optional<Color> color, bool depth) {
    Begin(kOpaquePass);
    const Vec4 fill = Premultiplied(color.value_or(kBlack));
    glClearColor(fill.r, fill.g, fill.b, fill.a);
    glClear((color ? GL_COLOR_BUFFER_BIT : 0) | (depth ? GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT : 0));
}

template <class Test>
std::vector<MeshInstance*> Select(const View& view, Test test) {
    std::vector<MeshInstance*> chosen;
    std::ranges::copy_if(view.visible, std::back_inserter(chosen),
                         [&](MeshInstance* instance) { return test(*instance); });
    return chosen;
}

std::vector<MeshInstance*> SelectLayers(const View& view, LayerMask layers) {
    return Select(view, [layers](const MeshInstance& instance) { return layers.Contains(instance.layer); });
}

}  // namespace

FrameStats FrameDrawer::Draw() {
    gpu.BeginFrame();
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    instances.Update(scene.meshes, Light::From(Lighting::Current()));

    std::vector<Camera*> cameras(scene.cameras.begin(), scene.cameras.end());
    std::ranges::stable_sort(cameras, {}, &Camera::depth);
    for (Camera* camera : cameras) {
        if (camera->DrawsToTexture()) DrawToTexture(*camera);
    }
    gpu.stats.textureDraws = gpu.stats.draws;
    gpu.stats.textureTriangles = gpu.stats.triangles;

    const glm::ivec2 size = Platform::Current().GetWindow().GetSize();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, size.x, size.y);
    // The main camera would paint over all that comes before it.
    const Ref<Camera> main = Camera::GetMain();
    if (!main) Clear(kBlack, false);
    for (const Camera* camera :
         std::span(main ? std::ranges::find(cameras, main.Get()) : cameras.begin(), cameras.end())) {
        if (!camera->DrawsToTexture()) DrawCamera(*camera);
    }
    DrawOverlay(size);
    return gpu.stats;
}

void FrameDrawer::DrawToTexture(Camera& camera) {
    const Texture& texture = *camera.GetTexture();
    const glm::ivec2 size = texture.GetSize();
    const auto [depthBuffer, isNew] = depthBuffers.try_emplace({size.x, size.y});
    if (isNew) {
        glBindRenderbuffer(GL_RENDERBUFFER, depthBuffer->second);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, size.x, size.y);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, textureTarget);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture.Bind(), 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depthBuffer->second);
    glViewport(0, 0, size.x, size.y);
    DrawCamera(camera);
}

void FrameDrawer::DrawCamera(const Camera& camera) {
    LayerMask revealed;
    for (const SeeThroughPass* pass : scene.seeThroughPasses) revealed = revealed | pass->layers;
    const View view(camera, instances, revealed);

    switch (camera.backdrop) {
        // The horizon's colour stands in for the sky in a crack between two walls.
        case Backdrop::Sky: Clear(GetSky().horizon, true); break;
        case Backdrop::Color: Clear(camera.backdropColor, true); break;
        case Backdrop::Keep: Clear(std::nullopt, true); break;
    }
    DrawOpaque(view, revealed);
    if (camera.backdrop == Backdrop::Sky) DrawSky(view);
    Begin({});
    meshes.DrawBlended(view, view.visible);
    DrawFlats(view, false);
    DrawOutlines(view);
    DrawFlats(view, true);
}

void FrameDrawer::DrawOpaque(const View& view, LayerMask revealed) {
    Begin(kOpaquePass);
    meshes.DrawOpaque(view, SelectLayers(view, ~revealed));

    // The silhouettes come before their own meshes, or an arm would count as hiding the body behind it.
    for (const SeeThroughPass* pass : scene.seeThroughPasses) {
        Begin({.depthTest = GL_GREATER, .stencilBit = kSilhouetteBit});
        meshes.DrawSolid(view, SelectLayers(view, pass->layers), view.projection * view.worldToView, pass->color);
    }
    Begin(kOpaquePass);
    meshes.DrawOpaque(view, SelectLayers(view, revealed));
}

const Sky& FrameDrawer::GetSky() const {
    const Ref<Sky>& chosen = Lighting::Current().sky;
    return chosen ? *chosen : clearDay;
}

void FrameDrawer::DrawSky(const View& view) {
    flatMesh.Clear();
    PaintSky(GetSky(), view, flatMesh);
    Begin({.blends = false});
    flats.Draw(flatMesh, Mat4(1));
}

void FrameDrawer::DrawFlats(const View& view, bool seeThrough) {
    struct Waiting {
        std::pair<int, float> place;
        FlatRenderer* renderer;
    };
    std::vector<Waiting> queue;
    for (FlatRenderer* renderer : scene.flats) {
        if (renderer->seeThrough != seeThrough || !view.camera.mask.Contains(renderer->Object().GetLayer())) continue;
        const std::optional<Bounds> bounds = renderer->GetPaintBounds();
        if (bounds && !view.Sees(*bounds, seeThrough)) continue;
        queue.push_back({{renderer->paintOrder, -view.GetRemoteness(renderer->GetPosition())}, renderer});
    }
    std::ranges::stable_sort(queue, {}, &Waiting::place);

    flatMesh.Clear();
    for (const Waiting& next : queue) {
        flatMesh.SetBlend(FlatBlend::Alpha);
        flatMesh.SetClip(std::nullopt);
        Guarded(next.renderer->GetLifeline(), [&] { next.renderer->Paint(flatMesh, view.eye); });
    }
    Begin({.depthTest = GLenum(seeThrough ? GL_ALWAYS : GL_LEQUAL)});
    flats.Draw(flatMesh, view.projection * view.worldToView);
}

void FrameDrawer::DrawOutlines(const View& view) {
    // Shrinking the world towards the eye brings it nearer and leaves the picture as it is.
    const Vec3 shrink(view.camera.orthographic ? 1 : kOutlineNearness);
    const Mat4 worldToClip = glm::scale(view.projection, shrink) * view.worldToView;
    for (const Outline* outline : scene.outlines) {
        if (!outline->highlighted) continue;
        const std::vector<MeshInstance*> inside = Select(view, [outline](const MeshInstance& instance) {
            return instance.renderer->Object().IsWithin(outline->Object());
        });
        const Vec2 swell = Vec2(1 / view.camera.GetAspect(), 1) * (2 * outline->width / kOutlineScreenHeight);

        // First the object claims its own pixels unseen; then its swollen copy takes those that are left.
        Begin({.depthTest = GL_ALWAYS, .stencilBit = kOutlineBit});
        meshes.DrawSolid(view, inside, worldToClip, kClear);
        Begin({.stencilBit = kOutlineBit});
        meshes.DrawSolid(view, inside, worldToClip, outline->color, swell);
    }
}

void FrameDrawer::DrawOverlay(Vec2 size) {
    if (!scene.overlay.owner.IsAlive()) return;
    flatMesh.Clear();
    Guarded(scene.overlay.owner, [this] { scene.overlay.paint(flatMesh); });
    Mat4 toClip = glm::ortho(0.f, size.x, 0.f, size.y);
    // Whatever its z, everything lies in the screen.
    toClip[2] = Vec4(0);
    Begin({.depthTest = GL_ALWAYS});
    flats.Draw(flatMesh, toClip);
}

}  // namespace fennick
