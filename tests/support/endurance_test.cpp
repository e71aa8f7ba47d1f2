/*
 * Plays the game at random and watches for it to break. AbuseFrom() gives each seed a fresh run
 * and save, then hands over to Abuse(), which alternates MakeMove() and FindFault() until the time
 * is up or something is wrong. The moves draw on one seeded generator and leave notes in
 * lastMoves, which become the trace of a failure. FindFault() carries strandedSeconds and
 * lastCheckTime from one check to the next, so Abuse() resets them first. ReachPlay() is the
 * orderly counterpart: it presses known buttons until the player can walk.
 */
#include "support/endurance_test.h"

#include "engine/input/joystick.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigid_body.h"
#include "engine/ui/button.h"
#include "engine/ui/screens.h"
#include "game/characters/actor/character.h"
#include "game/house/mode/fennick_game_manager.h"
#include "game/house/persistence/brisel_data_manager.h"
#include "game/house/root/fennick_level_manager.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/records/data_level.h"
#include "game/shell/utilities/helper.h"
#include "platform/clock.h"
#include "platform/preferences.h"
#include "support/start_up.h"

namespace fennick {
namespace {

/// How long a film, a fade or a load may leave the player with nothing to press.
constexpr float kLongestStrandSeconds = 40;
/// How far below the lowest fixed collider counts as out of the world.
constexpr float kPlayerFallDepth = 2;
// Measured to the top of the body, while the player's depth is measured to its position. With the
// floor at -1, the player is out below -3 and a body once its top is down to -26.
constexpr float kBodyFallDepth = 25;
// Counts notes, not moves. A tap leaves two, its name and its target, so 25 notes reach back about
// twelve taps.
constexpr size_t kMovesRemembered = 25;
/// Fingers that the mashing injects straight, well clear of the player's own.
constexpr int kMashFinger = 1000;

// The window's shapes that a phone may take, and one that none would.
constexpr PixelSize kWindowSizes[] = {{1280, 720}, {1280, 960}, {1680, 720}, {960, 720}, {2400, 1080}, {640, 360}};
constexpr Key kKeys[] = {Key::W,      Key::A,      Key::S,      Key::D,     Key::Space,  Key::E,
                         Key::Q,      Key::F,      Key::R,      Key::C,     Key::Digit1, Key::Digit2,
                         Key::Digit3, Key::Digit4, Key::Escape, Key::Enter, Key::Tab};

/// The lowest point of whatever does not move by itself: the world's floor, and then some.
std::optional<float> FindWorldFloor() {
    std::optional<float> lowest;
    for (const Ref<Collider>& collider : Physics::GetColliders()) {
        const Ref<RigidBody> body = collider->GetBody();
        // Triggers hold nothing up, and a body moved by physics may itself be falling, which would
        // drag the floor down with it. A collider without a body counts as fixed.
        if (collider->IsTrigger() || (body && !body->IsKinematic())) continue;
        // Infinity stands in until the first collider is found, so that its height is taken as it
        // is.
        lowest = std::min(lowest.value_or(kInfinity), collider->GetBounds().min.y);
    }
    return lowest;
}

std::string ToText(Vec3 point) { return fmt::format("({:.1f}, {:.1f}, {:.1f})", point.x, point.y, point.z); }

Ref<Character> FindPlayer() {
    // The house is asked first, then the chase. Between scenes neither manager may exist, and the
    // result is null, which FindFault() allows for.
    if (FennickLevelManager::Instance) return FennickLevelManager::Instance->GetPlayer();
    if (LevelManager::Instance) return LevelManager::Instance->player;
    return {};
}

}  // namespace

float Endurance::GetTimeShare() {
#if defined(__SANITIZE_ADDRESS__)
    return 0.25f;
#else
    return 1;
#endif
}

void Endurance::PrepareSave(Mode mode, Progress progress) {
    // House mode writes nothing here, so the game opens in the mode that the save already has. A
    // fresh chase save gets the mode and no round.
    if (mode == Mode::Chase) FennickGameManager::SetCurrentGamemode(FennickGameManager::GameMode::PetChase);
    if (progress == Progress::Fresh) return;

    constexpr int kHouseLevel = 8;
    SaveReturningPlayer(kHouseLevel);
    BriselDataManager::AddCookie(800);
    BriselDataManager::SetKey(3);
    BriselDataManager::SetCurrentTaskIndex(6);
    Preferences::SetInt(Helper::GOLD, 5000);
    Preferences::SetInt(Helper::KEY, 2);
    // Another level than the first, for the pause screen's way home to lead to.
    SaveLevelRecord({.level = 6, .levelType = LevelType::NormalLevel, .displayLevel = 12});
    FennickGameManager::SetCurrentChaseLevel(4);
}

double Endurance::GetSeconds() const { return platform->GetClock().GetSeconds(); }

void Endurance::AbuseFrom(Mode mode, Progress progress, float seconds) {
    constexpr int kSeeds = 3;
    const std::filesystem::path root = options.dataFolder;
    // Spaces the seeds so that neighbouring choices do not overlap: 1 gives 3, 4 and 5, and 2
    // gives 6, 7 and 8. It is worked out before the loop, which overwrites options.seed.
    const std::uint32_t firstSeed = options.seed.value_or(1) * kSeeds;
    for (std::uint32_t seed = firstSeed; seed < firstSeed + kSeeds && !HasFailure(); ++seed) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        // Folder and seed are set before Restart(), and the save is prepared before the start, so
        // that each run begins from its own state.
        options.dataFolder = root / fmt::format("seed-{}", seed);
        options.seed = seed;
        Restart();
        PrepareSave(mode, progress);
        StartPastSplash(*this);
        // The time is split among the seeds: 120 seconds give each 40, or 10 under the address
        // sanitizer.
        Abuse(seed, seconds / kSeeds * GetTimeShare());
    }
    // Without this, a second call would nest its folders inside the last seed's.
    options.dataFolder = root;
}

