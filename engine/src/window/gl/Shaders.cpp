/*
 * Turns GLSL source into linked programs and holds the sources used for meshes, sky, coloured
 * triangles, outlines and UI. Build compiles both stages through Compile, links them and reports
 * the first failure under the program's name; Uniform then finds locations by name and remembers
 * them. The C++ side meets these sources only through attribute locations and uniform names, so a
 * change to either must be made on both sides. Calls need a current GL context.
 */
#include <memory>
#include <vector>

#include "window/gl/Gl.h"

namespace engine::detail {

namespace {

// Returns a shader the caller must delete, or 0 with the driver's log in error.
GLuint Compile(GLenum kind, const char* source, std::string& error) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    GLint length = 0;
    glGetShaderiv(shader, GL_INFO_LOG_LENGTH, &length);
    // At least one zero byte is allocated, so log.data() is a valid, empty string even when the
    // driver reports no log.
    std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    glGetShaderInfoLog(shader, length, nullptr, log.data());
    error = log.data();
    glDeleteShader(shader);
    return 0;
}

}  // namespace

// id_ is 0 if Build never ran or failed, and then there is nothing to delete.
Program::~Program() {
    if (id_) glDeleteProgram(id_);
}

// Call once per Program, as cached uniform locations belong to a single link. On failure id_ is 0,
// shaders made on the way are deleted, and error names the stage that failed.
bool Program::Build(const char* name, const char* vertexSource, const char* fragmentSource, std::string& error) {
    std::string why;
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, why);
    if (!vs) {
        error = std::string(name) + " vertex shader: " + why;
        return false;
    }
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, why);
    if (!fs) {
        // The vertex shader has already compiled and nothing else owns it yet.
        glDeleteShader(vs);
        error = std::string(name) + " fragment shader: " + why;
        return false;
    }
    id_ = glCreateProgram();
    glAttachShader(id_, vs);
    glAttachShader(id_, fs);
    glLinkProgram(id_);
    // Attached shaders are only marked for deletion here; GL frees them together with the program,
    // so a failed link needs no extra cleanup for them.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(id_, GL_LINK_STATUS, &ok);
    if (ok == GL_TRUE) return true;
    GLint length = 0;
    glGetProgramiv(id_, GL_INFO_LOG_LENGTH, &length);
    std::vector<char> log(static_cast<std::size_t>(length > 0 ? length : 1), '\0');
    glGetProgramInfoLog(id_, length, nullptr, log.data());
    error = std::string(name) + " program: " + log.data();
    glDeleteProgram(id_);
    // Back to 0 so the destructor doesn't delete the same program again.
    id_ = 0;
    return false;
}

// Asks GL once for each name and keeps the answer, including the -1 for a name the linked program
// doesn't use; glUniform calls ignore -1, so setting such a uniform does nothing.
GLint Program::Uniform(const char* name) {
    auto it = uniforms_.find(name);
    if (it == uniforms_.end()) it = uniforms_.emplace(name, glGetUniformLocation(id_, name)).first;
    return it->second;
}

namespace shaders {

// Meshes: the main colour times the main texture, lit by one directional light and the ambient
// light (or unlit), then fog by the distance from the camera.
const char* const kMeshVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
uniform mat4 uMvp;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
uniform vec4 uUvTransform;
out vec3 vNormal;
out vec2 vUv;
out vec3 vWorld;
void main() {
    vWorld = (uModel * vec4(aPosition, 1.0)).xyz;
    vNormal = uNormalMatrix * aNormal;
    vUv = aUv * uUvTransform.xy + uUvTransform.zw;
    gl_Position = uMvp * vec4(aPosition, 1.0);
}
)";

// uLightDirection points away from the light, hence the minus sign. FogFactor is the share of the
// surface's own colour that remains: linear fog from 10 to 50 at distance 20 gives 30 / 40 = 0.75.
// The 1e-4 floor avoids dividing by zero when start and end coincide. Fog leaves alpha alone.
const char* const kMeshFragment = R"(#version 330 core
in vec3 vNormal;
in vec2 vUv;
in vec3 vWorld;
uniform vec4 uColor;
uniform sampler2D uTexture;
uniform int uLit;
uniform vec3 uLightDirection;
uniform vec3 uLightColor;
uniform vec3 uAmbient;
uniform vec3 uCameraPosition;
uniform int uFogMode;
uniform vec3 uFogColor;
uniform vec3 uFogParams;
out vec4 oColor;
float FogFactor(float distance) {
    if (uFogMode == 1) return clamp((uFogParams.z - distance) / max(uFogParams.z - uFogParams.y, 1e-4), 0.0, 1.0);
    if (uFogMode == 2) return exp(-uFogParams.x * distance);
    float e = uFogParams.x * distance;
    return exp(-e * e);
}
void main() {
    vec4 albedo = uColor * texture(uTexture, vUv);
    vec3 rgb = albedo.rgb;
    if (uLit == 1) {
        float lambert = max(dot(normalize(vNormal), -uLightDirection), 0.0);
        rgb = albedo.rgb * (uAmbient + uLightColor * lambert);
    }
    if (uFogMode > 0) rgb = mix(uFogColor, rgb, FogFactor(length(vWorld - uCameraPosition)));
    oColor = vec4(rgb, albedo.a);
}
)";

