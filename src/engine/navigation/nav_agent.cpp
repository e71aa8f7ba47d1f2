/*
 * Walks an object along a route over the navigation mesh. Almost every public call goes through
 * IsOnMesh first, which hands the route the current graph and areas, takes in moves of the object
 * made elsewhere, and halts the agent if it has no place on the mesh. Step then turns the corners
 * ahead into a velocity, moves the route by it, and DriveObject copies the route's position back
 * to the object. The object's last known position is shared by FollowObject and DriveObject, so
 * that the agent's own moves are not taken for someone else's.
 */
#include "engine/navigation/nav_agent.h"

#include "engine/navigation/nav_route.h"
#include "engine/navigation/nav_system.h"
#include "engine/scene/schema.h"

namespace fennick {
namespace {

constexpr float kArrivalDistance = 0.02f;

}  // namespace

CONTENT_TYPE(NavAgent);

void NavAgent::Describe(Schema<NavAgent>& schema) {
    schema.Order(kEngineOrder);
    schema.Field("speed", &NavAgent::speed);
    schema.Field("acceleration", &NavAgent::acceleration);
    schema.Field("turningSpeed", &NavAgent::turningSpeed);
    schema.Field("stoppingDistance", &NavAgent::stoppingDistance);
    schema.Field("drivesPosition", &NavAgent::drivesPosition);
    schema.Field("drivesRotation", &NavAgent::drivesRotation);
    schema.Field("followsNudges", &NavAgent::followsNudges);
    schema.Field("avoidsOthers", &NavAgent::avoidsOthers);
    schema.Field("radius", &NavAgent::radius);
    schema.Field("height", &NavAgent::height);
    schema.Field("areas", &NavAgent::areas);
    schema.Field("agentType", &NavAgent::agentType);
}

NavAgent::NavAgent() : route(std::make_unique<NavRoute>()) {}

NavAgent::~NavAgent() = default;

void NavAgent::OnEnable() { SystemOf<NavSystem>().Add(*this); }

void NavAgent::OnDisable() {
    SystemOf<NavSystem>().Remove(*this);
    Halt();
}

// Forgets the path and the place on the mesh, but not `stopped`, so a stopped agent stays stopped
// after a warp.
void NavAgent::Halt() {
    route->Leave();
    objectPosition.reset();
    velocity = kZero;
}

// Not a mere test: it may place the route, move it or drop the path, so it has to run before the
// route is used.
bool NavAgent::IsOnMesh() {
    if (!IsRunning()) return false;
    route->Use(SystemOf<NavSystem>().FindGraph(agentType), areas);
    // With `drivesPosition` off, the object is read only to find a first place for the route.
    if (drivesPosition || !route->IsPlaced()) FollowObject();
    if (!route->IsPlaced()) Halt();
    return route->IsPlaced();
}

void NavAgent::FollowObject() {
    // A nudge slides along the mesh, so it cannot push the agent through a wall. Anything longer is a jump.
    constexpr float kLongestNudge = 1;
    const Vec3 position = GetPosition();
    // An empty objectPosition differs from every position, so the first look after a halt counts
    // as a move.
    const bool moved = std::exchange(objectPosition, position) != position;
    if (!route->IsPlaced() || (moved && distance(position, route->GetPosition()) > kLongestNudge)) {
        route->PlaceNear(position);
    } else if (moved && followsNudges) {
        route->MoveTo(position);
    }
}

void NavAgent::SetDestination(Vec3 point) {
    if (IsOnMesh()) route->SetDestination(point);
}

std::optional<Vec3> NavAgent::GetDestination() { return IsOnMesh() ? route->GetDestination() : std::nullopt; }

void NavAgent::ClearPath() {
    if (IsOnMesh()) route->ClearDestination();
}

NavPathStatus NavAgent::GetPathStatus() { return IsOnMesh() ? route->GetStatus() : NavPathStatus::None; }

float NavAgent::GetRemainingDistance() { return IsOnMesh() ? route->GetRemainingDistance() : 0; }

void NavAgent::SetStopped(bool on) {
    if (IsOnMesh()) stopped = on;
}

// Halting first unplaces the route, so IsOnMesh has to look for a place near the new point.
// Otherwise a short warp would slide along the mesh like a nudge. On failure the object stays at
// the point.
bool NavAgent::Warp(Vec3 point) {
    Halt();
    Object().SetPosition(point);
    if (!IsOnMesh()) return false;
    DriveObject();
    return true;
}

Vec3 NavAgent::GetNextPosition() { return IsOnMesh() ? route->GetPosition() : GetPosition(); }

Walker NavAgent::AsWalker() const { return {this, route->GetPosition(), velocity, radius, height}; }

void NavAgent::Step(float seconds) {
    constexpr float kSlowestTurningPace = 0.1f;
    if (!IsOnMesh()) return;

    const Vec3 wanted = GetWantedVelocity();
    // The change in one step is limited: at an acceleration of 40, a step of 0.02 seconds alters
    // the velocity by at most 0.8.
    velocity = MoveTowards(velocity, avoidsOthers ? Avoid(wanted, seconds) : wanted, acceleration * seconds);
    if (velocity != kZero) {
        const Vec3 start = route->GetPosition();
        const std::span<const Vec3> corners = route->GetCorners();
        // Only the last corner can be arrived at. With 0.3 units left, a speed of 4 and a step of
        // 0.1 seconds, the 0.4 units would overshoot, so the step ends on the corner itself.
        const bool arrives = corners.size() == 1 && length(Flat(corners[0] - start)) <= length(velocity) * seconds;
        route->MoveTo(arrives ? corners[0] : start + velocity * seconds);
        route->Straighten();
        // What a wall took away is lost.
        velocity = arrives ? kZero : ClampLength(Flat(route->GetPosition() - start) / seconds, length(velocity));
    }
    // A partial path keeps its destination even at its end, and so does an agent held further off
    // by `stoppingDistance`.
    if (route->GetStatus() == NavPathStatus::Complete && route->GetRemainingDistance() < kArrivalDistance) {
        route->ClearDestination();
    }

    DriveObject();
    if (drivesRotation && length(velocity) > kSlowestTurningPace) {
        Object().SetRotation(RotateTowards(Object().GetRotation(), LookRotation(velocity), turningSpeed * seconds));
    }
}

// Aims at the next corner, with a pace set by the whole path left. At an acceleration of 40 and
// 0.1 units to go, the pace is the root of 8, about 2.8.
Vec3 NavAgent::GetWantedVelocity() {
    const float toGo = route->GetRemainingDistance() - stoppingDistance;
    if (stopped || toGo <= 0 || route->GetCorners().empty()) return kZero;
    // No faster than it can brake from.
    const float pace = std::clamp(speed, 0.f, std::sqrt(2 * acceleration * toGo));
    return Normalized(Flat(route->GetCorners().front() - route->GetPosition())) * pace;
}

Vec3 NavAgent::Avoid(Vec3 wanted, float seconds) {
    // Two who meet in a doorway would wait for ever, so one who is held up walks through for a moment.
    constexpr float kPatienceSeconds = 0.8f;
    constexpr float kPushThroughSeconds = 1;
    constexpr float kHeldUpFraction = 0.3f;
    secondsToPushThrough -= seconds;
    if (wanted == kZero || secondsToPushThrough > 0) return wanted;

    // Held up means making less than 0.3 of the wanted pace in the wanted direction: under 1.2 for
    // a wanted 4.
    const bool heldUp = dot(velocity, wanted) < kHeldUpFraction * LengthSquared(wanted);
    // Time held up drains at half the rate it builds, so a short spell of free walking does not
    // wipe it out.
    secondsHeldUp = std::max(secondsHeldUp + (heldUp ? seconds : -seconds / 2), 0.f);
    if (secondsHeldUp > kPatienceSeconds) {
        secondsHeldUp = 0;
        secondsToPushThrough = kPushThroughSeconds;
    }
    return SystemOf<NavSystem>().avoidance.Steer(AsWalker(), wanted);
}

void NavAgent::DriveObject() {
    // Under a turned parent, a position does not read back exactly as it was set.
    constexpr float kSamePlace = 0.0001f;
    if (!drivesPosition || distance(GetPosition(), route->GetPosition()) < kSamePlace) return;
    Object().SetPosition(route->GetPosition());
    // Read back rather than copied from the route, so that rounding under a parent does not look
    // like a move at the next FollowObject.
    objectPosition = GetPosition();
}

}  // namespace fennick
