#pragma once

#include "engine/render/material.h"

namespace fennick {

class Lighting;

/// A scene's light in linear colours.
struct Light {
    static Light From(const Lighting& lighting);

    Vec3 ground;
    Vec3 sky;
    Vec3 sun;
    Vec3 towardsSun;

    bool operator==(const Light&) const = default;
    /// As the lit shader takes it.
    Mat4 ToMatrix() const { return {Vec4(ground, 0), Vec4(sky, 0), Vec4(sun, 0), Vec4(towardsSun, 0)}; }
};

/// A surface's colours, ready for lighting.
struct Finish {
    explicit Finish(const Surface& surface);

    /// Linear, with the opacity in its alpha.
    Vec4 color;
    /// sRGB, and how much of it.
    Vec4 flash;
    float glow;
    /// 1 for a surface that covers what is behind it, and 0 for one that adds to it.
    float cover;
    /// Scale, offset.
    Vec4 uvTransform;
};

/// What the lit shader makes of a vertex, worked out here for those that are lit once and kept.
Vec4 LightVertex(const Light& light, const Finish& finish, Vec4 vertexColor, Vec3 normal);

/// Turns normals as `toWorld` turns surfaces, leaving their length open. It holds for a flattened object too.
glm::mat3 NormalMatrixOf(const Mat4& toWorld);

}  // namespace fennick
