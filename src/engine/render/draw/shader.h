#pragma once

#include <array>

#include "base/math.h"
#include "engine/render/draw/gl.h"

namespace fennick {

/// Where a vertex gets its colour.
enum class Shading {
    /// From the vertex, as it is.
    Plain,
    /// From the vertex, the surface and the light.
    Lit,
    /// One colour for the whole mesh, which may be swollen along its normals.
    Solid,
};

enum class Uniform { ToClip, NormalToWorld, Color, Flash, Glow, UvTransform, Light, Swell, Count };

/// One of the renderer's few programs. All of their work is done for each vertex, because a pixel is dear on a
/// software rasteriser. They put out colours that are multiplied by their alpha.
class Shader {
public:
    Shader(Shading shading, bool textured);
    Shader(const Shader&) = delete;
    Shader& operator=(const Shader&) = delete;
    ~Shader() { glDeleteProgram(program); }

    void Use() const { glUseProgram(program); }
    void Set(Uniform uniform, const Mat4& value) const { glUniformMatrix4fv(At(uniform), 1, false, &value[0].x); }
    void Set(Uniform uniform, const glm::mat3& value) const { glUniformMatrix3fv(At(uniform), 1, false, &value[0].x); }
    void Set(Uniform uniform, Vec4 value) const { glUniform4fv(At(uniform), 1, &value.x); }
    void Set(Uniform uniform, Vec2 value) const { glUniform2fv(At(uniform), 1, &value.x); }

private:
    GLint At(Uniform uniform) const { return locations[static_cast<size_t>(uniform)]; }

    GLuint program;
    std::array<GLint, static_cast<size_t>(Uniform::Count)> locations{};
};

}  // namespace fennick
