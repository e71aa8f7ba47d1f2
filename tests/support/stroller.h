#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace fennick {

class AudioClip;

/// The playroom's adult: walks from stop to stop until something hard knocks it out.
class Stroller : public Component {
public:
    static void Describe(Schema<Stroller>& schema);

    int stopsReached = 0;
    bool knockedOut = false;

private:
    void OnFirstFrame() override;
    void OnCollisionBegin(const Collision& collision) override;

    Sequence Stroll();

    std::vector<Vec3> stops;
    Ref<AudioClip> bonk;
    Ref<SceneObject> poof;
};

}  // namespace fennick
