// The headless blend: SIMD blocks and scalar tails agree with the plain
// formula on every pixel, and clipping keeps writes inside the clip.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "sdl/SoftwareBlit.h"

namespace {

Uint32 reference(Uint32 s, Uint32 d) {
    Uint32 a = s >> 24, out = 0xff000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        double v = (((s >> shift) & 0xff) * a + ((d >> shift) & 0xff) * (255.0 - a)) / 255.0;
        out |= static_cast<Uint32>(v + 0.5) << shift;
    }
    return out;
}

TEST(SoftwareBlitTest, RowsOfEveryLengthMatchTheFormula) {
    std::mt19937 g(3);
    auto next = [&g] { return static_cast<Uint32>(g()); };
    const Uint32 alphas[] = {0, 255, 1, 128, 254, 77};
    for (int n = 0; n <= 13; ++n) {
        std::vector<Uint32> src(static_cast<std::size_t>(n)), dst(src.size());
        for (int i = 0; i < n; ++i) {
            Uint32 alpha = i % 7 == 6 ? next() & 0xff : alphas[i % 7 % 6];
            src[static_cast<std::size_t>(i)] = (alpha << 24) | (next() & 0xffffff);
            dst[static_cast<std::size_t>(i)] = next() & 0xffffff;
        }
        std::vector<Uint32> got = dst;
        eng::softblit::blendRow(src.data(), got.data(), n);
        for (int i = 0; i < n; ++i) {
            SCOPED_TRACE(testing::Message() << "length " << n << " pixel " << i);
            EXPECT_EQ(got[static_cast<std::size_t>(i)], reference(src[static_cast<std::size_t>(i)], dst[static_cast<std::size_t>(i)]));
        }
    }
}

TEST(SoftwareBlitTest, BlendStaysInsideTheClipAndTheSurface) {
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGB888);
    ASSERT_TRUE(src && dst);
    SDL_FillRect(src, nullptr, 0xffff0000u);  // opaque red
    SDL_FillRect(dst, nullptr, 0);
    eng::softblit::blend(src, SDL_Rect{0, 0, 8, 8}, dst, -4, 10, SDL_Rect{0, 0, 2, 16});
    auto at = [&](int x, int y) { return static_cast<Uint32*>(dst->pixels)[y * dst->pitch / 4 + x] & 0xffffff; };
    EXPECT_EQ(at(0, 10), 0xff0000u);
    EXPECT_EQ(at(1, 15), 0xff0000u);
    EXPECT_EQ(at(2, 10), 0u);  // right of the clip
    EXPECT_EQ(at(0, 9), 0u);   // above the copy
    SDL_FreeSurface(src);
    SDL_FreeSurface(dst);
}

}  // namespace
