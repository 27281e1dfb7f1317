// Small vector maths for the pictures traced pixel by pixel.
#pragma once

#include <algorithm>
#include <cmath>

namespace picturegen {

struct Vec3 {
    float x = 0.f, y = 0.f, z = 0.f;
};

inline Vec3 operator+(Vec3 a, Vec3 b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
inline Vec3 operator-(Vec3 a, Vec3 b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
inline Vec3 operator*(Vec3 a, float s)
{
    return {a.x * s, a.y * s, a.z * s};
}
// Multiplies channel by channel, as when one colour tints another; the scalar product is dot().
inline Vec3 operator*(Vec3 a, Vec3 b)
{
    return {a.x * b.x, a.y * b.y, a.z * b.z};
}
inline float dot(Vec3 a, Vec3 b)
{
    return a.x * b.x + a.y * b.y + a.z * b.z;
}
inline Vec3 cross(Vec3 a, Vec3 b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
// A zero vector comes back unchanged, which avoids a division by zero, so callers cannot count on
// unit length for such input.
inline Vec3 normalize(Vec3 a)
{
    const float len = std::sqrt(dot(a, a));
    return len > 0.f ? a * (1.f / len) : a;
}
inline Vec3 mix(Vec3 a, Vec3 b, float t)
{
    return a + (b - a) * t;
}
inline float mixf(float a, float b, float t)
{
    return a + (b - a) * t;
}
inline float clamp01(float v)
{
    return std::clamp(v, 0.f, 1.f);
}
inline float sq(float v)
{
    return v * v;
}
// With e0 above e1 the curve falls instead of rising: smoothstep(1.95, 1.91, v) gives 0 at 1.95,
// 0.5 at 1.93 and 1 at 1.91. The two edges must differ, since their distance is the divisor.
inline float smoothstep(float e0, float e1, float v)
{
    const float t = clamp01((v - e0) / (e1 - e0));
    return t * t * (3.f - 2.f * t);
}

// Takes 0xRRGGBB to 0..1 per channel, so 0x3c3c9a becomes about (0.24, 0.24, 0.60).
inline Vec3 rgb(unsigned hex)
{
    return {float((hex >> 16) & 255u) / 255.f, float((hex >> 8) & 255u) / 255.f, float(hex & 255u) / 255.f};
}

struct Mat3 {
    Vec3 r0{1.f, 0.f, 0.f}, r1{0.f, 1.f, 0.f}, r2{0.f, 0.f, 1.f};

    Vec3 apply(Vec3 v) const { return {dot(r0, v), dot(r1, v), dot(r2, v)}; }
    // For a pure rotation this is also the inverse.
    Mat3 transposed() const { return {{r0.x, r1.x, r2.x}, {r0.y, r1.y, r2.y}, {r0.z, r1.z, r2.z}}; }
    // Transposing o turns its columns into rows, so each entry is one dot(). The right-hand matrix
    // acts first: (a * b).apply(v) equals a.apply(b.apply(v)), up to rounding.
    Mat3 operator*(const Mat3& o) const
    {
        const Mat3 t = o.transposed();
        return {{dot(r0, t.r0), dot(r0, t.r1), dot(r0, t.r2)},
                {dot(r1, t.r0), dot(r1, t.r1), dot(r1, t.r2)},
                {dot(r2, t.r0), dot(r2, t.r1), dot(r2, t.r2)}};
    }
    static Mat3 rotX(float a)
    {
        const float c = std::cos(a), s = std::sin(a);
        return {{1.f, 0.f, 0.f}, {0.f, c, -s}, {0.f, s, c}};
    }
    static Mat3 rotY(float a)
    {
        const float c = std::cos(a), s = std::sin(a);
        return {{c, 0.f, s}, {0.f, 1.f, 0.f}, {-s, 0.f, c}};
    }
    static Mat3 rotZ(float a)
    {
        const float c = std::cos(a), s = std::sin(a);
        return {{c, -s, 0.f}, {s, c, 0.f}, {0.f, 0.f, 1.f}};
    }
};

}  // namespace picturegen
