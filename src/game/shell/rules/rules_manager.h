#pragma once

#include "engine/scene/component.h"

namespace fennick {

class Character;

/// Says who is on whose side in a level. Under these plain rules nobody is, not even on their own.
class RulesManager : public Component {
public:
    /// Called once the characters have been spawned.
    virtual void Init() {}
    virtual bool IsAlly(const Ref<Character>& a, const Ref<Character>& b) const;
};

/// The player against all of the bots.
class RulesBattleRoyale : public RulesManager {
public:
    bool IsAlly(const Ref<Character>& a, const Ref<Character>& b) const override;
};

/// Humans against everyone else.
class RulesDoom : public RulesManager {
public:
    bool IsAlly(const Ref<Character>& a, const Ref<Character>& b) const override;
};

/// Marks a team shoot-out, which has no rules of its own.
class RulesCS : public Component {};

}  // namespace fennick
