// Plain value types of the scene graph: points, sizes, rectangles, colours and
// 2D affine transforms, all in design units (origin bottom-left, y up).
//
//   Vec2        point or vector: + - * /, length, distance, dot.
//   Size        width × height.
//   Rect        origin + size: getMinX..getMaxY, containsPoint, intersectsRect,
//               unionWithRect, intersection.
//   Color3B/4B  8-bit colours; Color4F floats in 0..1.
//   AffineTransform  a b c d tx ty: x' = a·x + c·y + tx, y' = b·x + d·y + ty;
//               concat, invert, applyToPoint, applyToRect (bounding box).
//
// No dependency beyond the standard library; every type is a trivially copyable value.
#pragma once

#include <cmath>
#include <cstdint>

namespace eng {

struct Vec2 {
    float x = 0, y = 0;
    constexpr Vec2() = default;
    constexpr Vec2(float px, float py) : x(px), y(py) {}
    constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(const Vec2& o) { x += o.x; y += o.y; return *this; }
    Vec2& operator-=(const Vec2& o) { x -= o.x; y -= o.y; return *this; }
    Vec2& operator*=(float s) { x *= s; y *= s; return *this; }
    constexpr bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
    constexpr bool operator!=(const Vec2& o) const { return !(*this == o); }
    /// Euclidean length.
    float length() const { return std::sqrt(x * x + y * y); }
    /// Distance to another point.
    float distance(const Vec2& o) const { return (*this - o).length(); }
    constexpr float dot(const Vec2& o) const { return x * o.x + y * o.y; }
    /// True when both coordinates differ by at most eps.
    bool fuzzyEquals(const Vec2& o, float eps) const {
        return std::fabs(x - o.x) <= eps && std::fabs(y - o.y) <= eps;
    }
    static const Vec2 ZERO;
    static const Vec2 ANCHOR_MIDDLE;
    static const Vec2 ANCHOR_BOTTOM_LEFT;
};
using Point = Vec2;

struct Size {
    float width = 0, height = 0;
    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr Size operator*(float s) const { return {width * s, height * s}; }
    constexpr Size operator/(float s) const { return {width / s, height / s}; }
    constexpr bool operator==(const Size& o) const { return width == o.width && height == o.height; }
    constexpr bool operator!=(const Size& o) const { return !(*this == o); }
    static const Size ZERO;
};

struct Rect {
    Vec2 origin;
    Size size;
    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}
    constexpr float getMinX() const { return origin.x; }
    constexpr float getMaxX() const { return origin.x + size.width; }
    constexpr float getMidX() const { return origin.x + size.width / 2; }
    constexpr float getMinY() const { return origin.y; }
    constexpr float getMaxY() const { return origin.y + size.height; }
    constexpr float getMidY() const { return origin.y + size.height / 2; }
    /// Inclusive on all four edges.
    constexpr bool containsPoint(const Vec2& p) const {
        return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
    }
    /// True when the two rectangles overlap or touch.
    constexpr bool intersectsRect(const Rect& r) const {
        return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
                 r.getMaxY() < getMinY());
    }
    /// The overlap of two rectangles; a zero-size rect at the nearer corner when disjoint.
    Rect intersection(const Rect& r) const;
    /// Smallest rectangle holding both.
    Rect unionWithRect(const Rect& r) const;
    constexpr bool equals(const Rect& r) const { return origin == r.origin && size == r.size; }
    constexpr bool operator==(const Rect& r) const { return equals(r); }
    static const Rect ZERO;
};

struct Color3B {
    std::uint8_t r = 255, g = 255, b = 255;
    constexpr Color3B() = default;
    constexpr Color3B(std::uint8_t pr, std::uint8_t pg, std::uint8_t pb) : r(pr), g(pg), b(pb) {}
    constexpr bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
    constexpr bool operator!=(const Color3B& o) const { return !(*this == o); }
    static const Color3B WHITE, BLACK, RED, GREEN, BLUE, YELLOW, GRAY;
};

struct Color4B {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr Color4B() = default;
    constexpr Color4B(std::uint8_t pr, std::uint8_t pg, std::uint8_t pb, std::uint8_t pa)
        : r(pr), g(pg), b(pb), a(pa) {}
    constexpr Color4B(const Color3B& c, std::uint8_t pa) : r(c.r), g(c.g), b(c.b), a(pa) {}
    constexpr bool operator==(const Color4B& o) const {
        return r == o.r && g == o.g && b == o.b && a == o.a;
    }
    constexpr bool operator!=(const Color4B& o) const { return !(*this == o); }
    static const Color4B WHITE, BLACK, TRANSPARENT;
};

struct Color4F {
    float r = 1, g = 1, b = 1, a = 1;
    constexpr Color4F() = default;
    constexpr Color4F(float pr, float pg, float pb, float pa) : r(pr), g(pg), b(pb), a(pa) {}
    /// Channels clamped to 0..1 and rounded to bytes.
    Color4B toColor4B() const;
};

/// How a drawn piece mixes with what is below it.
enum class BlendMode : std::uint8_t { Alpha, Additive, None };

struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    /// Applies this transform to a point.
    constexpr Vec2 apply(const Vec2& p) const {
        return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty};
    }
    /// Bounding box of the transformed rectangle.
    Rect apply(const Rect& r) const;
    /// this ∘ then: the result first applies *this, then `then`.
    AffineTransform concat(const AffineTransform& then) const;
    /// The inverse; the identity when the transform is singular.
    AffineTransform invert() const;
    /// True when there is no rotation or skew (b == c == 0).
    constexpr bool isAxisAligned() const { return b == 0 && c == 0; }
    static const AffineTransform IDENTITY;
};

}  // namespace eng
