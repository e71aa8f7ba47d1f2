/*
 * Keeps the vertices of many baked parts in one buffer. A new part only joins the list and raises
 * a flag; the next Bind rebuilds the buffer and gives each part its firstVertex, which
 * AppendIndices adds to the part's indices.
 */
#include "engine/render/draw/batch.h"

namespace fennick {

Batch::Batch() {
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    PlainVertex::FeedAttributes();
}

void Batch::Bind() {
    glBindVertexArray(array);
    // A part that leaves does not raise the flag: its vertices stay in the buffer, undrawn, until
    // another part joins.
    if (!std::exchange(hasNewMembers, false)) return;
    constexpr GLsizeiptr kStride = sizeof(PlainVertex);
    GLsizeiptr total = 0;
    for (const BakedPart* member : members) total += member->vertexCount;
    // Parts keep their vertices only until they reach GL. Those already there are copied across from the old buffer,
    // which leaves out the parts that have gone.
    GlBuffer fresh;
    glBindBuffer(GL_COPY_WRITE_BUFFER, fresh);
    glBufferData(GL_COPY_WRITE_BUFFER, total * kStride, nullptr, GL_STATIC_DRAW);
    glBindBuffer(GL_COPY_READ_BUFFER, buffer);
    GLsizeiptr next = 0;
    for (BakedPart* member : members) {
        const GLsizeiptr from = member->firstVertex;
        if (member->vertices.empty()) {
            glCopyBufferSubData(GL_COPY_READ_BUFFER, GL_COPY_WRITE_BUFFER, from * kStride, next * kStride,
                                member->vertexCount * kStride);
        } else {
            glBufferSubData(GL_COPY_WRITE_BUFFER, next * kStride, member->vertexCount * kStride,
                            member->vertices.data());
            // Assigning a new vector frees the memory, and its emptiness marks the part as
            // uploaded.
            member->vertices = std::vector<PlainVertex>();
        }
        member->firstVertex = static_cast<std::uint32_t>(next);
        next += member->vertexCount;
    }
    // The old buffer is now in `fresh` and is deleted on return. The vertex array still refers to
    // it, so the attributes must be fed again.
    swap(buffer, fresh);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    PlainVertex::FeedAttributes();
}

// The indices are viewed and not copied, so their owner must outlive the part, as must the batch.
BakedPart::BakedPart(Batch& batch, std::vector<PlainVertex> vertices, std::span<const std::uint32_t> indices,
                     bool mirrored)
    : batch(batch),
      vertices(std::move(vertices)),
      vertexCount(static_cast<GLsizeiptr>(this->vertices.size())),
      indices(indices),
      mirrored(mirrored) {
    batch.members.push_back(this);
    batch.hasNewMembers = true;
}

BakedPart::~BakedPart() { std::erase(batch.members, this); }

void BakedPart::AppendIndices(std::vector<std::uint32_t>& list) const {
    const auto added = list.insert(list.end(), indices.begin(), indices.end());
    std::for_each(added, list.end(), [first = firstVertex](std::uint32_t& index) { index += first; });
    // Mirroring turns triangles inside out, and reversing the list turns them back: 0 1 2, 2 1 3
    // becomes 3 1 2, 2 1 0.
    if (mirrored) std::reverse(added, list.end());
}

}  // namespace fennick
