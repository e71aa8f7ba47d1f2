/*
 * Starts a countdown whenever its object is switched on, and stops it when the object is switched
 * off, so a reused object gets its full time again.
 */
#include "game/shell/pools/auto_destructor.h"

#include "engine/scene/schema.h"
#include "game/shell/pools/simple_pool.h"

namespace fennick {

CONTENT_TYPE(AutoDestructor);

void AutoDestructor::Describe(Schema<AutoDestructor>& schema) {
    schema.Field("timeDestroy", &AutoDestructor::timeDestroy);
    schema.Field("isPutToPool", &AutoDestructor::isPutToPool);
    schema.Field("typeDestroy", &AutoDestructor::typeDestroy);
}

void AutoDestructor::OnEnable() {
    countdown = CallAfter(this, timeDestroy, [this] { AutoDestroy(); });
}

void AutoDestructor::AutoDestroy() {
    // The flag wins: with the defaults the object is pooled although typeDestroy says Disable.
    // Destroy and Disable count only once isPutToPool is false.
    if (isPutToPool || typeDestroy == TypeDestroy::PutToPool) {
        SimplePool::Despawn(Object());
    } else if (typeDestroy == TypeDestroy::Destroy) {
        Object().Destroy();
    } else {
        SetActive(false);
    }
}

}  // namespace fennick
