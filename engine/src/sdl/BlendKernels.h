// The blend rows written once over a vector of pixels, `L`: SSE2's four and
// AVX2's eight share the arithmetic, so their results agree bit for bit.
// `L` holds the vector type V, kPixels and the few operations used. Each
// function blends whole vectors only and returns how many pixels it did; the
// caller finishes the row. Included by one file per instruction set, inside
// an unnamed namespace: nothing here may reach a function another file shares
// (an inline from the standard library would be merged across instruction sets).
#pragma once

#include <SDL.h>

#include "SoftwareBlit.h"

namespace eng::softblit {
namespace {

template <class L>
typename L::V div255(typename L::V x) {
    x = L::add16(x, L::set16(128));
    return L::shr16(L::add16(x, L::shr16(x, 8)), 8);
}

template <class L>
typename L::V div255Floor(typename L::V x) {
    return L::shr16(L::add16(L::add16(x, L::set16(1)), L::shr16(x, 8)), 8);
}

// Two halves' pixels as 16-bit lanes: modulated, premultiplied source, and dst weighted by 255 − alpha.
template <class L>
void modulatedHalf(typename L::V s, typename L::V d, typename L::V mod, bool additive, typename L::V& src,
                   typename L::V& rest) {
    s = div255Floor<L>(L::mul16(s, mod));
    const typename L::V a = L::spreadAlpha16(s);
    src = div255Floor<L>(L::mul16(s, a));
    rest = additive ? d : div255Floor<L>(L::mul16(d, L::sub16(L::set16(255), a)));
}

template <class L>
int modulateVectors(const Uint32* s, Uint32* d, int n, const Modulation& m) {
    using V = typename L::V;
    const V zero = L::zero(), alphaMask = L::set32(0xff000000u);
    const V mod = L::lanes16(m.a, m.r, m.g, m.b);
    const bool plain = !m.additive && m.r == 255 && m.g == 255 && m.b == 255 && m.a == 255;
    int i = 0;
    for (; i + L::kPixels <= n; i += L::kPixels) {
        const V src = L::load(s + i);
        const V a = L::and_(src, alphaMask);
        if (L::all(L::eq32(a, zero))) continue;
        if (plain && L::all(L::eq32(a, alphaMask))) {
            L::store(d + i, src);
            continue;
        }
        const V dst = L::load(d + i);
        V srcLo, restLo, srcHi, restHi;
        modulatedHalf<L>(L::lo8(src, zero), L::lo8(dst, zero), mod, m.additive, srcLo, restLo);
        modulatedHalf<L>(L::hi8(src, zero), L::hi8(dst, zero), mod, m.additive, srcHi, restHi);
        const V out = m.additive ? L::addSat8(L::pack16(srcLo, srcHi), L::pack16(restLo, restHi))
                                 : L::pack16(L::add16(srcLo, restLo), L::add16(srcHi, restHi));
        L::store(d + i, L::or_(out, alphaMask));
    }
    return i;
}

template <class L>
int blendVectors(const Uint32* s, Uint32* d, int n) {
    using V = typename L::V;
    const V zero = L::zero(), alphaMask = L::set32(0xff000000u), full = L::set16(255);
    int i = 0;
    for (; i + L::kPixels <= n; i += L::kPixels) {
        const V src = L::load(s + i);
        const V a = L::and_(src, alphaMask);
        if (L::all(L::eq32(a, alphaMask))) {
            L::store(d + i, src);
            continue;
        }
        if (L::all(L::eq32(a, zero))) continue;
        const V dst = L::load(d + i);
        const V alo = L::spreadAlpha16(L::lo8(src, zero)), ahi = L::spreadAlpha16(L::hi8(src, zero));
        const V lo = L::add16(L::mul16(L::lo8(src, zero), alo), L::mul16(L::lo8(dst, zero), L::sub16(full, alo)));
        const V hi = L::add16(L::mul16(L::hi8(src, zero), ahi), L::mul16(L::hi8(dst, zero), L::sub16(full, ahi)));
        L::store(d + i, L::or_(L::pack16(div255<L>(lo), div255<L>(hi)), alphaMask));
    }
    return i;
}

}  // namespace
}  // namespace eng::softblit
