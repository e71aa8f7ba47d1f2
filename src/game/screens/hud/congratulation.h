#pragma once

#include <memory>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "game/shell/sound/sound_kinds.h"
#include "game/shell/state/fsm_action.h"

namespace fennick {

class Character;
class Element;
class Image;
class Text;
class Texture;

class Congratulation;

/// Counts the player's kills frame by frame during play, and praises them once the frame is over.
class CongratulationAction : public FSMAction {
public:
    CongratulationAction(const Ref<FSMState>& owner, Congratulation& congratulation);

    void OnEnter() override;
    void OnExit() override;
    void OnLateUpdate() override;

    void OnPlayerKill(const Ref<Character>& killer, const Ref<Character>& victim);
    void CongratsForSingleKill();
    void CongratsForMultiKill();

    int GetCurrentFrameKill() const { return currentFrameKill; }

private:
    /// Puts the banner up from nothing and lets it spring to `peak`, hold and shrink away.
    void Pop(float peak);

    Congratulation& congratulation;
    float frameCountOfLastKill = -1;
    int currentFrameKill = 0;
    Tween sequence;
};

/// The banner that pops up over play when the player has just caught someone, or several at once.
class Congratulation : public Component {
public:
    using SingleKill = fennick::SingleKill;
    using MultiKill = fennick::MultiKill;

    static void Describe(Schema<Congratulation>& schema);

    /// Index = the praise.
    std::vector<Ref<Texture>> singleKillSprites;
    std::vector<Ref<Texture>> multiKillSprites;
    Ref<Element> imageHolder;
    Ref<Image> image;
    /// The words across the banner, one a praise.
    std::vector<std::string> singleKillWords;
    std::vector<std::string> multiKillWords;
    Ref<Text> caption;

    CongratulationAction* GetAction() const { return action.get(); }

private:
    void OnCreate() override;

    std::unique_ptr<CongratulationAction> action;
};

}  // namespace fennick
