/*
 * Turns the creature templates in `emojiObjects` into two lookups at load time: a list of
 * creatures to offer, and a map from each creature to its template and emoji.
 */
#include "game/house/screens/d_prank_booster.h"

#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "game/household/creatures/vobbi.h"
#include "game/household/objects/effect_throwable_object.h"

namespace fennick {

CONTENT_TYPE(D_PrankBooster);

void D_PrankBooster::Describe(Schema<D_PrankBooster>& schema) {
    schema.Required("availablePranks", &D_PrankBooster::availablePranks);
    schema.Required("arrPrankObjects", &D_PrankBooster::arrPrankObjects);
    schema.Required("arrIconPranks", &D_PrankBooster::arrIconPranks);
    schema.Required("arrDesPranks", &D_PrankBooster::arrDesPranks);
    schema.Required("emojiObjects", &D_PrankBooster::emojiObjects);
    // Neither lookup is in the schema, so this has to run after `emojiObjects` has been read.
    schema.AfterLoad(&D_PrankBooster::AutoFillEmojiDictionary);
}

void D_PrankBooster::AutoFillEmojiDictionary() {
    for (const Ref<EffectThrowableObject>& object : emojiObjects) {
        const Ref<Vobbi> creature = object->Find<Vobbi>();
        // A template that lacks either part stops the load with its name, so no entry goes without
        // its emoji.
        if (!creature || !object->typeEmoji) throw Error("{} is not a creature with an emoji", object->GetDebugName());
        availableEmojis.push_back(creature->dataVobbi);
        emojiBoosterInfos[creature->dataVobbi] = {object, object->typeEmoji};
    }
}

}  // namespace fennick
