/*
 * Keeps a member's tolerance and the bar that shows it, and knocks the member out when a hit lands
 * high enough. CheckHitHead empties the tolerance and RestoreTolerance refills it from the data,
 * but the bar's fill follows only when Display is called. AppearBar and DisappearBar scale the bar
 * in and out, each first killing any tween still running on it.
 */
#include "game/household/family/human_tolerance.h"

#include "base/log.h"
#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "game/household/family/ai_controller.h"
#include "game/household/family/human.h"
#include "game/household/family/human_ragdoll.h"

namespace fennick {

namespace {

constexpr float kBarSeconds = 0.25f;

}  // namespace

CONTENT_TYPE(D_HumanTolerance);
CONTENT_TYPE(HumanTolerance);

void D_HumanTolerance::Describe(Schema<D_HumanTolerance>& schema) {
    schema.Field("baseTolerance", &D_HumanTolerance::baseTolerance);
}

void HumanTolerance::Describe(Schema<HumanTolerance>& schema) {
    schema.Required("height", &HumanTolerance::height);
    schema.Required("human", &HumanTolerance::human);
    schema.Required("ragdoll", &HumanTolerance::ragdoll);
    schema.Required("data", &HumanTolerance::data);
    schema.Field("onKnockOut", &HumanTolerance::onKnockOut);
    schema.Required("imgToleranceBar", &HumanTolerance::imgToleranceBar);
    schema.Required("objToleranceBar", &HumanTolerance::objToleranceBar);
    schema.Operation("AppearBar", &HumanTolerance::AppearBar);
    schema.Operation("DisappearBar", &HumanTolerance::DisappearBar);
    schema.Operation("Display", &HumanTolerance::Display);
}

void HumanTolerance::OnFirstFrame() { DisappearBar(); }

void HumanTolerance::CheckHitHead(Vec3 contactPoint) {
    // With the feet at y 0.5 and a height of 1.4 the head begins at 1.9: a contact at 1.8 is
    // ignored, and one at 2.0 knocks the member out.
    const float threshold = human->GetPosition().y + height;
    Log::Info("{} is hit at {:.2f}; the head begins at {:.2f}, {:.2f} above the feet", human->Object().name,
              contactPoint.y, threshold, height);
    if (contactPoint.y < threshold) return;
    onKnockOut.Raise();
    currentTolerance = 0;
    human->context->Collapse();
    // Coming after Collapse, this replaces any emotion set during it.
    human->context->humanRelated->currentEmotion = HumanEmotion::SLEEP;
}

void HumanTolerance::RestoreTolerance() { currentTolerance = data->baseTolerance; }

void HumanTolerance::AppearBar() {
    // A shrink still under way would otherwise switch the bar off again when it completes.
    Tweens::Kill(objToleranceBar);
    objToleranceBar->SetLocalScale(kZero);
    objToleranceBar->SetActive(true);
    Tweens::Scale(objToleranceBar, 1, kBarSeconds).SetEase(Ease::OutBack).OnComplete(this, [this] {
        // The flag turns true only once the bar is at full size, and false as soon as it begins to
        // shrink.
        isAppearing = true;
    });
}

void HumanTolerance::DisappearBar() {
    isAppearing = false;
    Tweens::Kill(objToleranceBar);
    Tweens::Scale(objToleranceBar, 0.f, kBarSeconds).SetEase(Ease::InBack).OnComplete(this, [this] {
        objToleranceBar->SetActive(false);
    });
}

void HumanTolerance::Display() { imgToleranceBar->fillAmount = currentTolerance / data->baseTolerance; }

}  // namespace fennick
