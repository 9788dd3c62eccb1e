/*
 * Mirrors engine meshes, textures, render textures and sprites as OpenGL objects, made on first
 * request. A lookup finds the entry by the object's address, checks through the weak handle that
 * the same object still lives there, and compares versions where there are any before uploading
 * again. Textures without a picture of their own share the white or placeholder texture, which
 * entries must not delete, so ownership is tracked per texture entry. Sweep and the destructor
 * release what the entries hold, and both need the OpenGL context current.
 */
#include "window/gl/GpuCache.h"

#include <filesystem>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/Content.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/window/Sprite.h"
#include "window/Pictures.h"

namespace engine::detail {

namespace {

// Interleaved vertex: position, normal, texture coordinate.
struct MeshVertex {
    // Eight packed floats, 32 bytes in all: the normal starts at byte 12 and the texture
    // coordinate at byte 24. Upload takes its attribute offsets from this layout.
    float px, py, pz;
    float nx, ny, nz;
    float u, v;
};

// Area-weighted vertex normals, for meshes made by code without normals.
std::vector<Vector3> ComputeNormals(const Mesh& mesh) {
    const auto& vs = mesh.vertices();
    const auto& tris = mesh.triangles();
    std::vector<Vector3> normals(vs.size(), Vector3{});
    // Stopping at i + 2 leaves out one or two stray indices after the last full triangle.
    for (std::size_t i = 0; i + 2 < tris.size(); i += 3) {
        const auto a = static_cast<std::size_t>(tris[i]), b = static_cast<std::size_t>(tris[i + 1]),
                   c = static_cast<std::size_t>(tris[i + 2]);
        // The cross product is left unnormalized because its length is twice the triangle's area,
        // which is the weighting: legs of 2 and 3 at a right angle add a vector of length 6.
        const Vector3 n = Vector3::Cross(vs[b] - vs[a], vs[c] - vs[a]);
        normals[a] += n;
        normals[b] += n;
        normals[c] += n;
    }
    // A vertex used by no triangle, or only by ones without area, has a zero sum that cannot be
    // normalized and gets the up vector.
    for (Vector3& n : normals) n = n.sqrMagnitude() > 0.0f ? n.normalized() : Vector3::up;
    return normals;
}

}  // namespace

// With REUSE the storage is specified again under the same name, so a changed texture keeps its
// id; zero makes a new name. The texture stays bound on return.
GLuint MakeTexture(int width, int height, const void* rgba, bool repeat, bool smooth, GLuint reuse) {
    GLuint id = reuse;
    if (!id) glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    const GLint filter = smooth ? GL_LINEAR : GL_NEAREST;
    // Only level 0 is uploaded, so the minifying filter must be one without mipmaps; OpenGL's
    // default would leave the texture incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    const GLint wrap = repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
    return id;
}

// The object names are generated once and kept over a resize, which only replaces their storage,
// so the old picture is lost. The same size returns at once with the picture untouched.
bool MakeTarget(GpuTarget& t, int width, int height) {
    if (t.fbo && t.width == width && t.height == height) return true;
    if (!t.fbo) {
        glGenFramebuffers(1, &t.fbo);
        glGenTextures(1, &t.color);
        glGenRenderbuffers(1, &t.depthStencil);
    }
    glBindTexture(GL_TEXTURE_2D, t.color);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindRenderbuffer(GL_RENDERBUFFER, t.depthStencil);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    // A target can be made while something else is being drawn (a raw image showing a render
    // texture no camera has drawn yet), so the framebuffer bound before is bound again after.
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, t.fbo);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, t.color, 0);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, t.depthStencil);
    t.width = width;
    t.height = height;
    const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
    if (complete) {
        // New storage holds whatever the driver left there: start it transparent.
        GLfloat clear[4];
        // Clearing obeys the scissor test and uses the global clear colour, so both are set for
        // this clear and then put back for whoever is in the middle of drawing.
        glGetFloatv(GL_COLOR_CLEAR_VALUE, clear);
        const GLboolean scissor = glIsEnabled(GL_SCISSOR_TEST);
        glDisable(GL_SCISSOR_TEST);
        glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
        glClear(GL_COLOR_BUFFER_BIT);
        glClearColor(clear[0], clear[1], clear[2], clear[3]);
        if (scissor) glEnable(GL_SCISSOR_TEST);
    }
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    return complete;
}

void FreeTarget(GpuTarget& t) {
    if (!t.fbo) return;
    glDeleteFramebuffers(1, &t.fbo);
    glDeleteTextures(1, &t.color);
    glDeleteRenderbuffers(1, &t.depthStencil);
    // Resetting the names to zero lets MakeTarget build the target afresh and makes a second
    // FreeTarget do nothing.
    t = GpuTarget{};
}

