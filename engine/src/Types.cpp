// Constants and the non-inline operations of the value types.
// Depends on nothing but the standard library.
#include "engine/Types.h"

#include <algorithm>

namespace eng {

// Defines the shared constants and the longer arithmetic of the geometry and colour types. The
// operations keep no state and return new values, so they can be chained freely. The transform
// code uses one convention throughout: x becomes a*x + c*y + tx and y becomes b*x + d*y + ty.
const Vec2 Vec2::ZERO{0, 0};
const Vec2 Vec2::ANCHOR_MIDDLE{0.5f, 0.5f};
const Vec2 Vec2::ANCHOR_BOTTOM_LEFT{0, 0};
const Size Size::ZERO{0, 0};
const Rect Rect::ZERO{0, 0, 0, 0};
const Color3B Color3B::WHITE{255, 255, 255};
const Color3B Color3B::BLACK{0, 0, 0};
const Color3B Color3B::RED{255, 0, 0};
const Color3B Color3B::GREEN{0, 255, 0};
const Color3B Color3B::BLUE{0, 0, 255};
const Color3B Color3B::YELLOW{255, 255, 0};
const Color3B Color3B::GRAY{166, 166, 166};
const Color4B Color4B::WHITE{255, 255, 255, 255};
const Color4B Color4B::BLACK{0, 0, 0, 255};
const Color4B Color4B::TRANSPARENT{0, 0, 0, 0};
const AffineTransform AffineTransform::IDENTITY{};

// Spans 0 to 10 and 6 to 20 meet from 6 with width 4. Spans 0 to 10 and 15 to 20 would give -5, so
// the width is held at 0; rects that don't meet yield an empty side, not a negative one.
Rect Rect::intersection(const Rect& r) const {
    float x0 = std::max(getMinX(), r.getMinX());
    float y0 = std::max(getMinY(), r.getMinY());
    float x1 = std::min(getMaxX(), r.getMaxX());
    float y1 = std::min(getMaxY(), r.getMaxY());
    return Rect(x0, y0, std::max(0.f, x1 - x0), std::max(0.f, y1 - y0));
}

// An empty rect still counts by its position: a union with Rect::ZERO stretches the result to the
// origin.
Rect Rect::unionWithRect(const Rect& r) const {
    float x0 = std::min(getMinX(), r.getMinX());
    float y0 = std::min(getMinY(), r.getMinY());
    float x1 = std::max(getMaxX(), r.getMaxX());
    float y1 = std::max(getMaxY(), r.getMaxY());
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

static std::uint8_t toByte(float v) {
    // Adding 0.5 before the cast rounds to the nearest byte: 0.5 gives 128, and 1 gives 255.5, cut
    // to 255.
    return static_cast<std::uint8_t>((v > 0 ? std::min(v, 1.f) : 0.f) * 255.f + 0.5f);  // NaN gives 0
}

Color4B Color4F::toColor4B() const { return Color4B(toByte(r), toByte(g), toByte(b), toByte(a)); }

// Gives the upright box around the transformed rect. All four corners are needed because a
// rotation can make any of them the outermost: a unit square turned by 45 degrees needs a box
// about 1.41 wide.
Rect AffineTransform::apply(const Rect& r) const {
    Vec2 p[4] = {apply(Vec2(r.getMinX(), r.getMinY())), apply(Vec2(r.getMaxX(), r.getMinY())),
                 apply(Vec2(r.getMinX(), r.getMaxY())), apply(Vec2(r.getMaxX(), r.getMaxY()))};
    // Starts from a real corner, since starting from zero would pull the origin into the box.
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (const Vec2& q : p) {
        x0 = std::min(x0, q.x);
        x1 = std::max(x1, q.x);
        y0 = std::min(y0, q.y);
        y1 = std::max(y1, q.y);
    }
    return Rect(x0, y0, x1 - x0, y1 - y0);
}

// Applies this transform first and t second. Scaling by 2 and then moving by 10 takes x to 2x +
// 10; the other order gives 2x + 20.
AffineTransform AffineTransform::concat(const AffineTransform& t) const {
    return {a * t.a + b * t.c,         a * t.b + b * t.d,         c * t.a + d * t.c,
            c * t.b + d * t.d,         tx * t.a + ty * t.c + t.tx, tx * t.b + ty * t.d + t.ty};
}

AffineTransform AffineTransform::invert() const {
    float det = a * d - b * c;
    // A transform that flattens the plane, such as a scale of 0, has no inverse. Callers get the
    // identity and no other sign of it.
    if (det == 0) return IDENTITY;
    float k = 1 / det;
    return {k * d, -k * b, -k * c, k * a, k * (c * ty - d * tx), k * (b * tx - a * ty)};
}

}  // namespace eng
