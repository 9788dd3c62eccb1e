#pragma once
// Private: what the renderer keeps on the GPU, keyed by the engine object it came from.
//
// Meshes, textures and render textures live in shared ownership in the engine, so each entry
// keeps a weak handle: an entry whose object is gone (or whose address now belongs to another
// object) is made again, and Sweep drops the dead ones. Versions tell when to upload again.
// Sprites are assets that live for the process, so their entries are kept as they are.

#include <memory>
#include <set>
#include <string>
#include <unordered_map>

#include "window/gl/Gl.h"

namespace engine {
class Mesh;
class Texture;
class RenderTexture;
class Sprite;
}  // namespace engine

namespace engine::detail {

struct GpuMesh {
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint ibo = 0;
    GLsizei indexCount = 0;
};

struct GpuTarget {
    GLuint fbo = 0;
    GLuint color = 0;
    GLuint depthStencil = 0;
    int width = 0;
    int height = 0;
};

// Makes (or resizes) a colour texture with a depth and stencil buffer. False when the driver
// refuses the combination.
bool MakeTarget(GpuTarget& target, int width, int height);
void FreeTarget(GpuTarget& target);

class GpuCache {
public:
    GpuCache();
    ~GpuCache();
    GpuCache(const GpuCache&) = delete;
    GpuCache& operator=(const GpuCache&) = delete;

    // Uploaded on first use and after every change; nullptr for a mesh without triangles.
    const GpuMesh* MeshFor(const Mesh& mesh);
    // The texture to sample for TEXTURE: its pixels, its named picture from content (textures/,
    // then sprites/), a render texture's picture, or the placeholder (logged once per name).
    GLuint TextureFor(const Texture& texture);
    // The target a camera draws into; its size follows the render texture.
    GpuTarget* TargetFor(RenderTexture& texture);
    GLuint SpriteTexture(const Sprite& sprite);

    GLuint white() const { return white_; }
    // Magenta and black checks: a picture that was asked for and is not there.
    GLuint placeholder() const { return placeholder_; }

    // Drops the entries of engine objects that are gone.
    void Sweep();

private:
    struct MeshEntry {
        std::weak_ptr<const Mesh> owner;
        std::uint64_t version = 0;
        GpuMesh gpu;
    };
    struct TextureEntry {
        std::weak_ptr<const Texture> owner;
        std::uint64_t version = 0;
        GLuint id = 0;
        bool owned = true;
    };
    struct TargetEntry {
        std::weak_ptr<const Texture> owner;
        GpuTarget target;
    };

    void Upload(MeshEntry& entry, const Mesh& mesh);
    GLuint UploadTexture(const Texture& texture, GLuint reuse);
    GLuint NamedPicture(const Texture& texture, GLuint reuse);

    std::unordered_map<const Mesh*, MeshEntry> meshes_;
    std::unordered_map<const Texture*, TextureEntry> textures_;
    std::unordered_map<const Texture*, TargetEntry> targets_;
    std::unordered_map<const Sprite*, GLuint> sprites_;
    std::set<std::string> reported_;
    GLuint white_ = 0;
    GLuint placeholder_ = 0;
};

// A 2D texture from RGBA pixels (rows from the bottom left), clamped and filtered bilinearly
// unless told otherwise.
GLuint MakeTexture(int width, int height, const void* rgba, bool repeat = false, bool smooth = true,
                   GLuint reuse = 0);

}  // namespace engine::detail
