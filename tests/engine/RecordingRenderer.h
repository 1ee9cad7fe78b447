// Test double of the renderer: records triangles and scissor calls instead of drawing.
#pragma once

#include <vector>

#include "engine/Node.h"
#include "engine/Renderer.h"

namespace testing_support {

// Visit nodes with this renderer, then read the public vectors. Solids and drawTexture calls leave
// no trace in them.
class RecordingRenderer : public eng::Renderer {
public:
    struct Batch {
        eng::Texture2D* texture;
        std::vector<eng::Vertex> vertices;
        eng::BlendMode blend;
    };
    void drawFrame(eng::Node* root) override { root->visit(this, eng::AffineTransform::IDENTITY, true); }
    void drawTexture(eng::Texture2D*, const eng::Rect&, bool, const eng::Rect&, const eng::AffineTransform&,
                     const eng::Color4B&, eng::BlendMode) override {}
    void drawSolid(const eng::Rect&, const eng::AffineTransform&, const eng::Color4B&) override {}
    // Vertices are copied, so a batch outlives the caller's buffer. The texture is kept as a bare
    // pointer without a retain, and the indices are dropped.
    void drawTriangles(eng::Texture2D* texture, const std::vector<eng::Vertex>& vertices, const std::vector<int>&,
                       eng::BlendMode blend) override {
        batches.push_back({texture, vertices, blend});
    }
    // Kept as passed, not cut to the enclosing rectangle, so a test sees what each node asked for.
    void pushScissor(const eng::Rect& rect) override { scissors.push_back(rect); }
    // Needs an earlier push, as pop_back on an empty vector is undefined.
    void popScissor() override { scissors.pop_back(); }
    eng::Rect getScissorRect() const override {
        return scissors.empty() ? eng::Rect(0, 0, 1024, 768) : scissors.back();
    }
    float getPixelScale() const override { return 1; }

    std::vector<Batch> batches;
    std::vector<eng::Rect> scissors;
};

}  // namespace testing_support
