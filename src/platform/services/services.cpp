#include "platform/services/services.h"

#include "platform/services/local/stand_ins.h"

namespace fennick {

const Services& Services::Current() { return StandIns::Current().services; }

}  // namespace fennick
