#pragma once

#include "engine/render/draw/gpu.h"

namespace fennick {

class BakedPart;

/// One vertex buffer for the still parts of a neighbourhood that are drawn with the same GL state. Which of them are
/// drawn is chosen anew for each camera, so leaving a batch costs nothing.
class Batch {
public:
    /// What parts must have in common to share a batch. Their colours need not be: those are in their vertices.
    struct Key {
        std::array<int, 3> cell;
        const Texture* texture;
        bool blended;
        bool twoSided;
        /// Props come and go; keeping them apart spares uploading the room again.
        bool isStatic;

        auto operator<=>(const Key&) const = default;  // NOLINT(modernize-use-nullptr): a defaulted comparison
    };

    Batch();

    bool IsEmpty() const { return members.empty(); }
    /// Binds the vertex array, with all who have joined in its buffer.
    void Bind();

private:
    friend class BakedPart;

    GlVertexArray array;
    GlBuffer buffer;
    std::vector<BakedPart*> members;
    bool hasNewMembers = false;
};

/// A mesh part that has been lit and put in its place in the world. It is in its batch for as long as it lasts.
class BakedPart {
public:
    BakedPart(Batch& batch, std::vector<PlainVertex> vertices, std::span<const std::uint32_t> indices, bool mirrored);
    BakedPart(const BakedPart&) = delete;
    BakedPart& operator=(const BakedPart&) = delete;
    ~BakedPart();

    /// Adds its triangles, as indices into the batch's buffer. The batch must have been bound.
    void AppendIndices(std::vector<std::uint32_t>& list) const;

    Batch& batch;

private:
    friend class Batch;

    /// Empty once they are in the batch's buffer.
    std::vector<PlainVertex> vertices;
    GLsizeiptr vertexCount;
    std::span<const std::uint32_t> indices;
    bool mirrored;
    std::uint32_t firstVertex = 0;
};

}  // namespace fennick