void Endurance::ReachPlay() {
    // Whatever comes first is gone through, turned down or taken.
    constexpr const char* kWaysOn[] = {"StartMenu/Play",
                                       "Say hello!",
                                       "Introduction/Panel/Begin",
                                       "PLAY",
                                       "Thanks!",
                                       "Continue",
                                       "No thanks",
                                       "Yay!",
                                       "Close",
                                       "Claim",
                                       "BACK",
                                       "NO THANKS",
                                       "OK"};
    constexpr float kGlanceSeconds = 0.3f;
    const auto isPlaying = [&] {
        // In the chase the state alone decides. In the house the controls must be active, the cat
        // free to move and the jump button within reach.
        if (GameManager::Instance) return Game().GetCurrentGameState() == GameState::IN_GAME;
        const Ref<SceneObject> controls = Scenes::FindObject("Controls");
        return FennickLevelManager::Instance && controls && controls->IsActive() && Cat().CanMove() &&
               player.CanTouch("Jump");
    };
    StartPastSplash(*this);
    int calmGlances = 0;
    WaitFor(
        "play",
        [&] {
            if (platform->IsSuspended()) WatchAd(*this);
            if (isPlaying()) {
                RunSeconds(kGlanceSeconds);
                // Two glances in a row must find play under way, since something may still open
                // over its first moments. Anything in between sets the count back to zero.
                return ++calmGlances >= 2;
            }
            calmGlances = 0;
            const auto* const way =
                std::ranges::find_if(kWaysOn, [&](const char* name) { return player.CanTouch(name); });
            if (way != std::end(kWaysOn)) player.Tap(*way);
            RunSeconds(kGlanceSeconds);
            return false;
        },
        90);
    constexpr float kWalkSeconds = 0.5f;
    constexpr float kLeastStride = 0.5f;
    const Ref<Character> body = FindPlayer();
    const Vec3 start = body->GetPosition();
    // Four directions, because a wall may block some of them. The distance is taken from the first
    // position after each walk, so one clear direction is enough.
    for (const Vec2& direction : {Vec2(0, 1), Vec2(0, -1), Vec2(1, 0), Vec2(-1, 0)}) {
        player.Walk(direction, kWalkSeconds);
        if (distance(body->GetPosition(), start) > kLeastStride) return;
    }
    throw Error("the player does not walk");
}

