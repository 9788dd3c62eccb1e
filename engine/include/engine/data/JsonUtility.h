#pragma once
// JsonUtility: plain registered records to and from JSON text, for data the game stores or
// receives (owned items, remote lists). Fields go through the registry, with the same value forms
// as content. Unlike content loading, unknown members are ignored (outside data may carry more than
// the game reads); malformed JSON and values of the wrong type fail with a message naming the JSON
// path, and OUT is then left unchanged.

#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>

#include "engine/core/Component.h"

namespace engine {

class JsonUtility {
public:
    template<class R>
        requires(!std::is_base_of_v<Component, R>)
    static std::string ToJson(const R& record, bool pretty = false) {
        return RecordToJson(&record, typeid(R), pretty);
    }
    // Members present in TEXT overwrite OUT's fields; the others keep their values.
    template<class R>
        requires(!std::is_base_of_v<Component, R>)
    static bool FromJson(std::string_view text, R& out, std::string* error = nullptr) {
        R scratch = out;
        if (!RecordFromJson(text, &scratch, typeid(R), error)) return false;
        out = std::move(scratch);
        return true;
    }

    // A component's serialized fields. References are written as paths from the component's tree
    // root (null when they point outside it) and read back against the same tree.
    static std::string ToJson(const Component& component, bool pretty = false);
    static bool FromJsonOverwrite(std::string_view text, Component& component, std::string* error = nullptr);

    static std::string RecordToJson(const void* record, std::type_index type, bool pretty);
    static bool RecordFromJson(std::string_view text, void* record, std::type_index type, std::string* error);
};

}  // namespace engine
