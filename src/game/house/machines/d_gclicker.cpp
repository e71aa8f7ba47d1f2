/*
 * Names the tunable data of a tap machine and its texts for the schema, so that content can fill
 * them in by these field names.
 */
#include "game/house/machines/d_gclicker.h"

#include "engine/scene/schema.h"

namespace fennick {

CONTENT_TYPE(D_Gclicker);

void D_Gclicker::Describe(Schema<D_Gclicker>& schema) {
    schema.Field("increaseAnimSpeed", &D_Gclicker::increaseAnimSpeed);
    schema.Field("decreaseAnimSpeed", &D_Gclicker::decreaseAnimSpeed);
    schema.Field("baseAnimSpd", &D_Gclicker::baseAnimSpd);
    schema.Field("bonusAnimSpd", &D_Gclicker::bonusAnimSpd);
    schema.Field("baseFxSimSpd", &D_Gclicker::baseFxSimSpd);
    schema.Field("bonusFxSimSpd", &D_Gclicker::bonusFxSimSpd);
    schema.Field("basePitch", &D_Gclicker::basePitch);
    schema.Field("bonusPitch", &D_Gclicker::bonusPitch);
    schema.Field("infoReward", &D_Gclicker::infoReward);
}

void InfoClicker::Describe(Schema<InfoClicker>& schema) {
    // The title alone is required, because GclickerController keys the once-a-day reward by it;
    // the other two are only shown as text.
    schema.Required("title", &InfoClicker::title);
    schema.Field("tapDes", &InfoClicker::tapDes);
    schema.Field("interactDes", &InfoClicker::interactDes);
}

}  // namespace fennick
