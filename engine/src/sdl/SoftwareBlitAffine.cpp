// Turned and stretched copies: quads placed onto the target, and the affine
// path for the turned ones. Texel positions step along a row in 16.16 fixed
// point from the piece's own edge, so a clip only chooses which of the whole
// piece's pixels land; each row visits only the pixels whose texel lies inside
// the piece, found by division, and blends only from its first texel that is
// not clear to its last.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <vector>

#include "SoftwareBlit.h"

namespace eng::softblit {

namespace {

std::int64_t floorDiv(std::int64_t a, std::int64_t b) {
    const std::int64_t q = a / b;
    return (a % b != 0 && ((a < 0) != (b < 0))) ? q - 1 : q;
}

std::int64_t ceilDiv(std::int64_t a, std::int64_t b) { return -floorDiv(-a, b); }

// Narrows [lo, hi] to the steps i at which start + i·step lies in [0, limit).
void keepInside(std::int64_t start, std::int64_t step, std::int64_t limit, std::int64_t& lo, std::int64_t& hi) {
    if (step == 0) {
        if (start < 0 || start >= limit) hi = lo - 1;
        return;
    }
    const std::int64_t a = step > 0 ? ceilDiv(-start, step) : ceilDiv(limit - 1 - start, step);
    const std::int64_t b = step > 0 ? floorDiv(limit - 1 - start, step) : floorDiv(-start, step);
    lo = std::max(lo, a);
    hi = std::min(hi, b);
}

constexpr double kOne = 65536.0;  // 16.16 fixed point
// A step must fit 32 bits (no picture is 16384 texels a pixel), a row's start the
// 64-bit arithmetic of its span; beyond, nothing is drawn.
constexpr double kStepLimit = 1u << 30, kStartLimit = 1ull << 52;

bool fits(double v, double limit) { return std::isfinite(v) && std::fabs(v) < limit; }
}  // namespace

void blendAffine(const SDL_Surface* src, const SDL_Rect& from, SDL_Surface* dst, const float m[6],
                 const SDL_Rect& box, const SDL_Rect& clip, const Modulation& mod) {
    SDL_Rect bounds{0, 0, dst->w, dst->h}, visible, area;
    if (!holds(src, from) || from.w == 0 || from.h == 0 || !SDL_IntersectRect(&bounds, &clip, &visible) ||
        !SDL_IntersectRect(&box, &visible, &area))
        return;
    const double du = m[0] * kOne, dv = m[1] * kOne;
    if (!fits(du, kStepLimit) || !fits(dv, kStepLimit)) return;  // NaN too
    const bool plain = !mod.additive && mod.r == 255 && mod.g == 255 && mod.b == 255 && mod.a == 255;
    const std::int64_t stepU = std::llround(du), stepV = std::llround(dv);
    const std::int64_t limitU = static_cast<std::int64_t>(from.w) << 16, limitV = static_cast<std::int64_t>(from.h) << 16;
    const auto* texels = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + from.y * src->pitch) + from.x;
    const int stride = src->pitch / 4;
    static thread_local std::vector<Uint32> row;
    row.resize(static_cast<std::size_t>(area.w));
    const double px = box.x + 0.5;
    for (int y = area.y; y < area.y + area.h; ++y) {
        const double py = y + 0.5;
        const double u0 = (m[0] * px + m[2] * py + m[4]) * kOne, v0 = (m[1] * px + m[3] * py + m[5]) * kOne;
        if (!fits(u0, kStartLimit) || !fits(v0, kStartLimit)) continue;
        const std::int64_t startU = std::llround(u0), startV = std::llround(v0);
        // Steps from the box's edge whose texel lies in the piece, within this area.
        std::int64_t lo = area.x - box.x, hi = area.x + area.w - 1 - box.x;
        keepInside(startU, stepU, limitU, lo, hi);
        keepInside(startV, stepV, limitV, lo, hi);
        if (lo > hi) continue;
        const int n = static_cast<int>(hi - lo + 1);
        auto u = static_cast<Sint32>(startU + lo * stepU), v = static_cast<Sint32>(startV + lo * stepV);
        const auto du32 = static_cast<Sint32>(stepU), dv32 = static_cast<Sint32>(stepV);
        int i = 0;
#if defined(TAMSEL_AVX2)
        if (hasAvx2()) i = gatherAffineAvx2(texels, stride, u, v, du32, dv32, n, row.data());
        u += i * du32;
        v += i * dv32;
#endif
        for (; i < n; ++i, u += du32, v += dv32) row[static_cast<std::size_t>(i)] = texels[(v >> 16) * stride + (u >> 16)];
        int first = 0, last = n - 1;
        while (first <= last && (row[static_cast<std::size_t>(first)] >> 24) == 0) ++first;
        while (last > first && (row[static_cast<std::size_t>(last)] >> 24) == 0) --last;
        if (first > last) continue;  // every texel clear: nothing changes
        auto* d = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + y * dst->pitch) + box.x + lo + first;
        if (plain)
            blendRow(row.data() + first, d, last - first + 1);
        else
            modulateRow(row.data() + first, d, last - first + 1, mod);
    }
}

