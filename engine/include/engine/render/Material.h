#pragma once
// Materials: a shader name, a render queue and named properties (floats, colours, vectors,
// textures with their offset and scale) that a renderer reads when it draws.
//
// Shaders are names the window's renderer knows: "Lit" (the default: colour and main texture
// lit by the main light and the ambient light), "Unlit", "Transparent" (lit, blended by alpha),
// "Sky" (drawn behind everything), "Particles/Additive" and "Particles/Alpha"; any other name
// draws as "Lit", so materials game code makes by a shader name of its own still show.
//
// Properties are open: setting one under any name adds it, and the renderer uses the ones it
// knows. Getting one that was never set answers a neutral value (0, clear, zero vector, no
// texture, offset zero and scale one) without a log line, so per-frame code stays quiet. The main
// colour is "_Color" and the main texture "_MainTex"; "_BaseColor" and "_BaseMap" are other
// spellings of the same two slots, so code written against either naming draws the same.
//
// Ownership. Materials live in shared ownership, like textures: make them with Create or
// Instantiate, or get them by name from content (Materials::Get); renderers share ownership of
// what they hold. A material named in content is shared by everything that names it, so changing
// it (the sky's texture offset, a skin's texture) shows everywhere; a renderer's `material()`
// gives it an instance of its own first (Renderer.h).
//
// Content: content/materials/<name>.json, the name being the path below materials/ without
// ".json" ("Sky/Day"):
//   {"shader": "Lit", "color": [r, g, b, a] | "#RRGGBB[AA]", "mainTexture": "Sky/Day",
//    "mainTextureOffset": [x, y], "mainTextureScale": [x, y], "renderQueue": 2000,
//    "floats": {"_Smoothness": 0.2}, "colors": {"_EmissionColor": [1, 0.5, 0]},
//    "vectors": {"_Wind": [x, y, z, w]}, "textures": {"_BumpMap": "Rock/Normal"}}
// Every member is optional; an unknown member or a value of the wrong form is an error naming the
// file and the JSON path. Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class Texture;

class Material : public std::enable_shared_from_this<Material> {
    struct PassKey {};

public:
    static constexpr std::string_view kDefaultShader = "Lit";
    static constexpr std::string_view kColor = "_Color";
    static constexpr std::string_view kMainTex = "_MainTex";
    // Render queues: lower draws first; 2000 solid geometry, 2450 alpha-tested, 3000 transparent.
    static constexpr int kGeometryQueue = 2000;
    static constexpr int kTransparentQueue = 3000;

    struct TextureSlot {
        std::shared_ptr<Texture> texture;
        Vector2 offset{0.0f, 0.0f};
        Vector2 scale{1.0f, 1.0f};
    };

    // A new material: white main colour, no texture, the geometry queue.
    static std::shared_ptr<Material> Create(std::string_view shaderName = kDefaultShader, std::string name = "");
    // A copy of SOURCE (shader, queue, every property) named SOURCE's name + " (Instance)".
    static std::shared_ptr<Material> Instantiate(const Material& source);
    Material(PassKey, std::string shaderName, std::string name);
    Material(const Material&) = delete;
    Material& operator=(const Material&) = delete;

    const std::string& name() const { return name_; }
    void set_name(std::string name) { name_ = std::move(name); }
    const std::string& shader() const { return shader_; }
    void set_shader(std::string shaderName);
    int renderQueue() const { return renderQueue_; }
    void set_renderQueue(int queue);

    // The main colour and texture ("_Color", "_MainTex").
    Color color() const { return GetColor(kColor); }
    void set_color(const Color& c) { SetColor(kColor, c); }
    Texture* mainTexture() const { return GetTexture(kMainTex); }
    void set_mainTexture(Texture* texture) { SetTexture(kMainTex, texture); }
    Vector2 mainTextureOffset() const { return GetTextureOffset(kMainTex); }
    void set_mainTextureOffset(const Vector2& offset) { SetTextureOffset(kMainTex, offset); }
    Vector2 mainTextureScale() const { return GetTextureScale(kMainTex); }
    void set_mainTextureScale(const Vector2& scale) { SetTextureScale(kMainTex, scale); }

    // Properties by name (see the header comment for unset ones). A texture must live in shared
    // ownership (Texture.h); another one is refused with an error line. SetTexture with a name
    // resolves it through Textures::Get ("" clears the slot's texture).
    void SetFloat(std::string_view property, float value);
    float GetFloat(std::string_view property) const;
    void SetInt(std::string_view property, int value) { SetFloat(property, static_cast<float>(value)); }
    int GetInt(std::string_view property) const;
    void SetColor(std::string_view property, const Color& value);
    Color GetColor(std::string_view property) const;
    void SetVector(std::string_view property, const Vector4& value);
    Vector4 GetVector(std::string_view property) const;
    void SetTexture(std::string_view property, Texture* texture);
    void SetTexture(std::string_view property, std::string_view textureName);
    Texture* GetTexture(std::string_view property) const;
    // Offset and scale belong to the texture slot, set or not: the sky's offset can be scrolled
    // before any texture is assigned.
    void SetTextureOffset(std::string_view property, const Vector2& offset);
    Vector2 GetTextureOffset(std::string_view property) const;
    void SetTextureScale(std::string_view property, const Vector2& scale);
    Vector2 GetTextureScale(std::string_view property) const;
    // True when a property of that name was set (in any kind), and always for the main colour
    // and main texture, which every material has.
    bool HasProperty(std::string_view property) const;
    // Takes shader, queue and every property of OTHER (the name stays).
    void CopyPropertiesFromMaterial(const Material& other);

    // Everything a renderer draws from, by canonical property name.
    const std::map<std::string, float, std::less<>>& floats() const { return floats_; }
    const std::map<std::string, Color, std::less<>>& colors() const { return colors_; }
    const std::map<std::string, Vector4, std::less<>>& vectors() const { return vectors_; }
    const std::map<std::string, TextureSlot, std::less<>>& textures() const { return textures_; }

    // Grows with every change, so a renderer can cache what it derived from the material.
    std::uint64_t version() const { return version_; }

private:
    TextureSlot& Slot(std::string_view property);
    const TextureSlot* FindSlot(std::string_view property) const;
    void Touch() { ++version_; }

    std::string name_;
    std::string shader_;
    int renderQueue_ = kGeometryQueue;
    std::map<std::string, float, std::less<>> floats_;
    std::map<std::string, Color, std::less<>> colors_;
    std::map<std::string, Vector4, std::less<>> vectors_;
    std::map<std::string, TextureSlot, std::less<>> textures_;
    std::uint64_t version_ = 1;
};

class Materials {
public:
    // The material content/materials/NAME.json describes, loaded once per content root and kept
    // for the process (the pointer never dangles). nullptr after an error line naming the file
    // when it is missing or malformed (a failed name is not retried).
    static Material* Get(std::string_view name);
    // The same without the error line.
    static Material* Find(std::string_view name);
    // Names of every material file, sorted.
    static std::vector<std::string> List();
    // A material from the JSON form above (for the loader and tests); nullptr with ERROR set
    // ("<where>: /json/path: message") when the text is malformed.
    static std::shared_ptr<Material> FromJson(std::string_view text, std::string name, std::string_view where,
                                              std::string* error);
};

}  // namespace engine
