#include "game/shell/level/prefab_storage.h"

#include "engine/scene/schema.h"

namespace fennick {

CONTENT_TYPE(PrefabStorage);

}  // namespace fennick
