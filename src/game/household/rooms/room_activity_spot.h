#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/tween/tween.h"
#include "game/household/family/human_related.h"

namespace fennick {

class Human;
class SoundPlayer;

/// A place where a family member spends a while.
class RoomActivitySpot : public Component {
public:
    static void Describe(Schema<RoomActivitySpot>& schema);

    virtual void DoAct(const Ref<Human>& newUser);
    virtual void EndAct();
    void SnapToNavMesh();

    bool inUse = false;
    Event<> OnActivityEnd;

protected:
    virtual void StartAct();
    virtual void CleanUp() {}
    virtual void ProcessAct() {}

    void OnFirstFrame() override;
    bool IsActing() const { return inUse && !moving; }

    Ref<Human> user;

private:
    void OnFrame() override;

    /// The fewest and the most seconds.
    Vec2 activeDuration{0};
    float activeTime = 0;
    bool moveToPosition = false;
    /// The user is still on the way here.
    bool moving = false;
};

/// An activity with any of an animation, a face, a place to sit or stand, tools, props and a sound.
class RASingleSpot : public RoomActivitySpot {
public:
    static void Describe(Schema<RASingleSpot>& schema);

private:
    void OnFirstFrame() override;
    void StartAct() override;
    void CleanUp() override;

    void TakePose();
    void HandOut(const Ref<SceneObject>& tool, Ref<SceneObject>& holder, bool isLeftHand);
    void ShowProps(bool isOn);

    bool useAnimation = false;
    std::string animationName;
    float transitionTime = 0.25f;
    bool useEmotion = false;
    HumanEmotion emotion = HumanEmotion::DEFAULT;
    bool snapCustomPosition = false;
    Ref<SceneObject> targetPosition;
    bool useTool = false;
    Ref<SceneObject> rTool, lTool;
    Ref<SceneObject> rToolHolder, lToolHolder;
    bool useProps = false;
    std::vector<Ref<SceneObject>> props;
    bool useSound = false;
    Ref<SoundPlayer> soundPlayer;
    std::array<Tween, 2> tweens;
};

/// Several activities that belong together.
class RASpotGroup : public RoomActivitySpot {
public:
    static void Describe(Schema<RASpotGroup>& schema);

    std::vector<Ref<RoomActivitySpot>> activites;
};

}  // namespace fennick
