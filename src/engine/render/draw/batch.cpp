#include "engine/render/draw/batch.h"

namespace fennick {

Batch::Batch() {
    glBindVertexArray(array);
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    PlainVertex::FeedAttributes();
}

void Batch::Bind() {
    glBindVertexArray(array);
    if (!std::exchange(hasNewMembers, false)) return;
    std::vector<PlainVertex> all;
    for (BakedPart* member : members) {
        member->firstVertex = static_cast<std::uint32_t>(all.size());
        all.insert(all.end(), member->vertices.begin(), member->vertices.end());
    }
    Upload(GL_ARRAY_BUFFER, buffer, all, GL_STATIC_DRAW);
}

BakedPart::BakedPart(Batch& batch, std::vector<PlainVertex> vertices, std::span<const std::uint32_t> indices,
                     bool mirrored)
    : batch(batch), vertices(std::move(vertices)), indices(indices), mirrored(mirrored) {
    batch.members.push_back(this);
    batch.hasNewMembers = true;
}

BakedPart::~BakedPart() { std::erase(batch.members, this); }

void BakedPart::AppendIndices(std::vector<std::uint32_t>& list) const {
    const auto added = list.insert(list.end(), indices.begin(), indices.end());
    std::for_each(added, list.end(), [first = firstVertex](std::uint32_t& index) { index += first; });
    if (mirrored) std::reverse(added, list.end());
}

}  // namespace fennick