std::vector<Endurance::Control> Endurance::FindControls() const {
    std::vector<Control> controls;
    std::set<const SceneObject*> seen;
    for (const ShownElement& item : Screens::GetShown()) {
        // A touch on a label or picture is answered by the nearest listener above it, so several
        // shown elements can lead to one control. The set lets each control be judged once.
        const Ref<Component> control = item.element->Object().FindInParents<PointerListener>().As<Component>();
        if (!control || !seen.insert(&control->Object()).second) continue;
        const Ref<Button> button = control->Find<Button>();
        if (button && !button->interactable) continue;
        if (const std::optional<Vec2> point = Screens::FindTouchPoint(control->Object()))
            controls.push_back({control->Object().GetPath(), *point});
    }
    return controls;
}

Vec2 Endurance::PickPoint() {
    // Most touches go to something that answers them; the rest land anywhere.
    const std::vector<Control> controls = FindControls();
    // Draws from 0 to 3, so three touches in four go to a control. With none on screen, each lands
    // anywhere and no draw is spent on the choice.
    if (!controls.empty() && std::uniform_int_distribution(0, 3)(random) != 0) {
        const Control& control = controls[std::uniform_int_distribution<size_t>(0, controls.size() - 1)(random)];
        Note(fmt::format("at {}", control.path));
        return control.point;
    }
    const Vec2 size = Screens::GetSize();
    const Vec2 point{std::uniform_real_distribution(0.f, size.x)(random),
                     std::uniform_real_distribution(0.f, size.y)(random)};
    Note(fmt::format("at ({:.0f}, {:.0f})", point.x, point.y));
    return point;
}

void Endurance::Note(std::string move) {
    lastMoves.push_back(fmt::format("{:.1f}s {}", GetSeconds(), std::move(move)));
    if (lastMoves.size() > kMovesRemembered) lastMoves.pop_front();
}

