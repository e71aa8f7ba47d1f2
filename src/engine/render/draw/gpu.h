#pragma once

#include <map>

#include "base/color.h"
#include "engine/render/draw/shader.h"
#include "engine/render/frame_stats.h"

namespace fennick {

class Texture;

/// A vertex whose colour is final: sRGB, multiplied by its alpha.
struct PlainVertex {
    Vec3 position;
    glm::u8vec4 color;
    Vec2 uv;

    /// Lays out the bound vertex array for a bound buffer of these.
    static void FeedAttributes();
};

/// With no alpha left, a colour adds to what is behind it.
inline Vec4 Premultiplied(Color color, bool additive = false) {
    const Vec4 clamped = glm::clamp(color.ToVec4(), 0.f, 1.f);
    return Vec4(Vec3(clamped), additive ? 0 : 1) * clamped.a;
}

inline glm::u8vec4 ToBytes(Vec4 color) { return color * 255.f + 0.5f; }

enum class Wrap { Clamp, Repeat };

/// What all of the drawing code shares: the shaders, the samplers and the counts.
class Gpu {
public:
    Gpu();

    void BeginFrame();
    /// Selects a shader, which is compiled on first use, and binds the texture if there is one.
    const Shader& Use(Shading shading, const Texture* texture = nullptr, Wrap wrap = Wrap::Repeat);
    /// From the 32-bit indices of the bound vertex array.
    void DrawTriangles(size_t indexCount, size_t firstIndex = 0);

    FrameStats stats;

private:
    GLuint GetSampler(Wrap wrap, bool mipmaps) const { return samplers[static_cast<int>(wrap)][mipmaps]; }

    std::map<std::pair<Shading, bool>, Shader> shaders;
    GlSampler samplers[2][2];
    const bool software;
    int flushedTriangles = 0;
};

}  // namespace fennick
