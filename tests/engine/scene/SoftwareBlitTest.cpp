// The headless blend, with AVX2 rows and with the portable ones: SIMD blocks
// and scalar tails agree with the plain formula on every pixel, clipping keeps writes inside the clip and picks no
// other texels, scaled or modulated copies give exactly the pixels of SDL's own
// software renderer, and quads land each texel where their corners say.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <iterator>
#include <random>
#include <vector>

#include "sdl/SoftwareBlit.h"

namespace {

// Every case runs twice: with the AVX2 rows where the CPU has them, and with the portable ones.
class SoftwareBlitTest : public testing::TestWithParam<bool> {
protected:
    // The parameter picks the rows before the test body runs: true permits the AVX2 ones, false
    // forces the portable ones even on a CPU that has AVX2.
    void SetUp() override { eng::softblit::allowAvx2(GetParam()); }
    // The switch outlives the fixture object, so it is put back here. Otherwise a portable run
    // would leave AVX2 off for whatever test runs next in the process.
    void TearDown() override { eng::softblit::allowAvx2(true); }
};
// The lambda turns the parameter into the suffix of the test name, so a failure reads Fastest or
// Portable instead of an index.
INSTANTIATE_TEST_SUITE_P(Rows, SoftwareBlitTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) { return info.param ? "Fastest" : "Portable"; });

// Each colour channel is (s * a + d * (255 - a)) / 255, rounded to nearest by adding 0.5 before
// the cast. With s = 200, a = 128 and d = 50 that is 31950 / 255 = 125.29, so 125. The top byte is
// not blended but set to 0xff.
Uint32 reference(Uint32 s, Uint32 d) {
    Uint32 a = s >> 24, out = 0xff000000u;
    for (int shift = 0; shift < 24; shift += 8) {
        double v = (((s >> shift) & 0xff) * a + ((d >> shift) & 0xff) * (255.0 - a)) / 255.0;
        out |= static_cast<Uint32>(v + 0.5) << shift;
    }
    return out;
}

TEST_P(SoftwareBlitTest, RowsOfEveryLengthMatchTheFormula) {
    std::mt19937 g(3);
    auto next = [&g] { return static_cast<Uint32>(g()); };
    const Uint32 alphas[] = {0, 255, 1, 128, 254, 77};
    // An AVX2 register holds eight of these pixels, so lengths 0 to 13 cover an empty row, rows
    // shorter than a block, exactly one block, and a block followed by up to five leftover pixels.
    for (int n = 0; n <= 13; ++n) {
        std::vector<Uint32> src(static_cast<std::size_t>(n)), dst(src.size());
        for (int i = 0; i < n; ++i) {
            // The pattern repeats after seven pixels: 0, 255, 1, 128, 254 and 77 from the table,
            // then a random alpha at i = 6, 13 and so on. The values next to 0 and 255 catch
            // shortcuts for clear and opaque pixels that reach too far.
            Uint32 alpha = i % 7 == 6 ? next() & 0xff : alphas[i % 7 % 6];
            src[static_cast<std::size_t>(i)] = (alpha << 24) | (next() & 0xffffff);
            dst[static_cast<std::size_t>(i)] = next() & 0xffffff;
        }
        std::vector<Uint32> got = dst;
        eng::softblit::blendRow(src.data(), got.data(), n);
        for (int i = 0; i < n; ++i) {
            SCOPED_TRACE(testing::Message() << "length " << n << " pixel " << i);
            // All 32 bits are compared. The destination starts with a zero top byte, so the blend
            // has to write 0xff there even where the source alpha is 0.
            EXPECT_EQ(got[static_cast<std::size_t>(i)], reference(src[static_cast<std::size_t>(i)], dst[static_cast<std::size_t>(i)]));
        }
    }
}

