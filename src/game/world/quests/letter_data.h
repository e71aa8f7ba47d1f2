#pragma once

#include <string>
#include <vector>

#include "base/math.h"
#include "engine/scene/assets.h"

namespace fennick {

class CollectibleParameter;
class Texture;

/// The words that letter quests hand out, and how their letters look.
class LetterData : public DataAsset {
public:
    static constexpr char kFirstLetter = 'a';

    static void Describe(Schema<LetterData>& schema);

    /// Raises an error for a character that the table lacks.
    Ref<Texture> GetTexture(char symbol) const;
    /// The words in turn, from the second to the last and round again; the first is never handed out.
    std::string GetRandomMission();

    /// One a letter, from `kFirstLetter` on.
    std::vector<Ref<Texture>> textures;
    Ref<CollectibleParameter> letter;
    std::vector<std::string> mission;
    /// The words not handed out yet in this run of the game.
    std::vector<int> excludeMission;
    /// Kept free of letters, so that none lies in a doorway.
    std::vector<Vec3> elevDoorPoses;

private:
    void CheckContent() const;
};

}  // namespace fennick
