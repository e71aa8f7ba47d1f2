#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/component.h"
#include "game/characters/appearance/perspective.h"

namespace fennick {

class Animator;
class AnimatorController;
class AudioClip;
class AudioSource;
class CharacterFSM;
class CharacterWeaponManager;
class Collector;
class Health;
class MeshRenderer;
class NavAgent;
class PerspectiveCamera;
class PetController;
class RagdollController;
class RigidBody;
class RoleData;
class Room;
class SkinChanger;
enum class LevelResult;
enum class Role;

/// Every actor of both modes: the player, the bots and the house pet. character.cpp holds its rights and hooks,
/// character_life.cpp what changes its role and whether it lives.
class Character : public Component {
public:
    static constexpr int TotalVictoryValue = 6;

    static inline Event<Ref<Character>, Role> OnRoleChanged;
    /// The victim, then the killer, who may be empty. A capture (`SoftDie`) does not raise it.
    static inline Event<Ref<Character>, Ref<Character>> OnDie;
    /// The killer, then the victim, before the victim dies.
    static inline Event<Ref<Character>, Ref<Character>> OnKill;

    static void Describe(Schema<Character>& schema);

    Character();
    ~Character() override;

    /// After every tick of the behaviour machine.
    Event<> OnDoRole;
    Event<> OnRenew;
    Event<> OnRevive;

    // From the template.
    float jumpHeight = 9;
    Ref<Animator> firstPersonAnimator;
    Ref<Animator> thirdPersonAnimator;
    /// When given, these replace the animators' own.
    Ref<AnimatorController> firstPersonAnimatorController;
    Ref<AnimatorController> thirdPersonAnimatorController;
    /// The living body.
    Ref<SceneObject> aliveCharacter;
    Ref<RigidBody> rBody;
    Ref<Collider> selfCollider;
    Ref<RagdollController> ragdollController;
    /// The part that size effects scale.
    Ref<SceneObject> scaleObject;
    Ref<SceneObject> protectionBarrier;
    Ref<AudioSource> audioSource;
    Ref<AudioSource> groanAudioSource;
    Ref<SkinChanger> skinChanger;
    Ref<PerspectiveCamera> perspectiveCamera;
    /// Stands for the vision cone.
    Ref<MeshRenderer> fovMeshFilter;
    /// A template, which the movers spawn.
    Ref<SceneObject> smokeMovementFX;
    LayerMask fovBlockLayer;
    /// The attack, then the sound of catching everyone at once.
    std::vector<Ref<AudioClip>> attackSound;
    Ref<AudioClip> dieSound;
    Ref<AudioClip> stepSound;

    /// The template's, until `SetRole`.
    Role role{};
    Ref<RoleData> dataRole;
    float roleSpeed = 0;
    /// Which of the pool's templates this was made from.
    int prefabIndex = 0;
    /// 1 is normal size. It scales hearing, sight and reach.
    float scaleRatio = 1;
    bool isAlive = false;
    bool isFreeze = false;
    bool isAttacking = false;
    bool canMoveWhileAttack = false;
    Ref<Room> parentRoom;
    Ref<PetController> petController;
    Ref<CharacterWeaponManager> characterWeaponManager;
    std::unique_ptr<Collector> collector;
    /// Empty until the first role. Shared, so that a tick outlasts a change of role that it brings about.
    std::shared_ptr<CharacterFSM> characterFSM;

    bool IsPlayer() const { return isPlayer; }
    /// The player's object is renamed "Player".
    void SetIsPlayer(bool value);
    bool IsOutsider() const { return false; }

    bool CanMove() const { return canMove; }
    void SetCanMove(bool value);
    bool CanKill() const { return canKill; }
    void SetCanKill(bool value);
    bool CanDie() const { return canDie; }
    /// Ends a timed immortality, as `SetCanDieRate` does.
    void SetCanDie(bool value);
    /// The chance of being noticed: 0 for one who cannot die.
    float CanDieRate();
    void SetCanDieRate(float value);

    /// With the pickups' bonus. Reading it also shows or hides the speed effect.
    float GetSpeed();
    float GetHearingRadius() const;
    /// The body's width.
    float GetSize() const;
    /// The animator of the current perspective.
    Ref<Animator> GetCharacterAnimator() const;
    /// Adds the agent on first use.
    Ref<NavAgent> GetNavAgent();
    /// Empty for one who has never used the navigation mesh.
    Ref<NavAgent> FindNavAgent() const { return navAgent; }
    Ref<Health> GetHealth();

    void SetPerspective(Perspective perspective);
    /// Takes the agent along.
    void SetPosition(Vec3 position);
    void ShakeFOV();
    void CalculateRoleSpeed();
    void SetGrandma(const Ref<Room>& room);

    void SetRole(Role newRole);
    virtual void Revive();
    virtual void Renew(bool isResetCollector);
    virtual void DoRoleAction();
    virtual void Attack();
    virtual bool CanNotAttack();
    /// Whether it died. The killer may be empty.
    virtual bool Die(const Ref<Character>& killer);
    /// Whether the victim died.
    bool Kill(const Ref<Character>& victim);
    /// Being caught and put to sleep: no ragdoll, no dropped weapon, no `OnDie`.
    void SoftDie(const Ref<Character>& killer);
    void GetStunt();
    void Freeze();
    void Unfreeze();
    /// Holds the character still and safe while it is being placed, until `EndReTransform`.
    void BeginReTransform();
    void EndReTransform();
    void GetImmortal(float duration);
    void Victory();
    void Lose();
    void OnLevelEnd(LevelResult levelResult);

    /// -1 removes the cosmetic pet.
    void InitPet(int id);
    void InitPetForAI();

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void OnPhysicsStep() override;

    void TickBehaviour();
    void SetAgentStopped(bool stopped);
    bool MayAttackInLevel() const;
    void RestoreBody();
    void StartLiving();
    void StopLiving();
    void DropWeaponModel();
    Sequence StayImmortal(float seconds);

    Ref<SceneObject> overSpeedFX;
    Ref<NavAgent> navAgent;
    Ref<Health> health;
    JobHandle immortality;
    JobHandle stun;
    float speedBeforeStun = 0;
    float timeAttack = 0;
    float canDieRate = 1;
    bool canMove = false;
    bool canKill = true;
    bool canDie = true;
    bool isPlayer = false;
};

}  // namespace fennick
