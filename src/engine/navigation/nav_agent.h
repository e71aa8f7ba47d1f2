#pragma once

#include "engine/navigation/nav_types.h"
#include "engine/scene/component.h"

namespace fennick {

class NavRoute;
struct Walker;

/// Walks its object over the navigation mesh. While it is disabled or off the mesh it has no path, and every order but
/// `Warp` does nothing.
class NavAgent : public Component {
public:
    static void Describe(Schema<NavAgent>& schema);

    NavAgent();
    ~NavAgent() override;

    /// Enabled, and standing on the mesh or close enough to step on to it.
    bool IsOnMesh();

    /// Heads for the nearest point of the mesh. It is cheap to call in every frame.
    void SetDestination(Vec3 point);
    /// As it was given; nothing once the agent stands on it.
    std::optional<Vec3> GetDestination();
    void ClearPath();
    NavPathStatus GetPathStatus();
    /// The length of the path ahead, valid as soon as a destination is set; 0 with no path.
    float GetRemainingDistance();

    /// A stopped agent brakes, and keeps its path for later.
    void SetStopped(bool on);
    bool IsStopped() const { return stopped; }
    Vec3 GetVelocity() const { return velocity; }

    /// Puts the object at the point, and the agent at rest on the mesh there. False if that leaves it off the mesh.
    bool Warp(Vec3 point);
    /// Where the agent is on the mesh: the object's position, unless `drivesPosition` is off.
    Vec3 GetNextPosition();

    /// Units a second.
    float speed = 4;
    /// Units a second squared, for braking and cornering too.
    float acceleration = 40;
    /// Degrees a second.
    float turningSpeed = 360;
    float stoppingDistance = 0;
    /// When off, the agent walks on by itself, and the object neither follows nor leads it.
    bool drivesPosition = true;
    bool drivesRotation = true;
    /// When off, a small move of the object by someone else, such as the push of a contact, is undone.
    bool followsNudges = true;
    bool avoidsOthers = false;
    /// The body that other agents avoid. The room kept from walls is the agent type's.
    float radius = 0.75f;
    float height = 4.3f;
    NavAreas areas = NavAreas::All();
    NavAgentType agentType;

private:
    friend class NavSystem;

    void OnEnable() override;
    void OnDisable() override;

    Walker AsWalker() const;
    void FollowObject();
    void Step(float seconds);
    Vec3 GetWantedVelocity();
    Vec3 Avoid(Vec3 wanted, float seconds);
    void DriveObject();
    void Halt();

    std::unique_ptr<NavRoute> route;
    /// Where the object was last seen or put, by which a move by someone else is noticed.
    std::optional<Vec3> objectPosition;
    Vec3 velocity;
    float secondsHeldUp = 0;
    float secondsToPushThrough = 0;
    bool stopped = false;
};

}  // namespace fennick
