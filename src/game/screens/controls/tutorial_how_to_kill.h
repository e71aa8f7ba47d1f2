#pragma once

#include <memory>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/shell/state/fsm_action.h"

namespace fennick {

class Element;
class Image;
class Tutorial_HowToKill;

/// Runs the swiping hand for as long as its state lasts.
class ShowHowToKillAction : public FSMAction {
public:
    ShowHowToKillAction(const Ref<FSMState>& state, Tutorial_HowToKill& tutorial);

    void OnEnter() override;
    void OnExit() override;
    static Sequence ShowTutorial(Tween sequence);

private:
    void ResetHand() const;

    Tutorial_HowToKill& tutorialHowToKill;
    JobHandle loop;
    Tween sequence;
};

/// A hand that comes down on the screen, swipes across and lifts off again, with a text, during play.
class Tutorial_HowToKill : public Component {
public:
    static void Describe(Schema<Tutorial_HowToKill>& schema);

    Ref<Element> handRectTransform;
    Ref<Image> handImg;
    Ref<SceneObject> text;

private:
    void OnCreate() override;

    std::unique_ptr<ShowHowToKillAction> action;
};

}  // namespace fennick
