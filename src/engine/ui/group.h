#pragma once

#include "engine/ui/widget.h"

namespace fennick {

/// Fades or switches off its element and all below it together. At an alpha of 0 they take no touches either.
class Group : public Widget {
public:
    static void Describe(Schema<Group>& schema);

    float alpha = 1;
    /// When false, the controls still stop touches, but do not answer.
    bool interactable = true;
    /// When false, touches pass through.
    bool blocks = true;

private:
    void Affect(Appearance& look) const override;
};

}  // namespace fennick
