#include "engine/render/draw/occlusion_buffer.h"

namespace fennick {
namespace {

constexpr Vec2 kExtent{OcclusionBuffer::kSize.x, OcclusionBuffer::kSize.y};
/// Neighbouring triangles overlap by this much of a cell, so that rounding leaves no hole between them.
constexpr float kSeam = 0.01f;
/// A box counts as this much nearer than it is, so that a flat thing is not hidden by what it lies on.
constexpr float kNearnessMargin = 1.01f;

/// Whole numbers are the middles of cells.
Vec2 ToCells(Vec2 view) { return (view + 1.f) / 2.f * kExtent - 0.5f; }

Vec3 Project(Vec4 clip) { return {ToCells(Vec2(clip) / clip.w), 1 / clip.w}; }

// For numbers from -1 up, and far quicker than the library's.
int Floor(float value) { return static_cast<int>(value + 1) - 1; }

}  // namespace

void OcclusionBuffer::Begin(const Mat4& newWorldToClip, float newNearClip) {
    worldToClip = newWorldToClip;
    nearClip = newNearClip;
    cells.assign(size_t{kSize.x} * kSize.y, 0);
}

void OcclusionBuffer::Add(std::span<const Vec3> corners, const Mat4& toWorld, bool mirrored) {
    const Mat4 toClip = worldToClip * toWorld;
    for (size_t first = 0; first < corners.size(); first += 3) {
        std::array<Vec4, 3> clip;
        for (int i = 0; i < 3; ++i) clip[mirrored ? 2 - i : i] = toClip * Vec4(corners[first + i], 1);

        // Cutting off what is behind the near plane leaves up to four corners.
        std::array<Vec3, 4> kept;
        int count = 0;
        for (int i = 0; i < 3; ++i) {
            const Vec4 &from = clip[i], &to = clip[(i + 1) % 3];
            if (from.w >= nearClip) kept[count++] = Project(from);
            if ((from.w >= nearClip) != (to.w >= nearClip)) {
                kept[count++] = Project(glm::mix(from, to, (nearClip - from.w) / (to.w - from.w)));
            }
        }
        for (int i = 2; i < count; ++i) Fill(kept[0], kept[i - 1], kept[i]);
    }
}

void OcclusionBuffer::Fill(Vec3 a, Vec3 b, Vec3 c) {
    const Vec3 normal = cross(b - a, c - a);
    if (!(normal.z < 0)) return;
    const Vec2 slope = -Vec2(normal) / normal.z;

    if (a.y > b.y) std::swap(a, b);
    if (b.y > c.y) std::swap(b, c);
    if (a.y > b.y) std::swap(a, b);
    const auto crossing = [](Vec3 from, Vec3 to, float y) {
        return to.y > from.y ? Lerp(from.x, to.x, (y - from.y) / (to.y - from.y)) : from.x;
    };
    const int lastRow = Floor(std::clamp(c.y + kSeam, -1.f, kExtent.y - 1));
    for (int row = Floor(std::clamp(a.y - kSeam, -1.f, kExtent.y)) + 1; row <= lastRow; ++row) {
        const auto y = static_cast<float>(row);
        const float longSide = crossing(a, c, y);
        const float shortSide = y < b.y ? crossing(a, b, y) : crossing(b, c, y);
        const int first = Floor(std::clamp(std::min(longSide, shortSide) - kSeam, -1.f, kExtent.x)) + 1;
        const int last = Floor(std::clamp(std::max(longSide, shortSide) + kSeam, -1.f, kExtent.x - 1));

        // A triangle seen almost edge on has a wild slope, which must not carry it nearer than its corners.
        const float nearest = std::max({a.z, b.z, c.z});
        float nearness = a.z + dot(slope, Vec2(first, y) - Vec2(a));
        float* line = &cells[size_t{kSize.x} * row];
        for (int x = first; x <= last; ++x, nearness += slope.x)
            line[x] = std::max(line[x], std::min(nearness, nearest));
    }
}

bool OcclusionBuffer::Hides(const Bounds& box) const {
    const Vec3 size = box.GetSize();
    const Vec4 origin = worldToClip * Vec4(box.min, 1);
    const std::array sides{worldToClip[0] * size.x, worldToClip[1] * size.y, worldToClip[2] * size.z};
    Rect area{Vec2(kInfinity), Vec2(-kInfinity)};
    float nearest = kInfinity;
    for (int corner = 0; corner < 8; ++corner) {
        Vec4 clip = origin;
        for (int axis = 0; axis < 3; ++axis) {
            if (corner >> axis & 1) clip += sides[axis];
        }
        if (!(clip.w >= nearClip)) return false;
        const Vec2 point = Vec2(clip) / clip.w;
        area = {glm::min(area.min, point), glm::max(area.max, point)};
        nearest = std::min(nearest, clip.w);
    }
    return IsAllNearer(area, kNearnessMargin / nearest);
}

bool OcclusionBuffer::IsAllNearer(Rect area, float nearness) const {
    // Taking in the samples just outside it finds what peeps round an edge.
    const glm::ivec2 first = glm::clamp(ToCells(area.min), Vec2(0), kExtent - 1.f);
    const glm::ivec2 last = glm::clamp(ToCells(area.max) + 1.f, Vec2(0), kExtent - 1.f);
    for (int row = first.y; row <= last.y; ++row) {
        const float* line = &cells[size_t{kSize.x} * row];
        if (std::any_of(line + first.x, line + last.x + 1, [nearness](float cell) { return cell <= nearness; }))
            return false;
    }
    return true;
}

}  // namespace fennick
