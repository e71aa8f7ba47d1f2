#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/component.h"
#include "game/data/roles/role.h"
#include "game/shell/state/fsm_action.h"

namespace fennick {

class Button;
class Element;
class Image;
class Text;

/// A button of the play screen that gives the player something before the start, free the first time only. It slides
/// in as each countdown starts and out as the level ends; once used, it wears a video badge and a tap only sounds.
class Bonus : public Component {
public:
    static void Describe(Schema<Bonus>& schema);

    /// Brings the bonus in at the start of a countdown.
    class BonusPreStart : public FSMAction {
    public:
        BonusPreStart(const Ref<FSMState>& owner, Bonus& bonus) : FSMAction(owner, bonus), bonus(&bonus) {}
        void OnEnter() override { bonus->OnStart(); }

        Ref<Bonus> bonus;
    };

    /// Takes it away when the level is over or left.
    class BonusEndGame : public FSMAction {
    public:
        BonusEndGame(const Ref<FSMState>& owner, Bonus& bonus) : FSMAction(owner, bonus), bonus(&bonus) {}
        void OnEnter() override { bonus->OnEnd(); }

        Ref<Bonus> bonus;
    };

    virtual void Show();
    virtual void OnStart() = 0;
    virtual void OnEnd() { Hide(); }
    virtual void Apply() = 0;
    virtual std::string GetId() const = 0;

    void Hide();
    bool IsAds() const;
    void SetAds() const;
    void SetupAds();
    void OnClickBtn();

    Ref<Button> button;
    float hideX = 300;
    float showX = 100;
    Ref<Element> rectTransform;
    bool isAds = false;

protected:
    void OnFirstFrame() override;
    void OnDestroy() override;

private:
    void SlideTo(float x, bool isIn);

    std::vector<std::unique_ptr<FSMAction>> actions;
};

/// Shows the opponents through the walls for ten seconds.
class EyeBonus : public Bonus {
public:
    static void Describe(Schema<EyeBonus>& schema);

    void Show() override;
    void OnStart() override { Show(); }
    void OnEnd() override;
    void Apply() override;
    std::string GetId() const override { return "Eye"; }
    /// Switches the view through the walls on or off.
    void SetActive(bool isActive);

    Ref<Image> imgIcon;
    Ref<Text> txtTime;
    bool isActive = false;
    float time = 0;

private:
    Sequence CountDown();

    JobHandle countdown;
};

/// Makes the player invisible, and unheard, for the rest of the level.
class InvisibleBonusUI : public Bonus {
public:
    static void Describe(Schema<InvisibleBonusUI>& schema);

    void OnStart() override { Show(); }
    void Apply() override;
    std::string GetId() const override { return "invisible"; }
};

/// Gives the player a box to hide under.
class StealthUI : public Bonus {
public:
    static void Describe(Schema<StealthUI>& schema);

    void OnStart() override { Show(); }
    void Apply() override;
    std::string GetId() const override { return "stealth"; }
};

/// Arms the player with a melee weapon or a gun, at random. Only people can take it: an animal or a monster that
/// picked up a gun would leave its own side and could no longer win.
class WeaponBonusUI : public Bonus {
public:
    static void Describe(Schema<WeaponBonusUI>& schema);

    void OnStart() override;
    void Apply() override;
    std::string GetId() const override { return "weapon"; }

    std::vector<Role> randomRoles;
};

}  // namespace fennick
