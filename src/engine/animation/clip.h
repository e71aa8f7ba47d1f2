#pragma once

#include <vector>

#include "engine/animation/curve.h"

namespace fennick {

class Model;
struct ModelClip;

/// How long one clip takes to give way to the next, where content does not say.
inline constexpr float kUsualFadeSeconds = 0.15f;

/// A clip that content writes itself: a map from the path of an object below the animator to its keys.
struct WrittenClip {
    struct Part {
        /// Its key is the path.
        const ContentNode* source = nullptr;
        PoseCurve curve;
    };

    static WrittenClip FromContent(const ContentNode& node);

    std::vector<Part> parts;
    float seconds = 0;
};

/// A clip of a model, a written one, or neither, which leaves everything at rest.
struct Clip {
    /// Never zero, so that progress can be measured in it.
    float GetSeconds() const;
    bool operator==(const Clip&) const = default;

    const Model* model = nullptr;
    const ModelClip* ofModel = nullptr;
    const WrittenClip* written = nullptr;
};

/// The model's clip of the name that content gives at `name`. Raises an error there when it has none.
Clip FindModelClip(const Model* model, const ContentNode& name);

}  // namespace fennick
