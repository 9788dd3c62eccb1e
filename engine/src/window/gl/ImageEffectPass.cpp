/*
 * Reworks the pixels a camera has already drawn, one image effect after another. Apply limits
 * drawing to the camera's pixel box, then for each effect with a positive strength has CopyBox
 * take a snapshot and DrawScreen write the recoloured result back; a Thermal effect also runs
 * DrawHot. Init must have succeeded first, as it builds both programs and creates the GL objects
 * they need. The framebuffer is both source and target here, so it must stay bound, with its depth
 * intact, for the whole call.
 */
#include "window/gl/ImageEffectPass.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/render/MeshRenderer.h"

namespace engine::detail {

namespace {

// One triangle that covers the viewport; the fragment shader finds its pixel in the copy from
// gl_FragCoord and the camera's box.
const char* const kScreenVertex = R"(#version 330 core
void main() {
    vec2 p = vec2(gl_VertexID == 1 ? 3.0 : -1.0, gl_VertexID == 2 ? 3.0 : -1.0);
    gl_Position = vec4(p, 0.0, 1.0);
}
)";

// Brightness by the usual luma weights, amplified. Night vision: tinted, grain per pixel and
// frame, darker toward the corners. Thermal: onto the cold ramp.
const char* const kScreenFragment = R"(#version 330 core
uniform sampler2D uSource;
uniform vec4 uBox;
uniform int uType;
uniform float uStrength;
uniform float uGain;
uniform float uVignette;
uniform float uNoise;
uniform float uSeed;
uniform vec4 uTint;
uniform vec4 uCold;
uniform vec4 uWarm;
out vec4 oColor;
float Grain(vec2 p) { return fract(sin(dot(p, vec2(12.9898, 78.233)) + uSeed) * 43758.5453); }
void main() {
    vec2 uv = (gl_FragCoord.xy - uBox.xy) / uBox.zw;
    vec3 source = texture(uSource, uv).rgb;
    float luma = dot(source, vec3(0.299, 0.587, 0.114));
    vec3 rgb;
    if (uType == 0) {
        float v = clamp(luma * uGain, 0.0, 1.0) * 0.94 + 0.06;
        v += (Grain(floor(gl_FragCoord.xy)) - 0.5) * uNoise;
        float r = length((uv - 0.5) * 1.41421);
        v *= 1.0 - uVignette * smoothstep(0.45, 1.0, r);
        rgb = uTint.rgb * clamp(v, 0.0, 1.0);
    } else {
        rgb = mix(uCold.rgb, uWarm.rgb, clamp(luma * uGain, 0.0, 1.0));
    }
    oColor = vec4(mix(source, rgb, uStrength), 1.0);
}
)";

// Positions go through the same uMvp product as in the mesh shader, so the depth of a hot mesh
// lands next to the depth its ordinary draw left.
const char* const kHotVertex = R"(#version 330 core
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
uniform mat4 uMvp;
uniform mat4 uModel;
uniform mat3 uNormalMatrix;
out vec3 vNormal;
out vec3 vWorld;
void main() {
    vWorld = (uModel * vec4(aPosition, 1.0)).xyz;
    vNormal = uNormalMatrix * aNormal;
    gl_Position = uMvp * vec4(aPosition, 1.0);
}
)";

// White-hot, a little cooler where the surface turns away from the camera, so a body keeps its
// shape instead of reading as a flat cut-out.
const char* const kHotFragment = R"(#version 330 core
in vec3 vNormal;
in vec3 vWorld;
uniform vec4 uHot;
uniform vec3 uCameraPosition;
uniform float uStrength;
out vec4 oColor;
void main() {
    vec3 n = normalize(vNormal);
    float facing = abs(dot(n, normalize(uCameraPosition - vWorld)));
    oColor = vec4(uHot.rgb * (0.72 + 0.28 * facing), uStrength);
}
)";

// Rounds the two edges, not the size: x 10.4 with width 5.3 gives x 10 and a right edge of 16, so
// w is 6. The result must match the box SceneRenderer drew into. The minimum of 1 also keeps the
// shader's division by uBox.zw away from zero.
void PixelBox(const Rect& r, GLint& x, GLint& y, GLsizei& w, GLsizei& h) {
    x = static_cast<GLint>(std::lround(r.x));
    y = static_cast<GLint>(std::lround(r.y));
    w = std::max(1, static_cast<int>(std::lround(r.x + r.width)) - x);
    h = std::max(1, static_cast<int>(std::lround(r.y + r.height)) - y);
}

// The upper 3 x 3 of the inverse transpose, column-major, for normals under non-uniform scale.
void NormalMatrix(const Matrix4x4& model, float out[9]) {
    const Matrix4x4 inv = model.inverse();
    // The transpose happens in the indexing: slot c * 3 + r is column c, row r of the result and
    // takes inv(c, r).
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) out[c * 3 + r] = inv(c, r);
}

}  // namespace

// Both names stay 0 until Init has built the two programs, so after a failed Init this body makes
// no GL call. Otherwise the context that made them must be current.
ImageEffectPass::~ImageEffectPass() {
    if (emptyVao_) glDeleteVertexArrays(1, &emptyVao_);
    if (scratch_) glDeleteTextures(1, &scratch_);
}

