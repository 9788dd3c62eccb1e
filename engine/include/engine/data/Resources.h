#pragma once
// Resources: templates by resource path. "LevelPrefabs/Level_1" is content/LevelPrefabs/Level_1.json
// under Content::Root(). Main thread only.

#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Template.h"

namespace engine {

class Resources {
public:
    // Parses and checks the template once and caches it for the life of the process. On failure
    // returns nullptr after an error log naming the file and the JSON path; the failure is
    // remembered (the file is not read again) and logged on every call. Templates named by the
    // template's TemplateRef fields and instances load with it.
    static const Template* LoadTemplate(std::string_view path);
    // The same, without logging: ERROR receives the message on failure.
    static const Template* TryLoadTemplate(std::string_view path, std::string* error);
    // True when content/<path>.json exists (it may still fail to load).
    static bool Exists(std::string_view path);
    // Resource paths of every template file below FOLDER ("" for all), sorted. Scenes, records and
    // settings are not templates and are left out.
    static std::vector<std::string> List(std::string_view folder = "");
};

}  // namespace engine
