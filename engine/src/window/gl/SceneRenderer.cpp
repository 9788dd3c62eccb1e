/*
 * Draws one camera's view of a scene through OpenGL. DrawCamera gathers the values its passes
 * share in a Frame, confines drawing to the camera's box and runs the passes in a fixed order,
 * each relying on GL state the earlier ones set or restored. Meshes are drawn one by one from
 * vertex arrays held by the cache, while particles and lines are turned into triangles on the CPU
 * in scratch_ and sent through DrawColored. Init must succeed before the first DrawCamera.
 */
#include "window/gl/SceneRenderer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine::detail {

// What every draw of one camera shares.
struct SceneRenderer::Frame {
    // Borrowed, like light below: both point at data of the caller and are good only during one
    // DrawCamera call.
    const CameraView* view = nullptr;
    Matrix4x4 viewProjection;
    // Right and up span the particle billboards, and up is also the fallback direction for lines.
    // Both keep their default when the view has no camera.
    Vector3 cameraRight;
    Vector3 cameraUp;
    // Null when the environment names no main light; meshes then get ambient light only.
    const LightView* light = nullptr;
    Vector3 ambient;
    // 0 is no fog, 1 linear, 2 exponential, 3 squared exponential; FogFactor in the mesh shader
    // tests the same numbers.
    int fogMode = 0;
    Vector3 fogColor;
    // Density in x, start distance in y, end distance in z.
    Vector3 fogParams;
    Vector2 viewport;
};

namespace {

constexpr Material* kNoMaterial = nullptr;

// Matches the word anywhere in the shader's name, case included. A null material counts as lit.
bool IsUnlit(const Material* m) { return m && m->shader().find("Unlit") != std::string::npos; }

// Blended rather than opaque: a transparent shader (its texture's alpha counts even under an opaque
// colour), the transparent queue, or a colour that is not fully opaque (fades).
bool IsTransparent(const Material* m) {
    // The margin under 1 keeps rounding from moving a solid colour into the blended pass: alpha
    // 0.9995 stays opaque, 0.99 does not. A null material is opaque.
    return m && (m->shader().find("Transparent") != std::string::npos ||
                 m->renderQueue() >= Material::kTransparentQueue || m->color().a < 0.999f);
}

// The first material serves the whole mesh or line; later entries are not used. Callers must
// handle null, which is what an empty list gives.
const Material* FirstMaterial(const std::vector<const Material*>& materials) {
    return materials.empty() ? kNoMaterial : materials.front();
}

Vector3 Rgb(const Color& c) { return {c.r, c.g, c.b}; }

// The upper 3 x 3 of the inverse transpose, column-major, for normals under non-uniform scale.
void NormalMatrix(const Matrix4x4& model, float out[9]) {
    const Matrix4x4 inv = model.inverse();
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r) out[c * 3 + r] = inv(c, r);
}

// Only the sign matters to DrawMesh. Scale (-1, 1, 1) gives -1, a mirror image; (-1, -1, 1) gives
// 1, which is just a half turn and keeps the corner order.
float Determinant3(const Matrix4x4& m) {
    return m(0, 0) * (m(1, 1) * m(2, 2) - m(1, 2) * m(2, 1)) - m(0, 1) * (m(1, 0) * m(2, 2) - m(1, 2) * m(2, 0)) +
           m(0, 2) * (m(1, 0) * m(2, 1) - m(1, 1) * m(2, 0));
}

// Pixel rectangle of a camera, rounded to whole pixels and at least one pixel.
void PixelBox(const Rect& r, GLint& x, GLint& y, GLsizei& w, GLsizei& h) {
    // Edges are rounded, not sizes, so neighbouring cameras meet exactly: one from 0 to 640.5 ends
    // at pixel 641, and the next, starting at 640.5, begins at 641.
    x = static_cast<GLint>(std::lround(r.x));
    y = static_cast<GLint>(std::lround(r.y));
    w = std::max(1, static_cast<int>(std::lround(r.x + r.width)) - x);
    h = std::max(1, static_cast<int>(std::lround(r.y + r.height)) - y);
}

}  // namespace

