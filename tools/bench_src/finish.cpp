#include "finish.h"

#include <GLES3/gl3.h>

namespace fennick {

void FinishDrawing() { glFinish(); }

}  // namespace fennick
