/*
 * Lets a full round play in the shipped home while a watcher per bot looks at it after every
 * frame. A watcher adds what its bot does to a set of sightings shared by the round, and reports
 * by itself when the bot slides, gets stuck, leans or jitters for too long. The tests then compare
 * the set with what must, or must not, have been seen on a level.
 */
#include <map>
#include <set>

#include "bot_test.h"
#include "engine/animation/animator.h"
#include "game/world/disguise/skin_proper.h"
#include "game/world/doors/door_controller.h"
#include "game/world/world_api.h"

namespace fennick {
namespace {

using testing::IsSupersetOf;

/// Follows one bot from frame to frame, noting what it does and what would look wrong.
class Watcher {
public:
    // Starting from the present position makes the first step zero and not a leap from the origin.
    explicit Watcher(const Ref<Character>& bot) : bot(bot), last(bot->GetPosition()) {}

    void Watch(std::set<std::string>& seen) {
        const Vec3 position = bot->GetPosition();
        // The exchange yields the old position and stores the new one at once, so this has to run
        // exactly once a frame. The same goes for the step on the next line.
        const Vec3 step = Flat(position - std::exchange(last, position));
        // A negative product means that this step goes against the last one. The small margin lets
        // a bot that barely trembles pass.
        const bool turnsBack = dot(step, std::exchange(lastStep, step)) < -1e-5f;
        const std::string doing = TypeName(typeid(GetInnermostBehaviour(*bot)));
        // Whoever is not a dog counts as an adult here, the police included.
        const std::string who = bot->role == Role::Dog ? "dog " : "adult ";
        seen.insert(who + doing);
        seen.insert(who + (position.y < -1 ? "downstairs" : "upstairs"));
        if (bot->Find<SkinProper>()->IsProping) seen.insert(who + "disguised");
        if (!bot->isAlive) seen.insert(who + "caught");

        // Leaves out the caught, the held and those who cannot be caught at the moment, such as a
        // dog inside a closet, since their odd poses are expected.
        const bool onFoot = bot->isAlive && bot->CanMove() && bot->CanDie();
        // Moving means more than one unit a second, whatever the frame rate.
        const bool moves = length(step) > 1 * Time::GetDelta();
        const bool runs = bot->GetCharacterAnimator()->GetBool("Run");
        // Thrown out of its closet, or cornered.
        const bool mayCower = doing == "MoveToHideInClosetBehaviour" || doing == "FleeBehaviour";
        const bool sits = bot->GetCharacterAnimator()->GetBool("Sit");
        Limit("sliding", onFoot && moves && !runs, 0.3f, doing);
        Limit("running on the spot", onFoot && runs && !moves, 0.5f, doing);
        // One who has just caught something has been busy, not stuck.
        if (sits) faultSeconds["stuck"] = 0;
        Limit("stuck", onFoot && !moves && !mayCower && !sits, 5, doing);
        Limit("leaning", onFoot && bot->Object().GetUp().y < 0.65f, 0.3f, doing);
        Limit("jittering", onFoot && turnsBack, 0.15f, doing);
    }

private:
    /// The count runs back while all is well, so that a flicker adds up too.
    void Limit(const std::string& fault, bool now, float allowedSeconds, const std::string& doing) {
        // A fault seen for the first time starts at zero.
        float& seconds = faultSeconds[fault];
        // With 0.3 s allowed, a fault that is on for 0.2 s, off for 0.1 s and on for 0.2 s counts
        // 0.2 - 0.05 + 0.2 = 0.35 and is reported.
        seconds = std::max(seconds + (now ? 1 : -0.5f) * Time::GetDelta(), 0.f);
        // The fault is entered as reported just when it is over its limit, because the second test
        // is skipped before that. Each bot therefore reports a fault once and not on each later
        // frame.
        if (seconds <= allowedSeconds || !reported.insert(fault).second) return;
        ADD_FAILURE() << fmt::format("{} is {} in {} at ({:.1f}, {:.1f}, {:.1f}), {:.1f} s in", bot->Object().name,
                                     fault, doing, last.x, last.y, last.z, Time::GetGameTime());
    }

    Ref<Character> bot;
    Vec3 last;
    Vec3 lastStep = kZero;
    std::map<std::string, float> faultSeconds;
    std::set<std::string> reported;
};

/// A round in the shipped home, filled up to twelve characters, with a player who only looks on.
class BotsAtLarge : public ChaseTest {
protected:
    std::set<std::string> WatchARound(int displayLevel, float seconds) {
        // The level is saved before play starts, so that the round is built for it.
        SaveDisplayLevel(displayLevel);
        StartPlaying();
        // The player stands idle and would soon be caught, which could end the round.
        Me().SetCanDie(false);
        const auto& points = Level().worldAPI->EnemySpawnPoints;
        // With eight characters present, numbers 8, 9 and 10 become dogs and 11 the police. The
        // spawn points are used again from the first when they run out.
        for (size_t next = Level().characters.size(); next < 12; ++next) {
            Level().SpawnCharacter(next == 11 ? Role::Police : Role::Dog, points[next % points.size()]->GetPosition(),
                                   false);
        }

        std::set<std::string> seen;
        const auto doors = Level().worldAPI->Object().FindAllInChildren<DoorController>();
        // Made after the last spawn, as a bot added later would have no watcher. The first
        // character is left out.
        std::vector<Watcher> watchers(Level().characters.begin() + 1, Level().characters.end());
        // The end is fixed once, when the loop begins. A round that is over stops the watching
        // early, so the seconds are a maximum.
        for (const float end = Time::GetGameTime() + seconds; Time::GetGameTime() < end && !IsOver();) {
            RunFrames();
            for (Watcher& watcher : watchers) watcher.Watch(seen);
            if (std::ranges::any_of(doors, [](const auto& door) { return door->IsOpen; })) seen.insert("door opened");
        }
        return seen;
    }
};

TEST_F(BotsAtLarge, AtFirstTheDogsOnlyWanderWhileTheAdultsHuntThem) {
    const auto seen = WatchARound(1, 60);
    EXPECT_THAT(seen, IsSupersetOf({"dog PatrolBehaviour", "adult PatrolBehaviour", "adult ChaseBehaviour",
                                    "adult MoveToOpenClosetBehaviour", "adult upstairs", "adult downstairs",
                                    "door opened", "dog caught"}));
    // A superset says nothing about extra sightings, so what must not happen needs a check of its
    // own.
    EXPECT_FALSE(seen.contains("dog FleeBehaviour") || seen.contains("dog disguised"));
}

TEST_F(BotsAtLarge, LaterTheDogsFleeAndHide) {
    EXPECT_THAT(WatchARound(2, 60), IsSupersetOf({"dog FleeBehaviour", "dog disguised"}));
}

}  // namespace
}  // namespace fennick
