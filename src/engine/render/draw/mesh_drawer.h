#pragma once

#include "engine/render/draw/view.h"

namespace fennick {

/// Draws mesh instances for a view. Blending and the depth and stencil tests are as the caller has set them.
class MeshDrawer {
public:
    using Instances = std::span<MeshInstance* const>;

    MeshDrawer(Gpu& gpu, const MeshInstances& instances) : gpu(gpu), instances(instances) {}

    /// These two take their instances from near to far.
    void DrawOpaque(const View& view, Instances shown);
    void DrawBlended(const View& view, Instances shown);
    /// In one colour, and larger on every side by `swell`, as a share of half the picture.
    void DrawSolid(const View& view, Instances shown, const Mat4& worldToClip, Color color, Vec2 swell = {});

private:
    struct Piece {
        MeshInstance* instance;
        int index;

        const MeshInstance::Part& GetPart() const { return instance->parts[index]; }
        Batch* GetBatch() const { return GetPart().baked ? &GetPart().baked->batch : nullptr; }
    };

    static std::vector<Piece> Collect(Instances shown, bool blended);
    /// Neighbours from one batch become one draw.
    void DrawInOrder(const View& view, std::span<const Piece> pieces);
    void DrawBatched(const View& view, std::span<const Piece> pieces);
    void DrawAlone(const View& view, const Piece& piece);

    Gpu& gpu;
    const MeshInstances& instances;
    GlBuffer indexBuffer;
    std::vector<std::uint32_t> indices;
};

}  // namespace fennick
