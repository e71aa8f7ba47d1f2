#include <GLES3/gl3.h>

#include "finish.h"

namespace fennick {

// A browser's WebGL may take glFinish for a flush and return before the drawing is done. Reading back a pixel of the
// frame cannot return before the frame is drawn, and costs the round trip alone.
void FinishDrawing() {
    GLint read = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &read);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    unsigned char pixel[4];
    glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(read));
}

}  // namespace fennick
