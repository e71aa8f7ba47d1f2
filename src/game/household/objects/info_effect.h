#pragma once

#include "base/enum.h"
#include "base/math.h"
#include "base/ref.h"

namespace fennick {

class D_TypeEmoji;
template <class T>
class Schema;

NAMED_ENUM(TypeEffectThrow, CLEAN_DIAPER, MINT_CANDY, BOTTLE_MILK, EMOJI);

/// What a thrown thing does to the receiver that it hits.
struct InfoEffect {
    static void Describe(Schema<InfoEffect>& schema);

    TypeEffectThrow typeEffectThrow = TypeEffectThrow::CLEAN_DIAPER;
    /// Only for `EMOJI`.
    Ref<D_TypeEmoji> typeEmoji;
    /// Where it hit.
    Vec3 position = kZero;
};

}  // namespace fennick
