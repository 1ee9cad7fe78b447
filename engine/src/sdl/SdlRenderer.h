// SdlRenderer: the Renderer over an SDL_Renderer (a window's GPU one, or a
// software renderer drawing into a surface). Maps world design units to frame pixels by
// the director's no-border mapping. Engine internals only.
#pragma once

#include <SDL.h>

#include <vector>

#include "engine/Renderer.h"

namespace eng {

struct TextureNative;

class SdlRenderer : public Renderer {
public:
    /// Draws with `renderer` (not owned). `target` is the surface a software renderer
    /// draws into, for direct blits (or null). The backend presents.
    SdlRenderer(SDL_Renderer* renderer, SDL_Surface* target);
    /// Draws with another renderer and target from now on (a window changed size).
    void setTarget(SDL_Renderer* renderer, SDL_Surface* target);

    void drawFrame(Node* root) override;
    void drawTexture(Texture2D* texture, const Rect& sourcePx, bool rotated, const Rect& quad,
                     const AffineTransform& nodeToWorld, const Color4B& color, BlendMode blend) override;
    void drawSolid(const Rect& quad, const AffineTransform& nodeToWorld, const Color4B& color) override;
    void drawTriangles(Texture2D* texture, const std::vector<Vertex>& vertices, const std::vector<int>& indices,
                       BlendMode blend) override;
    void pushScissor(const Rect& worldRect) override;
    void pushScissorInPixels(const Rect& pixels) override;
    void popScissor() override;
    Rect getScissorRect() const override;
    float getPixelScale() const override;

private:
    SDL_FPoint toPixels(const Vec2& world) const;
    bool blitDirect(TextureNative* native, const SDL_Rect& src, const SDL_Rect& dst, const Color4B& color,
                    BlendMode blend, int flip);
    bool blitTransformed(TextureNative* native, const Rect& src, const Rect& quad, const AffineTransform& t,
                         const Color4B& color, BlendMode blend);
    /// Blends one quad of `v` (four vertices) straight into the target; false if it is not a simple one.
    bool blitQuad(TextureNative* native, const Vertex* v, BlendMode blend);
    void applyClip();
    /// Logs the first refused draw (a bad source rectangle or geometry); later ones stay quiet.
    void refuse(const char* what);

    SDL_Renderer* _renderer;
    SDL_Surface* _target;
    float _scale = 1, _originX = 0, _originY = 0, _frameH = 0;
    std::vector<SDL_Rect> _clips;
    bool _refusalLogged = false;
    std::vector<SDL_Vertex> _vertices;  // reused between calls: no per-frame allocation
};

}  // namespace eng
