/*
 * Gives tests the means to play pranks in a house that keeps getting in the way. Persist repeats
 * an attempt until its goal is met, and before each try ClearTheWay gets rid of ads and pop-ups.
 * The steps of an attempt, such as Fetch, Follow and ThrowAt, steer the cat through Pursue and use
 * the context buttons through Press. They throw Foiled for a mishap worth another try, which
 * Persist catches, while an Error passes through it and ends the test.
 */
#include "support/prankster_test.h"

#include "game/characters/actor/character.h"
#include "game/house/root/rudozo_vidur.h"
#include "game/household/family/ai_controller.h"
#include "game/household/interaction/interact_manager.h"
#include "game/household/objects/interactable_object.h"
#include "game/household/rooms/family_controller.h"
#include "game/household/rooms/room_manager.h"
#include "support/start_up.h"

namespace fennick {
namespace {

std::string ToText(Vec3 point) { return fmt::format("({:.1f}, {:.1f}, {:.1f})", point.x, point.y, point.z); }

}  // namespace

// The goal is checked before each try and once more after the 25th, so a success on the last try
// still counts. One that is met from the start costs no attempt at all. An attempt that returns
// quietly without reaching the goal uses up a try as well.
void PranksterTest::Persist(std::string_view what, const std::function<bool()>& done,
                            const std::function<void()>& attempt) {
    constexpr int kMostAttempts = 25;
    std::string lastFoil = "none";
    for (int attempts = 0; !done(); ++attempts) {
        if (attempts == kMostAttempts) {
            Screenshot("stuck");
            const Vec3 at = Cat().GetPosition();
            throw Error("never got {}; the cat is at {:.1f}, {:.1f}, {:.1f}; the last try was given up as {}", what,
                        at.x, at.y, at.z, lastFoil);
        }
        ClearTheWay();
        try {
            attempt();
        } catch (const Foiled& foiled) {
            lastFoil = foiled.reason;
            RunSeconds(0.5f);
        }
    }
}

// The jump button stands for the controls as a whole: when it cannot be touched, something covers
// or hides them, even if the cat itself could move.
bool PranksterTest::IsInterrupted() const { return !Cat().CanMove() || !player.CanTouch("Jump"); }

void PranksterTest::ClearTheWay() {
    constexpr float kGlanceSeconds = 0.25f;
    constexpr int kMostGlances = 120;
    constexpr std::pair<const char*, const char*> kWaysOut[] = {
        {"TASK DONE!", "Continue"}, {"LEVEL UP!", "Continue"},    {"Secret prank!", "No thanks"},
        {"Having fun?", "Rate"},    {"CONGRATULATIONS!", "Yay!"}, {"Out of energy!", "Refill"}};
    // Asks for two calm glances in a row, so a short gap between two pop-ups does not pass for the
    // end of them. Any interruption sets the count back to zero.
    for (int glances = 0, calmGlances = 0; calmGlances < 2; ++glances) {
        if (glances == kMostGlances) {
            Screenshot("stuck");
            throw Error("the controls never came back");
        }
        RunSeconds(kGlanceSeconds);
        if (platform->IsSuspended()) WatchAd(*this);
        for (const auto& [title, button] : kWaysOut) {
            if (!player.Sees(title) || !player.CanTouch(button)) continue;
            // Waits half a second and looks again, since the button may have gone by then. The
            // title is noted as met only when its button is about to be tapped.
            RunSeconds(kGlanceSeconds * 2);
            if (!player.CanTouch(button)) continue;
            titlesMet.insert(title);
            player.Tap(button);
        }
        calmGlances = IsInterrupted() ? 0 : calmGlances + 1;
    }
}

Ref<InteractableObject> PranksterTest::Held() { return InteractManager::Instance->rightHand.inHandObject; }

AiController& PranksterTest::Member(std::string_view name) {
    for (const Ref<AiController>& member : House().roomManager->familyController->listMembers) {
        if (member->Object().name == name) return *member;
    }
    // An Error and not Foiled, because another try would not bring a missing member into being.
    throw Error("there is no {}", name);
}

// The goal is a function so that a moving target is followed to where it is now. An interruption
// ends the steering too, so it is checked first afterwards: arriving while interrupted still
// counts as foiled.
void PranksterTest::Pursue(const std::function<Vec3()>& goal, const std::function<bool()>& arrived, float within) {
    constexpr float kPatienceSeconds = 20;
    const bool ended = SteerCat().Pursue(
        goal, [&] { return IsInterrupted() || arrived(); }, within, kPatienceSeconds);
    if (IsInterrupted()) throw Foiled{"interrupted on the way"};
    if (!ended) throw Foiled{fmt::format("never came from {} to {}", ToText(Cat().GetPosition()), ToText(goal()))};
}

void PranksterTest::GoTo(Vec3 place, float within) {
    Pursue([&] { return place; }, [&] { return distance(Cat().GetPosition(), place) <= within; }, within);
}

void PranksterTest::Follow(const AiController& member, float within) {
    const auto isNear = [&] { return distance(Cat().GetPosition(), member.GetPosition()) <= within; };
    Pursue([&] { return member.GetPosition(); }, isNear, within);
}

void PranksterTest::Fetch(std::string_view thing) {
    constexpr float kReach = 3;
    constexpr float kCloseReach = 1.2f;
    if (Held() && Held()->Object().name == thing) return;
    // The paw has to be empty before it can take something else.
    if (Held()) Press("Throw");

    std::map<float, Ref<SceneObject>> byDistance;
    std::map<float, Ref<SceneObject>> passedOverByDistance;
    for (const auto& candidate : Scenes::FindAll<InteractableObject>()) {
        if (candidate->Object().name != thing || !candidate->isInteractable) continue;
        const float away = distance(candidate->GetPosition(), Cat().GetPosition());
        (passedOver.contains(candidate->Object()) ? passedOverByDistance : byDistance)[away] = candidate->Object();
    }
    // Once every one of them has been passed over, each gets another chance.
    if (byDistance.empty()) byDistance = std::move(passedOverByDistance);
    if (byDistance.empty()) {
        // It is broken or eaten, and will come back.
        RunSeconds(5);
        throw Foiled{fmt::format("no {} to take", thing)};
    }
    const Ref<SceneObject> nearest = byDistance.begin()->second;
    // Taken off the list before the try, so it goes back on only if this try fails too.
    passedOver.erase(nearest);
    // One that lies out of reach, up on a shelf or behind another thing, is passed over next time.
    const auto passOver = [&] {
        // An interruption is not the thing's fault, so it stays first choice. Otherwise, of two
        // cushions 2 and 5 away, a failure at the nearer sends the next call to the farther.
        if (!IsInterrupted()) passedOver.insert(nearest);
    };
    const auto reach = [&](float within) {
        Pursue([&] { return nearest->GetPosition(); },
               [&] { return distance(Cat().GetPosition(), nearest->GetPosition()) <= within; }, within);
        AimAt(nearest->GetPosition());
    };
    try {
        reach(kReach);
        // Something else may stand in the paw's way from here, as a bed before a cushion in a corner.
        if (!player.CanTouch("ContextButtons/Grab") && !IsInterrupted()) reach(kCloseReach);
        Press("Grab");
    } catch (const Foiled&) {
        passOver();
        throw;
    }
    // Compared by name, so another thing of the same name will do. If the thing is held but the
    // cat was interrupted, this try is foiled, and the next call returns at once because the paw
    // already has it.
    if (!Held() || Held()->Object().name != thing || IsInterrupted()) {
        passOver();
        throw Foiled{fmt::format("the {} at {} was not taken", thing, ToText(nearest->GetPosition()))};
    }
}

void PranksterTest::ThrowAt(Vec3 point) {
    AimAt(point);
    Press("Throw");
}

void PranksterTest::ThrowAt(const AiController& member, float height) {
    constexpr float kRange = 4.5f;
    Vec3 before;
    // Still means less than 0.001 moved since the last check. The exchange comes first in the
    // condition, so the earlier place is renewed even while the cat is too far away.
    const auto isStillAndNear = [&] {
        const Vec3 now = member.GetPosition();
        return distance(std::exchange(before, now), now) < 0.001f && distance(Cat().GetPosition(), now) < kRange;
    };
    // Steers to within 4 although anything under 4.5 will do, which leaves some slack at the edge
    // of the range.
    Pursue([&] { return member.GetPosition(); }, isStillAndNear, kRange - 0.5f);
    ThrowAt(member.GetPosition() + kUp * height);
}

void PranksterTest::Press(std::string_view button) {
    const std::string path = fmt::format("ContextButtons/{}", button);
    // Checked beforehand because Tap would wait out its patience and then raise an Error, which
    // Persist does not catch.
    if (!player.CanTouch(path)) throw Foiled{fmt::format("no {} to press", button)};
    player.Tap(path);
    RunSeconds(1.2f);
}

}  // namespace fennick
