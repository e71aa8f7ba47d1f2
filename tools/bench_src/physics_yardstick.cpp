#include "physics_yardstick.h"

#include <btBulletDynamicsCommon.h>

#include <deque>
#include <memory>

namespace fennick {
namespace {

constexpr int kBoxCount = 300;
constexpr int kBoxesInARow = 20;
constexpr int kSettlingSteps = 50;
constexpr float kStepSeconds = 0.02f;

/// Boxes that rest on a floor and may not sleep.
class BoxWorld {
public:
    BoxWorld() {
        world.setGravity({0, -20, 0});
        Add(0, floor, {0, -0.5f, 0});
        for (int i = 0; i < kBoxCount; ++i) {
            const int row = i / kBoxesInARow;
            Add(1, box, btVector3(i % kBoxesInARow * 1.5f, 0.5f, row * 1.5f)).setActivationState(DISABLE_DEACTIVATION);
        }
    }

    void Step() { world.stepSimulation(kStepSeconds, 0); }

private:
    btRigidBody& Add(float mass, btBoxShape& shape, const btVector3& position) {
        btVector3 inertia;
        shape.calculateLocalInertia(mass, inertia);
        btRigidBody& body = bodies.emplace_back(mass, nullptr, &shape, inertia);
        body.setCenterOfMassTransform(btTransform(btQuaternion::getIdentity(), position));
        world.addRigidBody(&body);
        return body;
    }

    btBoxShape floor{{50, 0.5f, 50}};
    btBoxShape box{{0.5f, 0.5f, 0.5f}};
    std::deque<btRigidBody> bodies;
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

}  // namespace

std::function<void()> MakePhysicsYardstick() {
    const auto boxes = std::make_shared<BoxWorld>();
    for (int i = 0; i < kSettlingSteps; ++i) boxes->Step();
    return [boxes] { boxes->Step(); };
}

}  // namespace fennick
