#pragma once
// Small settings files under content/settings/: one flat JSON object whose values are all texts,
// e.g. {"passPhrase": "..."}. Reading never throws; a missing file, malformed JSON, a value that
// is not a text or a nested object answers nullopt with the reason (file and member) in ERROR.

#include <map>
#include <optional>
#include <string>

namespace engine::settings {

using Strings = std::map<std::string, std::string>;

std::optional<Strings> ReadStrings(const std::string& path, std::string* error = nullptr);

// The settings file NAME (e.g. "store.json") of the content folder CONTENT_ROOT.
std::string PathOf(const std::string& contentRoot, const std::string& name);

}  // namespace engine::settings
