// The blend rows written once over a vector of pixels, `L`: SSE2's four and
// AVX2's eight share the arithmetic, so their results agree bit for bit.
// `L` holds the vector type V, kPixels and the few operations used. Each
// function blends the whole vectors of a row (and, where L masks vectors, the
// rest) and returns how many pixels it did; the caller finishes the row. Included by one file per instruction set, inside
// an unnamed namespace: nothing here may reach a function another file shares
// (an inline from the standard library would be merged across instruction sets).
#pragma once

#include <SDL.h>

#include "SoftwareBlit.h"

namespace eng::softblit {
namespace {

// x / 255 for x ≤ 255·255, rounded down: (x · 0x8081) >> 23 is exact there, and the
// high half of the product is one instruction.
template <class L>
typename L::V div255Floor(typename L::V x) {
    return L::shr16(L::mulhi16(x, L::set16(static_cast<short>(0x8081))), 7);
}

// x / 255 for x ≤ 255·255, rounded to nearest: the floor of (x + 127) / 255.
template <class L>
typename L::V div255(typename L::V x) {
    return div255Floor<L>(L::add16(x, L::set16(127)));
}

// Two halves' pixels as 16-bit lanes: modulated, premultiplied source, and dst weighted by 255 − alpha.
// Untinted and unfaded texels stay as they are (x · 255 / 255 is x).
template <class L>
void modulatedHalf(typename L::V s, typename L::V d, typename L::V mod, bool untinted, bool additive, typename L::V& src,
                   typename L::V& rest) {
    if (!untinted) s = div255Floor<L>(L::mul16(s, mod));
    const typename L::V a = L::spreadAlpha16(s);
    src = div255Floor<L>(L::mul16(s, a));
    rest = additive ? d : div255Floor<L>(L::mul16(d, L::sub16(L::set16(255), a)));
}

// Runs `kernel` over the whole vectors of a row and, where `L` can mask a vector
// (kMaskedTail), over its last pixels as one more: lanes past the row read as clear
// texels and are never written, and the pixels written are opaque, as the scalar
// rows leave them. kernel(src, loadDst, out) gives false to leave a vector as it is.
template <class L, class Kernel>
int eachVector(const Uint32* s, Uint32* d, int n, const Kernel& kernel) {
    using V = typename L::V;
    const V alphaMask = L::set32(0xff000000u);
    int i = 0;
    for (; i + L::kPixels <= n; i += L::kPixels) {
        V out;
        if (kernel(L::load(s + i), [d, i] { return L::load(d + i); }, out)) L::store(d + i, out);
    }
    if constexpr (L::kMaskedTail) {
        if (i < n) {
            const V mask = L::tailMask(n - i);
            const V dst = L::loadMasked(d + i, mask);
            V out;
            if (!kernel(L::loadMasked(s + i, mask), [dst] { return dst; }, out)) out = dst;
            L::storeMasked(d + i, mask, L::or_(out, alphaMask));
            i = n;
        }
    }
    return i;
}

template <class L>
int modulateVectors(const Uint32* s, Uint32* d, int n, const Modulation& m) {
    using V = typename L::V;
    const V zero = L::zero(), alphaMask = L::set32(0xff000000u);
    const V mod = L::lanes16(m.a, m.r, m.g, m.b);
    const bool untinted = m.r == 255 && m.g == 255 && m.b == 255 && m.a == 255, plain = untinted && !m.additive;
    const bool additive = m.additive;
    return eachVector<L>(s, d, n, [=](V src, auto loadDst, V& out) {
        const V a = L::and_(src, alphaMask);
        if (L::all(L::eq32(a, zero))) return false;
        if (plain && L::all(L::eq32(a, alphaMask))) {
            out = src;
            return true;
        }
        const V dst = loadDst();
        V srcLo, restLo, srcHi, restHi;
        modulatedHalf<L>(L::lo8(src, zero), L::lo8(dst, zero), mod, untinted, additive, srcLo, restLo);
        modulatedHalf<L>(L::hi8(src, zero), L::hi8(dst, zero), mod, untinted, additive, srcHi, restHi);
        out = additive ? L::addSat8(L::pack16(srcLo, srcHi), L::pack16(restLo, restHi))
                       : L::pack16(L::add16(srcLo, restLo), L::add16(srcHi, restHi));
        out = L::or_(out, alphaMask);
        return true;
    });
}

template <class L>
int blendVectors(const Uint32* s, Uint32* d, int n) {
    using V = typename L::V;
    const V zero = L::zero(), alphaMask = L::set32(0xff000000u), full = L::set16(255);
    return eachVector<L>(s, d, n, [=](V src, auto loadDst, V& out) {
        const V a = L::and_(src, alphaMask);
        if (L::all(L::eq32(a, alphaMask))) {
            out = src;
            return true;
        }
        if (L::all(L::eq32(a, zero))) return false;
        const V dst = loadDst();
        const V alo = L::spreadAlpha16(L::lo8(src, zero)), ahi = L::spreadAlpha16(L::hi8(src, zero));
        const V lo = L::add16(L::mul16(L::lo8(src, zero), alo), L::mul16(L::lo8(dst, zero), L::sub16(full, alo)));
        const V hi = L::add16(L::mul16(L::hi8(src, zero), ahi), L::mul16(L::hi8(dst, zero), L::sub16(full, ahi)));
        out = L::or_(L::pack16(div255<L>(lo), div255<L>(hi)), alphaMask);
        return true;
    });
}

}  // namespace
}  // namespace eng::softblit
