#pragma once

#include <vector>

#include "engine/scene/assets.h"

namespace fennick {

/// The nicknames that bots go by. A few occur twice, so compare them by text.
class NameGenerator : public DataAsset {
public:
    static void Describe(Schema<NameGenerator>& schema);
    static const std::vector<std::string>& GetNames();

private:
    std::vector<std::string> Names;
};

}  // namespace fennick
