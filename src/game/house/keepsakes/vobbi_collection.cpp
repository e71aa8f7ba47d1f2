/*
 * Keeps each acquired creature dancing on its own spot, and brings a used one back after a
 * countdown. OnFirstFrame places the creatures already acquired, EnterStage takes in those that
 * touch the stage, and OnFrame counts the time since use and calls Respawn. The creature's data
 * asset is the key that joins the creature to its spot, and the isHolding mark tells EnterStage
 * which ones to pass over.
 */
#include "game/house/keepsakes/vobbi_collection.h"

#include <fmt/format.h>

#include "base/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/scene/schema.h"
#include "engine/scene/time.h"
#include "engine/ui/text.h"
#include "game/house/components/colliger_event.h"
#include "game/house/persistence/brisel_data_manager.h"
#include "game/household/creatures/vobbi.h"
#include "game/household/objects/vobbi_object.h"

namespace fennick {

CONTENT_TYPE(D_VobbEmoji);
CONTENT_TYPE(VobbiCollection);

void D_VobbEmoji::Describe(Schema<D_VobbEmoji>& schema) { schema.Field("respawnTime", &D_VobbEmoji::respawnTime); }

void CollectionSpot::Describe(Schema<CollectionSpot>& schema) {
    schema.Required("dataVobbi", &CollectionSpot::dataVobbi);
    schema.Required("position", &CollectionSpot::position);
    schema.Required("txtRespawnTime", &CollectionSpot::txtRespawnTime);
    schema.Required("objRespawnTime", &CollectionSpot::objRespawnTime);
}

void CollectionSpot::ToggleObjectRespawnTime(bool isOn) const {
    // OnFrame calls this for every creature on every frame, so the object is touched only when its
    // state changes.
    if (objRespawnTime->IsActiveSelf() != isOn) objRespawnTime->SetActive(isOn);
}

void CollectionSpot::SetTextColor(Color color) const { txtRespawnTime->color = color; }

void CollectionSpot::DisplayRespawnTime(const std::string& text) const { txtRespawnTime->text = text; }

void InfoVobbmoji::Describe(Schema<InfoVobbmoji>& schema) { schema.Required("spot", &InfoVobbmoji::spot); }

void VobbiCollection::Describe(Schema<VobbiCollection>& schema) {
    schema.Required("data", &VobbiCollection::data);
    schema.Field("arrOnStageVobbi", &VobbiCollection::arrOnStageVobbi);
    schema.Field("stageColliger", &VobbiCollection::stageColliger);
    schema.Required("dictVobbi", &VobbiCollection::dictVobbi);
    schema.Required("dictInfoVobbmoji", &VobbiCollection::dictInfoVobbmoji);
    schema.Field("onTakeSpot", &VobbiCollection::onTakeSpot);
    schema.Operation("EnterStage", &VobbiCollection::EnterStage);
    // Guarantees a spot for every creature, which the lookups by key in OnFirstFrame and OnFrame
    // rely on. A spot without a creature is allowed.
    schema.AfterLoad([](VobbiCollection& stage) {
        for (const auto& [key, vobbi] : stage.dictVobbi) {
            if (!stage.dictInfoVobbmoji.contains(key)) throw Error("{} has no spot on the stage", key->name);
        }
    });
}

std::string VobbiCollection::FormatRespawnTime(float secondsLeft) {
    // The fraction is dropped and a negative time counts as zero: 239.5 gives 239 and shows 03:59,
    // and -0.2 shows 00:00. Minutes aren't turned into hours, so 3725 shows 62:05.
    const int seconds = std::max(0, static_cast<int>(secondsLeft));
    return fmt::format("Respawn Time:\n{:02}:{:02}", seconds / 60, seconds % 60);
}

void VobbiCollection::OnFirstFrame() {
    // The trigger is optional; without it EnterStage can still be called as an operation.
    if (stageColliger) stageColliger->onEnterTrigger.Add(this, &VobbiCollection::EnterStage);
    dictLength = static_cast<int>(dictVobbi.size());
    keys.clear();
    for (const auto& [key, vobbi] : dictVobbi) keys.push_back(key);

    for (const Ref<D_Vobbi>& key : keys) {
        Vobbi& vobbi = *dictVobbi.at(key);
        const CollectionSpot& spot = dictInfoVobbmoji.at(key).spot;
        if (BriselDataManager::GetAcquiredVobbi(spot.dataVobbi->name)) {
            vobbi.InitializeStates(true, StateVobbi::DANCE);
            // Marks the creature as settled, so that EnterStage ignores it when its collider meets
            // the trigger.
            vobbi.vobbiObject->isHolding = true;
            PlaceOnSpot(vobbi, spot);
        } else {
            vobbi.InitializeStates();
        }
    }
}

void VobbiCollection::OnFrame() {
    for (const Ref<D_Vobbi>& key : keys) {
        InfoVobbmoji& info = dictInfoVobbmoji.at(key);
        const CollectionSpot& spot = info.spot;
        // A creature not yet acquired has no countdown, even if it has been used.
        if (!BriselDataManager::GetAcquiredVobbi(spot.dataVobbi->name)) {
            spot.ToggleObjectRespawnTime(false);
            continue;
        }
        if (!dictVobbi.at(key)->vobbiObject->isActivated) {
            // Zeroed for as long as the creature is unused, so each use starts a full countdown.
            info.currentTimer = 0;
            spot.ToggleObjectRespawnTime(false);
            continue;
        }
        // Counted here and not on the creature, so the time runs on even while the creature's
        // object is inactive.
        info.currentTimer += Time::GetDelta();
        // With a respawnTime of 300 and 60.5 seconds gone, 239.5 are left and the text ends in
        // 03:59. As fractions are dropped, 00:00 shows during the last second, before the creature
        // returns.
        spot.DisplayRespawnTime(FormatRespawnTime(data->respawnTime - info.currentTimer));
        spot.SetTextColor(key->primaryColor);
        spot.ToggleObjectRespawnTime(true);
        if (info.currentTimer >= data->respawnTime) Respawn(key, info);
    }
}

void VobbiCollection::Respawn(const Ref<D_Vobbi>& key, InfoVobbmoji& info) {
    Vobbi& vobbi = *dictVobbi.at(key);
    info.currentTimer = 0;
    // Back on its spot the creature is fresh again; left marked as used it would be fetched back over and over.
    vobbi.vobbiObject->ToggleActivate(false);
    // Set before the creature is moved and shown, or its arrival could count as a landing and
    // raise onTakeSpot.
    vobbi.vobbiObject->isHolding = true;
    vobbi.ChangeState(StateVobbi::DANCE);
    PlaceOnSpot(vobbi, info.spot);
    vobbi.Object().SetActive(true);
    info.spot.ToggleObjectRespawnTime(false);
}

void VobbiCollection::EnterStage(const Ref<Collider>& other) {
    // The collider may sit on a child of the creature, so the search goes up through the parents;
    // anything else that falls on the stage is ignored.
    const Ref<Vobbi> vobbi = other->Object().FindInParents<Vobbi>();
    if (!vobbi) return;
    Log::Info("{} landed on the stage", vobbi->dataVobbi->name);
    // Only the kinds listed here may take a spot, so an empty list turns every creature away.
    if (std::ranges::find(arrOnStageVobbi, vobbi->dataVobbi) == arrOnStageVobbi.end()) return;
    const auto info = dictInfoVobbmoji.find(vobbi->dataVobbi);
    // A creature already marked is turned away, so several colliders of one creature, or a
    // repeated touch, take the spot once.
    if (info == dictInfoVobbmoji.end() || vobbi->vobbiObject->isHolding) return;

    vobbi->vobbiObject->isHolding = true;
    // Stops the motion it landed with, which would carry it off the spot again.
    vobbi->vobbiObject->rigidbody->SetVelocity(kZero);
    vobbi->ChangeState(StateVobbi::DANCE);
    PlaceOnSpot(*vobbi, info->second.spot);
    // Raised for arrivals alone: OnFirstFrame and Respawn also place creatures, but without the
    // event.
    onTakeSpot.Raise();
}

void VobbiCollection::PlaceOnSpot(Vobbi& vobbi, const CollectionSpot& spot) const {
    // Copies the pose once and doesn't attach the creature, so a spot that moves later leaves it
    // behind.
    vobbi.Object().SetPosition(spot.position->GetPosition());
    vobbi.Object().SetRotation(spot.position->GetRotation());
}

}  // namespace fennick
