#include "game/household/vacuum/zade_ride_checker.h"

#include <algorithm>

#include "engine/physics/physics.h"
#include "engine/scene/schema.h"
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
    Ref<Ridable> under;
    if (CheckCanRideObjectUnder(under)) {
        if (under == currentRidable) return;
        Object().SetParent(&under->Object());
        currentRidable = under;
        under->onRide.Raise();
    } else if (currentRidable) {
        Object().SetParent(nullptr);
        currentRidable = nullptr;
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