TEST_P(SoftwareBlitTest, BlendStaysInsideTheClipAndTheSurface) {
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGB888);
    ASSERT_TRUE(src && dst);
    SDL_FillRect(src, nullptr, 0xffff0000u);  // opaque red
    SDL_FillRect(dst, nullptr, 0);
    // The copy would cover x from -4 to 3 and y from 10 to 17. The clip leaves columns 0 and 1,
    // and the surface ends at row 15, so only x 0 to 1 and y 10 to 15 may turn red.
    eng::softblit::blend(src, SDL_Rect{0, 0, 8, 8}, dst, -4, 10, SDL_Rect{0, 0, 2, 16});
    // The pitch is in bytes, so it is divided by 4 to step in pixels. The mask drops the top byte,
    // which carries no colour in this format.
    auto at = [&](int x, int y) { return static_cast<Uint32*>(dst->pixels)[y * dst->pitch / 4 + x] & 0xffffff; };
    EXPECT_EQ(at(0, 10), 0xff0000u);
    EXPECT_EQ(at(1, 15), 0xff0000u);
    EXPECT_EQ(at(2, 10), 0u);  // right of the clip
    EXPECT_EQ(at(0, 9), 0u);   // above the copy
    SDL_FreeSurface(src);
    SDL_FreeSurface(dst);
}

// Only the destination was clipped once: a source past the texture read outside its pixels.
TEST_P(SoftwareBlitTest, CopiesFromOutsideTheSourceDrawNothing) {
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, 32, 32, 32, SDL_PIXELFORMAT_RGB888);
    ASSERT_TRUE(src && dst);
    SDL_FillRect(src, nullptr, 0xffff0000u);
    const SDL_Rect everywhere{0, 0, 32, 32};
    // A rectangle only partly outside the 8 x 8 source must also draw nothing, rather than be
    // trimmed: {0, 0, 9, 1} is one column too wide and {0, 7, 1, 2} one row too low. In the last
    // one x + w is 2147483700, more than an int holds, so a bounds check that adds them as ints
    // would overflow.
    const SDL_Rect outside[] = {{8, 2, 4, 6}, {-1, 0, 4, 4}, {4, 4, 8, 8}, {0, 0, 9, 1}, {0, 7, 1, 2}, {2147483600, 0, 100, 1}};
    const float identity[6] = {1, 0, 0, 1, 0, 0};
    const float nan = std::nanf("");
    const float notANumber[6] = {nan, nan, nan, nan, nan, nan};
    for (const SDL_Rect& from : outside) {
        SCOPED_TRACE(testing::Message() << from.x << "," << from.y << " " << from.w << "x" << from.h);
        SDL_FillRect(dst, nullptr, 0);
        eng::softblit::blend(src, from, dst, 0, 0, everywhere);
        EXPECT_FALSE(eng::softblit::blendScaled(src, from, dst, SDL_Rect{0, 0, 16, 16}, everywhere, {}));
        eng::softblit::blendAffine(src, from, dst, identity, SDL_Rect{0, 0, 16, 16}, everywhere);
        // One scan serves all three copies above, since the surface was cleared before them and a
        // stray pixel from any one of them would still show.
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) ASSERT_EQ(static_cast<Uint32*>(dst->pixels)[y * dst->pitch / 4 + x] & 0xffffff, 0u);
    }
    // Texel coordinates that are not numbers land nowhere.
    eng::softblit::blendAffine(src, SDL_Rect{0, 0, 8, 8}, dst, notANumber, SDL_Rect{0, 0, 16, 16}, everywhere);
    // The surface is still black from the last pass of the loop, so colour in this pixel could
    // only come from the call with NaN coordinates.
    EXPECT_EQ(static_cast<Uint32*>(dst->pixels)[0] & 0xffffff, 0u);
    SDL_FreeSurface(src);
    SDL_FreeSurface(dst);
}

// The rectangle from lies in a 24 x 20 source and to in a 40 x 32 destination. The same mod drives
// both the tested blend and SDL's texture settings, so the two draw the same request.
struct ScaledCase {
    const char* name;
    SDL_Rect from, to;
    eng::softblit::Modulation mod;
};