bool placeQuad(const SDL_Surface* src, const SDL_FPoint t[4], const SDL_FPoint p[4], QuadPlacement& out) {
    auto parallel = [](const SDL_FPoint* q) {
        return std::fabs(q[0].x + q[2].x - q[1].x - q[3].x) < 0.01f && std::fabs(q[0].y + q[2].y - q[1].y - q[3].y) < 0.01f;
    };
    const bool upright = (t[0].x == t[1].x && t[1].y == t[2].y) || (t[0].y == t[1].y && t[1].x == t[2].x);
    if (!parallel(p) || !parallel(t) || !upright) return false;
    const float tx0 = std::min(t[0].x, t[2].x), ty0 = std::min(t[0].y, t[2].y);
    const float edges[4] = {tx0, ty0, std::fabs(t[2].x - t[0].x), std::fabs(t[2].y - t[0].y)};
    int whole[4];
    for (int i = 0; i < 4; ++i) {
        whole[i] = static_cast<int>(std::lround(edges[i]));
        if (std::fabs(edges[i] - static_cast<float>(whole[i])) > 1e-3f) return false;  // texel edges only
    }
    out = QuadPlacement{};
    out.from = SDL_Rect{whole[0], whole[1], whole[2], whole[3]};
    if (out.from.w <= 0 || out.from.h <= 0 || !holds(src, out.from)) return false;
    const SDL_FPoint e1{p[1].x - p[0].x, p[1].y - p[0].y}, e2{p[3].x - p[0].x, p[3].y - p[0].y};
    const float det = e1.x * e2.y - e1.y * e2.x;
    if (std::fabs(det) < 1e-6f) {
        out.flat = true;
        return true;
    }
    // pixel → (s, q) along the quad's two edges → texels relative to `from`
    const float sx = e2.y / det, sy = -e2.x / det, s0 = -(sx * p[0].x + sy * p[0].y);
    const float qx = -e1.y / det, qy = e1.x / det, q0 = -(qx * p[0].x + qy * p[0].y);
    const SDL_FPoint f1{t[1].x - t[0].x, t[1].y - t[0].y}, f2{t[3].x - t[0].x, t[3].y - t[0].y};
    float* m = out.toSource;
    m[0] = f1.x * sx + f2.x * qx, m[1] = f1.y * sx + f2.y * qx, m[2] = f1.x * sy + f2.x * qy, m[3] = f1.y * sy + f2.y * qy;
    m[4] = t[0].x - tx0 + f1.x * s0 + f2.x * q0, m[5] = t[0].y - ty0 + f1.y * s0 + f2.y * q0;
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, p[i].x), x1 = std::max(x1, p[i].x), y0 = std::min(y0, p[i].y), y1 = std::max(y1, p[i].y);
    }
    out.box = SDL_Rect{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)),
                       static_cast<int>(std::ceil(x1) - std::floor(x0)), static_cast<int>(std::ceil(y1) - std::floor(y0))};
    // Upright: texels grow with x along rows and with y down columns, and neither
    // drifts across the quad by half a pixel; its pixels are then those of the
    // rectangle with rounded edges, the ones whose centres it covers.
    out.upright = m[0] > 0 && m[3] > 0 && std::fabs(m[1]) * (x1 - x0) < 0.5f * m[3] &&
                  std::fabs(m[2]) * (y1 - y0) < 0.5f * m[0];
    if (out.upright) {
        const long left = std::lround(x0), right = std::lround(x1), top = std::lround(y0), bottom = std::lround(y1);
        out.to = SDL_Rect{static_cast<int>(left), static_cast<int>(top), static_cast<int>(right - left),
                          static_cast<int>(bottom - top)};
    }
    return true;
}

bool blendQuad(const SDL_Surface* src, const SDL_FPoint t[4], SDL_Surface* dst, const SDL_FPoint p[4],
               const SDL_Rect& clip, const Modulation& mod) {
    QuadPlacement q;
    if (!placeQuad(src, t, p, q)) return false;
    if (q.flat) return true;
    if (q.upright) {
        if (q.to.w > 0 && q.to.h > 0) blendScaled(src, q.from, dst, q.to, clip, mod);
        return true;
    }
    blendAffine(src, q.from, dst, q.toSource, q.box, clip, mod);
    return true;
}

}  // namespace eng::softblit
