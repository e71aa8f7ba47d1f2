#pragma once

#include "engine/scene/component.h"

namespace fennick {

/// Shows its children during play, and hides them in every other state.
class IngameOnly : public Component {
private:
    void OnFrame() override;

    /// Whether the children are taken as shown.
    bool isEnable = true;
};

/// A trigger that raises the jump hint when the player first walks into it.
class JumpTuts : public Component {
private:
    void OnTriggerBegin(Collider& other) override;

    bool isShowTuts = false;
};

/// Shows its first child from the level's start until the side quest is done.
class StartTuts : public Component {
public:
    void ActiveTuts() { Object().GetChild(0).SetActive(true); }
    void HideTuts() { Object().GetChild(0).SetActive(false); }

private:
    void OnFirstFrame() override;
};

/// Shows its first child from when the side quest is done until the level is won.
class MoveTuts : public Component {
public:
    void ActiveTuts() { Object().GetChild(0).SetActive(true); }
    void HideTuts();

private:
    void OnFirstFrame() override;
};

}  // namespace fennick
