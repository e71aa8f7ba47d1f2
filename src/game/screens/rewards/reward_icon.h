#pragma once

#include "engine/scene/assets.h"

namespace fennick {

class DataTexture;
class Texture;
struct RewardEndGame;

/// The picture of an item, by its kind and id; the plain coin for gold.
Ref<Texture> GetItemIcon(const DataTexture& icons, const RewardEndGame& reward);
/// Whether the player has the item already, and so gets its gold instead. Gold and the first skin always count.
bool IsRewardOwned(const RewardEndGame& reward);

}  // namespace fennick
