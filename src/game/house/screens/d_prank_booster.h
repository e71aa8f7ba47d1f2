#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/assets.h"
#include "game/household/objects/type_accident.h"

namespace fennick {

class D_TypeEmoji;
class D_Vobbi;
class EffectThrowableObject;
class GrabableObject;
class Texture;

/// A creature as a booster: its template, and the emoji that it works like.
struct InfoEmojiBooster {
    Ref<EffectThrowableObject> emojiObject;
    Ref<D_TypeEmoji> typeEmoji;
};

/// All that the prank offer can give.
class D_PrankBooster : public DataAsset {
public:
    static void Describe(Schema<D_PrankBooster>& schema);

    std::vector<TypeAccident>& GetAvailablePranks() { return availablePranks; }
    std::vector<Ref<D_Vobbi>>& GetAvailableEmojis() { return availableEmojis; }
    const InfoEmojiBooster& GetInfoEmojiBooster(const Ref<D_Vobbi>& emoji) const { return emojiBoosterInfos.at(emoji); }
    Ref<GrabableObject> GetPrankObject(TypeAccident type) const { return arrPrankObjects.at(IndexOf(type)); }
    Ref<Texture> GetPrankIcon(TypeAccident type) const { return arrIconPranks.at(IndexOf(type)); }
    const std::string& GetPrankDes(TypeAccident type) const { return arrDesPranks.at(IndexOf(type)); }

private:
    static size_t IndexOf(TypeAccident type) { return static_cast<size_t>(type); }
    /// Lists the creatures of `emojiObjects`, and gives each its entry. Loading runs it.
    void AutoFillEmojiDictionary();

    std::vector<TypeAccident> availablePranks;
    std::vector<Ref<D_Vobbi>> availableEmojis;
    // In the order of `TypeAccident`.
    std::vector<Ref<GrabableObject>> arrPrankObjects;
    std::vector<Ref<Texture>> arrIconPranks;
    std::vector<std::string> arrDesPranks;
    std::vector<Ref<EffectThrowableObject>> emojiObjects;
    std::map<Ref<D_Vobbi>, InfoEmojiBooster> emojiBoosterInfos;
};

}  // namespace fennick