GpuCache::GpuCache() {
    const Color32 white(255, 255, 255, 255);
    white_ = MakeTexture(1, 1, &white, true, false);
    // Squares of 4 by 4 pixels: at (0, 0) the sum is 0, even, so magenta; at (4, 0) it is 1, so
    // black; at (4, 4) it is 2, magenta again.
    std::vector<Color32> checks(64);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            checks[static_cast<std::size_t>(y * 8 + x)] =
                ((x / 4 + y / 4) % 2 == 0) ? Color32(255, 0, 255, 255) : Color32(0, 0, 0, 255);
    placeholder_ = MakeTexture(8, 8, checks.data(), true, false);
}

GpuCache::~GpuCache() {
    for (auto& [key, e] : meshes_) {
        glDeleteVertexArrays(1, &e.gpu.vao);
        glDeleteBuffers(1, &e.gpu.vbo);
        glDeleteBuffers(1, &e.gpu.ibo);
    }
    for (auto& [key, e] : textures_)
        if (e.owned && e.id) glDeleteTextures(1, &e.id);
    for (auto& [key, e] : targets_) FreeTarget(e.target);
    // Sprites without pixels are stored under the white texture's name, so that name may be
    // deleted more than once; OpenGL ignores names that no longer exist.
    for (auto& [key, id] : sprites_) glDeleteTextures(1, &id);
    glDeleteTextures(1, &white_);
    glDeleteTextures(1, &placeholder_);
}

// The pointer leads into the map entry, which stays in place when the map grows but goes when
// Sweep erases it.
const GpuMesh* GpuCache::MeshFor(const Mesh& mesh) {
    MeshEntry& e = meshes_[&mesh];
    // The address alone is not enough: a new mesh can be allocated where a dead one was, perhaps
    // with an equal version. The expired handle of the old one tells them apart, and a fresh entry
    // fails the same test.
    const bool sameObject = !e.owner.expired() && e.owner.lock().get() == &mesh;
    if (!sameObject || e.version != mesh.version()) {
        e.owner = mesh.weak_from_this();
        e.version = mesh.version();
        Upload(e, mesh);
    }
    return e.gpu.indexCount > 0 ? &e.gpu : nullptr;
}

// Rewrites the entry's buffers from the mesh, generating the OpenGL names only the first time, so
// a changed mesh or a new one at the same address reuses them.
void GpuCache::Upload(MeshEntry& e, const Mesh& mesh) {
    const auto& vs = mesh.vertices();
    const std::vector<Vector3> computed = mesh.normals().empty() ? ComputeNormals(mesh) : std::vector<Vector3>{};
    const auto& ns = mesh.normals().empty() ? computed : mesh.normals();
    const auto& uv = mesh.uv();
    std::vector<MeshVertex> data;
    data.reserve(vs.size());
    for (std::size_t i = 0; i < vs.size(); ++i) {
        // Texture coordinates may be fewer than the vertices; the rest get a default Vector2.
        const Vector2 t = i < uv.size() ? uv[i] : Vector2{};
        data.push_back({vs[i].x, vs[i].y, vs[i].z, ns[i].x, ns[i].y, ns[i].z, t.x, t.y});
    }
    if (!e.gpu.vao) {
        glGenVertexArrays(1, &e.gpu.vao);
        glGenBuffers(1, &e.gpu.vbo);
        glGenBuffers(1, &e.gpu.ibo);
    }
    glBindVertexArray(e.gpu.vao);
    glBindBuffer(GL_ARRAY_BUFFER, e.gpu.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(data.size() * sizeof(MeshVertex)), data.data(),
                 GL_STATIC_DRAW);
    // The index buffer binding is recorded in the bound vertex array, so this must come after
    // glBindVertexArray, and the array is unbound at the end so later bindings do not alter it.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, e.gpu.ibo);
    const auto& tris = mesh.triangles();
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(tris.size() * sizeof(int)), tris.data(),
                 GL_STATIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(MeshVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, px)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, nx)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(MeshVertex, u)));
    glBindVertexArray(0);
    // Counts indices, not triangles: two triangles give 6. Zero makes MeshFor return null.
    e.gpu.indexCount = static_cast<GLsizei>(tris.size());
}

GLuint GpuCache::TextureFor(const Texture& texture) {
    // A render texture has no pixels to upload: its target's colour texture is sampled directly,
    // and the target is made here if no camera has drawn into it yet.
    if (const auto* rt = dynamic_cast<const RenderTexture*>(&texture)) {
        GpuTarget* target = TargetFor(const_cast<RenderTexture&>(*rt));
        return target ? target->color : placeholder_;
    }
    TextureEntry& e = textures_[&texture];
    const bool sameObject = !e.owner.expired() && e.owner.lock().get() == &texture;
    if (!sameObject || e.version != texture.version()) {
        // The id belonged to an earlier object at this address. When the same object merely
        // changed, the id is kept and passed on for reuse.
        if (!sameObject && e.owned && e.id) {
            glDeleteTextures(1, &e.id);
            e.id = 0;
        }
        e.owner = texture.weak_from_this();
        e.version = texture.version();
        e.id = UploadTexture(texture, e.owned ? e.id : 0);
        // The two shared textures are marked as not owned, so neither a later upload nor Sweep
        // deletes or overwrites them while other entries use them.
        e.owned = e.id != placeholder_ && e.id != white_;
    }
    return e.id;
}