// Random texels with runs of clear and opaque ones, so every SIMD branch is taken.
SDL_Surface* noise(int w, int h, Uint32 format, std::mt19937& g) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
    // The surface is filled as one flat array of w * h pixels, which relies on 32-bit rows having
    // no padding between them.
    auto* p = static_cast<Uint32*>(s->pixels);
    for (int i = 0; i < w * h; ++i) {
        // Alpha goes in runs of four along the flat index: pixels 0 to 3 are clear, 4 to 7 opaque,
        // 8 to 11 random, and 12 starts over with clear. On an RGB888 surface this byte is unused
        // and only the colours matter.
        Uint32 alpha = (i / 4) % 3 == 0 ? 0 : (i / 4) % 3 == 1 ? 255 : g() & 0xff;
        p[i] = (alpha << 24) | (g() & 0xffffff);
    }
    return s;
}

TEST_P(SoftwareBlitTest, ScaledAndModulatedCopiesMatchTheGenericRenderer) {
    const ScaledCase cases[] = {
        {"upscaled plain", {2, 3, 5, 4}, {1, 2, 17, 13}, {}},
        {"downscaled plain", {0, 0, 24, 20}, {3, 1, 9, 7}, {}},
        {"tinted", {1, 1, 7, 9}, {0, 0, 10, 11}, {200, 90, 255, 255, false}},
        {"faded", {0, 0, 24, 20}, {4, 4, 31, 23}, {255, 255, 255, 100, false}},
        {"tinted and faded", {5, 2, 6, 6}, {8, 9, 13, 5}, {30, 250, 128, 3, false}},
        {"additive", {0, 0, 8, 8}, {2, 2, 16, 16}, {255, 255, 255, 255, true}},
        {"additive faded tint", {3, 4, 9, 7}, {0, 5, 22, 15}, {120, 255, 60, 180, true}},
        {"whole surface", {0, 0, 24, 20}, {0, 0, 40, 32}, {250, 250, 250, 250, false}},
        {"unscaled tinted faded", {2, 2, 13, 9}, {5, 6, 13, 9}, {90, 255, 200, 140, false}},
        {"unscaled faded", {0, 0, 24, 20}, {5, 6, 24, 20}, {255, 255, 255, 140, false}},
        {"unscaled additive", {0, 0, 24, 20}, {5, 6, 24, 20}, {255, 255, 255, 255, true}},
    };
    std::mt19937 g(11);
    for (const ScaledCase& c : cases) {
        SCOPED_TRACE(c.name);
        SDL_Surface* src = noise(24, 20, SDL_PIXELFORMAT_ARGB8888, g);
        SDL_Surface* fast = noise(40, 32, SDL_PIXELFORMAT_RGB888, g);
        // The conversion makes a separate surface with the same pixels, so both renderers blend
        // over an identical background and a difference can only come from the drawing.
        SDL_Surface* generic = SDL_ConvertSurfaceFormat(fast, SDL_PIXELFORMAT_RGB888, 0);
        ASSERT_TRUE(src && fast && generic);

        SDL_Renderer* r = SDL_CreateSoftwareRenderer(generic);
        SDL_Texture* t = SDL_CreateTextureFromSurface(r, src);
        ASSERT_TRUE(r && t);
        SDL_SetTextureColorMod(t, c.mod.r, c.mod.g, c.mod.b);
        SDL_SetTextureAlphaMod(t, c.mod.a);
        SDL_SetTextureBlendMode(t, c.mod.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND);
        SDL_RenderCopy(r, t, &c.from, &c.to);
        // SDL may queue render commands, so the flush is needed before the pixels of generic are
        // read directly. Without it the comparison could see the bare background.
        SDL_RenderFlush(r);

        ASSERT_TRUE(eng::softblit::blendScaled(src, c.from, fast, c.to, SDL_Rect{0, 0, 40, 32}, c.mod));
        const auto* want = static_cast<const Uint32*>(generic->pixels);
        const auto* got = static_cast<const Uint32*>(fast->pixels);
        int wrong = 0;
        // The counter goes up only on a mismatch, because && stops before it otherwise. It counts
        // all wrong pixels but reports just the first three, which keeps a broken blend from
        // flooding the log.
        for (int i = 0; i < 40 * 32; ++i)
            if ((want[i] & 0xffffff) != (got[i] & 0xffffff) && wrong++ < 3)
                ADD_FAILURE() << "pixel " << i % 40 << "," << i / 40 << ": " << std::hex << (got[i] & 0xffffff)
                              << " instead of " << (want[i] & 0xffffff);
        EXPECT_EQ(wrong, 0);
        // The order matters: the texture belongs to the renderer, and the renderer draws into
        // generic, so the surfaces are freed last.
        SDL_DestroyTexture(t);
        SDL_DestroyRenderer(r);
        for (SDL_Surface* s : {src, fast, generic}) SDL_FreeSurface(s);
    }
}

