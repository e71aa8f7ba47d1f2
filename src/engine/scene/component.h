#pragma once

#include <cstdint>

#include "base/callback.h"
#include "base/error.h"
#include "base/event.h"
#include "base/log.h"
#include "engine/scene/delayed_call.h"
#include "engine/scene/scene_object.h"

namespace fennick {

class Collider;
struct Collision;
template <class T>
class Schema;

/// The hooks that come often enough to be worth skipping for a component that does not override them.
enum class Hook { Frame, AfterFrame, PhysicsStep, CollisionStay, TriggerStay, ObjectChanged };

/// One piece of behaviour on a scene object. docs/architecture.md gives the order of its hooks.
class Component : public Tracked {
public:
    static void Describe(Schema<Component>&) {}

    SceneObject& Object() const { return *object; }

    /// This component's own switch.
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool on);
    /// Enabled, on an active object: between the enable hook and the disable hook.
    bool IsRunning() const { return running; }

    /// Runs a sequence up to its first wait, and on from there until it ends or the object is hidden or destroyed.
    /// On a hidden object it does not start.
    JobHandle Run(Sequence sequence);
    void StopSequences();

    /// Removes this component at the end of the frame. The object stays.
    void Remove();

    // Shorthands for the commonest uses of the object.
    Vec3 GetPosition() const { return object->GetPosition(); }
    bool HasTag(std::string_view tag) const { return object->HasTag(tag); }
    void SetActive(bool on) const { object->SetActive(on); }
    template <class T>
    Ref<T> Find() const {
        return object->Find<T>();
    }

    std::string GetDebugName() const override;
    /// False once the hook has turned out not to be overridden.
    bool Wants(Hook hook) const { return (unusedHooks >> static_cast<int>(hook) & 1) == 0; }

private:
    friend class ContactHooks;
    friend class Lifecycle;
    friend class SceneObject;

    // These are private so that an override cannot call them: reaching one tells the engine that it is not needed.

    /// Once, inside the call that makes the object or first activates it, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    /// Once, while running, before the component's first physics step or frame.
    virtual void OnFirstFrame() {}
    virtual void OnPhysicsStep() { Decline(Hook::PhysicsStep); }
    virtual void OnFrame() { Decline(Hook::Frame); }
    virtual void OnAfterFrame() { Decline(Hook::AfterFrame); }
    /// Only if the creation hook has run. Whatever is being destroyed along with it can still be reached.
    virtual void OnDestroy() {}

    // Contacts reach the components beside the collider and beside its body, disabled ones too.
    virtual void OnCollisionBegin(const Collision&) {}
    virtual void OnCollisionStay(const Collision&) { Decline(Hook::CollisionStay); }
    virtual void OnCollisionEnd(const Collision&) {}
    virtual void OnTriggerBegin(Collider&) {}
    virtual void OnTriggerStay(Collider&) { Decline(Hook::TriggerStay); }
    virtual void OnTriggerEnd(Collider&) {}

    virtual void OnAppPause() {}
    virtual void OnAppResume() {}
    virtual void OnAppQuit() {}

    /// For engine components, which only take a note here and act later. `Pose` comes once until the world pose is
    /// read.
    virtual void OnObjectChanged(ObjectChange) { Decline(Hook::ObjectChanged); }

    void Decline(Hook hook) { unusedHooks |= 1 << static_cast<int>(hook); }

    enum class Stage : std::uint8_t { Dormant, Creating, Created, Started, Ended };

    SceneObject* object = nullptr;
    std::int64_t serial = 0;
    int order = 0;
    Stage stage = Stage::Dormant;
    std::uint8_t unusedHooks = 0;
    bool enabled = true;
    bool running = false;
    bool ending = false;
};

}  // namespace fennick
