/*
 * Reads a flat JSON object of texts into a map, all or nothing: an unreadable file, invalid JSON,
 * a root that is not an object or one member that is not a string makes the whole read return
 * nullopt.
 */
#include "engine/platform/Settings.h"

#include "engine/platform/Files.h"

#include <nlohmann/json.hpp>

namespace engine::settings {
namespace {

// Returns nullopt so that a caller can report and leave in one statement; a null error pointer
// drops the text.
std::optional<Strings> Fail(std::string* error, std::string text) {
    if (error) *error = std::move(text);
    return std::nullopt;
}

}  // namespace

std::optional<Strings> ReadStrings(const std::string& path, std::string* error) {
    auto text = files::ReadAllText(path);
    if (!text) return Fail(error, "cannot read settings file '" + path + "'");
    // With exceptions off, a syntax error comes back as a discarded value, so that test has to
    // come first.
    auto json = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
    if (json.is_discarded()) return Fail(error, "settings file '" + path + "' is not valid JSON");
    if (!json.is_object()) return Fail(error, "settings file '" + path + "' is not a JSON object");
    Strings out;
    for (const auto& [key, value] : json.items()) {
        if (!value.is_string()) {
            return Fail(error, "settings file '" + path + "': member '" + key + "' is not a text");
        }
        out.emplace(key, value.get<std::string>());
    }
    return out;
}

std::string PathOf(const std::string& contentRoot, const std::string& name) {
    return files::Combine(files::Combine(contentRoot, "settings"), name);
}

}  // namespace engine::settings
