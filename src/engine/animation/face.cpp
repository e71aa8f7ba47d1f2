/*
 * Mixes an expression and a blink into the blend shape weights of a renderer. Modify saves the
 * weights it finds before changing them, and Undo puts them back, so that Modify does not build on
 * its own earlier result. SetShape only stores a weight, which takes effect at the next Modify.
 */
#include "engine/animation/face.h"

#include <numeric>

#include "engine/animation/cosmetic_random.h"
#include "engine/model/model.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/schema.h"
#include "engine/scene/time.h"

namespace fennick {
namespace {

constexpr float kBlinkLengthSeconds = 0.2f;

// A mean of 3.5 seconds gives pauses between 1.05 and 5.95, so that blinks do not fall into a
// rhythm.
float DrawPause(float meanSeconds) { return meanSeconds * DrawCosmetic(0.3f, 1.7f); }

float Sum(const std::vector<float>& weights) { return std::accumulate(weights.begin(), weights.end(), 0.f); }

}  // namespace

void Face::Describe(Schema<Face>& schema) {
    schema.Extends<PoseModifier>();
    schema.Field("renderer", &Face::renderer);
    schema.Field("blinkSeconds", &Face::blinkSeconds);
    schema.AfterLoad(&Face::FindRenderer);
}

void Face::FindRenderer() {
    for (const Ref<MeshRenderer>& each : Object().FindAllInChildren<MeshRenderer>(Search::IncludeHidden)) {
        if (!renderer && each->mesh && !each->mesh->shapeNames.empty()) renderer = each;
    }
    if (!renderer || !renderer->mesh) throw Error("nothing below {} has blend shapes", Object().GetPath());
}

void Face::OnCreate() {
    FindRenderer();
    const std::vector<std::string>& names = renderer->mesh->shapeNames;
    if (const auto found = std::ranges::find(names, "Blink"); found != names.end()) blinkShape = found - names.begin();
    untilBlink = DrawPause(blinkSeconds);
    PoseModifier::OnCreate();
}

void Face::SetShape(int index, float weight) {
    if (!renderer) FindRenderer();
    expression.resize(renderer->mesh->shapeNames.size());
    if (index >= 0 && index < std::ssize(expression)) expression[index] = Clamp01(weight);
}

void Face::Undo() {
    if (std::exchange(hasModified, false) && renderer) renderer->shapeWeights = underneath;
}

void Face::Modify() {
    if (!renderer) return;
    std::vector<float>& weights = renderer->shapeWeights;
    underneath = weights;
    hasModified = true;

    // Every shape moves the same lids and lips, so together they must not come to more than one.
    const float total = Sum(expression);
    weights.resize(renderer->mesh->shapeNames.size());
    expression.resize(weights.size());
    for (size_t i = 0; i < weights.size(); ++i) {
        // An expression that totals 0.25 leaves the clips three quarters of their weight. One that
        // totals 2 silences them and is itself halved.
        weights[i] = weights[i] * Clamp01(1 - total) + expression[i] / std::max(total, 1.f);
    }
    // The blink gets only the room that is left: with weights that sum to 0.8, a full blink adds
    // 0.2.
    if (blinkShape && blinkSeconds > 0) weights[*blinkShape] += AdvanceBlink() * Clamp01(1 - Sum(weights));
}

float Face::AdvanceBlink() {
    untilBlink -= Time::GetRealDelta();
    if (untilBlink < -kBlinkLengthSeconds) untilBlink = DrawPause(blinkSeconds);
    // Halfway through the blink, at -0.1, the sine reaches 1 and the lids are shut.
    return untilBlink < 0 ? std::sin(kPi * -untilBlink / kBlinkLengthSeconds) : 0;
}

CONTENT_TYPE(Face);

}  // namespace fennick
