/*
 * Turns written key lists into clips, measures how long a clip lasts and finds a model's clip by
 * name, raising errors at the content that gave it.
 */
#include "engine/animation/clip.h"

#include "engine/content/content_node.h"
#include "engine/model/model.h"

namespace fennick {

WrittenClip WrittenClip::FromContent(const ContentNode& node) {
    WrittenClip clip;
    for (const ContentNode& keys : node.AsMap()) {
        // The part points at the node, so the content must outlive the clip.
        clip.parts.push_back({&keys, PoseCurve::Read(keys, PoseCurve::Space::Solid)});
        clip.seconds = std::max(clip.seconds, clip.parts.back().curve.seconds);
    }
    return clip;
}

float Clip::GetSeconds() const {
    constexpr float kStillPoseSeconds = 1;
    // A lone key at time 0 gives a length of 0, which is reported as 1.
    const float seconds = ofModel ? ofModel->seconds : written ? written->seconds : 0;
    return seconds > 0 ? seconds : kStillPoseSeconds;
}

Clip FindModelClip(const Model* model, const ContentNode& name) {
    if (!model) name.Fail("there is no clip '{}', and no animated model to take it from", name.AsText());
    const auto found = std::ranges::find(model->clips, name.AsText(), &ModelClip::name);
    if (found == model->clips.end()) name.Fail("the model {} has no clip '{}'", model->address, name.AsText());
    return {model, &*found};
}

}  // namespace fennick