// Takes over REUSE: the old name is either filled again or deleted, so the caller must keep only
// the returned id. Real pixels come first, then white for a sized texture, then a picture looked
// up by name.
GLuint GpuCache::UploadTexture(const Texture& texture, GLuint reuse) {
    const auto* t2d = dynamic_cast<const Texture2D*>(&texture);
    const bool repeat = texture.wrapMode() == TextureWrapMode::Repeat;
    const bool smooth = texture.filterMode() == FilterMode::Bilinear;
    if (t2d && t2d->hasPixels()) return MakeTexture(t2d->width(), t2d->height(), t2d->pixels().data(), repeat, smooth, reuse);
    // A texture made by code with a size and no pixels yet reads as white, as a new texture does.
    if (texture.width() > 0 && texture.height() > 0) {
        if (reuse) glDeleteTextures(1, &reuse);
        return white_;
    }
    return NamedPicture(texture, reuse);
}

GLuint GpuCache::NamedPicture(const Texture& texture, GLuint reuse) {
    namespace fs = std::filesystem;
    const std::string& name = texture.name();
    std::error_code ec;
    for (const char* folder : {"textures/", "sprites/"}) {
        const std::string path = Content::PathOf(folder + name + ".png");
        // The error code overload reports a missing or unreadable path as false instead of
        // throwing.
        if (!fs::is_regular_file(path, ec)) continue;
        int w = 0, h = 0;
        std::vector<Color32> pixels;
        std::string error;
        if (LoadPicture(path, w, h, pixels, error))
            return MakeTexture(w, h, pixels.data(), texture.wrapMode() == TextureWrapMode::Repeat,
                               texture.filterMode() == FilterMode::Bilinear, reuse);
        // Recording the name here also silences the "no picture" warning below, so a file that
        // fails to load gives one message. The break means sprites/ is not tried after a broken
        // file in textures/.
        if (reported_.insert(name).second) log::Warning("[Window]: texture '" + name + "': " + error);
        break;
    }
    if (reported_.insert(name).second)
        log::Warning("[Window]: no picture for the texture '" + name + "' (content/textures/" + name +
                     ".png); drawn as a placeholder");
    if (reuse) glDeleteTextures(1, &reuse);
    // TextureFor stores this with the texture's version, so a missing file is not searched for
    // again until the version changes.
    return placeholder_;
}

GpuTarget* GpuCache::TargetFor(RenderTexture& texture) {
    TargetEntry& e = targets_[&texture];
    const bool sameObject = !e.owner.expired() && e.owner.lock().get() == &texture;
    // Another object now has this address, so its predecessor's target is freed even if the size
    // matches, and the old picture cannot show through. For a fresh entry the call does nothing.
    if (!sameObject) {
        FreeTarget(e.target);
        e.owner = texture.weak_from_this();
    }
    if (!MakeTarget(e.target, texture.width(), texture.height())) {
        if (reported_.insert("RenderTexture:" + texture.name()).second)
            log::Error("[Window]: the render texture '" + texture.name() + "' cannot be drawn into");
        return nullptr;
    }
    return &e.target;
}

// Uploaded once and found by address afterwards, with no version check; a sprite without pixels
// draws as white.
GLuint GpuCache::SpriteTexture(const Sprite& sprite) {
    auto it = sprites_.find(&sprite);
    if (it != sprites_.end()) return it->second;
    const GLuint id = sprite.pixels.empty() ? 0 : MakeTexture(sprite.width, sprite.height, sprite.pixels.data());
    sprites_.emplace(&sprite, id ? id : white_);
    return id ? id : white_;
}

// The OpenGL names are deleted before the entry is erased, since the entries do not free them on
// destruction. erase returns the next iterator, so the loops advance only when an entry stays.
void GpuCache::Sweep() {
    for (auto it = meshes_.begin(); it != meshes_.end();) {
        if (it->second.owner.expired()) {
            glDeleteVertexArrays(1, &it->second.gpu.vao);
            glDeleteBuffers(1, &it->second.gpu.vbo);
            glDeleteBuffers(1, &it->second.gpu.ibo);
            it = meshes_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = textures_.begin(); it != textures_.end();) {
        if (it->second.owner.expired()) {
            if (it->second.owned && it->second.id) glDeleteTextures(1, &it->second.id);
            it = textures_.erase(it);
        } else {
            ++it;
        }
    }
    for (auto it = targets_.begin(); it != targets_.end();) {
        if (it->second.owner.expired()) {
            FreeTarget(it->second.target);
            it = targets_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine::detail
