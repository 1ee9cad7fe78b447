// LayerColor: a solid-colour rectangle (design-size unless given a size).
//
//   create(colour) / create(colour, width, height)
//   setColor / setOpacity (the colour's alpha is the opacity), changeWidth/Height
//
// Anchor (0, 0). Fades by opacity like any node.
#pragma once

#include "engine/Scene.h"

namespace eng {

class LayerColor : public Layer {
public:
    /// A design-size layer of an RGBA colour.
    static LayerColor* create(const Color4B& color);
    /// A layer of a colour and size (design units).
    static LayerColor* create(const Color4B& color, float width, float height);
    bool initWithColor(const Color4B& color, float width, float height);
    void changeWidth(float width) { setContentSize(Size(width, getContentSize().height)); }
    void changeHeight(float height) { setContentSize(Size(getContentSize().width, height)); }
    void draw(Renderer* renderer, const AffineTransform& nodeToWorld) override;

protected:
    LayerColor() = default;
};

}  // namespace eng
