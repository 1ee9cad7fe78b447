// SSE2 blending (part of every x86-64 CPU; other CPUs take the scalar loop).
// Plain copies divide by 255 with rounding, (x + 128 + ((x + 128) >> 8)) >> 8;
// modulated copies truncate, (x + 1 + (x >> 8)) >> 8, as the generic blitter
// does. SIMD and scalar paths agree, so results do not depend on row splits.
#include "SoftwareBlit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace eng::softblit {

namespace {
// `from` lies inside the texture: every texel a copy may read exists.
bool within(const SDL_Surface* src, const SDL_Rect& from) {
    return from.x >= 0 && from.y >= 0 && from.w >= 0 && from.h >= 0 && from.w <= src->w - from.x &&
           from.h <= src->h - from.y;
}

inline Uint32 blendPixel(Uint32 s, Uint32 d) {
    Uint32 a = s >> 24;
    if (a == 255) return s | 0xff000000u;
    if (a == 0) return d | 0xff000000u;
    Uint32 out = 0xff000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        Uint32 x = ((s >> shift) & 0xff) * a + ((d >> shift) & 0xff) * (255 - a) + 128;
        out |= (((x + (x >> 8)) >> 8) & 0xff) << shift;
    }
    return out;
}

// x / 255 for x ≤ 255·255
inline Uint32 div255Floor(Uint32 x) { return (x + 1 + (x >> 8)) >> 8; }

// Tint and fade the source, premultiply it, then blend (or add) onto d.
inline Uint32 modulatedPixel(Uint32 s, Uint32 d, const Modulation& m) {
    const Uint32 a = div255Floor((s >> 24) * m.a);
    const Uint32 tint[3] = {m.b, m.g, m.r};
    Uint32 out = 0xff000000u;
    for (int k = 0, shift = 0; k < 3; ++k, shift += 8) {
        Uint32 v = div255Floor(div255Floor(((s >> shift) & 0xff) * tint[k]) * a), dv = (d >> shift) & 0xff;
        out |= (m.additive ? std::min(255u, v + dv) : v + div255Floor((255 - a) * dv)) << shift;
    }
    return out;
}

#if defined(__SSE2__)
inline __m128i div255(__m128i x) {
    x = _mm_add_epi16(x, _mm_set1_epi16(128));
    return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
}

inline __m128i div255Floor(__m128i x) {
    return _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(x, _mm_set1_epi16(1)), _mm_srli_epi16(x, 8)), 8);
}

// Two pixels as 16-bit lanes: modulated, premultiplied source, and dst weighted by 255 − alpha.
inline void modulatedPair(__m128i s, __m128i d, __m128i mod, bool additive, __m128i& src, __m128i& rest) {
    s = div255Floor(_mm_mullo_epi16(s, mod));
    __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    src = div255Floor(_mm_mullo_epi16(s, a));
    rest = additive ? d : div255Floor(_mm_mullo_epi16(d, _mm_sub_epi16(_mm_set1_epi16(255), a)));
}
#endif

// n modulated pixels from contiguous texels.
void modulateRow(const Uint32* s, Uint32* d, int n, const Modulation& m) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xff000000u));
    const __m128i mod = _mm_set_epi16(m.a, m.r, m.g, m.b, m.a, m.r, m.g, m.b);
    const bool plain = !m.additive && m.r == 255 && m.g == 255 && m.b == 255 && m.a == 255;
    for (; i + 4 <= n; i += 4) {
        __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        __m128i a = _mm_and_si128(src, alphaMask);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, zero)) == 0xffff) continue;
        if (plain && _mm_movemask_epi8(_mm_cmpeq_epi32(a, alphaMask)) == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), src);
            continue;
        }
        __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        __m128i srcLo, restLo, srcHi, restHi;
        modulatedPair(_mm_unpacklo_epi8(src, zero), _mm_unpacklo_epi8(dst, zero), mod, m.additive, srcLo, restLo);
        modulatedPair(_mm_unpackhi_epi8(src, zero), _mm_unpackhi_epi8(dst, zero), mod, m.additive, srcHi, restHi);
        __m128i out = m.additive ? _mm_adds_epu8(_mm_packus_epi16(srcLo, srcHi), _mm_packus_epi16(restLo, restHi))
                                 : _mm_packus_epi16(_mm_add_epi16(srcLo, restLo), _mm_add_epi16(srcHi, restHi));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), _mm_or_si128(out, alphaMask));
    }
