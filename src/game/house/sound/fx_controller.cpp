/*
 * Removes an effect a set time after it is enabled, by handing it back to the pool or by switching
 * it off.
 */
#include "engine/scene/schema.h"
#include "game/shell/pools/simple_pool.h"
#include "game/shell/utilities/yielders.h"

namespace fennick {

/// Takes an effect away some time after it was shown.
class FxController : public Component {
public:
    static void Describe(Schema<FxController>& schema) {
        schema.Field("isAutoDespawn", &FxController::isAutoDespawn);
        schema.Field("isPooled", &FxController::isPooled);
        schema.Field("delayTime", &FxController::delayTime);
    }

private:
    void OnEnable() override {
        // Started at each enabling and not just once, so an effect that is shown again gets its
        // full time again.
        if (isAutoDespawn) Run(DespawnLater());
    }

    Sequence DespawnLater() {
        co_await Yielders::Get(delayTime);
        // An object that did not come from the pool needs isPooled off, and is then hidden but
        // kept.
        if (isPooled) {
            SimplePool::Despawn(Object());
        } else {
            SetActive(false);
        }
    }

    bool isAutoDespawn = true;
    bool isPooled = true;
    /// In seconds.
    float delayTime = 2;
};

CONTENT_TYPE(FxController);

}  // namespace fennick