// Screen corners bottom-left, bottom-right, top-right, top-left (rows down) of a quad.
struct Corners {
    // Corners lie on pixel edges, not centres: 0 and 8 bound the texels 0 to 7. A texel corner and
    // a screen corner with the same index belong together, so the order of the four also decides
    // how a picture is turned or mirrored.
    SDL_FPoint at[4];
};

// The colour of every pixel (the unused top byte of an XRGB surface left out).
std::vector<Uint32> rgb(const SDL_Surface* s) {
    // The pixels are copied out, so the result stays valid after the surface is freed. Like noise,
    // this reads w * h pixels in one run and needs rows without padding.
    std::vector<Uint32> out(static_cast<const Uint32*>(s->pixels), static_cast<const Uint32*>(s->pixels) + s->w * s->h);
    for (Uint32& p : out) p &= 0xffffff;
    return out;
}

// Whole-pixel corners, corners between pixels, and a turn of less than half a pixel
// across the quad all give the scaled copy of the rectangle with rounded edges.
TEST_P(SoftwareBlitTest, UprightQuadsDrawAsTheScaledCopy) {
    const eng::softblit::Modulation mods[] = {{200, 90, 255, 255, false}, {255, 255, 255, 120, false}, {90, 200, 255, 200, true}};
    // These corners bound the texel rectangle {2, 3, 12, 12} that the scaled copy below is given.
    // On screen 4.3, 36.2, 30.2 and 6.4 round to 4, 36, 30 and 6, which gives its target {4, 6,
    // 32, 24}. In the third quad the left edge leans from x = 4.3 at the bottom to 4.5 at the top.
    const Corners texels{{{2, 15}, {14, 15}, {14, 3}, {2, 3}}};
    const Corners quads[] = {
        {{{4, 30}, {36, 30}, {36, 6}, {4, 6}}},
        {{{4.3f, 30.2f}, {36.2f, 30.2f}, {36.2f, 6.4f}, {4.3f, 6.4f}}},
        {{{4.3f, 30.2f}, {36.2f, 30.0f}, {36.4f, 6.2f}, {4.5f, 6.4f}}},
    };
    std::mt19937 g(7);
    for (const Corners& quad : quads)
        for (const auto& mod : mods) {
            SDL_Surface* src = noise(16, 16, SDL_PIXELFORMAT_ARGB8888, g);
            SDL_Surface* viaQuad = noise(40, 40, SDL_PIXELFORMAT_RGB888, g);
            SDL_Surface* viaCopy = SDL_ConvertSurfaceFormat(viaQuad, SDL_PIXELFORMAT_RGB888, 0);
            const SDL_Rect clip{0, 0, 40, 40};
            ASSERT_TRUE(eng::softblit::blendQuad(src, texels.at, viaQuad, quad.at, clip, mod));
            ASSERT_TRUE(eng::softblit::blendScaled(src, SDL_Rect{2, 3, 12, 12}, viaCopy, SDL_Rect{4, 6, 32, 24}, clip, mod));
            EXPECT_EQ(rgb(viaQuad), rgb(viaCopy)) << "corner " << quad.at[0].x << ", alpha " << int(mod.a);
            for (SDL_Surface* s : {src, viaQuad, viaCopy}) SDL_FreeSurface(s);
        }
}