void Endurance::MakeMove() {
    const auto chance = [&](float low, float high) { return std::uniform_real_distribution(low, high)(random); };
    const auto push = [&](float length) {
        const float angle = chance(0, 2 * kPi);
        return Vec2(std::cos(angle), std::sin(angle)) * length;
    };
    // Read anew for each move, since an earlier one may have resized the window.
    const Vec2 size = Screens::GetSize();
    enum Move { Tap, Mash, Hold, Drag, Fingers, Walk, Look, Wait, Press, Pause, Minimise, Blur, Resize, kMoves };
    // Matched to the moves by position, so a new move needs its weight in the same place. The
    // weights add up to 100 and read as percentages: 26 taps in a hundred moves, 2 resizes.
    static constexpr int kWeights[kMoves] = {26, 6, 6, 8, 8, 16, 8, 8, 6, 2, 2, 2, 2};
    switch (std::discrete_distribution<int>(std::begin(kWeights), std::end(kWeights))(random)) {
        case Tap:
            Note("tap");
            player.TapAt(PickPoint());
            break;
        case Mash: {
            // Taps that come down together, or one on top of another, as fast as the screen reports them.
            const int count = std::uniform_int_distribution(2, 4)(random);
            const bool together = chance(0, 1) < 0.5f;
            Note(fmt::format("{} taps {}", count, together ? "at once" : "in a row"));
            if (together) {
                std::vector<Vec2> points;
                points.reserve(count);
                for (int i = 0; i < count; ++i) points.push_back(PickPoint());
                // All the fingers come down in one frame and lift in a later one, each under its
                // own number from 1000 up.
                for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
                    for (int i = 0; i < count; ++i) platform->Inject(TouchEvent{kMashFinger + i, phase, points[i]});
                    RunFrames();
                }
            } else {
                // Each quicker than a frame, on one spot.
                const Vec2 point = PickPoint();
                for (int i = 0; i < count; ++i) {
                    // Both halves of the tap are queued before the frame runs, so the game finds
                    // the press and the release together.
                    platform->Inject(TouchEvent{kMashFinger, TouchPhase::Began, point});
                    platform->Inject(TouchEvent{kMashFinger, TouchPhase::Ended, point});
                    RunFrames();
                }
            }
            break;
        }
        case Hold: {
            const float seconds = chance(0.2f, 3);
            Note(fmt::format("hold for {:.1f}s", seconds));
            const TestPlayer::Finger finger = player.PressAt(PickPoint());
            RunSeconds(seconds);
            player.Lift(finger);
            break;
        }
        case Drag: {
            Note("drag");
            const TestPlayer::Finger finger = player.PressAt(PickPoint());
            player.Move(finger, push(chance(10, size.x / 2)), chance(0.05f, 1));
            player.Lift(finger);
            break;
        }
        case Fingers: {
            const int count = std::uniform_int_distribution(2, 5)(random);
            Note(fmt::format("{} fingers", count));
            std::vector<TestPlayer::Finger> down;
            down.reserve(count);
            for (int i = 0; i < count; ++i) down.push_back(player.PressAt(PickPoint()));
            for (const TestPlayer::Finger finger : down) player.Move(finger, push(chance(0, 300)), chance(0, 0.3f));
            // The fingers lift in another order than they came down, so the first one down is not
            // always the first to go.
            std::ranges::shuffle(down, random);
            for (const TestPlayer::Finger finger : down) player.Lift(finger);
            break;
        }
        case Walk: {
            const Ref<Joystick> joystick = Joystick::GetInstance();
            const std::optional<Vec2> base =
                joystick ? Screens::FindTouchPoint(joystick->Object()) : std::optional<Vec2>();
            // Notes the miss and gives up the move without running the game.
            if (!base) return Note("no joystick to walk with");
            const float seconds = chance(0.3f, 4);
            Note(fmt::format("walk for {:.1f}s", seconds));
            const TestPlayer::Finger thumb = player.PressAt(*base);
            // The reach is in the interface's units and the finger moves in pixels, hence the
            // factor. With a reach of 50 and 2 pixels to the unit, the push is between 30 and 150
            // pixels, so it can go half as far again as the stick does.
            player.Move(thumb, push(chance(0.3f, 1.5f) * joystick->reach * Screens::GetPixelsPerUnit()), 0.1f);
            // Now and then the other thumb looks about meanwhile.
            if (chance(0, 1) < 0.5f) {
                const Vec2 from{chance(0.55f, 0.95f) * size.x, chance(0.2f, 0.8f) * size.y};
                const TestPlayer::Finger look = player.PressAt(from);
                // Lasts as long as the walk, so that both thumbs stay down together.
                player.Move(look, push(chance(20, 400)), seconds);
                player.Lift(look);
            } else {
                RunSeconds(seconds);
            }
            player.Lift(thumb);
            break;
        }
        case Look: {
            Note("look about");
            // Swipe() takes fractions of the screen, where the other touches take pixels. It
            // starts in the right half, and may end anywhere.
            player.Swipe({chance(0.5f, 0.95f), chance(0.1f, 0.9f)}, {chance(0, 1), chance(0, 1)}, chance(0.1f, 1));
            break;
        }
        case Wait: {
            const float seconds = chance(0.5f, 8);
            Note(fmt::format("wait {:.1f}s", seconds));
            RunSeconds(seconds);
            break;
        }
        case Press: {
            const Key key = kKeys[std::uniform_int_distribution<size_t>(0, std::size(kKeys) - 1)(random)];
            const float seconds = chance(0, 2);
            Note(fmt::format("press {} for {:.1f}s", key, seconds));
            player.SetKey(key, true);
            RunSeconds(seconds);
            player.SetKey(key, false);
            break;
        }
        case Pause: {
            // A phone's "back", which pauses play or closes what is open.
            Note("back");
            player.TapKey(Key::Escape);
            break;
        }
        case Minimise: {
            const int frames = std::uniform_int_distribution(1, 120)(random);
            Note(fmt::format("minimise for {} frames", frames));
            // Often with a finger still down, as when a call comes in mid-drag.
            const std::optional<TestPlayer::Finger> finger =
                chance(0, 1) < 0.5f ? std::optional(player.PressAt(PickPoint())) : std::nullopt;
            // The finger goes down before this and lifts only after a frame of the restored
            // window, so its touch spans the whole interruption.
            platform->Inject(MinimiseEvent{});
            RunFrames(frames);
            platform->Inject(RestoreEvent{});
            RunFrames();
            if (finger) player.Lift(*finger);
            break;
        }
        case Blur: {
            Note("lose focus");
            const TestPlayer::Finger finger = player.PressAt(PickPoint());
            platform->Inject(FocusLostEvent{});
            RunFrames();
            // The touch goes on after the focus is gone, so the game gets a move and a lift for a
            // press that it may have dropped.
            player.Move(finger, push(50), 0.1f);
            player.Lift(finger);
            break;
        }
        case Resize: {
            const PixelSize shape =
                kWindowSizes[std::uniform_int_distribution<size_t>(0, std::size(kWindowSizes) - 1)(random)];
            Note(fmt::format("resize to {}x{}", shape.x, shape.y));
            platform->Inject(ResizeEvent{shape});
            RunFrames();
            break;
        }
        default: break;
    }
}

