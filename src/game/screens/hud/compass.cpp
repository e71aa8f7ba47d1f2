/*
 * Turns headings on the ground into places along a screen strip, and drives two labels that hang
 * over characters, a name and a level hint. After a frame the compass stores its target's heading,
 * slides the south mark by it, then moves, recolours or hides each registered mark against that
 * same heading. A hidden mark stays registered, so it can come back. The name tag is switched on
 * by events, while its frame step sets text, colour and size and can only switch it off.
 */
#include "game/screens/hud/compass.h"

#include <algorithm>

#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/characters/actor/character.h"
#include "game/data/roles/role.h"
#include "game/screens/lobby/name_util.h"
#include "game/shell/events/event_broker.h"
#include "game/shell/flow/game_manager.h"
#include "game/shell/level/level_manager.h"
#include "game/shell/records/data_level.h"
#include "game/shell/rules/rules_manager.h"

namespace fennick {
namespace {

constexpr Color kSameSide{0, 1, 0, 1};
constexpr Color kOtherSide{1, 0, 0, 1};

/// Degrees, from 0 to 180; 0 when either is too short to have a direction.
float UnsignedAngle(Vec2 a, Vec2 b) {
    constexpr float kShortest = 1e-15f;
    // The root of the multiplied squares is the product of both lengths, so dividing the dot
    // product by it leaves the cosine. Near zero that division has no meaning, hence the early
    // return.
    const float lengths = std::sqrt(dot(a, a) * dot(b, b));
    if (lengths < kShortest) return 0;
    // Rounding can push the cosine of parallel vectors just past 1, where acos gives NaN, so it is
    // clamped first.
    return glm::degrees(std::acos(std::clamp(dot(a, b) / lengths, -1.f, 1.f)));
}

// Drops the height: the y of the result is the world z, which the angle code below relies on.
Vec2 GroundForward(const SceneObject& object) {
    const Vec3 forward = object.GetForward();
    return {forward.x, forward.z};
}

}  // namespace

CONTENT_TYPE(Observe);
CONTENT_TYPE(Compass);
CONTENT_TYPE(CharacterNameTag);
CONTENT_TYPE(BabyTuts);

void Observe::Describe(Schema<Observe>& schema) {
    schema.Field("target", &Observe::target);
    schema.Field("character", &Observe::character);
    schema.Field("image", &Observe::image);
}

void Observe::OnCreate() {
    if (!image) image = Object().Find<Image>();
}

bool Observe::IsEvil(Role role) { return role == Role::Evil || role == Role::NextBot; }

// Compares sides rather than roles, so an Evil player sees a NextBot in green. Character and image
// must be set.
void Observe::SetColor() {
    const LevelManager& level = *LevelManager::Instance;
    const bool sameSide = IsEvil(level.playerRole) == IsEvil(character->role);
    image->color = sameSide ? kSameSide : kOtherSide;
}

void Compass::Describe(Schema<Compass>& schema) {
    schema.Required("boundaries", &Compass::boundaries);
    schema.Required("SouthMark", &Compass::SouthMark);
    schema.Field("target", &Compass::target);
    schema.Field("observePfb", &Compass::observePfb);
    schema.Field("observes", &Compass::observes);
    schema.Operation("ClearAllObserve", &Compass::ClearAllObserve);
}

void Compass::OnCreate() {
    // The first compass keeps Instance; a later one destroys its own object and leaves Instance
    // alone.
    if (Instance) {
        Object().Destroy();
        return;
    }
    Instance = this;
}

void Compass::OnFirstFrame() {
    // A main camera replaces any target set in the content; without one, that target stays.
    if (const Ref<Camera> camera = Camera::GetMain()) target = camera->Object();
}

// Zero lands in the middle. For example, -90 gives (-90 + 180) / 360 = 0.25, a quarter of the way
// from the left.
float Compass::GetStripShare(float signedAngle) {
    constexpr float kHalfTurn = 180, kTurn = 360;
    return std::clamp((signedAngle + kHalfTurn) / kTurn, 0.f, 1.f);
}

float Compass::GetSignedAngleFromSouth(Vec2 forward) {
    const float angle = UnsignedAngle({0, -1}, forward);
    // The unsigned angle cannot tell east from west, so the sign comes from x: (1, 0) is 90
    // degrees from south and becomes -90. Due north has x = 0 and takes +180, the right end, while
    // a touch to the east jumps to the left end.
    return forward.x <= 0 ? angle : -angle;
}

void Compass::PlaceOnStrip(SceneObject& mark, float signedAngle) const {
    // Exactly two ends are needed, left first. Their positions are read on each call, so marks
    // keep to a strip that moves.
    if (boundaries.size() != 2) throw Error("{} needs its two ends", Object().name);
    const Vec3 left = boundaries[0]->GetPosition();
    const Vec3 right = boundaries[1]->GetPosition();
    mark.SetPosition(left + GetStripShare(signedAngle) * (right - left));
}

void Compass::OnAfterFrame() {
    if (!target) return;
    // Must be stored before the loop, because UpdateObserve measures each mark against it.
    targetForwardXY = GroundForward(*target);
    PlaceOnStrip(*SouthMark, GetSignedAngleFromSouth(targetForwardXY));
    for (const Ref<Observe>& observe : observes) {
        if (observe) UpdateObserve(*observe);
    }
}

void Compass::UpdateObserve(Observe& observe) {
    // The mark is only switched off, not dropped from the list. A living character needs its
    // target set too, as it is read below.
    if (!observe.character || !observe.character->isAlive) {
        observe.Object().SetActive(false);
        return;
    }
    observe.Object().SetActive(true);
    observe.SetColor();
    const Vec2 f = targetForwardXY;
    const Vec2 g = GroundForward(*observe.target);
    const float angle = UnsignedAngle(f, g);
    // The cross product of the two headings gives the sign that the unsigned angle lacks. With f =
    // (0, 1) and g = (1, 0) it is -1, so the mark goes to -90, a quarter along the strip; equal
    // headings put it in the middle.
    PlaceOnStrip(observe.Object(), f.x * g.y - g.x * f.y >= 0 ? angle : -angle);
}

void Compass::RegisterObserve(const Ref<Observe>& observe) { observes.push_back(observe); }

// Erases every equal entry, so a mark registered twice goes in one call. Its object lives on,
// unlike in ClearAllObserve.
void Compass::RemoveObserve(const Ref<Observe>& observe) { std::erase(observes, observe); }

void Compass::ClearAllObserve() {
    for (const Ref<Observe>& observe : observes) {
        if (observe) observe->Object().Destroy();
    }
    observes.clear();
}

void CharacterNameTag::Describe(Schema<CharacterNameTag>& schema) {
    schema.Required("nameTag", &CharacterNameTag::nameTag);
    schema.Required("nameTagPivot", &CharacterNameTag::nameTagPivot);
    schema.Field("IsShow", &CharacterNameTag::IsShow);
}

void CharacterNameTag::OnFirstFrame() {
    character = Object().FindInParents<Character>();
    // Taken before FitToDistance first rescales the pivot, so that each later size starts from the
    // authored one.
    pivotScale = nameTagPivot->GetLocalScale();
    // The house's pet is nobody's rival, and goes unnamed.
    if (!LevelManager::Instance) {
        nameTagPivot->SetActive(false);
        SetEnabled(false);
        return;
    }
    // Reached only with a level manager, which OnProp and OnFrame use without checking.
    EventBroker& broker = *EventBroker::GetInstance();
    broker.OnCharacterProp.Add(this, &CharacterNameTag::OnProp);
    broker.OnCharacterInCloset.Add(this, &CharacterNameTag::OnProp);
    broker.OnCharacterUnprop.Add(this, &CharacterNameTag::OnUnprop);
    broker.OnCharacterOutCloset.Add(this, &CharacterNameTag::OnUnprop);
    broker.OnExitIngameState.Add(this, &CharacterNameTag::OnExitIngameState);
    broker.OnEnterIngameState.Add(this, &CharacterNameTag::OnEnterIngameState);
}

void CharacterNameTag::OnFrame() {
    constexpr Color kPlayer{0, 1, 0, 1};
    constexpr Color kAlly{0, 0.5f, 1, 1};
    constexpr Color kRival{1, 40 / 255.f, 40 / 255.f, 1};
    if (!character || !character->isAlive || !IsShow) {
        nameTagPivot->SetActive(false);
        return;
    }
    // Names are dealt out when the level starts, and the player may rename itself in the lobby.
    if (std::string name = NameUtil::GetName(character); name != nameTag->text) nameTag->text = std::move(name);
    const LevelManager& level = *LevelManager::Instance;
    if (character->IsPlayer()) {
        nameTag->color = kPlayer;
    } else if (level.player && level.rulesController->IsAlly(level.player, character)) {
        nameTag->color = kAlly;
    } else {
        nameTag->color = kRival;
    }
    if (const Ref<Camera> camera = Camera::GetMain()) {
        nameTagPivot->LookAt(camera->GetPosition());
        FitToDistance(distance(camera->GetPosition(), nameTagPivot->GetPosition()));
    }
}

// Scales from the stored pivotScale, so results never build up over frames. At 4 the factors are
// 0.5 and 1, giving half size; at 2.75 they are about 0.34 and 0.5, giving about 0.17; from 8 on
// both are 1.
void CharacterNameTag::FitToDistance(float distance) {
    // Nearer than this, the tag keeps the size on screen that it has here.
    constexpr float kSteadyDistance = 8;
    // Between these two it dwindles away, and nearer than the second it is gone.
    constexpr float kDwindleFrom = 3.5f;
    constexpr float kGoneAt = 2;
    const float shrink = std::clamp(distance / kSteadyDistance, 0.f, 1.f);
    const float dwindle = std::clamp((distance - kGoneAt) / (kDwindleFrom - kGoneAt), 0.f, 1.f);
    nameTagPivot->SetLocalScale(pivotScale * (shrink * dwindle));
}

// Serves both disguise and closet. An ally of the player keeps its tag; with no player yet, the
// tag is hidden.
void CharacterNameTag::OnProp(const Ref<Character>& prop) {
    if (prop != character) return;
    const Ref<Character>& player = LevelManager::Instance->player;
    if (!player || !LevelManager::Instance->rulesController->IsAlly(prop, player)) nameTagPivot->SetActive(false);
}

void CharacterNameTag::OnUnprop(const Ref<Character>& prop) {
    // Switches on without looking at IsShow or isAlive; OnFrame switches it off again if either
    // forbids it.
    if (prop == character) nameTagPivot->SetActive(true);
}

void CharacterNameTag::OnExitIngameState() {
    if (character && character->IsPlayer()) nameTagPivot->SetActive(false);
}

void CharacterNameTag::OnEnterIngameState() {
    if (character && character->IsPlayer()) nameTagPivot->SetActive(true);
}

void BabyTuts::Describe(Schema<BabyTuts>&) {}

void BabyTuts::OnCreate() {
    // Must be read before OnEnable, which may set the scale to zero.
    localScale = Object().GetLocalScale();
    m_character = Object().FindInParents<Character>();
}

void BabyTuts::OnEnable() {
    const GameManager* game = GameManager::Instance.Get();
    const bool isCribLevel = game && game->dataLevel && game->dataLevel->displayLevel == kCribLevel;
    const bool isPlayer = m_character && m_character->IsPlayer();
    // Hiding by zero scale leaves the object active, so the choice is made anew each time it is
    // enabled.
    Object().SetLocalScale(isCribLevel || isPlayer ? localScale : Vec3(0));
    if (!LevelManager::Instance) return;
    EventBroker::GetInstance()->OnPutBabyToCrib.Add(this, [this] { Object().SetActive(false); });
}

void BabyTuts::OnDisable() {
    // The broker may already be gone when this runs, so it is asked for only if it still exists.
    if (EventBroker::HaveInstance()) EventBroker::GetInstance()->OnPutBabyToCrib.RemoveOwnedBy(this);
}

}  // namespace fennick
