/*
 * Gives the physics tests a common floor, a matcher for vectors and a fixture that hangs a
 * recording component on an object. The component turns contact hooks into strings such as "hit
 * Floor" or "in Walker", in the order of the calls, so that a test can compare whole lists.
 */
#pragma once

#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/time.h"
#include "support/game_test.h"

namespace fennick {

/// A wide floor with its top at y 0, to go before a scene's other objects.
inline const std::string kFloorYaml =
    "- {name: Floor, layer: Floor, BoxCollider: {size: [200, 1, 200], center: [0, -0.5, 0]}}\n";

MATCHER_P2(IsAbout, wanted, tolerance, "") {
    *result_listener << fmt::format("is {} {} {}", arg.x, arg.y, arg.z);
    return distance(arg, Vec3(wanted)) <= tolerance;
}

/// Notes the contacts of its object, and lets a test act in its hooks.
class ContactProbe : public Component {
public:
    std::vector<std::string> heard;
    // Collisions and triggers are counted together.
    int stays = 0;
    Collision lastCollision;
    std::function<void()> onStep = [] {};
    std::function<void()> onFrame = [] {};
    std::function<void()> onBegin = [] {};

private:
    void OnPhysicsStep() override { onStep(); }
    void OnFrame() override { onFrame(); }
    void OnCollisionBegin(const Collision& collision) override {
        lastCollision = collision;
        // The entry is noted before onBegin runs, so it remains even if that throws. It names the
        // collider's own object, which may be a child of the body's.
        heard.push_back("hit " + collision.collider->Object().name);
        onBegin();
    }
    void OnCollisionStay(const Collision&) override { ++stays; }
    void OnCollisionEnd(const Collision& collision) override {
        heard.push_back("left " + collision.collider->Object().name);
    }
    void OnTriggerBegin(Collider& other) override {
        heard.push_back("in " + other.Object().name);
        onBegin();
    }
    void OnTriggerStay(Collider&) override { ++stays; }
    void OnTriggerEnd(Collider& other) override { heard.push_back("out " + other.Object().name); }
};

class PhysicsTest : public GameTest {
public:
    // Each call adds a new probe, even if the object already has one.
    ContactProbe& Watch(const std::string& path) { return *ObjectAt(path)->Add<ContactProbe>(); }
};

}  // namespace fennick
