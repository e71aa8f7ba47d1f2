/*
 * Holds the rules on whether a character may move, kill or die, and the hooks that drive it from
 * frame to frame. The setters keep those flags in step with what depends on them: the navigation
 * agent, the vision cone and the immortality timer. A frame ticks the behaviour machine and then
 * raises OnDoRole, while physics steps tick the machine separately. The agent and the health
 * wiring are made on first request, through GetNavAgent and GetHealth.
 */
#include "game/characters/actor/character.h"

#include "engine/animation/animator.h"
#include "engine/animation/animator_controller.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/schema.h"
#include "engine/tween/tweens.h"
#include "game/characters/actor/capture_needs.h"
#include "game/characters/actor/character_weapon_manager.h"
#include "game/characters/actor/health.h"
#include "game/characters/actor/ragdoll_controller.h"
#include "game/characters/appearance/perspective_camera.h"
#include "game/characters/appearance/pet_controller.h"
#include "game/characters/appearance/skin_changer.h"
#include "game/characters/behaviours/character_fsm.h"
#include "game/data/roles/role.h"
#include "game/data/roles/role_data.h"
#include "game/shell/sound/sound_manager.h"
#include "game/shell/utilities/character_animator_hashed_key.h"
#include "game/shell/utilities/helper.h"
#include "game/shell/utilities/nav_mesh_uti.h"
#include "game/weapons/models/weapon_user.h"
#include "game/world/collectibles/collector.h"

