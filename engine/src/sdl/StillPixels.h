// StillPixels: what the unchanged first pieces of a frame drew, kept for the
// areas a frame redraws, so that a small animation over a still screen (a
// glow breathing over a board) redraws only itself and what lies above it.
// Kept for the areas when the same areas are redrawn twice running; for the
// whole frame, drawn whole once, when the first pieces have stayed the same for
// kSettleFrames while what changes moves (bubbles drifting over a still
// screen). Valid only while the pieces it holds are still the frame's first
// ones. Engine internals only.
#pragma once

#include <SDL.h>

#include <cstddef>
#include <vector>

#include "FrameDamage.h"

namespace eng {

class StillPixels {
public:
    static constexpr std::size_t kNever = static_cast<std::size_t>(-1);

    /// How a frame draws its areas.
    struct Plan {
        std::vector<SDL_Rect> fresh;   // drawn over black from the first call
        std::size_t reuseUntil = kNever;  // the call from which the others are drawn into too
        std::size_t keepAt = kNever;      // before this call, every area's pixels are kept
        bool whole = false;               // the frame is drawn whole, and kept whole at keepAt
    };
    /// Frames the first pieces stay the same, while the areas move, before the whole frame is kept.
    static constexpr std::size_t kSettleFrames = 30;

    /// Chooses, after `damage` has measured a frame of `calls` draw calls into `frame`,
    /// which of `areas` come back from kept pixels (restore() puts them back).
    Plan plan(const FrameDamage& damage, std::size_t calls, const std::vector<SDL_Rect>& areas, const SDL_Rect& frame);
    /// Puts the kept pixels of the areas the plan reuses back into `target`.
    void restore(SDL_Surface* target) const;
    /// Keeps `target`'s pixels in the plan's areas, as they are before its keepAt call.
    void keep(const SDL_Surface* target);
    /// The pixels kept no longer match (a new target, mapping or whole frame).
    void forget();

private:
    struct Kept {
        SDL_Rect rect;
        std::vector<Uint32> pixels;
    };
    struct Reused {
        SDL_Rect area;
        std::size_t kept;  // index into _kept
    };

    std::vector<Kept> _kept;
    std::size_t _pieces = 0;  // the frame's first pieces that made the kept pixels
    std::vector<Reused> _reused;
    std::vector<SDL_Rect> _lastAreas, _keeping;
    std::size_t _keepingPieces = 0;
    std::size_t _lastStill = 0, _stillFrames = 0;  // the first pieces last unchanged, and for how many frames
};

}  // namespace eng
