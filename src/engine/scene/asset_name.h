#pragma once

#include "engine/scene/assets.h"

namespace fennick {

/// The last part of the asset's address: "Daddy" for "roles#Daddy".
inline std::string NameOf(const Asset& asset) { return asset.address.substr(asset.address.find_last_of("/#") + 1); }

}  // namespace fennick
