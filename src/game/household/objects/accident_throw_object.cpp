/*
 * Lets an object cause at most one accident for each time it is picked up. Interact starts
 * listening to onCollided, and the first contact with anything but the player stops it, whoever or
 * whatever was touched.
 */
#include "game/household/objects/accident_throw_object.h"

#include "engine/scene/schema.h"
#include "game/house/persistence/brisel_string_helper.h"
#include "game/household/family/ai_controller.h"
#include "game/household/naughty/naughty_system.h"

namespace fennick {

CONTENT_TYPE(AccidentThrowObject);

void AccidentThrowObject::Describe(Schema<AccidentThrowObject>& schema) {
    schema.Extends<ThrowableObject>();
    schema.Field("typeAccident", &AccidentThrowObject::typeAccident);
    schema.Field("OnPrankHit", &AccidentThrowObject::OnPrankHit);
}

void AccidentThrowObject::Interact() {
    ThrowableObject::Interact();
    // Removing first keeps a single subscription when the object is picked up again before it has
    // touched anything.
    onCollided.Remove(this, &AccidentThrowObject::OnEnterCollision);
    onCollided.Add(this, &AccidentThrowObject::OnEnterCollision);
}

void AccidentThrowObject::OnEnterCollision(const Collision& collision) {
    if (collision.collider->HasTag(BriselStringHelper::TAG_PLAYER)) return;
    LogContact(collision);
    // This comes before the tag test, so an object that lands on the floor first causes no
    // accident on the bounce.
    onCollided.Remove(this, &AccidentThrowObject::OnEnterCollision);
    if (!collision.collider->HasTag(BriselStringHelper::TAG_HUMAN)) return;
    if (const Ref<AiController> member = NaughtySystem::FindMember(collision.collider)) {
        member->PlayAnimPrank(typeAccident);
        OnPrankHit.Raise();
    }
}

}  // namespace fennick
