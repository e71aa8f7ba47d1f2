#include "engine/scene/schema.h"

namespace fennick {

/// A marker that does nothing.
class TestCompression : public Component {};

CONTENT_TYPE(TestCompression);

}  // namespace fennick
