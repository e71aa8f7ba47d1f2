#pragma once

#include "base/enum.h"
#include "engine/scene/component.h"

namespace fennick {

class D_TypeEmoji;

NAMED_ENUM(TypeEffectThrow, CLEAN_DIAPER, MINT_CANDY, BOTTLE_MILK, EMOJI);

/// What a thrown thing has brought, and where it struck.
struct InfoEffect {
    static void Describe(Schema<InfoEffect>& schema);

    fennick::TypeEffectThrow TypeEffectThrow = fennick::TypeEffectThrow::CLEAN_DIAPER;
    /// Only for an emoji.
    Ref<D_TypeEmoji> typeEmoji;
    Vec3 position = kZero;
};

/// Takes the effects of thrown things, and passes them on to the reactions that content binds.
class EffectReceiver : public Component {
public:
    static void Describe(Schema<EffectReceiver>& schema);

    Event<InfoEffect> onEffectReceived;
};

}  // namespace fennick
