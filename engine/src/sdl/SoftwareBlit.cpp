// SSE2 blending (part of every x86-64 CPU; other CPUs take the scalar loop),
// and AVX2's where the CPU has it.
// Plain copies divide by 255 with rounding, (x + 128 + ((x + 128) >> 8)) >> 8;
// modulated copies truncate, (x + 1 + (x >> 8)) >> 8, as the generic blitter
// does. SIMD and scalar paths agree, so results do not depend on row splits.
#include "SoftwareBlit.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>

#include "BlendKernels.h"
#endif

namespace eng::softblit {

namespace {

// Blends one straight-alpha pixel with rounding. With alpha 128, a channel of 200 over 100 gives x
// = 25600 + 12700 + 128 = 38428, then (38428 + 150) >> 8 = 150.
inline Uint32 blendPixel(Uint32 s, Uint32 d) {
    Uint32 a = s >> 24;
    // Both shortcuts return what the loop would, because 255·v rounds back to exactly v. The top
    // byte is forced to 255 on every path, so the result is opaque whatever d held there.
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
    // The fade goes into the alpha first, so the premultiply and the destination's weight below
    // both use the faded alpha.
    const Uint32 a = div255Floor((s >> 24) * m.a);
    // Blue comes first because the loop walks the ARGB8888 pixel from its lowest byte up.
    const Uint32 tint[3] = {m.b, m.g, m.r};
    Uint32 out = 0xff000000u;
    for (int k = 0, shift = 0; k < 3; ++k, shift += 8) {
        // Each division truncates separately, so the order of the steps is part of the result.
        // Untinted, with alpha 128, 200 over 100 becomes 100 + 49 = 149 here, where blendPixel
        // gives 150.
        Uint32 v = div255Floor(div255Floor(((s >> shift) & 0xff) * tint[k]) * a), dv = (d >> shift) & 0xff;
        // Only adding needs the clamp. When blending, v is at most a and the other term at most
        // 255 - a, so the sum cannot carry into the next channel.
        out |= (m.additive ? std::min(255u, v + dv) : v + div255Floor((255 - a) * dv)) << shift;
    }
    return out;
}

#if defined(__SSE2__)
// The vector operations that the row templates modulateVectors and blendVectors are instantiated
// with here. Loads and stores are the unaligned kind, since a row may start at any pixel.
struct Sse2 {
    using V = __m128i;
    static constexpr int kPixels = 4;
    static constexpr bool kMaskedTail = false;  // SSE2 cannot mask a vector: the scalar loop ends rows
    static V load(const Uint32* p) { return _mm_loadu_si128(reinterpret_cast<const __m128i*>(p)); }
    static void store(Uint32* p, V v) { _mm_storeu_si128(reinterpret_cast<__m128i*>(p), v); }
    static V zero() { return _mm_setzero_si128(); }
    static V set32(Uint32 v) { return _mm_set1_epi32(static_cast<int>(v)); }
    static V set16(short v) { return _mm_set1_epi16(v); }
    // _mm_set_epi16 takes its highest lane first, so b lands in the lowest lane, where the blue
    // byte of a widened pixel sits.
    static V lanes16(short a, short r, short g, short b) { return _mm_set_epi16(a, r, g, b, a, r, g, b); }
    static V and_(V a, V b) { return _mm_and_si128(a, b); }
    static V or_(V a, V b) { return _mm_or_si128(a, b); }
    static V eq32(V a, V b) { return _mm_cmpeq_epi32(a, b); }
    // movemask yields one bit for each of the 16 bytes, so 0xffff means that every byte of the
    // mask is set.
    static bool all(V mask) { return _mm_movemask_epi8(mask) == 0xffff; }
    // With z zero, lo8 widens the two lower pixels to 16-bit channels and hi8 the two upper ones;
    // pack16 joins such halves again, saturating to 0..255.
    static V lo8(V a, V z) { return _mm_unpacklo_epi8(a, z); }
    static V hi8(V a, V z) { return _mm_unpackhi_epi8(a, z); }
    static V pack16(V a, V b) { return _mm_packus_epi16(a, b); }
    static V add16(V a, V b) { return _mm_add_epi16(a, b); }
    static V sub16(V a, V b) { return _mm_sub_epi16(a, b); }
    static V mul16(V a, V b) { return _mm_mullo_epi16(a, b); }
    static V mulhi16(V a, V b) { return _mm_mulhi_epu16(a, b); }
    static V shr16(V a, int n) { return _mm_srli_epi16(a, n); }
    static V addSat8(V a, V b) { return _mm_adds_epu8(a, b); }
    // Copies lane 3 of each half, the alpha of a widened pixel, over that pixel's four lanes.
    static V spreadAlpha16(V a) {
        return _mm_shufflehi_epi16(_mm_shufflelo_epi16(a, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    }
};
#endif

// Texel steps in 16.16 fixed point, sampled at pixel centres, as the generic blitter does.
Uint32 texelStep(int fromSide, int toSide) {
    // Widened to 64 bits so that the shift cannot overflow. Rounding the step down keeps the last
    // sample, half a step plus toSide - 1 steps, below fromSide: 10 texels onto 4 pixels step by
    // 2.5 and read texels 1, 3, 6 and 8. toSide must not be zero.
    return static_cast<Uint32>((static_cast<Uint64>(fromSide) << 16) / static_cast<Uint64>(toSide));
}
}  // namespace

namespace {
// Relaxed order is enough, as the flag guards no other data.
std::atomic<bool> gAvx2Allowed{true};
}  // namespace

void allowAvx2(bool allowed) { gAvx2Allowed.store(allowed, std::memory_order_relaxed); }

#if defined(TAMSEL_AVX2)
bool hasAvx2() {
    // The CPU is asked once; the flag is read on each call, so allowAvx2 takes effect from the
    // next row.
    static const bool has = __builtin_cpu_supports("avx2");
    return has && gAvx2Allowed.load(std::memory_order_relaxed);
}
#endif

// n modulated pixels from contiguous texels: eight at a time (the rest as one
// more) with AVX2, else four, then one.
void modulateRow(const Uint32* s, Uint32* d, int n, const Modulation& m) {
#if defined(TAMSEL_AVX2)
    if (hasAvx2()) {
        modulateRowAvx2(s, d, n, m);  // the whole row
        return;
    }
#endif
    int i = 0;
#if defined(__SSE2__)
    i += modulateVectors<Sse2>(s, d, n, m);
#endif
    // Finishes the pixels the vectors left, starting at the count they returned, or does the whole
    // row without SSE2.
    for (; i < n; ++i) d[i] = modulatedPixel(s[i], d[i], m);
}

bool holds(const SDL_Surface* src, const SDL_Rect& from) {
    // Subtracting from the surface's size, rather than adding x and w, cannot overflow once x is
    // known not to be negative. An empty rectangle passes, so callers that divide by its size test
    // for that themselves.
    return from.x >= 0 && from.y >= 0 && from.w >= 0 && from.h >= 0 && from.w <= src->w - from.x &&
           from.h <= src->h - from.y;
}

void blendRow(const Uint32* s, Uint32* d, int n) {
#if defined(TAMSEL_AVX2)
    if (hasAvx2()) {
        blendRowAvx2(s, d, n);
        return;
    }
#endif
    int i = 0;
#if defined(__SSE2__)
    i += blendVectors<Sse2>(s, d, n);
#endif
    for (; i < n; ++i) d[i] = blendPixel(s[i], d[i]);
}

bool blendScaled(const SDL_Surface* src, const SDL_Rect& from, SDL_Surface* dst, const SDL_Rect& to,
                 const SDL_Rect& clip, const Modulation& mod) {
    SDL_Rect bounds{0, 0, dst->w, dst->h}, visible, inside;
    if (!holds(src, from) || from.w <= 0 || from.h <= 0 || to.w <= 0 || to.h <= 0) return false;
    // A piece clipped away entirely counts as drawn: false is kept for rectangles that cannot be
    // drawn.
    if (!SDL_IntersectRect(&bounds, &clip, &visible) || !SDL_IntersectRect(&to, &visible, &inside)) return true;
    // Texel steps counted from the piece's own edge, so a clip picks no other texels.
    const Uint32 incX = texelStep(from.w, to.w), incY = texelStep(from.h, to.h);
    const int skipX = inside.x - to.x, skipY = inside.y - to.y;
    // Kept between calls to save allocations, one per thread so that concurrent copies do not
    // share it.
    static thread_local std::vector<Uint32> texels;
    if (from.w != to.w) texels.resize(static_cast<std::size_t>(inside.w));
    // Starts half a step in, then skips the clipped rows. For 4 texels onto 8 pixels the step is
    // 32768 and the start 16384; skipping 3 gives 114688, texel 1, as pixel 3 of the whole copy
    // reads.
    Uint32 posY = incY / 2 + incY * static_cast<Uint32>(skipY);
    int gathered = -1;  // the texel row `texels` holds: an enlarged piece reads each row more than once
    for (int row = 0; row < inside.h; ++row, posY += incY) {
        const int texelRow = from.y + static_cast<int>(posY >> 16);
        const auto* s = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + texelRow * src->pitch) + from.x;
        auto* d = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + (inside.y + row) * dst->pitch) + inside.x;
        if (from.w != to.w) {
            if (texelRow != gathered) {
                Uint32 posX = incX / 2 + incX * static_cast<Uint32>(skipX);
                int i = 0;
#if defined(TAMSEL_AVX2)
                // Positions stay below from.w << 16, under 2^30: the affine gather's steps fit.
                if (hasAvx2()) {
                    // A stride, row and row step of 0 keep the gather in the row s already points
                    // to. The loop below takes up whatever it left, from the advanced posX.
                    i = gatherAffineAvx2(s, 0, static_cast<Sint32>(posX), 0, static_cast<Sint32>(incX), 0, inside.w, texels.data());
                    posX += incX * static_cast<Uint32>(i);
                }
#endif
                for (; i < inside.w; ++i, posX += incX) texels[static_cast<std::size_t>(i)] = s[posX >> 16];
                gathered = texelRow;
            }
            s = texels.data();
        } else {
            // At equal widths the step is exactly one texel, so the source row is read in place.
            s += skipX;
        }
        modulateRow(s, d, inside.w, mod);
    }
    return true;
}

void scaleNearest(const SDL_Surface* src, const SDL_Rect& from, int w, int h, Uint32* out, Span* rows) {
    const Uint32 incX = texelStep(from.w, w), incY = texelStep(from.h, h);
    Uint32 posY = incY / 2;
    for (int row = 0; row < h; ++row, posY += incY, out += w) {
        const auto* s = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) +
                                                        (from.y + static_cast<int>(posY >> 16)) * src->pitch) + from.x;
        Uint32 posX = incX / 2;
        // Starts inside out, so the first texel that is not clear sets both ends. Clear texels
        // between others stay in the span: only the second and fourth of five showing gives 1 up
        // to 4.
        Span span{w, 0};
        for (int i = 0; i < w; ++i, posX += incX) {
            out[i] = s[posX >> 16];
            if (out[i] >> 24) span = Span{std::min(span.first, i), i + 1};
        }
        rows[row] = span.first < span.end ? span : Span{};
    }
}

