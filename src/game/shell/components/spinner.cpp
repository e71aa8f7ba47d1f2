/*
 * Lets content replace the default turn of 120 degrees a second about y.
 */
#include "game/shell/components/spinner.h"

#include "engine/scene/schema.h"

namespace fennick {

CONTENT_TYPE(Spinner);

void Spinner::Describe(Schema<Spinner>& schema) { schema.Field("rotationSpeed", &Spinner::rotationSpeed); }

}  // namespace fennick