// A particle drawn from its picture stretched once must land exactly as the stretched
// picture itself, cut by any clip, and skip only rows and ends that are clear.
TEST_P(SoftwareBlitTest, AStretchedCopyDrawsAsTheScaledPicture) {
    const struct {
        SDL_Rect from, to;
        eng::softblit::Modulation mod;
    } cases[] = {
        {{0, 0, 24, 20}, {3, 1, 9, 7}, {}},
        {{2, 3, 5, 4}, {-2, 2, 17, 13}, {200, 90, 255, 120, false}},
        {{0, 0, 24, 20}, {5, 4, 31, 23}, {90, 255, 200, 140, true}},
    };
    // Besides the whole surface there are two clips that cut through the copies and one of zero
    // size, with which both ways of drawing must leave the same picture.
    const SDL_Rect clips[] = {{0, 0, 40, 32}, {3, 1, 7, 9}, {10, 5, 20, 20}, {6, 6, 0, 0}};
    std::mt19937 g(13);
    SDL_Surface* src = noise(24, 20, SDL_PIXELFORMAT_ARGB8888, g);
    // This wipes the noise to fully clear texels, so only the blob pasted in below can show.
    SDL_FillRect(src, nullptr, 0);
    const SDL_Rect blob{6, 5, 9, 7};  // only some texels show: whole rows and row ends are clear
    SDL_Surface* inside = noise(blob.w, blob.h, SDL_PIXELFORMAT_ARGB8888, g);
    // SDL_BlitSurface writes the clipped rectangle back through its last argument, so it gets a
    // copy and blob stays const.
    SDL_Rect at = blob;
    // Without blending the blit carries over colour and alpha unchanged. Blending over the clear
    // surface would alter the colours of half-transparent texels.
    SDL_SetSurfaceBlendMode(inside, SDL_BLENDMODE_NONE);
    SDL_BlitSurface(inside, nullptr, src, &at);
    SDL_Surface* start = noise(40, 32, SDL_PIXELFORMAT_RGB888, g);
    for (const auto& c : cases) {
        std::vector<Uint32> copy(static_cast<std::size_t>(c.to.w * c.to.h));
        std::vector<eng::softblit::Span> rows(static_cast<std::size_t>(c.to.h));
        // The stretch is done once per case, before the clips, and takes no modulation: tint, fade
        // and additive mode are applied when the copy is blended. It needs room for w * h packed
        // pixels and one Span for each row.
        eng::softblit::scaleNearest(src, c.from, c.to.w, c.to.h, copy.data(), rows.data());
        for (const SDL_Rect& clip : clips) {
            SDL_Surface* viaCopy = SDL_ConvertSurfaceFormat(start, SDL_PIXELFORMAT_RGB888, 0);
            SDL_Surface* scaled = SDL_ConvertSurfaceFormat(start, SDL_PIXELFORMAT_RGB888, 0);
            eng::softblit::blendCopy(copy.data(), c.to.w, c.to.h, rows.data(), viaCopy, c.to.x, c.to.y, clip, c.mod);
            eng::softblit::blendScaled(src, c.from, scaled, c.to, clip, c.mod);
            EXPECT_EQ(rgb(viaCopy), rgb(scaled)) << c.to.w << "x" << c.to.h << ", clip " << clip.x << "," << clip.y;
            SDL_FreeSurface(viaCopy);
            SDL_FreeSurface(scaled);
        }
    }
    for (SDL_Surface* s : {src, inside, start}) SDL_FreeSurface(s);
}

