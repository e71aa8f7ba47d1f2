/*
 * Soils the baby's diaper over time and reacts to the thrown things that reach it. Each frame
 * drains hygiene, and about every 10 units of dirt turn one more renderer dirty; a clean diaper
 * resets it all. A bottle starts a timed pause in which the baby drinks, after which it patrols
 * again. The two receivers are operations that content can bind, and each ignores effects of
 * another type.
 */
#include "game/household/reactions/baby_effector.h"

#include "engine/animation/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/schema.h"
#include "engine/scene/time.h"
#include "game/house/persistence/brisel_string_helper.h"
#include "game/house/sound/visual_effect_system.h"
#include "game/household/family/ai_controller.h"
#include "game/household/family/human.h"

namespace fennick {

CONTENT_TYPE(BabyEffector);

void BabyEffector::Describe(Schema<BabyEffector>& schema) {
    schema.Required("renderers", &BabyEffector::renderers);
    schema.Required("diaperTextures", &BabyEffector::diaperTextures);
    schema.Field("hygiene", &BabyEffector::hygiene);
    schema.Field("hygieneDecaySpd", &BabyEffector::hygieneDecaySpd);
    schema.Required("typeFxDiaperHit", &BabyEffector::typeFxDiaperHit);
    schema.Required("baby", &BabyEffector::baby);
    schema.Required("objBottleMilk", &BabyEffector::objBottleMilk);
    schema.Required("typeFxBottleMilkHit", &BabyEffector::typeFxBottleMilkHit);
    schema.Field("bottleInputTimer", &BabyEffector::bottleInputTimer);
    schema.Field("onDiaperCleaned", &BabyEffector::onDiaperCleaned);
    schema.Field("onDiaperFull", &BabyEffector::onDiaperFull);
    schema.Field("onBottleMilked", &BabyEffector::onBottleMilked);
    schema.Operation("OnReceiveCleanDiaper", &BabyEffector::OnReceiveCleanDiaper);
    schema.Operation("OnReceiveBottle", &BabyEffector::OnReceiveBottle);
    schema.AfterLoad([](const BabyEffector& effector) {
        // RefreshTextures reads index 0 as clean and 1 as dirty, so any other count is refused at
        // load.
        if (effector.diaperTextures.size() != 2) throw Error("a diaper needs a clean and a dirty texture");
    });
}

void BabyEffector::OnFrame() {
    UpdateHygiene();
    UpdateBottle();
}

void BabyEffector::UpdateHygiene() {
    constexpr float kDirtPerStage = 10;
    const float dirt = Time::GetDelta() * hygieneDecaySpd;
    currentHygiene = std::max(currentHygiene - dirt, 0.f);
    dirtyTimer += dirt;
    // At a decay speed of 0.5 a stage takes about 20 seconds. Zero hygiene ends the soiling, so
    // hygiene must exceed 10 for each renderer if the diaper is to become full.
    if (currentHygiene == 0 || dirtyTimer < kDirtPerStage) return;

    dirtyTimer = 0;
    const int lastPart = static_cast<int>(renderers.size()) - 1;
    // Already full, so onDiaperFull is not raised again until a clean diaper has reset the
    // counter.
    if (dirtyCounter == lastPart) return;
    ++dirtyCounter;
    RefreshTextures();
    if (dirtyCounter == lastPart) onDiaperFull.Raise();
}

void BabyEffector::RefreshTextures() {
    // dirtyCounter is the index of the last dirty part. At 1 with three parts, 0 and 1 are dirty
    // and 2 is clean; at -1 all are clean.
    for (int i = 0; i < std::ssize(renderers); ++i) renderers[i]->SetTexture(diaperTextures[i <= dirtyCounter ? 1 : 0]);
}

void BabyEffector::OnReceiveCleanDiaper(const InfoEffect& info) {
    Log::Info("INFO EFFECT {}", info.typeEffectThrow);
    if (info.typeEffectThrow != TypeEffectThrow::CLEAN_DIAPER) return;
    VisualEffectSystem::Instance->SpawnFx(typeFxDiaperHit, info.position);
    dirtyTimer = 0;
    dirtyCounter = -1;
    currentHygiene = hygiene;
    RefreshTextures();
    onDiaperCleaned.Raise();
}

void BabyEffector::OnReceiveBottle(const InfoEffect& info) {
    if (info.typeEffectThrow != TypeEffectThrow::BOTTLE_MILK) return;
    VisualEffectSystem::Instance->SpawnFx(typeFxBottleMilkHit, info.position);
    baby->ChangeState(Human::BehaviorState::Blank);
    baby->context->animator->SetTrigger(BriselStringHelper::ANIM_PARAM_ISEFFECT);
    baby->context->animator->SetFloat(BriselStringHelper::ANIM_PARAM_EFFECTFACTOR, 0);
    objBottleMilk->SetActive(true);
    // A second bottle during the first starts the wait afresh.
    bottleTimer = 0;
    isMilking = true;
    onBottleMilked.Raise();
}

void BabyEffector::UpdateBottle() {
    if (!isMilking) return;
    bottleTimer += Time::GetDelta();
    if (bottleTimer < bottleInputTimer) return;
    isMilking = false;
    baby->context->PlayAnimIdle();
    baby->ChangeState(Human::BehaviorState::Patrol);
    objBottleMilk->SetActive(false);
}

}  // namespace fennick
