#include "game/screens/hud/big_radar.h"

#include "engine/render/camera.h"
#include "engine/scene/schema.h"
#include "engine/ui/image.h"
#include "game/screens/hud/radar.h"
#include "game/shell/events/event_broker.h"

namespace fennick {

CONTENT_TYPE(BigRadar);

void BigRadar::Describe(Schema<BigRadar>& schema) {
    schema.Required("radar", &BigRadar::radar);
    schema.Required("picture", &BigRadar::picture);
    schema.Operation("Open", &BigRadar::Open);
    schema.Operation("Close", &BigRadar::Close);
}

// It is made when first opened, and from then on it is shut at the round's end, so that the radar follows again.
void BigRadar::OnCreate() { EventBroker::GetInstance()->OnExitIngameState.Add(this, &BigRadar::Close); }

void BigRadar::Open() {
    if (Object().IsActiveSelf()) return;
    picture->texture = radar->RadarCamera->GetTexture();
    // The minimap shows the whole map too now, and the player is no longer in its middle.
    radar->rectPlayerTransform->Object().SetActive(false);
    Object().SetActive(true);
    EventBroker::GetInstance()->EmitOpenBigRadar();
}

void BigRadar::Close() {
    if (!Object().IsActiveSelf()) return;
    Object().SetActive(false);
    radar->rectPlayerTransform->Object().SetActive(true);
    EventBroker::GetInstance()->EmitCloseBigRadar();
}

}  // namespace fennick
