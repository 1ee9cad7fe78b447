// The SDL side of a Texture2D: the decoded surface (always ARGB8888, straight
// alpha) and its upload to the renderer that drew it last.
// Engine internals only; game code never sees this header.
#pragma once

#include <SDL.h>

namespace eng {

struct TextureNative {
    SDL_Surface* surface = nullptr;
    SDL_Texture* texture = nullptr;
    SDL_Renderer* owner = nullptr;  // the renderer `texture` belongs to

    ~TextureNative() {
        if (texture) SDL_DestroyTexture(texture);
        if (surface) SDL_FreeSurface(surface);
    }
    /// The texture for a renderer, uploading on first use or after a renderer change.
    SDL_Texture* textureFor(SDL_Renderer* renderer) {
        if (texture && owner == renderer) return texture;
        if (texture) SDL_DestroyTexture(texture);
        texture = SDL_CreateTextureFromSurface(renderer, surface);
        owner = renderer;
        if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
        return texture;
    }
};

}  // namespace eng
