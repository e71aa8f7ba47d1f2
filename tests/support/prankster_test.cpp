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

void PranksterTest::Persist(std::string_view what, const std::function<bool()>& done,
                            const std::function<void()>& attempt) {
    constexpr int kMostAttempts = 25;
    for (int attempts = 0; !done(); ++attempts) {
        if (attempts == kMostAttempts) {
            Screenshot("stuck");
            const Vec3 at = Cat().GetPosition();
            throw Error("never got {}; the cat is at {:.1f}, {:.1f}, {:.1f}", what, at.x, at.y, at.z);
        }
        ClearTheWay();
        try {
            attempt();
        } catch (const Foiled&) {
            RunSeconds(0.5f);
        }
    }
}

bool PranksterTest::IsInterrupted() const { return !Cat().CanMove() || !player.CanTouch("Jump"); }

void PranksterTest::ClearTheWay() {
    constexpr float kGlanceSeconds = 0.25f;
    constexpr int kMostGlances = 120;
    constexpr std::pair<const char*, const char*> kWaysOut[] = {
        {"TASK DONE!", "Continue"}, {"LEVEL UP!", "Continue"},    {"Secret prank!", "No thanks"},
        {"Having fun?", "Rate"},    {"CONGRATULATIONS!", "Yay!"}, {"Out of energy!", "Refill"}};
    for (int glances = 0, calmGlances = 0; calmGlances < 2; ++glances) {
        if (glances == kMostGlances) {
            Screenshot("stuck");
            throw Error("the controls never came back");
        }
        RunSeconds(kGlanceSeconds);
        if (platform->IsSuspended()) WatchAd(*this);
        for (const auto& [title, button] : kWaysOut) {
            if (!player.Sees(title) || !player.CanTouch(button)) continue;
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
    throw Error("there is no {}", name);
}

void PranksterTest::Pursue(const std::function<Vec3()>& goal, const std::function<bool()>& arrived, float within) {
    constexpr float kPatienceSeconds = 20;
    const bool ended = SteerCat().Pursue(
        goal, [&] { return IsInterrupted() || arrived(); }, within, kPatienceSeconds);
    if (!ended || IsInterrupted()) throw Foiled();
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
    if (Held() && Held()->Object().name == thing) return;
    if (Held()) Press("Throw");

    std::map<float, Ref<SceneObject>> byDistance;
    for (const auto& candidate : Scenes::FindAll<InteractableObject>()) {
        if (candidate->Object().name != thing || !candidate->isInteractable) continue;
        byDistance[distance(candidate->GetPosition(), Cat().GetPosition())] = candidate->Object();
    }
    if (byDistance.empty()) {
        // It is broken or eaten, and will come back.
        RunSeconds(5);
        throw Foiled();
    }
    const Ref<SceneObject> nearest = byDistance.begin()->second;
    const auto isNear = [&] { return distance(Cat().GetPosition(), nearest->GetPosition()) <= kReach; };
    Pursue([&] { return nearest->GetPosition(); }, isNear, kReach);
    AimAt(nearest->GetPosition());
    Press("Grab");
    if (!Held() || Held()->Object().name != thing || IsInterrupted()) throw Foiled();
}

void PranksterTest::ThrowAt(Vec3 point) {
    AimAt(point);
    Press("Throw");
}

void PranksterTest::ThrowAt(const AiController& member, float height) {
    constexpr float kRange = 4.5f;
    Vec3 before;
    const auto isStillAndNear = [&] {
        const Vec3 now = member.GetPosition();
        return distance(std::exchange(before, now), now) < 0.001f && distance(Cat().GetPosition(), now) < kRange;
    };
    Pursue([&] { return member.GetPosition(); }, isStillAndNear, kRange - 0.5f);
    ThrowAt(member.GetPosition() + kUp * height);
}

void PranksterTest::Press(std::string_view button) {
    const std::string path = fmt::format("ContextButtons/{}", button);
    if (!player.CanTouch(path)) throw Foiled();
    player.Tap(path);
    RunSeconds(1.2f);
}

}  // namespace fennick
