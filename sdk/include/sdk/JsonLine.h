#pragma once
// One services-log line under construction (Journal.h), and the two text helpers every line and
// log message uses: JSON quoting and the masked form of a secret.

#include <cstdint>
#include <string>
#include <string_view>

#include "sdk/JsonArray.h"

namespace sdk {

// One line under construction. Members are written in the order added; a repeated name is
// written twice (JSON readers keep the last).
class JsonLine {
public:
    JsonLine& Add(std::string_view name, std::string_view value);
    JsonLine& Add(std::string_view name, const char* value) { return Add(name, std::string_view(value)); }
    JsonLine& Add(std::string_view name, double value);
    JsonLine& Add(std::string_view name, std::int64_t value);
    JsonLine& Add(std::string_view name, int value) { return Add(name, static_cast<std::int64_t>(value)); }
    JsonLine& Add(std::string_view name, bool value);
    // A value that must not be readable: written as "redacted(<length>)".
    JsonLine& AddSecret(std::string_view name, std::string_view secret);
    // A nested object or array already written as JSON text (from another JsonLine or
    // JsonArray): inserted as it is.
    JsonLine& AddRaw(std::string_view name, std::string_view json);
    // The object's text, without a line break.
    std::string str() const;
    bool empty() const { return body_.empty(); }

private:
    void Name(std::string_view name);
    std::string body_;
};

// TEXT as a JSON string literal, quotes included; control characters, quotes and backslashes
// escaped, invalid UTF-8 bytes replaced by U+FFFD so the line stays valid JSON.
std::string JsonQuote(std::string_view text);
// The masked form AddSecret writes: "redacted(<length>)". Also for log lines that must name a
// secret's presence without its value.
std::string Redacted(std::string_view secret);

}  // namespace sdk
