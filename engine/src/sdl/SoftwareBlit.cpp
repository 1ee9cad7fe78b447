// SSE2 blending (part of every x86-64 CPU; other CPUs take the scalar loop),
// and AVX2's where the CPU has it.
// Plain copies divide by 255 with rounding, (x + 128 + ((x + 128) >> 8)) >> 8;
// modulated copies truncate, (x + 1 + (x >> 8)) >> 8, as the generic blitter
// does. SIMD and scalar paths agree, so results do not depend on row splits.
#include "SoftwareBlit.h"

#include <algorithm>
#include <cmath>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>

#include "BlendKernels.h"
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
struct Sse2 {
    using V = __m128i;
    static constexpr int kPixels = 4;
    static V load(const Uint32* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
    static void store(Uint32* p, V v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
    static V zero() { return _mm_setzero_si128(); }
    static V set32(Uint32 v) { return _mm_set1_epi32(static_cast<int>(v)); }
    static V set16(short v) { return _mm_set1_epi16(v); }
    static V lanes16(short a, short r, short g, short b) { return _mm_set_epi16(a, r, g, b, a, r, g, b); }
    static V and_(V a, V b) { return _mm_and_si128(a, b); }
    static V or_(V a, V b) { return _mm_or_si128(a, b); }
    static V eq32(V a, V b) { return _mm_cmpeq_epi32(a, b); }
    static bool all(V mask) { return _mm_movemask_epi8(mask) == 0xffff; }
    static V lo8(V a, V z) { return _mm_unpacklo_epi8(a, z); }
    static V hi8(V a, V z) { return _mm_unpackhi_epi8(a, z); }
    static V pack16(V a, V b) { return _mm_packus_epi16(a, b); }
    static V add16(V a, V b) { return _mm_add_epi16(a, b); }
    static V sub16(V a, V b) { return _mm_sub_epi16(a, b); }
    static V mul16(V a, V b) { return _mm_mullo_epi16(a, b); }
    static V shr16(V a, int n) { return _mm_srli_epi16(a, n); }
    static V addSat8(V a, V b) { return _mm_adds_epu8(a, b); }
    static V spreadAlpha16(V a) {
        return _mm_shufflehi_epi16(_mm_shufflelo_epi16(a, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    }
};
#endif

#if defined(TAMSEL_AVX2)
bool hasAvx2() {
    static const bool has = __builtin_cpu_supports("avx2");
    return has;
}
#endif

// n modulated pixels from contiguous texels: eight at a time, then four, then one.
void modulateRow(const Uint32* s, Uint32* d, int n, const Modulation& m) {
    int i = 0;
#if defined(TAMSEL_AVX2)
    if (hasAvx2()) i = modulateRowAvx2(s, d, n, m);
#endif
#if defined(__SSE2__)
    i += modulateVectors<Sse2>(s + i, d + i, n - i, m);
#endif
    for (; i < n; ++i) d[i] = modulatedPixel(s[i], d[i], m);
}
}  // namespace

void blendRow(const Uint32* s, Uint32* d, int n) {
    int i = 0;
#if defined(TAMSEL_AVX2)
    if (hasAvx2()) i = blendRowAvx2(s, d, n);
#endif
#if defined(__SSE2__)
    i += blendVectors<Sse2>(s + i, d + i, n - i);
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
    int gathered = -1;  // the texel row `texels` holds: an enlarged piece reads each row more than once
    for (int row = 0; row < inside.h; ++row, posY += incY) {
        const int texelRow = from.y + static_cast<int>(posY >> 16);
        const auto* s = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + texelRow * src->pitch) + from.x;
        auto* d = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + (inside.y + row) * dst->pitch) + inside.x;
        if (from.w != to.w) {
            if (texelRow != gathered) {
                Uint32 posX = incX / 2 + incX * static_cast<Uint32>(skipX);
                for (int i = 0; i < inside.w; ++i, posX += incX) texels[static_cast<std::size_t>(i)] = s[posX >> 16];
                gathered = texelRow;
            }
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
