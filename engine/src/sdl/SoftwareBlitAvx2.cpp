// The blend rows and the turned copies' texel gather for CPUs with AVX2, eight
// pixels at a time; built with -mavx2 and called only where the CPU says it has it.
#include <immintrin.h>

#include <cstdint>

#include "BlendKernels.h"

namespace eng::softblit {

namespace {
struct Avx2 {
    using V = __m256i;
    static constexpr int kPixels = 8;
    static constexpr bool kMaskedTail = true;
    static V load(const Uint32* p) { return _mm256_loadu_si256(reinterpret_cast<const __m256i*>(p)); }
    static void store(Uint32* p, V v) { _mm256_storeu_si256(reinterpret_cast<__m256i*>(p), v); }
    static V zero() { return _mm256_setzero_si256(); }
    // Lanes below n set: the pixels a row's last vector holds.
    static V tailMask(int n) { return _mm256_cmpgt_epi32(_mm256_set1_epi32(n), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7)); }
    static V loadMasked(const Uint32* p, V mask) { return _mm256_maskload_epi32(reinterpret_cast<const int*>(p), mask); }
    static void storeMasked(Uint32* p, V mask, V v) { _mm256_maskstore_epi32(reinterpret_cast<int*>(p), mask, v); }
    static V set32(Uint32 v) { return _mm256_set1_epi32(static_cast<int>(v)); }
    static V set16(short v) { return _mm256_set1_epi16(v); }
    static V lanes16(short a, short r, short g, short b) {
        return _mm256_set_epi16(a, r, g, b, a, r, g, b, a, r, g, b, a, r, g, b);
    }
    static V and_(V a, V b) { return _mm256_and_si256(a, b); }
    static V or_(V a, V b) { return _mm256_or_si256(a, b); }
    static V eq32(V a, V b) { return _mm256_cmpeq_epi32(a, b); }
    static bool all(V mask) { return _mm256_movemask_epi8(mask) == -1; }
    // Unpacking and packing both work within each 128-bit half, so pixels keep their order.
    static V lo8(V a, V z) { return _mm256_unpacklo_epi8(a, z); }
    static V hi8(V a, V z) { return _mm256_unpackhi_epi8(a, z); }
    static V pack16(V a, V b) { return _mm256_packus_epi16(a, b); }
    static V add16(V a, V b) { return _mm256_add_epi16(a, b); }
    static V sub16(V a, V b) { return _mm256_sub_epi16(a, b); }
    static V mul16(V a, V b) { return _mm256_mullo_epi16(a, b); }
    static V mulhi16(V a, V b) { return _mm256_mulhi_epu16(a, b); }
    static V shr16(V a, int n) { return _mm256_srli_epi16(a, n); }
    static V addSat8(V a, V b) { return _mm256_adds_epu8(a, b); }
    static V spreadAlpha16(V a) {
        return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(a, _MM_SHUFFLE(3, 3, 3, 3)), _MM_SHUFFLE(3, 3, 3, 3));
    }
};
}  // namespace

int modulateRowAvx2(const Uint32* src, Uint32* dst, int n, const Modulation& m) {
    return modulateVectors<Avx2>(src, dst, n, m);
}

int blendRowAvx2(const Uint32* src, Uint32* dst, int n) { return blendVectors<Avx2>(src, dst, n); }

int gatherAffineAvx2(const Uint32* texels, int stride, Sint32 u, Sint32 v, Sint32 du, Sint32 dv, int n, Uint32* out) {
    if (n < 8) return 0;
    // Eight steps of a row that holds eight pixels fit 32 bits: every position in it does.
    const __m256i lanes = _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7), rowStep = _mm256_set1_epi32(stride);
    __m256i us = _mm256_add_epi32(_mm256_set1_epi32(u), _mm256_mullo_epi32(lanes, _mm256_set1_epi32(du)));
    __m256i vs = _mm256_add_epi32(_mm256_set1_epi32(v), _mm256_mullo_epi32(lanes, _mm256_set1_epi32(dv)));
    const __m256i du8 = _mm256_set1_epi32(static_cast<int>(static_cast<std::int64_t>(du) * 8));
    const __m256i dv8 = _mm256_set1_epi32(static_cast<int>(static_cast<std::int64_t>(dv) * 8));
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const __m256i at = _mm256_add_epi32(_mm256_mullo_epi32(_mm256_srai_epi32(vs, 16), rowStep), _mm256_srai_epi32(us, 16));
        _mm256_storeu_si256(reinterpret_cast<__m256i*>(out + i),
                            _mm256_i32gather_epi32(reinterpret_cast<const int*>(texels), at, 4));
        us = _mm256_add_epi32(us, du8);
        vs = _mm256_add_epi32(vs, dv8);
    }
    return i;
}

}  // namespace eng::softblit
