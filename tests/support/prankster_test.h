#pragma once

#include <set>

#include "support/house_test.h"

namespace fennick {

class AiController;
class InteractableObject;

/// Plays the house as a person would who is not put off: by popups, ads, catches or missed throws.
class PranksterTest : public HouseTest {
public:
    /// Makes one attempt after another, clearing the way before each. Raises an error when it never gets there.
    void Persist(std::string_view what, const std::function<bool()>& done, const std::function<void()>& attempt);
    /// Closes popups, sits through ads and waits out catches, until the cat can be steered.
    void ClearTheWay();
    bool IsInterrupted() const;
    /// Whether `ClearTheWay` has closed a popup with this title.
    bool HasMet(const std::string& title) const { return titlesMet.contains(title); }

    static Ref<InteractableObject> Held();
    static AiController& Member(std::string_view name);

    // Each of these gives up the attempt when something comes between.
    void GoTo(Vec3 place, float within);
    void Follow(const AiController& member, float within);
    /// Picks up the nearest such thing, after throwing away whatever else is held. One that a try could not reach or
    /// take is passed over while there are others.
    void Fetch(std::string_view thing);
    void ThrowAt(Vec3 point);
    /// Waits for the member to stand still nearby, and throws at this height of it.
    void ThrowAt(const AiController& member, float height);
    /// A context button.
    void Press(std::string_view button);

private:
    /// An attempt given up, and why.
    struct Foiled {
        std::string reason;
    };

    void Pursue(const std::function<Vec3()>& goal, const std::function<bool()>& arrived, float within);

    std::set<std::string> titlesMet;
    /// Things that the last try to fetch them could not reach or take.
    std::set<Ref<SceneObject>> passedOver;
};

}  // namespace fennick
