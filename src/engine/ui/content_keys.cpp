#include "engine/render/texture.h"
#include "engine/scene/object_builder.h"
#include "engine/scene/values.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

// `label: Play` and `icon: icons/close` fill in a template without the ceremony of an override.
namespace fennick {
namespace {

/// The T of the nearest object with this name below, or else the object's own.
template <class T>
T& FindPart(SceneObject& object, const std::string& name) {
    const Ref<SceneObject> part = object.FindChild("**/" + name);
    const Ref<T> found = (part ? *part : object).template Find<T>();
    if (!found) throw Error("{} has no {} with a {}", object.name, name, TypeName(typeid(T)));
    return *found;
}

[[maybe_unused]] const bool kLabelRegistered = ObjectBuilder::AddKey(
    "label",
    [](SceneObject& object, const ContentNode& value) { FindPart<Text>(object, "Label").text = value.AsText(); });

[[maybe_unused]] const bool kIconRegistered =
    ObjectBuilder::AddKey("icon", [](SceneObject& object, const ContentNode& value) {
        FindPart<Image>(object, "Icon").texture = ReadValue<Ref<Texture>>(value);
    });

}  // namespace
}  // namespace fennick
