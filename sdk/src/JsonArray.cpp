/*
 * Builds a JSON array as text; Add quotes a string, while AddRaw takes finished JSON without
 * checking it.
 */
#include "sdk/JsonArray.h"

#include "sdk/JsonLine.h"

namespace sdk {

JsonArray& JsonArray::Add(std::string_view value) { return AddRaw(JsonQuote(value)); }

JsonArray& JsonArray::AddRaw(std::string_view json) {
    if (!body_.empty()) body_ += ", ";
    body_ += json;
    return *this;
}

std::string JsonArray::str() const { return "[" + body_ + "]"; }

}  // namespace sdk