// The names are 0 unless Init got past all four programs. When they are set, their context must be
// current.
SceneRenderer::~SceneRenderer() {
    if (emptyVao_) glDeleteVertexArrays(1, &emptyVao_);
    if (dynamicVao_) glDeleteVertexArrays(1, &dynamicVao_);
    if (dynamicVbo_) glDeleteBuffers(1, &dynamicVbo_);
}

// Stops at the first program that fails, with the reason in error, before any buffer or vertex
// array is made. Call once.
bool SceneRenderer::Init(std::string& error) {
    if (!mesh_.Build("mesh", shaders::kMeshVertex, shaders::kMeshFragment, error)) return false;
    if (!sky_.Build("sky", shaders::kSkyVertex, shaders::kSkyFragment, error)) return false;
    if (!colored_.Build("colored", shaders::kColoredVertex, shaders::kColoredFragment, error)) return false;
    if (!outline_.Build("outline", shaders::kOutlineVertex, shaders::kOutlineFragment, error)) return false;
    glGenVertexArrays(1, &emptyVao_);
    glGenVertexArrays(1, &dynamicVao_);
    glGenBuffers(1, &dynamicVbo_);
    // The vertex array remembers the layout and the buffer it reads, so DrawColored only has to
    // refill that buffer. Locations 0, 1 and 2 must match kColoredVertex; a vertex is nine floats,
    // with position at float 0, uv at 3 and colour at 5.
    glBindVertexArray(dynamicVao_);
    glBindBuffer(GL_ARRAY_BUFFER, dynamicVbo_);
    const auto stride = static_cast<GLsizei>(sizeof(ColoredVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ColoredVertex, x)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ColoredVertex, u)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(ColoredVertex, r)));
    glBindVertexArray(0);
    return true;
}

