// The shared JSON parse entry of the engine's loaders.

#include "data/JsonText.h"

namespace engine {

bool ParseJsonText(std::string_view text, std::string_view where, nlohmann::json& out, std::string& error) {
    try {
        out = nlohmann::json::parse(text);
        return true;
    } catch (const nlohmann::json::exception& e) {
        out = nullptr;
        error = std::string(where) + ": malformed JSON: " + e.what();
        return false;
    }
}

}  // namespace engine
