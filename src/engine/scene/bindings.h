#pragma once

#include <string_view>
#include <typeinfo>

#include "engine/scene/type_info.h"

namespace fennick {

/// Reads a list of `{target: path, call: Type.Operation, with: constant}`. Without a target, the call goes to the
/// type's static instance, wherever and whenever that is. Without a constant, the operation gets the event's first
/// argument. Any target offers `Object.SetActive` and `Object.Destroy`, and any component `SetEnabled`.
void ReadBindings(const ContentNode& node, EventBase& event, const std::type_info* argumentType,
                  const ReadContext& context);
void CopyBindings(const EventBase& from, EventBase& to, const Remap& remap);

/// Calls "Type.Operation", which takes no argument, on the object's component of that type. False when it has none.
bool CallOperation(SceneObject& object, std::string_view call);

}  // namespace fennick