TEST_P(SoftwareBlitTest, TurnedQuadShowsEachTexelWhereItBelongs) {
    // Each texel holds its own coordinates; a quarter turn maps texel (u, v) to pixel (10 + v, 17 − u).
    SDL_Surface* src = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Surface* dst = SDL_CreateRGBSurfaceWithFormat(0, 24, 24, 32, SDL_PIXELFORMAT_RGB888);
    // Red holds u and green holds v. Blue is 1 so that even texel (0, 0) differs from the black
    // background.
    for (int v = 0; v < 8; ++v)
        for (int u = 0; u < 8; ++u) static_cast<Uint32*>(src->pixels)[v * 8 + u] = 0xff000000u | (u << 16) | (v << 8) | 1;
    SDL_FillRect(dst, nullptr, 0);
    const Corners texels{{{0, 8}, {8, 8}, {8, 0}, {0, 0}}};
    // Read with texels, corner (0, 0) goes to (10, 18) and (8, 0) to (10, 10), so a growing u
    // moves up the screen, while a growing v moves right.
    const Corners quad{{{18, 18}, {18, 10}, {10, 10}, {10, 18}}};
    ASSERT_TRUE(eng::softblit::blendQuad(src, texels.at, dst, quad.at, SDL_Rect{0, 0, 24, 24}, {}));
    for (int y = 0; y < 24; ++y)
        for (int x = 0; x < 24; ++x) {
            const Uint32 got = static_cast<const Uint32*>(dst->pixels)[y * 24 + x] & 0xffffff;
            const bool inside = x >= 10 && x < 18 && y >= 10 && y < 18;
            // This is the mapping turned round: u = 17 - y and v = x - 10. Pixel (11, 14) must
            // show texel (3, 1), which is 0x030101. Pixels outside the square must stay black.
            const Uint32 want = inside ? (static_cast<Uint32>(17 - y) << 16) | (static_cast<Uint32>(x - 10) << 8) | 1 : 0;
            ASSERT_EQ(got, want) << "pixel " << x << "," << y;
        }
    SDL_FreeSurface(src);
    SDL_FreeSurface(dst);
}

TEST_P(SoftwareBlitTest, QuadsThatAreNotSimpleAreRefused) {
    // The square is upright with whole-pixel corners, so in the cases that use it the texel
    // corners are the reason for the refusal. The kite is the reverse: its texels are plain, but
    // its top right corner is at (14, 0) where a parallelogram needs (12, 2).
    const Corners square{{{2, 12}, {12, 12}, {12, 2}, {2, 2}}};
    const struct {
        const char* name;
        Corners texels, quad;
    } refused[] = {
        {"kite on screen", {{{0, 8}, {8, 8}, {8, 0}, {0, 0}}}, {{{2, 12}, {12, 12}, {14, 0}, {2, 2}}}},
        {"slanted texels", {{{0, 8}, {8, 7}, {8, 0}, {0, 1}}}, square},
        {"between texels", {{{0.5f, 8}, {8, 8}, {8, 0}, {0.5f, 0}}}, square},
        {"beyond the picture", {{{0, 9}, {8, 9}, {8, 0}, {0, 0}}}, square},
    };
    std::mt19937 g(9);
    SDL_Surface* src = noise(8, 8, SDL_PIXELFORMAT_ARGB8888, g);
    SDL_Surface* dst = noise(16, 16, SDL_PIXELFORMAT_RGB888, g);
    // The snapshot takes all 16 x 16 = 256 pixels, top bytes included. It is compared once after
    // all the refusals, so none of them may have written anything before returning false.
    std::vector<Uint32> before(static_cast<const Uint32*>(dst->pixels), static_cast<const Uint32*>(dst->pixels) + 256);
    for (const auto& r : refused)
        EXPECT_FALSE(eng::softblit::blendQuad(src, r.texels.at, dst, r.quad.at, SDL_Rect{0, 0, 16, 16}, {})) << r.name;
    EXPECT_EQ(std::vector<Uint32>(static_cast<const Uint32*>(dst->pixels), static_cast<const Uint32*>(dst->pixels) + 256),
              before);
    SDL_FreeSurface(src);
    SDL_FreeSurface(dst);
}

