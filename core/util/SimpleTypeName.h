#pragma once
// The simple type name of a singleton kind ("AudioManager" for Managers::AudioManager): part of
// the name of the object a singleton creates and of its warnings. Each singleton class states it
// as `static constexpr std::string_view SimpleName = "AudioManager";`, so the name is exactly the
// one the game uses, whatever the compiler's type names look like.

#include <concepts>
#include <string_view>

namespace Utilities {

template <class T>
concept HasSimpleName = requires {
    { T::SimpleName } -> std::convertible_to<std::string_view>;
};

template <class T>
constexpr std::string_view SimpleTypeName() {
    static_assert(HasSimpleName<T>,
                  "a singleton class must declare static constexpr std::string_view SimpleName");
    return T::SimpleName;
}

}  // namespace Utilities
