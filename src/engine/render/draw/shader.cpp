/*
 * Builds a GL program from one vertex and one fragment source, which hold all the variants behind
 * defines. The constructor puts a header in front of both, compiles and links them, and then looks
 * up where each uniform lives, so that setting one later is only an array lookup. The SOLID branch
 * swells a mesh on screen: it moves each vertex along its projected normal by `swell` times w,
 * which the perspective divide takes out again, so the rim is equally wide at any distance.
 */
#include "engine/render/draw/shader.h"

#include "base/error.h"

namespace fennick {
namespace {

// Indexed by `Shading`, so the order must be that of the enumerators.
constexpr std::array kShadingNames{"PLAIN", "LIT", "SOLID"};
// Indexed by `Uniform`. The assertion below compares only the counts, so two names in the wrong
// order would still compile.
constexpr std::array kUniformNames{"toClip", "normalToWorld", "color", "flash",
                                   "glow",   "uvTransform",   "light", "swell"};
static_assert(kUniformNames.size() == static_cast<size_t>(Uniform::Count));

// `LightVertex` does what the LIT branch does, for what is batched. The two must agree.
constexpr const char* kVertexSource = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 vertexColor;
layout(location = 2) in vec2 vertexUv;
layout(location = 3) in vec3 normal;
uniform mat4 toClip;
uniform mat3 normalToWorld;
uniform vec4 color;
uniform vec4 flash;       // the colour, and how much of it
uniform vec2 glow;        // how much, and 0 when the surface adds to what is behind it
uniform vec4 uvTransform; // scale, offset
uniform mat4 light;       // ground, sky, sun, the way to the sun
uniform vec2 swell;
out vec4 shade;
#ifdef TEXTURED
out vec2 uv;
#endif

vec3 Encode(vec3 linear) {
    return mix(1.055 * pow(linear, vec3(1.0 / 2.4)) - 0.055, linear * 12.92, lessThan(linear, vec3(0.0031308)));
}

void main() {
    gl_Position = toClip * vec4(position, 1.0);
#if defined(PLAIN)
    shade = vertexColor;
#elif defined(LIT)
    vec3 facing = normalize(normalToWorld * normal);
    vec3 falling = mix(light[0].rgb, light[1].rgb, facing.y * 0.5 + 0.5) + light[2].rgb * max(dot(facing, light[3].xyz), 0.0);
    vec4 own = vertexColor * color;
    vec3 seen = mix(Encode(clamp(own.rgb * mix(falling, vec3(1.0), glow.x), 0.0, 1.0)), flash.rgb, flash.a);
    shade = vec4(seen, glow.y) * own.a;
#else
    vec4 outwards = toClip * vec4(normal, 0.0);
    vec2 across = (outwards.xy * gl_Position.w - gl_Position.xy * outwards.w) / max(swell, 1e-6);
    gl_Position.xy += across / max(length(across), 1e-6) * swell * gl_Position.w;
    shade = color;
#endif
#if defined(TEXTURED) && defined(LIT)
    uv = vertexUv * uvTransform.xy + uvTransform.zw;
#elif defined(TEXTURED)
    uv = vertexUv;
#endif
}
)";

// A fragment shader in GLSL ES has no default precision for floats, so it must be declared before
// the first one.
constexpr const char* kFragmentSource = R"(
precision highp float;
in vec4 shade;
out vec4 pixel;
#ifdef TEXTURED
in vec2 uv;
uniform sampler2D picture;
void main() { pixel = shade * texture(picture, uv); }
#else
void main() { pixel = shade; }
#endif
)";

// The outcome of compiling is not read here: a stage that failed to compile makes the link fail,
// which the constructor checks.
void AddStage(GLuint program, GLenum stage, const std::string& source) {
    const GLuint shader = glCreateShader(stage);
    const char* text = source.c_str();
    glShaderSource(shader, 1, &text, nullptr);
    glCompileShader(shader);
    glAttachShader(program, shader);
    // GL only marks an attached shader for deletion, and frees it along with the program.
    glDeleteShader(shader);
}

}  // namespace

Shader::Shader(Shading shading, bool textured) : program(glCreateProgram()) {
    // The version must be the very first line of the source, so the defines follow it. A textured
    // Lit shader, for example, gets LIT and TEXTURED.
    const std::string header =
        fmt::format("#version 300 es\n#define {}\n{}", kShadingNames.at(static_cast<size_t>(shading)),
                    textured ? "#define TEXTURED\n" : "");
    AddStage(program, GL_VERTEX_SHADER, header + kVertexSource);
    AddStage(program, GL_FRAGMENT_SHADER, header + kFragmentSource);
    glLinkProgram(program);
    GLint linked = 0;
    glGetProgramiv(program, GL_LINK_STATUS, &linked);
    if (!linked) {
        std::array<char, 1024> reason{};
        glGetProgramInfoLog(program, reason.size(), nullptr, reason.data());
        // A constructor that throws gets no destructor call, so the program has to be deleted by
        // hand.
        glDeleteProgram(program);
        throw Error("the graphics driver refused a shader: {}", reason.data());
    }
    // A uniform that this variant does not use gets -1, which GL ignores when it is set.
    for (size_t i = 0; i < locations.size(); ++i) locations[i] = glGetUniformLocation(program, kUniformNames[i]);
}

}  // namespace fennick