void blendCopy(const Uint32* pixels, int w, int h, const Span* rows, SDL_Surface* dst, int x, int y, const SDL_Rect& clip,
               const Modulation& mod) {
    SDL_Rect bounds{0, 0, dst->w, dst->h}, area{x, y, w, h}, visible, target;
    if (!SDL_IntersectRect(&bounds, &clip, &visible) || !SDL_IntersectRect(&area, &visible, &target)) return;
    for (int row = target.y - y; row < target.y - y + target.h; ++row) {
        // Both limits are columns of the copy. With x = 10, a visible part from 12 and a span of 1
        // up to 6, drawing starts at column 2. Leaving out clear texels changes no colour, since
        // modulatedPixel gives the destination's channels back for them.
        const int first = std::max(rows[row].first, target.x - x), end = std::min(rows[row].end, target.x + target.w - x);
        if (first >= end) continue;
        auto* d = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + (y + row) * dst->pitch) + x + first;
        modulateRow(pixels + row * w + first, d, end - first, mod);
    }
}

void blend(const SDL_Surface* src, const SDL_Rect& from, SDL_Surface* dst, int x, int y, const SDL_Rect& clip) {
    SDL_Rect bounds{0, 0, dst->w, dst->h}, area{x, y, from.w, from.h}, visible, target;
    if (!holds(src, from) || !SDL_IntersectRect(&bounds, &clip, &visible) || !SDL_IntersectRect(&area, &visible, &target)) return;
    // What the clip cuts off the left and top is skipped in the source too: from.x = 5 drawn at x
    // = -3 starts at texel 8.
    int sx = from.x + (target.x - x), sy = from.y + (target.y - y);
    for (int row = 0; row < target.h; ++row) {
        const auto* s = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(src->pixels) + (sy + row) * src->pitch) + sx;
        auto* d = reinterpret_cast<Uint32*>(static_cast<Uint8*>(dst->pixels) + (target.y + row) * dst->pitch) + target.x;
        blendRow(s, d, target.w);
    }
}

}  // namespace eng::softblit
