/*
 * Shows the hat with the chosen id on the pet and hides the one before it. At the first frame it
 * puts on what is stored as worn; later changes come through ChangeSkin.
 */
#include "game/house/wardrobe/zade_skin_changer.h"

#include "base/log.h"
#include "engine/scene/schema.h"

namespace fennick {

CONTENT_TYPE(ZadeSkinChanger);

void GroupedObject::Describe(Schema<GroupedObject>& schema) { schema.Field("objects", &GroupedObject::objects); }

void GroupedObject::Toggle(bool isOn) const {
    for (const Ref<SceneObject>& object : objects) object->SetActive(isOn);
}

void ZadeSkinChanger::Describe(Schema<ZadeSkinChanger>& schema) {
    schema.Field("availableCosmetics", &ZadeSkinChanger::availableCosmetics);
    schema.Field("arrHats", &ZadeSkinChanger::arrHats);
}

void ZadeSkinChanger::OnFirstFrame() {
    currentHat = {};
    for (TypeCosmetic type : availableCosmetics) ChangeSkin(type, BriselDataManager::GetEquipCosmetic(type));
}

void ZadeSkinChanger::ChangeSkin(TypeCosmetic type, int id) {
    if (type != TypeCosmetic::Hat) {
        Log::Warning("THIS TYPE HASNT BEEN IMPLEMENTED");
        return;
    }
    // The old hat goes first, so choosing the same id again leaves it showing. An empty group, as
    // id 0 may be, leaves the pet bareheaded.
    if (currentHat.IsValid()) currentHat.Toggle(false);
    currentHat = arrHats.at(id);
    if (currentHat.IsValid()) currentHat.Toggle(true);
}

}  // namespace fennick
