/*
 * Passes the player's gold, keys and play count straight through to the PlayerDataManager and
 * keeps no copy of its own. That instance must exist before a Profile is made, since the
 * constructor already uses it.
 */
#include "game/shell/records/profile.h"

#include "game/shell/records/player_data_manager.h"

namespace fennick {

namespace {

PlayerDataManager& Store() { return *PlayerDataManager::Instance; }

}  // namespace

Profile::Profile() {
    if (!Store().GetUnlockSkin(TypeEquipment::SKILL, 0)) Store().SetUnlockSkin(TypeEquipment::SKILL, 0);
    // An earlier choice of skill is kept; only kNone is replaced by skill 0.
    if (Store().GetIdEquipSkin(TypeEquipment::SKILL) == PlayerDataManager::kNone) {
        Store().SetIdEquipSkin(TypeEquipment::SKILL, 0);
    }
}

int Profile::GetGold() const { return Store().GetGold(); }
int Profile::GetKey() const { return Store().GetKey(); }

void Profile::AddGold(int goldBonus, std::string_view) {
    // Stored before the event is raised, so a listener that reads the gold gets the new total.
    Store().SetGold(GetGold() + goldBonus);
    Store().actionUITop.Raise(TypeItem::Coin);
}

void Profile::AddKey(int amount, std::string_view) {
    Store().SetKey(GetKey() + amount);
    if (amount == 1) Store().actionUITop.Raise(TypeItem::Key);
}

int Profile::GetNumberPlay() const { return Store().GetNumberPlay(); }
void Profile::SetNumberPlay(int plays) { Store().SetNumberPlay(plays); }

}  // namespace fennick
