/*
 * Records how two bodies sit relative to each other and hands the joint to the physics world while
 * it is enabled. The rest pose is taken from wherever the objects stand when they are connected,
 * so they must be posed before that.
 */
#include "engine/physics/joint.h"

#include "engine/physics/simulation/physics_world.h"
#include "engine/scene/schema.h"

namespace fennick {

void Joint::Describe(Schema<Joint>& schema) {
    schema.Order(kEngineOrder);
    schema.Field("connected", &Joint::connected);
    schema.Field("anchor", &Joint::anchor);
    schema.Field("axes", &Joint::axes);
    schema.Field("bend", &Joint::bend);
    schema.Field("twist", &Joint::twist);
    schema.Field("swing", &Joint::swing);
    schema.Field("friction", &Joint::friction);
    schema.Copied(&Joint::connectedAnchor);
    schema.Copied(&Joint::restRotation);
    schema.AfterLoad([](Joint& joint) {
        if (!joint.Find<RigidBody>() || !joint.connected) throw Error("a joint needs a RigidBody and a connected one");
        // A loaded joint takes the pose in which its objects were loaded as its rest pose.
        joint.Connect(*joint.connected);
    });
}

void Joint::Connect(RigidBody& other) {
    if (&other.Object() == &Object()) throw Error("a body cannot be joined to itself");
    connected = other;
    connectedAnchor = other.Object().PointToLocal(Object().PointToWorld(anchor));
    // The conjugate of a unit quaternion is its inverse, so this undoes the other's rotation and
    // leaves the turn between the two.
    restRotation = glm::conjugate(other.Object().GetRotation()) * Object().GetRotation();
}

void Joint::CloseGap() {
    // The local position set below is in the parent's space, which matches `connectedAnchor` only
    // if the parent is the connected body.
    if (!connected || Object().GetParent() != &connected->Object()) return;
    // Solves position + rotation * (anchor * scale) = connectedAnchor. Unturned and unscaled, an
    // anchor at y = 0.5 and a pin at y = 1 put the object at y = 0.5.
    Object().SetLocalPosition(connectedAnchor - Object().GetLocalRotation() * (anchor * Object().GetLocalScale()));
}

void Joint::OnEnable() {
    body = Find<RigidBody>();
    SystemOf<PhysicsWorld>().joints.Add(*this);
}

void Joint::OnDisable() { SystemOf<PhysicsWorld>().joints.Remove(*this); }

CONTENT_TYPE(Joint);

}  // namespace fennick
