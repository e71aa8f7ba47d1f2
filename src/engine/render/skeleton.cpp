/*
 * Measures, for each bone of a skin, the box round the vertices that it moves.
 */
#include "engine/render/skeleton.h"

namespace fennick {

Skeleton::Skeleton(const Mesh& mesh, const ModelSkin& skin)
    : mesh(mesh), inverseBindMatrices(skin.inverseBindMatrices), boneBounds(skin.jointNodes.size()) {
    for (const MeshPart& part : mesh.parts) {
        for (size_t i = 0; i < part.joints.size(); ++i) {
            for (int k = 0; k < 4; ++k) {
                // An unused influence has weight zero, and its joint number must not stretch that
                // bone's box.
                if (part.weights[i][k] == 0) continue;
                const int bone = part.joints[i][k];
                // The inverse bind matrix takes the vertex from the mesh's space to the bone's.
                boneBounds[bone].Include(Vec3(inverseBindMatrices[bone] * Vec4(part.positions[i], 1)));
            }
        }
    }
}

}  // namespace fennick
