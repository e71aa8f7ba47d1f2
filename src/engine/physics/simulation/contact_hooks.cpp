/*
 * Takes one contact event and calls the matching hook on the components that listen on each side
 * of it. Deliver first checks that both colliders are still the ones the event was made for, then
 * passes Tell the event as the first collider sees it and a mirrored copy for the second. Tell
 * picks the hook by stage and kind of touch, and checks its references again before each call
 * because a hook may have changed the scene.
 */
#include "engine/physics/simulation/contact_hooks.h"

#include "engine/physics/simulation/collider_state.h"

namespace fennick {
namespace {

// The body's components are added just when the body sits on another object; otherwise they would
// be told twice.
std::vector<Ref<Component>> ListenersOf(const Collider& collider) {
    std::vector<Ref<Component>> listeners = collider.Object().FindAll<Component>();
    const BodyState* body = ColliderState::Of(collider).body;
    if (body && &body->body.Object() != &collider.Object()) {
        for (Component* component : body->body.Object().GetComponents()) listeners.emplace_back(component);
    }
    return listeners;
}

Hook StayHookOf(Touch touch) { return touch == Touch::Solid ? Hook::CollisionStay : Hook::TriggerStay; }

bool IsStill(const Ref<Collider>& collider, std::uint32_t id) {
    return collider && ColliderState::Of(*collider).id == id;
}

}  // namespace

void ContactHooks::Deliver(const ContactEvent& event) {
    const Collision& seen = event.collision;
    if (!IsStill(seen.ownCollider, event.ids.first) || !IsStill(seen.collider, event.ids.second)) return;
    // Gathered before the first side is told, so its hooks cannot change who is told on the
    // second.
    const std::vector<Ref<Component>> others = ListenersOf(*seen.collider);
    Tell(ListenersOf(*seen.ownCollider), event, seen);
    Tell(others, event, {seen.ownCollider, seen.collider, seen.point, -seen.normal, -seen.relativeVelocity});
}

bool ContactHooks::WantsStay(const Collider& collider, Touch touch) {
    return std::ranges::any_of(ListenersOf(collider),
                               [&](const Ref<Component>& listener) { return listener->Wants(StayHookOf(touch)); });
}

void ContactHooks::Tell(const std::vector<Ref<Component>>& listeners, const ContactEvent& event,
                        const Collision& seen) {
    // Indexed by ContactEvent::Stage, so both arrays must keep the order Begin, Stay, End.
    constexpr std::array kCollisionHooks{&Component::OnCollisionBegin, &Component::OnCollisionStay,
                                         &Component::OnCollisionEnd};
    constexpr std::array kTriggerHooks{&Component::OnTriggerBegin, &Component::OnTriggerStay, &Component::OnTriggerEnd};
    const auto stage = static_cast<size_t>(event.stage);
    for (const Ref<Component>& listener : listeners) {
        if (!listener || !seen.collider || !seen.ownCollider) continue;
        if (event.stage == ContactEvent::Stage::Stay && !listener->Wants(StayHookOf(event.touch))) continue;
        Guarded(listener.GetLifeline(), [&] {
            if (event.touch == Touch::Solid) {
                (*listener.*kCollisionHooks[stage])(seen);
            } else {
                (*listener.*kTriggerHooks[stage])(*seen.collider);
            }
        });
    }
}

}  // namespace fennick
