// Materials by name: content/materials/<name>.json read through the named-asset cache.

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>

#include "data/JsonText.h"
#include "engine/data/Assets.h"
#include "engine/data/Content.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "render/AssetLoaders.h"

namespace engine {

namespace {

using Json = nlohmann::json;

// Reads one material description, failing with the JSON path of the first bad value.
class MaterialReader {
public:
    // Values go straight into the material as they are read, so a failed read leaves it partly
    // filled. The view passed as where must outlive the reader.
    MaterialReader(Material& material, std::string_view where) : material_(material), where_(where) {}

    bool Read(const Json& doc) {
        if (!doc.is_object()) return Fail("/", "a material file is an object");
        // This JSON type iterates its members sorted by key, not in file order. So "mainTexture"
        // is applied before "textures", and an entry for the same slot in the latter wins; the
        // first bad value reported is also the first by key.
        for (auto it = doc.begin(); it != doc.end(); ++it) {
            const std::string path = "/" + it.key();
            if (!Member(it.key(), *it, path)) return false;
        }
        return true;
    }

    const std::string& error() const { return error_; }

private:
    // Matches one top-level member to its setter and checks the type before converting. Members
    // left out of the file keep what the new material started with.
    bool Member(const std::string& key, const Json& v, const std::string& path) {
        if (key == "shader") {
            if (!v.is_string()) return Fail(path, "expected a shader name");
            material_.set_shader(v.get<std::string>());
        } else if (key == "renderQueue") {
            int queue = 0;
            // A number written with a fraction, such as 2.0, is not an integer to the parser and
            // fails here.
            if (!v.is_number_integer()) return Fail(path, "expected an integer");
            if (!JsonToInteger(v, queue)) return Fail(path, "integer " + v.dump() + " is out of range");
            material_.set_renderQueue(queue);
        } else if (key == "color") {
            Color c;
            if (!ReadColor(v, path, c)) return false;
            material_.set_color(c);
        } else if (key == "mainTexture") {
            if (!v.is_string()) return Fail(path, "expected a texture name");
            material_.SetTexture(Material::kMainTex, v.get<std::string>());
        } else if (key == "mainTextureOffset" || key == "mainTextureScale") {
            Vector2 xy;
            if (!ReadVector2(v, path, xy)) return false;
            if (key == "mainTextureOffset") material_.set_mainTextureOffset(xy);
            else material_.set_mainTextureScale(xy);
        } else if (key == "floats" || key == "colors" || key == "vectors" || key == "textures") {
            return Table(key, v, path);
        } else {
            // Unknown members are an error, so a misspelled name is reported instead of being
            // silently ignored.
            return Fail(path, "unknown member '" + key + "' of a material file");
        }
        return true;
    }

    // Reads one of the four property tables. Property names are free and go to the material as
    // written, so only the values are checked.
    bool Table(const std::string& kind, const Json& table, const std::string& path) {
        if (!table.is_object()) return Fail(path, "expected an object of properties by name");
        for (auto it = table.begin(); it != table.end(); ++it) {
            // Adds the property to the path, so a bad entry is reported as, for example,
            // "/floats/_Gloss".
            const std::string at = path + "/" + it.key();
            const Json& v = *it;
            if (kind == "floats") {
                float f = 0;
                if (!ReadFloat(v, at, f)) return false;
                material_.SetFloat(it.key(), f);
            } else if (kind == "colors") {
                Color c;
                if (!ReadColor(v, at, c)) return false;
                material_.SetColor(it.key(), c);
            } else if (kind == "vectors") {
                float f[4] = {0, 0, 0, 0};
                if (!ReadFloats(v, at, f, 4)) return false;
                material_.SetVector(it.key(), {f[0], f[1], f[2], f[3]});
            } else {
                if (!v.is_string()) return Fail(at, "expected a texture name");
                material_.SetTexture(it.key(), v.get<std::string>());
            }
        }
        return true;
    }

    bool ReadFloat(const Json& v, const std::string& path, float& out) {
        // Whole numbers pass as well, so 1 and 1.0 are both accepted.
        if (!v.is_number()) return Fail(path, "expected a number");
        if (!JsonToFloat(v, out)) return Fail(path, "number " + v.dump() + " is out of range for a float");
        return true;
    }

