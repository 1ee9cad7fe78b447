// The toolkit gallery draws every piece at both window sizes: each picture
// exists, has the window's size and is not blank.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <map>
#include <string>

#include "TempDir.h"

namespace {

/// Share of the pixels that differ from the most common colour.
double shareOffBackground(SDL_Surface* s) {
    // Treats each pixel as one 32-bit number, so the surface must have four bytes per pixel; the
    // caller converts it first.
    std::map<Uint32, long> counts;
    for (int y = 0; y < s->h; ++y) {
        // Steps by pitch, in bytes, because SDL may pad a row beyond its visible pixels.
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x) ++counts[row[x]];
    }
    long most = 0;
    for (const auto& entry : counts) most = std::max(most, entry.second);
    // A picture of one colour gives 0, and 95 equal pixels out of 100 give 0.05. The size must not
    // be zero.
    return 1.0 - static_cast<double>(most) / (static_cast<double>(s->w) * s->h);
}

TEST(GalleryTest, EveryPieceIsDrawnAtBothSizes) {
    testing_support::TempDir out;
    // The quotes keep a path with spaces in one piece. Output is discarded, so the exit status
    // alone tells whether the run worked.
    const std::string command = std::string("\"") + TOOLKIT_GALLERY + "\" \"" + std::getenv("TAMSEL_ASSETS") +
                                "\" \"" + out.path() + "\" > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    const char* pieces[] = {"buttons", "button-family", "view", "parent-check", "modal",
                            "popup", "popup-bare", "toast",         "text-field", "help-arrows", "too-stretched",
                            "web-page-settings", "web-page-parents"};
    for (const auto& [w, h] : {std::pair{1024, 768}, std::pair{1920, 1080}}) {
        for (const char* piece : pieces) {
            const std::string file = out.path() + std::to_string(w) + "x" + std::to_string(h) + "/" + piece + ".png";
            SDL_Surface* loaded = IMG_Load(file.c_str());
            ASSERT_NE(loaded, nullptr) << file;
            SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            // Freed before the assertion below, which could return early and leak it.
            SDL_FreeSurface(loaded);
            ASSERT_NE(rgba, nullptr);
            EXPECT_EQ(rgba->w, w) << file;
            EXPECT_EQ(rgba->h, h) << file;
            // At 1024 by 768 at least 15,729 of the 786,432 pixels must differ from the commonest
            // colour.
            EXPECT_GT(shareOffBackground(rgba), 0.02) << file << " looks blank";
            SDL_FreeSurface(rgba);
        }
    }
}

}  // namespace
