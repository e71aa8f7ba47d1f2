/*
 * Holds the GL state and counts that drawing code shares. The constructor sets up the samplers,
 * and Use picks a shader, texture and sampler for the draws that follow. DrawTriangles then draws
 * from whatever vertex array is bound at that moment. BeginFrame clears both triangle counts
 * together, because the flush test subtracts one from the other.
 */
#include "engine/render/draw/gpu.h"

#include "engine/render/texture.h"
#include "platform/platform.h"
#include "platform/window.h"

namespace fennick {
namespace {

/// A software rasteriser works on vertices in this thread, and fills pixels in others only once it is flushed. Flushing
/// after this many triangles lets the two overlap.
constexpr int kTrianglesBetweenFlushes = 12'000;

}  // namespace

void PlainVertex::FeedAttributes() {
    Feed(Attribute::Position, 3, GL_FLOAT, sizeof(PlainVertex), offsetof(PlainVertex, position));
    Feed(Attribute::Color, 4, GL_UNSIGNED_BYTE, sizeof(PlainVertex), offsetof(PlainVertex, color));
    Feed(Attribute::Uv, 2, GL_FLOAT, sizeof(PlainVertex), offsetof(PlainVertex, uv));
}

Gpu::Gpu() : software(Platform::Current().GetWindow().IsSoftwareRenderer()) {
    for (const Wrap wrap : {Wrap::Clamp, Wrap::Repeat}) {
        for (const bool mipmaps : {false, true}) {
            const GLuint sampler = GetSampler(wrap, mipmaps);
            for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
                glSamplerParameteri(sampler, axis, wrap == Wrap::Clamp ? GL_CLAMP_TO_EDGE : GL_REPEAT);
            }
            glSamplerParameteri(sampler, GL_TEXTURE_MIN_FILTER, mipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
        }
    }
}

void Gpu::BeginFrame() {
    stats = {};
    flushedTriangles = 0;
}

const Shader& Gpu::Use(Shading shading, const Texture* texture, Wrap wrap) {
    const bool textured = texture != nullptr;
    // The texture flag is part of the key, so one shading can have two shaders, with and without a
    // texture.
    const Shader& shader = shaders.try_emplace({shading, textured}, shading, textured).first->second;
    shader.Use();
    if (textured) {
        texture->Bind();
        // A mipmap filter on a texture that has no mipmaps would leave it incomplete in GL, so the
        // sampler has to follow the texture.
        glBindSampler(0, GetSampler(wrap, texture->HasMipmaps()));
    }
    return shader;
}

void Gpu::DrawTriangles(size_t indexCount, size_t firstIndex) {
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                   BufferOffset(firstIndex * sizeof(GLuint)));
    ++stats.draws;
    stats.triangles += static_cast<int>(indexCount / 3);
    // Draws of 5,000, 5,000 and 4,000 triangles flush at the third, with 14,000, and the next
    // flush then waits for 26,000.
    if (software && stats.triangles - flushedTriangles >= kTrianglesBetweenFlushes) {
        glFlush();
        flushedTriangles = stats.triangles;
    }
}

}  // namespace fennick
