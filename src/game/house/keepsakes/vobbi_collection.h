#pragma once

#include <map>
#include <string>
#include <vector>

#include "base/color.h"
#include "engine/scene/assets.h"
#include "engine/scene/component.h"

namespace fennick {

class ColligerEvent;
class Collider;
class D_Vobbi;
class Text;
class Vobbi;

/// How long a used creature takes to come back to the stage.
class D_VobbEmoji : public DataAsset {
public:
    static void Describe(Schema<D_VobbEmoji>& schema);

    /// In seconds.
    float respawnTime = 300;
};

/// A creature's place on the stage, with the countdown that floats over it while the creature is away.
struct CollectionSpot {
    static void Describe(Schema<CollectionSpot>& schema);

    void ToggleObjectRespawnTime(bool isOn) const;
    void SetTextColor(Color color) const;
    void DisplayRespawnTime(const std::string& text) const;

    Ref<D_Vobbi> dataVobbi;
    Ref<SceneObject> position;
    Ref<Text> txtRespawnTime;
    Ref<SceneObject> objRespawnTime;
};

/// A spot and the countdown of its creature.
struct InfoVobbmoji {
    static void Describe(Schema<InfoVobbmoji>& schema);

    /// Seconds since the creature was used.
    float currentTimer = 0;
    CollectionSpot spot;
};

/// The stage where collected creatures dance, each on its own spot, and where a used one comes back.
class VobbiCollection : public Component {
public:
    static void Describe(Schema<VobbiCollection>& schema);

    /// Bound to the stage's trigger: a creature that may dance here takes its spot.
    void EnterStage(const Ref<Collider>& other);
    /// "Respawn Time:\n" and the minutes and seconds left.
    static std::string FormatRespawnTime(float secondsLeft);

    Ref<D_VobbEmoji> data;
    std::vector<Ref<D_Vobbi>> arrOnStageVobbi;
    Ref<ColligerEvent> stageColliger;
    std::map<Ref<D_Vobbi>, Ref<Vobbi>> dictVobbi;
    std::map<Ref<D_Vobbi>, InfoVobbmoji> dictInfoVobbmoji;
    /// A creature has come to the stage and taken its spot.
    Event<> onTakeSpot;

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    void PlaceOnSpot(Vobbi& vobbi, const CollectionSpot& spot) const;
    void Respawn(const Ref<D_Vobbi>& key, InfoVobbmoji& info);

    int dictLength = 0;
    std::vector<Ref<D_Vobbi>> keys;
};

}  // namespace fennick
