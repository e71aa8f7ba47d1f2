#pragma once

#include "engine/scene/component.h"
#include "engine/ui/pointer.h"

namespace fennick {

/// Follows the links in the text on its object: a web address opens in the browser, and any other is announced.
class LinkHandlerForTextWithURLClickability : public Component, public PointerListener {
public:
    /// With the link's visible text.
    static inline Event<std::string> ClickedOnLink;

    void OnPointerClick(const Pointer& pointer) override;
};

}  // namespace fennick
