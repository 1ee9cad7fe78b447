// Straight-alpha copies of ARGB8888 pixels onto an opaque XRGB8888 surface,
// four pixels at a time, with fast paths for fully opaque and fully clear runs.
// Plain copies round; tinted, faded, scaled or additive copies reproduce the
// generic blitter's truncating arithmetic and texel choice exactly, so either
// path may draw a piece. The headless renderer only. Engine internals only.
#pragma once

#include <SDL.h>

namespace eng::softblit {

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
/// dst pixel centre to src texel coordinates relative to `from`; nearest texel; only dst
/// pixels inside `box` and `clip` are visited, each as the whole copy draws it. Unmodulated copies round as `blend` does.
void blendAffine(const SDL_Surface* src, const SDL_Rect& from, SDL_Surface* dst, const float toSource[6],
                 const SDL_Rect& box, const SDL_Rect& clip, const Modulation& mod = {});

/// Blends a parallelogram: screen corners `p` (dst pixels) take the texels at `t` (src
/// pixels), which must be the corners of an upright rectangle with whole-texel edges.
/// Returns false, drawing nothing, for any other quad.
bool blendQuad(const SDL_Surface* src, const SDL_FPoint t[4], SDL_Surface* dst, const SDL_FPoint p[4],
               const SDL_Rect& clip, const Modulation& mod);

/// One row of n pixels (exposed for tests).
void blendRow(const Uint32* src, Uint32* dst, int n);

#if defined(TAMSEL_AVX2)
/// The rows eight pixels at a time, for CPUs with AVX2 only: whole vectors of the
/// row, returning how many pixels they did.
int modulateRowAvx2(const Uint32* src, Uint32* dst, int n, const Modulation& m);
int blendRowAvx2(const Uint32* src, Uint32* dst, int n);
#endif

}  // namespace eng::softblit