std::optional<std::string> Endurance::FindFault() {
    // True for a failure recorded at any point in the test so far, including inside the move just
    // made.
    if (HasFailure()) return "an error escaped";

    const double now = GetSeconds();
    // The time since the last check, which covers the whole move in between. With checks at 10.0
    // and 14.5, 4.5 seconds are added if nothing can be pressed now; a single control in reach
    // clears the sum.
    const double passed = now - std::exchange(lastCheckTime, now);
    if (FindControls().empty()) {
        strandedSeconds += passed;
        if (strandedSeconds > kLongestStrandSeconds)
            return fmt::format("nothing could be pressed for {:.0f}s; the screen reads {}", strandedSeconds,
                               testing::PrintToString(player.ReadScreen()));
    } else {
        strandedSeconds = 0;
    }

    const std::optional<float> floor = FindWorldFloor();
    // With no fixed collider there is nothing to fall past, so the checks for falling are left
    // out.
    if (!floor) return std::nullopt;
    if (const Ref<Character> cat = FindPlayer(); cat && cat->GetPosition().y < *floor - kPlayerFallDepth)
        return fmt::format("the player fell out of the world, to {}", ToText(cat->GetPosition()));
    for (const Ref<Collider>& collider : Physics::GetColliders()) {
        const Ref<RigidBody> body = collider->GetBody();
        if (!body || body->IsKinematic() || collider->GetBounds().max.y > *floor - kBodyFallDepth) continue;
        return fmt::format("{} fell out of the world, to {}", body->Object().GetPath(), ToText(body->GetPosition()));
    }
    return std::nullopt;
}

void Endurance::Abuse(std::uint32_t seed, float gameSeconds) {
    // The same seed repeats the same draws only as long as the game shows the same controls, since
    // PickPoint() draws differently with and without them.
    random.seed(seed);
    lastMoves.clear();
    strandedSeconds = 0;
    lastCheckTime = GetSeconds();
    const double end = lastCheckTime + gameSeconds;
    int moves = 0;
    // Looked at between moves only, so the last one may run past the end, a wait by up to 8
    // seconds.
    while (GetSeconds() < end) {
        std::optional<std::string> fault;
        // A step that throws counts as a fault too, so that it is reported with its seed and
        // trace.
        try {
            MakeMove();
            fault = FindFault();
        } catch (const std::exception& error) {
            fault = fmt::format("it raised: {}", error.what());
        }
        ++moves;
        if (!fault) continue;
        std::string trace;
        for (const std::string& move : lastMoves) trace += "\n  " + move;
        // FAIL() returns from this method, so the count below is recorded only for a run without a
        // fault, and AbuseFrom() then starts no further seed.
        FAIL() << "seed " << seed << ", move " << moves << ": " << *fault << "\nafter" << trace;
    }
    RecordProperty("moves", moves);
}

}  // namespace fennick
