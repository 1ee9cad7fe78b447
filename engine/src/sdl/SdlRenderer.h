// SdlRenderer: the Renderer over an SDL_Renderer (a window's GPU one, or a
// software renderer drawing into a surface). Maps world design units to frame pixels by
// the director's no-border mapping. Into a surface, whose pixels persist, a frame
// first measures what it would draw and then redraws only where that differs
// from the last frame. Engine internals only.
#pragma once

#include <SDL.h>

#include <vector>

#include "FrameDamage.h"
#include "ScaledCopies.h"
#include "SoftwareBlit.h"
#include "StillPixels.h"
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
    void setFrameDrawing(FrameDrawing how) override { _drawing = how; }
    unsigned long getFramesThatDiffered() const override { return _framesThatDiffered; }
    Rect getLastDrawnPixels() const override;
    /// The rectangles of the target the last frame changed (pixels, rows down; none when nothing).
    const std::vector<SDL_Rect>& drawnAreas() const { return _drawnAreas; }

private:
    SDL_FPoint toPixels(const Vec2& world) const;
    /// `quad`'s corners under `t` in frame pixels: bottom-left, bottom-right, top-right, top-left.
    void cornersInPixels(const Rect& quad, const AffineTransform& t, SDL_FPoint out[4]) const;
    bool blitDirect(TextureNative* native, const SDL_Rect& src, const SDL_Rect& dst, const Color4B& color,
                    BlendMode blend, int flip);
    bool blitTransformed(TextureNative* native, const Rect& src, const Rect& quad, const AffineTransform& t,
                         const Color4B& color, BlendMode blend);
    /// Where a quad lands and the copy it blends from, found once per frame for every area it reaches.
    struct PlacedQuad {
        bool known = false, ours = false;
        softblit::QuadPlacement q;
        const ScaledCopies::Copy* copy = nullptr;
    };
    /// Blends one quad of `v` (four vertices at frame pixels `p`) straight into the target;
    /// false if it is not a simple one. `placed` is filled on the first call of a frame.
    bool blitQuad(TextureNative* native, const Vertex* v, const SDL_FPoint* p, BlendMode blend, PlacedQuad& placed);
    /// Where blitQuad draws that quad; false when it would not (the renderer draws it).
    static bool placeOwnQuad(TextureNative* native, const Vertex* v, const SDL_FPoint* p, softblit::QuadPlacement& q);
    /// blendAffine of `from` under the current clip, cut to the texels that are not clear.
    void blendVisiblePart(TextureNative* native, const SDL_Rect& from, const float toSource[6], const SDL_Rect& box,
                          const softblit::Modulation& mod);
    /// The current scissor, cut to the part of the frame being redrawn.
    SDL_Rect clip() const;
    void applyClip();
    /// While measuring, notes a draw (its fingerprint, and the pixels around `points`)
    /// instead of drawing it; true then.
    /// `cover`: frame pixels the draw makes opaque, whatever lies below (FrameDamage::add).
    bool noted(Fingerprint& fingerprint, const SDL_FPoint* points, int count, bool clipsExactly,
               const SDL_Rect& cover = SDL_Rect{0, 0, 0, 0}, bool hideable = false);
    /// The same for a draw that touches no pixel outside `box`.
    bool notedBox(Fingerprint& fingerprint, const SDL_Rect& box, bool clipsExactly, const SDL_Rect& cover, bool hideable);
    /// The frame pixels an upright piece at cornersInPixels `pixels` fills, and its mirroring.
    static SDL_Rect uprightRect(const SDL_FPoint* pixels, int& flip);
    /// The frame pixels that an upright, unmirrored piece blended by us at `dst` from
    /// `src` leaves fully opaque whatever lay below, under the current clip.
    SDL_Rect opaquePart(TextureNative* native, const SDL_Rect& src, const SDL_Rect& dst);
    /// Counts a draw call; while redrawing, kept pixels join in or are kept at their call.
    void beginCall();
    void keepStill();
    void visitTree(Node* root);
    /// True for indices that draw quads of four vertices, in order, as two triangles each.
    static bool isQuadList(const std::vector<int>& indices, std::size_t vertexCount);
    /// Draws the tree into `areas` of the target (which overlap no other), in one visit:
    /// over black, or from kept pixels, as `_plan` says.
    void redraw(Node* root, const std::vector<SDL_Rect>& areas);
    /// Makes `area` the part of the frame drawn into when the piece in `box` (boxAround) reaches it.
    bool enterArea(const SDL_Rect& area, const SDL_Rect& box);
    static SDL_Rect boxAround(const SDL_FPoint* points, int count);
    /// `pixels` are cornersInPixels(quad, t).
    void paintTexture(Texture2D* texture, const Rect& src, bool rotated, const Rect& quad, const AffineTransform& t,
                      const SDL_FPoint* pixels, const Color4B& color, BlendMode blend);
    void paintSolid(const AffineTransform& t, const SDL_FPoint* pixels, const Color4B& color);
    /// `_measuredPoints` hold the vertices in frame pixels, `_quadBoxes` each quad's box (or nothing).
    void paintTriangles(Texture2D* texture, const std::vector<Vertex>& vertices, const std::vector<int>& indices,
                        BlendMode blend);
    /// Draws the frame whole again and counts it when `partial`'s pixels differ.
    void checkAgainstWhole(Node* root, const SDL_Surface* partial);
    /// Logs the first refused draw (a bad source rectangle or geometry); later ones stay quiet.
    void refuse(const char* what);

    SDL_Renderer* _renderer;
    SDL_Surface* _target;
    float _scale = 1, _originX = 0, _originY = 0, _frameH = 0;
    std::vector<SDL_Rect> _clips;
    SDL_Rect _frameClip{0, 0, 0, 0};  // the part of the target this frame redraws
    FrameDamage _damage;
    StillPixels _still;
    StillPixels::Plan _plan;
    ScaledCopies _copies;  // particles' pictures at the sizes they are drawn at
    std::size_t _calls = 0;  // draw calls so far in this visit
    std::vector<SDL_Rect> _allAreas;  // every area this visit redraws
    bool _measuring = false;
    FrameDrawing _drawing = FrameDrawing::Changed;
    unsigned long _framesThatDiffered = 0;
    std::vector<SDL_Rect> _drawnAreas;
    std::vector<SDL_Rect> _redrawing;  // the areas this visit draws into
    float _measuredMapping[4] = {0, 0, 0, 0};  // scale, origin and height the last pieces were measured with
    bool _refusalLogged = false;
    std::vector<SDL_Vertex> _vertices;  // reused between calls: no per-frame allocation
    std::vector<SDL_FPoint> _measuredPoints;  // the vertices of the triangles being drawn, in frame pixels
    std::vector<SDL_Rect> _quadBoxes;         // and the box of each of their quads
    std::vector<PlacedQuad> _placedQuads;     // and where each lands
    // The stretched copy of the piece being drawn, looked up once for all the areas it reaches.
    bool _pieceCopyKnown = false;
    const ScaledCopies::Copy* _pieceCopy = nullptr;
};

}  // namespace eng
