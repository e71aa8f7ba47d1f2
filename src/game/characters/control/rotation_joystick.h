#pragma once

#include <optional>

#include "engine/scene/component.h"

namespace fennick {

class Element;
struct Touch;

/// The look pad: a bare rectangle that captures one finger and measures its movement. It only changes when asked.
class RotationJoystick : public Component {
public:
    static inline Ref<RotationJoystick> Instance;

    static void Describe(Schema<RotationJoystick>& schema);

    Event<> onLook;

    /// How far the finger has moved since the last call, in percent of the screen's width and height.
    Vec2 GetDelta();
    void UpdateDelta();
    bool IsPointerDown() const { return fingerId.has_value(); }
    bool IsContain(Vec2 screenPos) const;
    static Vec2 NormalizeDelta(Vec2 del);
    /// Lets go of the finger.
    void Reset() { fingerId.reset(); }

private:
    void OnCreate() override { Instance = this; }
    void OnEnable() override { Reset(); }

    void Follow(const Touch& touch);

    Ref<Element> imgRectTransform;
    std::optional<int> fingerId;
    Vec2 lastPosition{};
    Vec2 delta{};
};

}  // namespace fennick