TEST_P(SoftwareBlitTest, AClipKeepsExactlyThePixelsOfTheWholeCopy) {
    // Redrawing part of a frame relies on it: a clipped copy must not pick other texels.
    std::mt19937 g(5);
    SDL_Surface* src = noise(8, 8, SDL_PIXELFORMAT_ARGB8888, g);
    SDL_Surface* start = noise(24, 20, SDL_PIXELFORMAT_RGB888, g);
    const eng::softblit::Modulation tinted{200, 90, 255, 160, false};
    const Corners texels{{{1, 7}, {7, 7}, {7, 1}, {1, 1}}};
    // The corners fall between pixels, and the picture is tilted and mirrored, with its left side
    // on the right. A start position worked out from the clip instead of the whole quad would
    // easily pick a neighbouring texel here.
    const Corners turned{{{17.3f, 15.6f}, {6.1f, 17.8f}, {3.9f, 4.2f}, {15.2f, 2.1f}}};
    // Each entry draws one fixed copy into the given surface under the given clip. The scaled
    // targets hang over the edges: the first starts at x = -3, the second runs from y = -4 to 23
    // on a surface 20 rows high.
    const std::function<void(SDL_Surface*, const SDL_Rect&)> copies[] = {
        [&](SDL_Surface* d, const SDL_Rect& c) { eng::softblit::blendScaled(src, SDL_Rect{1, 2, 6, 5}, d, SDL_Rect{-3, 2, 19, 11}, c, {}); },
        [&](SDL_Surface* d, const SDL_Rect& c) { eng::softblit::blendScaled(src, SDL_Rect{0, 0, 8, 8}, d, SDL_Rect{5, -4, 23, 27}, c, tinted); },
        [&](SDL_Surface* d, const SDL_Rect& c) { eng::softblit::blendQuad(src, texels.at, d, turned.at, c, {}); },
        [&](SDL_Surface* d, const SDL_Rect& c) { eng::softblit::blendQuad(src, texels.at, d, turned.at, c, tinted); },
    };
    const SDL_Rect everywhere{0, 0, 24, 20};
    // The second clip reaches past the right and bottom edges, the third starts left of the
    // surface, and the last is empty, so with it no pixel may change.
    const SDL_Rect clips[] = {{3, 1, 7, 9}, {10, 5, 20, 20}, {-4, 11, 9, 3}, {5, 5, 0, 0}};
    for (std::size_t k = 0; k < std::size(copies); ++k) {
        SDL_Surface* whole = SDL_ConvertSurfaceFormat(start, SDL_PIXELFORMAT_RGB888, 0);
        copies[k](whole, everywhere);
        for (const SDL_Rect& clip : clips) {
            SDL_Surface* cut = SDL_ConvertSurfaceFormat(start, SDL_PIXELFORMAT_RGB888, 0);
            copies[k](cut, clip);
            const std::vector<Uint32> a = rgb(whole), b = rgb(cut), before = rgb(start);
            for (int y = 0; y < 20; ++y)
                for (int x = 0; x < 24; ++x) {
                    const SDL_Point p{x, y};
                    const std::size_t i = static_cast<std::size_t>(y * 24 + x);
                    // Inside the clip the pixel must equal the unclipped drawing, outside it the
                    // untouched background. The right and bottom edges do not belong to a
                    // rectangle: {3, 1, 7, 9} covers x 3 to 9 and y 1 to 9.
                    ASSERT_EQ(b[i], SDL_PointInRect(&p, &clip) ? a[i] : before[i])
                        << "copy " << k << ", clip " << clip.x << "," << clip.y << ", pixel " << x << "," << y;
                }
            SDL_FreeSurface(cut);
        }
        SDL_FreeSurface(whole);
    }
    SDL_Surface* dst = SDL_ConvertSurfaceFormat(start, SDL_PIXELFORMAT_RGB888, 0);
    // A target without height and, below, a source whose 4 + 8 = 12 passes the 8 texels are both
    // refused, and the surface must still equal its start after the two calls.
    EXPECT_FALSE(eng::softblit::blendScaled(src, SDL_Rect{0, 0, 8, 8}, dst, SDL_Rect{0, 0, 10, 0}, everywhere, {}));
    EXPECT_FALSE(eng::softblit::blendScaled(src, SDL_Rect{4, 4, 8, 8}, dst, SDL_Rect{0, 0, 10, 10}, everywhere, {}));
    EXPECT_EQ(rgb(dst), rgb(start));
    for (SDL_Surface* s : {src, start, dst}) SDL_FreeSurface(s);
}

}  // namespace
