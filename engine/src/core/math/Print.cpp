/*
 * Writes the math types to a stream as short readable text, each value with two decimals. The
 * tuple helper does the formatting, and the operators only choose the fields and their order;
 * colours and rectangles put a word in front, giving for example Rect(0.00, 0.00, 4.00, 3.00).
 */
#include <cstdio>
#include <ostream>

#include "engine/core/Math.h"

namespace engine {
namespace {

// "(a, b, c)" with two decimals each.
std::ostream& PrintTuple(std::ostream& os, std::initializer_list<float> values) {
    os << '(';
    bool first = true;
    for (float v : values) {
        char buf[64];
        // The largest float prints 39 digits, so with sign, point and decimals it fits in 64
        // bytes.
        std::snprintf(buf, sizeof buf, "%.2f", static_cast<double>(v));
        os << (first ? "" : ", ") << buf;
        first = false;
    }
    return os << ')';
}

}  // namespace

std::ostream& operator<<(std::ostream& os, const Vector2& v) { return PrintTuple(os, {v.x, v.y}); }
std::ostream& operator<<(std::ostream& os, const Vector3& v) { return PrintTuple(os, {v.x, v.y, v.z}); }
std::ostream& operator<<(std::ostream& os, const Vector4& v) { return PrintTuple(os, {v.x, v.y, v.z, v.w}); }
std::ostream& operator<<(std::ostream& os, const Quaternion& q) { return PrintTuple(os, {q.x, q.y, q.z, q.w}); }
std::ostream& operator<<(std::ostream& os, const Color& c) {
    os << "RGBA";
    return PrintTuple(os, {c.r, c.g, c.b, c.a});
}
std::ostream& operator<<(std::ostream& os, const Rect& r) {
    os << "Rect";
    return PrintTuple(os, {r.x, r.y, r.width, r.height});
}
std::ostream& operator<<(std::ostream& os, const Matrix4x4& m) {
    for (int r = 0; r < 4; ++r) {
        if (r > 0) os << ' ';
        PrintTuple(os, {m(r, 0), m(r, 1), m(r, 2), m(r, 3)});
    }
    return os;
}

}  // namespace engine
