/*
 * Fills in the countdown badge of the tea break; PopupAdIn takes a time that is already formatted
 * and only adds the label.
 */
#include "game/house/ads/ui_break_ad.h"

#include "engine/scene/schema.h"
#include "engine/ui/text.h"

namespace fennick {

CONTENT_TYPE(UiBreakAd);
CONTENT_TYPE(PopupAdIn);

void PopupAdIn::Describe(Schema<PopupAdIn>& schema) { schema.Required("txtDisplay", &PopupAdIn::txtDisplay); }

void PopupAdIn::SetSecond(const std::string& time) { txtDisplay->text = "AD IN: " + time; }

}  // namespace fennick
