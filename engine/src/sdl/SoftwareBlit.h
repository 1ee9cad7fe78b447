// Straight-alpha copies of ARGB8888 pixels onto an opaque XRGB8888 surface,
// four pixels at a time, with fast paths for fully opaque and fully clear runs.
// Plain copies round; tinted, faded, scaled or additive copies reproduce the
// generic blitter's truncating arithmetic and texel choice exactly, so either
// path may draw a piece. The headless renderer only. Engine internals only.
#pragma once

#include <SDL.h>

namespace eng::softblit {

/// Whether `from` lies inside `src`: every texel a copy of it may read exists.
bool holds(const SDL_Surface* src, const SDL_Rect& from);

/// Blends `src` pixels in `from` onto `dst` with its top-left at (x, y), inside `clip`
/// (dst pixels). dst = (src·a + dst·(255 − a)) / 255 per channel; the result is opaque.
/// Every copy here draws nothing when `from` does not lie wholly inside `src`.
void blend(const SDL_Surface* src, const SDL_Rect& from, SDL_Surface* dst, int x, int y, const SDL_Rect& clip);

/// How a copy is modulated: per-channel tint and alpha (255 = none), and add instead of blend.
struct Modulation {
    Uint8 r = 255, g = 255, b = 255, a = 255;
    bool additive = false;
};

/// Copies `from` of `src` stretched (nearest texel) onto `to` in `dst`, modulated by `mod`,
/// only inside `clip`: each pixel drawn is the one the whole copy gives it.
/// Returns false, drawing nothing, for an empty or bad rectangle.
bool blendScaled(const SDL_Surface* src, const SDL_Rect& from, SDL_Surface* dst, const SDL_Rect& to,
                 const SDL_Rect& clip, const Modulation& mod);

/// Blends the `from` pixels of `src` mapped by any affine transform: `toSource` takes a
/// dst pixel centre to src texel coordinates relative to `from`; nearest texel, found in
/// 16.16 fixed-point steps along each row; only dst pixels inside `box` and `clip` are
/// visited, each as the whole copy draws it, and runs of clear texels are skipped.
/// Unmodulated copies round as `blend` does.
void blendAffine(const SDL_Surface* src, const SDL_Rect& from, SDL_Surface* dst, const float toSource[6],
                 const SDL_Rect& box, const SDL_Rect& clip, const Modulation& mod = {});

/// Where a quad lands: screen corners `p` (dst pixels) taking the texels at `t` (src pixels).
struct QuadPlacement {
    SDL_Rect from{};        // the texels, an upright rectangle of whole texels
    float toSource[6]{};    // blendAffine's mapping onto `from`
    SDL_Rect box{};         // the dst pixels the quad may touch
    bool upright = false;   // neither turned by half a pixel at its size nor mirrored: drawn as `to`
    SDL_Rect to{};          // its edges rounded, when upright (may be empty)
    bool flat = false;      // no area: nothing shows
};

/// Places a parallelogram whose texel corners `t` are those of an upright rectangle
/// with whole-texel edges inside `src`; false for any other quad.
bool placeQuad(const SDL_Surface* src, const SDL_FPoint t[4], const SDL_FPoint p[4], QuadPlacement& out);

/// Blends the quad `placeQuad` accepts: an upright one as blendScaled draws its `to`, any
/// other through blendAffine. Returns false, drawing nothing, for a quad it refuses.
bool blendQuad(const SDL_Surface* src, const SDL_FPoint t[4], SDL_Surface* dst, const SDL_FPoint p[4],
               const SDL_Rect& clip, const Modulation& mod);

/// The texels of a copy: in each row, the pixels from `first` up to `end` may be other than clear.
struct Span {
    int first = 0, end = 0;
};

/// Writes `from` of `src` stretched to w × h into `out` (rows of w), picking each texel
/// as blendScaled does, and each row's span of texels that are not clear into `rows` (h).
/// `from` must lie inside `src`, w and h be positive.
void scaleNearest(const SDL_Surface* src, const SDL_Rect& from, int w, int h, Uint32* out, Span* rows);

/// Blends a w × h copy made by scaleNearest with its top-left at (x, y), inside `clip`,
/// modulated by `mod`: the pixels blendScaled gives from the copy's source.
void blendCopy(const Uint32* pixels, int w, int h, const Span* rows, SDL_Surface* dst, int x, int y,
               const SDL_Rect& clip, const Modulation& mod);

/// One row of n pixels (exposed for tests).
void blendRow(const Uint32* src, Uint32* dst, int n);
/// One row of n pixels modulated by `m` (the truncating arithmetic of scaled copies).
void modulateRow(const Uint32* src, Uint32* dst, int n, const Modulation& m);

#if defined(TAMSEL_AVX2)
/// The rows eight pixels at a time, for CPUs with AVX2 only: the whole row, its last
/// pixels as one more vector; they return n.
int modulateRowAvx2(const Uint32* src, Uint32* dst, int n, const Modulation& m);
int blendRowAvx2(const Uint32* src, Uint32* dst, int n);
/// n texels along a row of an affine copy, eight at a time: texel k is at column
/// (u + k·du) >> 16 and row (v + k·dv) >> 16 of `texels` (rows `stride` pixels apart),
/// every one inside. Returns how many it gathered.
int gatherAffineAvx2(const Uint32* texels, int stride, Sint32 u, Sint32 v, Sint32 du, Sint32 dv, int n, Uint32* out);
/// Whether this CPU runs the AVX2 rows, and they are allowed.
bool hasAvx2();
#endif
/// Allows the AVX2 rows (the default) or not, so that tests run the portable ones too.
void allowAvx2(bool allowed);

}  // namespace eng::softblit
