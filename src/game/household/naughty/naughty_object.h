#pragma once

#include "engine/scene/component.h"

namespace fennick {

/// Hurts and angers the grown-up that its object hits. The throwable beside it enables it for one hit of each throw.
class NaughtyObject : public Component {
public:
    static void Describe(Schema<NaughtyObject>& schema);

    Event<> OnCollideWithHuman;
    /// Raised last, when the hit has had all its effects.
    Event<> OnCollide;

private:
    void OnFirstFrame() override;
    void OnCollisionBegin(const Collision& collision) override;
};

}  // namespace fennick
