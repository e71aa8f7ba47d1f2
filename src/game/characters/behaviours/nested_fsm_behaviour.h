#pragma once

#include "game/characters/behaviours/character_fsm.h"

namespace fennick {

/// Runs a whole machine as one behaviour. When entered again, that machine goes on in the node where it was.
class NestedFSMBehaviour : public BaseNPCBehaviour {
public:
    NestedFSMBehaviour(const Ref<Character>& character, std::unique_ptr<CharacterFSM> subFSM)
        : BaseNPCBehaviour(character), NestedFSM(std::move(subFSM)) {}

    const std::unique_ptr<CharacterFSM> NestedFSM;

    void OnStart() override { NestedFSM->activeBehaviour->OnStart(); }
    void TickFrame() override { NestedFSM->TickFrame(); }
    void TickPhysics() override { NestedFSM->TickPhysics(); }
    void OnExit() override { NestedFSM->activeBehaviour->OnExit(); }
};

}  // namespace fennick
