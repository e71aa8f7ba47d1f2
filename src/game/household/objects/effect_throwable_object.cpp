/*
 * Passes an effect to something the object hits after a throw. Trigger starts listening to
 * onCollided, EnterCollision tests each contact with IsMeantFor, and Deliver raises the event on
 * the target's EffectReceiver. Contacts that do not fit leave the listener in place, so an object
 * can bounce off the floor and still reach its target, while a delivery ends the listening.
 */
#include "game/household/objects/effect_throwable_object.h"

#include "engine/scene/schema.h"
#include "game/house/persistence/brisel_string_helper.h"
#include "game/household/reactions/effect_receiver.h"
#include "game/household/reactions/emoji_effector.h"

namespace fennick {

CONTENT_TYPE(EffectThrowableObject);

void EffectThrowableObject::Describe(Schema<EffectThrowableObject>& schema) {
    schema.Extends<ThrowableObject>();
    schema.Field("typeEffectThrow", &EffectThrowableObject::typeEffectThrow);
    schema.Field("typeEmoji", &EffectThrowableObject::typeEmoji);
    schema.Field("isDisposable", &EffectThrowableObject::isDisposable);
    schema.Field("onEffectActivate", &EffectThrowableObject::onEffectActivate);
    schema.Operation("ToggleActivate", &EffectThrowableObject::ToggleActivate);
}

void EffectThrowableObject::Trigger(Vec3 force) {
    ThrowableObject::Trigger(force);
    // Drops a listener left over from an earlier throw that delivered nothing, or one contact
    // would be handled twice.
    StopListening();
    onCollided.Add(this, &EffectThrowableObject::EnterCollision);
}

void EffectThrowableObject::StopListening() { onCollided.Remove(this, &EffectThrowableObject::EnterCollision); }

void EffectThrowableObject::EnterCollision(const Collision& collision) {
    if (collision.collider->HasTag(BriselStringHelper::TAG_PLAYER)) return;
    LogContact(collision);
    // Deliver has side effects, so the target is tested first. A milk bottle that strikes a
    // grown-up does nothing and goes on listening for the baby.
    if (IsMeantFor(collision.Object()) && Deliver(collision)) StopListening();
}

bool EffectThrowableObject::IsMeantFor(const SceneObject& target) const {
    switch (typeEffectThrow) {
        case TypeEffectThrow::CLEAN_DIAPER:
        case TypeEffectThrow::BOTTLE_MILK: return target.HasTag(BriselStringHelper::TAG_BABY);
        case TypeEffectThrow::EMOJI: return target.HasTag(BriselStringHelper::TAG_HUMAN);
        // Fits whatever it touches, so only the search for a receiver in Deliver can turn it down.
        case TypeEffectThrow::MINT_CANDY: return true;
    }
    return false;
}

bool EffectThrowableObject::Deliver(const Collision& collision) {
    const auto receiver = collision.Object().Find<EffectReceiver>();
    if (!receiver) return false;
    const bool isEmoji = typeEffectThrow == TypeEffectThrow::EMOJI;
    // The emoji goes along only with an EMOJI throw, even if typeEmoji is set on an object of
    // another kind.
    receiver->onEffectReceived.Raise({typeEffectThrow, isEmoji ? typeEmoji : nullptr, collision.point});
    onEffectActivate.Raise();
    if (isDisposable) {
        isActivated = true;
        SetActive(false);
    }
    return true;
}

}  // namespace fennick