// The caller binds the target framebuffer. On return scissor, blending, culling and depth test are
// off and depth writes are on.
void SceneRenderer::DrawCamera(const RenderScene& scene, const CameraView& view) {
    Frame frame;
    frame.view = &view;
    frame.viewProjection = view.projection * view.view;
    if (view.camera) {
        frame.cameraRight = view.camera->transform().right();
        frame.cameraUp = view.camera->transform().up();
    }
    const RenderEnvironmentView& env = scene.environment;
    // A negative index means no main light; any other must be a valid index into scene.lights, as
    // it is not checked here.
    if (env.mainLight >= 0) frame.light = &scene.lights[static_cast<std::size_t>(env.mainLight)];
    frame.ambient = Rgb(env.ambientLight) * env.ambientIntensity;
    if (env.fog) {
        frame.fogMode = env.fogMode == FogMode::Linear ? 1 : (env.fogMode == FogMode::Exponential ? 2 : 3);
        frame.fogColor = Rgb(env.fogColor);
        frame.fogParams = {env.fogDensity, env.fogStartDistance, env.fogEndDistance};
    }
    GLint x, y;
    GLsizei w, h;
    PixelBox(view.pixelRect, x, y, w, h);
    glViewport(x, y, w, h);
    // glClear ignores the viewport but obeys the scissor box, so without this a camera would wipe
    // the whole framebuffer, other cameras' pictures included.
    glEnable(GL_SCISSOR_TEST);
    glScissor(x, y, w, h);
    frame.viewport = {static_cast<float>(w), static_cast<float>(h)};

    Clear(scene, view, frame);

    // Opaque meshes. Corners run clockwise on a front face seen on the screen.
    glEnable(GL_DEPTH_TEST);
    // The sky is drawn at depth exactly 1, equal to the usual cleared depth; GL_LESS would reject
    // it everywhere.
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    glDisable(GL_BLEND);
    // Holds pointers into scene.meshes, so the scene must not change while the camera is drawn.
    std::vector<const MeshDraw*> transparent;
    mesh_.Use();
    for (const MeshDraw& m : scene.meshes) {
        if (!view.Draws(m.layer) || m.shadowCastingMode == ShadowCastingMode::ShadowsOnly) continue;
        if (IsTransparent(FirstMaterial(m.materials))) transparent.push_back(&m);
        else DrawMesh(m, frame);
    }

    // Has to come before the transparent meshes: they write no depth, so a later sky would paint
    // over them.
    if (view.clearFlags == CameraClearFlags::Skybox && env.skybox) DrawSky(*env.skybox, frame);

    // Transparent meshes, farthest first.
    if (!transparent.empty()) {
        // Squared distances give the same order without a root: at 5 and 3 units, 25 > 9 puts the
        // farther mesh first. The stable sort keeps scene order among equals, so they don't swap
        // from frame to frame.
        std::stable_sort(transparent.begin(), transparent.end(), [&](const MeshDraw* a, const MeshDraw* b) {
            return (a->bounds.center - view.position).sqrMagnitude() > (b->bounds.center - view.position).sqrMagnitude();
        });
        glEnable(GL_BLEND);
        // Alpha gets its own factors so that coverage adds up: 0.5 over 0.5 gives 0.5 + 0.25 =
        // 0.75, where the colour factors would give 0.5.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        glDepthMask(GL_FALSE);
        // DrawSky may have made its own program current, and DrawMesh sets uniforms without
        // calling Use.
        mesh_.Use();
        for (const MeshDraw* m : transparent) DrawMesh(*m, frame);
    }

    // Billboards and line ribbons have no dependable corner order, so culling could drop them. The
    // depth test stays on, and opaque meshes still hide them.
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glDepthMask(GL_FALSE);
    DrawParticles(scene, frame);
    DrawLines(scene, frame);
    DrawOutlines(scene, frame);

    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_SCISSOR_TEST);
}

