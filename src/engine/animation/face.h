#pragma once

#include <optional>

#include "engine/animation/pose_modifier.h"

namespace fennick {

class MeshRenderer;

/// Lays expressions and blinking over the blend shapes that the clips give to a mesh.
class Face : public PoseModifier {
public:
    static void Describe(Schema<Face>& schema);

    /// From 0 to 1. The clips' shapes give way as these rise. An index that the mesh lacks is harmless.
    void SetShape(int index, float weight);

    /// Unless content names one, the first below this object that has blend shapes.
    Ref<MeshRenderer> renderer;
    /// The mean time between blinks of the shape "Blink"; 0 for none.
    float blinkSeconds = 3.5f;

private:
    void OnCreate() override;
    void Undo() override;
    void Modify() override;
    void FindRenderer();
    float AdvanceBlink();

    std::vector<float> expression;
    /// What the renderer held before the last `Modify`.
    std::vector<float> underneath;
    std::optional<size_t> blinkShape;
    /// The eyes are closing or opening while this is below zero.
    float untilBlink = 0;
    bool hasModified = false;
};

}  // namespace fennick
