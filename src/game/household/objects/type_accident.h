/*
 * Lets code tell an accident by fire from one by electricity.
 */
#pragma once

#include "base/enum.h"

namespace fennick {

NAMED_ENUM(TypeAccident, FIRED, ELECTROCUTED);

}  // namespace fennick
