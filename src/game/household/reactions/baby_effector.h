#pragma once

#include <vector>

#include "game/household/reactions/effect_receiver.h"

namespace fennick {

class Baby;
class D_TypeVfx;
class MeshRenderer;
class Texture;

/// The baby's needs: a diaper that gets dirty bit by bit, and the bottle.
class BabyEffector : public Component {
public:
    static void Describe(Schema<BabyEffector>& schema);

    void OnReceiveCleanDiaper(const InfoEffect& info);
    void OnReceiveBottle(const InfoEffect& info);

    Event<> onDiaperCleaned;
    /// When the last clean part of the diaper has got dirty.
    Event<> onDiaperFull;
    Event<> onBottleMilked;
    /// The last dirty part; -1 when all are clean.
    int dirtyCounter = -1;

private:
    void OnFirstFrame() override { RefreshTextures(); }
    void OnFrame() override;
    void UpdateHygiene();
    void UpdateBottle();
    void RefreshTextures();

    /// The diaper's parts, in the order in which they get dirty.
    std::vector<Ref<MeshRenderer>> renderers;
    /// Clean, then dirty.
    std::vector<Ref<Texture>> diaperTextures;
    float hygiene = 100;
    float hygieneDecaySpd = 1;
    float currentHygiene = 100;
    float dirtyTimer = 0;
    Ref<D_TypeVfx> typeFxDiaperHit;

    Ref<Baby> baby;
    Ref<SceneObject> objBottleMilk;
    Ref<D_TypeVfx> typeFxBottleMilkHit;
    bool isMilking = false;
    float bottleTimer = 0;
    float bottleInputTimer = 3;
};

}  // namespace fennick
