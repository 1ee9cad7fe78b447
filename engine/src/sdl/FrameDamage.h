// FrameDamage: what each frame drew, piece by piece, so that the next frame
// redraws only where it differs. A piece is a fingerprint of one draw call
// (everything that decides its pixels, the clip included) and the pixels it
// may touch. Where the two frames' lists agree, piece for piece in order, every
// pixel comes out the same; the rest is the damage, kept as a few rectangles
// (changes far apart are redrawn apart). Pieces that a clip cannot cut exactly
// (SDL's own paths) are redrawn whole once the damage reaches them.
// Engine internals only.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <cstring>
#include <vector>

namespace eng {

/// Whether two rectangles share a pixel: SDL_HasIntersection, inlined for the loops
/// that test every piece against every area.
inline bool overlap(const SDL_Rect& a, const SDL_Rect& b) {
    return a.w > 0 && a.h > 0 && b.w > 0 && b.h > 0 && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h &&
           b.y < a.y + a.h;
}

/// A 64-bit hash over the bytes of plain values.
class Fingerprint {
public:
    template <typename T>
    Fingerprint& add(const T& value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        return addBytes(bytes, sizeof(T));
    }
    Fingerprint& addBytes(const void* data, std::size_t size);
    std::uint64_t value() const { return _hash; }

private:
    std::uint64_t _hash = 0x243f6a8885a308d3ull;
};

class FrameDamage {
public:
    /// Starts noting the pieces of a new frame.
    void begin();
    /// Notes a piece of draw call `call` that may touch `box` (frame pixels, already cut
    /// to its clip; empty boxes are dropped). Within `cover` its pixels come out the same
    /// whatever lies below (opaque): earlier `hideable` pieces (particles) wholly inside it
    /// count for nothing, and those that clip exactly only for the part outside it, where
    /// that is one rectangle.
    void add(std::uint64_t fingerprint, const SDL_Rect& box, bool clipsExactly, std::size_t call,
             const SDL_Rect& cover = SDL_Rect{0, 0, 0, 0}, bool hideable = false);
    /// Whether a cover would hide anything: some hideable piece came before.
    bool wantsCovers() const { return _hideable; }
    /// The rectangles of `frame` the new frame must redraw (at most kMaxAreas, none
    /// overlapping another): where pieces were added, removed, changed or drawn in
    /// another order, grown over every piece that cannot be cut exactly and reaches
    /// into one. All of `frame` when the last frame is unknown. The new pieces
    /// become the last frame's.
    const std::vector<SDL_Rect>& finish(const SDL_Rect& frame);
    static constexpr std::size_t kMaxAreas = 32;
    /// The most covers a frame looks under (the largest): each piece is tested against each.
    static constexpr std::size_t kMaxCovers = 8;
    /// The last frame's pixels are unknown (a new target or mapping): the next one is drawn whole.
    void forget() { _known = false; }

    /// Of the frame just finished: how many of its first pieces the frame before drew
    /// the same, how many pieces it has, and the draw call each came from.
    std::size_t stillPieces() const { return _still; }
    std::size_t pieces() const { return _last.size(); }
    std::size_t callOf(std::size_t piece) const { return _last[piece].call; }

private:
    struct Piece {
        std::uint64_t fingerprint;
        SDL_Rect box;
        bool clipsExactly;
        std::size_t call;
        bool hideable;
        bool operator==(const Piece& o) const {
            return fingerprint == o.fingerprint && box.x == o.box.x && box.y == o.box.y && box.w == o.box.w &&
                   box.h == o.box.h;
        }
    };
    /// Adds box to the areas, merged with every area it overlaps or lies close to.
    void addArea(SDL_Rect box);
    /// Stands every piece of _next that a later piece's cover hides whole as an empty one.
    void hideCovered();
    /// Adds a cover to look under, in place of the smallest when there are kMaxCovers.
    void addCover(const SDL_Rect& cover);

    std::vector<Piece> _last, _next;
    std::vector<SDL_Rect> _areas, _covers;
    struct Cover {
        std::size_t piece;  // in _next
        SDL_Rect rect;
    };
    std::vector<Cover> _nextCovers;  // of the pieces that have one, in order
    bool _known = false;
    std::size_t _still = 0;
    bool _hideable = false;  // the frame being noted has a hideable piece
};

}  // namespace eng
