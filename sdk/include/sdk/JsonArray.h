#pragma once
// A JSON array under construction, for services-log members that are lists (JsonLine::AddRaw).

#include <string>
#include <string_view>

namespace sdk {

// A JSON array of values, for call arguments that are lists.
class JsonArray {
public:
    JsonArray& Add(std::string_view value);
    JsonArray& AddRaw(std::string_view json);
    std::string str() const;

private:
    std::string body_;
};

}  // namespace sdk
