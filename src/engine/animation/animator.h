#pragma once

#include <map>

#include "engine/animation/animator_parameters.h"
#include "engine/scene/component.h"

namespace fennick {

class AnimatorController;
class ClipStack;
class ContentNode;
class Model;
class StateBehaviour;
struct AnimatorState;
struct AnimatorTransition;
struct Clip;
struct Playback;

/// Poses the objects below it with the clips that its controller chooses. While disabled it leaves them alone and keeps
/// its place; once hidden it forgets its state and parameters, and starts afresh.
class Animator : public Component {
public:
    static void Describe(Schema<Animator>& schema);

    Animator();
    ~Animator() override;

    Ref<AnimatorController> GetController() const { return controller; }
    /// Fades to the start of another controller. The parameters keep their values.
    void SetController(const Ref<AnimatorController>& newController);

    // A parameter that the controller lacks is harmless.
    void SetBool(AnimatorKey key, bool value) { SetFloat(key, value); }
    void SetInt(AnimatorKey key, int value) { SetFloat(key, static_cast<float>(value)); }
    void SetFloat(AnimatorKey key, float value);
    bool GetBool(AnimatorKey key) const { return GetFloat(key) != 0; }
    int GetInt(AnimatorKey key) const { return RoundToInt(GetFloat(key)); }
    float GetFloat(AnimatorKey key) const;
    /// It stays set until a transition uses it, but lapses in an update if none of the current state's own asks for it.
    void SetTrigger(AnimatorKey key);
    void ResetTrigger(AnimatorKey key) { parameters.Forget(key); }

    bool HasState(AnimatorKey name) const;
    /// Cuts to a state, at that share of its clip. An unknown state raises an error.
    void Play(AnimatorKey name, std::optional<float> progress = std::nullopt);
    void CrossFade(AnimatorKey name, float fadeSeconds);

    /// In a fade, the state that is fading in. It has no name before the first update, or while a timeline directs.
    AnimatorKey GetState() const;
    /// Whether it has entered a state that it will go on from. A fresh one, or one whose object was hidden since,
    /// starts again from its first state at its next update.
    bool IsInState() const;
    /// In passes of the clip: 0.5 is half way, and it counts on past 1.
    float GetProgress() const;
    /// How long one pass takes at the state's own speed.
    float GetStateSeconds() const;

    // For timelines, which play clips in the controller's place until they let go.
    /// Raises an error at `name` when there is no such clip.
    Clip FindClip(const ContentNode& name) const;
    void TakeOver(const Owner& newDirector, const Playback& playback);
    /// Does nothing if another has taken over since.
    void LetGo(const Owner& oldDirector);

    float speed = 1;
    /// Plays on while the game is paused or slowed.
    bool unscaledTime = false;

private:
    friend class AnimationSystem;

    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

    void Update();
    void FollowController();
    const AnimatorTransition* FindTransition() const;
    bool IsAwaited(AnimatorKey trigger) const;
    void Enter(const AnimatorState& next, float fadeSeconds, std::optional<float> progress = std::nullopt);
    void Leave();
    void Tell(const AnimatorState& about, void (StateBehaviour::*hook)(Animator&));
    void StartClip(float fadeSeconds, double progress);
    int PickClip() const;
    void BindClips(ClipStack& target) const;
    void StartAfreshIfHidden();
    const AnimatorState& RequireState(AnimatorKey name) const;
    ClipStack& GetStack();
    const Model* GetShownModel() const;

    Ref<AnimatorController> controller;
    mutable const Model* shownModel = nullptr;
    AnimatorParameters parameters;
    /// Null until the first update, and while a timeline directs.
    const AnimatorState* state = nullptr;
    int pickedClip = 0;
    Lifeline director;
    int timesHidden = 0;
    std::unique_ptr<ClipStack> stack;
    std::map<const StateBehaviour*, std::unique_ptr<StateBehaviour>> behaviours;
};

}  // namespace fennick
