// ScaledCopies: pictures stretched once to a size they are drawn at again and
// again (particles growing slowly through whole-pixel sizes, buttons redrawn
// above them), so that a frame blends a copy instead of picking its texels anew.
// A size is copied the second time it is asked for; copies unused for a while
// go, and past a memory cap the least recently used of those the last frame did
// not use (none: the piece is drawn stretched). A copy gives exactly
// blendScaled's pixels. Engine internals only.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "SoftwareBlit.h"

namespace eng {

struct TextureNative;

class ScaledCopies {
public:
    struct Copy {
        int w = 0, h = 0;
        std::vector<Uint32> pixels;      // rows of w
        std::vector<softblit::Span> rows;  // each row's texels that are not clear
    };

    /// The copy of `from` (inside the picture) of `native` at w × h (both positive), made
    /// now if that size was asked for before; null the first time: draw with blendScaled.
    const Copy* find(const TextureNative& native, const SDL_Rect& from, int w, int h);
    /// Ends a frame: copies no frame used for a while go.
    void endFrame();

    static constexpr std::size_t kMostBytes = 8u << 20;
    static constexpr unsigned long kIdleFrames = 600;

private:
    struct Key {
        std::uint64_t serial;
        SDL_Rect from;
        int w, h;
        bool operator==(const Key& o) const;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Entry {
        Copy copy;
        unsigned long lastFrame = 0;  // 1 + the frame that last asked; 0 never
        std::uint64_t lastAsk = 0;    // order of the asks, for the least recently used
        bool made = false;
    };
    /// Drops the least recently used copy of those the last frame and this one did not use; false when none.
    bool dropLeastRecentIdle();

    std::unordered_map<Key, Entry, KeyHash> _entries;
    std::size_t _bytes = 0;
    unsigned long _frame = 0;
    std::uint64_t _asks = 0;
};

}  // namespace eng
