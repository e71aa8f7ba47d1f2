#include "draw_yardstick.h"

#include <GLES3/gl3.h>

#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <vector>

#include "base/math.h"
#include "finish.h"
#include "platform/platform.h"
#include "platform/window.h"

namespace fennick {
namespace {

constexpr int kColumns = 20;
constexpr int kRows = 15;
constexpr int kTriangles = 40'000;
/// Each draw is one ball of 132 triangles. Some draw two of them twice, to make up the total.
constexpr int kSegments = 11;
constexpr int kRings = 6;
constexpr int kBallTriangles = 2 * kSegments * kRings;
constexpr int kBallsWithSpares = (kTriangles - kColumns * kRows * kBallTriangles) / 2;
/// In cells of the grid. It is enough to close the gaps at the corners.
constexpr float kBallRadius = 0.8f;

constexpr const char* kVertexSource = R"(#version 300 es
layout(location = 0) in vec3 position;
uniform mat4 toClip;
out vec3 normal;
void main() {
    gl_Position = toClip * vec4(position, 1.0);
    normal = position;
})";

constexpr const char* kFragmentSource = R"(#version 300 es
precision highp float;
in vec3 normal;
uniform vec3 color;
out vec4 pixel;
void main() { pixel = vec4(color * (0.4 + 0.6 * max(dot(normalize(normal), vec3(0.48, 0.64, -0.6)), 0.0)), 1.0); })";

/// A grid of lit balls.
class BallGrid {
public:
    BallGrid() {
        for (const auto& [stage, source] :
             {std::pair{GL_VERTEX_SHADER, kVertexSource}, {GL_FRAGMENT_SHADER, kFragmentSource}}) {
            const GLuint shader = glCreateShader(stage);
            glShaderSource(shader, 1, &source, nullptr);
            glCompileShader(shader);
            glAttachShader(program, shader);
            glDeleteShader(shader);
        }
        glLinkProgram(program);
        UploadBall();
    }
    BallGrid(const BallGrid&) = delete;
    BallGrid& operator=(const BallGrid&) = delete;
    ~BallGrid() {
        glDeleteProgram(program);
        glDeleteBuffers(2, buffers);
        glDeleteVertexArrays(1, &array);
    }

    void Draw() const {
        BeginFrame();
        const GLint toClip = glGetUniformLocation(program, "toClip");
        const GLint color = glGetUniformLocation(program, "color");
        const Mat4 projection = glm::orthoLH_NO<float>(0, kColumns, 0, kRows, -1, 1);
        for (int ball = 0; ball < kColumns * kRows; ++ball) {
            const Vec2 cell = Vec2(ball % kColumns, ball / kColumns) + 0.5f;
            const Mat4 matrix = glm::scale(glm::translate(projection, Vec3(cell, 0)), Vec3(kBallRadius));
            glUniformMatrix4fv(toClip, 1, GL_FALSE, &matrix[0].x);
            glUniform3f(color, cell.x / kColumns, cell.y / kRows, 1);
            glDrawElements(GL_TRIANGLES, 3 * (kBallTriangles + (ball < kBallsWithSpares ? 2 : 0)), GL_UNSIGNED_SHORT,
                           nullptr);
        }
        FinishDrawing();
    }

private:
    void UploadBall() {
        std::vector<Vec3> positions;
        std::vector<GLushort> indices;
        for (int ring = 0; ring <= kRings; ++ring) {
            // The rings stop short of the poles, so that no triangle is empty.
            const float pitch = glm::mix(-85.f, 85.f, static_cast<float>(ring) / kRings);
            for (int segment = 0; segment < kSegments; ++segment) {
                positions.push_back(Euler(pitch, 360.f * static_cast<float>(segment) / kSegments, 0) * kForward);
                const int here = ring * kSegments + segment;
                const int next = ring * kSegments + (segment + 1) % kSegments;
                if (ring == kRings) continue;
                for (const int corner : {here, here + kSegments, next, next, here + kSegments, next + kSegments}) {
                    indices.push_back(static_cast<GLushort>(corner));
                }
            }
        }
        for (int spare = 0; spare < 6; ++spare) indices.push_back(GLushort{indices[spare]});

        glGenVertexArrays(1, &array);
        glGenBuffers(2, buffers);
        glBindVertexArray(array);
        glBindBuffer(GL_ARRAY_BUFFER, buffers[0]);
        glBufferData(GL_ARRAY_BUFFER, std::ssize(positions) * GLsizeiptr{sizeof(Vec3)}, positions.data(),
                     GL_STATIC_DRAW);
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, buffers[1]);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, std::ssize(indices) * GLsizeiptr{sizeof(GLushort)}, indices.data(),
                     GL_STATIC_DRAW);
        glEnableVertexAttribArray(0);
        glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, 0, nullptr);
    }

    /// Assumes nothing of the state that the game's frames leave.
    void BeginFrame() const {
        const PixelSize size = Platform::Current().GetWindow().GetSize();
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, size.x, size.y);
        for (const GLenum off : {GL_BLEND, GL_STENCIL_TEST, GL_SCISSOR_TEST}) glDisable(off);
        for (const GLenum on : {GL_DEPTH_TEST, GL_CULL_FACE}) glEnable(on);
        glDepthFunc(GL_LESS);
        glDepthMask(GL_TRUE);
        glStencilMask(~0u);
        glFrontFace(GL_CW);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
        glUseProgram(program);
        glBindVertexArray(array);
    }

    GLuint program = glCreateProgram();
    GLuint array = 0;
    GLuint buffers[2] = {};
};

}  // namespace

std::function<void()> MakeDrawYardstick() {
    Platform::Current().GetWindow().EnsureContext();
    return [grid = std::make_shared<const BallGrid>()] { grid->Draw(); };
}

}  // namespace fennick