#endif
    for (; i < n; ++i) d[i] = modulatedPixel(s[i], d[i], m);
}
}  // namespace

void blendRow(const Uint32* s, Uint32* d, int n) {
    int i = 0;
#if defined(__SSE2__)
    const __m128i zero = _mm_setzero_si128();
    const __m128i alphaMask = _mm_set1_epi32(static_cast<int>(0xff000000u));
    const __m128i full = _mm_set1_epi16(255);
    for (; i + 4 <= n; i += 4) {
        __m128i src = _mm_loadu_si128(reinterpret_cast<const __m128i*>(s + i));
        __m128i a = _mm_and_si128(src, alphaMask);
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, alphaMask)) == 0xffff) {
            _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), src);
            continue;
        }
        if (_mm_movemask_epi8(_mm_cmpeq_epi32(a, zero)) == 0xffff) continue;
        __m128i dst = _mm_loadu_si128(reinterpret_cast<const __m128i*>(d + i));
        __m128i a32 = _mm_srli_epi32(src, 24);
        __m128i a16 = _mm_or_si128(a32, _mm_slli_epi32(a32, 16));  // alpha in both halves of each pixel
        __m128i alo = _mm_unpacklo_epi32(a16, a16), ahi = _mm_unpackhi_epi32(a16, a16);
        __m128i lo = _mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(src, zero), alo),
                                   _mm_mullo_epi16(_mm_unpacklo_epi8(dst, zero), _mm_sub_epi16(full, alo)));
        __m128i hi = _mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(src, zero), ahi),
                                   _mm_mullo_epi16(_mm_unpackhi_epi8(dst, zero), _mm_sub_epi16(full, ahi)));
        __m128i out = _mm_or_si128(_mm_packus_epi16(div255(lo), div255(hi)), alphaMask);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(d + i), out);
    }
#endif
    for (; i < n; ++i) d[i] = blendPixel(s[i], d[i]);
}

void blendAffine(const SDL_Surface* src, const SDL_Rect& from, SDL_Surface* dst, const float m[6],
                 const SDL_Rect& box, const SDL_Rect& clip, const Modulation& mod) {
    SDL_Rect bounds{0, 0, dst->w, dst->h}, visible, area;
    if (!within(src, from) || !SDL_IntersectRect(&bounds, &clip, &visible) || !SDL_IntersectRect(&box, &visible, &area)) return;
    const bool plain = !mod.additive && mod.r == 255 && mod.g == 255 && mod.b == 255 && mod.a == 255;
    const float w = static_cast<float>(from.w), h = static_cast<float>(from.h);
    // Each row's texels are gathered first, clear ones where the piece does not reach
    // (a clear texel changes nothing), then blended as a contiguous row. Texel
    // positions step from the box's edge, never the clip's, so a clip only chooses
    // which of the whole piece's pixels land.
    static thread_local std::vector<Uint32> texels;
    texels.resize(static_cast<std::size_t>(area.w));
    const int skip = area.x - box.x;
    for (int y = area.y; y < area.y + area.h; ++y) {
        const float px = static_cast<float>(box.x) + 0.5f, py = static_cast<float>(y) + 0.5f;
        const float u0 = m[0] * px + m[2] * py + m[4], v0 = m[1] * px + m[3] * py + m[5];
        int first = area.w, last = -1;
        for (int i = 0; i < area.w; ++i) {
            const float step = static_cast<float>(skip + i), u = u0 + m[0] * step, v = v0 + m[1] * step;
            if (!(u >= 0 && v >= 0 && u < w && v < h)) {  // NaN too
                texels[static_cast<std::size_t>(i)] = 0;
                continue;
            }
            int tx = from.x + static_cast<int>(u), ty = from.y + static_cast<int>(v);
            texels[static_cast<std::size_t>(i)] =
                reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + ty * src->pitch)[tx];
            first = std::min(first, i);
            last = i;
        }
        if (last < first) continue;
        auto* d = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + y * dst->pitch) + area.x + first;
        if (plain)
            blendRow(texels.data() + first, d, last - first + 1);
        else
            modulateRow(texels.data() + first, d, last - first + 1, mod);
    }
}