// The sky: a full-screen triangle at the far plane; each pixel's view direction picks a colour
// from the gradient (top, horizon, bottom) or from the sky texture wrapped around the viewer.
const char* const kSkyVertex = R"(#version 330 core
out vec2 vNdc;
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    vNdc = p;
    gl_Position = vec4(p, 1.0, 1.0);
}
)";

// The view direction is the difference between the pixel's points on the far and near planes,
// which works for perspective and orthographic cameras alike. With a texture, looking along +z
// reads uv (0.5, 0.5) and straight up reads v 1; the clamp guards asin against rounding past 1. In
// the gradient the square root speeds up the change near the horizon: dir.y 0.25 is already
// halfway to the top colour.
const char* const kSkyFragment = R"(#version 330 core
in vec2 vNdc;
uniform mat4 uInverseViewProjection;
uniform vec3 uCameraPosition;
uniform int uTextured;
uniform vec4 uTop;
uniform vec4 uHorizon;
uniform vec4 uBottom;
uniform sampler2D uTexture;
uniform vec4 uUvTransform;
out vec4 oColor;
void main() {
    vec4 far = uInverseViewProjection * vec4(vNdc, 1.0, 1.0);
    vec4 near = uInverseViewProjection * vec4(vNdc, -1.0, 1.0);
    vec3 dir = normalize(far.xyz / far.w - near.xyz / near.w);
    if (uTextured == 1) {
        vec2 uv = vec2(atan(dir.x, dir.z) / 6.28318531 + 0.5, asin(clamp(dir.y, -1.0, 1.0)) / 3.14159265 + 0.5);
        oColor = uTop * texture(uTexture, uv * uUvTransform.xy + uUvTransform.zw);
    } else if (dir.y >= 0.0) {
        oColor = mix(uHorizon, uTop, sqrt(dir.y));
    } else {
        oColor = mix(uHorizon, uBottom, sqrt(-dir.y));
    }
}
)";

// Particles and lines: world-space vertices with their own colour, times a texture (or a soft
// disc for particles without one).
const char* const kColoredVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform mat4 uViewProjection;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}
)";

// The disc is solid out to 0.75 of the radius and fades to nothing at the edge: at 0.9 the factor
// is (1 - 0.9) * 4 = 0.4. The quad's corners lie beyond the radius and are discarded.
const char* const kColoredFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
uniform int uDisc;
out vec4 oColor;
void main() {
    vec4 c = vColor * texture(uTexture, vUv);
    if (uDisc == 1) c.a *= clamp((1.0 - length(vUv * 2.0 - 1.0)) * 4.0, 0.0, 1.0);
    if (c.a <= 0.0) discard;
    oColor = c;
}
)";

// Outlines: the mesh pushed outward on the screen, away from its object's centre, by a width in
// pixels; the stencil keeps the mesh itself clear, leaving a rim.
const char* const kOutlineVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
uniform mat4 uMvp;
uniform vec2 uViewport;
uniform float uWidth;
void main() {
    vec4 clip = uMvp * vec4(aPosition, 1.0);
    vec4 centre = uMvp * vec4(0.0, 0.0, 0.0, 1.0);
    vec2 pixels = (clip.xy / clip.w - centre.xy / centre.w) * uViewport * 0.5;
    if (length(pixels) > 1e-3) clip.xy += normalize(pixels) * uWidth * 2.0 / uViewport * clip.w;
    gl_Position = clip;
}
)";

// Flat colour; the rim's shape comes from the vertex stage. There a width of 4 on an 800 pixel
// viewport becomes 4 * 2 / 800 = 0.01 in clip units, and multiplying by clip.w cancels the later
// perspective division, so the rim is equally wide at any distance.
const char* const kOutlineFragment = R"(#version 330 core
uniform vec4 uColor;
out vec4 oColor;
void main() { oColor = uColor; }
)";

// The UI: screen-pixel vertices with colour, times a texture.
const char* const kUiVertex = R"(#version 330 core
layout(location = 0) in vec2 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;
uniform vec2 uScreen;
out vec2 vUv;
out vec4 vColor;
void main() {
    vUv = aUv;
    vColor = aColor;
    gl_Position = vec4(aPosition / uScreen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Alpha is multiplied along with colour, but blending itself is up to the caller's GL state. The
// vertex stage puts pixel (0, 0) at the lower left: on a screen 800 wide, x 400 gives 400 / 800 *
// 2 - 1 = 0, the middle.
const char* const kUiFragment = R"(#version 330 core
in vec2 vUv;
in vec4 vColor;
uniform sampler2D uTexture;
out vec4 oColor;
void main() { oColor = vColor * texture(uTexture, vUv); }
)";

}  // namespace shaders

}  // namespace engine::detail
