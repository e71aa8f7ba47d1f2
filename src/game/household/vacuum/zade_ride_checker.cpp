#include "game/household/vacuum/zade_ride_checker.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/scene/schema.h"
#include "game/characters/actor/character.h"
#include "game/household/vacuum/ridable.h"

namespace fennick {

CONTENT_TYPE(ZadeRideChecker);

void ZadeRideChecker::Describe(Schema<ZadeRideChecker>& schema) {
    schema.Required("whatCanRide", &ZadeRideChecker::whatCanRide);
    schema.Required("raycastOrigin", &ZadeRideChecker::raycastOrigin);
    schema.Field("rayLength", &ZadeRideChecker::rayLength);
    schema.Field("ridableSystem", &ZadeRideChecker::ridableSystem);
}

void ZadeRideChecker::OnFirstFrame() {
    constexpr size_t kMaxHits = 10;
    hits.resize(kMaxHits);
}

void ZadeRideChecker::OnFrame() {
    if (!ridableSystem) ridableSystem = RidableSystem::Instance;
    // A pet that a film moves stands where the film puts it, relative to the film's place: a vacuum that drives under
    // it then must not take it along, nor drop it out of that place when it drives on.
    const Ref<Character> pet = Find<Character>();
    Ref<Ridable> under;
    if (!(pet && !pet->CanMove()) && CheckCanRideObjectUnder(under)) {
        if (under == currentRidable) return;
        if (!currentRidable) parentBeforeRide = Object().GetParent();
        Object().SetParent(&under->Object());
        currentRidable = under;
        under->onRide.Raise();
    } else if (currentRidable) {
        if (Object().GetParent() == &currentRidable->Object()) Object().SetParent(parentBeforeRide);
        currentRidable = nullptr;
        parentBeforeRide = nullptr;
    }
}

bool ZadeRideChecker::CheckCanRideObjectUnder(Ref<Ridable>& targetRidable) {
    targetRidable = nullptr;
    if (!ridableSystem) return false;
    const Vec3 origin = raycastOrigin->GetPosition();
    const int count = Physics::CastRay({origin, -kUp}, rayLength, hits, {whatCanRide, Triggers::Include});
    if (count == 0) return false;
    const auto nearest = std::min_element(
        hits.begin(), hits.begin() + count,
        [origin](const RayHit& a, const RayHit& b) { return distance(a.point, origin) < distance(b.point, origin); });
    targetRidable = ridableSystem->TryGetRidable(nearest->collider);
    return targetRidable != nullptr;
}

}  // namespace fennick