void SceneRenderer::Clear(const RenderScene& scene, const CameraView& view, Frame&) {
    const Color& bg = view.background;
    // glClear obeys the write masks, so they are opened first; a mask left closed would silently
    // keep old contents.
    glDepthMask(GL_TRUE);
    glStencilMask(0xFF);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    switch (view.clearFlags) {
        case CameraClearFlags::Skybox:
            // Without a sky material the background colour shows; with one the sky is drawn after
            // the opaque meshes, over a cleared picture.
            glClearColor(bg.r, bg.g, bg.b, scene.environment.skybox ? 1.0f : bg.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            break;
        case CameraClearFlags::SolidColor:
            glClearColor(bg.r, bg.g, bg.b, bg.a);
            glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
            break;
        // Colour is kept, so this camera's meshes land on top of what earlier cameras drew.
        case CameraClearFlags::Depth: glClear(GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT); break;
        // Even here the stencil is cleared, because DrawOutlines counts on finding no marks from
        // an earlier camera.
        case CameraClearFlags::Nothing: glClear(GL_STENCIL_BUFFER_BIT); break;
    }
}

// Relies on the caller's GL_LEQUAL depth test to stay behind the meshes, and switches culling and
// depth writes back on at the end.
void SceneRenderer::DrawSky(const Material& sky, const Frame& frame) {
    glDisable(GL_CULL_FACE);
    glDepthMask(GL_FALSE);
    sky_.Use();
    sky_.Set("uInverseViewProjection", frame.viewProjection.inverse());
    sky_.Set("uCameraPosition", frame.view->position);
    const Color top = sky.color();
    // Missing properties fall back in a chain: no horizon colour takes the top, no ground colour
    // takes the horizon. A material with neither gives one flat colour.
    const Color horizon = sky.HasProperty("_HorizonColor") ? sky.GetColor("_HorizonColor") : top;
    const Color bottom = sky.HasProperty("_GroundColor") ? sky.GetColor("_GroundColor") : horizon;
    sky_.Set("uTop", top);
    sky_.Set("uHorizon", horizon);
    sky_.Set("uBottom", bottom);
    Texture* texture = sky.mainTexture();
    sky_.Set("uTextured", texture ? 1 : 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture ? cache_.TextureFor(*texture) : cache_.white());
    sky_.Set("uTexture", 0);
    const Vector2 scale = sky.mainTextureScale(), offset = sky.mainTextureOffset();
    // Scale in xy, offset in zw: scale 2 and offset 0.5 turn u 0.25 into 1.0.
    sky_.Set("uUvTransform", Vector4(scale.x, scale.y, offset.x, offset.y));
    glBindVertexArray(emptyVao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glDepthMask(GL_TRUE);
    glEnable(GL_CULL_FACE);
}

// Expects mesh_ to be current and draw.mesh to be non-null. Blending and depth writes are left as
// the caller set them, so the same code serves the opaque and the transparent pass.
void SceneRenderer::DrawMesh(const MeshDraw& draw, const Frame& frame) {
    const GpuMesh* gpu = cache_.MeshFor(*draw.mesh);
    if (!gpu) return;
    const Material* material = FirstMaterial(draw.materials);
    mesh_.Set("uMvp", frame.viewProjection * draw.localToWorld);
    mesh_.Set("uModel", draw.localToWorld);
    float normal[9];
    NormalMatrix(draw.localToWorld, normal);
    glUniformMatrix3fv(mesh_.Uniform("uNormalMatrix"), 1, GL_FALSE, normal);
    // Without a material the mesh comes out white, lit and untextured.
    mesh_.Set("uColor", material ? material->color() : Color::white);
    Texture* texture = material ? material->mainTexture() : nullptr;
    glActiveTexture(GL_TEXTURE0);
    // The shader always samples; the cache's white texture stands for no texture and leaves uColor
    // unchanged.
    glBindTexture(GL_TEXTURE_2D, texture ? cache_.TextureFor(*texture) : cache_.white());
    mesh_.Set("uTexture", 0);
    const Vector2 scale = material ? material->mainTextureScale() : Vector2(1.0f, 1.0f);
    const Vector2 offset = material ? material->mainTextureOffset() : Vector2(0.0f, 0.0f);
    mesh_.Set("uUvTransform", Vector4(scale.x, scale.y, offset.x, offset.y));
    const bool lit = !IsUnlit(material);
    mesh_.Set("uLit", lit ? 1 : 0);
    // A light that skips this layer is treated as no light: its colour becomes zero and only
    // ambient remains, so the direction put in its place has no effect.
    const LightView* light = frame.light && frame.light->Lights(draw.layer) ? frame.light : nullptr;
    mesh_.Set("uLightDirection", light ? light->direction.normalized() : Vector3::down);
    mesh_.Set("uLightColor", light ? Rgb(light->color) * light->intensity : Vector3{});
    mesh_.Set("uAmbient", frame.ambient);
    mesh_.Set("uCameraPosition", frame.view->position);
    mesh_.Set("uFogMode", frame.fogMode);
    mesh_.Set("uFogColor", frame.fogColor);
    mesh_.Set("uFogParams", frame.fogParams);
    // A mirroring scale turns the corners' order around.
    glFrontFace(Determinant3(draw.localToWorld) < 0.0f ? GL_CCW : GL_CW);
    glBindVertexArray(gpu->vao);
    glDrawElements(GL_TRIANGLES, gpu->indexCount, GL_UNSIGNED_INT, nullptr);
    glBindVertexArray(0);
}

// Takes plain triangles, three vertices each, already in world space. The disc flag makes the
// shader fade the quad into a round spot. Blend and depth state come from DrawCamera.
void SceneRenderer::DrawColored(const std::vector<ColoredVertex>& vertices, GLuint texture, bool disc,
                                const Frame& frame) {
    if (vertices.empty()) return;
    colored_.Use();
    colored_.Set("uViewProjection", frame.viewProjection);
    colored_.Set("uDisc", disc ? 1 : 0);
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    colored_.Set("uTexture", 0);
    glBindVertexArray(dynamicVao_);
    glBindBuffer(GL_ARRAY_BUFFER, dynamicVbo_);
    // Replaces the whole store on each call, so the driver can hand out fresh memory instead of
    // waiting for an earlier draw that still reads the old one.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(ColoredVertex)), vertices.data(),
                 GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(vertices.size()));
    glBindVertexArray(0);
}

void SceneRenderer::DrawParticles(const RenderScene& scene, const Frame& frame) {
    for (const ParticleDraw& p : scene.particles) {
        if (!frame.view->Draws(p.layer)) continue;
        Texture* texture = p.material ? p.material->mainTexture() : nullptr;
        const Color tint = p.material ? p.material->color() : Color::white;
        // Clearing keeps the capacity, so after the first large batch later ones rarely allocate.
        scratch_.clear();
        for (const ParticleBillboard& b : p.particles) {
            const Color c = b.color * tint;
            // Half the size, as corners lie on both sides of the centre: size 2 reaches 1 unit
            // each way.
            const Vector3 r = frame.cameraRight * (b.size * 0.5f);
            const Vector3 u = frame.cameraUp * (b.size * 0.5f);
            const Vector3 corners[4] = {b.position - r - u, b.position + r - u, b.position + r + u, b.position - r + u};
            const float uvs[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
            // Two triangles, 0-1-2 and 0-2-3, sharing the diagonal from corner 0 to corner 2.
            for (int k : {0, 1, 2, 0, 2, 3})
                scratch_.push_back({corners[k].x, corners[k].y, corners[k].z, uvs[k][0], uvs[k][1], c.r, c.g, c.b, c.a});
        }
        DrawColored(scratch_, texture ? cache_.TextureFor(*texture) : cache_.white(), texture == nullptr, frame);
    }
}

void SceneRenderer::DrawLines(const RenderScene& scene, const Frame& frame) {
    for (const LineDraw& line : scene.lines) {
        if (!frame.view->Draws(line.layer)) continue;
        // Copied so that closing a loop can append a point without touching the scene.
        std::vector<Vector3> pts = line.points;
        // With two points a closing segment would only retrace the first, so a loop needs at least
        // three.
        if (line.loop && pts.size() > 2) pts.push_back(pts.front());
        if (pts.size() < 2) continue;
        std::vector<float> along(pts.size(), 0.0f);
        // Distance travelled up to each point. Points at x 0, 3 and 4 give 0, 3 and 4, hence t of
        // 0, 0.75 and 1, so width and colour follow length rather than point count.
        for (std::size_t i = 1; i < pts.size(); ++i) along[i] = along[i - 1] + (pts[i] - pts[i - 1]).magnitude();
        // If all points coincide the length is 0; dividing by 1 instead keeps t at 0 rather than
        // NaN.
        const float total = along.back() > 0.0f ? along.back() : 1.0f;
        const Material* material = FirstMaterial(line.materials);
        const Color tint = material ? material->color() : Color::white;
        // Each point gets two vertices across the line, facing the camera.
        std::vector<Vector3> left(pts.size()), right(pts.size());
        std::vector<Color> colors(pts.size());
        for (std::size_t i = 0; i < pts.size(); ++i) {
            // Runs from the previous point to the next, which averages the direction at a bend; at
            // either end the index is held, leaving the one adjoining segment.
            const Vector3 tangent = (pts[std::min(i + 1, pts.size() - 1)] - pts[i > 0 ? i - 1 : 0]).normalized();
            Vector3 side = Vector3::Cross(tangent, (frame.view->position - pts[i]).normalized());
            // The cross product vanishes where the line points straight at the camera or the
            // tangent is zero, and normalizing it would be meaningless.
            side = side.sqrMagnitude() > 1e-12f ? side.normalized() : frame.cameraUp;
            const float t = along[i] / total;
            const float halfWidth = Mathf::LerpUnclamped(line.startWidth, line.endWidth, t) * 0.5f;
            left[i] = pts[i] - side * halfWidth;
            right[i] = pts[i] + side * halfWidth;
            colors[i] = Color::Lerp(line.startColor, line.endColor, t) * tint;
        }
        scratch_.clear();
        auto put = [&](const Vector3& p, const Color& c) {
            scratch_.push_back({p.x, p.y, p.z, 0.5f, 0.5f, c.r, c.g, c.b, c.a});
        };
        // Neighbouring segments reuse the same left and right points, so the ribbon has no gaps at
        // bends.
        for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
            put(left[i], colors[i]);
            put(right[i], colors[i]);
            put(right[i + 1], colors[i + 1]);
            put(left[i], colors[i]);
            put(right[i + 1], colors[i + 1]);
            put(left[i + 1], colors[i + 1]);
        }
        DrawColored(scratch_, cache_.white(), false, frame);
    }
}

// Works in two passes over the same meshes: the first writes 1 into the stencil wherever they
// cover the screen, the second draws them widened where that mark is absent.
void SceneRenderer::DrawOutlines(const RenderScene& scene, const Frame& frame) {
    if (scene.outlines.empty()) return;
    auto drawEach = [&](const OutlineDraw& o, auto&& draw) {
        // Indices refer to scene.meshes and must be in range. Meshes on layers this camera doesn't
        // draw get neither mark nor rim.
        for (int index : o.meshes) {
            const MeshDraw& m = scene.meshes[static_cast<std::size_t>(index)];
            if (!frame.view->Draws(m.layer)) continue;
            if (const GpuMesh* gpu = cache_.MeshFor(*m.mesh)) draw(m, *gpu);
        }
    };
    // Without a depth test outlines show through walls, and the stencil mark is set for hidden
    // parts as well.
    glDisable(GL_DEPTH_TEST);
    glEnable(GL_STENCIL_TEST);
    outline_.Use();
    outline_.Set("uViewport", frame.viewport);
    // Mark every outlined mesh, so no rim is drawn over any of them.
    glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
    glStencilMask(0xFF);
    glStencilFunc(GL_ALWAYS, 1, 0xFF);
    glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
    // Zero width leaves the vertices in place, so the mark has the mesh's exact shape.
    outline_.Set("uWidth", 0.0f);
    for (const OutlineDraw& o : scene.outlines)
        drawEach(o, [&](const MeshDraw& m, const GpuMesh& gpu) {
            outline_.Set("uMvp", frame.viewProjection * m.localToWorld);
            glBindVertexArray(gpu.vao);
            glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
        });
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glStencilFunc(GL_NOTEQUAL, 1, 0xFF);
    // Rims leave the stencil alone, so where two overlap the later one is blended over the
    // earlier.
    glStencilOp(GL_KEEP, GL_KEEP, GL_KEEP);
    for (const OutlineDraw& o : scene.outlines) {
        // Such an outline draws no rim, yet its meshes were marked above and still keep other rims
        // off them.
        if (o.width <= 0.0f || o.color.a <= 0.0f) continue;
        outline_.Set("uWidth", o.width);
        outline_.Set("uColor", o.color);
        drawEach(o, [&](const MeshDraw& m, const GpuMesh& gpu) {
            outline_.Set("uMvp", frame.viewProjection * m.localToWorld);
            glBindVertexArray(gpu.vao);
            glDrawElements(GL_TRIANGLES, gpu.indexCount, GL_UNSIGNED_INT, nullptr);
        });
    }
    glBindVertexArray(0);
    glDisable(GL_STENCIL_TEST);
    glEnable(GL_DEPTH_TEST);
}

}  // namespace engine::detail
