#pragma once

#include "engine/scene/component.h"

namespace fennick {

class Camera;
class Element;

/// Holds the labels that follow points of the world across the screen.
class WorldOverlayManager : public Component {
public:
    static inline Ref<WorldOverlayManager> Instance;

    static void Describe(Schema<WorldOverlayManager>& schema);

    void Add(const Ref<Element>& element);
    /// From the container's centre. With `useLimit` the label stays on the screen, at the edge if need be.
    Vec3 GetRelativePosition(Vec3 worldPos, const Ref<Element>& element, bool useLimit) const;

private:
    void OnCreate() override;

    Ref<Element> container;
    Ref<Camera> mainCam;
};

/// Keeps a label on the screen over its own object.
class WorldSpaceOverlayElement : public Component {
public:
    static void Describe(Schema<WorldSpaceOverlayElement>& schema);

private:
    void OnEnable() override;
    void OnAfterFrame() override;
    void OnDisable() override;
    void OnDestroy() override;

    Ref<Element> element;
    bool alwaysShow = true;
};

}  // namespace fennick
