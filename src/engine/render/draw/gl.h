#pragma once

#include <GLES3/gl3.h>

#include <span>
#include <utility>

namespace fennick {

/// Owns one GL object of a kind that is made and deleted by name.
template <auto Generate, auto Delete>
class GlObject {
public:
    GlObject() { Generate(1, &name); }
    GlObject(GlObject&& other) noexcept : name(std::exchange(other.name, 0)) {}
    GlObject& operator=(GlObject&&) = delete;
    ~GlObject() { Delete(1, &name); }
    friend void swap(GlObject& a, GlObject& b) noexcept { std::swap(a.name, b.name); }

    operator GLuint() const { return name; }

private:
    GLuint name = 0;
};

using GlBuffer = GlObject<glGenBuffers, glDeleteBuffers>;
using GlFramebuffer = GlObject<glGenFramebuffers, glDeleteFramebuffers>;
using GlRenderbuffer = GlObject<glGenRenderbuffers, glDeleteRenderbuffers>;
using GlSampler = GlObject<glGenSamplers, glDeleteSamplers>;
using GlVertexArray = GlObject<glGenVertexArrays, glDeleteVertexArrays>;

/// The places of the vertex attributes, the same in every shader.
enum class Attribute : GLuint { Position, Color, Uv, Normal };

/// Replaces all that a buffer holds, and leaves it bound.
template <class Elements>
void Upload(GLenum target, GLuint buffer, const Elements& elements, GLenum usage) {
    const auto bytes = std::as_bytes(std::span(elements));
    glBindBuffer(target, buffer);
    glBufferData(target, static_cast<GLsizeiptr>(bytes.size()), bytes.data(), usage);
}

/// GL takes an offset into the bound buffer in the place of a pointer.
inline const void* BufferOffset(size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr)
}

/// Feeds an attribute of the bound vertex array from the bound buffer. Whole numbers are read as fractions.
inline void Feed(Attribute attribute, int width, GLenum type, size_t stride, size_t offset) {
    glEnableVertexAttribArray(static_cast<GLuint>(attribute));
    glVertexAttribPointer(static_cast<GLuint>(attribute), width, type, type != GL_FLOAT, static_cast<GLsizei>(stride),
                          BufferOffset(offset));
}

inline void SetCapability(GLenum capability, bool on) { on ? glEnable(capability) : glDisable(capability); }

}  // namespace fennick
