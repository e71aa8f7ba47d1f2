#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace fennick {

class Breakable;

/// Brings a thing back some time after it has broken or been used up. The `RespawnSystem` keeps its clock, so it
/// counts on while the thing is hidden.
class RespawnableObject : public Component {
public:
    static void Describe(Schema<RespawnableObject>& schema);

    void Initialize();
    /// One frame of the countdown.
    void Execute();
    void StartCountdown();
    void Respawn();
    void SetRespawnTime(float time) { respawnTime = time; }

    bool isCountdownRespawn = false;
    Event<> OnRespawn;

private:
    bool isBreakable = false;
    Ref<Breakable> breakable;
    float currentTimer = 0;
    float respawnTime = 10;
};

/// Runs the countdown of every `RespawnableObject` that its scene starts with, hidden ones too.
class RespawnSystem : public Component {
public:
    static void Describe(Schema<RespawnSystem>& schema);

private:
    void OnFirstFrame() override;
    void OnFrame() override;

    /// In seconds.
    float respawnTime = 5;
    std::vector<Ref<RespawnableObject>> arrRespawnables;
};

}  // namespace fennick
