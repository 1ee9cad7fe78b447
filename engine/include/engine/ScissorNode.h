// ScissorNode: clips its children to its own content rectangle, by scissor.
//
//   create(size), setClippingEnabled / isClippingEnabled, getClippingRect (world)
//
// The clip is the node's bounding box in world space (rotation is not honoured),
// intersected with any enclosing clip and restored after the children draw.
#pragma once

#include "engine/Node.h"

namespace eng {

class ScissorNode : public Node {
public:
    /// A clipping node of a size (design units); anchor (0, 0).
    static ScissorNode* create(const Size& size);
    void setClippingEnabled(bool enabled) { _clipping = enabled; setNeedsRedraw(); }
    bool isClippingEnabled() const { return _clipping; }
    /// The world rectangle children are clipped to.
    Rect getClippingRect() const;
    void visit(Renderer* renderer, const AffineTransform& parentToWorld, bool parentDirty) override;

protected:
    ScissorNode() = default;

private:
    bool _clipping = true;
};

}  // namespace eng