// Call once with a current context. On false, error holds the text from Build and neither the
// vertex array nor the texture exists.
bool ImageEffectPass::Init(std::string& error) {
    if (!screen_.Build("image effect", kScreenVertex, kScreenFragment, error)) return false;
    if (!hot_.Build("thermal heat", kHotVertex, kHotFragment, error)) return false;
    // A core profile draws nothing without a bound vertex array, even though the screen triangle
    // takes its corners from gl_VertexID alone.
    glGenVertexArrays(1, &emptyVao_);
    // Only the name is made here. CopyBox allocates the storage on its first call, because the
    // stored size of 0 never equals a box of at least 1 pixel.
    glGenTextures(1, &scratch_);
    return true;
}

void ImageEffectPass::Apply(const RenderScene& scene, const CameraView& view,
                            const std::vector<const ImageEffect*>& effects, int frame) {
    if (effects.empty()) return;
    GLint x, y;
    GLsizei w, h;
    PixelBox(view.pixelRect, x, y, w, h);
    glViewport(x, y, w, h);
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    // The screen triangle runs counter-clockwise, and mesh drawing may have left clockwise as the
    // front, so culling could remove it. Hot meshes are drawn from both sides too, which is why
    // their shader takes abs of the facing term.
    glDisable(GL_CULL_FACE);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    for (const ImageEffect* effect : effects) {
        if (effect->strength <= 0.0f) continue;
        // The copy is taken anew for each effect because the previous one changed the framebuffer.
        // DrawHot has to come last: the screen triangle overwrites the whole box and would erase
        // the hot meshes.
        CopyBox(x, y, w, h);
        DrawScreen(*effect, x, y, w, h, frame);
        if (effect->effect == ImageEffectType::Thermal) DrawHot(scene, view, *effect);
    }
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_TRUE);
}

void ImageEffectPass::CopyBox(int x, int y, int w, int h) {
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, scratch_);
    // Storage is reallocated only when the box changes size. The filters must be set, since the
    // default minifying filter expects mipmaps and this texture has none; nearest fits because
    // copy and box match pixel for pixel.
    if (w != scratchWidth_ || h != scratchHeight_) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        scratchWidth_ = w;
        scratchHeight_ = h;
    }
    // From the framebuffer the camera drew into (bound for reading as well).
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, x, y, w, h);
}

void ImageEffectPass::DrawScreen(const ImageEffect& effect, int x, int y, int w, int h, int frame) {
    // With depth neither tested nor written, the triangle reaches each pixel of the box and the
    // view's depth survives for DrawHot.
    glDisable(GL_DEPTH_TEST);
    glDepthMask(GL_FALSE);
    glDisable(GL_BLEND);
    screen_.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, scratch_);
    screen_.Set("uSource", 0);
    // gl_FragCoord counts from the framebuffer's corner, not the box's. For a box at x 640 and 640
    // wide, pixel centre 960.5 maps to 320.5 / 640, about 0.5.
    screen_.Set("uBox", Vector4(static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                                static_cast<float>(h)));
    screen_.Set("uType", effect.effect == ImageEffectType::Thermal ? 1 : 0);
    screen_.Set("uStrength", Mathf::Clamp01(effect.strength));
    screen_.Set("uGain", std::max(0.0f, effect.gain));
    // The shader scales the radius so that a corner is at 1 and darkens from 0.45 outward; a
    // vignette of 0.5 halves the brightness in the corners.
    screen_.Set("uVignette", Mathf::Clamp01(effect.vignette));
    // Grain is centred on zero, so a noise of 0.2 moves the brightness by at most 0.1 either way.
    screen_.Set("uNoise", Mathf::Clamp01(effect.noise));
    // A small seed keeps the sine's argument where single precision still has fractions.
    screen_.Set("uSeed", static_cast<float>(frame % 61) * 0.618f);
    screen_.Set("uTint", effect.tint);
    screen_.Set("uCold", effect.coldColor);
    screen_.Set("uWarm", effect.warmColor);
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
}

void ImageEffectPass::DrawHot(const RenderScene& scene, const CameraView& view, const ImageEffect& effect) {
    const Matrix4x4 viewProjection = view.projection * view.view;
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_FALSE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    // The same triangles were already drawn by another program, and tiny depth differences could
    // make them flicker under GL_LEQUAL alone; the negative offset lets them win.
    glPolygonOffset(-1.0f, -1.0f);
    glEnable(GL_BLEND);
    // The shader's alpha is the strength, so at 0.25 the hot colour covers a quarter, in step with
    // the mix in the screen pass.
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    hot_.Use();
    hot_.Set("uHot", effect.hotColor);
    hot_.Set("uCameraPosition", view.position);
    hot_.Set("uStrength", Mathf::Clamp01(effect.strength));
    for (const MeshDraw& m : scene.meshes) {
        // The renderer is needed for its game object, which IsHot is asked about, so a draw
        // without one cannot be hot.
        if (!view.Draws(m.layer) || m.shadowCastingMode == ShadowCastingMode::ShadowsOnly || !m.renderer) continue;
        if (!effect.IsHot(m.renderer->gameObject())) continue;
        const GpuMesh* gpu = cache_.MeshFor(*m.mesh);
        if (!gpu) continue;
        hot_.Set("uMvp", viewProjection * m.localToWorld);
        hot_.Set("uModel", m.localToWorld);
        float normal[9];
        NormalMatrix(m.localToWorld, normal);
        glUniformMatrix3fv(hot_.Uniform("uNormalMatrix"), 1, GL_FALSE, normal);
        glBindVertexArray(gpu->vao);
        glDrawElements(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr);
    }
    glBindVertexArray(0);
    glDisable(GL_POLYGON_OFFSET_FILL);
}

}  // namespace engine::detail
