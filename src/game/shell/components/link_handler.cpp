/*
 * Looks up the link under a click and routes it by the start of its id; a click beside a link does
 * nothing.
 */
#include "game/shell/components/link_handler.h"

#include "engine/scene/schema.h"
#include "engine/ui/text.h"
#include "platform/device.h"
#include "platform/platform.h"

namespace fennick {

CONTENT_TYPE(LinkHandlerForTextWithURLClickability);

void LinkHandlerForTextWithURLClickability::OnPointerClick(const Pointer& pointer) {
    const std::optional<TextLink> link = Find<Text>()->FindLink(pointer.position);
    if (!link) return;
    if (link->id.starts_with("http://") || link->id.starts_with("https://")) {
        Platform::Current().GetDevice().OpenLink(link->id);
    } else {
        ClickedOnLink.Raise(link->text);
    }
}

}  // namespace fennick
