// The SDL side of a Texture2D: the decoded surface (always ARGB8888, straight
// alpha) and its upload to the renderer that drew it last. Drawing into a
// surface blends from `surface` directly and uploads only for the few pieces
// it leaves to SDL. Engine internals only; game code never sees this header.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <unordered_map>

namespace eng {

struct TextureNative {
    SDL_Surface* surface = nullptr;
    SDL_Texture* texture = nullptr;
    SDL_Renderer* owner = nullptr;  // the renderer `texture` belongs to
    /// Never the same for two natives, even at one address: frames compare pictures by it.
    const std::uint64_t serial;

    TextureNative();
    ~TextureNative();
    TextureNative(const TextureNative&) = delete;
    TextureNative& operator=(const TextureNative&) = delete;
    /// The smallest rectangle of `surface` holding every texel that is not fully clear
    /// (found on first use; a picture's pixels never change). Empty for a clear picture.
    const SDL_Rect& visibleRect();
    /// A rectangle of `from` (texels of `surface`) whose texels are all fully opaque: the
    /// widest of the crosses grown from its middle row and from its middle column. Empty
    /// when the middle texel is not opaque. Found once for each rectangle asked about.
    SDL_Rect opaqueRect(const SDL_Rect& from);
    /// The texture for a renderer, uploading on first use or after a renderer change.
    SDL_Texture* textureFor(SDL_Renderer* renderer);
    /// Forgets every upload to `renderer`, which is about to be destroyed (SDL frees them).
    static void forgetRenderer(SDL_Renderer* renderer);

private:
    SDL_Rect _visible{0, 0, -1, -1};  // w < 0: not found yet
    std::unordered_map<std::uint64_t, SDL_Rect> _opaque;  // by the asked rectangle's x, y, w, h in 16 bits each
};

}  // namespace eng