namespace fennick {

void Character::Describe(Schema<Character>& schema) {
    schema.Field("jumpHeight", &Character::jumpHeight);
    schema.Field("OnRevive", &Character::OnRevive);
    schema.Field("OnRenew", &Character::OnRenew);
    schema.Required("firstPersonAnimator", &Character::firstPersonAnimator);
    schema.Required("thirdPersonAnimator", &Character::thirdPersonAnimator);
    schema.Field("firstPersonAnimatorController", &Character::firstPersonAnimatorController);
    schema.Field("thirdPersonAnimatorController", &Character::thirdPersonAnimatorController);
    schema.Required("aliveCharacter", &Character::aliveCharacter);
    schema.Required("rBody", &Character::rBody);
    schema.Required("selfCollider", &Character::selfCollider);
    schema.Field("ragdollController", &Character::ragdollController);
    schema.Required("scaleObject", &Character::scaleObject);
    schema.Field("protectionBarrier", &Character::protectionBarrier);
    schema.Required("audioSource", &Character::audioSource);
    schema.Required("groanAudioSource", &Character::groanAudioSource);
    schema.Required("skinChanger", &Character::skinChanger);
    schema.Required("perspectiveCamera", &Character::perspectiveCamera);
    schema.Required("fovMeshFilter", &Character::fovMeshFilter);
    schema.Field("overSpeedFX", &Character::overSpeedFX);
    schema.Field("smokeMovementFX", &Character::smokeMovementFX);
    schema.Field("role", &Character::role);
    schema.Field("dataRole", &Character::dataRole);
    schema.Field("fovBlockLayer", &Character::fovBlockLayer);
    schema.Field("attackSound", &Character::attackSound);
    schema.Field("dieSound", &Character::dieSound);
    schema.Field("stepSound", &Character::stepSound);
    schema.AfterLoad(&CheckCaptureNeeds);
}

Character::Character() = default;
Character::~Character() = default;

// A character takes its role in the frame that spawns it, so nothing here can wait for the first frame.
void Character::OnCreate() {
    collector = std::make_unique<Collector>(this);
    characterWeaponManager = Find<CharacterWeaponManager>();
    if (thirdPersonAnimatorController) thirdPersonAnimator->SetController(thirdPersonAnimatorController);
    if (firstPersonAnimatorController) firstPersonAnimator->SetController(firstPersonAnimatorController);
}

void Character::OnEnable() {
    constexpr float kSearchDistance = 100;
    if (!navAgent || navAgent->IsOnMesh()) return;
    // The agent is put on the nearest point of the mesh before it is switched on. With no mesh
    // within 100 it stays where the character stands.
    navAgent->Warp(Navigation::FindNearestPoint(GetPosition(), kSearchDistance).value_or(GetPosition()));
    navAgent->SetEnabled(true);
}

void Character::OnDisable() {
    // The member is emptied before the pet is destroyed, so nothing finds a dying pet through it.
    if (petController) std::exchange(petController, nullptr)->Object().Destroy();
    if (navAgent) navAgent->SetEnabled(false);
}

void Character::OnFrame() {
    TickBehaviour();
    // Raised even when TickBehaviour held the machine back for a captive.
    OnDoRole.Raise();
}

void Character::OnPhysicsStep() {
    // The local copy keeps the machine alive to the end of the tick, even if the tick replaces
    // characterFSM.
    if (const auto machine = characterFSM) machine->TickPhysics();
}

void Character::TickBehaviour() {
    // A captive hangs from its captor's eye. A change of behaviour there would set it free or send it hopping off.
    if (const Ref<SceneObject> holder = Object().GetParent(); holder && holder->Find<PerspectiveCamera>()) return;
    if (const auto machine = characterFSM) machine->TickFrame();
}

void Character::SetIsPlayer(bool value) {
    isPlayer = value;
    if (isPlayer) Object().name = "Player";
}

void Character::SetCanMove(bool value) {
    canMove = value;
    if (!canMove)
        GetCharacterAnimator()->SetBool(CharacterAnimatorHashedKey::ToAnimatorHashedKey(CharacterAction::Run), false);
    if (navAgent) navAgent->SetEnabled(canMove);
    if (navAgent && canMove) {
        // The right to move does not end a freeze: a frozen character gets its agent back, but
        // stopped. The agent must be enabled before it is stopped and warped.
        SetAgentStopped(isFreeze);
        navAgent->drivesPosition = true;
        navAgent->Warp(GetPosition());
    } else if (SoundManager::HaveInstance()) {
        SoundManager::GetInstance()->StopFootStep();
    }
}

void Character::SetAgentStopped(bool stopped) {
    // Off the mesh the request is dropped, so SetCanMove passes isFreeze on again when it enables
    // the agent.
    if (navAgent && navAgent->IsOnMesh()) navAgent->SetStopped(stopped);
}

void Character::SetCanKill(bool value) {
    ShakeFOV();
    // The cone is shown exactly while the character may kill, so canKill should be changed through
    // here.
    fovMeshFilter->SetActive(value);
    canKill = value;
}

void Character::SetCanDie(bool value) {
    // A timer left running would set canDie to true later and undo a false given now.
    immortality.Stop();
    canDie = value;
}

// The rate is brought into line with canDie only when it is read. A rate of 0.3 lasts while the
// character can die; once it has been read during immortality it is 0, and the next read after
// that gives 1, not 0.3.
float Character::CanDieRate() {
    if (!canDie) {
        canDieRate = 0;
    } else if (canDieRate == 0) {
        canDieRate = 1;
    }
    return canDieRate;
}

void Character::SetCanDieRate(float value) {
    // A rate of 0 also makes the character unable to die, and any other value makes it mortal
    // again.
    SetCanDie(value != 0);
    canDieRate = value;
}

float Character::GetSpeed() {
    constexpr float kOverSpeedBonus = 8;
    const float bonus = collector->GetResource(CollectibleType::Speed);
    if (overSpeedFX) {
        overSpeedFX->SetActive(bonus >= kOverSpeedBonus && collector->GetResource(CollectibleType::Invisible) == 0);
    }
    // A penalty cannot turn into backward movement: a bonus of -5 on a role speed of 3 gives 0,
    // while a bonus of 8 gives 11.
    return std::max(bonus + roleSpeed, 0.f);
}

// Before a role record is set there is nothing to scale, so the radius is a plain 1.
float Character::GetHearingRadius() const { return dataRole ? dataRole->hearingRadius * scaleRatio : 1; }

float Character::GetSize() const { return selfCollider->GetBounds().GetSize().x; }

Ref<Animator> Character::GetCharacterAnimator() const {
    return perspectiveCamera->perspective == Perspective::FirstPerson ? firstPersonAnimator : thirdPersonAnimator;
}

Ref<NavAgent> Character::GetNavAgent() {
    if (navAgent) return navAgent;
    // The body is measured once, when the agent is made: a collider 0.6 wide gives a radius of
    // 0.3. A later change of size does not reach the agent.
    const Vec3 size = selfCollider->GetBounds().GetSize();
    navAgent = Object().Add<NavAgent>();
    navAgent->acceleration = 180;
    navAgent->turningSpeed = 250;
    navAgent->radius = size.x / 2;
    navAgent->height = size.y;
    // Its path knows nothing of other bodies or of open doors, so contacts with them would hold it up for good.
    navAgent->followsNudges = false;
    navAgent->avoidsOthers = false;
    navAgent->areas = NavAreas::All();
    navAgent->agentType = NavMeshUti::GetNavMeshAgentID("Humanoid").value();
    return navAgent;
}

Ref<Health> Character::GetHealth() {
    // Returning early also keeps the handlers below from being added twice.
    if (health) return health;
    health = Find<Health>();
    health->OnDie.Add(this, [this](const Ref<SceneObject>& source) {
        if (!source) {
            Die(nullptr);
        } else if (const Ref<Character> killer = source->Find<Character>()) {
            // Going through the killer's Kill raises OnKill and applies its checks before the
            // victim dies. An empty source leads straight to Die.
            killer->Kill(this);
        }
    });
    // maxHealth is read when the event is raised, so Revive, which sets the role first, heals up
    // to the new role's maximum.
    const auto healFully = [this] { health->Heal(health->maxHealth); };
    OnRenew.Add(health, healFully);
    OnRevive.Add(health, healFully);
    return health;
}

void Character::SetPerspective(Perspective perspective) {
    // The player is caught in first person, and is seen from outside within the same frame.
    const bool justCaught = GetCharacterAnimator()->GetBool("Catch");
    perspectiveCamera->SetPerspective(perspective);
    if (justCaught) GetCharacterAnimator()->SetTrigger("Catch");

    // The tool stays in whichever right hand is on show.
    const Ref<WeaponUser> tool = skinChanger->weapon;
    // Without a tool, or a HoldR below the animator on show, the tool is left where it is.
    if (const Ref<SceneObject> hand = tool ? GetCharacterAnimator()->Object().FindChild("**/HoldR") : nullptr) {
        tool->Object().SetParent(hand, Keep::LocalPose);
        // A part's model hangs its meshes below it, and they must be drawn by the same camera as the hand.
        for (const Ref<SceneObject>& part : tool->renderers)
            Helper::SetLayerRecursively(*part, GetCharacterAnimator()->Object().GetLayer());
    }
}

void Character::SetPosition(Vec3 position) {
    if (navAgent) navAgent->Warp(position);
    Object().SetPosition(position);
}

void Character::ShakeFOV() {
    SceneObject& cone = fovMeshFilter->Object();
    // The running punch is ended before the next begins, so that two never scale the cone at once.
    Tweens::Kill(cone, true);
    Tweens::PunchScale(cone, {1, 0, 0.3f}, 0.5f, 5, 1);
}

// Needs dataRole, which SetRole fills beforehand. The pickups' bonus is not part of this value;
// GetSpeed adds it.
void Character::CalculateRoleSpeed() { roleSpeed = dataRole->speed; }

// Sets only the room and the role: no record, weapon or health is filled in, and OnRoleChanged is
// not raised. A behaviour machine that already exists is kept.
void Character::SetGrandma(const Ref<Room>& room) {
    parentRoom = room;
    role = Role::Grandma;
    if (!characterFSM) characterFSM = std::make_shared<CharacterFSM>(this);
}

CONTENT_TYPE(Character);

}  // namespace fennick
