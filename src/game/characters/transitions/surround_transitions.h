#pragma once

#include "game/characters/transitions/senses.h"
#include "game/characters/transitions/transition.h"

namespace fennick {

class ChaseBehaviour;
class MoveToPlayerBehaviour;

/// Once a bot has closed in: starts a chase if it sees the player. It looks in odd frames.
class SurroundPlayerToChasePlayer : public Transition {
public:
    SurroundPlayerToChasePlayer(MoveToPlayerBehaviour& start, ChaseBehaviour& end);

    bool IsConditionFullfilled() override;

private:
    const MoveToPlayerBehaviour& approach;
    ChaseBehaviour& chase;
    Senses senses;
};

/// Once a bot has closed in: tries a closet if it does not see the player. It looks in even frames.
class SurroundPlayerToOpenCloset : public Transition {
public:
    SurroundPlayerToOpenCloset(MoveToPlayerBehaviour& start, CharacterBehaviour& end);

    bool IsConditionFullfilled() override;

private:
    const MoveToPlayerBehaviour& approach;
    Senses senses;
};

}  // namespace fennick