    // The length has to match exactly. A failing element adds its index to the path, as in
    // "/vectors/_Wind/2", and elements before it are already written to out.
    bool ReadFloats(const Json& v, const std::string& path, float* out, std::size_t n) {
        if (!v.is_array() || v.size() != n) return Fail(path, "expected an array of " + std::to_string(n) + " numbers");
        for (std::size_t i = 0; i < n; ++i) {
            if (!ReadFloat(v[i], path + "/" + std::to_string(i), out[i])) return false;
        }
        return true;
    }

    bool ReadVector2(const Json& v, const std::string& path, Vector2& out) {
        float f[2];
        // The local array keeps out untouched unless both numbers are good.
        if (!ReadFloats(v, path, f, 2)) return false;
        out = {f[0], f[1]};
        return true;
    }

    // [r, g, b] or [r, g, b, a] in 0..1, or "#RRGGBB" / "#RRGGBBAA", as everywhere in content.
    bool ReadColor(const Json& v, const std::string& path, Color& out) {
        if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
            // Alpha starts at 1, so three components give an opaque colour. Numbers from an array
            // are taken as they are, without clamping to 0..1.
            float f[4] = {0, 0, 0, 1};
            for (std::size_t i = 0; i < v.size(); ++i) {
                if (!ReadFloat(v[i], path + "/" + std::to_string(i), f[i])) return false;
            }
            out = Color(f[0], f[1], f[2], f[3]);
            return true;
        }
        if (v.is_string()) {
            const std::string s = v.get<std::string>();
            // The length test comes first, so an empty string never has its first character read.
            if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return Fail(path, "colour '" + s + "' is not #RRGGBB or #RRGGBBAA");
            float f[4] = {0, 0, 0, 1};
            // Each pass takes two digits after the '#': 7 characters give three components and 9
            // give four, so the short form keeps alpha at 1.
            for (std::size_t i = 0; i * 2 + 1 < s.size(); ++i) {
                const int hi = HexDigit(s[1 + i * 2]), lo = HexDigit(s[2 + i * 2]);
                if (hi < 0 || lo < 0) return Fail(path, "colour '" + s + "' has a non-hex digit");
                // Maps 0..255 onto 0..1: in "#FF8000" the pairs are 255, 128 and 0, giving 1,
                // about 0.502 and 0.
                f[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
            }
            out = Color(f[0], f[1], f[2], f[3]);
            return true;
        }
        return Fail(path, "expected a colour [r, g, b, a] or \"#RRGGBB\"");
    }

    // Returns -1 for a character that is no hex digit, which the caller must test before combining
    // the two halves.
    static int HexDigit(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }

    // Returns false so that a check can report and leave in one statement. The text joins the
    // source, the path inside it and the reason, as in "x.json: /color: expected ...".
    bool Fail(const std::string& path, const std::string& message) {
        error_ = std::string(where_) + ": " + path + ": " + message;
        return false;
    }

    Material& material_;
    std::string_view where_;
    std::string error_;
};

}  // namespace

// Parses the text, then fills a new material that starts with the default shader. On failure it
// returns null and the half-filled material is dropped, so callers never see a partial one; error
// may be null.
std::shared_ptr<Material> Materials::FromJson(std::string_view text, std::string name, std::string_view where,
                                              std::string* error) {
    Json doc;
    std::string message;
    if (!ParseJsonText(text, where, doc, message)) {
        if (error) *error = std::move(message);
        return nullptr;
    }
    auto material = Material::Create(Material::kDefaultShader, std::move(name));
    MaterialReader reader(*material, where);
    const bool ok = GuardJsonWalk(where, message, [&] {
        if (reader.Read(doc)) return true;
        // The reader's text is copied into message because that is the variable handed to the
        // caller below, whichever step failed.
        message = reader.error();
        return false;
    });
    if (!ok) {
        if (error) *error = std::move(message);
        return nullptr;
    }
    return material;
}

// An empty name gives null without a lookup. Get and Find differ only in the flag passed to
// LoadErased, and both return a plain pointer that carries no ownership.
Material* Materials::Get(std::string_view name) {
    if (name.empty()) return nullptr;
    // The loaders have to be registered before the lookup; repeated calls cost next to nothing.
    detail::InstallRenderAssetLoaders();
    // The cast from void is valid because the request names the Material type and its loader
    // stores exactly that type.
    return static_cast<Material*>(Assets::LoadErased(name, typeid(Material), true));
}

Material* Materials::Find(std::string_view name) {
    if (name.empty()) return nullptr;
    detail::InstallRenderAssetLoaders();
    return static_cast<Material*>(Assets::LoadErased(name, typeid(Material), false));
}

std::vector<std::string> Materials::List() { return Content::ListJson("materials"); }

}  // namespace engine
