// Renderer: what nodes draw with. Geometry arrives in world design units with
// the node's transform; the renderer maps design units to framebuffer pixels.
//
//   drawFrame(root)   clear, visit, present
//   drawTexture(texture, sourcePx, rotated, quad, transform, colour, blend)
//   drawSolid(quad, transform, colour)
//   drawTriangles(texture, vertices, indices, blend)   particles, nine-slices
//   pushScissor(worldRect) / pushScissorInPixels(rect) / popScissor()
//                          nested scissors intersect; popping restores the enclosing one
//   designToPixels / getPixelScale          the no-border mapping
//   setFrameDrawing / getLastDrawnPixels    what a frame redraws (only what changed, by default)
//
// Implemented by the SDL backend; a headless director may run with none (nodes
// then skip drawing). Must not expose SDL types.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/Types.h"

namespace eng {

class Node;
class Texture2D;

/// One vertex: world design units, texture coordinates in 0..1, colour.
struct Vertex {
    Vec2 position;
    Vec2 texCoord;
    Color4B color;
};

class Renderer {
public:
    virtual ~Renderer() = default;

    /// Clears the frame, draws the tree under `root` and shows the result.
    virtual void drawFrame(Node* root) = 0;

    /// Draws the `sourcePx` pixels of a texture (rotated 90° clockwise in the
    /// texture when `rotated`) stretched over `quad` (node units) under `nodeToWorld`,
    /// tinted by `color` (alpha = opacity). Null texture draws nothing.
    virtual void drawTexture(Texture2D* texture, const Rect& sourcePx, bool rotated, const Rect& quad,
                             const AffineTransform& nodeToWorld, const Color4B& color,
                             BlendMode blend = BlendMode::Alpha) = 0;
    /// Fills `quad` (node units) under `nodeToWorld` with a colour.
    virtual void drawSolid(const Rect& quad, const AffineTransform& nodeToWorld, const Color4B& color) = 0;
    /// Draws triangles (vertices in world design units); null texture = solid colours.
    virtual void drawTriangles(Texture2D* texture, const std::vector<Vertex>& vertices,
                               const std::vector<int>& indices, BlendMode blend) = 0;
    /// Clips later drawing to a world rectangle intersected with the enclosing clip.
    virtual void pushScissor(const Rect& worldRect) = 0;
    /// The same with a rectangle in framebuffer pixels, origin bottom-left (y up); by
    /// default converted to world units by the director's mapping.
    virtual void pushScissorInPixels(const Rect& pixels);
    /// Restores the enclosing clip.
    virtual void popScissor() = 0;
    /// The current clip in world design units (the whole design area when none).
    virtual Rect getScissorRect() const = 0;

    /// Pixels per design unit (the no-border scale).
    virtual float getPixelScale() const = 0;

    /// How a renderer whose frames persist (drawn into a surface) draws them.
    enum class FrameDrawing {
        Changed,  ///< only where a frame differs from the last one (the default)
        Whole,    ///< every frame in full
        Checked,  ///< as Changed, then in full, counting the frames where the two differ
    };
    virtual void setFrameDrawing(FrameDrawing how) { (void)how; }
    /// Frames drawn Checked whose changed-only drawing differed from the whole one.
    virtual unsigned long getFramesThatDiffered() const { return 0; }
    /// The frame pixels (origin top-left, y down) around all the last frame drew anew: the
    /// whole frame, a part of it, or none when nothing differed.
    virtual Rect getLastDrawnPixels() const { return Rect(); }
};

}  // namespace eng
