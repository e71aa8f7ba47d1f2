/*
 * Publishes the enabled component's sit speed through the shared Current, which GetSitSpeed reads.
 */
#include "game/world/quests/put_down_pace.h"

#include "engine/scene/schema.h"

namespace fennick {

CONTENT_TYPE(PutDownPace);

void PutDownPace::Describe(Schema<PutDownPace>& schema) { schema.Required("sitSpeed", &PutDownPace::sitSpeed); }

float PutDownPace::GetSitSpeed() { return Current ? Current->sitSpeed : 1; }

void PutDownPace::OnEnable() { Current = this; }

void PutDownPace::OnDisable() {
    // If another component has enabled itself since, Current is no longer this one and is kept.
    if (Current.Get() == this) Current = {};
}

}  // namespace fennick
