#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace fennick {

class Button;
class Image;
class InteractableObject;
class Texture;

/// A button that floats over a thing, and uses it when tapped.
class FieldInteractButton : public Component {
public:
    static void Describe(Schema<FieldInteractButton>& schema);

    void Initialize();
    void SetAttachedObject(const Ref<InteractableObject>& object);
    void Toggle(bool isOn) { SetActive(isOn); }
    void SetPosition(Vec3 worldPos);
    void OnClickBtnInteract();

    Ref<InteractableObject> attachedInteractableObject;

private:
    void OnFrame() override { Follow(); }
    void Follow();

    Ref<Button> btnInteract;
    Ref<Image> imgIcon;
    Ref<Texture> grabSprite;
    /// By `TypeInteractDisplay`.
    std::vector<Ref<Texture>> spriteIcons;
};

}  // namespace fennick
