#pragma once

#include "support/house_test.h"

namespace fennick {

// Where the cat stands to use the stall and the fridge.
inline constexpr Vec3 kBeforeTheStall{20.6f, 0, 33.5f};
inline constexpr Vec3 kBeforeTheFridge{12.5f, 0, 7};

/// A tapping machine of the house, by its name under Pastimes/Machines, its offer and its prompt.
struct Machine {
    const char* name;
    const char* button;
    const char* prompt;
};

inline constexpr Machine kHorse{"Horse", "RIDE HORSE", "TAP TO RIDE!"};
inline constexpr Machine kPiano{"Piano", "PLAY PIANO", "TAP TO PLAY!"};
inline constexpr Machine kTreadmill{"Treadmill", "RUN", "TAP TO RUN!"};
inline constexpr Machine kDrums{"Drums", "PLAY DRUMS", "TAP TO DRUM!"};

/// Walks on to the glowing ring before the machine and takes up its offer.
void GetOn(HouseTest& game, const Machine& machine);
/// Taps the screen as fast as a keen player does until the play ends, and says how long it lasted.
float TapUntilDone(HouseTest& game, const Machine& machine, float seconds = 40);
/// Walks up to the wardrobe and opens it.
void DressUp(HouseTest& game);

/// Walks up to the thing, looks at it and picks it up by its context button. Raises an error when it is not in the paw.
void PickUp(HouseTest& game, const SceneObject& thing);
/// Pushes the stick halfway towards the point, as seen from the view, and jumps while going there.
void RunAtAndJump(HouseTest& game, Vec3 point);
/// Fetches the basketball, stands under the ring and throws it from the top of a jump: one try at a dunk.
void DunkTheBasketball(HouseTest& game);
/// Fetches the beach ball, hops up the slide's steps with it and throws it down the chute.
void SendTheBeachBallDownTheSlide(HouseTest& game);
/// Fetches the soccer ball and shoots it at the net from the penalty spot.
void ShootAtTheGoal(HouseTest& game);
/// Catches up with the robot vacuum and jumps on to it on the run, a few times over if need be. Whether the cat rides.
bool HopOnTheVacuum(HouseTest& game);

class FishInteractable;
class FishTank;
class MoleWhackInteractable;
class MouseUnitInteractable;
class OreObject;

// The garden's small games.
inline constexpr char kMoleWhack[] = "Pastimes/Minigames/MoleWhack/Game";
inline constexpr char kMouseCrate[] = "Pastimes/Minigames/MouseChase/Crate";
inline constexpr char kTankWater[] = "Pastimes/Minigames/FishTank/Water";
inline constexpr char kBall[] = "Pastimes/Minigames/BallGame/Ball";
inline constexpr char kBucket[] = "Pastimes/Minigames/BallGame/Bucket";

/// Walks to a game and opens its intro with the use button. Raises an error when the intro does not come.
void OpenMinigame(HouseTest& game, const std::string& path);
/// Taps each mole that is up, where it shows on the screen, until the clock runs out. Returns the taps.
int WhackMolesToTheEnd(HouseTest& game, const MoleWhackInteractable& moles);
/// Runs the mouse down, picks it up, carries it back and throws it at the crate. False when it got away this time.
bool CatchAndBringBack(HouseTest& game, const MouseUnitInteractable& mouse, const SceneObject& crate);
/// In a running chase, brings one mouse after another back to the crate until none is loose or patience ends.
void BringEveryMouseHome(HouseTest& game);
/// Picks up whichever fish swims nearest the cat, and returns it: none when the paw missed.
Ref<FishInteractable> GrabAFish(HouseTest& game, const FishTank& tank);
/// Walks up to the ball of the bucket game and picks it up. Raises an error when it is not in the paw.
void GrabTheBall(HouseTest& game);
/// With the ball in the paw, walks to throwing distance of the bucket and aims over its near rim.
void AimAtTheBucket(HouseTest& game);

// The keepsakes hidden about the house.
inline constexpr char kKeepsakes[] = "Pastimes/Keepsakes";
/// The path of a keepsake, under Pastimes/Keepsakes.
std::string Keepsake(const std::string& path);
/// A break for an ad may be what came between the cat and what it was doing.
void SitThroughAnyAd(HouseTest& game);
/// Walks up to a thing, starting again after a grown-up catches the cat on the way: a run through the house can knock
/// over a vase.
void Reach(HouseTest& game, const std::string& path, float within);
/// Walks up to a keepsake that is used in place, and uses it.
void UseKeepsake(HouseTest& game, const std::string& path, float within = 2.5f);
/// Types a code on the keypad, one digit button after another.
void TypeCode(HouseTest& game, std::string_view digits);
/// Takes a dancing creature in the paw: from where it waits to be found, or wherever it was dropped since.
void TakeTheCreature(HouseTest& game, std::string_view name);
/// With a creature in the paw, goes up to its spot on the stage and throws it there.
void PutOnTheStage(HouseTest& game, std::string_view spot);

// The dig patch in the garden.
inline constexpr char kSoil[] = "Pastimes/Digging/Bed/Soil";
inline constexpr char kStair[] = "Pastimes/Digging/Bed/Stair";
/// Off the ways that walkers know: faces the spot and pushes the stick until there, hopping up what is in the way.
void StrideTo(HouseTest& game, Vec3 spot, float within = 0.6f);
/// The buried ore of the top floor that lies nearest to a point.
Ref<OreObject> FindShallowOreNear(Vec3 point);
/// Picks up the shovel wherever it lies, unless it is in the paw already.
void TakeTheShovel(HouseTest& game);
/// With the shovel, up the stair and across the soil to beside a buried ore of the top floor; digs it free and
/// collects it, then climbs out by the stair. Raises an error when the ore stays buried.
void DigUpAnOre(HouseTest& game);
/// From the lawn, round to the dig shop, and opens it.
void OpenTheDigShop(HouseTest& game);

}  // namespace fennick
