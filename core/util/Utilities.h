#pragma once
// Small static helpers of the game.

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {
class Object;
}

namespace Utilities {

class Utilities {
public:
    Utilities() = delete;

    // Progress texts of the ad, analytics, application-state and game-manager code. Diagnostic
    // output is switched off in the game: this writes nothing.
    static void Print(const engine::Object* behavior, std::string_view message);

    // STR with every character other than an ASCII letter, digit or '_' replaced by '_', and a
    // '_' in front when the result starts with a digit: "9 lives!" -> "_9_lives_". A character
    // counts as the game's text counts it: one per code point, two for a code point beyond
    // U+FFFF; each malformed UTF-8 byte counts as one. An empty text stays empty.
    static std::string MakeSafeForCode(std::string_view str);

    // True when O is a list of some element type (a std::vector).
    template <class T>
    static constexpr bool IsGenericList(const T& /*o*/) {
        return IsVector<std::remove_cvref_t<T>>::value;
    }

private:
    template <class T>
    struct IsVector : std::false_type {};
    template <class X, class A>
    struct IsVector<std::vector<X, A>> : std::true_type {};
};

}  // namespace Utilities
