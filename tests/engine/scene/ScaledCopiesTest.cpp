// Stretched copies: made the second time a size is asked for, equal to the
// picture stretched, and dropped when unused, or past the cap when idle.
#include <gtest/gtest.h>

#include <vector>

#include "sdl/ScaledCopies.h"
#include "sdl/TextureNative.h"

namespace {

struct Picture {
    eng::TextureNative native;
    explicit Picture(int side) {
        native.surface = SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, SDL_PIXELFORMAT_ARGB8888);
        auto* p = static_cast<Uint32*>(native.surface->pixels);
        for (int i = 0; i < side * side; ++i) p[i] = (i % 3 ? 0xff000000u : 0u) | static_cast<Uint32>(i);
    }
};

TEST(ScaledCopiesTest, ASizeAskedForAgainIsTheStretchedPicture) {
    Picture picture(16);
    eng::ScaledCopies copies;
    const SDL_Rect from{2, 1, 12, 14};
    EXPECT_EQ(copies.find(picture.native, from, 7, 9), nullptr);  // once: drawn from the picture
    const eng::ScaledCopies::Copy* copy = copies.find(picture.native, from, 7, 9);
    ASSERT_NE(copy, nullptr);
    std::vector<Uint32> want(7 * 9);
    std::vector<eng::softblit::Span> rows(9);
    eng::softblit::scaleNearest(picture.native.surface, from, 7, 9, want.data(), rows.data());
    EXPECT_EQ(copy->pixels, want);
    EXPECT_EQ(copies.find(picture.native, from, 7, 9), copy);
    Picture other(16);  // same pixels, another picture: its own copy
    EXPECT_EQ(copies.find(other.native, from, 7, 9), nullptr);
}

TEST(ScaledCopiesTest, CopiesUnusedForAWhileOrPastTheCapGo) {
    Picture picture(512);
    eng::ScaledCopies copies;
    const SDL_Rect whole{0, 0, 512, 512};
    auto make = [&](int side) {
        copies.find(picture.native, whole, side, side);
        return copies.find(picture.native, whole, side, side);
    };
    ASSERT_NE(make(300), nullptr);
    for (unsigned long f = 0; f <= eng::ScaledCopies::kIdleFrames + 64; ++f) copies.endFrame();
    EXPECT_EQ(copies.find(picture.native, whole, 300, 300), nullptr) << "an idle copy is made anew";
    // 700 × 700 pixels a copy: four fit under the cap, a fifth does not.
    const std::vector<int> sides{700, 701, 702, 703};
    for (int side : sides) ASSERT_NE(make(side), nullptr) << side;
    EXPECT_EQ(make(704), nullptr) << "no copy this frame used makes room";
    copies.endFrame();
    for (int side : sides) EXPECT_NE(copies.find(picture.native, whole, side, side), nullptr) << side;
    EXPECT_EQ(make(704), nullptr) << "nor one the last frame used: each frame's pieces keep their copies";
    copies.endFrame();
    for (int side : {701, 702, 703}) ASSERT_NE(copies.find(picture.native, whole, side, side), nullptr) << side;
    copies.endFrame();
    EXPECT_NE(make(704), nullptr) << "a copy no frame used since makes room";
    EXPECT_EQ(copies.find(picture.native, whole, 700, 700), nullptr);
    EXPECT_NE(copies.find(picture.native, whole, 701, 701), nullptr);
}

}  // namespace