bool blendQuad(const SDL_Surface* src, const SDL_FPoint t[4], SDL_Surface* dst, const SDL_FPoint p[4],
               const SDL_Rect& clip, const Modulation& mod) {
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
    const SDL_Rect from{whole[0], whole[1], whole[2], whole[3]};
    if (from.w <= 0 || from.h <= 0 || !within(src, from)) return false;
    const SDL_FPoint e1{p[1].x - p[0].x, p[1].y - p[0].y}, e2{p[3].x - p[0].x, p[3].y - p[0].y};
    const float det = e1.x * e2.y - e1.y * e2.x;
    if (std::fabs(det) < 1e-6f) return true;  // flattened: nothing shows
    // pixel → (s, q) along the quad's two edges → texels relative to `from`
    const float sx = e2.y / det, sy = -e2.x / det, s0 = -(sx * p[0].x + sy * p[0].y);
    const float qx = -e1.y / det, qy = e1.x / det, q0 = -(qx * p[0].x + qy * p[0].y);
    const SDL_FPoint f1{t[1].x - t[0].x, t[1].y - t[0].y}, f2{t[3].x - t[0].x, t[3].y - t[0].y};
    const float m[6] = {f1.x * sx + f2.x * qx, f1.y * sx + f2.y * qx, f1.x * sy + f2.x * qy, f1.y * sy + f2.y * qy,
                        t[0].x - tx0 + f1.x * s0 + f2.x * q0, t[0].y - ty0 + f1.y * s0 + f2.y * q0};
    float x0 = p[0].x, x1 = p[0].x, y0 = p[0].y, y1 = p[0].y;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, p[i].x), x1 = std::max(x1, p[i].x), y0 = std::min(y0, p[i].y), y1 = std::max(y1, p[i].y);
    }
    const SDL_Rect box{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)),
                       static_cast<int>(std::ceil(x1) - std::floor(x0)), static_cast<int>(std::ceil(y1) - std::floor(y0))};
    blendAffine(src, from, dst, m, box, clip, mod);
    return true;
}

bool blendScaled(const SDL_Surface* src, const SDL_Rect& from, SDL_Surface* dst, const SDL_Rect& to,
                 const SDL_Rect& clip, const Modulation& mod) {
    SDL_Rect bounds{0, 0, dst->w, dst->h}, visible, inside;
    if (!within(src, from) || from.w <= 0 || from.h <= 0 || to.w <= 0 || to.h <= 0) return false;
    if (!SDL_IntersectRect(&bounds, &clip, &visible) || !SDL_IntersectRect(&to, &visible, &inside)) return true;
    // Texel steps in 16.16 fixed point, sampled at pixel centres, as the generic blitter does;
    // counted from the piece's own edge, so a clip picks no other texels.
    const Uint32 incX = static_cast<Uint32>((static_cast<Uint64>(from.w) << 16) / static_cast<Uint64>(to.w));
    const Uint32 incY = static_cast<Uint32>((static_cast<Uint64>(from.h) << 16) / static_cast<Uint64>(to.h));
    const int skipX = inside.x - to.x, skipY = inside.y - to.y;
    static thread_local std::vector<Uint32> texels;
    if (from.w != to.w) texels.resize(static_cast<std::size_t>(inside.w));
    Uint32 posY = incY / 2 + incY * static_cast<Uint32>(skipY);
    for (int row = 0; row < inside.h; ++row, posY += incY) {
        const auto* s = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) +
                                                        (from.y + static_cast<int>(posY >> 16)) * src->pitch) + from.x;
        auto* d = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + (inside.y + row) * dst->pitch) + inside.x;
        if (from.w != to.w) {
            Uint32 posX = incX / 2 + incX * static_cast<Uint32>(skipX);
            for (int i = 0; i < inside.w; ++i, posX += incX) texels[static_cast<std::size_t>(i)] = s[posX >> 16];
            s = texels.data();
        } else {
            s += skipX;
        }
        modulateRow(s, d, inside.w, mod);
    }
    return true;
}

void blend(const SDL_Surface* src, const SDL_Rect& from, SDL_Surface* dst, int x, int y, const SDL_Rect& clip) {
    SDL_Rect bounds{0, 0, dst->w, dst->h}, area{x, y, from.w, from.h}, visible, target;
    if (!within(src, from) || !SDL_IntersectRect(&bounds, &clip, &visible) || !SDL_IntersectRect(&area, &visible, &target)) return;
    int sx = from.x + (target.x - x), sy = from.y + (target.y - y);
    for (int row = 0; row < target.h; ++row) {
        const auto* s = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + (sy + row) * src->pitch) + sx;
        auto* d = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + (target.y + row) * dst->pitch) + target.x;
        blendRow(s, d, target.w);
    }
}

}  // namespace eng::softblit
